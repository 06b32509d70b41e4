/*
 * Defines an empty initialiser; the header's inline tables carry their values already.
 */
#include "casedata/test_catalogue.h"

void InitTestCatalogue() {}
