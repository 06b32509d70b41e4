#include "casedata/norm_tables.h"

void ResetNormTables() {}
