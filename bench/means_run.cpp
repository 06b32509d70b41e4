// The means and deviations run over a generated folder (research_folder.h),
// table and reference-value modules included, beside the raw reading of the
// same files and a plain pass that reads and compares every file
// (ReadInterviewFile and CompareWithFirstInterview).  ZV_BENCH_FILES gives
// the numbers of files (2000 by default; "10000" by hand, or
// "1000,2000,4000" to see the growth); us_file should stay the same at
// every size.  The modules go into the folder's own working folder.
// MeansRunBesidePlainPasses gives the run as a multiple of both plain passes
// measured in the same iteration (x_plain, x_first), which holds on a
// loaded machine where the separate medians drift.
//   build/release/bench/means_run --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>

#include "research/groupstat_window.h"
#include "research/means_run.h"
#include "research_folder.h"
#include "scoring/interview_comparison.h"

namespace {

using namespace researchbench;

// Every file read whole into a slot and compared with the client's first
// interview, in one snapshot of the folder.  Slot 0 is never loaded here, so
// the comparison finds no first interview and only resets the differences;
// PlainPassWithFirstInterview (research_folder.h) compares as a run does.
void PlainComparingPass(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    for (auto _ : state) {
        const CaseFolderSnapshot snapshot(CurrentFolder);
        for (const fs::path& name : folder.Names()) {
            Interviews[1].Loaded = false;
            if (ReadInterviewFile(name.filename().string(), Interviews[1])) CompareWithFirstInterview(Interviews[1]);
        }
    }
    ClearAllCaseData();
    PerFile(state, folder);
}

// The run beside both plain passes, each iteration measuring all three.
void MeansRunBesidePlainPasses(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    const fs::path working = fs::current_path();
    fs::current_path(CurrentFolder);
    GroupstatModel()["ZV_Code"].Checked = true;
    RunBesidePlainPasses(state, folder, [&folder] {
        ReloadClientFlag = true;
        RunNormStatistics(folder.Files());
    });
    fs::current_path(working);
}

void MeansRun(benchmark::State& state)
{
    const ControlFolder& folder = FolderOf(state);
    const fs::path working = fs::current_path();
    fs::current_path(CurrentFolder);
    GroupstatModel()["ZV_Code"].Checked = true;
    for (auto _ : state) {
        ReloadClientFlag = true;
        RunNormStatistics(folder.Files());
    }
    fs::current_path(working);
    ClearAllCaseData();
    PerFile(state, folder);
}

} // namespace

// Second argument: the offender option (all nine groups named).
BENCHMARK(RawReading)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(PlainComparingPass)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPassWithFirstInterview)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(MeansRun)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
BENCHMARK(MeansRunBesidePlainPasses)->Apply([](auto* b) { FileCounts(b, 1); })->Unit(benchmark::kMillisecond);
