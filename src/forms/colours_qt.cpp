#include "forms/colours_qt.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zv {

QColor ColorFromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SetBackgroundBgr(QWidget& widget, int bgr)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorFromBgr(bgr));
    palette.setColor(QPalette::Base, ColorFromBgr(bgr));
    palette.setColor(QPalette::Button, ColorFromBgr(bgr));
    widget.setAutoFillBackground(true);
    widget.setPalette(palette);
    widget.setProperty("zvColor", bgr);
}

void SetTextColorBgr(QWidget& widget, int bgr)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(bgr));
    palette.setColor(QPalette::Text, ColorFromBgr(bgr));
    palette.setColor(QPalette::ButtonText, ColorFromBgr(bgr));
    widget.setPalette(palette);
    widget.setProperty("zvTextColor", bgr);
}

} // namespace zv
