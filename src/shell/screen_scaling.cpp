/*
 * Shrinks a control tree by one factor, which a recursive walk hands down from parent to child; at
 * 96 pixels per inch the walk is skipped.
 */
#include "shell/screen_scaling.h"

#include <cmath>

#include "casedata/model/run_state.h"
#include "platform/desktop.h"

int ScaleLength(int value, double factor) { return static_cast<int>(std::nearbyint(value * factor)); }

namespace {

void ScaleTree(ScalableControl& c, double f)
{
    c.SetLeft(ScaleLength(c.Left(), f));
    c.SetTop(ScaleLength(c.Top(), f));
    c.SetWidth(ScaleLength(c.Width(), f));
    c.SetHeight(ScaleLength(c.Height(), f));
    c.SetFontSize(ScaleLength(c.FontSize(), f));
    if (c.IsToolBar()) {
        c.SetButtonWidth(ScaleLength(c.ButtonWidth(), f));
        c.SetButtonHeight(ScaleLength(c.ButtonHeight(), f));
    }
    for (int i = 0; i < c.ChildCount(); ++i) ScaleTree(c.Child(i), f);
    if (c.IsStringGrid()) {
        // Replaces the font scaled above with one derived from the fixed 23, so at 144 it ends as
        // 15.
        c.SetFontSize(ScaleLength(23, f));
        for (int column = 0; column < c.ColumnCount(); ++column) c.SetColumnWidth(column, ScaleLength(25, f));
    }
}

} // namespace

void ScaleControlForDpi(ScalableControl& control, std::int32_t reportedPixelsPerInch)
{
    ScreenPixelsPerInch = zv::EffectivePixelsPerInch(reportedPixelsPerInch);
    if (ScreenPixelsPerInch == 96) return;
    // The floating-point 96.0 matters: integer division of 96 by 120 would give 0.
    ScaleTree(control, 96.0 / ScreenPixelsPerInch);
}
