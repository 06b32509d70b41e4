// The case and year statistics over a case folder of 2001 generated files
// (667 clients with 3 interviews each, 40 appointment protocols per client),
// beside the plain reading of the same files:
//   - RawRead: the bytes of every file;
//   - CollectorOneColumn: CollectCaseStatistics for all cases, the case table
//     built and every header read once before (outside the timing);
//   - OneColumn / ThreeColumns: the column runs of "Auswerten" for all cases,
//     and for all, active and year cases, the case table built anew;
//   - ItemByItemOneColumn: one column read item by item, for comparison;
//   - WindowAuswerten: the window's "Auswerten" with all three columns
//     ticked, the grid filled and the four documents written.
//   build/release/bench/case_statistics --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "lists/case_headers.h"
#include "lists/case_statistics_window.h"
#include "lists/case_table.h"
#include "lists/statistics_collector.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_reading.h"
#include "lists/statistics_run.h"
#include "lists/statistics_state.h"
#include "platform/ui_services.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/scoring_engine.h"

#include "generated_case_folder.h"

namespace {

namespace fs = std::filesystem;

benchfolder::GeneratedCaseFolder& TheFolder()
{
    static benchfolder::GeneratedCaseFolder folder("zv-bench-case-statistics", true);
    return folder;
}

void RawRead(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) benchmark::DoNotOptimize(benchfolder::ReadEveryCaseFile());
}

void CollectorOneColumn(benchmark::State& state)
{
    TheFolder();
    const TCaseListRun run;
    BuildCaseIndex();
    FindLastInterviewPerCase();
    MarkActiveCases();
    StatisticsYear = TodayYear;
    for (std::int32_t k = 1; k <= CaseCount; ++k) CaseIncludedFlags[k] = true;
    for (auto _ : state) {
        ResetCaseStatisticsResults();
        CaseStatisticsResults[1][1] = std::to_string(CaseCount);
        StartStatisticsDocuments();
        ClearClientListTable();
        CollectCaseStatistics(1);
    }
}

void OneColumn(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) RunStatisticsColumns({true, false, false, 0});
}

void ThreeColumns(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) RunStatisticsColumns({true, true, true, TodayYear - 1});
}

void ItemByItemOneColumn(benchmark::State& state)
{
    TheFolder();
    StatisticsItemByItemReading = true;
    for (auto _ : state) RunStatisticsColumns({true, false, false, 0});
    StatisticsItemByItemReading = false;
}

void WindowAuswerten(benchmark::State& state)
{
    TheFolder();
    TCaseStatisticsWindow& m = FallstatModel();
    m.Controls["Basis_Alle"].Checked = true;
    m.Controls["Basis_aktiv"].Checked = true;
    m.Controls["Basis_Jahr"].Checked = true;
    m.Controls["Referenzjahr"].Text = std::to_string(TodayYear - 1);
    for (auto _ : state) fallstat::OKClick();
}

} // namespace

BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectorOneColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(OneColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(ThreeColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(ItemByItemOneColumn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WindowAuswerten)->Unit(benchmark::kMillisecond);
