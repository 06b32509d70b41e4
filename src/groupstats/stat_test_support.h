// Helpers of the statistics-record tests: records on the heap, filled with
// one value over their active part, and probes at the corners of it.
#pragma once

#include <memory>

#include "groupstats/stat_record.h"

namespace zvtest {

inline std::unique_ptr<TStatRecord> StatRecordFilled(double value)
{
    auto record = std::make_unique<TStatRecord>();
    ForEachActiveRun(
        [value](int n, double* p) {
            for (int i = 0; i < n; ++i) p[i] = value;
        },
        *record);
    return record;
}

// Elements at the corners of every field's active part.
inline double* ActiveProbes(TStatRecord& r, int index)
{
    double* probes[] = {
        &r.Anam_Items[0][0][0],  &r.Anam_Items[30][60][8], &r.Anam_Diff_Items[22][4][2],
        &r.Anam_RDQ[0],          &r.Anam_RDQ_korr[25],     &r.Anam_Diff_RDQ[7],
        &r.Anam_Diff_RDQ_korr[25], &r.Test_Res[1][9][20],  &r.Test_RDQ[16][3][0],
        &r.Test_SSW[4][5][7],    &r.Diff_Res[1][0][0],     &r.Diff_RDQ[20][3][20],
        &r.Diff_SSW[12][5][1],   &r.prognose_vergleich_s[1], &r.prognose_vergleich_f[11],
        &r.diff_prognose_vergleich_s[10], &r.diff_prognose_vergleich_f[3], &r.Syn_Var[1][1],
        &r.Syn_Diff[20][30],
    };
    return index < static_cast<int>(std::size(probes)) ? probes[index] : nullptr;
}

// True when every probe of the active part holds the value.
inline bool ActivePartHolds(TStatRecord& r, double value)
{
    for (int i = 0; double* p = ActiveProbes(r, i); ++i)
        if (!(*p == value)) return false;
    return true;
}

// Elements just past the active rows of the test fields.
inline bool InactiveRowsHold(TStatRecord& r, double value)
{
    return r.Test_Res[1][10][0] == value && r.Diff_SSW[16][4][20] == value && r.Test_RDQ[4][6][3] == value &&
           r.Diff_RDQ[20][20][20] == value;
}

} // namespace zvtest
