// The record search over a generated folder (folder_pass_fixture.h), with
// the shell's services, the item evaluation and the risk load installed as
// in the program, each search beside the raw reading of the same folder in
// the same run: name searches that read every header (one finding the
// interviews of the "Quastenberg" clients, one finding nothing), a name
// search with an item filter, an empty search with two colour filters that
// exclude each other (item FS10 of every file is read, nothing is found),
// and the same with the risk filters "gefährlich" and "hochgefährlich"
// (computed last, so not at all where the colour filters let nothing pass),
// and the risk filters alone, which compute the risk load of every first
// interview (once per case).  Sizes 500, 2,000 and 8,000 files: the
// per-file cost (us_file) should be the same at every size.
//   build/release/bench/record_search --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "folder_pass_fixture.h"
#include "reference/t_msn.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/case_risk_load.h"
#include "shell/record_search.h"
#include "shell/shell_services.h"

namespace {

// With it the risk-load service computes each case's risk load as the
// program does and then reports the case as not dangerous: the risk filter's
// worst case, a folder where few clients are dangerous, in which the search
// runs to the end of the folder instead of stopping at the most hits it
// lists.  The generated clients are mostly dangerous.
bool reportNobodyDangerous = false;
int riskLoads = 0;   // risk loads computed by the last search

void InstallServices()
{
    InstallReferenceValues();   // the reference cells of the risk-load classes, as the program loads them
    MarkNormTablesChanged();
    InstallShellServices();
    InstallAnamnesisEvaluation();
    RecordSearchServices().ComputeCaseRiskLoad = [](const std::string& key, std::int32_t& sb, std::int32_t& fb) {
        ComputeCaseRiskLoad(key);
        ++riskLoads;
        sb = reportNobodyDangerous ? 0 : RiskLoadSB[0];
        fb = reportNobodyDangerous ? 0 : RiskLoadFB[0];
    };
    InitCatalogue();
}

void Run(benchmark::State& state, const char* text, std::initializer_list<const char*> filters)
{
    const auto& folder = benchfolder::Folder(static_cast<int>(state.range(0)));
    InstallServices();
    ResetRecordSearchModel();
    for (const char* filter : filters) Datensatz_suchenModel()[filter].Checked = true;
    benchfolder::RunBesideBaseline(state, folder, [&] {
        riskLoads = 0;
        SearchInterviews(text);
        benchmark::DoNotOptimize(SearchHitCount);
    });
    state.counters["hits"] = SearchHitCount;
    state.counters["risk_loads"] = riskLoads;
    ResetRecordSearchModel();
}

void NameSearchWithHits(benchmark::State& state) { Run(state, "quasten", {}); }
void NameSearchWithoutHits(benchmark::State& state) { Run(state, "zzzyx", {}); }
void NameSearchWithAnItemFilter(benchmark::State& state) { Run(state, "quasten", {"Auswahl_Unterlagen"}); }
void EmptySearchWithItemFilters(benchmark::State& state) { Run(state, "", {"Auswahl_rot", "Auswahl_gruen"}); }
void EmptySearchWithItemAndRiskFilters(benchmark::State& state)
{
    Run(state, "", {"Auswahl_rot", "Auswahl_gruen", "Auswahl_Gefahr", "Auswahl_Hochgefahr"});
}
// The worst case of the risk filter: nothing else narrows the search and
// nobody is dangerous, so the risk load of every first interview is computed.
void RiskFilterAlone(benchmark::State& state)
{
    reportNobodyDangerous = true;
    Run(state, "", {"Auswahl_Gefahr", "Auswahl_Hochgefahr"});
    reportNobodyDangerous = false;
}

} // namespace

BENCHMARK(NameSearchWithHits)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(NameSearchWithoutHits)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(NameSearchWithAnItemFilter)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptySearchWithItemFilters)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptySearchWithItemAndRiskFilters)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(RiskFilterAlone)->Arg(2000)->Unit(benchmark::kMillisecond);
