// Scoring the tests of one interview with every test fully answered, as
// every recompute does it.
//   build/release/bench/score_tests --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "scoring/test_scoring.h"

namespace {

// The record is filled once before the loop, so the timing covers only ScoreTests, which scores
// the same answers on every pass.
void ScoreFullyAnsweredTests(benchmark::State& state)
{
    auto record = std::make_unique<Befragung>();
    ClearCaseRecord(*record);
    CriminalityOptionFlag = true;
    // Tests, situations, scales and items all count from 1 here. The formula spreads the answers
    // over 0 to 3: for t, s and d of 1, items 1 to 4 give 16, 21, 26 and 31, thus 0, 1, 2 and 3.
    for (int t = 1; t <= 15; ++t)
        for (int s = 1; s <= TestSituationCounts[t]; ++s)
            for (int d = 1; d <= TestScaleCounts[t]; ++d)
                for (int i = 1; i <= TestItemCounts[t]; ++i)
                    record->TestAnswers[t][s][d][i] = (s * 7 + d * 3 + i * 5 + t) % 4;
    for (auto _ : state) {
        ScoreTests(*record);
        benchmark::DoNotOptimize(record->TestScores[0][1][0][0]);
    }
}

} // namespace

BENCHMARK(ScoreFullyAnsweredTests)->Unit(benchmark::kMicrosecond);
