// What the shell reads and writes of the shared state: the data module, the
// option and access-code globals, and the mode flags the catalogue
// initialiser sets.
#pragma once

#include <string>

#include "shell/access_codes.h"
#include "casedata/model/bounded.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/options_data.h"
#include "forms/window_registry.h"

// Hands the factory codes read from the installation settings to the
// catalogue initialiser, which puts them in force on every run.
void SetFactoryAccessCodes(const std::string& user, const std::string& admin, const std::string& developer);

// Closes the open client through the door of the case in hand
// (shell/form_links.h): every interview slot and the current case cleared;
// false, with nothing cleared, when a window keeps what it holds of the case.
bool CloseOpenClient(TWindowId by = TWindowId::Count);

// The main window's caption while no case is open (after the record search
// or a new client was cancelled), for the working folder in use.
std::string NoCaseOpenCaption();

// The plain form of a code stored scrambled by earlier versions.
std::string UnscrambleLegacyCode(const std::string& stored);
