#include "scoring/test_scoring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/test_score_layout.h"
#include "casegen/case_generator.h"
#include "groupstats/significance.h"
#include "scoring/scoring_engine.h"

namespace test_scoring_test {

constexpr int KvS = 1, KvTat = 3, KvSas = 4, KvFam = 5, Staxi = 11;
constexpr double M = MissingValueD;

using Scores = Bounded<TTestScoreArray, 0, 7>;

// A record on the heap with an open answer cube, no anamnesis values and the
// offender option on; item kinds that a test sets are put back afterwards.
class TestScoring : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedOption = CriminalityOptionFlag;
        CriminalityOptionFlag = true;
        record = std::make_unique<Befragung>();
        ClearCaseRecord(*record);
    }
    void TearDown() override
    {
        CriminalityOptionFlag = savedOption;
        if (catalogueEdited) {
            MarkTestCatalogueChanged();
            InitTestCatalogue();
        }
    }

    // Kinds of the items of every scale of the test, one letter per item:
    // "RRDD" makes items 1 and 2 resource items, 3 and 4 deficit items.
    void Kinds(int test, const std::string& kinds)
    {
        for (int d = 1; d <= TestScaleCounts[test]; ++d)
            for (int i = 1; i <= TestItemCounts[test]; ++i)
                TestItemKinds[test][d][i] = kinds[static_cast<std::size_t>(i - 1)] == 'R' ? 1 : 0;
        MarkTestCatalogueChanged();
        catalogueEdited = true;
    }

    void Answer(int test, int s, int d, int i, int code) { record->TestAnswers[test][s][d][i] = code; }
    // Every cell of the test the code the function gives (9 leaves it open).
    void AnswerAll(int test, const std::function<int(int s, int d, int i)>& code)
    {
        for (int s = 1; s <= TestSituationCounts[test]; ++s)
            for (int d = 1; d <= TestScaleCounts[test]; ++d)
                for (int i = 1; i <= TestItemCounts[test]; ++i) Answer(test, s, d, i, code(s, d, i));
    }
    // The four items of scale d in situation s.
    void AnswerItems(int test, int s, int d, std::vector<int> codes)
    {
        for (std::size_t k = 0; k < codes.size(); ++k) Answer(test, s, d, static_cast<int>(k) + 1, codes[k]);
    }
    // Every test fully answered with a fixed spread of codes.
    void AnswerEveryTest()
    {
        for (int t = 1; t <= 15; ++t)
            AnswerAll(t, [t](int s, int d, int i) { return (s * 7 + d * 3 + i * 5 + t) % 4; });
    }

    double At(int array, int test, int row, int col) const { return record->TestScores[array][test][row][col]; }
    double Tab(int test, int row, int col) const { return At(TestTableau, test, row, col); }
    int S(int test) const { return TestSituationCounts[test]; }

    bool TestAllMissing(int test) const
    {
        for (int a = TestTableau; a <= TestKom; ++a)
            for (int r = 0; r <= 20; ++r)
                for (int c = 0; c <= 20; ++c)
                    if (At(a, test, r, c) != M) return false;
        return true;
    }
    bool ArrayMissing(int array, int test) const
    {
        for (int r = 0; r <= 20; ++r)
            for (int c = 0; c <= 20; ++c)
                if (At(array, test, r, c) != M) return false;
        return true;
    }

    std::unique_ptr<Befragung> record;
    bool savedOption = false;
    bool catalogueEdited = false;
};

TEST_F(TestScoring, ASituationWithOnlyResourceAnswersHasNoDeficitShareAndNoRdq)
{
    Kinds(KvS, "RRDD");
    AnswerAll(KvS, [](int s, int, int i) { return s == 2 && i > 2 ? 9 : 2; });
    ScoreTests(*record);

    EXPECT_EQ(Tab(KvS, 2, 0), M);
    EXPECT_EQ(At(TestRdq, KvS, 2, 0), M);
    EXPECT_EQ(Tab(KvS, 2, 1), 4);   // the two resource items still add up
    EXPECT_EQ(Tab(KvS, 1, 0), 67);  // round(2 / 3 * 100)
    EXPECT_EQ(At(TestRdq, KvS, 1, 0), 100);
    EXPECT_EQ(Tab(KvS, 0, 0), 100);
    EXPECT_EQ(Tab(KvS, SummaryRow(6), SummaryDeficitItemsPerSituation), 34);   // situation 6's count
}

TEST_F(TestScoring, QuotientsAndSharesFollowTheMeanResourceAndDeficitAnswers)
{
    struct Case {
        int resource, deficit;
        double rdq, rea, dea;
    };
    const Case cases[] = {
        {0, 0, 100, 0, 0}, {3, 0, 200, 100, 0}, {0, 3, 0, 0, 100}, {2, 1, 133, 67, 33}, {1, 2, 67, 33, 67},
    };
    Kinds(KvFam, "RDRD");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resource) + " " + std::to_string(c.deficit));
        AnswerAll(KvFam, [&c](int, int, int i) { return i % 2 == 1 ? c.resource : c.deficit; });
        ScoreTests(*record);
        const int sum = SummaryRow(S(KvFam));
        EXPECT_EQ(Tab(KvFam, 0, 0), c.rdq);
        EXPECT_EQ(At(TestRdq, KvFam, 0, 0), c.rdq);
        EXPECT_EQ(At(TestRdq, KvFam, 0, 7), c.rdq);   // a scale
        EXPECT_EQ(At(TestRdq, KvFam, 3, 0), c.rdq);   // a situation
        EXPECT_EQ(Tab(KvFam, sum, SummaryREA), c.rea);
        EXPECT_EQ(Tab(KvFam, sum, SummaryDEA), c.dea);
        EXPECT_EQ(Tab(KvFam, Icd11Row(S(KvFam)), Icd11DEA), c.dea);
        EXPECT_EQ(Tab(KvFam, sum, SummaryResourceItems), 100);
        EXPECT_EQ(Tab(KvFam, sum, SummaryDeficitItems), 100);
        EXPECT_EQ(Tab(KvFam, ScaleDeficitRow(S(KvFam)), 4), c.dea);
        EXPECT_EQ(Tab(KvFam, 2, 0), c.dea);
        EXPECT_EQ(Tab(KvFam, sum, SummaryAN), (c.resource + c.deficit) / 2.0);
    }
}

TEST_F(TestScoring, BipolarTestsCountDeficitAnswersNegatively)
{
    struct Case {
        const char* what;
        int resource, deficit;   // 9 leaves the items open
        double scaleValue, tableau, deficitShare;
    };
    const Case cases[] = {
        {"deficits 3, resources 0", 0, 3, -100, -9, 100},
        {"only deficits, all 3", 9, 3, -200, -9, 100},
        {"resources 3, deficits 0", 3, 0, 100, 9, 0},
        {"resources 3, deficits 3", 3, 3, 0, 0, 100},
    };
    Kinds(KvSas, "RRRDDD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearCaseRecord(*record);
        for (int s = 1; s <= 2; ++s)
            AnswerItems(KvSas, s, 1, {c.resource, c.resource, c.resource, c.deficit, c.deficit, c.deficit});
        ScoreTests(*record);
        EXPECT_EQ(Tab(KvSas, 0, 1), c.scaleValue);
        EXPECT_EQ(Tab(KvSas, 1, 1), c.tableau);
        EXPECT_EQ(Tab(KvSas, 2, 1), c.tableau);
        EXPECT_EQ(Tab(KvSas, ScaleDeficitRow(2), 1), c.deficitShare);   // from the codes, not the signs
        EXPECT_EQ(Tab(KvSas, 0, 2), M);
    }
}

TEST_F(TestScoring, BelowFifteenPercentTheTestHasNoRdqButItsPartsAreScored)
{
    Kinds(KvS, "RDRD");
    int answered = 0;
    for (int s = 1; s <= 2; ++s)
        for (int d = 1; d <= 17 && answered < 50; ++d, answered += 2) {
            Answer(KvS, s, d, 1, 2);
            Answer(KvS, s, d, 2, 2);
        }
    ASSERT_EQ(answered, 50);   // 12 % of 408 cells
    ScoreTests(*record);

    const int sum = SummaryRow(6);
    EXPECT_EQ(Tab(KvS, 0, 0), M);
    EXPECT_EQ(At(TestRdq, KvS, 0, 0), M);
    for (int c = SummaryResourceItems; c <= SummaryDEA; ++c) EXPECT_EQ(Tab(KvS, sum, c), 0) << c;
    EXPECT_EQ(Tab(KvS, 0, 1), 67);
    EXPECT_EQ(Tab(KvS, 1, 0), 67);
    EXPECT_EQ(At(TestRdq, KvS, 1, 0), 100);
    EXPECT_EQ(At(TestRdq, KvS, 2, 0), 100);
    EXPECT_EQ(Tab(KvS, 3, 0), M);
    EXPECT_EQ(Tab(KvS, 3, 1), M);
    EXPECT_EQ(Tab(KvS, sum, SummaryAN), 2);
    EXPECT_EQ(Tab(KvS, sum, SummaryAD), 0);
    EXPECT_EQ(Tab(KvS, sum, SummaryPK), M);    // no RDQ, no personality share
    EXPECT_EQ(Tab(KvS, sum, SummarySIT), M);
}

TEST_F(TestScoring, TestsUnderOnePercentAndTestsWithoutItemsStayMissing)
{
    for (int i = 1; i <= 4; ++i) Answer(KvS, 1, 1, i, 3);   // 4 of 408 cells: 0 %
    for (int t = 16; t <= 20; ++t) record->TestAnswers[t][1][1][1] = 2;   // outside any test's size
    record->TestAnswers[KvFam][1][1][1] = 7;                             // no answer code
    record->TestAnswers[KvFam][1][1][2] = -1;
    ScoreTests(*record);
    EXPECT_TRUE(TestAllMissing(KvS));
    EXPECT_TRUE(TestAllMissing(KvFam));
    for (int t = 16; t <= 20; ++t) EXPECT_TRUE(TestAllMissing(t)) << t;

    AnswerEveryTest();
    ScoreTests(*record);
    for (int t = 16; t <= 20; ++t) EXPECT_TRUE(TestAllMissing(t)) << t;
}

TEST_F(TestScoring, StaxiWithoutAnswersTakesTheAnamnesisValues)
{
    const double x[] = {5, 6, 7, 12};   // state anger, anger in, anger out, anger control
    for (int d = 1; d <= 4; ++d) record->ItemValuesSB[27][d][0] = x[d - 1];
    ScoreTests(*record);

    const int sum = SummaryRow(1);
    EXPECT_EQ(Tab(Staxi, 0, 0), 120);
    EXPECT_EQ(At(TestRdq, Staxi, 0, 0), 120);
    EXPECT_EQ(At(TestRdq, Staxi, 1, 0), 120);
    EXPECT_EQ(At(TestRdq, Staxi, 0, 1), M);   // STAXI has no scale RDQs
    const double scaleValues[] = {33, 40, 47, 80};
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(Tab(Staxi, 0, d), scaleValues[d - 1]) << d;
        EXPECT_EQ(Tab(Staxi, 1, d), x[d - 1]) << d;
    }
    EXPECT_EQ(Tab(Staxi, 1, 0), 40);
    EXPECT_EQ(Tab(Staxi, sum, SummaryDEA), 40);
    EXPECT_EQ(Tab(Staxi, sum, SummaryREA), 80);
    EXPECT_EQ(Tab(Staxi, sum, SummaryAN), 1.5);
    EXPECT_EQ(Tab(Staxi, sum, SummaryAD), 3.02);   // sqrt(173 / 19)
    EXPECT_EQ(Tab(Staxi, Icd11Row(1), Icd11DEA), 40);
    // Deficit sums 6, 8 and 9 (a fifth of 33, 40, 47), each over 5 items.
    EXPECT_EQ(Tab(Staxi, Icd11Row(1), Icd11NEG), 53);
    EXPECT_EQ(Tab(Staxi, Icd11Row(1), Icd11ANT), std::nearbyint((.062 * 6 + .254 * 8 + .413 * 9) * 100 /
                                                                 ((.062 + .254 + .413) * 5) / 3));

    // A missing value leaves STAXI without scores; all four 0 give 100.
    record->ItemValuesSB[27][3][0] = M;
    ScoreTests(*record);
    EXPECT_EQ(Tab(Staxi, 0, 0), M);
    EXPECT_EQ(Tab(Staxi, 0, 1), M);
    for (int d = 1; d <= 4; ++d) record->ItemValuesSB[27][d][0] = 0;
    ScoreTests(*record);
    EXPECT_EQ(Tab(Staxi, 0, 0), 100);
}

TEST_F(TestScoring, DomainsWithoutAPositiveWeightedCountAreMissing)
{
    // KV-FAM: ANT weighs scales 4, 5 (negatively) and 8; only scale 5 answered.
    Kinds(KvFam, "DDDD");
    for (int s = 1; s <= 5; ++s) AnswerItems(KvFam, s, 5, {3, 3, 3, 3});
    ScoreTests(*record);
    const int icd = Icd11Row(S(KvFam));
    EXPECT_EQ(Tab(KvFam, icd, Icd11ANT), M);
    EXPECT_EQ(Tab(KvFam, icd, Icd11PSY), M);    // 5 weighs -0.089 there as well
    EXPECT_EQ(Tab(KvFam, icd, Icd11NEG), M);    // no listed scale answered
    EXPECT_EQ(Tab(KvFam, icd, Icd11Unused), M);
    // Scale 8 joins: ANT = (0.202 * 12 * 3 - 0.093 * 20 * 3) * 100 / (0.202 * 12 - 0.093 * 20) / 3.
    for (int s = 1; s <= 3; ++s) AnswerItems(KvFam, s, 8, {3, 3, 3, 3});
    ScoreTests(*record);
    EXPECT_EQ(Tab(KvFam, icd, Icd11ANT), 100);
}

TEST_F(TestScoring, StrengthsWeaknessesClassesCountWholeDeviations)
{
    struct Case {
        double x, m, sd;
        int klass;
    };
    const Case cases[] = {
        {5, 5, 0, 0},       {9, 5, 0, 0},    // no deviation: class 0
        {7, 5, 2, 1},       {9, 5, 2, 2},    // exactly k deviations above: class k
        {3, 5, 2, -1},      {1, 5, 2, -2},   // and below
        {5 - 1.98, 5, 2, 0},                 // 0.99 deviations below
        {6.99, 5, 2, 0},    {7.01, 5, 2, 1}, {5 + 2 * 120, 5, 2, 0},   // beyond 99 deviations: 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zv::scoring::SsvClassOf(c.x, c.m, c.sd), c.klass) << c.x << " " << c.m << " " << c.sd;
        EXPECT_EQ(zv::scoring::SsvClassOf(static_cast<float>(c.x), static_cast<float>(c.m), static_cast<float>(c.sd)),
                  c.klass);
    }

    const double values[] = {4, -4, 0, 0, 0, 0, 0, 0, 0};   // mean 0, deviation 2
    double mean = 1, sd = 1;
    ASSERT_TRUE(zv::scoring::MeanAndDeviation(values, mean, sd));
    EXPECT_EQ(mean, 0);
    EXPECT_EQ(sd, 2);
    EXPECT_FALSE(zv::scoring::MeanAndDeviation(std::span<const double>(values, 1), mean, sd));
    EXPECT_EQ(zv::scoring::SsvDeviationOf(1.0 / 3, 0), 0.33);
    EXPECT_EQ(zv::scoring::SsvDeviationOf(-0.001, 0), 0);
    EXPECT_FALSE(std::signbit(zv::scoring::SsvDeviationOf(-0.001, 0)));

    // Equal answers everywhere: every value of a set equals its mean.
    Kinds(KvS, "RDRD");
    AnswerAll(KvS, [](int, int, int) { return 1; });
    ScoreTests(*record);
    for (int s = 0; s <= 6; ++s)
        for (int d = 0; d <= 17; ++d) {
            if (s == 0 && d == 0) continue;
            EXPECT_EQ(At(TestSsvDeviation, KvS, s, d), 0) << s << " " << d;
            EXPECT_EQ(At(TestSsvClass, KvS, s, d), 0) << s << " " << d;
        }
    EXPECT_EQ(Tab(KvS, SummaryRow(6), SummaryPK), 0);
}

TEST_F(TestScoring, FloorAndCeilingOfTableauSums)
{
    struct Case {
        int test;
        std::vector<int> codes;   // the items of scale 1 in situation 1
        double level;
    };
    const Case cases[] = {
        {KvS, {3, 3, 3, 3}, 3}, {KvS, {3, 3, 3, 2}, 2}, {KvS, {3, 3, 2, 2}, 1},  {KvS, {1, 1, 0, 0}, -1},
        {KvS, {1, 0, 0, 0}, -2}, {KvS, {0, 0, 0, 0}, -3}, {KvS, {2, 1, 1, 1}, 0}, {KvS, {3, 3, 1, 2}, 0},
        // bipolar, 6 items of which 1..3 resource: the sum runs from -9 to 9
        {KvSas, {3, 3, 3, 0, 0, 0}, 3}, {KvSas, {3, 3, 2, 0, 0, 0}, 2}, {KvSas, {3, 2, 2, 0, 0, 0}, 1},
        {KvSas, {2, 2, 2, 0, 0, 0}, 0}, {KvSas, {0, 0, 0, 2, 2, 3}, -1}, {KvSas, {0, 0, 0, 3, 3, 3}, -3},
    };
    Kinds(KvS, "RDRD");
    Kinds(KvSas, "RRRDDD");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.test) + ": " + std::to_string(c.level));
        AnswerAll(c.test, [](int, int, int) { return 1; });
        AnswerItems(c.test, 1, 1, c.codes);
        ScoreTests(*record);
        EXPECT_EQ(At(TestBde, c.test, 1, 1), c.level);
        EXPECT_EQ(At(TestBde, c.test, S(c.test) + 1, 1), M);   // only rows 0..S
    }
    // Shares: the deficit share 100 of a situation is a ceiling, 0 a floor.
    AnswerAll(KvS, [](int s, int, int i) { return i % 2 == 0 ? (s == 1 ? 3 : 0) : 1; });
    ScoreTests(*record);
    EXPECT_EQ(At(TestBde, KvS, 1, 0), 3);
    EXPECT_EQ(At(TestBde, KvS, 2, 0), -3);
}

// Situation-boundness levels of three KV-S answer patterns (items 1 and 2
// resource, 3 and 4 deficit items, every cell not named answered 1).
//  - "stands out": scale 1 sums 12, 0, 0, 0, 6, 6 over the situations and
//    scale 2 sums 0, 12, 12, 12, 6, 6.  For the cell (1, 1): A = 48 / 5 =
//    9.6, the deviations from it 2.4 (three times) and -3.6 (twice) give
//    B = sqrt(43.2 / 4), and T = 2.92 reaches the 5 % level with 5 degrees
//    of freedom; (1, 2) the same, below the mean.
//  - "gaps": the same with the deficit items of situation 4 and scale 7 of
//    situation 2 open; the filled cells (4, 0) and (2, 7) are not bound.
//  - "spread": scale 1 sums 0, 2, 4, 6, 8, 10, and situation 1 answers 3
//    nearly everywhere: the scale value is bound over all 30 pairs of
//    situations (df 30), situation 1 over all scales (df 85).
// Every cell of rows 0..6, columns 0..17 not listed has level 0.
TEST_F(TestScoring, SituationBoundnessLevels)
{
    struct Level {
        int s, d;
        double level;
    };
    struct Case {
        const char* what;
        std::function<void()> answer;
        std::vector<Level> levels;
        double sit;
    };
    const auto standsOut = [this] {
        const std::vector<std::vector<int>> scale1 = {{3, 3, 3, 3}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                                      {0, 0, 0, 0}, {3, 3, 0, 0}, {0, 0, 3, 3}};
        for (int s = 1; s <= 6; ++s) {
            std::vector<int> scale2 = scale1[static_cast<std::size_t>(s - 1)];
            if (s <= 4)
                for (int& v : scale2) v = 3 - v;
            AnswerItems(KvS, s, 1, scale1[static_cast<std::size_t>(s - 1)]);
            AnswerItems(KvS, s, 2, scale2);
        }
    };
    const Case cases[] = {
        {"stands out", standsOut, {{1, 1, 2}, {1, 2, -2}}, 2 * 100.0 / 102},
        {"gaps",
         [&] {
             standsOut();
             for (int d = 1; d <= 17; ++d) {
                 Answer(KvS, 4, d, 3, 9);
                 Answer(KvS, 4, d, 4, 9);
             }
             AnswerItems(KvS, 2, 7, {9, 9, 9, 9});
         },
         {{1, 1, 2}, {1, 2, -1}, {4, 7, -4}},
         3 * 100.0 / 102},
        {"spread",
         [this] {
             const std::vector<std::vector<int>> scale1 = {{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 1},
                                                           {2, 2, 1, 1}, {2, 2, 2, 2}, {3, 3, 2, 2}};
             for (int s = 1; s <= 6; ++s) AnswerItems(KvS, s, 1, scale1[static_cast<std::size_t>(s - 1)]);
             for (int d = 2; d <= 17; ++d) AnswerItems(KvS, 1, d, {3, 3, 3, d % 2 == 1 ? 3 : 2});
         },
         {{0, 1, -1}, {1, 0, 4}, {3, 1, -1}, {4, 1, 1}},
         2 * 100.0 / 102},
    };
    Kinds(KvS, "RRDD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerAll(KvS, [](int, int, int) { return 1; });
        c.answer();
        ScoreTests(*record);
        for (int s = 0; s <= 6; ++s)
            for (int d = 0; d <= 17; ++d) {
                double expected = 0;
                for (const Level& l : c.levels)
                    if (l.s == s && l.d == d) expected = l.level;
                EXPECT_EQ(At(TestSgb, KvS, s, d), expected) << s << " " << d;
            }
        EXPECT_EQ(At(TestSgb, KvS, 7, 1), M);   // outside rows 0..S
        EXPECT_EQ(At(TestSgb, KvS, 1, 18), M);
        EXPECT_DOUBLE_EQ(Tab(KvS, SummaryRow(6), SummarySIT), c.sit);
    }
}

TEST_F(TestScoring, ACellFilledForTheSituationBoundnessIsNotBoundAndStaysMissing)
{
    Kinds(KvS, "RRDD");
    AnswerAll(KvS, [](int s, int d, int i) { return (s + d + i) % 4; });
    AnswerItems(KvS, 3, 5, {9, 9, 9, 9});
    ScoreTests(*record);
    EXPECT_EQ(Tab(KvS, 3, 5), M);
    EXPECT_EQ(At(TestSgb, KvS, 3, 5), 0);
    EXPECT_EQ(At(TestBde, KvS, 3, 5), M);
    EXPECT_EQ(At(TestSsvClass, KvS, 3, 5), M);
    EXPECT_NE(At(TestSgb, KvS, 3, 4), M);
    EXPECT_NE(At(TestKom, KvS, 5, 5), M);
}

TEST_F(TestScoring, SituationBoundnessAndIntercorrelationsOnlyWhereTheSituationsAllow)
{
    AnswerEveryTest();
    ScoreTests(*record);
    for (int t = 1; t <= 20; ++t) {
        SCOPED_TRACE(t);
        const bool allowed = t == KvS || t == KvFam;
        for (int a : {TestSgb, TestScaleCorrelation, TestKom}) EXPECT_EQ(ArrayMissing(a, t), !allowed) << a;
    }

    // KV-S answered in two of its six situations: a third of the cells.
    ClearCaseRecord(*record);
    AnswerAll(KvS, [](int s, int d, int i) { return s <= 2 ? (d + i) % 4 : 9; });
    ScoreTests(*record);
    EXPECT_NE(Tab(KvS, 0, 0), M);
    EXPECT_TRUE(ArrayMissing(TestSgb, KvS));
    EXPECT_TRUE(ArrayMissing(TestKom, KvS));
    EXPECT_EQ(Tab(KvS, SummaryRow(6), SummarySIT), 0);

    // KV-FAM with deficit shares in three situations: boundness, no correlations.
    ClearCaseRecord(*record);
    AnswerAll(KvFam, [](int s, int d, int i) { return s <= 3 ? (s * d + i) % 4 : 9; });
    ScoreTests(*record);
    EXPECT_FALSE(ArrayMissing(TestSgb, KvFam));
    EXPECT_TRUE(ArrayMissing(TestScaleCorrelation, KvFam));
    EXPECT_TRUE(ArrayMissing(TestKom, KvFam));
}

// KV-FAM (5 situations): scales 1 and 2 rise alike over the situations,
// scale 3 falls, scale 4 never changes.
TEST_F(TestScoring, ScaleIntercorrelationsAsFisherZAndSignificance)
{
    Kinds(KvFam, "RRDD");
    AnswerAll(KvFam, [](int, int, int) { return 1; });
    const int rising[] = {0, 1, 2, 3, 3};
    for (int s = 1; s <= 5; ++s) {
        const int up = rising[s - 1];
        AnswerItems(KvFam, s, 1, {up, up, up, up});
        AnswerItems(KvFam, s, 2, {up, up, up, up});
        AnswerItems(KvFam, s, 3, {3 - up, 3 - up, 3 - up, 3 - up});
        AnswerItems(KvFam, s, 4, {2, 2, 2, 2});
    }
    ScoreTests(*record);

    const double zOfOne = static_cast<double>(FisherZ(1.0f)) / static_cast<double>(1.0f / std::sqrt(2.0f));
    EXPECT_DOUBLE_EQ(At(TestScaleCorrelation, KvFam, 1, 2), zOfOne);
    EXPECT_NEAR(At(TestScaleCorrelation, KvFam, 1, 3), -zOfOne, 1e-5);
    EXPECT_EQ(At(TestScaleCorrelation, KvFam, 1, 4), 0);   // no spread: r = 0
    EXPECT_EQ(At(TestScaleCorrelation, KvFam, 0, 1), M);
    EXPECT_EQ(At(TestScaleCorrelation, KvFam, 11, 1), M);
    // 8.63 with 3 degrees of freedom reaches p .01 (5.84), not .001 (12.9).
    EXPECT_EQ(At(TestKom, KvFam, 1, 2), 3);
    EXPECT_EQ(At(TestKom, KvFam, 2, 1), 3);
    EXPECT_EQ(At(TestKom, KvFam, 1, 3), -3);
    EXPECT_EQ(At(TestKom, KvFam, 1, 4), 0);
    EXPECT_EQ(At(TestKom, KvFam, 0, 0), M);
}

TEST_F(TestScoring, WithoutTheOffenderOptionKvTatHasNoScoresAndStaysOutOfTheComparison)
{
    AnswerEveryTest();
    CriminalityOptionFlag = false;
    ScoreTests(*record);
    EXPECT_TRUE(TestAllMissing(KvTat));
    const auto withKvTat = std::make_unique<Scores>(record->TestScores);

    AnswerAll(KvTat, [](int, int, int) { return 9; });
    ScoreTests(*record);
    EXPECT_EQ(std::memcmp(withKvTat.get(), &record->TestScores, sizeof(Scores)), 0);

    // With the option, KV-TAT is scored and moves the other tests' classes.
    AnswerAll(KvTat, [](int s, int d, int i) { return (s + 2 * d + i) % 4; });
    CriminalityOptionFlag = true;
    ScoreTests(*record);
    EXPECT_NE(Tab(KvTat, 0, 0), M);
    EXPECT_NE(std::memcmp(withKvTat.get(), &record->TestScores, sizeof(Scores)), 0);
}

TEST_F(TestScoring, TheComparisonAcrossTestsClassesTheSummaryValues)
{
    AnswerEveryTest();
    ScoreTests(*record);
    // Every present summary value is placed against the pool of its column.
    for (int t = 1; t <= 15; ++t) {
        SCOPED_TRACE(t);
        const int sum = SummaryRow(S(t));
        EXPECT_EQ(Tab(t, sum, SummaryRdq), Tab(t, 0, 0));
        for (int c = 0; c < SummaryColumnCount; ++c) {
            const bool present = Tab(t, sum, c) != M;
            EXPECT_EQ(At(TestSsvClass, t, sum, c) != M, present) << c;
        }
        EXPECT_EQ(At(TestSsvDeviation, t, 0, 0), At(TestSsvDeviation, t, sum, SummaryRdq));
        EXPECT_EQ(At(TestSsvClass, t, Icd11Row(S(t)), Icd11DEA), At(TestSsvClass, t, sum, SummaryDEA));
    }
    // The answer levels of the single tests: their mean and deviation by hand.
    std::vector<float> levels;
    for (int t = 1; t <= 15; ++t) levels.push_back(static_cast<float>(Tab(t, SummaryRow(S(t)), SummaryAN)));
    float mean = 0;
    for (float v : levels) mean += v;
    mean /= static_cast<float>(levels.size());
    float squares = 0;
    for (float v : levels) squares += (v - mean) * (v - mean);
    const float sd = std::sqrt(squares / static_cast<float>(levels.size() - 1));
    for (int t = 1; t <= 15; ++t) {
        const float x = static_cast<float>(Tab(t, SummaryRow(S(t)), SummaryAN));
        EXPECT_EQ(At(TestSsvClass, t, SummaryRow(S(t)), SummaryAN), zv::scoring::SsvClassOf(x, mean, sd)) << t;
        EXPECT_NEAR(At(TestSsvDeviation, t, SummaryRow(S(t)), SummaryAN), x - mean, 0.005001) << t;
    }
}

// A generated client with every item and every test answered, read from its
// case file with the scoring engine installed.
class TestScoringEndToEnd : public CaseFileTest {
protected:
    void SetUp() override
    {
        saved = ScoringServices();
        InstallScoringEngine();
        // The case summary, the last step of the recompute, writes the
        // personality severity into the tableau; this test is about the
        // scores the test scoring leaves.
        ScoringServices().BuildCaseSummaryTexts = nullptr;
    }
    void TearDown() override { ScoringServices() = saved; }
    ScoringHooks saved;
};

TEST_F(TestScoringEndToEnd, TheRecomputeOfAReadFillsTheScoresAndScoringAgainChangesNothing)
{
    casegen::Options options;
    options.Seed = 11;
    options.Interviews = 1;
    options.AllAnswered = true;
    options.ProtocolEntries = 0;
    const std::string name = casegen::WriteClient(7, options);
    Befragung& slot = Interviews[0];
    slot.Loaded = false;
    ASSERT_TRUE(ReadInterviewFile(name, slot));

    for (int t = 1; t <= 15; ++t) {
        if (t == KvTat && !CriminalityOptionFlag) continue;
        SCOPED_TRACE(t);
        EXPECT_NE(slot.TestScores[TestTableau][t][0][1], M);
        EXPECT_NE(slot.TestScores[TestTableau][t][SummaryRow(TestSituationCounts[t])][SummaryAN], M);
    }
    EXPECT_NE(slot.TestScores[TestKom][KvS][1][2], M);

    const auto afterRead = std::make_unique<Scores>(slot.TestScores);
    ScoreTests(slot);
    EXPECT_EQ(std::memcmp(afterRead.get(), &slot.TestScores, sizeof(Scores)), 0);
}

} // namespace test_scoring_test
