/*
 * Checks the significance functions against hand-picked values, with most weight on the edges:
 * values equal to a critical value, df at the joints of the table, missing cells, NaN and empty
 * margins. The block tests fill a whole score array with 0.5 and then place a few special cells,
 * so that a write outside the intended block or bounds shows up as a changed 0.5. One test changes
 * a global matrix bound and has to put it back.
 */
#include "groupstats/significance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/types.h"

namespace {

TEST(FisherZ, ClampsAtPlusMinusOneAndIsOddAroundZero)
{
    EXPECT_EQ(FisherZ(0.0f), 0.0f);
    EXPECT_NEAR(FisherZ(0.99999f), 6.103, 0.001);
    EXPECT_EQ(FisherZ(1.0f), FisherZ(0.99999f));
    EXPECT_EQ(FisherZ(-2.0f), FisherZ(-0.99999f));
    EXPECT_NEAR(FisherZ(0.5f), 0.549306, 1e-6);
    EXPECT_EQ(FisherZ(-0.5f), -FisherZ(0.5f));
}

TEST(CriticalT, RowsAreChosenAndInterpolatedByDf)
{
    struct Case {
        int df;
        TCriticalRow expected;
    };
    // The df values sit on and between the joints of the table: 35 and 90 lie midway between two
    // rows, 119 is one sixtieth short of row 33, and 120 already takes the infinite row.
    const Case cases[] = {
        {1, {6.31f, 12.7f, 63.7f, 637.0f}},
        {10, {1.81f, 2.23f, 3.17f, 4.59f}},
        {30, {1.7f, 2.04f, 2.75f, 3.65f}},
        {35, {1.69f, 2.03f, 2.725f, 3.6f}},
        {40, {1.68f, 2.02f, 2.7f, 3.55f}},
        {60, {1.67f, 2.0f, 2.66f, 3.46f}},
        {90, {1.665f, 1.99f, 2.64f, 3.415f}},
        {119, {1.66f + 0.01f / 60, 1.98f + 0.02f / 60, 2.62f + 0.04f / 60, 3.37f + 0.09f / 60}},
        {120, {1.64f, 1.96f, 2.58f, 3.29f}},
        {500, {1.64f, 1.96f, 2.58f, 3.29f}},
    };
    for (const Case& c : cases) {
        const TCriticalRow row = CriticalTRow(c.df);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(row[i], c.expected[i], 2e-6) << "df " << c.df << " column " << i;
    }
    // At the upper end of an interval the interpolation must give the table row exactly, not just
    // nearly.
    EXPECT_EQ(CriticalTRow(40), CriticalTTable[31]);
    EXPECT_EQ(CriticalTRow(60), CriticalTTable[32]);
    EXPECT_EQ(InterpolateCriticalValue(5, 3, 3, 1.5f, 9.0f), 1.5f);
}

TEST(TTestLevel, CountsTheCriticalValuesReachedWithTheSignOfT)
{
    struct Case {
        int df;
        double t;
        int level;
    };
    // For df 10 the critical values are 1.81, 2.23, 3.17 and 4.59: 2.24 reaches two of them and
    // gives 2, while -3.2 reaches three and gives -3.
    const Case cases[] = {
        {10, 2.24, 2},    {10, -3.2, -3},   {10, 4.6, 4},     {10, 1.80, 0},
        {10, 0.0, 0},     {10, 2.23, 1},    // just below the single-precision 2.23
        {60, 2.0, 2},                       // equal to the critical value
        {35, 2.03, 2},    {500, 3.3, 4},    {120, -1.97, -2}, {10, std::nan(""), 0},
        {0, 99.0, 0},     {-1, 99.0, 0},    // no table row below df 1
        {10, 56789.0, 56789}, {0, 56789.0, 56789},
    };
    for (const Case& c : cases) EXPECT_EQ(TTestSignificanceLevel(c.df, c.t), c.level) << c.df << " " << c.t;
}

TEST(TTestLevel, MatrixClassifiesFromTheSourceAsItWasAlsoInPlace)
{
    auto scores = std::make_unique<TTestScoreArray>();
    FillAll(*scores, 0.5);
    (*scores)[3][0][0] = 2.24;
    (*scores)[3][20][20] = -4.6;
    (*scores)[3][5][5] = MissingValueD;
    (*scores)[4][0][0] = 9.0;
    // Source and destination are the same array here, so the levels written must not disturb the
    // cells still to be read.
    TTestSignificanceMatrix(*scores, *scores, 3, 10);
    EXPECT_EQ((*scores)[3][0][0], 2.0);
    // 4.6 in size passes 4.59, the last critical value for df 10, and the sign is kept.
    EXPECT_EQ((*scores)[3][20][20], -4.0);
    EXPECT_EQ((*scores)[3][5][5], MissingValueD);
    EXPECT_EQ((*scores)[3][1][1], 0.0);
    EXPECT_EQ((*scores)[4][0][0], 9.0);   // another test's block is untouched

    auto target = std::make_unique<TTestScoreArray>();
    (*scores)[4][1][1] = MissingValueD;
    TTestSignificanceMatrix(*scores, *target, 4, 0);   // df 0: every present cell level 0
    EXPECT_EQ((*target)[4][0][0], 0.0);
    EXPECT_EQ((*target)[4][1][1], MissingValueD);
}

TEST(BlockTransforms, SkipMissingCellsAndStayWithinTheBounds)
{
    auto scores = std::make_unique<TTestScoreArray>();
    FillAll(*scores, 0.5);
    (*scores)[2][1][1] = MissingValueD;
    // With the bound at 19, row 20 is left out of the transform and must keep its 0.5.
    CorrelationMatrixMaxRow = 19;
    FisherZMatrix(2, *scores);
    // The bound is a global that outlives this test, and the scaling below needs row 20 back in
    // range.
    CorrelationMatrixMaxRow = 20;
    EXPECT_EQ((*scores)[2][0][0], static_cast<double>(FisherZ(0.5f)));
    EXPECT_EQ((*scores)[2][1][1], MissingValueD);
    EXPECT_EQ((*scores)[2][20][0], 0.5);
    EXPECT_EQ((*scores)[1][0][0], 0.5);

    // Dividing by 0.5 doubles each present cell: row 20 goes from its untouched 0.5 to 1.0, and
    // the missing cell stays as it is.
    ScaleMatrix(2, *scores, 0.5f);
    EXPECT_EQ((*scores)[2][0][0], 2.0 * static_cast<double>(FisherZ(0.5f)));
    EXPECT_EQ((*scores)[2][20][0], 1.0);
    EXPECT_EQ((*scores)[2][1][1], MissingValueD);
}

TEST(ChiSquare, LevelsNeedToExceedTheCriticalValue)
{
    // 3.84 equals the second critical value without exceeding it, so only 2.71 counts. A t value
    // in the same position would reach the level.
    EXPECT_EQ(ChiSquareSignificanceLevel(1, 3.84f), 1);
    EXPECT_EQ(ChiSquareSignificanceLevel(1, 3.85f), 2);
    EXPECT_EQ(ChiSquareSignificanceLevel(1, 10.81f), 4);
    EXPECT_EQ(ChiSquareSignificanceLevel(1, 2.71f), 0);
    EXPECT_EQ(ChiSquareSignificanceLevel(2, 6.0f), 2);
    EXPECT_EQ(ChiSquareSignificanceLevel(3, 100.0f), 0);
    EXPECT_EQ(ChiSquareSignificanceLevel(1, std::nanf("")), 0);
}

TEST(ChiSquare, TwoByTwoWithAndWithoutContinuityCorrection)
{
    // N is 100 and no share is below 5 %, so no correction applies: the cross difference is -200,
    // and 100 * 40000 / 5040000 gives 0.79365.
    EXPECT_NEAR(ChiSquare2x2(10, 20, 30, 40), 0.79365, 1e-5);
    EXPECT_EQ(ChiSquare2x2(2, 8, 10, 10), 1.40625f);
    EXPECT_EQ(ChiSquare2x2(1, 2, 3, 50), 0.0f);        // a sample of 4 cases
    EXPECT_EQ(ChiSquare2x2(0, 0, 10, 10), 0.0f);       // an empty row margin
    // A lopsided sample (a / (a + c) below 5 %) takes the correction even when N >= 40.
    EXPECT_NEAR(ChiSquare2x2(1, 20, 30, 20), 71 * std::pow(std::fabs(20.0 - 600.0) - 35.5, 2) / (21.0 * 50 * 31 * 40), 1e-4);
    // Large tables match the formula computed exactly.
    const double n = 900, cross = 300.0 * 200 - 250.0 * 150;
    // The product of these margins is about 3.9e10, beyond 32 bits, so this also covers the
    // conversion to double before multiplying.
    EXPECT_NEAR(ChiSquare2x2(300, 250, 150, 200), n * cross * cross / (550.0 * 350 * 450 * 450), 1e-4);
}

} // namespace
