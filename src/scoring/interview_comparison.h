// Comparisons between the interviews of one client, and between the client's
// self report (SB) and the therapist's view (FB) within one interview.
//
// Each comparison writes the difference fields of a record: this record
// minus the other interview (or SB minus FB), only where both values are
// present; every other cell keeps the value the reset gave it.  The other
// interviews come from the slots of `Interviews` (slot k holds interview k of
// the client of `ClientFilePrefix`); a slot that is not loaded is read from
// the client's case file in `CurrentFolder` and then stays loaded.  No
// comparison writes a case file.
//
// Interview numbers above 25 (the highest a case file name may carry) are
// compared with nothing: only the record's differences are reset.
#pragma once

#include <cstdint>
#include <span>

struct Befragung;

// The record minus the first interview (slot 0).  A test the record lacks
// shows the change of the previous interview against the first one (not for
// a termination interview, therapy form "z").  Nothing is compared for the
// first interview itself; a missing first interview is reported.
void CompareWithFirstInterview(Befragung& record);

// While one lives, CompareWithFirstInterview takes its loaded record as
// recomputed already (one recompute gives an interview's final values, so a
// record read just before needs no second one); nesting is allowed.
class TComparingJustReadRecords {
public:
    TComparingJustReadRecords();
    ~TComparingJustReadRecords();
    TComparingJustReadRecords(const TComparingJustReadRecords&) = delete;
    TComparingJustReadRecords& operator=(const TComparingJustReadRecords&) = delete;
};

// The record minus the previous interview (slot n - 1); clears
// BaselineDiffsValidFlag.  A missing previous interview is reported.
void CompareWithPreviousInterview(Befragung& record);

// Self report minus therapist view within the record, the first interview
// included: the three self-rating tests against their therapist versions,
// the item classes and completeness of topics 0 to 20, the SB half of the
// prognosis and the Good-Lives-Model scales.  Clears BaselineDiffsValidFlag.
void CompareSelfWithOtherRating(Befragung& record);

// The whole history of the record, the open interview n (its slot): every
// interview 0 to n brought up to date, slot 0 given its own values and slots
// 1 to n their differences to the first interview in their difference
// fields, and the record the trend classes of its differences, its test
// trend flags and its compared completeness.  BaselineDiffsValidFlag stays.
void CompareAllInterviewsWithBaseline(Befragung& record);

// The trend class of one cell: `current` is the open interview's difference
// to the first one, `between` the differences of interviews 1 to n - 1 in
// order (missing ones are skipped).  5, 4, 3 rising; 0, 1, -1, 2, -2
// unchanged at the end; -5, -4, -3 falling; the missing value when `current`
// is missing.
std::int32_t TrendClass(double current, std::span<const double> between);
