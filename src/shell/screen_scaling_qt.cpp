#include "shell/screen_scaling_qt.h"

#include "casedata/model/stammdaten.h"
#include "platform/desktop.h"
#include "shell/screen_scaling.h"

void ScaleFormForDpi(QWidget&)
{
    ScreenPixelsPerInch = EffectivePixelsPerInch(zv::DesktopServices().PrimaryScreen().PixelsPerInch);
}
