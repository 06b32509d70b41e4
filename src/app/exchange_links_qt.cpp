/*
 * Enters two functions in the main menu's target table through a reference, leaving its other
 * entries alone.
 */
#include "app/exchange_links_qt.h"

#include "exchange/dorak_import.h"
#include "exchange/export_dialog.h"
#include "shell/main_menu_targets.h"

void LinkExchange()
{
    TMainMenuTargets& t = MainMenuTargets();
    t.ShowExportDialog = &ShowExportDialog;
    t.OpenImportDialog = &OpenImportDialog;
}
