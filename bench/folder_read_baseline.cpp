// The raw reading of a generated case folder, with no parsing: every file's
// header block, and every file whole, each with one listing of the folder.
// Every benchmark of a pass over the folder measures the same two readings
// beside itself (folder_pass_fixture.h); this program shows them alone, at
// the sizes those benchmarks use.
//   build/release/bench/folder_read_baseline --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "folder_pass_fixture.h"

namespace {

void ReadHeaderBlocks(benchmark::State& state)
{
    const auto& folder = benchfolder::Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(benchfolder::ReadHeaderBlocks(folder.Cases()));
    state.counters["files"] = folder.Files();
    state.counters["us_file"] =
        benchmark::Counter(folder.Files(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ReadWholeFiles(benchmark::State& state)
{
    const auto& folder = benchfolder::Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(benchfolder::ReadWholeFiles(folder.Cases()));
    state.counters["files"] = folder.Files();
    state.counters["us_file"] =
        benchmark::Counter(folder.Files(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(ReadHeaderBlocks)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWholeFiles)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
