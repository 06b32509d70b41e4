/*
 * Turns t and chi-square values into significance levels by counting the critical values they
 * reach, and supplies the number work around that: critical rows for a given df, the Fisher z
 * transform and 2 x 2 chi-square. A t value passes a missing check and a df check, gets its row
 * from CriticalTRow and ends in SignedLevel, which does the counting. The block functions visit
 * one test's cells and leave missing ones missing. Nothing is kept between calls; the tables are
 * constant, though the bounds of the transforms come from variables set elsewhere.
 */
#include "groupstats/significance.h"

#include <cmath>
#include <cstdlib>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/types.h"

const Bounded<TCriticalRow, 1, 34> CriticalTTable{{{
    {6.31f, 12.7f, 63.7f, 637.0f},  {2.92f, 4.3f, 9.92f, 31.6f},   {2.35f, 3.18f, 5.84f, 12.9f},
    {2.13f, 2.78f, 4.6f, 8.61f},    {2.01f, 2.57f, 4.03f, 6.86f},  {1.94f, 2.45f, 3.71f, 5.96f},
    {1.89f, 2.36f, 3.5f, 5.4f},     {1.86f, 2.31f, 3.36f, 5.04f},  {1.83f, 2.26f, 3.25f, 4.78f},
    {1.81f, 2.23f, 3.17f, 4.59f},   {1.8f, 2.2f, 3.11f, 4.44f},    {1.78f, 2.18f, 3.05f, 4.32f},
    {1.77f, 2.16f, 3.01f, 4.22f},   {1.76f, 2.14f, 2.98f, 4.14f},  {1.75f, 2.13f, 2.95f, 4.07f},
    {1.75f, 2.12f, 2.92f, 4.01f},   {1.74f, 2.11f, 2.9f, 3.96f},   {1.73f, 2.1f, 2.88f, 3.92f},
    {1.73f, 2.09f, 2.86f, 3.88f},   {1.73f, 2.09f, 2.85f, 3.85f},  {1.72f, 2.08f, 2.83f, 3.82f},
    {1.72f, 2.07f, 2.82f, 3.79f},   {1.71f, 2.07f, 2.81f, 3.77f},  {1.71f, 2.06f, 2.8f, 3.74f},
    {1.71f, 2.06f, 2.79f, 3.72f},   {1.71f, 2.06f, 2.78f, 3.71f},  {1.71f, 2.05f, 2.77f, 3.69f},
    {1.7f, 2.05f, 2.76f, 3.67f},    {1.7f, 2.05f, 2.76f, 3.66f},   {1.7f, 2.04f, 2.75f, 3.65f},
    {1.68f, 2.02f, 2.7f, 3.55f},    {1.67f, 2.0f, 2.66f, 3.46f},   {1.66f, 1.98f, 2.62f, 3.37f},
    {1.64f, 1.96f, 2.58f, 3.29f},
}}};

namespace {

constexpr Bounded<Single, 1, 4> ChiSquareDf1{{2.71f, 3.84f, 6.64f, 10.8f}};
constexpr Bounded<Single, 1, 4> ChiSquareDf2{{4.61f, 5.99f, 9.21f, 13.8f}};

// Works column by column between two table rows: x0 and x1 are df values, row0 and row1 the table
// rows that hold them. For df 35 the first column lies midway between 1.7 (row 30) and 1.68 (row
// 31), giving 1.69.
TCriticalRow InterpolatedRow(int df, int x0, int x1, int row0, int row1)
{
    TCriticalRow row{};
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = InterpolateCriticalValue(df, x0, x1, CriticalTTable[row0][i], CriticalTTable[row1][i]);
    return row;
}

// An all-zero row would be reached by any number, 0 included, so callers must deal with df below 1
// before coming here. With a real row, t = 0 takes the sign -1 but reaches nothing, and the level
// is 0.
TSignificanceLevel SignedLevel(const TCriticalRow& row, double t)
{
    const int sign = t > 0 ? 1 : -1;
    const double magnitude = sign * t;
    int level = 0;
    for (Single critical : row)
        if (static_cast<double>(critical) <= magnitude) ++level;   // NaN reaches no level
    return level * sign;
}

template <class Transform>
void TransformPresentCells(int test, TTestScoreArray& scores, Transform transform)
{
    for (int row = 0; row <= CorrelationMatrixMaxRow; ++row)
        for (int col = 0; col <= CorrelationMatrixMaxCol; ++col) {
            double& cell = scores[test][row][col];
            if (!IsMissing(cell)) cell = transform(cell);
        }
}

} // namespace

TCriticalRow CriticalTRow(int df)
{
    // Up to 30 the df is itself the row number, so df must be at least 1 to stay inside the table.
    if (df <= 30) return CriticalTTable[df];
    if (df <= 40) return InterpolatedRow(df, 30, 40, 30, 31);
    if (df <= 60) return InterpolatedRow(df, 40, 60, 31, 32);
    // Row 33 only serves as the upper end of this interpolation; df 120 itself already takes row
    // 34.
    if (df < 120) return InterpolatedRow(df, 60, 120, 32, 33);
    return CriticalTTable[34];
}

Single FisherZ(Single r)
{
    // At 1 the quotient would divide by zero and at -1 the logarithm would be taken of zero, so
    // both ends are pulled in first; the largest result is about 6.103.
    if (r >= 1.0f) r = 0.99999f;
    if (r <= -1.0f) r = -0.99999f;
    const double rd = r;
    return static_cast<Single>(0.5 * std::log((1.0 + rd) / (1.0 - rd)));
}

void FisherZMatrix(int test, TTestScoreArray& scores)
{
    TransformPresentCells(test, scores, [](double v) { return static_cast<double>(FisherZ(static_cast<Single>(v))); });
}

void ScaleMatrix(int test, TTestScoreArray& scores, Single divisor)
{
    TransformPresentCells(test, scores, [divisor](double v) { return v / static_cast<double>(divisor); });
}

Single InterpolateCriticalValue(int x, int x0, int x1, Single y0, Single y1)
{
    // Equal ends would make the division below one by zero.
    if (x0 == x1) return y0;
    const double dy = static_cast<double>(y1) - static_cast<double>(y0);
    return static_cast<Single>(static_cast<double>(y0) +
                               static_cast<double>(x - x0) * dy / static_cast<double>(x1 - x0));
}

TSignificanceLevel TTestSignificanceLevel(int df, double t)
{
    // The missing check precedes the df check, so a missing t stays missing even for df 0.
    if (IsMissing(t)) return MissingValue;
    if (df < 1) return 0;
    return SignedLevel(CriticalTRow(df), t);
}

TSignificanceLevel TTestSignificanceLevel(int df, const TCriticalRow& row, double t)
{
    if (IsMissing(t)) return MissingValue;
    if (df < 1) return 0;
    return SignedLevel(row, t);
}

// There is no missing check here: with df 10 a computed t of exactly 56789 is simply large and
// gets level 4.
TSignificanceLevel TTestSignificanceLevelOfFigure(int df, double t)
{
    if (df < 1) return 0;
    return SignedLevel(CriticalTRow(df), t);
}

TSignificanceLevel TTestSignificanceLevelOfFigure(int df, const TCriticalRow& row, double t)
{
    if (df < 1) return 0;
    return SignedLevel(row, t);
}

void TTestSignificanceMatrix(const TTestScoreArray& source, TTestScoreArray& destination, int test, int df)
{
    const auto block = source[test];   // private copy of the block, so source may be destination
    const TCriticalRow row = df >= 1 ? CriticalTRow(df) : TCriticalRow{};
    // Always the full 21 x 21 block, whatever CorrelationMatrixMaxRow and CorrelationMatrixMaxCol
    // are set to.
    for (int r = 0; r <= 20; ++r)
        for (int c = 0; c <= 20; ++c) {
            const double v = block[r][c];
            if (IsMissing(v))
                destination[test][r][c] = MissingValueD;
            else
                destination[test][r][c] = df >= 1 ? static_cast<double>(SignedLevel(row, v)) : 0.0;
        }
}

Byte ChiSquareSignificanceLevel(Byte df, Single chiSquare)
{
    const Bounded<Single, 1, 4>* critical = df == 1 ? &ChiSquareDf1 : df == 2 ? &ChiSquareDf2 : nullptr;
    if (critical == nullptr) return 0;
    Byte level = 0;
    // The critical values rise from column to column, so the last one exceeded is the level. A NaN
    // exceeds none and gives 0.
    for (int col = 1; col <= 4; ++col)
        if (chiSquare > (*critical)[col]) level = static_cast<Byte>(col);
    return level;
}

Single ChiSquare2x2(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    // The margins are multiplied as doubles because a product of four of them soon passes the
    // 32-bit range.
    const double da = a, db = b, dc = c, dd = d;
    const double n = da + db + dc + dd;
    const double sample1 = da + dc;
    const double sample2 = db + dd;
    // An empty sample is tested first, which keeps the shares after it from dividing by zero.
    const bool lopsided1 = sample1 == 0 || da / sample1 < 0.05 || dc / sample1 < 0.05;
    const bool lopsided2 = sample2 == 0 || db / sample2 < 0.05 || dd / sample2 < 0.05;
    const bool corrected = n < 40 || lopsided1 || lopsided2;
    const double denominator = (da + db) * (dc + dd) * sample1 * sample2;
    if (sample1 < 5 || sample2 < 5 || denominator == 0) return 0.0f;
    const double cross = da * dd - db * dc;
    // For (2 8 / 10 10) n is 30, so the correction applies: the cross difference is -60, the term
    // 60 - 15 = 45, and 30 * 45 * 45 / 43200 gives 1.40625.
    const double term = corrected ? std::fabs(cross) - n / 2 : cross;
    return static_cast<Single>(n * term * term / denominator);
}
