/*
 * Holds one flag, set at program start, that tells whether the reference tables must be reloaded.
 */
#include "casedata/norm_tables.h"

namespace {
bool needReload = true;
}

void ResetNormTables() {}

bool NormTablesNeedReload() { return needReload; }
void MarkNormTablesReloaded() { needReload = false; }
void MarkNormTablesChanged() { needReload = true; }
