// The three lists of the task planner over a case folder of 2001 generated
// files (667 clients with 3 interviews each), each with its documents
// written into the start folder:
//   - DueTasks: the case table, the contacts and the case tasks;
//   - ClientOverview: the case table, the contacts and the year statistics'
//     collector over all cases without the protocols;
//   - RiskLoad: the case table, the contacts and one full reading of every
//     case's latest interview.
//   build/release/bench/task_planner --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "casedata/model/run_state.h"
#include "lists/task_planner.h"

#include "generated_case_folder.h"

namespace {

benchfolder::GeneratedCaseFolder& TheFolder()
{
    static benchfolder::GeneratedCaseFolder folder("zv-bench-task-planner", true);
    return folder;
}

// One list with its mode flag set, as the main menu leaves it, and the
// window opened for it.
void RunList(benchmark::State& state, bool& mode, void (*open)(), void (*build)())
{
    TheFolder();
    mode = true;
    for (auto _ : state) {
        state.PauseTiming();
        open();
        state.ResumeTiming();
        build();
    }
    mode = false;
}

void DueTasks(benchmark::State& state)
{
    RunList(state, PlannerTasksModeFlag, &OpenTaskPlanner, &BuildDueTaskList);
}
void ClientOverview(benchmark::State& state)
{
    RunList(state, PlannerClientListModeFlag, &OpenClientOverview, &BuildClientOverview);
}
void RiskLoad(benchmark::State& state)
{
    RunList(state, PlannerRiskListModeFlag, &OpenRiskLoadList, &BuildRiskLoadList);
}

} // namespace

BENCHMARK(DueTasks)->Unit(benchmark::kMillisecond);
BENCHMARK(ClientOverview)->Unit(benchmark::kMillisecond);
BENCHMARK(RiskLoad)->Unit(benchmark::kMillisecond);
