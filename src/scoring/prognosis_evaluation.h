// Evaluation of the eleven prognosis scales of an interview: from the
// indicators of each side (self-report SB, therapist view FB) to the number
// of present indicators, the share, the completeness, the T-value class of
// the share and its word.
#pragma once

#include <cstdint>

struct Befragung;

// Evaluates scale k (1..11) of the record, both sides.  Nothing happens for
// a scale without a name or without indicators.  With more than 75 % of a
// side's indicators missing, the side's count and share are 56789 and its
// class and word stay as they were.  On the therapist side of scales 3 to 11
// an indicator the therapist did not rate becomes missing.
void EvaluatePrognosisScale(std::int32_t k, Befragung& record);
