// The reference tables (means, standard deviations and counts per
// comparison group and reference time point).
#pragma once

// Every mean and standard deviation to 56789, every count to 0.
void ResetNormTables();
