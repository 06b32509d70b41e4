// The evaluation tables of the current case: the working values, classes
// and hints the evaluation fills item by item.
#pragma once

#include "casedata/model/types.h"

// Working evaluation arrays.
extern TItemValueTable& WorkingItemValuesSB;
extern TItemClassTable& WorkingItemClasses;
extern TItemClassTable& WorkingItemClassesFacts;
extern TItemClassTable& WorkingItemClassesChecked;   // classes after the fact check
extern TItemValueTableFrom1& WorkingItemValuesFB;
extern TItemHintTable& WorkingItemHints;
// The indicators 1..14 of the psychological prognosis scale derived from the
// working tables, self-report and therapist view (1, 0 or 56789).
inline Bounded<std::int32_t, 1, 14> WorkingPsychIndicatorsSB{};
inline Bounded<std::int32_t, 1, 14> WorkingPsychIndicatorsFB{};
// The risk load of a whole case, self-report and therapist view: [0] the
// class 0..5 (56789 when too many indicators are missing or no T-value can
// be formed), [1..15] the indicators of the risk-load index (1, 0 or 56789).
inline Bounded<std::int32_t, 0, 15> RiskLoadSB{};
inline Bounded<std::int32_t, 0, 15> RiskLoadFB{};
