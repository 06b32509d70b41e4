// The reference tables (means, standard deviations and counts per
// comparison group and reference time point).
#pragma once

// Every mean and standard deviation to 56789, every count to 0.
void ResetNormTables();

// The catalogue initialiser resets and reloads the reference tables only
// when something wrote them since the last reload.  Every writer of the
// tables other than the reset and the built-in loader calls
// MarkNormTablesChanged.
bool NormTablesNeedReload();
void MarkNormTablesReloaded();
void MarkNormTablesChanged();
