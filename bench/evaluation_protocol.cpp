// The evaluation window rewrites its protocol into "ZV.tmp" on every option
// change: the document built in memory, and the atomic write beside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/bounded.h"
#include "casedata/model/interview_slots.h"
#include "evaluation/evaluation_model.h"
#include "evaluation/evaluation_protocol.h"
#include "scoring/score_tables.h"
#include "run_folder.h"

namespace {

// A follow-up interview with all tests, topics and scales present, and
// reference values for comparison group 2 at outpatient begin.
void PrepareFullInterview()
{
    InitCatalogue();
    for (int k : {0, 1}) {
        Befragung& r = Interviews[k];
        // Number and text have to agree: slot 1 carries 1 and "1".
        r.InterviewNumber = k;
        r.InterviewNumberText = std::to_string(k);
        FillAll(r.TestScores, 40.0);
        FillAll(r.TestScoreDifferences, 3.0);
        FillAll(r.ItemClassesSB, 110);
        FillAll(r.ItemClassesFB, 104);
        FillAll(r.ItemValuesSB, 2.0);
        FillAll(r.ItemValueDiffs, 1.0);
        FillAll(r.ItemClassDiffs, 4.0);
        FillAll(r.ItemClassDiffsChecked, -2.0);
        FillAll(r.ItemDiffCodesA, 2);
        FillAll(r.ItemDiffCodesB, -3);
        FillAll(r.TopicCompleteness, 80);
        FillAll(r.ComparisonInfo.ComparedTopicCompleteness, 70);
        FillAll(r.ComparisonInfo.TestTrendFlags, true);
        auto& p = r.PrognosisResults;
        FillAll(p.PrognosisPresentSB, 4);
        FillAll(p.PrognosisPresentFB, 5);
        FillAll(p.PrognosisFlaggedCount, 3);
        FillAll(p.PrognosisShareSB, 33.333);
        FillAll(p.PrognosisShareFB, 40.0);
        FillAll(p.PrognosisCompletenessSB, 90);
        FillAll(p.PrognosisCompletenessFB, 90);
    }
    // The indices [2][4] of these three tables have to match the comparison group and reference
    // time point selected at the end of this function; with another selection the values filled
    // here would not be the ones selected.
    ForEachSharedNormRun([](int length, double* t) { for (int i = 0; i < length; ++i) t[i] = 38; }, T_MEA[2][4]);
    ForEachSharedNormRun([](int length, double* t) { for (int i = 0; i < length; ++i) t[i] = 6; }, T_DEV[2][4]);
    ForEachSharedNormRun([](int length, double* t) { for (int i = 0; i < length; ++i) t[i] = 30; }, T_NNN[2][4]);
    CurrentInterviewIndex = 1;
    // This is the shared window state, not a window of its own as in a local object:
    // BM_BuildProtocol fetches it again in its loop, and the ticks set here outlast the benchmark.
    TEvaluationWindow& w = EvaluationWindowState();
    w.SetChecked("RB_DIM", true);
    w.SetChecked("CB_Diff", true);
    w.SetChecked("CB_T_Werte", true);
    w.SelectedComparisonGroup = 2;
    w.SelectedReferenceTimePoint = 4;
}

// Times the building of the lines and their joining into one text, with no file written by the
// loop itself.
void BM_BuildProtocol(benchmark::State& state)
{
    PrepareFullInterview();
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto doc = EvaluationProtocolLines(EvaluationWindowState(), Interviews[1]);
        // Kept outside the loop's scope so that the counter can report the line count of the last
        // pass.
        lines = doc.size();
        benchmark::DoNotOptimize(DocumentText(doc));
    }
    state.counters["lines"] = static_cast<double>(lines);
    CurrentInterviewIndex = MissingValue;
}

// The call takes the interview and not finished lines, so its time holds the building as well as
// the writing; set beside BM_BuildProtocol it shows what the file adds.
void BM_WriteProtocol(benchmark::State& state)
{
    PrepareFullInterview();
    const std::filesystem::path folder = MakeRunFolder("zv-bench-protocol");
    const std::filesystem::path file = folder / "protocol.tmp";
    // Each pass writes to the same path, so from the second one on an existing file is replaced.
    for (auto _ : state) benchmark::DoNotOptimize(WriteEvaluationProtocol(Interviews[1], file));
    std::error_code ec;
    // With the error code given, a failed removal does not throw; the folder would merely stay
    // behind.
    std::filesystem::remove_all(folder, ec);
    CurrentInterviewIndex = MissingValue;
}

} // namespace

BENCHMARK(BM_BuildProtocol)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteProtocol)->Unit(benchmark::kMillisecond);
