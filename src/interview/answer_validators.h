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

// Supplement edit 1..8 (Zusatz1EditingDone .. Zusatz8EditingDone).  False
// when the entry was refused with a message.
bool ZusatzEditingDone(std::int32_t field);
// The answer edit (Antwort_offenEditingDone); false as above.
bool Antwort_offenEditingDone();

// A free-text answer may hold neither "$" nor a line break: the case file
// separates its fields with the one and its lines with the other.
bool FreeTextAllowed(const std::string& text);
extern const char* const FreeTextRefusedMessage;
// The free-text supplements of the shown item (those without bounds): each
// one that is not allowed turns red; with any of them the message is shown
// and the result is true (the step must not store the item).
bool CheckFreeTextSupplements(std::int32_t topic, std::int32_t item, bool ratingView);

// The shown number edits of the item (the answer edit, the bounded
// supplements) that hold a text that is no number (an empty edit is
// missing, not refused; a number outside the bounds is kept as typed, as
// the store keeps it) hold the step, whatever the options: every such edit
// turns red, the first one's message is shown and the result is true.
bool CheckRefusedNumberEntries(std::int32_t topic, std::int32_t item);
