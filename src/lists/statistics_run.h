// The column runs of one "Auswerten" of the case and year statistics: the
// case table built anew, the hint counters and results reset, the
// documents started, then the columns all, active and year, each with its
// included cases, its lines in the error protocol and the appointment list,
// and the collector when it has cases.  The caller fills its grid from
// CaseStatisticsResults and then writes the documents (WriteCaseStatistics).
#pragma once

#include <cstdint>

#include "lists/statistics_collector.h"

struct TStatisticsColumns {
    bool All = false;
    bool Active = false;
    bool Year = false;
    std::int32_t ReferenceYear = 0;   // the year column's year
};

void RunStatisticsColumns(const TStatisticsColumns& columns, const TStatisticsProgress& progress = {});
