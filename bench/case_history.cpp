// The comparisons of one client's interviews: 26 generated interviews, all
// held in the slots.  The whole history beside the 26 recomputes it runs,
// and the comparison with the first interview beside the one recompute it
// runs.
//   build/release/bench/case_history --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "generated_history.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/interview_comparison.h"
#include "run_folder.h"

namespace {

// Four benchmarks time work on one shared client, whose interviews sit in the global slots 0 to
// kLast, 26 in all. The first call to TheClient() generates and reads them, and each benchmark
// makes that call before its timing loop, so the setup stays out of the figures. The benchmarks
// form two pairs, a comparison and the bare recomputes it contains; the gap within a pair is what
// the comparing itself costs.
constexpr int kLast = 25;

struct Client {
    Client()
    {
        path = MakeRunFolder("zv-bench-case-history");
        CurrentFolder = path;
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        InstallAnamnesisEvaluation();
        InitCatalogue();
        ReadGeneratedHistory(kLast);
    }
    ~Client()
    {
        // Empties the global slots before the folder goes. The error_code overload keeps a failed
        // removal from throwing out of the destructor.
        ClearAllCaseData();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

Client& TheClient()
{
    // Built by whichever benchmark runs first, so a filtered run works too, and destroyed at
    // program exit.
    static Client client;
    return client;
}

void RecomputeAllInterviews(benchmark::State& state)
{
    TheClient();
    for (auto _ : state)
        for (int k = 0; k <= kLast; ++k) RecomputeInterviewScores(Interviews[k]);
}

void WholeHistory(benchmark::State& state)
{
    TheClient();
    for (auto _ : state) {
        CompareAllInterviewsWithBaseline(Interviews[kLast]);
        // Reading back one result keeps the comparison's outcome in use.
        benchmark::DoNotOptimize(Interviews[kLast].ComparisonInfo.TestTrendFlags[1]);
    }
}

void RecomputeOneInterview(benchmark::State& state)
{
    TheClient();
    for (auto _ : state) RecomputeInterviewScores(Interviews[kLast]);
}

void WithFirstInterview(benchmark::State& state)
{
    TheClient();
    for (auto _ : state) {
        CompareWithFirstInterview(Interviews[kLast]);
        benchmark::DoNotOptimize(Interviews[kLast].TestScoreDifferences[0][1][0][0]);
    }
}

} // namespace

BENCHMARK(RecomputeAllInterviews)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(RecomputeOneInterview)->Unit(benchmark::kMillisecond);
BENCHMARK(WithFirstInterview)->Unit(benchmark::kMillisecond);
