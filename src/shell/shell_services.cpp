/*
 * Stores function pointers in hooks owned by other modules, so repeating the call is harmless.
 */
#include "shell/shell_services.h"

#include "casedata/catalogue/catalogue_hooks.h"
#include "help/help_table.h"
#include "shell/access_codes.h"
#include "shell/installation_settings.h"
#include "shell/user_options.h"

void InstallShellServices()
{
    CatalogueHooks& hooks = CatalogueServices();
    hooks.ApplyFactoryAccessCodes = &ApplyFactoryAccessCodes;
    hooks.FillHelpTexts = &FillHelpTexts;
    hooks.LoadUserOptions = &LoadUserOptions;
    // Reads the settings at call time, so a later change still shows.
    HelpServices().SupportContact = [] { return InstallationSettings().SupportContact; };
}
