// Significance levels of t and chi-square statistics, the Fisher z transform
// and the block transforms of a test's 21 x 21 score block.
//
// A significance level is 0 (not significant), 1 (10 %), 2 (5 %), 3 (1 %) or
// 4 (0.1 %).  A level from a t value carries the sign of t (-4..4); a missing
// t gives 56789.
#pragma once

#include <array>
#include <cstdint>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

using TSignificanceLevel = std::int32_t;

// Two-sided critical values of Student's t for p = .10, .05, .01, .001.
// Rows 1..30 are df 1..30, row 31 df 40, row 32 df 60, row 33 df 120 and
// row 34 infinite df.
using TCriticalRow = std::array<Single, 4>;
extern const Bounded<TCriticalRow, 1, 34> CriticalTTable;

// The critical values for df (df >= 1): the table row, interpolated between
// rows above 30, and the infinite row from df 120 on.
TCriticalRow CriticalTRow(int df);

// z = 0.5 ln((1 + r) / (1 - r)) in single precision; |r| >= 1 is taken as
// +-0.99999.
Single FisherZ(Single r);

// Replace every present cell of the test's block (rows 0..CorrelationMatrixMaxRow,
// columns 0..CorrelationMatrixMaxCol) by its Fisher z, or by the cell
// divided by the divisor.  Cells holding 56789 stay unchanged.
void FisherZMatrix(int test, TTestScoreArray& scores);
void ScaleMatrix(int test, TTestScoreArray& scores, Single divisor);

// y0 + (x - x0)(y1 - y0) / (x1 - x0), or y0 when x0 = x1.
Single InterpolateCriticalValue(int x, int x0, int x1, Single y0, Single y1);

// The signed level of t with df degrees of freedom: the number of critical
// values reached by |t| (t = 0 counts as negative), with the sign of t.
// A t of 56789 gives 56789; a df below 1 (no table row) gives 0.
TSignificanceLevel TTestSignificanceLevel(int df, double t);
// The same with the row of df's critical values made beforehand (ignored
// for a df below 1).
TSignificanceLevel TTestSignificanceLevel(int df, const TCriticalRow& row, double t);
// The level of a t that a run computed: a figure, taken as it is whatever it
// comes to (a df below 1 gives 0).
TSignificanceLevel TTestSignificanceLevelOfFigure(int df, double t);
TSignificanceLevel TTestSignificanceLevelOfFigure(int df, const TCriticalRow& row, double t);

// Classifies all 441 cells of the test's block of source into destination
// (56789 stays 56789).  Source and destination may be the same array.
void TTestSignificanceMatrix(const TTestScoreArray& source, TTestScoreArray& destination, int test, int df);

// Level 0..4 of a chi-square value with 1 or 2 degrees of freedom (the value
// must exceed a critical value to reach its level); any other df gives 0.
Byte ChiSquareSignificanceLevel(Byte df, Single chiSquare);

// Chi-square of the 2 x 2 table (a b / c d), columns (a, c) and (b, d) being
// the two samples, with the continuity correction for small or lopsided
// tables; 0 when a sample has fewer than 5 cases or a margin is empty.
Single ChiSquare2x2(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
