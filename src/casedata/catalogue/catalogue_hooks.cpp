/*
 * Keeps one program-wide CatalogueHooks instance, created on the first call.
 */
#include "casedata/catalogue/catalogue_hooks.h"

CatalogueHooks& CatalogueServices()
{
    static CatalogueHooks hooks;
    return hooks;
}
