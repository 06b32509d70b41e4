// The psychological problem flags that the case summary names and counts:
// flags 1..3 from the psychological screening test (self-report and the
// therapist's version), flags 4..15 from the indicators 3..14 of the
// psychological prognosis scale.  Each flag is 1 (present), 0 (absent) or
// MissingValue; the flags of the last count are kept in MentalProblemFlags.
#pragma once

#include <cstdint>
#include <string>

struct Befragung;

// Number of flags of the record that are 1; MissingValue when all fifteen
// are missing.  Writes MentalProblemFlags.
std::int32_t CountMentalProblems(const Befragung& record);

// The same from the working test answers and the indicators that
// DeriveWorkingPsychIndicators derives from the working tables.
std::int32_t WorkingCountMentalProblems();

// WorkingPsychIndicatorsSB and WorkingPsychIndicatorsFB from the working
// tables; evaluates the items it reads again on the way.
void DeriveWorkingPsychIndicators();

// The word of flag k (1..15); "unbedenklich" for 0, "k.A." for
// MissingValue, the empty text for any other number.
std::string MentalProblemWord(std::int32_t k);
