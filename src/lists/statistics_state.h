// The state of the case and year statistics: the result columns, which cases
// a column run includes, the per-row counts of one collector call and the
// hint counters of the error protocol.
//
// Rows 1..117 follow CaseStatisticsLabels (casedata/catalogue/label_tables.h);
// result columns are 1 all cases, 2 active cases, 3 cases of the reference
// year (StatisticsYear, lists/case_table.h).
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "lists/case_table.h"

inline constexpr std::int32_t StatisticsRowCount = 117;
inline constexpr std::int32_t AppointmentTypeCount = 35;

// Result texts [column 1..3][row 1..117]; "k.A." for what was not counted.
inline Bounded<Bounded<std::string, 1, StatisticsRowCount>, 1, 3> CaseStatisticsResults{};
// Whether case k of the case table belongs to the column being run.
inline Bounded<bool, 0, MaxCases> CaseIncludedFlags{};

// Counts of one collector call, per row, and the number of included cases
// whose data for the row were missing.
inline Bounded<std::int32_t, 1, StatisticsRowCount> CaseStatisticsCounts{};
inline Bounded<std::int32_t, 1, StatisticsRowCount> CaseStatisticsMissing{};
// Contacts per appointment type 1..35 over one collector call (rows 82..116);
// 0 collects the preliminary talks and is not shown.
inline Bounded<std::int32_t, 0, AppointmentTypeCount> AppointmentTypeCounts{};

// Hints of the error protocol that name missing data and missing fact
// checks; the window resets them once per "Auswerten", so they add up over
// its column runs.
inline std::int32_t MissingDataCount = 0;
inline std::int32_t MissingCheckCount = 0;

// The text of a result that was not counted.
inline constexpr const char* NotCountedText = "k.A.";

// Every result cell := "k.A.".
void ResetCaseStatisticsResults();
// Every included flag := false.
void ClearCaseIncludedFlags();
// The number of included flags set among 1..MaxCases.
std::int32_t IncludedCaseCount();
