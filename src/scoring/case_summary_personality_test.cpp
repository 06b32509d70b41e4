/*
 * Checks row 10 of the synopsis by writing figures straight into the tableaus of interview slot 0,
 * running the whole summary and reading back values, texts and flags. The cases cover the pattern
 * text, the severity per test and overall, the load shares with and without T-values, the fallback
 * between tests, and the Dark Tetrad. Several tests also change catalogue or norm tables, which
 * are global, so these have to be put back before the next test runs. Tests that loop over cases
 * clear or overwrite the data of the previous case first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "scoring/case_summary.h"
#include "scoring/case_summary_rules.h"

namespace {

// Gives each test an empty record in slot 0 and short accessors. D and C address the same two
// score planes, 0 and 3, that TestView reads as tableau and classes, so a cell set here is the
// cell the scoring looks at.
class PersonalityRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        ClearAllCaseData();
        OpenInterviewNumberText = "0";
    }
    void TearDown() override
    {
        ClearAllCaseData();
        // Tests edit short names, scoring flags and situation counts in the global catalogue;
        // marking the change and initialising again keeps those edits from the next test.
        MarkCatalogueChanged();
        InitCatalogue();
    }

    Befragung& Rec() { return Interviews[0]; }
    int S(int t) { return TestSituationCounts[t]; }
    double& D(int t, int row, int col) { return Rec().TestScores[0][t][row][col]; }
    double& C(int t, int row, int col) { return Rec().TestScores[3][t][row][col]; }

    // The test takes part: a deficit share below every limit and a low
    // mean answer level.
    void TakesPart(int t, double deficitShare = 0)
    {
        // This cell decides whether BuildPattern lets the test take part, and its size drives the
        // severity in stage B.
        D(t, S(t) + 1, 6) = deficitShare;
        // A level below 2 lets T-values and raw values count; at 2 or more only classes and
        // deviations would.
        D(t, S(t) + 1, 1) = 1;
        // BuildLoadShares skips a test whose cell here is missing.
        D(t, S(t) + 2, 0) = deficitShare;
        // Class 0 is present but neither positive nor negative, so no scale stands out until
        // Classes sets it.
        for (int i = 1; i <= S(t); ++i)
            for (int k = 1; k <= 20; ++k) C(t, i, k) = 0;
    }
    // Scale k of test t stands out (sign +1) or falls short (-1) in n
    // situations.
    void Classes(int t, int k, int n, int sign = 1)
    {
        for (int i = 1; i <= n; ++i) C(t, i, k) = sign;
    }
    void Build() { BuildCaseSummaryTexts(Rec()); }
    double V(int c) { return Rec().SynopsisValues[10][c]; }
    const std::string& Txt(int c) { return Rec().SynopsisTexts[10][c]; }
};

TEST_F(PersonalityRowTest, PatternFromTheConflictTests)
{
    struct Scale {
        int test, scale, situations, sign;
    };
    struct Case {
        const char* name;
        std::vector<int> tests;
        std::vector<Scale> scales;
        const char* text;
        double value;
        int severityTest;
        double severity;
    };
    // In the first case five situations put scale 4 on level 4 and two put scale 9 on level 2; two
    // levels in use give severity 2. In the last case four situations reach level 4 in test 5, but
    // only one level is in use, so the severity is 1.
    const Case cases[] = {
        {"two levels of test 1",
         {1},
         {{1, 4, 5, 1}, {1, 9, 2, 1}},
         "leichtgradig (6D10.0): Schuld- & Schamkomplexe; schwergradig (6D10.2): Emotionale Labilität",
         2, 1, 2},
        {"only self-control",
         {1},
         {{1, 17, 3, -1}},
         "lediglich Mangel an Selbstkontrolle (in 3 Situationen)",
         0, 1, 0},
        {"skipped scales of test 1 do not count", {1}, {{1, 11, 5, 1}, {1, 14, 5, 1}}, "o.B.", 0, 1, 0},
        {"test 5 alone", {5}, {{5, 2, 4, 1}}, "schwergradig (6D10.2): Unsicherheit", 1, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllCaseData();
        for (int t : c.tests) TakesPart(t);
        for (const Scale& s : c.scales) Classes(s.test, s.scale, s.situations, s.sign);
        Build();
        EXPECT_EQ(Txt(16), c.text);
        EXPECT_EQ(V(16), c.value);
        EXPECT_EQ(D(c.severityTest, S(c.severityTest) + 2, 8), c.severity);
    }
}

// Scale 3 of test 1 enters level 1 with one situation. Scale 2 of test 5 would reach level 4 with
// four, but is skipped because its name is already listed.
TEST_F(PersonalityRowTest, ANameOfTestOneIsNotListedAgainByTestFive)
{
    TakesPart(1);
    TakesPart(5);
    // Scale 3 of test 1 shares its short name with scale 2 of test 5.
    const std::string shared = TestScaleShortNames[5][2];
    TestScaleShortNames[1][3] = shared;
    MarkCatalogueChanged();
    Classes(1, 3, 1);
    Classes(5, 2, 4);
    Build();
    // The first and the last occurrence coincide, so the name is not repeated.
    EXPECT_EQ(Txt(16).find(shared), Txt(16).rfind(shared));
}

TEST_F(PersonalityRowTest, SeverityOfSingleTestsAndTheOverallWord)
{
    // The behaviour checklists: tests other than 1 and 5 that take part.
    std::vector<int> others;
    // Picks the tests from the catalogue flags instead of fixed numbers, so the cases hold for
    // whichever tests use standard scoring.
    for (int t = 1; t <= 20; ++t)
        if (t != 1 && t != 5 && TestStandardScoringFlags[t] == 1) others.push_back(t);
    ASSERT_GE(others.size(), 2u);
    const int a = others[0], b = others[1];

    struct Case {
        const char* name;
        double shareA, shareB;   // 56789: the test takes no part
        double value;
        const char* text;
    };
    // The share is compared as a raw value with 35, 45 and 50: 50 gives severity 3, 46 gives 2, 36
    // gives 1 and 20 gives 0. Severities 3 and 1 give 2.5 because only one test reaches the
    // highest; two tests at 2 stay at 2.
    const Case cases[] = {
        {"one test at 50", 50, MissingValueD, 3, "mittelgradig (6D10.1)"},
        {"one test at 20", 20, MissingValueD, 0, "o.B."},
        {"severities 3 and 1", 50, 36, 2.5, "leichtgradig (6D10.0) bis mittelgradig (6D10.1)"},
        {"two at the highest", 46, 46, 2, "leichtgradig (6D10.0)"},
        {"no test", MissingValueD, MissingValueD, MissingValueD, "k.A."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllCaseData();
        if (zv::summary::Present(c.shareA)) TakesPart(a, c.shareA);
        if (zv::summary::Present(c.shareB)) TakesPart(b, c.shareB);
        Build();
        EXPECT_EQ(V(16), c.value);
        EXPECT_EQ(Txt(16), c.text);
    }
}

TEST_F(PersonalityRowTest, MissingDataIsNoEvidence)
{
    // A checklist with a deficit share of 20, low domain values, no
    // strengths-weaknesses class and no T-values.
    int checklist = 0;
    // Counting down leaves the lowest matching test number in the variable.
    for (int t = 20; t >= 1; --t)
        if (t != 1 && t != 5 && TestStandardScoringFlags[t] == 1) checklist = t;
    ASSERT_GT(checklist, 0);
    const int s = S(checklist);
    D(checklist, s + 1, 6) = 20;
    D(checklist, s + 2, 0) = 20;
    // The missing marker 56789 is larger than any raw limit, so domain 7 would count as elevated
    // if its absence were not checked first.
    for (int k = 1; k <= 6; ++k) D(checklist, s + 2, k) = 30;   // domain 7 has no value
    Build();
    EXPECT_EQ(D(checklist, s + 2, 8), 0);
    EXPECT_EQ(V(16), 0);
    EXPECT_EQ(Txt(16), "o.B.");
    // The shares are 0 and not missing, because one test does take part.
    for (int c = 9; c <= 15; ++c) EXPECT_EQ(V(c), 0) << c;
    EXPECT_EQ(Txt(15), "in 0% der Tests");
}

TEST_F(PersonalityRowTest, LoadShareCountsTheTestAndItsSituations)
{
    const int test = 2;
    TestStandardScoringFlags[test] = 1;
    TestSituationCounts[test] = 10;
    MarkCatalogueChanged();
    TakesPart(test, 45);    // the whole test stands out
    // Four situations at 41 pass the raw limit of 40 and six at 10 do not. With the test total of
    // 45 that makes 5 of 11 cells, 45.45, rounded to 45.
    for (int i = 1; i <= 10; ++i) D(test, i, 0) = i <= 4 ? 41 : 10;
    Build();
    EXPECT_EQ(V(8), 45);
    EXPECT_EQ(Txt(8), "erhöhte Belastung in 45% der Tests und Testsituationen");
}

TEST_F(PersonalityRowTest, TValuesOfTheOwnReferenceCellMakeCellsElevated)
{
    const int test = 2;
    TestStandardScoringFlags[test] = 1;
    TestSituationCounts[test] = 10;
    MarkCatalogueChanged();
    TakesPart(test, 10);   // every raw value below its limit
    for (int i = 1; i <= 10; ++i) D(test, i, 0) = 10;
    // These three fields select the comparison group and time point, so the norms below must go
    // into cell [6][6] to be found.
    Rec().Delict = "s";    // group 6, time point 6
    Rec().Setting = "b";
    Rec().InterviewNumberText = "2";
    ResetNormTables();
    for (int i = 1; i <= 10; ++i) {
        // With mean 0 and raw value 10, a deviation of 1 gives T 50 + 10 * 10 = 150, and a
        // deviation of 100 gives T 51, below the limit of 60.
        NormElement(T_MEA[6][6], NormField::Test_Res, test, i, 0) = 0;
        // T 150 in situations 1 to 3, T 51 in the rest.
        NormElement(T_DEV[6][6], NormField::Test_Res, test, i, 0) = i <= 3 ? 1 : 100;
    }
    Build();
    // 3 of the 11 cells: a present T-value below the limit also keeps the
    // raw value from counting.
    EXPECT_EQ(V(8), 27);

    // The T-values still exist, so they also block the raw values, and the share drops from 27 to
    // 0.
    D(test, S(test) + 1, 1) = 2;   // a highscorer's T-values of the values do not count
    Build();
    EXPECT_EQ(V(8), 0);
    // Neither SetUp nor TearDown calls this, so the norms are removed here.
    ResetNormTables();
}

TEST_F(PersonalityRowTest, TextContainsTriesEveryStart)
{
    using zv::summary::TextContains;
    struct Case {
        const char* text;
        const char* part;
        bool found;
    };
    // In "aab" the match begins at the second character, after a partial match at the first has
    // failed.
    const Case cases[] = {
        {"Mangel an Selbstkontrolle", "Selbstkontrolle", true},
        {"Mangel an Selbstkontrolle", "selbstkontrolle", false},
        {"abc", "abc", true},
        {"ab", "abc", false},
        {"aab", "ab", true},
        {"", "a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TextContains(c.text, c.part), c.found) << c.text << " / " << c.part;
}

TEST_F(PersonalityRowTest, ConflictTestFigures)
{
    const int s1 = S(1);
    // Test 1 has no value in this cell, so the figure must come from test 2.
    D(2, 0, 0) = 0.25;                // only test 2 has an RDQ
    D(1, s1 + 1, 8) = 62.4;
    D(1, s1 + 1, 9) = 37.6;
    Build();
    EXPECT_EQ(V(1), 0.25);
    EXPECT_EQ(Txt(1), ".25");
    EXPECT_EQ(Txt(2), "62%");
    EXPECT_EQ(Txt(3), "38%");
}

// The Dark Tetrad counts the raised traits; a trait that cannot be judged
// (no indicator and no protocol) is not counted.
TEST_F(PersonalityRowTest, DarkTetradCountsTheRaisedTraits)
{
    auto& sb = Rec().PrognosisResults.PrognosisIndicatorsSB[2];
    auto& fb = Rec().PrognosisResults.PrognosisIndicatorsFB[2];
    // The indicator rows are changed through references into the record, so copies are kept and
    // written back at the end.
    const auto savedSb = sb, savedFb = fb;
    const struct {
        std::int32_t narcissism, problems;   // PP indicators 10 and 7, both sides
        double value;
        const char* text;
        Byte verified;
    } cases[] = {
        {1, MissingValue, 1, "Narzissmus", 1},
        {1, 1, 2, "Narzissmus, Psychische Probleme", 1},
        {0, 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sb[10] = fb[10] = c.narcissism;
        sb[7] = fb[7] = c.problems;
        sb[9] = fb[9] = 0;
        // The scoring sets this flag for a raised trait but does not clear it otherwise; without
        // the reset the last case would still see the 1 of the case before.
        Rec().SynopsisFlags[2][10][5] = 0;
        Build();
        EXPECT_EQ(V(5), c.value);
        EXPECT_EQ(Txt(5), c.text);
        EXPECT_EQ(Rec().SynopsisFlags[2][10][5], c.verified);
    }
    sb = savedSb;
    fb = savedFb;
}

} // namespace
