// Colour numbers of the forms are stored in blue-green-red order (255 is
// red).  These set a widget's background or text colour from such a number
// and keep the number in the property "zvColor" (background) or
// "zvTextColor" (text), where tests read it.
#pragma once

class QColor;
class QWidget;

namespace zv {

QColor ColorFromBgr(int bgr);
void SetBackgroundBgr(QWidget& widget, int bgr);
void SetTextColorBgr(QWidget& widget, int bgr);

} // namespace zv
