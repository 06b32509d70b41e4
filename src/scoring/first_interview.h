#pragma once

// Which record the scoring reads as a client's first interview.  Slot 0
// holds the first interview of the open case; a rule that compares with it,
// keys by it or carries values over from it reads slot 0 only when that
// slot holds an interview of the same client.

#include <string>

struct Befragung;

namespace zv::scoring {

// Whether slot 0 holds a loaded interview of the client (number and sex).
bool FirstInterviewSlotHolds(const std::string& clientNumber, const std::string& clientSex);

// Slot 0 when it holds the client's interview, otherwise a cleared record,
// so that a rule finds its sources missing instead of reading another
// client's answers.
const Befragung& FirstInterviewOfClient(const std::string& clientNumber, const std::string& clientSex);

// The record's first interview: the record itself when it is one, else
// FirstInterviewOfClient of the record's client.
const Befragung& FirstInterviewFor(const Befragung& record);

} // namespace zv::scoring
