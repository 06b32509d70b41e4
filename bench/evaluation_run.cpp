// The evaluation run over a generated folder in which a third of the
// clients are control-group clients (three interviews per client), beside
// the raw reading of the same files and a plain reading pass (research_folder.h).
// The first argument is the number of files; the time per file (us_file)
// should stay the same at every size.  The raw reading and the run report
// their peak memory (peak_MB, added_MB: research_folder.h), each case's own
// in a process that runs it alone:
//   build/bench/bench/evaluation_run --benchmark_filter='EvaluationRun/8000/2$'
//   build/release/bench/evaluation_run --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "research/evaluation_run.h"
#include "research/groupstat_window.h"
#include "research/paired_matching.h"
#include "research_folder.h"

namespace {

using namespace researchbench;

void EvaluationRun(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)));
    const PeakMemory memory(folder);
    ChoosePairing(state.range(1));
    for (auto _ : state) {
        ReloadClientFlag = true;
        benchmark::DoNotOptimize(RunEvaluation(folder.Files()));
    }
    state.counters["pairs"] = PairingList.UsedCount() / 2;
    PairedMatchingFlag = false;
    ClearAllCaseData();
    PerFile(state, folder);
    memory.Report(state);
}

// The run with paired matching by housing and therapy motivation beside
// both plain passes (research_folder.h), each iteration measuring all three:
// x_plain and x_first hold on a loaded machine where the separate medians
// drift.
void EvaluationRunBesidePlainPasses(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)));
    ChoosePairing(state.range(1));
    RunBesidePlainPasses(state, folder, [&folder] {
        ReloadClientFlag = true;
        benchmark::DoNotOptimize(RunEvaluation(folder.Files()));
    });
    state.counters["pairs"] = PairingList.UsedCount() / 2;
    PairedMatchingFlag = false;
    ClearAllCaseData();
}

} // namespace

// Second argument of the passes: the offender option (off here).
BENCHMARK(RawReading)->Args({1000, 0})->Args({2000, 0})->Args({4000, 0})->Args({8000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadingPass)->Args({1000, 0})->Args({2000, 0})->Args({4000, 0})->Unit(benchmark::kMillisecond);
// Second argument: 0 without paired matching, 1 pairing by age and sex,
// 2 also by housing and therapy motivation.
BENCHMARK(EvaluationRun)
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({4000, 0})
    ->Args({2000, 1})
    ->Args({1000, 2})
    ->Args({2000, 2})
    ->Args({4000, 2})
    ->Args({8000, 0})
    ->Args({8000, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluationRunBesidePlainPasses)->Args({2000, 0})->Args({2000, 2})->Iterations(3)->Unit(benchmark::kMillisecond);
