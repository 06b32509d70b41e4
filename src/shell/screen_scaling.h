// Scaling a form laid out for 96 pixels per inch to the screen.
//
// The rule works on any control tree through ScalableControl, so it can be
// tested without a screen.  The Qt forms only record the screen's metric:
// Qt scales the widgets for the screen itself, and scaling them again would
// shrink them twice.
#pragma once

#include <cstdint>

class ScalableControl {
public:
    virtual ~ScalableControl() = default;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetLeft(int value) = 0;
    virtual void SetTop(int value) = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
    virtual int FontSize() const = 0;
    virtual void SetFontSize(int value) = 0;
    // Tool bars: the size of their buttons.
    virtual bool IsToolBar() const { return false; }
    virtual int ButtonWidth() const { return 0; }
    virtual int ButtonHeight() const { return 0; }
    virtual void SetButtonWidth(int) {}
    virtual void SetButtonHeight(int) {}
    // Child controls in the order the control holds them.
    virtual int ChildCount() const { return 0; }
    virtual ScalableControl& Child(int index) = 0;
    // String grids: font and column widths.
    virtual bool IsStringGrid() const { return false; }
    virtual int ColumnCount() const { return 0; }
    virtual void SetColumnWidth(int, int) {}
};

// value * factor, rounded half to even.
int ScaleLength(int value, double factor);

// Stores the screen's metric in ScreenPixelsPerInch and, unless it is 96,
// scales the control and everything inside it by 96 / pixels per inch:
// position and size, font, tool-bar buttons, children in order, and last a
// string grid's font (23) and column widths (25).
void ScaleControlForDpi(ScalableControl& control, std::int32_t reportedPixelsPerInch);
