// The risk load of one generated case of three interviews, as the record
// search asks for it for a first interview it lists: the header of the first
// interview read and the client's interviews scanned beforehand, then the
// flagged items of the first and the latest interview read and evaluated.
//   build-rel/bench/case_risk_load --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "reference/t_msn.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/case_risk_load.h"
#include "run_folder.h"

namespace {

struct Folder {
    Folder()
    {
        path = MakeRunFolder("zv-bench-case-risk-load");
        CurrentFolder = path;
        InstallReferenceValues();       // the reference cells of the classes
        InstallAnamnesisEvaluation();   // the single-item evaluation of the readers
        InitCatalogue();
        casegen::Options options;
        options.Seed = 13;
        options.Interviews = 3;
        first = casegen::WriteClient(1, options);
        ClearAllCaseData();
    }
    ~Folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
    std::string first;
};

void CaseRiskLoadOfThreeInterviews(benchmark::State& state)
{
    Folder folder;
    ReadCaseHeader(folder.first);
    const std::string key = CurrentClientNumber + CurrentClientSex;
    ScanClientInterviews(key);
    for (auto _ : state) {
        ComputeCaseRiskLoad(key);
        benchmark::DoNotOptimize(RiskLoadSB[0]);
        benchmark::DoNotOptimize(RiskLoadFB[0]);
    }
    state.counters["interviews"] = InterviewCount + 1;
    state.counters["classSB"] = RiskLoadSB[0];
    state.counters["classFB"] = RiskLoadFB[0];
}

} // namespace

BENCHMARK(CaseRiskLoadOfThreeInterviews)->Unit(benchmark::kMicrosecond);
