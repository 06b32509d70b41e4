/*
 * Reads the colour from the widget's property at each paint and keeps no copy, so a new colour
 * shows with the next repaint.
 */
#include "forms/colour_light_qt.h"

#include <QPainter>
#include <algorithm>

#include "forms/colours_qt.h"
#include "forms/form_model.h"

TColourLight::TColourLight(QWidget* parent) : QWidget(parent)
{
    // The square background stays unpainted, whatever the colour helpers
    // set on the widget.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TColourLight::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QVariant colour = property("zvColor");
    painter.setBrush(zv::ColorFromBgr(colour.isValid() ? colour.toInt() : FormColorWhite));
    // The shorter side is the diameter: 60 by 40 gives a circle of 40 starting at x 10, y 0.
    const int side = std::min(width(), height());
    painter.drawEllipse((width() - side) / 2, (height() - side) / 2, side, side);
}
