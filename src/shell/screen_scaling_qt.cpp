/*
 * Records the primary screen's effective pixels per inch and leaves the widget untouched.
 */
#include "shell/screen_scaling_qt.h"

#include "casedata/model/run_state.h"
#include "platform/desktop.h"
#include "shell/screen_scaling.h"

void ScaleFormForDpi(QWidget&)
{
    ScreenPixelsPerInch = EffectivePixelsPerInch(zv::DesktopServices().PrimaryScreen().PixelsPerInch);
}
