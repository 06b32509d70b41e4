// T-values of an interview against one cell of the reference tables, and
// the reference time point of an interview.
//
// T = round((x - mean) / sd * 10 + 50), halves to the even neighbour; 56789
// where the value, the mean or the standard deviation is missing or the
// standard deviation is 0.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/catalogue/norm_tables.h"

struct Befragung;

// The T-values of the interview against T_MEA [group][timePoint] and
// T_DEV [group][timePoint], every element of result written.  Works on
// working records allocated once; result may be CaseTValueRecord.
void ComputeTValueRecord(Byte group, Byte timePoint, const Befragung& interview, TNormRecord& result);

// The T-value of prognosis scale k's share, self-report (prognose_vergleich_s)
// or therapist view (prognose_vergleich_f): the very element that
// ComputeTValueRecord gives, without computing the whole record.
double PrognosisShareTValue(Byte group, Byte timePoint, const Befragung& interview, std::int32_t k,
                            bool therapistView);

// One T-value of a risk-load share x against the risk-load index (prognosis
// scale 10) of the self-report (SB) or therapist (FB) side; 56789 when the
// share, the mean or the deviation is missing, the deviation is 0, or the
// result is no whole 32-bit number.
std::int32_t RiskLoadTValueSB(Byte group, Byte timePoint, double x);
std::int32_t RiskLoadTValueFB(Byte group, Byte timePoint, double x);

// The reference time point 1..7 (0 = none) of the interview whose header is
// in the current-case globals (CurrentInterviewNumber, CurrentInterviewNumberText,
// CurrentSetting, CurrentTherapyForm), against the client's scanned
// interviews (First/LastStationaryInterview, First/LastAmbulantInterview).
Byte ReferenceTimePointOfCurrentCase();

// The reference time point of an interview file (bare name or path): parses
// the name into the current-case globals, which keep the parsed values, and
// applies ReferenceTimePointOfCurrentCase.  A malformed name shows the
// parser's messages and goes on with what it set.
Byte ReferenceTimePointOf(const std::string& fileName);
