// The catalogue of the situational tests and checklists.
#pragma once

#include <cstdint>

#include "casedata/bounded.h"

void InitTestCatalogue();

// Situations per test (1..20).  The reference and statistics records use
// rows 0..S(t)+3 of each test block; the catalogue values are set here so
// that those records have their shape before the test catalogue is built.
inline Bounded<std::int32_t, 1, 20> TestSituationCounts{{6, 1, 1, 2, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 0, 0, 0, 0, 0}};

// Indicators per prognosis scale (1..11).
inline Bounded<std::int32_t, 1, 11> PrognosisIndicatorCounts{{54, 14, 17, 12, 8, 15, 24, 56, 24, 15, 7}};

// The last row and column of a test score block that the correlation block
// transforms visit.
inline std::int32_t CorrelationMatrixMaxRow = 20;
inline std::int32_t CorrelationMatrixMaxCol = 20;
