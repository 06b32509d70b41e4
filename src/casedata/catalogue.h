// The catalogue initialiser and the catalogue tables it builds.
#pragma once

#include <cstdint>

// Builds every catalogue and label table, sets the access-code and option
// defaults and today's date, and reloads options and reference tables.
void InitCatalogue();

// Minimum completeness in percent before an interview's value enters the
// statistics (topic RDQs, prognosis shares and their differences).
inline std::int32_t MinCompletenessForStatistics = 10;
