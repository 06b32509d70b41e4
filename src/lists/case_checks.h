// The case checks that fill the check columns of the case table
// (lists/case_table.h): which cases share a client, which interview numbers
// are doubled or missing, how each case began and ended, and, in the task
// planner's mode, which documentation tasks are open per case.  They only
// read case files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// ClientNumberConflicts: for every pair of cases i < j, each file of case j
// that carries the name field ("Name, Vorname") and birth date of case i's
// first file adds the key of j to row i and the key of i to row j (blank
// between keys); element 0 counts the matching files.  A file that cannot
// be read carries no name and matches nothing.
void CheckClientNumberConflicts();

// For every case k and interview n = 0..LastInterviewNumbers[k]:
// MissingInterviewCodes (codes without a file), DuplicateInterviewCodes
// (codes with two or more files), MultipleTerminationTexts ("2x" ... when
// the case has more than one termination interview); element 0 of each the
// count over all cases.  Needs FindLastInterviewPerCase.
void CheckInterviewNumbers();

// Agreement of topic t between Interviews[n - 1] and Interviews[n]: percent
// of equal texts among the answers and supplements 1..8 of the topic's
// items, halves to even; 0 for n <= 0 or a topic without items.
std::int32_t AnswerAgreementPercent(std::int32_t n, std::int32_t t);

// The interview, termination, therapist, follow-up and task columns of every
// case; needs BuildCaseIndex and FindLastInterviewPerCase.  The task rules
// run only while PlannerTasksModeFlag is set (the task planner's due-task
// mode), which then gets its progress in percent of the cases through
// `plannerProgress`; in the other modes the only tasks are "Erstbefragung
// fehlt!" and "Beendigung fehlt".  Ends with all case data cleared and
// StatisticsYear at TodayYear in planner mode.
void CheckCaseTasks(const std::function<void(std::int32_t percent)>& plannerProgress = {});

// While it lives, the task rules are off (the lists run the checks outside
// the planner's mode); the mode comes back after.
class TOutsidePlannerMode {
public:
    TOutsidePlannerMode();
    ~TOutsidePlannerMode();
    TOutsidePlannerMode(const TOutsidePlannerMode&) = delete;
    TOutsidePlannerMode& operator=(const TOutsidePlannerMode&) = delete;

private:
    bool planner;
};

// The text of an empty task row in planner mode.
inline constexpr const char* NoOpenTasksText = "Prima! Für diesen Fall ist die Dokumentation im Moment vollständig :-)";
