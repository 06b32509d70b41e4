#include "scoring/item_hints.h"

#include "casedata/model/interview_slots.h"

// The hint rules are not built yet: the classing uses the catalogue's keys
// unchanged and the hint cells keep what the clearing left in them.
void BuildItemHints(Befragung&) {}
void BuildWorkingItemHints() {}
