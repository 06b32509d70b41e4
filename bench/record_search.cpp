// The record search over a folder of case files (clients of three
// interviews each), with the shell's services installed as in the program:
// name searches that read every header, one finding the twelve interviews of
// four clients, one finding nothing, a search that reads an item of every
// file for its filters, and the same search with the risk filter
// "gefährlich", which computes the risk load of every first interview.  The
// item evaluation and the risk load are installed as in the program.  The
// argument is the number of files; the time should grow linearly with it.
//   build-rel/bench/record_search --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/case_risk_load.h"
#include "shell/record_search.h"
#include "shell/shell_services.h"
#include "run_folder.h"

namespace {

struct SearchFolder {
    explicit SearchFolder(int files)
    {
        start = MakeRunFolder("zv-bench-record-search-" + std::to_string(files));
        std::filesystem::create_directories(start / "Aktuell");
        std::filesystem::create_directories(start / "Essential");
        Use();
        casegen::Options options;
        options.Seed = 11;
        int written = 0;
        for (int client = 1; written < files; ++client) {
            options.Interviews = std::min(3, files - written);
            casegen::WriteClient(client, options);
            written += options.Interviews;
            if (client % (files / 12) != 0 || client > files / 3) continue;
            // Four clients carry a surname of their own, which the search finds.
            for (int k = 0; k < options.Interviews; ++k) {
                Befragung& r = Interviews[k];
                r.Surname = "Quastenberg";
                BuildRecordHeaderLines(r);
                WriteInterviewFile(r);
            }
        }
        ClearAllCaseData();
    }
    ~SearchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(start, ec);
    }
    void Use() const
    {
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
        InstallShellServices();
        InstallAnamnesisEvaluation();
        RecordSearchServices().ComputeCaseRiskLoad = [](const std::string& key, std::int32_t& sb, std::int32_t& fb) {
            ComputeCaseRiskLoad(key);
            sb = RiskLoadSB[0];
            fb = RiskLoadFB[0];
        };
        InitCatalogue();
    }
    std::filesystem::path start;
};

const SearchFolder& Folder(int files)
{
    static std::map<int, std::unique_ptr<SearchFolder>> folders;
    auto& folder = folders[files];
    if (!folder) folder = std::make_unique<SearchFolder>(files);
    folder->Use();
    return *folder;
}

void Run(benchmark::State& state, const char* text, std::initializer_list<const char*> filters)
{
    const int files = static_cast<int>(state.range(0));
    Folder(files);
    ResetRecordSearchModel();
    for (const char* filter : filters) Datensatz_suchenModel()[filter].Checked = true;
    for (auto _ : state) {
        SearchInterviews(text);
        benchmark::DoNotOptimize(SearchHitCount);
    }
    state.counters["hits"] = SearchHitCount;
    state.counters["files"] = files;
    ResetRecordSearchModel();
}

void NameSearchWithHits(benchmark::State& state) { Run(state, "quasten", {}); }
void NameSearchWithoutHits(benchmark::State& state) { Run(state, "zzzyx", {}); }
void NameSearchWithAnItemFilter(benchmark::State& state) { Run(state, "quasten", {"Auswahl_Unterlagen"}); }
// Two colours exclude each other: item FS10 of every file is read, nothing is found.
void EmptySearchWithItemFilters(benchmark::State& state) { Run(state, "", {"Auswahl_rot", "Auswahl_gruen"}); }
// The same with the risk load of every first interview besides.
void EmptySearchWithItemAndRiskFilters(benchmark::State& state)
{
    Run(state, "", {"Auswahl_rot", "Auswahl_gruen", "Auswahl_Gefahr"});
}

} // namespace

BENCHMARK(NameSearchWithHits)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(NameSearchWithoutHits)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(NameSearchWithAnItemFilter)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptySearchWithItemFilters)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptySearchWithItemAndRiskFilters)->Arg(2000)->Unit(benchmark::kMillisecond);
