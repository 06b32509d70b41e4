// The number checks of the answer edit and the eight supplement edits, run
// when the user leaves an edit: the bound check, its message and red field,
// and the immediate store of a good entry into the open interview.
#pragma once

#include <cstdint>
#include <string>

// The message for a wrong entry under the given bounds (56789 = no bound).
std::string BoundsMessage(float min, float max);
// True when the text is a number inside the bounds (both inclusive).
bool NumberWithinBounds(const std::string& text, float min, float max, double& value);

// Supplement edit 1..8 (Zusatz1EditingDone .. Zusatz8EditingDone).
void ZusatzEditingDone(std::int32_t field);
// The answer edit (Antwort_offenEditingDone).
void Antwort_offenEditingDone();
