// T-values of one interview against one reference cell.
#include <benchmark/benchmark.h>

#include <memory>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "groupstats/t_values.h"
#include "reference/t_msn.h"

namespace {

// An interview with every value present and a reference cell with every
// mean and deviation present, so that every element is computed.
void PrepareInterviewAndReference()
{
    Befragung& r = Interviews[1];
    FillAll(r.TopicCompleteness, 80);
    FillAll(r.TopicFactCheckedPercent, 80);
    FillAll(r.ItemClassesSB, 120);
    FillAll(r.ItemClassesFB, 110);
    FillAll(r.ItemValuesSB, 2.0);
    FillAll(r.ItemValueDiffs, 0.5);
    FillAll(r.TestScores, 40.0);
    FillAll(r.TestScoreDifferences, -2.0);
    FillAll(r.SynopsisValues, 3.0);
    FillAll(r.SynopsisDiffs, 1.0);
    FillAll(r.PrognosisResults.PrognosisCompletenessSB, 90);
    FillAll(r.PrognosisResults.PrognosisShareSB, 35.0);

    ResetNormTables();
    T_Werte_laden();
    TNormRecord& mean = T_MEA[1][4];
    TNormRecord& sd = T_DEV[1][4];
    ClearNormRecord(mean);
    ClearNormRecord(sd);
    for (int t = 0; t <= 25; ++t) mean.Anam_RDQ[t] = 115, sd.Anam_RDQ[t] = 12;
    FillAll(sd.Test_Res, 9.5);
    FillAll(sd.Syn_Var, 1.5);
}

void BM_ComputeTValueRecord(benchmark::State& state)
{
    PrepareInterviewAndReference();
    auto result = std::make_unique<TNormRecord>();
    for (auto _ : state) {
        ComputeTValueRecord(1, 4, Interviews[1], *result);
        benchmark::DoNotOptimize(result->Anam_RDQ[0]);
    }
}
BENCHMARK(BM_ComputeTValueRecord)->Unit(benchmark::kMicrosecond);

} // namespace
