// The record search over a folder of 2,000 case files (667 clients of up to
// three interviews): name searches that read every header, one finding the
// twelve interviews of four clients, one finding nothing.
//   build-rel/bench/record_search --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "casedata/casefile_writer.h"
#include "casedata/catalogue.h"
#include "casedata/clearing.h"
#include "casedata/header_lines.h"
#include "casedata/stammdaten.h"
#include "casegen/case_generator.h"
#include "shell/record_search.h"

namespace {

constexpr int FileCount = 2000;

struct SearchFolder {
    SearchFolder()
    {
        start = std::filesystem::temp_directory_path() / "zv-bench-record-search";
        std::filesystem::remove_all(start);
        std::filesystem::create_directories(start / "Aktuell");
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
        InitCatalogue();
        casegen::Options options;
        options.Seed = 11;
        options.Interviews = 3;
        int written = 0;
        for (int client = 1; written < FileCount; ++client) {
            options.Interviews = std::min(3, FileCount - written);
            casegen::WriteClient(client, options);
            written += options.Interviews;
            if (client % 160 != 0) continue;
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
    std::filesystem::path start;
};

SearchFolder& Folder()
{
    static SearchFolder folder;
    return folder;
}

void NameSearch(benchmark::State& state, const char* text)
{
    Folder();
    for (auto _ : state) {
        SearchInterviews(text);
        benchmark::DoNotOptimize(SearchHitCount);
    }
    state.counters["hits"] = SearchHitCount;
    state.counters["files"] = FileCount;
}

void NameSearchWithHits(benchmark::State& state) { NameSearch(state, "quasten"); }
void NameSearchWithoutHits(benchmark::State& state) { NameSearch(state, "zzzyx"); }

} // namespace

BENCHMARK(NameSearchWithHits)->Unit(benchmark::kMillisecond);
BENCHMARK(NameSearchWithoutHits)->Unit(benchmark::kMillisecond);
