// Every option click of the evaluation window refills its three grids, and
// every repaint runs the painting rule of every visible cell.
#include <benchmark/benchmark.h>

#include <memory>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/bounded.h"
#include "casedata/model/interview_slots.h"
#include "evaluation/anamnesis_table.h"
#include "evaluation/cell_colours.h"
#include "evaluation/evaluation_model.h"
#include "evaluation/prognosis_table.h"
#include "evaluation/tests_table.h"

namespace {

// A follow-up interview with every test, topic, scale and difference
// present, T-values and reference counts everywhere.
void PrepareFullInterview()
{
    InitCatalogue();
    // Slots 0 and 1 get the same figures; only slot 1 is filled into the grids, and it becomes the
    // current interview below.
    for (int k : {0, 1}) {
        Befragung& r = Interviews[k];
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
        FillAll(r.TopicFactCheckedPercent, 60);
        FillAll(r.ComparisonInfo.ComparedTopicCompleteness, 70);
        FillAll(r.SynopsisValues, 100.0);
        FillAll(r.SynopsisDiffs, 5.0);
        FillAll(r.SynopsisCodes, 90);
        FillAll(r.SynopsisCodesCompared, 90);
        auto& p = r.PrognosisResults;
        FillAll(p.PrognosisPresentSB, 4);
        FillAll(p.PrognosisPresentFB, 5);
        FillAll(p.PrognosisShareSB, 33.333);
        FillAll(p.PrognosisShareFB, 40.0);
        FillAll(p.PrognosisClassSB, 2);
        FillAll(p.PrognosisClassFB, 3);
        FillAll(p.PrognosisDiffShareSB, 4.0);
        FillAll(p.PrognosisDiffShareFB, -2.0);
        FillAll(p.PrognosisClassDiffSB, 1);
        FillAll(p.PrognosisClassDiffFB, -1);
        FillAll(p.PrognosisCompletenessSB, 90);
        FillAll(p.PrognosisCompletenessFB, 90);
        FillAll(r.PrognosisDiffs.PrognosisComparedCompletenessSB, 85);
        FillAll(r.PrognosisDiffs.PrognosisComparedCompletenessFB, 85);
        FillAll(r.PrognosisDiffs.PrognosisTrendSB, 1);
    }
    // The order matters: the whole record is set to missing first, then the shared norm runs get
    // 55. The other way round the clearing would wipe out the T-values just written.
    SetNormRecordMissing(CaseTValueRecord);
    ForEachSharedNormRun([](int length, double* t) { for (int i = 0; i < length; ++i) t[i] = 55; }, CaseTValueRecord);
    CurrentInterviewIndex = 1;
}

// testsMode is the name of the control to tick. The window comes back with its options set but its
// grids not yet filled, so a caller that paints has to run FillAllGrids first.
std::unique_ptr<TEvaluationWindow> MakeWindow(const char* testsMode, int selectedTest)
{
    auto w = std::make_unique<TEvaluationWindow>();
    w->SetChecked(testsMode, true);
    w->SetChecked("CB_Diff", true);
    w->SetChecked("CB_T_Werte", true);
    w->SelectedComparisonGroup = 2;
    w->SelectedReferenceTimePoint = 4;
    w->SelectedEvaluationTest = selectedTest;
    return w;
}

// Reads slot 1 directly and not through CurrentInterviewIndex, so PrepareFullInterview has to run
// before it.
void FillAllGrids(TEvaluationWindow& w)
{
    FillTestsTable(w, Interviews[1]);
    FillAnamnesisTable(w, Interviews[1]);
    FillPrognosisTable(w, Interviews[1]);
}

// Walks all cells from row 0 and column 0, not just those a screen would show. The colours are
// added up only to give the caller a result that depends on every call of the rule, which keeps
// the calls from being optimised away.
template <class Rule>
int PaintGrid(const TEvaluationWindow& w, const TEvalOptions& o, const TGridModel& g, Rule rule)
{
    int sum = 0;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) {
            // The painting rules take the column before the row, the reverse of the loop order;
            // swapped arguments would still compile.
            const TCellPaint p = rule(w, o, c, r);
            sum += static_cast<int>(p.Font) + static_cast<int>(p.Background);
        }
    return sum;
}

void BM_FillThreeGrids(benchmark::State& state, const char* mode, int test)
{
    PrepareFullInterview();
    auto w = MakeWindow(mode, test);
    for (auto _ : state) {
        // Set again in each pass, so that every refill starts from the same selected test whatever
        // the one before left there.
        w->SelectedEvaluationTest = test;
        FillAllGrids(*w);
        benchmark::DoNotOptimize(w->Tabelle_Tests.Cell(1, 1));
    }
    // Leaves no interview current for the next case in the process; the slots keep their figures
    // until they are filled again.
    CurrentInterviewIndex = MissingValue;
}

void BM_PaintThreeGrids(benchmark::State& state, const char* mode, int test)
{
    PrepareFullInterview();
    auto w = MakeWindow(mode, test);
    // Filled once outside the loop, so the time covers painting alone. PaintGrid takes its bounds
    // from the filled grids.
    FillAllGrids(*w);
    for (auto _ : state) {
        // The options are read once per repaint and shared by the three grids, so their cost
        // counts once per pass and not once per cell.
        const TEvalOptions o = w->Options();
        int sum = PaintGrid(*w, o, w->Tabelle_Tests, Tabelle_TestsPrepareCanvas);
        sum += PaintGrid(*w, o, w->Tabelle_Anam, Tabelle_AnamPrepareCanvas);
        sum += PaintGrid(*w, o, w->Tabelle_Prognose, Tabelle_PrognosePrepareCanvas);
        benchmark::DoNotOptimize(sum);
    }
    // Rows times columns summed over the grids: 10 by 4, 20 by 5 and 8 by 6 would give 40 + 100 +
    // 48 = 188. The time divided by this is the cost per cell.
    state.counters["cells"] = w->Tabelle_Tests.RowCount() * w->Tabelle_Tests.ColCount() +
                              w->Tabelle_Anam.RowCount() * w->Tabelle_Anam.ColCount() +
                              w->Tabelle_Prognose.RowCount() * w->Tabelle_Prognose.ColCount();
    CurrentInterviewIndex = MissingValue;
}

} // namespace

// The second argument becomes part of the case name (BM_FillThreeGrids/rdq_overview) and can be
// used in a filter; the last two are passed on as mode and test.
BENCHMARK_CAPTURE(BM_FillThreeGrids, rdq_overview, "RB_RDQ", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FillThreeGrids, tab_first_test, "RB_Tab", 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintThreeGrids, rdq_overview, "RB_RDQ", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintThreeGrids, tab_first_test, "RB_Tab", 1)->Unit(benchmark::kMicrosecond);
