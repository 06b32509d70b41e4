/*
 * Derives the global ScreenPixelsPerInch from the primary screen, ignoring the form passed.
 */
#include "platform/screen_scaling_qt.h"

#include "casedata/model/stammdaten.h"
#include "platform/desktop.h"

void ScaleFormForDpi(QWidget&)
{
    ScreenPixelsPerInch = zv::EffectivePixelsPerInch(zv::DesktopServices().PrimaryScreen().PixelsPerInch);
}
