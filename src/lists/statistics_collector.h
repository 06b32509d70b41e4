// One result column of the case and year statistics.
//
// CollectCaseStatistics visits every case of the case table that is
// included (CaseIncludedFlags), reads the few files it needs (the first
// interview with its appointment protocols, the first termination, the last
// interview), counts the rows (lists/statistics_rows.h,
// lists/statistics_contacts.h), fills the case's client-list row, appends
// the appointment-list and error-protocol lines to the run's documents
// (lists/statistics_documents.h) and turns the counts into the result
// texts of its column.
//
// The caller sets CaseStatisticsResults[column][1] to the number of
// included cases, StatisticsYear, the included flags and the case table
// (BuildCaseIndex, FindLastInterviewPerCase), and starts the documents.
// The planner's client overview (PlannerClientListModeFlag) skips the
// protocols.  The call leaves the current-case globals and working tables
// holding the last case read.
#pragma once

#include <cstdint>
#include <functional>

struct TStatisticsProgress {
    // The window's bar: one step per case in the first and in the last
    // pass, of 2 x CaseCount.
    std::function<void(std::int32_t step, std::int32_t maximum)> Window;
    // The planner's bar in its client overview: 15 at the start, then
    // through the last pass up to 100.
    std::function<void(std::int32_t percent)> Planner;
    // MissingDataCount and MissingCheckCount are final for this call.
    std::function<void()> HintCounters;
};

void CollectCaseStatistics(std::int32_t column, const TStatisticsProgress& progress = {});
