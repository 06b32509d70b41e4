// The rebuild of the report window with every block ticked, for a client
// whose open interview is number 5 (interviews 0 to 5 held in the slots,
// 40 appointment protocols, a plan), beside the comparison with the first
// interview that every rebuild runs.  The text part alone (the letter and
// its file) should stay under 2 ms, the whole rebuild within 1.2 times the
// comparison.
//   build/release/bench/report_text --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "documentation/report_text.h"
#include "documentation/report_window.h"
#include "generated_history.h"
#include "platform/atomic_file.h"
#include "scoring/interview_comparison.h"
#include "scoring/scoring_engine.h"
#include "scoring/t_value_classes.h"
#include "run_folder.h"

namespace {

constexpr int kOpen = 5;

struct Client {
    Client()
    {
        path = MakeRunFolder("zv-bench-report-text");
        StartFolder = path;
        CurrentFolder = path;
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        InstallScoringEngine();
        InitCatalogue();
        CriminalityOptionFlag = true;
        ReadGeneratedHistory(kOpen);
        InterviewCount = kOpen;
        CurrentInterviewIndex = kOpen;
        OpenInterviewNumberText = Interviews[kOpen].InterviewNumberText;
        BerichtModel().SetChecked("RB_3", true);
        for (const char* box : ReportBlockBoxes) BerichtModel().SetChecked(box, true);
        CompareAllInterviewsWithBaseline(Interviews[kOpen]);
    }
    ~Client()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

Client& TheClient()
{
    static Client client;
    return client;
}

void Comparison(benchmark::State& state)
{
    TheClient();
    for (auto _ : state) CompareAllInterviewsWithBaseline(Interviews[kOpen]);
}

void WholeRebuild(benchmark::State& state)
{
    TheClient();
    for (auto _ : state) benchmark::DoNotOptimize(BuildReportText(Interviews[kOpen]));
}

// Everything of a rebuild after the re-evaluation: the letter with all
// eight blocks (the T-values of the tests paragraph included) and
// "Bericht.tmp".
void TextPart(benchmark::State& state)
{
    TheClient();
    const TReportSelection selection = ReportSelectionOfWindow();
    for (auto _ : state) {
        const TReportText text = BuildReportLetter(Interviews[kOpen], selection);
        benchmark::DoNotOptimize(zv::WriteFileAtomically(ReportTemporaryPath(), text.FileText()).Ok());
    }
}

// The letter alone, without the file.
void LetterOnly(benchmark::State& state)
{
    TheClient();
    const TReportSelection selection = ReportSelectionOfWindow();
    for (auto _ : state) benchmark::DoNotOptimize(BuildReportLetter(Interviews[kOpen], selection).Lines().size());
}

} // namespace

BENCHMARK(Comparison)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(TextPart)->Unit(benchmark::kMillisecond);
BENCHMARK(LetterOnly)->Unit(benchmark::kMillisecond);
