// Small numeric routines of the scoring module that other modules call, and
// the two resets of the difference fields that the comparisons between
// interviews fill.
#pragma once

#include <string>

struct Befragung;

// x rounded to three decimals, an exact half to the even neighbour; the
// product x * 1000 is formed in extended precision.
double RoundTo3Decimals(double x);

// x rounded to three decimals as a general decimal text (up to 15
// significant digits, no trailing zeros, no thousands separator) with a
// decimal comma whatever the locale: 12.3456 gives "12,346", 7.0 gives "7".
std::string FormatRealWithComma(double x);

// Years from the first interview (slot 0) to the record's interview, by
// months (days ignored); 0 for the first interview itself or when a year or
// month is missing.  Negative for an interview dated before the first.
double YearsBetween(const Befragung& record);

// Resets the difference fields a comparison of one record writes: called at
// the start of the comparisons with the first and with the previous
// interview and of self report against therapist view.  The history blocks
// (test score differences 5 to 7, the item difference codes, the prognosis
// trends and the synopsis difference codes) keep their values.
void ResetDifferenceArrays(Befragung& record);

// Resets every difference field, history blocks included, of the interview
// slots 0 to 25 (slot 26, the work slot, is left alone): called at the start
// of the comparison of the whole case history.
void ResetAllDifferenceArrays();
