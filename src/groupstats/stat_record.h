// Operations on the statistics record and the statistics tables (declared
// with the other shared tables in casedata/catalogue/statistics_tables.h).
//
// The active part of a record is every element of the item, topic,
// prognosis and synopsis fields and, of the six test fields, the rows
// 0..ActiveTestRowLast(t) of each test t (all 21 columns).  Every record
// operation reads and writes the active part only.
#pragma once

#include <iterator>

#include "casedata/catalogue/statistics_tables.h"

struct Befragung;

// Every element of the active part becomes 0, or 56789.
void ClearStatRecord(TStatRecord& record);
void SetStatRecordMissing(TStatRecord& record);

// ClearStatRecord on every cell of StatMeans, StatDeviations and StatCounts;
// a fill that a run left for their next reading is dropped first.
void ClearGroupStatistics();

// The statistics record of one interview.  Topic RDQs, prognosis shares and
// their differences enter only when enough of the interview behind them was
// answered (MinCompletenessForStatistics); the differences compare with the
// client's first interview in Interviews[0].
void StatRecordFromInterview(const Befragung& interview, TStatRecord& result);

// The same values in the norm layout, as StatRecordToNormRecord would give
// them from StatRecordFromInterview.
void NormRecordFromInterview(const Befragung& interview, TNormRecord& result);

// The share of prognosis scale k (1..11) of the self-report or the therapist
// view as it enters both records: 56789 unless enough of the scale is
// complete (self-report) or rated by the therapist (therapist view).
double PrognosisShareForStatistics(const Befragung& interview, std::int32_t k, bool therapistView);

// Conversions between the layouts.  MSI [i][j] is Anam_Items [22][i][j];
// whatever the other layout lacks becomes 56789.
void NormRecordToStatRecord(const TNormRecord& norm, TStatRecord& result);
void StatRecordToNormRecord(const TStatRecord& stat, TNormRecord& result);

// The fields of the statistics record that the norm record lacks; the rest
// are listed by NormFieldList.  [topic 0..30][item 0..60][component 0..8],
// visited whole, item row by item row.
inline constexpr TItemValueTable TStatRecord::*StatItemFields[] = {
    &TStatRecord::Anam_Items,
    &TStatRecord::Anam_Diff_Items,
};

static_assert(NormFieldList<TStatRecord>::Size() + std::size(StatItemFields) * sizeof(TItemValueTable) ==
                  sizeof(TStatRecord),
              "a field of TStatRecord is missing from NormFieldList or StatItemFields");

// Calls f(n, p...) for each run of n adjacent elements of the active part:
// the item rows of StatItemFields, then the fields shared with the norm
// record as ForEachSharedNormRun gives them; p are the pointers to that run
// in each record (in the order given).
template <class F, class... Records>
void ForEachActiveRun(F&& f, Records&... records)
{
    zv::detail::ForEachIndex<std::size(StatItemFields)>([&](auto k) {
        for (int t = 0; t <= 30; ++t)
            for (int i = 0; i <= 60; ++i)
                f(zv::detail::RunLength<TItemValueTable>, (records.*StatItemFields[k])[t][i].items.data()...);
    });
    ForEachSharedNormRun(f, records...);
}
