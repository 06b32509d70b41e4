// The forms' call of the screen scaling at creation.
#pragma once

class QWidget;

// Records the screen's pixels per inch in ScreenPixelsPerInch.  The widgets
// themselves are left as they are: Qt already scales every form for the
// screen, so applying the 96-dpi rule on top would scale them twice.
void ScaleFormForDpi(QWidget& form);
