#include "forms/colours_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QWidget>

#include "forms/form_model.h"
#include "forms/form_model_qt.h"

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

// The model's background and text colour are two properties of a control:
// a maroon caption stays maroon on whatever background the rules give it,
// and the background never takes the caption's colour.
TEST(FormColours, TheModelsBackgroundAndTextColourAreTwoProperties)
{
    QWidget form;
    auto* label = new QLabel(QStringLiteral("Adressat"), &form);
    label->setObjectName(QStringLiteral("L_Adressat"));
    TFormModel model;
    model.Add("L_Adressat", TControlKind::Label, "Adressat");
    const QColor standardText = label->palette().color(QPalette::WindowText);
    const auto text = [label] { return label->palette().color(QPalette::WindowText); };
    const auto background = [label] { return label->palette().color(QPalette::Window); };

    model["L_Adressat"].TextColor = 128;
    SyncWidgetsFromModel(form, model);
    EXPECT_EQ(text(), QColor(128, 0, 0));
    EXPECT_NE(background(), QColor(128, 0, 0));
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(label->property("zvTextColor").toInt(), 128);

    for (const std::int32_t colour : {FormColorRed, FormColorMenu, FormColorDefault, FormColorWhite}) {
        SCOPED_TRACE(colour);
        model["L_Adressat"].Color = colour;
        SyncWidgetsFromModel(form, model);
        EXPECT_EQ(text(), QColor(128, 0, 0));
    }
    EXPECT_EQ(background(), QColor(255, 255, 255));

    model["L_Adressat"].TextColor = FormColorDefault;
    SyncWidgetsFromModel(form, model);
    EXPECT_EQ(text(), standardText);
    EXPECT_EQ(background(), QColor(255, 255, 255));
}

} // namespace
