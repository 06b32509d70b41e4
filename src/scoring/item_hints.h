// The item hints: cross-item rules that write hints for the therapist into
// the hint cells and adapt single scoring keys to the case before the
// anamnesis items are classed.
#pragma once

struct Befragung;

// Hints of a record into its ItemHints; adapts keys from its values.
void BuildItemHints(Befragung& record);
// Hints of the working tables into WorkingItemHints; adapts keys from the
// working values.
void BuildWorkingItemHints();
