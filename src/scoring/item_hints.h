// The item hints: cross-item rules that write hints for the therapist into
// the hint cells and adapt single scoring keys, a few catalogue texts and
// bounds to the case before the anamnesis items are classed, and fill the
// number and the duration of therapy of a termination interview.  Callers
// that class afterwards run InitCatalogue right before, so every run starts
// from the catalogue's keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "casedata/model/types.h"
#include "scoring/appointment_attendance.h"

struct Befragung;

// Hints of a record into its ItemHints; adapts keys from its values and
// from the count of its psychological problems, its synopsis value.
void BuildItemHints(Befragung& record);
// The hints of a record built before the count of its psychological problems
// was known, weighed with that count where it calls for treatment (above 2):
// the count becomes the record's synopsis value, Y06 gets the hint of the
// problems and Y01..Y06 the keys of a need of treatment.  True when those
// keys change with it (the substance use did not call for treatment
// already), so that the help sought is to be classed again; nothing changes
// for a count that does not call for treatment.
bool WeighProblemCountInHelpSought(Befragung& record, std::int32_t count);
// The number (T01) and the duration (T02) of therapy of a termination
// interview, where they are empty, from the case data as the record's hints
// fill them; the answers only.
void FillTerminationAnswers(Befragung& record);
// What that rule takes from the case: the interview's therapy form,
// preliminary talks and month, the month of the client's first interview
// (missing without one), and the attendance counted in the client's
// appointment entries with their number (no attendance while the client's
// first interview is not at hand).
struct TTerminationCase {
    std::string_view TherapyForm;
    std::int32_t PreliminaryTalks;
    std::int32_t InterviewYear, InterviewMonth;
    std::int32_t FirstYear, FirstMonth;
    std::optional<TAttendance> Attendance;
    std::int32_t ProtocolCount;
};
// The values the rule gives the empty ones of the two answers: the sessions
// (the preliminary talks and the entries less those missed, excused or not;
// only with entries) and the years from the first interview's month.
struct TTerminationAnswers {
    std::optional<std::int32_t> Sessions;
    std::optional<double> Years;
};
TTerminationAnswers TerminationAnswers(const TTerminationCase& termination, const TItemTexts& answers);
// The same rule on answer tables of the case (the import fills the current
// case's so, as reading its file back fills them).
void FillTerminationAnswers(const TTerminationCase& termination, TItemTexts& answers);
// Hints of the working tables into WorkingItemHints; adapts keys from the
// working values and the header globals of the current case.
void BuildWorkingItemHints();

// True when the offence class of the present offence (KA02) or of a listed
// prior conviction (KV09..KV19), self-report or fact-checked, names a sexual
// offence (classes 2, 4, 5 and 7).
bool HasSexualOffenceClass(const Befragung& record);
bool WorkingHasSexualOffenceClass();
