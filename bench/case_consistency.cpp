// The consistency check of the batch tools over a folder of case files
// (folder_pass_fixture.h): one pass checks every file of the folder, beside
// the raw reading of the same folder in the same run.  The full read of
// every file (ReadInterviewFile into one slot) stands beside it as the
// pass that reads and derives everything.  Sizes 500, 2,000 and 8,000
// files: the per-file cost (us_file) should be the same at every size.
//   build/release/bench/case_consistency --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/case_service.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casewindow/plausibility_checks.h"
#include "folder_pass_fixture.h"
#include "scoring/anamnesis_evaluation.h"

namespace {

void CheckCaseConsistencyOverTheFolder(benchmark::State& state)
{
    const auto& folder = benchfolder::Folder(static_cast<int>(state.range(0)));
    InstallAnamnesisEvaluation();
    CriminalityOptionFlag = true;
    long withNotes = 0;
    benchfolder::RunBesideBaseline(state, folder, [&] {
        withNotes = 0;
        CaseFilePass pass(CurrentFolder);
        for (const auto& path : pass.Files("*.ani")) {
            pass.BeginFile();
            const std::string name = path.filename().string();
            ParseCaseFileName(name);
            CurrentFileName = name;
            if (!CheckCaseConsistency().empty()) ++withNotes;
        }
    });
    state.counters["with_notes"] = static_cast<double>(withNotes);
}

void ReadInterviewFileOverTheFolder(benchmark::State& state)
{
    const auto& folder = benchfolder::Folder(static_cast<int>(state.range(0)));
    InstallAnamnesisEvaluation();
    Befragung& slot = Interviews[0];
    benchfolder::RunBesideBaseline(state, folder, [&] {
        CaseFilePass pass(CurrentFolder);
        for (const auto& path : pass.Files("*.ani")) {
            pass.BeginFile();
            slot.Loaded = false;
            ReadInterviewFile(path.filename().string(), slot);
            benchmark::DoNotOptimize(slot.TopicCompleteness[0]);
        }
    });
    ClearAllCaseData();
}

} // namespace

BENCHMARK(CheckCaseConsistencyOverTheFolder)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadInterviewFileOverTheFolder)->Arg(2000)->Unit(benchmark::kMillisecond);
