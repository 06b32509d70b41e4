// The passes of the lists and batch tools over a whole case folder of 2001
// generated files (667 clients with 3 interviews each), beside the plain
// reads they build on:
//   - RawRead: the bytes of every file; ImportRead: every file read as the
//     import reads it; ReadAndRewrite: that, rebuilt and written atomically.
//   - CompletenessProtocol, CaseAssignmentCheck, FollowUpList,
//     PlannerTasks: the runs behind the window's buttons (documents
//     written into the start folder).
//   - FactCheckConversion: the plan and the rewrite of every file;
//     Anonymising: an anonymised copy of every file.
//   - Renaming: two whole renamings (there and back), per renaming.
//   build/release/bench/case_lists --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "lists/batch_changes.h"
#include "lists/batch_conversions.h"
#include "lists/case_assignment.h"
#include "lists/case_checks.h"
#include "lists/case_contacts.h"
#include "lists/case_table.h"
#include "lists/completeness_protocol.h"
#include "lists/rename_anonymise.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/scoring_engine.h"

#include "generated_case_folder.h"

namespace {

namespace fs = std::filesystem;

benchfolder::GeneratedCaseFolder& TheFolder()
{
    static benchfolder::GeneratedCaseFolder folder("zv-bench-case-lists", false);
    return folder;
}

void RawRead(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) benchmark::DoNotOptimize(benchfolder::ReadEveryCaseFile());
}

void ImportRead(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state)
        for (const auto& path : FindCaseFiles("*.ani")) benchmark::DoNotOptimize(ReadInterviewFileForImport(path.filename().string()));
}

void ReadAndRewrite(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) {
        // One listing serves the header reader, as in the runs.
        const CaseFolderSnapshot snapshot(CurrentFolder);
        for (const auto& path : FindCaseFiles("*.ani")) {
            const std::string name = path.filename().string();
            ReadCaseHeader(name);
            SplitCurrentSurname();
            ReadInterviewFileForImport(name);
            std::string fault;
            benchmark::DoNotOptimize(zv::WriteFileAtomically(path, BuildCaseFileText(&fault)).Ok());
        }
    }
}

void CompletenessProtocol(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) WriteCompletenessProtocol(FolderCaseFileCount);
}

void CaseAssignmentCheck(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) RunCaseAssignmentCheck();
}

void FollowUpList(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) RunFollowUpList();
}

void PlannerTasks(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) {
        PlannerTasksModeFlag = true;
        BuildCaseIndex();
        FindLastInterviewPerCase();
        CheckCaseTasks();
        PlannerTasksModeFlag = false;
    }
}

void FactCheckConversion(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) {
        TBatchPlan plan;
        {
            const CaseFolderSnapshot snapshot(CurrentFolder);
            PlanAddFactCheck(plan);
        }
        if (CheckBatchPlan(plan)) ApplyBatchPlan(plan, TRenameJournalKind::Conversion);
    }
}

void Anonymising(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) AnonymiseCaseFiles(FolderCaseFileCount);
}

void RenameOnce(const std::string& startCharacter, const std::string& startNumber)
{
    TBatchPlan plan;
    {
        const CaseFolderSnapshot snapshot(CurrentFolder);
        PlanRenaming(startCharacter, startNumber, FolderCaseFileCount, plan);
    }
    if (CheckBatchPlan(plan)) ApplyBatchPlan(plan, TRenameJournalKind::Renaming);
}

void Renaming(benchmark::State& state)
{
    TheFolder();
    for (auto _ : state) {
        RenameOnce("k", "001");
        RenameOnce("0", "001");   // back to the generated numbers 0001..0667
    }
    state.SetItemsProcessed(2 * state.iterations());
}

} // namespace

BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndRewrite)->Unit(benchmark::kMillisecond);
BENCHMARK(CompletenessProtocol)->Unit(benchmark::kMillisecond);
BENCHMARK(CaseAssignmentCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(FollowUpList)->Unit(benchmark::kMillisecond);
BENCHMARK(PlannerTasks)->Unit(benchmark::kMillisecond);
BENCHMARK(FactCheckConversion)->Unit(benchmark::kMillisecond);
BENCHMARK(Renaming)->Unit(benchmark::kMillisecond);
BENCHMARK(Anonymising)->Unit(benchmark::kMillisecond);
