/*
 * Keeps the one set of menu targets that all callers share.
 */
#include "shell/main_menu_targets.h"

#include "casedata/catalogue/item_list.h"

TMainMenuTargets& MainMenuTargets()
{
    static TMainMenuTargets targets;
    return targets;
}

void TMainMenuTargets::WriteCatalogueItemList() { ::WriteItemList(); }
