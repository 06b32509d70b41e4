// Installs the shell's services into the catalogue initialiser (the access
// codes, the help table and the options file) and the installation's support
// contact into the help texts.  The program and the tests call it once before
// the first InitCatalogue.
#pragma once

void InstallShellServices();
