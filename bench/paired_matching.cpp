// The pairing of the evaluation and effect-size runs alone (RunPairedMatching:
// the keys, the document and "pm_list.txt") over a generated folder in which
// a third of the clients are control-group clients (research_folder.h), with
// the offender option.  The second argument gives the criteria ticked: 0
// none (age and sex), 1 housing and therapy motivation (the evaluation
// benchmark's), 2 therapy experience, 3 substance use and therapy
// experience.  A ticked criterion reads each file compared whole, as a run
// reads it; the files read are those the comparisons need.
//   build/bench/bench/paired_matching --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <vector>

#include "research/groupstat_window.h"
#include "research/paired_matching.h"
#include "research_folder.h"

namespace {

using namespace researchbench;

// The criteria of the second argument ticked.
void TickCriteria(const benchmark::State& state)
{
    std::vector<int> criteria;
    switch (state.range(1)) {
    case 1: criteria = {4, 8}; break;
    case 2: criteria = {7}; break;
    case 3: criteria = {6, 7}; break;
    default: break;
    }
    for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
    for (int k : criteria) PairedMatchingCriterionFlags[k] = true;
}

void PairedMatching(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)), true);
    TickCriteria(state);
    for (auto _ : state) benchmark::DoNotOptimize(RunPairedMatching(folder.Files()));
    state.counters["pairs"] = PairingList.UsedCount() / 2;
    for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
    ClearAllCaseData();
    PerFile(state, folder);
}

// The pairing beside both plain passes (research_folder.h), each iteration
// measuring all three: x_plain and x_first hold on a loaded machine.
void PairedMatchingBesidePlainPasses(benchmark::State& state)
{
    const ControlFolder& folder = Folder(static_cast<int>(state.range(0)), true);
    TickCriteria(state);
    RunBesidePlainPasses(state, folder, [&folder] { benchmark::DoNotOptimize(RunPairedMatching(folder.Files())); });
    state.counters["pairs"] = PairingList.UsedCount() / 2;
    for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
    ClearAllCaseData();
}

} // namespace

// Three iterations: each one also runs both plain passes.
BENCHMARK(PairedMatchingBesidePlainPasses)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({2000, 2})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PairedMatching)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({2000, 2})
    ->Args({2000, 3})
    ->Args({4000, 1})
    ->Unit(benchmark::kMillisecond);
