#include "shell/shell_services.h"

#include "casedata/catalogue_hooks.h"
#include "shell/help_table.h"
#include "shell/user_options.h"

void InstallShellServices()
{
    CatalogueHooks& hooks = CatalogueServices();
    hooks.FillHelpTexts = &FillHelpTexts;
    hooks.LoadUserOptions = &LoadUserOptions;
}
