#include "shell/main_menu_targets.h"

TMainMenuTargets& MainMenuTargets()
{
    static TMainMenuTargets targets;
    return targets;
}
