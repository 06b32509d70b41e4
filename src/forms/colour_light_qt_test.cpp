#include "forms/colour_light_qt.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "forms/colours_qt.h"

namespace {

// The light on a parent of another colour: the centre shows the light's
// colour, a corner of its square the parent's, also after the colour
// helpers turned the widget's own background on.
TEST(ColourLight, PaintsACircleInItsColourAndLeavesTheCornersToTheParent)
{
    QWidget parent;
    parent.resize(60, 60);
    zv::SetBackgroundBgr(parent, 0xFFFFFF);
    auto* light = new TColourLight(&parent);
    light->setGeometry(10, 10, 40, 40);
    zv::SetBackgroundBgr(*light, 255);
    const QImage image = parent.grab().toImage();
    EXPECT_EQ(image.pixelColor(30, 30), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(11, 11), QColor(255, 255, 255));
}

} // namespace
