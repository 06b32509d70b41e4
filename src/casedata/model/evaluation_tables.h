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
