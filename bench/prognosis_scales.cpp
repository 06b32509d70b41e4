// The prognosis step of the recompute for a later interview whose first
// interview is in slot 0, both generated with every item and test answered.
//   build/release/bench/prognosis_scales --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/scoring_engine.h"
#include "run_folder.h"

namespace {

void EvaluateScalesOfALaterInterview(benchmark::State& state)
{
    const std::filesystem::path folder = MakeRunFolder("zv-bench-prognosis");
    CurrentFolder = folder;
    Places[1] = "meine Praxis";
    PlaceCodes[1] = "p";
    PlaceAmbulantFlags[1] = true;
    InstallScoringEngine();
    InstallPrognosisEvaluation();
    InitCatalogue();
    casegen::Options options;
    options.Seed = 7;
    options.Interviews = 2;
    options.AllAnswered = true;
    options.ProtocolEntries = 20;
    const std::string first = casegen::WriteClient(1, options);
    // The client's follow-up interview, by the prefix of its first interview.
    const std::string later = FileOfInterview(first.substr(0, 5), 1).filename().string();
    ClearAllCaseData();
    ReadInterviewFile(later, Interviews[1]);   // reads the first interview into slot 0 on the way
    for (auto _ : state) {
        EvaluatePrognosisScales(Interviews[1]);
        benchmark::DoNotOptimize(Interviews[1].PrognosisResults.PrognosisShareSB[1]);
    }
    state.counters["first_loaded"] = Interviews[0].Loaded ? 1 : 0;
    ClearAllCaseData();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace

BENCHMARK(EvaluateScalesOfALaterInterview)->Unit(benchmark::kMicrosecond);
