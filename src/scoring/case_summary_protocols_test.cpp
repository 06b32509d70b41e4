/*
 * Checks synopsis rows 15 to 18, which are built from protocol figures. Instead of real protocols,
 * the fixture installs its own figure source, so a test fills the figures member, runs the summary
 * and compares values, texts and verified flags. The source copies the figures at the moment it is
 * called, so they must be complete before Build. The cases cover contact shares, the period,
 * impression pairs, trends and an empty period.
 */
#include <gtest/gtest.h>

#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "scoring/case_summary.h"

namespace {

// Holds the figures that the installed source hands out and records in askedFor which interview
// was asked for.
class ProtocolRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        ClearAllCaseData();
        OpenInterviewNumberText = "0";
        CurrentInterviewIndex = 0;
        // The lambda captures this fixture, so it must not stay installed after the fixture is
        // gone; TearDown removes it.
        ProtocolFigureSource() = [this](std::int32_t index, TProtocolFigures& out) {
            askedFor = index;
            out = figures;
        };
    }
    void TearDown() override
    {
        ProtocolFigureSource() = nullptr;
        CurrentInterviewIndex = MissingValue;
        ClearAllCaseData();
        MarkCatalogueChanged();
        InitCatalogue();
    }

    // A period of n protocols: every summary counted them all.
    void Period(int n)
    {
        // The same count goes into element 0 of all three arrays, as rows 15, 16 and 18 each show
        // a protocol count of their own.
        figures.CountsInPeriod[0] = n;
        for (int k = 1; k <= 5; ++k) figures.CountsInPeriod[k] = 0;
        figures.LifeEvents[0] = n;
        figures.AcuteValues[0] = n;
        // Two shares per pair: pair p has its positive share at 2p - 1 and its negative share at
        // 2p. Zeroing them all also removes what an earlier case left behind.
        for (int k = 1; k <= 44; ++k) figures.PairShares[k] = 0;
        figures.PeriodStart = 2024;
        figures.PeriodEnd = 2025;
    }

    Befragung& Rec() { return Interviews[0]; }
    void Build() { BuildCaseSummaryTexts(Rec()); }
    double V(int r, int c) { return Rec().SynopsisValues[r][c]; }
    const std::string& Txt(int r, int c) { return Rec().SynopsisTexts[r][c]; }
    int Verified(int r, int c) { return Rec().SynopsisFlags[2][r][c]; }

    TProtocolFigures figures;
    // Starts at a value that is no valid index, so a source that was never asked is noticed.
    std::int32_t askedFor = -1;
};

TEST_F(ProtocolRowsTest, ContactKindsAsSharesOfTheProtocols)
{
    Period(20);
    // Kind k appears in column k + 7. The value keeps the count while the text shows the share: 5
    // of 20 gives "25%" in column 10 and 15 of 20 gives "75%" in column 9.
    figures.CountsInPeriod[3] = 5;
    figures.CountsInPeriod[2] = 15;
    Build();
    EXPECT_EQ(askedFor, 0);
    EXPECT_EQ(V(15, 7), 20);
    EXPECT_EQ(Txt(15, 7), "20 (Zeitraum: 2024 - 2025)");
    EXPECT_EQ(V(15, 10), 5);
    EXPECT_EQ(Txt(15, 10), "25%");
    EXPECT_EQ(Txt(15, 9), "75%");
    EXPECT_EQ(Txt(15, 8), "0%");
    for (int c = 7; c <= 12; ++c) EXPECT_EQ(Verified(15, c), 1) << c;
}

TEST_F(ProtocolRowsTest, UnknownPeriodBoundsNeverReachATextAsMissingValues)
{
    Period(4);
    // 56789 is the missing marker; with both bounds missing, the text must drop the whole bracket
    // and show the bare count.
    figures.PeriodStart = figures.PeriodEnd = 56789.0;
    Build();
    EXPECT_EQ(Txt(15, 7), "4");
    EXPECT_EQ(Txt(16, 1), "4");
    EXPECT_EQ(Txt(18, 1), "4");
}

TEST_F(ProtocolRowsTest, ImpressionPairs)
{
    struct Case {
        const char* name;
        int pair;
        double positive, negative;
        double value;
        std::string text;
    };
    // The value is the positive minus the negative share: 40 and 35 give 5, 0 and 20 give -20. Two
    // shares of 0 mean no ratings and give a missing value, not 0.
    const Case cases[] = {
        {"both poles", 3, 40, 35, 5, "sowohl sozial unterstützt als auch negativ beeinflußt"},
        {"positive pole", 3, 60, 5, 55, BehaviourPatternLabels[5]},
        {"negative pole", 3, 0, 20, -20, BehaviourPatternLabels[6]},
        {"pattern pair in between", 9, 20, 15, 5, ""},
        {"both shares of pair 6",
         6, 30, 10, 20, "ACHTUNG! teilweise Kontaktsuche und teilweise Abstandhalten zu potentiellen Opfern"},
        {"pair 6 keeping distance", 6, 0, 40, -40, "ACHTUNG! " + BehaviourPatternLabels[12]},
        {"no ratings", 2, 0, 0, MissingValueD, "k.A."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Period(10);
        figures.PairShares[2 * c.pair - 1] = c.positive;
        figures.PairShares[2 * c.pair] = c.negative;
        Build();
        EXPECT_EQ(V(17, c.pair), c.value);
        EXPECT_EQ(Txt(17, c.pair), c.text);
        EXPECT_EQ(Verified(17, c.pair), c.value == MissingValueD ? 0 : 1);
    }
}

TEST_F(ProtocolRowsTest, APartialPairIsMarkedOnItsLabelOnce)
{
    const std::string label = SynopsisLabels[17][3];
    Period(10);
    figures.PairShares[5] = 30;
    figures.PairShares[6] = 10;
    Build();
    // The second run must not append the suffix again, since the label lives in a global table and
    // outlasts a single build.
    Build();
    EXPECT_EQ(SynopsisLabels[17][3], label + " (teilweise)");
    InitCatalogue();
    EXPECT_EQ(SynopsisLabels[17][3], label);
}

TEST_F(ProtocolRowsTest, TrendsNeedMoreThanTwoProtocols)
{
    Period(2);
    for (int k = 1; k <= 7; ++k) figures.LifeEvents[k] = 1;
    // Elements land one column further on: LifeEvents[9] in column 10, AcuteValues[1] in column 2.
    figures.LifeEvents[9] = 0.5;
    figures.AcuteValues[1] = 3.25;
    Build();
    EXPECT_EQ(Txt(16, 9), "k.A.");
    EXPECT_EQ(Txt(18, 11), "k.A.");
    EXPECT_EQ(Txt(16, 1), "2 (Zeitraum: 2024 - 2025)");
    EXPECT_EQ(Txt(16, 10), ".5");
    EXPECT_EQ(Txt(18, 2), "3.25");

    // The period still holds two protocols. Once the trend figures are supplied they are shown, so
    // here the presence of the figure decides, not the count. The word index is the trend plus 6:
    // -2 gives 4 and 3 gives 9.
    figures.LifeEvents[8] = -2;
    figures.AcuteValues[10] = 3;
    Build();
    EXPECT_EQ(Txt(16, 9), TrendSymbol(-2) + " (" + TrendWords[4] + ")");
    EXPECT_EQ(Txt(18, 11), TrendSymbol(3) + " (" + TrendWords[9] + ")");
    EXPECT_EQ(Verified(18, 11), 1);
}

TEST_F(ProtocolRowsTest, NoProtocolInThePeriodLeavesTheRowsEmpty)
{
    // Default figures stand for a period without protocols.
    figures = TProtocolFigures{};
    Build();
    for (int r = 16; r <= 18; ++r) {
        for (int c = 1; c <= 30; ++c) {
            EXPECT_EQ(V(r, c), MissingValueD) << r << "/" << c;
            EXPECT_EQ(Verified(r, c), 0) << r << "/" << c;
            // Only columns with a label are expected to carry the "k.A." text.
            if (!SynopsisLabels[r][c].empty()) {
                EXPECT_EQ(Txt(r, c), "k.A.");
            }
        }
    }
    EXPECT_EQ(V(15, 7), MissingValueD);
}

} // namespace
