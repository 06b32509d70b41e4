#include "forms/colours_qt.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>

namespace {

TEST(FormColours, ColoursAreStoredBlueGreenRed)
{
    QLabel label;
    zv::SetBackgroundBgr(label, 255);
    EXPECT_EQ(label.property("zvColor").toInt(), 255);
    EXPECT_EQ(zv::ColorFromBgr(255), QColor(255, 0, 0));
    EXPECT_EQ(zv::ColorFromBgr(0xFF0000), QColor(0, 0, 255));
}

} // namespace
