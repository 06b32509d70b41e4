// The case window's rebuild of the interview list (client scan, the 26
// existence tests, caption and status) for one client in a folder of 12,000
// case files, beside one plain listing of the same folder.  The rebuild
// should cost at most about two listings.
//   build/release/bench/case_window_rebuild --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "casewindow/case_window.h"
#include "shell/shell_services.h"
#include "run_folder.h"

namespace {

// Times a plain listing, a folder snapshot and the whole list rebuild on the same generated
// folder, so the three figures can be set against each other. Folder() creates the files once, at
// the first call, and leaves one client as the open case in global state. The rebuild takes no
// arguments and works from that state, so each benchmark calls Folder() before its loop.
constexpr int FileCount = 12000;
constexpr int InterviewsPerClient = 3;

struct RebuildFolder {
    RebuildFolder()
    {
        start = MakeRunFolder("zv-bench-case-window-rebuild");
        std::filesystem::create_directories(start / "Aktuell");
        std::filesystem::create_directories(start / "Essential");
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
        InstallShellServices();
        InitCatalogue();
        casegen::Options options;
        options.Seed = 32;
        options.Interviews = InterviewsPerClient;
        options.ProtocolEntries = 0;
        options.PlanRows = 0;
        options.AnswerShare = 0.2;
        options.TestShare = 0.1;
        std::string middle;
        for (int client = 1; client <= FileCount / InterviewsPerClient; ++client) {
            const std::string first = casegen::WriteClient(client, options);
            // Keeps the first file name of the client halfway through: 12000 / 3 = 4000 clients,
            // so client 2000.
            if (client == FileCount / InterviewsPerClient / 2) middle = first;
        }
        // Clearing has to come after the generating and before the lines below, which set up the
        // open case it would otherwise wipe.
        ClearAllCaseData();
        ParseCaseFileName(middle);
        // Needs the number and sex of the parsed file name, so the parse comes first.
        ClientFilePrefix = CurrentClientNumber + CurrentClientSex;
        CurrentInterviewIndex = 0;
        OpenInterviewNumberText = "0";
        Interviews[0].FileName = middle;
        CurrentFileName = middle;
    }
    ~RebuildFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(start, ec);
    }
    std::filesystem::path start;
};

const RebuildFolder& Folder()
{
    static RebuildFolder folder;
    return folder;
}

void BM_PlainListing(benchmark::State& state)
{
    Folder();
    for (auto _ : state) benchmark::DoNotOptimize(FindCaseFiles("*.ani").size());
}
BENCHMARK(BM_PlainListing)->Unit(benchmark::kMillisecond);

void BM_FolderSnapshot(benchmark::State& state)
{
    Folder();
    for (auto _ : state) {
        const CaseFolderSnapshot snapshot(CurrentFolder);
        // Nothing reads the snapshot, so this makes the compiler treat its memory writes as
        // needed. Building and destroying it both fall inside the timing.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FolderSnapshot)->Unit(benchmark::kMillisecond);

void BM_RebuildInterviewList(benchmark::State& state)
{
    Folder();
    for (auto _ : state) RebuildInterviewList();
    // Takes InterviewCount as the highest index counted from 0: three interviews give 2 + 1 = 3.
    state.counters["interviews"] = InterviewCount + 1;
}
BENCHMARK(BM_RebuildInterviewList)->Unit(benchmark::kMillisecond);

} // namespace
