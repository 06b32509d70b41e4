#include "forms/colours_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QWidget>

namespace {

TEST(FormColours, ColoursAreStoredBlueGreenRed)
{
    QLabel label;
    zv::SetBackgroundBgr(label, 255);
    EXPECT_EQ(label.property("zvColor").toInt(), 255);
    EXPECT_EQ(zv::ColorFromBgr(255), QColor(255, 0, 0));
    EXPECT_EQ(zv::ColorFromBgr(0xFF0000), QColor(0, 0, 255));
}

// A disabled control on a coloured panel keeps a readable caption: its
// grey differs clearly from the panel's colour (silver was the style's grey
// for disabled texts).
TEST(FormColours, DisabledCaptionsStayReadableOnTheColour)
{
    for (const int bgr : {0xC0C0C0, 0xFFFFFF, 0xC8E8E0, 0x800000, 0x000000}) {
        SCOPED_TRACE(bgr);
        QWidget panel;
        zv::SetBackgroundBgr(panel, bgr);
        auto* box = new QCheckBox(QStringLiteral("DIFFBase"), &panel);
        box->setEnabled(false);
        const QColor text = box->palette().color(QPalette::Disabled, QPalette::WindowText);
        const QColor back = box->palette().color(QPalette::Disabled, QPalette::Window);
        EXPECT_EQ(back, zv::ColorFromBgr(bgr));
        EXPECT_GE(std::abs(text.lightness() - back.lightness()), 60) << text.name().toStdString();
    }
}

} // namespace
