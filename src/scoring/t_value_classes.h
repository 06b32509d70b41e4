// Classes of T-values and the reference cell an interview is compared with
// when nobody chose one.
//
// A T-value class runs from 0 ("marginal") to 5 ("extrem hoch"); 56789 is
// no class.  The automatic reference cell: the comparison group follows the
// offence letter, then the client's sex; the reference time point is the
// beginning (first interview) or the end (later interviews) of treatment in
// the interview's setting.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"

struct Befragung;
struct TNormRecord;

using TTValueClass = std::int32_t;

// The word of a class; the empty text for every value but 0..5.
std::string TClassWord(TTValueClass klass);

// Class 5, lowered below 70, 60, 50, 40 and 30 (each bound belongs to the
// upper class).  A missing T-value has no class: 56789.
TTValueClass TValueClassOf(double t);

// The comparison group 1..7 of an interview with this offence letter and
// client sex ("g" 5, "s" 6, "o" 7; "n": "m" 2, "w" and "d" 3, else 1; any
// other letter 4).
Byte AutomaticComparisonGroup(const std::string& delict, const std::string& clientSex);
// The reference time point: setting "h" 1 for a first interview
// (interview number text "0") and 3 for a later one, any other setting 4
// and 6.
Byte AutomaticReferenceTimePoint(const std::string& setting, const std::string& interviewNumberText);

// The T-values of the interview against its automatic reference cell, in a
// record allocated once and overwritten by the next call.  The interview is
// only read.
const TNormRecord& ComputeTValues(const Befragung& record);
