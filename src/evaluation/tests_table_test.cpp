/*
 * Checks the tests grid by writing scores into an interview record, setting options on a window
 * object, filling the grid and reading back cells, sizes, legend, bars and messages. Scores and
 * options have to be in place before a fill, because the grid is expected to change only then.
 * Score arrays are indexed by kind, test, situation and scale, with situation 0 for the whole test
 * and the indices S + 1 and S + 2 for summary values. The painting checks need a filled grid and
 * options read after the last change. Some tests also alter the global test catalogue.
 */
#include "evaluation/tests_table.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "evaluation/cell_colours.h"
#include "evaluation/evaluation_test_fixture.h"

namespace {

using zvtest::EvaluationFixture;

class TestsTableTest : public EvaluationFixture {
protected:
    // Reads whatever record is open at the time of the call, so tests may keep a reference from
    // Open() or FollowUp() and go on changing it between fills.
    void Fill() { FillTestsTable(*w, Open()); }
    // Cells are addressed as (column, row), so Cell(0, 2) is the label in row 2.
    const TGridModel& G() const { return w->Tabelle_Tests; }
    int LegendTop() const { return w->Controls["L_Testlegende"].Top; }
    int HelpTop() const { return w->Controls["L_Testhilfe"].Top; }
    // The chooser list with no test selected and no summary row.
    void ExpectChooserList()
    {
        EXPECT_EQ(w->SelectedEvaluationTest, 0);
        EXPECT_EQ(G().ColCount(), 1);
        EXPECT_EQ(G().Cell(0, 0), "Wählen Sie einen Test aus:");
        // "AN" labels the first summary row. Finding it here would mean that a refused test had
        // still left its summary rows below the list.
        for (int r = 0; r < G().RowCount(); ++r) EXPECT_NE(G().Cell(0, r), "AN") << r;
    }
};

// Four fills of the same window with growing content, so the sizes must be worked out anew each
// time and not build on the previous fill.
TEST_F(TestsTableTest, RdqOverviewSizesTheGridToItsWrittenRows)
{
    Fill();
    EXPECT_EQ(Column(G(), 0)[0], "Test");
    EXPECT_EQ(G().Cell(1, 0), "RDQ");
    EXPECT_EQ(G().Cell(2, 0), "--");
    EXPECT_EQ(G().Cell(0, 1), "");
    // The height is n * 666 / 33 + 70 / n in whole numbers, where n counts the rows down to and
    // including the first empty label. Here row 1 is empty, so n = 2 and 40 + 35 = 75.
    EXPECT_EQ(G().Height, 75);
    EXPECT_EQ(LegendTop(), 318);
    EXPECT_EQ(HelpTop(), 369);
    EXPECT_EQ(w->Controls["L_Testlegende"].Text, "Ressourcen-Defizite-Quotient");

    // Ten tests with an RDQ and no situation values: rows 1..10, n = 12.
    for (int t = 1; t <= 10; ++t) Open().TestScores[0][t][0][0] = 90 + t;
    Fill();
    EXPECT_EQ(G().Cell(0, 10), TestDisplayCodes[10]);
    EXPECT_EQ(G().Cell(1, 1), " 91");
    EXPECT_EQ(G().Cell(0, 11), "");
    // The first empty label is in row 11, so n = 12: 7992 / 33 gives 242, 70 / 12 gives 5,
    // together 247.
    EXPECT_EQ(G().Height, 247);
    EXPECT_EQ(LegendTop(), 306);
    EXPECT_EQ(HelpTop(), 321);
    // Bar k belongs to grid row k, so the ten written rows show bars 1 to 10 and no more.
    EXPECT_TRUE(w->CB_Test[10].Visible);
    EXPECT_FALSE(w->CB_Test[11].Visible);

    // With eight situations in test 1 the label column fills every row
    // down to the last one (32): the grid keeps its design size.
    TestSituationCounts[1] = 8;
    MarkTestCatalogueChanged();
    for (int t : {1, 4, 5, 12})
        for (int s = 1; s <= TestSituationCounts[t]; ++s) Open().TestScores[1][t][s][0] = 100;
    for (int t = 11; t <= 15; ++t) Open().TestScores[0][t][0][0] = 100;
    // Fifteen test rows, eight situations of test 1 and nine of tests 4, 5 and 12 make 32 rows.
    // With the header that is 33, which fits without a scroll bar.
    Fill();
    EXPECT_EQ(G().Cell(0, 2), "> " + TestSituationLetters[1][1]);
    EXPECT_EQ(G().RowCount(), 33);
    EXPECT_EQ(G().Cell(0, 32), TestDisplayCodes[15]);
    EXPECT_EQ(G().Height, 666);
    EXPECT_EQ(LegendTop(), 720);
    EXPECT_EQ(HelpTop(), 736);
    EXPECT_TRUE(w->CB_Test[30].Visible);
    EXPECT_FALSE(G().VerticalScrollBar);

    // More rows than the grid has: it grows, nothing is lost, and the rows
    // beyond 30 have no bar.
    TestSituationCounts[1] = 10;
    MarkTestCatalogueChanged();
    for (int s = 9; s <= 10; ++s) Open().TestScores[1][1][s][0] = 100;
    // Two more situations make 34 rows and a header. The height stays at 666, so the last row can
    // be reached only by the scroll bar.
    Fill();
    EXPECT_EQ(G().RowCount(), 35);
    EXPECT_EQ(G().Cell(0, 34), TestDisplayCodes[15]);
    EXPECT_TRUE(G().VerticalScrollBar);
    EXPECT_EQ(G().Height, 666);
}

// A test with a single situation must take one row in both overviews; a second row would only
// repeat it.
TEST_F(TestsTableTest, ChecklistRowsInTheOverviews)
{
    const int checklist = 2;
    ASSERT_EQ(TestSituationCounts[checklist], 1);
    Befragung& r = Open();
    // The four scores differ so that a cell tells which one it came from: RDQ has to show 120 and
    // not 118, DEA the situation's 35 and not the summary's 36.
    r.TestScores[0][checklist][0][0] = 120;
    r.TestScores[1][checklist][1][0] = 118;   // the only situation: no row of its own
    r.TestScores[0][checklist][1][0] = 35;    // its deficit share
    r.TestScores[0][checklist][2][6] = 36;    // the DEA cell of the summary row S + 1
    Fill();
    EXPECT_EQ(G().Cell(0, 1), TestDisplayCodes[checklist]);
    EXPECT_EQ(G().Cell(1, 1), "120");
    EXPECT_EQ(G().Cell(0, 2), "");

    w->SetChecked("RB_SBW", true);
    Fill();
    EXPECT_EQ(G().Cell(0, 0), "SIT");
    EXPECT_EQ(G().Cell(1, 0), "DEA");
    EXPECT_EQ(G().Cell(1, 1), " 35");
    EXPECT_EQ(G().Cell(0, 2), "");
    // DEA bars show the doubled share.
    EXPECT_EQ(w->CB_Test[1].Width, 70);
}

TEST_F(TestsTableTest, TValuesTrendsAndCountsOfTheOverview)
{
    Befragung& r = FollowUp();
    r.TestScores[0][1][0][0] = 110;
    r.TestScores[1][1][2][0] = 95;
    // A trend sits four places above its score in the first index: kind 0 goes with 4, and kind 1,
    // the situations, with 5.
    r.TestScoreDifferences[4][1][0][0] = 3;
    r.TestScoreDifferences[5][1][2][0] = -4;
    Fill();
    EXPECT_EQ(G().Cell(2, 0), "Trend");
    EXPECT_EQ(G().Cell(2, 1), TrendSymbol(3));
    // Situation 1 has no value and gets no row, so situation 2 follows directly below its test.
    EXPECT_EQ(G().Cell(0, 2), "> " + TestSituationLetters[1][2]);
    EXPECT_EQ(G().Cell(2, 2), TrendSymbol(-4));

    w->SetChecked("CB_T_Werte", true);
    // Group and time point pick the reference table, here T_NNN[2][4]. The T-value itself comes
    // from CaseTValueRecord, which these two do not index.
    w->SelectedComparisonGroup = 2;
    w->SelectedReferenceTimePoint = 4;
    CaseTValueRecord.Test_Res[1][0][0] = 57;
    T_NNN[2][4].Test_Res[1][0][0] = 140;
    Fill();
    EXPECT_EQ(G().Cell(2, 0), "N");
    EXPECT_EQ(G().Cell(1, 1), " 57");
    EXPECT_EQ(G().Cell(2, 1), "140");
    // No T-value and no reference cases: the value cell is empty, N "  0".
    EXPECT_EQ(G().Cell(1, 2), "");
    // The row stays although it has no T-value, because the raw score 95 of situation 2 still
    // earns it a place.
    EXPECT_EQ(G().Cell(2, 2), "  0");
}

TEST_F(TestsTableTest, SingleTestModesShowTheChooserUntilATestIsSelected)
{
    // A new window starts in the overview, as the program's window does.
    EXPECT_TRUE(w->Checked("RB_RDQ"));
    EXPECT_TRUE(EvaluationWindowState().Checked("RB_RDQ"));
    Befragung& r = Open();
    r.TestScores[0][1][0][0] = 110;
    // Test 6 has no RDQ, only a value in one situation, and that is enough to be listed.
    r.TestScores[0][6][1][0] = 40;
    w->SetChecked("RB_DIM", true);
    Fill();
    ExpectChooserList();
    EXPECT_EQ(Column(G(), 0), (std::vector<std::string>{"Wählen Sie einen Test aus:", " - " + TestDisplayCodes[1],
                                                        " - " + TestDisplayCodes[6]}));
    EXPECT_EQ(w->Controls["L_Testlegende"].Text, "Dimensionswerte");

    // Switching to an overview clears the selection.
    w->SelectedEvaluationTest = 1;
    w->SetChecked("RB_RDQ", true);
    // The selection is dropped by the fill, so code that switches to an overview need not clear it
    // first.
    Fill();
    EXPECT_EQ(w->SelectedEvaluationTest, 0);
}

// Each case selects a test that has values but that the mode cannot show. The fill must then
// report why, drop the selection and end with the list.
TEST_F(TestsTableTest, RestartsShowTheirMessageAndThenTheChooserList)
{
    const int kvs = FindTest("KV-S");
    const int checklist = 2;
    const int fam = FindTest("KV-FAM");
    // All three situations get a value below, so KOM refuses the test for their number and not for
    // missing answers.
    TestSituationCounts[fam] = 3;
    MarkTestCatalogueChanged();
    Befragung& r = Open();
    for (int s = 0; s <= 6; ++s) r.TestScores[0][kvs][s][0] = 40;
    r.TestScores[0][kvs][0][1] = 120;
    r.TestScores[0][checklist][0][0] = 100;
    for (int s = 0; s <= 3; ++s) r.TestScores[0][fam][s][0] = 50;

    const struct {
        const char* mode;
        int test;
        bool diffBase;
        std::string message;
    } cases[] = {
        {"RB_SGB", checklist, false,
         "Situationengebundenheit kann für Checklisten nicht berechnet werden, sondern für situative Tests!"},
        {"RB_KOM", fam, false, "Interkorrelationen können nur für Tests ab 3 Situationsvorgaben berechnet werden!"},
        {"RB_DIM", kvs, true, "Für KV-S ist keine Baseline vorhanden!"},
    };
    for (const auto& c : cases) {
        // Without the reset the options and selection of one case would carry over into the next,
        // and without ui.Clear() its message would still be the first.
        w->Reset();
        ui.Clear();
        w->SetChecked(c.mode, true);
        w->SetChecked("CB_Diff", c.diffBase);
        w->SelectedEvaluationTest = c.test;
        Fill();
        // Must stop the test on failure, as the next line reads the first element.
        ASSERT_FALSE(ui.messages.empty()) << c.mode;
        EXPECT_EQ(ui.messages[0], c.message);
        ExpectChooserList();
        // 75 is the height for n = 2, the smallest list with a header and one further row; longer
        // lists give more, such as 83 for n = 3.
        EXPECT_GE(G().Height, 75);
    }
}

// Scale c has the fixed row c and the summary rows start at D + 1. A missing value leaves a gap,
// so a row number can be turned back into its scale or summary value.
TEST_F(TestsTableTest, DimModeScaleRowsSummaryRowsAndRowHeights)
{
    const int t = FindTest("KV-S");
    const int S = TestSituationCounts[t];
    const int D = TestScaleCounts[t];
    Befragung& r = Open();
    r.TestScores[0][t][0][0] = 104;
    r.TestScores[0][t][0][1] = 120;
    r.TestScores[0][t][0][3] = 80;
    r.TestScores[0][t][S + 1][1] = 1.75;
    r.TestScores[0][t][S + 1][8] = 33.5;     // PK: nearest integer, even
    r.TestScores[0][t][S + 2][0] = 2;        // the ICD-11 row
    w->SetChecked("RB_DIM", true);
    w->SelectedEvaluationTest = t;
    ScreenPixelsPerInch = 144;
    Fill();
    EXPECT_EQ(G().Cell(0, 0), TestDisplayCodes[t]);
    EXPECT_EQ(G().Cell(1, 0), "DIM");
    EXPECT_EQ(G().Cell(0, 1), TestScaleCodes[t][1]);
    EXPECT_EQ(G().Cell(1, 1), "120");
    EXPECT_EQ(G().RowHeight(1), 17);
    EXPECT_EQ(G().Cell(0, 2), "");           // a scale without a value leaves its row empty
    EXPECT_EQ(G().RowHeight(2), 20);
    EXPECT_EQ(G().Cell(1, 3), " 80");
    EXPECT_TRUE(w->CB_Test[1].Visible);
    // 120 doubled would be 240, which is cut to 210.
    EXPECT_EQ(w->CB_Test[1].Width, 210);     // doubled and limited
    const std::vector<std::string> labels = {"AN", "AD", "RDQ", "REA", "DEA", "PK", "SIT", "ICD-11", "NEG"};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const int row = D + 1 + static_cast<int>(k);
        if (labels[k] == "PK" || labels[k] == "SIT") continue;
        EXPECT_EQ(G().Cell(0, row), labels[k]) << row;
        EXPECT_EQ(G().RowHeight(row), 17) << row;
    }
    EXPECT_EQ(G().Cell(1, D + 1), "1,75");
    EXPECT_EQ(G().Cell(1, D + 3), "104");
    EXPECT_EQ(G().Cell(0, D + 6), "PK");
    EXPECT_EQ(G().Cell(1, D + 6), " 34");
    EXPECT_EQ(G().Cell(0, D + 7), "");      // SIT has no value: not written, the rows move on
    EXPECT_EQ(G().Cell(1, D + 8), "  2");
    // The scan stops at the first empty label (row 2).
    EXPECT_EQ(G().Height, 3 * 666 / 33 + 70 / 3);
}

// One record serves four modes, each reading its own kind of score: 0 for Tab, 3 for SSV, 5 for
// SGB and 7 for KOM. Situation s stands in column s + 2, after label, total and trend.
TEST_F(TestsTableTest, TabSsvSgbBdeAndKomLayouts)
{
    const int t = FindTest("KV-FAM");
    const int S = TestSituationCounts[t];
    const int D = TestScaleCounts[t];
    Befragung& r = Open();
    r.TestScores[0][t][0][0] = 100;
    for (int s = 1; s <= S; ++s) r.TestScores[0][t][s][0] = 40;
    r.TestScores[0][t][0][2] = 90;
    r.TestScores[0][t][1][2] = 7;
    r.TestScores[3][t][0][2] = -1;
    r.TestScores[3][t][1][2] = 0;
    r.TestScores[3][t][2][2] = 2;
    r.TestScores[5][t][0][2] = 1;
    r.TestScores[5][t][1][2] = 1;
    r.TestScores[5][t][2][2] = 1;            // no tableau value in situation 2: stays empty
    r.TestScores[7][t][1][2] = 1;
    r.TestScores[7][t][2][3] = -1;
    r.TestScores[7][t][2][2] = 5;            // the diagonal is never shown
    w->SelectedEvaluationTest = t;

    w->SetChecked("RB_Tab", true);
    Fill();
    EXPECT_EQ(G().ColCount(), S + 3);
    EXPECT_EQ(G().Width, 20 * S + 160);
    EXPECT_EQ(G().Cell(3, 0), TestSituationLetters[t][1]);
    EXPECT_EQ(G().Cell(1, 2), " 90");
    EXPECT_EQ(G().Cell(3, 2), "  7");
    EXPECT_EQ(G().Cell(0, D + 5), "DEA");
    EXPECT_EQ(G().Cell(3, D + 5), " 40");    // the situations' deficit shares

    w->SetChecked("RB_SSV", true);
    Fill();
    EXPECT_EQ(w->Controls["L_Testlegende"].Text, "Stärken-Schwächen-Verteilung");
    EXPECT_EQ(G().Cell(1, 2), " -1");
    EXPECT_EQ(G().Cell(3, 2), "");           // class 0 stays empty
    // SSV shows the class of situation 2 although that situation has no tableau value; SGB, below,
    // leaves the same cell empty.
    EXPECT_EQ(G().Cell(4, 2), "  2");

    w->SetChecked("RB_SGB", true);
    Fill();
    EXPECT_EQ(G().Cell(2, 0), "--");
    EXPECT_EQ(G().Cell(3, 2), "  1");
    EXPECT_EQ(G().Cell(4, 2), "");

    w->SetChecked("RB_KOM", true);
    Fill();
    EXPECT_EQ(G().ColCount(), D + 1);
    EXPECT_EQ(G().Width, 16 * D + 160);
    EXPECT_EQ(G().Cell(2, 0), TestScaleCodes[t][2]);
    EXPECT_EQ(G().Cell(0, 2), TestScaleCodes[t][2]);
    // In KOM both axes are scales: the third index of the score is the row and the fourth the
    // column, so [7][t][1][2] lands in column 2, row 1.
    EXPECT_EQ(G().Cell(2, 1), "  1");
    EXPECT_EQ(G().Cell(3, 2), " -1");
    EXPECT_EQ(G().Cell(2, 2), "");           // the diagonal

    // With T-values SGB shows only the summary rows and keeps its legend.
    w->SetChecked("RB_SGB", true);
    // Writes the SGB legend over the one left by KOM; the fill with T-values that follows is
    // expected to leave it standing.
    Fill();
    w->SetChecked("CB_T_Werte", true);
    Fill();
    EXPECT_EQ(w->Controls["L_Testlegende"].Text, "Situationsgebundene Besonderheiten");
    EXPECT_EQ(G().Cell(0, 1), "");
    EXPECT_EQ(G().Cell(0, D + 1), "AN");
}

TEST_F(TestsTableTest, PersonalityClassTextOfEveryColumn)
{
    Befragung& r = Open();
    const int t = 1;
    const int S = TestSituationCounts[t];
    const struct {
        double cls;
        int column;
        std::string text;
    } cases[] = {
        {2, 0, "leichtgradige Persönlichkeitsstörung (6D10.0)"},
        {0, 0, "o.B. (Persönlichkeitsakzente)"},
        {4, 0, "schwergradige Persönlichkeitsstörung (6D10.2)"},
        {7, 0, ""},
        {56789, 0, ""},
        {2, 3, "6D11.2 Antagonismus/Dissozialität"},
        {2, 8, "Schweregrad der PKS"},
        {2, 9, ""},
        {2, -1, ""},
        {2, 56789, ""},
    };
    for (const auto& c : cases) {
        // The severity class is stored in the test's own scores, in row S + 2 at index 8. Classes
        // 2 and 4 map to 6D10.0 and 6D10.2, while 7 and 56789 lie outside the known classes and
        // give an empty text.
        r.TestScores[0][t][S + 2][8] = c.cls;
        EXPECT_EQ(PersonalityClassText(r, t, c.column), c.text) << c.cls << " " << c.column;
    }
    // Test 0 means no test is selected, and has no class even though test 1 still holds one from
    // the loop.
    EXPECT_EQ(PersonalityClassText(r, 0, 0), "");
}

TEST_F(TestsTableTest, ChooserListsOfValuesAndOfSituationalTests)
{
    Befragung& r = Open();
    ListTestsWithValues(*w, r);
    EXPECT_EQ(G().RowCount(), 2);
    EXPECT_EQ(G().Cell(0, 0), "Wählen Sie einen Test aus:");
    EXPECT_EQ(G().Cell(0, 1), "");

    for (int s = 0; s <= 6; ++s) r.TestScores[0][1][s][0] = 30;
    // Index 0 is the test itself, so this answers two situations. Test 1 has six and test 5 three:
    // KOM accepts only test 1, SGB tests 1 and 5.
    for (int s = 0; s <= 2; ++s) r.TestScores[0][4][s][0] = 30;
    r.TestScores[0][5][0][0] = 30;
    for (int s = 1; s <= 3; ++s) r.TestScores[0][5][s][0] = 30;
    w->SetChecked("RB_KOM", true);
    ListSituationalTests(*w, r);
    EXPECT_EQ(Column(G(), 0), (std::vector<std::string>{"Wählen Sie einen Test aus:", " - " + TestDisplayCodes[1], "", ""}));
    EXPECT_TRUE(ui.messages.empty());
    w->SetChecked("RB_SGB", true);
    ListSituationalTests(*w, r);
    // Test 5 comes right after test 1; the rejected test 4 leaves no gap.
    EXPECT_EQ(Column(G(), 0)[2], " - " + TestDisplayCodes[5]);

    ResetSlot(r);
    ListSituationalTests(*w, r);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0],
              "In dieser Befragung wurden keine situativen Tests oder nicht genügend Situationen beantwortet!");
}

} // namespace

namespace {

using C = TCellColour;

TEST_F(TestsTableTest, PaintingOfASelectedTestAndItsSummaryRows)
{
    const int t = 1;
    const int S = TestSituationCounts[t];
    const int D = TestScaleCounts[t];
    // Takes the first resource scale of the catalogue, since the colour depends on the kind of
    // scale. The number is also the scale's row in the grid.
    int res = 0;
    for (int c = 1; c <= D && res == 0; ++c)
        if (IsResourceScale(t, c)) res = c;
    Befragung& r = Open();
    r.TestScores[0][t][0][0] = 100;
    r.TestScores[0][t][0][res] = 65;              // doubled: 130, olive for a resource scale
    r.TestScores[0][t][1][res] = 3;
    r.TestScores[0][t][S + 2][0] = 45;
    w->SetChecked("RB_DIM", true);
    w->SelectedEvaluationTest = t;
    Fill();
    TEvalOptions o = w->Options();
    const int last = D + 8;                       // the first ICD-11 row of test 1
    ASSERT_EQ(G().Cell(0, last), "ICD-11");
    const struct {
        int col, row;
        C font, background;
    } cases[] = {
        {0, 0, C::Maroon, C::White},
        {0, 1, C::Black, C::LightGreen},
        {1, res, C::Olive, C::White},
        {1, D + 1, C::Black, C::Silver},
        {0, D + 3, C::Black, C::Silver},
        {0, last, C::Black, C::LightGreen},
        {1, last, C::Red, C::White},
        {2, last, C::Black, C::White},
    };
    for (const auto& c : cases) {
        const TCellPaint p = Tabelle_TestsPrepareCanvas(*w, o, c.col, c.row);
        // Names make a failure readable, and the std::string forces a comparison of text.
        EXPECT_EQ(ColourName(p.Font), std::string(ColourName(c.font))) << c.col << "," << c.row;
        EXPECT_EQ(ColourName(p.Background), std::string(ColourName(c.background))) << c.col << "," << c.row;
    }

    // Tab: the situation cells are painted by their share of the maximum
    // score, in a white font.
    w->SetChecked("RB_Tab", true);
    Fill();
    // The options are a copy taken at the time of the call, so they must be fetched again after a
    // mode change or the cells would be painted for DIM.
    o = w->Options();
    const TCellPaint cell = Tabelle_TestsPrepareCanvas(*w, o, 3, res);
    EXPECT_EQ(cell.Font, C::White);
    EXPECT_EQ(cell.Background, TestsCellColour(o, w->DifferenceDisplayFlag, t, 1, res, 3));
    // Situation 2 has no score for this scale, so its cell stays white.
    EXPECT_EQ(Tabelle_TestsPrepareCanvas(*w, o, 4, res).Background, C::White);

    // T-values: the N column is grey; DIM clears the difference display flag
    // when the grid is filled, as its first paint would.
    w->SetChecked("RB_DIM", true);
    w->SetChecked("CB_T_Werte", true);
    // Set by hand so that the clearing can be seen. The fill changes this flag and the cell
    // colours depend on it, so filling has to come before painting.
    w->DifferenceDisplayFlag = 1;
    Fill();
    EXPECT_EQ(w->DifferenceDisplayFlag, 0);
    EXPECT_EQ(Tabelle_TestsPrepareCanvas(*w, w->Options(), 2, res).Font, C::Grey);
    w->DifferenceDisplayFlag = 1;
    w->SelectedEvaluationTest = 0;                // the chooser list has no value column
    Fill();
    EXPECT_EQ(w->DifferenceDisplayFlag, 1);
}

} // namespace

namespace {

// The open interview supplies the values that let the test be chosen, the first one everything
// that is shown. Their RDQ values, 100 and 90, differ so that a mix-up is noticed.
TEST_F(TestsTableTest, BaselineModesShowTheFirstInterview)
{
    const int t = FindTest("KV-FAM");
    const int D = TestScaleCounts[t];
    Befragung& first = Interviews[0];
    Befragung& r = FollowUp();
    r.TestScores[0][t][0][0] = 100;
    for (int s = 1; s <= TestSituationCounts[t]; ++s) r.TestScores[0][t][s][0] = 40;
    r.TestScoreDifferences[0][t][0][0] = 10;
    first.TestScores[0][t][0][0] = 90;
    first.TestScores[5][t][0][4] = -1;
    first.TestScores[5][t][2][4] = 2;
    first.TestScores[0][t][TestSituationCounts[t] + 1][1] = 1.5;
    // The trend beside a baseline summary value is also read from the first interview.
    first.TestScoreDifferences[4][t][TestSituationCounts[t] + 1][1] = -2;
    w->SelectedEvaluationTest = t;
    w->SetChecked("RB_SGB", true);
    w->SetChecked("CB_Diff_last", true);
    Fill();
    EXPECT_EQ(w->Controls["L_Testlegende"].Text, "Situationengebundenheit: Baseline");
    EXPECT_EQ(G().Cell(0, 4), TestScaleCodes[t][4]);
    EXPECT_EQ(G().Cell(1, 4), " -1");
    EXPECT_EQ(G().Cell(4, 4), "  2");
    EXPECT_EQ(G().Cell(0, D + 1), "AN");
    EXPECT_EQ(G().Cell(1, D + 1), "1,5");
    EXPECT_EQ(G().Cell(2, D + 1), TrendSymbol(-2));
    EXPECT_EQ(G().Cell(1, D + 3), " 90");
    EXPECT_TRUE(ui.messages.empty());

    // No comorbidity classes in the first interview: no baseline.
    w->SetChecked("RB_KOM", true);
    Fill();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Für KV-FAM ist keine Baseline vorhanden!");
    ExpectChooserList();
    // The test is still offered because the open interview has values for it; only its baseline is
    // lacking.
    EXPECT_EQ(G().Cell(0, 1), " - KV-FAM");

    // With T-values the baseline modes write nothing, not even summary rows.
    ui.Clear();
    // The restart above cleared the selection. Without setting it again this fill would show the
    // chooser list instead of an empty grid.
    w->SelectedEvaluationTest = t;
    w->SetChecked("RB_BDE", true);
    w->SetChecked("CB_T_Werte", true);
    Fill();
    EXPECT_TRUE(ui.messages.empty());
    for (int row = 0; row < G().RowCount(); ++row) EXPECT_EQ(G().Cell(0, row), "") << row;
}

} // namespace
