// The consistency check of the batch tools over a folder of case files: one
// iteration checks one file, so the time per iteration is the time per file.
// The full read of the same files stands beside it for comparison.
//   build/bench/case_consistency --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "casewindow/plausibility_checks.h"
#include "scoring/anamnesis_evaluation.h"
#include "run_folder.h"

namespace {

constexpr int Clients = 1000;
constexpr int InterviewsPerClient = 2;   // 2,000 case files

struct CaseFolder {
    CaseFolder()
    {
        path = MakeRunFolder("zv-bench-case-consistency");
        CurrentFolder = path;
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        InstallAnamnesisEvaluation();
        InitCatalogue();
        CriminalityOptionFlag = true;
        casegen::Options options;
        options.Seed = 11;
        options.Interviews = InterviewsPerClient;
        options.ProtocolEntries = 40;
        casegen::WriteClients(Clients, options);
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
    }
    ~CaseFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
    std::vector<std::string> files;
};

CaseFolder& Folder()
{
    static CaseFolder folder;
    CurrentFolder = folder.path;
    return folder;
}

void CheckCaseConsistencyPerFile(benchmark::State& state)
{
    const std::vector<std::string>& files = Folder().files;
    std::size_t next = 0;
    long withNotes = 0;
    for (auto _ : state) {
        const std::string& name = files[next++ % files.size()];
        ParseCaseFileName(name);
        CurrentFileName = name;
        CriminalityOptionFlag = true;
        const std::string notes = CheckCaseConsistency();
        if (!notes.empty()) ++withNotes;
        benchmark::DoNotOptimize(notes.data());
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["with_notes"] = static_cast<double>(withNotes);
}

void ReadInterviewFilePerFile(benchmark::State& state)
{
    const std::vector<std::string>& files = Folder().files;
    std::size_t next = 0;
    Befragung& slot = Interviews[0];
    for (auto _ : state) {
        slot.Loaded = false;
        ReadInterviewFile(files[next++ % files.size()], slot);
        benchmark::DoNotOptimize(slot.TopicCompleteness[0]);
    }
    ClearAllCaseData();
}

} // namespace

BENCHMARK(CheckCaseConsistencyPerFile)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadInterviewFilePerFile)->Iterations(2000)->Unit(benchmark::kMicrosecond);
