/*
 * Unpacks a colour number and writes it into a widget's palette and a property. Both setters
 * change a copy of the current palette, so the roles they don't touch keep their colours.
 */
#include "forms/colours_qt.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zv {

QColor ColorFromBgr(int bgr)
{
    // The lowest byte is red: 0xC8E8E0 gives red 0xE0, green 0xE8, blue 0xC8. Bits above the third
    // byte are dropped.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SetBackgroundBgr(QWidget& widget, int bgr)
{
    QPalette palette = widget.palette();
    const QColor background = ColorFromBgr(bgr);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    // The captions of disabled controls on it stay readable: the style's
    // grey for them can be the colour itself (silver).
    const QColor disabled = background.lightness() >= 128 ? background.darker(200) : QColor(160, 160, 160);
    // Silver, of lightness 192, gets a grey of 96; black gets 160.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    widget.setAutoFillBackground(true);
    widget.setPalette(palette);
    widget.setProperty("zvColor", bgr);
}

void SetTextColorBgr(QWidget& widget, int bgr)
{
    QPalette palette = widget.palette();
    // Without a colour group this sets the disabled state too, replacing the grey from
    // SetBackgroundBgr; of the two setters, the later call decides how disabled captions look.
    palette.setColor(QPalette::WindowText, ColorFromBgr(bgr));
    palette.setColor(QPalette::Text, ColorFromBgr(bgr));
    palette.setColor(QPalette::ButtonText, ColorFromBgr(bgr));
    widget.setPalette(palette);
    widget.setProperty("zvTextColor", bgr);
}

} // namespace zv
