/*
 * Checks the anamnesis grid cell by cell for its views, in plain, difference and T-value mode. The
 * tests put figures into an interview record or the global reference tables, select a view through
 * the window's check boxes, call Fill and read the grid, bars, legend and messages. Several tests
 * fill more than once on the same window, so options and record values carry over from one step to
 * the next and the order of the steps matters.
 */
#include "evaluation/anamnesis_table.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "evaluation/cell_colours.h"
#include "evaluation/evaluation_test_fixture.h"

namespace {

using zvtest::EvaluationFixture;

// Adds the refill, the grid access and a topic builder to the shared evaluation fixture.
class AnamnesisTableTest : public EvaluationFixture {
protected:
    // Uses the record Open() returns at that moment, so changes a test makes through its own
    // reference show up at the next call.
    void Fill() { FillAnamnesisTable(*w, Open()); }
    const TGridModel& G() const { return w->Tabelle_Anam; }
    // Topic t with an RDQ before and after the fact check and coverages.
    void Topic(Befragung& r, int t, int sb, int fb, int coverage = 80)
    {
        r.ItemClassesSB[t][0][3] = sb;
        r.ItemClassesFB[t][0][3] = fb;
        r.TopicCompleteness[t] = coverage;
        r.TopicFactCheckedPercent[t] = coverage;
    }
};

// Follows one record through three fills: without a GLM value, with it, and with T-values. The GLM
// row shifts the topics down by one, which is why topic 2 is read from row 2 at first and from row
// 3 at the end.
TEST_F(AnamnesisTableTest, RdqViewsPutTheGoodLivesRowAboveTheWholeAnamnesis)
{
    Befragung& r = Open();
    Topic(r, 0, 110, 104);
    Topic(r, 2, 90, 95, 20);   // below 30 %: no bar
    Topic(r, 21, 130, 120);    // beyond the self-report topics
    Fill();
    EXPECT_EQ(Column(G(), 0)[1], "SUM");
    EXPECT_EQ(w->AnamnesisSummaryPairFlag, 0);
    EXPECT_EQ(G().Cell(0, 0), "Thema");
    EXPECT_EQ(G().Cell(1, 0), "RDQ");
    EXPECT_EQ(G().Cell(2, 0), "--");
    EXPECT_EQ(G().Cell(3, 0), "%");
    EXPECT_EQ(G().Cell(0, 2), TopicCodes[2]);
    EXPECT_EQ(G().Cell(1, 2), " 90");
    EXPECT_EQ(G().Cell(3, 2), " 20");
    // 90 before and 95 after the fact check: the second value is larger.
    EXPECT_EQ(G().Cell(4, 2), "?");
    EXPECT_EQ(G().Cell(4, 1), "!");
    EXPECT_TRUE(w->CB_Anam[1].Visible);
    EXPECT_FALSE(w->CB_Anam[2].Visible);
    // Topics 0 and 2 only; topic 21 has values but lies past the last topic of this view.
    EXPECT_EQ(w->AnamnesisRowCount, 2);
    // The fact-check rows follow the last topic row.
    EXPECT_EQ(G().Cell(0, 3), "FC:");
    EXPECT_EQ(G().Cell(0, 4), "- max");
    EXPECT_EQ(G().Cell(1, 4), "0");
    EXPECT_EQ(G().Cell(0, 7), "- ohne");
    // The heading, two topic rows and the five fact-check rows.
    EXPECT_EQ(G().RowCount(), 8);

    r.SynopsisValues[14][1] = 120;
    r.SynopsisValues[14][8] = 125;
    r.SynopsisCodes[14][1] = 90;
    Fill();
    EXPECT_EQ(G().Cell(0, 1), "GLM");
    EXPECT_EQ(G().Cell(0, 2), "SUM");
    // 120 in entry 1 against 125 in entry 8.
    EXPECT_EQ(G().Cell(4, 1), "?");
    EXPECT_EQ(w->AnamnesisSummaryPairFlag, 1);
    EXPECT_EQ(w->AnamnesisRowCount, 3);

    // T-values: the topic below 30 % keeps its N but shows no T-value.
    w->SetChecked("CB_T_Werte", true);
    // Group and time point must both be chosen before counts are read; they select the T_NNN[1][1]
    // record filled below.
    w->SelectedComparisonGroup = 1;
    w->SelectedReferenceTimePoint = 1;
    CaseTValueRecord.Anam_RDQ[0] = 55;
    CaseTValueRecord.Anam_RDQ[2] = 44;
    T_NNN[1][1].Anam_RDQ[2] = 310;
    Fill();
    EXPECT_EQ(G().Cell(2, 0), "N");
    EXPECT_EQ(G().Cell(3, 0), "");
    EXPECT_EQ(G().Cell(1, 2), " 55");
    EXPECT_EQ(G().Cell(1, 3), "");
    // The count stays although the T-value beside it is hidden by the coverage of 20.
    EXPECT_EQ(G().Cell(2, 3), "310");
    EXPECT_EQ(G().Cell(4, 3), "");
    EXPECT_FALSE(w->CB_Anam[3].Visible);
    // Row 2 is topic 0 here, with coverage 80 and a T-value of 55.
    EXPECT_EQ(w->CB_Anam[2].Width, 110);
}

// Covers three states of the view after the fact check: a single late topic, an empty record that
// triggers the message, and differences with both ways of getting the coverage.
TEST_F(AnamnesisTableTest, FactCheckViewsAndTheirCoverage)
{
    Befragung& r = FollowUp();
    Topic(r, 19, 100, 130);
    r.ItemDiffCodesB[19][0][3] = 5;
    w->SetChecked("RB_Anam_FB", true);
    Fill();
    EXPECT_EQ(G().Cell(0, 1), TopicCodes[19]);
    EXPECT_EQ(G().Cell(2, 1), TrendSymbol(5));
    // 100 against 130 would otherwise give "?".
    EXPECT_EQ(G().Cell(4, 1), "");           // topics 19..25 get no mark here
    EXPECT_TRUE(ui.messages.empty());

    // With the topic values gone no row is written, which is the condition for the message.
    ResetSlot(r);
    Fill();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "In dieser Befragung wurden keine Fakten überprüft!");

    // Differences after the fact check: 3 of 7 checkable items checked in
    // both interviews.
    r.ItemClassDiffsChecked[4][0][3] = 12;
    r.ItemClassDiffs[4][0][3] = 10;
    // Topic 4 takes the computed path: 100 * 3 / 7 = 42.86, shown as 43. Topic 22 has no checkable
    // items and so takes its compared completeness of 64.
    r.FactCheckStats.FactCheckableCount[4] = 7;
    r.ComparisonInfo.ComparedCheckedCounts[4] = 3;
    r.ItemClassDiffsChecked[22][0][3] = -4;
    r.ComparisonInfo.ComparedTopicCompleteness[22] = 64;
    w->SetChecked("CB_Diff", true);
    Fill();
    EXPECT_EQ(w->Controls["L_Anamlegende"].Text,
              "Ressourcen-Defizite-Quotient nach Fehlercheck: Differenz zur Baseline");
    EXPECT_EQ(G().Cell(0, 1), TopicCodes[4]);
    EXPECT_EQ(G().Cell(3, 1), " 43");
    // The difference is 10 before and 12 after the fact check.
    EXPECT_EQ(G().Cell(4, 1), "?");
    EXPECT_EQ(G().Cell(3, 2), " 64");
    EXPECT_EQ(G().Cell(0, 3), "");           // no fact-check rows in this view
}

// Runs the fact-check block under three difference options. For this second interview, baseline
// and previous interview are both number 0, so the first two options must give the same cells; the
// third compares no interviews and leaves the third column empty.
TEST_F(AnamnesisTableTest, FactCheckRowsOfTheDifferenceView)
{
    Befragung& r = FollowUp();
    r.ItemClassDiffs[0][0][3] = 6;
    r.ComparisonInfo.ComparedTopicCompleteness[0] = 70;
    r.FactCheckStats.FactCheckableCount[0] = 40;
    r.FactCheckStats.FactConsistentCount[0] = 12;
    Interviews[0].FactCheckStats.FactCheckableCount[0] = 38;
    for (const char* option : {"CB_Diff", "CB_Diff_last", "CB_Diff_SBFB"}) {
        // Clears the option of the previous pass, so that only one is active at a time.
        w->Reset();
        w->SetChecked(option, true);
        Fill();
        const bool sbfb = std::string(option) == "CB_Diff_SBFB";
        // Topic 0 fills row 1, so the block starts in row 2.
        EXPECT_EQ(G().Cell(0, 2), "FC:") << option;
        EXPECT_EQ(G().Cell(1, 2), sbfb ? "" : "[1]") << option;
        EXPECT_EQ(G().Cell(2, 2), sbfb ? "" : "[0]") << option;
        EXPECT_EQ(G().Cell(1, 3), "40") << option;
        EXPECT_EQ(G().Cell(2, 3), sbfb ? "" : "38") << option;
        EXPECT_EQ(G().Cell(1, 4), "12") << option;
    }
}

// Uses scales 1 and 3 with their partners 8 and 10, seven entries higher. The gap at scale 2 shows
// that rows close up while the grid keeps its full height.
TEST_F(AnamnesisTableTest, GoodLivesViewsOneRowPerPresentScale)
{
    Befragung& r = Open();
    r.SynopsisValues[14][1] = 110;
    r.SynopsisValues[14][8] = 100;
    r.SynopsisValues[14][3] = 90;
    r.SynopsisValues[14][10] = 95;
    r.SynopsisCodes[14][3] = 50;
    w->SetChecked("RB_GLM_SB", true);
    Fill();
    EXPECT_EQ(w->AnamnesisRowCount, 7);
    EXPECT_EQ(G().RowCount(), 8);
    EXPECT_EQ(Column(G(), 0), (std::vector<std::string>{"GLM", GoodLivesScaleLabels[1], GoodLivesScaleLabels[3],
                                                        "", "", "", "", ""}));
    EXPECT_EQ(G().Cell(1, 0), "good");
    EXPECT_EQ(G().Cell(4, 1), "!");
    EXPECT_EQ(G().Cell(4, 2), "?");
    // Only scale 3 was given a coverage, and it stands in row 2.
    EXPECT_TRUE(w->CB_Anam[2].Visible);

    w->SetChecked("RB_GLM_FB", true);
    Fill();
    EXPECT_EQ(G().Cell(0, 1), GoodLivesScaleLabels[1]);
    // The value now comes from entry 8, but the mark below still compares 110 with 100 and stays
    // "!".
    EXPECT_EQ(G().Cell(1, 1), "100");
    EXPECT_EQ(G().Cell(4, 1), "!");
    EXPECT_EQ(w->Controls["L_Anamlegende"].Text, "Good-Lives-Model: Fremdbild");
}

// Goes from plain values to differences, then to T-values of differences and finally to an empty
// record. Item 1 and item 2 are chosen because their scales run in opposite directions.
TEST_F(AnamnesisTableTest, MsiViewsPlainAndAsDifferences)
{
    Befragung& r = FollowUp();
    r.ItemClassesSB[22][0][3] = 97;
    r.ItemValuesSB[22][1][0] = 4;
    r.ItemClassesSB[22][1][0] = 1;
    r.ItemValuesSB[22][2][0] = 3;
    r.ItemClassesSB[22][2][0] = -1;
    // A supplement of item 8 without the item itself, which yields the row with the "MSI " prefix.
    r.ItemValuesSB[22][8][1] = 2;
    r.ItemDiffCodesA[22][2][0] = -5;
    w->SetChecked("RB_MSI", true);
    Fill();
    EXPECT_EQ(G().Cell(0, 0), "MSI (RDQ=97)");
    EXPECT_EQ(G().Cell(2, 0), "R/D");
    EXPECT_EQ(G().Cell(3, 0), "Trend");
    EXPECT_EQ(Column(G(), 0), (std::vector<std::string>{"MSI (RDQ=97)", ItemLabels[22][1], ItemLabels[22][2],
                                                        MsiSummaryRowLabel()}));
    EXPECT_EQ(G().Cell(2, 1), "R");
    EXPECT_EQ(G().Cell(2, 2), "D");
    EXPECT_EQ(G().Cell(3, 2), TrendSymbol(-5));
    EXPECT_EQ(w->AnamnesisRowCount, 3);
    EXPECT_EQ(G().Width, 330);
    // Taken while the plain view is active, since the colours below depend on the options as well
    // as on the cell.
    const TEvalOptions o = w->Options();
    EXPECT_EQ(Tabelle_AnamPrepareCanvas(*w, o, 0, 3).Background, TCellColour::Silver);
    EXPECT_EQ(Tabelle_AnamPrepareCanvas(*w, o, 2, 1).Font, TCellColour::Olive);
    EXPECT_EQ(Tabelle_AnamPrepareCanvas(*w, o, 2, 2).Font, TCellColour::Red);

    // Differences: rows present in both interviews; item 1 rises with
    // resources, item 2 with deficits.
    Interviews[0].ItemValuesSB[22][1][0] = 2;
    Interviews[0].ItemValuesSB[22][2][0] = 1;
    r.ItemValueDiffs[22][1][0] = 2;
    r.ItemValueDiffs[22][2][0] = 2;
    w->SetChecked("CB_Diff", true);
    Fill();
    // The supplement of item 8 has no value in interview 0, so its row drops out and two of three
    // remain.
    EXPECT_EQ(w->AnamnesisRowCount, 2);
    // Both items changed by 2, yet the letters differ because only item 1 rises with resources.
    EXPECT_EQ(G().Cell(2, 1), "R");
    EXPECT_EQ(G().Cell(2, 2), "D");
    w->SetChecked("CB_T_Werte", true);
    Fill();
    EXPECT_EQ(G().Cell(1, 1), "");
    EXPECT_EQ(G().Cell(2, 1), "0");
    EXPECT_EQ(G().Cell(2, 0), "N");

    ResetSlot(r);
    // The message belongs to the plain view, so the difference option has to be off again.
    w->SetChecked("CB_Diff", false);
    w->SetChecked("CB_T_Werte", false);
    Fill();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "In dieser Befragung wurden kein MSI erhoben!");
}

// Checks the three kinds of cell, the column that depends on the option flag, and the empty
// T-value view.
TEST_F(AnamnesisTableTest, SexualPreferenceTableBySourceAndOption)
{
    Befragung& r = Open();
    r.SexualPreferenceTable[1][2] = 1;
    r.SexualPreferenceTable[2][2] = 0;
    r.SexualPreferenceTable[5][5] = 1;
    w->SetChecked("RB_SPO", true);
    // Set explicitly before each fill because it is a global and not an option of the window.
    CriminalityOptionFlag = false;
    Fill();
    EXPECT_EQ(G().ColCount(), 5);
    EXPECT_EQ(G().RowCount(), 22);
    for (int c = 0; c < G().ColCount(); ++c) EXPECT_NE(G().Cell(c, 0), " MSI  ");
    EXPECT_EQ(G().Cell(0, 1), "Sexuelle Orientierung");
    // Feature 2 is in row 3: one row for the column headings, one for the group heading and one
    // for feature 1.
    EXPECT_EQ(G().Cell(0, 3), "* " + SexualOrientationLabels[2]);
    EXPECT_EQ(G().Cell(1, 3), "x");
    EXPECT_EQ(G().Cell(2, 3), "--");
    EXPECT_EQ(G().Cell(3, 3), "");
    EXPECT_EQ(G().Cell(0, 6), "Präferenzen");
    EXPECT_EQ(G().Cell(0, 21), "# " + SexualOrientationLabels[18]);
    EXPECT_EQ(Tabelle_AnamPrepareCanvas(*w, w->Options(), 1, 3).Font, TCellColour::Red);

    CriminalityOptionFlag = true;
    Fill();
    EXPECT_EQ(G().ColCount(), 6);
    EXPECT_EQ(G().Cell(5, 0), " MSI  ");
    // Source 5, feature 5; two group headings lie above it, so it is in row 7.
    EXPECT_EQ(G().Cell(5, 7), "x");

    // With T-values the view stays empty and keeps the legend.
    w->SetChecked("CB_T_Werte", true);
    Fill();
    // The starting size set by Run, left as it is because the view returns early.
    EXPECT_EQ(G().ColCount(), 4);
    EXPECT_EQ(G().RowCount(), 26);
    EXPECT_EQ(G().Cell(0, 0), "");
    EXPECT_EQ(w->Controls["L_Anamlegende"].Text, "Geschlechtsidentität, sexuelle Orientierung und Präferenzen");
}

} // namespace
