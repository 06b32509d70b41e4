// A round colour light: a circle without outline, centred in the widget and
// filled with the colour the model mirror gives the widget ("zvColor",
// forms/colours_qt.h), white before it has one.  Only the circle is
// painted; around it the parent shows through.
#pragma once

#include <QWidget>

class TColourLight : public QWidget {
public:
    explicit TColourLight(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
