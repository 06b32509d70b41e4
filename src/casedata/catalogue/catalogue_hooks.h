// Services the catalogue initialiser runs that belong to higher layers (the
// access codes, the options file and the help table of the shell, the
// built-in reference values).  The program installs them at start-up; a hook left empty is
// skipped, which keeps the core testable on its own.
#pragma once

struct CatalogueHooks {
    void (*ApplyFactoryAccessCodes)() = nullptr;   // the shell's factory access codes in force
    void (*FillHelpTexts)() = nullptr;
    void (*LoadUserOptions)() = nullptr;
    void (*LoadReferenceValues)() = nullptr;   // T_Werte_laden
    void (*UpdateMainMenu)() = nullptr;        // applies RiskListMenuVisible, DeveloperMenuVisible
};

CatalogueHooks& CatalogueServices();
