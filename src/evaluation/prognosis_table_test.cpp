/*
 * Checks the prognosis grid through the window model: each test writes result fields into an
 * interview record, sets check boxes, runs the fill and reads back cells, legend, bars or colours.
 * The tests cover the plain views, the T-value views and the difference marks. Options and record
 * fields persist between the fills of one test, so a step that needs another view has to set or
 * clear its boxes first.
 */
#include "evaluation/prognosis_table.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "evaluation/cell_colours.h"
#include "evaluation/evaluation_test_fixture.h"

namespace {

using zvtest::EvaluationFixture;

class PrognosisTableTest : public EvaluationFixture {
protected:
    void Fill() { FillPrognosisTable(*w, Open()); }
    const TGridModel& G() const { return w->Tabelle_Prognose; }
    // Gives both sides the same share, class and completeness. Only the counts can differ, and
    // those are what the mark in column 5 compares in a plain view.
    void Scale(Befragung& r, int k, int countSb, int countFb, double share, int cls, int completeness)
    {
        auto& p = r.PrognosisResults;
        p.PrognosisPresentSB[k] = countSb;
        p.PrognosisPresentFB[k] = countFb;
        p.PrognosisShareSB[k] = p.PrognosisShareFB[k] = share;
        p.PrognosisClassSB[k] = p.PrognosisClassFB[k] = cls;
        p.PrognosisCompletenessSB[k] = p.PrognosisCompletenessFB[k] = completeness;
    }
};

TEST_F(PrognosisTableTest, PresentScalesFillRowsWithoutGaps)
{
    Befragung& r = Open();
    // Scales 2, 5 and 9 must land in rows 1, 2 and 3. The cells and bars checked below are indexed
    // by row, not by scale.
    Scale(r, 2, 5, 3, 33.333, 0, 90);
    Scale(r, 5, 3, 5, 50, 3, 20);
    Scale(r, 9, 4, 4, 12.5, 1, 60);
    Fill();
    EXPECT_EQ(w->PrognosisRowCount, 3);
    EXPECT_EQ(G().RowCount(), 4);
    EXPECT_EQ(Column(G(), 0), (std::vector<std::string>{"Skale", PrognosisScaleCodes[2], PrognosisScaleCodes[5],
                                                        PrognosisScaleCodes[9]}));
    EXPECT_EQ(G().Cell(1, 0), "Risk");
    EXPECT_EQ(G().Cell(2, 0), "PBW");
    EXPECT_EQ(G().Cell(3, 0), "--");
    EXPECT_EQ(G().Cell(4, 0), "%");
    EXPECT_EQ(G().Cell(2, 1), "33.33");
    EXPECT_EQ(G().Cell(2, 2), "  50");
    EXPECT_EQ(G().Cell(2, 3), "12.5");
    EXPECT_EQ(G().Cell(1, 1), "  0");
    EXPECT_EQ(G().Cell(4, 2), " 20");
    EXPECT_EQ(G().Cell(5, 1), "?");
    EXPECT_EQ(G().Cell(5, 2), "!");
    EXPECT_EQ(G().Cell(5, 3), "");
    // Class 0 gives a bar of 10 pixels; below the minimum completeness no bar.
    EXPECT_TRUE(w->CB_Prognose[1].Visible);
    EXPECT_EQ(w->CB_Prognose[1].Width, 10);
    EXPECT_EQ(w->CB_Prognose[1].Left, 1100);
    EXPECT_FALSE(w->CB_Prognose[2].Visible);
    // Class 1 is 25 pixels wider than class 0: 10 + 25 = 35. Its completeness of 60 is enough for
    // a bar, the 20 of row 2 is not.
    EXPECT_EQ(w->CB_Prognose[3].Width, 35);
    EXPECT_EQ(w->Controls["L_Prognoselegende"].Text, "Prognose Selbsteinschätzung");

    // Completeness font: grey from 80, red below; in the plain FB view from 50.
    const TEvalOptions sb = w->Options();
    EXPECT_EQ(Tabelle_PrognosePrepareCanvas(*w, sb, 4, 1).Font, TCellColour::Grey);
    EXPECT_EQ(Tabelle_PrognosePrepareCanvas(*w, sb, 4, 3).Font, TCellColour::Red);
    EXPECT_EQ(Tabelle_PrognosePrepareCanvas(*w, sb, 1, 2).Font, TCellColour::Orange);
    // Row 4 lies past the last grid row, 3, and black is expected there.
    EXPECT_EQ(Tabelle_PrognosePrepareCanvas(*w, sb, 1, 4).Font, TCellColour::Black);
    // The record stays as it is and holds equal completeness on both sides, so the 60 in row 3
    // turns from red to grey through the view alone.
    w->SetChecked("RB_Prognose_FB", true);
    Fill();
    EXPECT_EQ(Tabelle_PrognosePrepareCanvas(*w, w->Options(), 4, 3).Font, TCellColour::Grey);
    EXPECT_EQ(Tabelle_PrognosePrepareCanvas(*w, w->Options(), 4, 2).Font, TCellColour::Red);
}

TEST_F(PrognosisTableTest, TValueHeadersWithAndWithoutScales)
{
    w->SetChecked("CB_T_Werte", true);
    const struct {
        const char* view;
        const char* option;
        std::string trend, percent;
    } cases[] = {
        {"RB_Prognose_SB", nullptr, "--", "%"},
        {"RB_Prognose_FB", nullptr, "", ""},
        {"RB_Prognose_SB", "CB_Diff", "", ""},
        {"RB_Prognose_FB", "CB_Diff_last", "", ""},
    };
    for (const auto& c : cases) {
        w->SetChecked(c.view, true);
        // Sets or clears both boxes in every round, because the previous case's state would carry
        // over. The null check keeps a case without an option out of the string comparison.
        for (const char* box : {"CB_Diff", "CB_Diff_last"}) w->SetChecked(box, c.option && std::string(box) == c.option);
        Fill();
        EXPECT_EQ(G().Cell(3, 0), c.trend) << c.view;
        EXPECT_EQ(G().Cell(4, 0), c.percent) << c.view;
        // No scale has a result yet, so the row loop that writes "N" does not run and the first
        // headers remain.
        EXPECT_EQ(w->PrognosisRowCount, 0);
    }

    // With a scale the header reads "N"; below the minimum completeness the
    // T-value stays empty while N is written.
    Befragung& r = Open();
    Scale(r, 1, 5, 5, 40, 2, 20);
    Scale(r, 3, 5, 5, 40, 2, 90);
    CaseTValueRecord.prognose_vergleich_s[1] = 62;
    CaseTValueRecord.prognose_vergleich_s[3] = 62;
    w->SelectedComparisonGroup = 4;
    w->SelectedReferenceTimePoint = 2;
    // Only scale 1 gets a reference count, in the entry selected by the group and time point
    // above. Scale 3, shown in row 2, is therefore expected with an N of 0.
    T_NNN[4][2].prognose_vergleich_s[1] = 77;
    w->SetChecked("RB_Prognose_SB", true);
    w->SetChecked("CB_Diff", false);
    w->SetChecked("CB_Diff_last", false);
    Fill();
    EXPECT_EQ(G().Cell(3, 0), "N");
    EXPECT_EQ(G().Cell(4, 0), "");
    EXPECT_EQ(G().Cell(1, 1), "");
    EXPECT_EQ(G().Cell(3, 1), " 77");
    EXPECT_EQ(G().Cell(1, 2), " 62");
    EXPECT_EQ(G().Cell(3, 2), "  0");
    EXPECT_EQ(G().Cell(5, 2), "");
    EXPECT_FALSE(w->CB_Prognose[1].Visible);
    // The bar follows the T-value here: 2 * 62 = 124 pixels.
    EXPECT_EQ(w->CB_Prognose[2].Width, 124);
}

TEST_F(PrognosisTableTest, DifferenceMarksCompareTheShareDifferences)
{
    Befragung& r = FollowUp();
    // Covers both signs of S with F on either side of it and across zero, then equal values, a
    // zero S and a missing S (56789).
    const struct {
        double S, F;
        std::string mark;
    } cases[] = {
        {4, -2, "??"}, {4, 2, "?"}, {4, 6, "!"}, {4, 4, ""}, {-3, 1, "!!"},
        {-3, -1, "!"}, {-3, -5, "?"}, {0, 3, ""}, {-3, 0, "!"}, {56789, 3, ""},
    };
    auto& p = r.PrognosisResults;
    int k = 0;
    for (const auto& c : cases) {
        // Case i goes to scale i + 1. As only the last case lacks its row, row numbers and cases
        // stay aligned for cases[row - 1] below.
        ++k;
        p.PrognosisDiffShareSB[k] = c.S;
        p.PrognosisDiffShareFB[k] = c.F;
        p.PrognosisClassDiffSB[k] = -1;
        r.PrognosisDiffs.PrognosisComparedCompletenessSB[k] = 90;
        r.PrognosisDiffs.PrognosisTrendSB[k][0] = 2;
    }
    w->SetChecked("CB_Diff", true);
    Fill();
    EXPECT_EQ(w->Controls["L_Prognoselegende"].Text, "Prognose Selbsteinschätzung: Differenz zur Baseline");
    // The last case has no self-report difference: its row is left out.
    EXPECT_EQ(w->PrognosisRowCount, 9);
    for (int row = 1; row <= 9; ++row) {
        EXPECT_EQ(G().Cell(5, row), cases[row - 1].mark) << row;
        EXPECT_EQ(G().Cell(3, row), TrendSymbol(2));
        EXPECT_EQ(G().Cell(1, row), " -1");
    }
    EXPECT_EQ(G().Cell(3, 0), "Trend");
    // A class difference of -1 is a bar of -25 pixels: shown as 0 wide at
    // the base, and growing left of the shifted base while differences are
    // shown as such.
    EXPECT_EQ(w->CB_Prognose[1].Width, 0);
    EXPECT_EQ(w->CB_Prognose[1].Left, 1100);
    w->DifferenceDisplayFlag = 1;
    // Bars are laid out during the fill, so the changed flag needs a second one. The right edge is
    // then 1175 + 25 = 1200, which is 100 pixels beyond the old base of 1100.
    Fill();
    EXPECT_EQ(w->CB_Prognose[1].Width, 25);
    EXPECT_EQ(w->CB_Prognose[1].Left, 1175);
    EXPECT_EQ(w->CB_Prognose[1].Color, Bgr(TCellColour::Olive));
}

} // namespace
