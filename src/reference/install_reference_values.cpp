/*
 * Registers T_Werte_laden as the catalogue's loader; nothing is loaded yet.
 */
#include "casedata/catalogue/catalogue_hooks.h"
#include "reference/t_msn.h"

void InstallReferenceValues() { CatalogueServices().LoadReferenceValues = &T_Werte_laden; }
