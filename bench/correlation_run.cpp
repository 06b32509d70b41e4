// The correlation run with all five criteria and "alle" over a generated
// folder with the offender option (comparison groups 1 to 9 named), beside
// the raw reading and a plain reading pass of the same files
// (research_folder.h).  ZV_BENCH_FILES gives the number of files (2000 by
// default).  The second argument of the run: 0 every criterion, 1 only
// "Prognose SB" (9 reference variables), to show the growth with the
// number of reference variables.  CorrelationRunBesidePlainPasses gives the
// run with every criterion as a multiple of both plain passes measured in
// the same iteration (x_plain, x_first).
//   build/release/bench/correlation_run --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "research/correlation_run.h"
#include "research/groupstat_window.h"
#include "research_folder.h"

namespace {

using namespace researchbench;

// Ticks the criteria of the run: all five, or only "Prognose SB"; "alle".
void TickCriteria(bool all)
{
    TFormModel& m = GroupstatModel();
    for (const char* box : {"Krit_1", "Krit_2", "Krit_3", "Krit_6"}) m[box].Checked = all;
    m["Krit_5"].Checked = true;
    m["Krit_10"].Checked = true;
}

void CorrelationRun(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)), true);
    const bool all = state.range(1) == 0;
    TickCriteria(all);
    int references = 0;
    for (int c = 0; c < 5; ++c)
        if (all || c == 3)
            for (const TReferenceVariable& r : ReferenceVariablesOf(c)) references += r.Collected ? 1 : 0;
    for (auto _ : state) benchmark::DoNotOptimize(RunCorrelations(folder.Files()));
    state.counters["references"] = references;
    ClearAllCaseData();
    PerFile(state, folder);
}

// The run with every criterion beside both plain passes, each iteration
// measuring all three.
void CorrelationRunBesidePlainPasses(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)), true);
    TickCriteria(true);
    RunBesidePlainPasses(state, folder, [&folder] { benchmark::DoNotOptimize(RunCorrelations(folder.Files())); });
}

} // namespace

BENCHMARK(RawReading)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadingPass)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(CorrelationRun)
    ->Apply([](auto* b) {
        FileCounts(b, 0);
        FileCounts(b, 1);
    })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CorrelationRunBesidePlainPasses)->Apply([](auto* b) { FileCounts(b, 0); })->Unit(benchmark::kMillisecond);
