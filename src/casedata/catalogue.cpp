/*
 * Satisfies callers of InitCatalogue with an empty body that changes nothing.
 */
#include "casedata/catalogue.h"

void InitCatalogue() {}
