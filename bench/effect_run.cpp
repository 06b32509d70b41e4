// The differences and effect sizes run over a generated folder with the
// offender option (all 22 groups named), beside the raw reading and a plain
// reading pass of the same files (research_folder.h), and the writing of its
// ten documents after one run.  ZV_BENCH_FILES gives the number of files
// (2000 by default; "2000,8000" for the growth).  The cases of the run, the
// raw reading and the documents report their peak memory (peak_MB,
// added_MB: research_folder.h), each case's own in a process that runs it
// alone:
//   build/bench/bench/effect_run --benchmark_filter='EffectRun/2000/1$'
// (the documents' figure is that of the run and the documents together).
// EffectRunBesidePlainPasses gives the run as a multiple of both plain
// passes measured in the same iteration (x_plain, x_first);
// EffectRunWithPairing the run without and with paired matching.
//   build/release/bench/effect_run --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "casedata/catalogue/statistics_tables.h"
#include "research/effect_reports.h"
#include "research/effect_run.h"
#include "research/groupstat_window.h"
#include "research/paired_matching.h"
#include "research_folder.h"

namespace {

using namespace researchbench;

void EffectRun(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    const PeakMemory memory(folder);
    PairedMatchingFlag = false;
    for (auto _ : state) {
        ReloadClientFlag = true;
        benchmark::DoNotOptimize(RunEffectStatistics(folder.Files()));
    }
    ClearAllCaseData();
    PerFile(state, folder);
    memory.Report(state);
}

// The run beside both plain passes, each iteration measuring all three.
void EffectRunBesidePlainPasses(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    PairedMatchingFlag = false;
    RunBesidePlainPasses(state, folder, [&folder] {
        ReloadClientFlag = true;
        benchmark::DoNotOptimize(RunEffectStatistics(folder.Files()));
    });
}

// The run with paired matching; third argument: 0 without, 1 by age and
// sex, 2 also by housing and therapy motivation.
void EffectRunWithPairing(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    const PeakMemory memory(folder);
    ChoosePairing(state.range(2));
    for (auto _ : state) {
        ReloadClientFlag = true;
        benchmark::DoNotOptimize(RunEffectStatistics(folder.Files()));
    }
    state.counters["pairs"] = PairingList.UsedCount() / 2;
    ChoosePairing(0);
    ClearAllCaseData();
    PerFile(state, folder);
    memory.Report(state);
}

// The ten documents from the tables of one run.
void EffectDocuments(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    const PeakMemory memory(folder);
    PairedMatchingFlag = false;
    ReloadClientFlag = true;
    RunEffectStatistics(folder.Files());
    for (auto _ : state) benchmark::DoNotOptimize(WriteEffectReports());
    ClearAllCaseData();
    memory.Report(state);
}

} // namespace

BENCHMARK(RawReading)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadingPass)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPassWithFirstInterview)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(EffectRun)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(EffectRunWithPairing)
    ->Apply([](auto* b) {
        for (long pairing : {0, 1, 2}) FileCounts(b, 1, pairing);
    })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EffectRunBesidePlainPasses)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(EffectDocuments)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
