// The longitudinal view of the synopsis for a generated client of 26
// interviews of which only the open one (the last) is in its slot, against
// reading the same 26 files once with ReadInterviewFile, and against the
// item-by-item reading of the flagged items that the view replaces.
//   build/release/bench/synopsis_longitudinal --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "documentation/synopsis_longitudinal.h"
#include "documentation/synopsis_window.h"
#include "scoring/scoring_engine.h"
#include "run_folder.h"

namespace {

constexpr int Last = 25;

struct Client {
    Client()
    {
        folder = MakeRunFolder("zv-bench-synopsis-longitudinal");
        CurrentFolder = folder;
        InstallScoringEngine();
        InitCatalogue();
        casegen::Options options;
        options.Seed = 11;
        options.Interviews = Last + 1;
        const std::string first = casegen::WriteClient(1, options);
        ClientFilePrefix = first.substr(0, 5);
        for (int k = 0; k <= Last; ++k) files.push_back(FileOfInterview(ClientFilePrefix, k).filename().string());
        Open();
    }
    ~Client()
    {
        ClearAllCaseData();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Only the last interview in its slot, and it the open one.
    void Open()
    {
        ClearAllCaseData();
        ClientFilePrefix = files[0].substr(0, 5);
        ReadInterviewFile(files[Last], Interviews[Last]);
        for (int k = 0; k < Last; ++k) ClearCaseRecord(Interviews[k]);
        CurrentInterviewIndex = Last;
        ScanClientInterviews(ClientFilePrefix);
        LoadRecordIntoCurrentCase(Interviews[Last]);
        CopyAnswersToWorkingTable(Interviews[Last]);
    }
    std::filesystem::path folder;
    std::vector<std::string> files;
};

void LongitudinalViewOf26Interviews(benchmark::State& state)
{
    Client client;
    TGridModel grid;
    for (auto _ : state) {
        FillLongitudinalView(Interviews[Last], grid);
        benchmark::DoNotOptimize(SynopsisCompletenessPercent);
    }
    state.counters["columns"] = grid.ColCount();
    state.counters["percent"] = SynopsisCompletenessPercent;
}

void ReadThe26FilesOnce(benchmark::State& state)
{
    Client client;
    for (auto _ : state) {
        for (int k = 0; k <= Last; ++k) ReadInterviewFile(client.files[k], Interviews[k]);
        benchmark::DoNotOptimize(Interviews[Last].TopicCompleteness[0]);
    }
}

// The flagged items of the 25 interviews outside their slot, item by item.
void FlaggedItemsItemByItem(benchmark::State& state)
{
    Client client;
    for (auto _ : state) {
        for (int k = 0; k < Last; ++k) {
            ReadCaseHeader(client.files[k]);
            LoadFlaggedItemsOfInterview(client.files[k], k);
        }
        benchmark::DoNotOptimize(WorkingAnswers[2][4]);
    }
}

void FlaggedItemsFromOneReading(benchmark::State& state)
{
    Client client;
    for (auto _ : state) {
        for (int k = 0; k < Last; ++k) LoadSynopsisItemsOfInterview(client.files[k], k);
        benchmark::DoNotOptimize(WorkingAnswers[2][4]);
    }
}

} // namespace

BENCHMARK(LongitudinalViewOf26Interviews)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadThe26FilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(FlaggedItemsItemByItem)->Unit(benchmark::kMillisecond);
BENCHMARK(FlaggedItemsFromOneReading)->Unit(benchmark::kMillisecond);
