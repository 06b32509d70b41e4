// The statistics record and the statistics tables: every value of one
// interview that the group statistics use, in the norm layout plus all
// anamnesis item values and their differences, and the tables of a
// statistics run built from such records.  The group statistics compute
// them; the data module declares them with the other shared tables.
#pragma once

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/heap_block.h"
#include "casedata/model/types.h"

// 88,306 doubles in 18 fields; 56789 marks a missing element except in
// count records, which start at 0.
struct TStatRecord : NonCopyableRecord {
    TItemValueTable Anam_Items;              // [topic 0..30][item 0..60][component 0..8]
    TTopicRdqValues Anam_RDQ;
    TTopicRdqValues Anam_RDQ_korr;
    TTestScoreArray Test_Res;
    TTestScoreArray Test_RDQ;
    TTestScoreArray Test_SSW;
    TPerScaleDouble prognose_vergleich_s;
    TPerScaleDouble prognose_vergleich_f;
    TSynopsisValues Syn_Var;
    TItemValueTable Anam_Diff_Items;
    TTopicRdqValues Anam_Diff_RDQ;
    TTopicRdqValues Anam_Diff_RDQ_korr;
    TTestScoreArray Diff_Res;
    TTestScoreArray Diff_RDQ;
    TTestScoreArray Diff_SSW;
    TPerScaleDouble diff_prognose_vergleich_s;
    TPerScaleDouble diff_prognose_vergleich_f;
    TSynopsisValues Syn_Diff;
};

// Statistics tables [statistics group 1..22 or comparison group 1..9]
// [evaluation time point 0..8 or reference time point 1..7].  Each is about
// 140 MB and is allocated when first used.
inline constexpr int StatisticsGroupCount = 22;
using TStatTable = Bounded<Bounded<TStatRecord, 0, 8>, 1, StatisticsGroupCount>;

inline LazyBlock<TStatTable> StatMeans;        // sums during a run, then means
inline LazyBlock<TStatTable> StatDeviations;   // sums of squared deviations, then standard deviations
inline LazyBlock<TStatTable> StatCounts;       // counts of present values
inline LazyBlock<TStatTable> StatDerived;      // working and result values of the effect and correlation runs
inline LazyBlock<TStatTable> StatScratch;      // further working table of the correlation run; the states of StatDerived in the effect documents
