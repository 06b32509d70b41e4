// Element-wise arithmetic on statistics records.
//
// Each operation applies one rule to every element of the active part of its
// records; elements outside it are neither read nor written.  An element of
// a record of values (an interview's, or a table read back) is missing when
// it holds exactly 56789.  The result may be the same record as any operand:
// every element depends only on the same element of the operands.
//
// The figures a run forms in the cells of the group tables are numbers
// whatever they come to: a sum, a sum of squared deviations or of cross
// products, a mean, a deviation, and what is made of them.  Whether an
// element of a cell has a figure is a state beside it, its count (the
// number of values added into it): with the count 0 the element is empty,
// and only an empty element is written as 56789.  The cell rules below are
// the one place of that rule; a sum is never taken for missing, so a sum
// that comes to 56789 goes on.
#pragma once

#include <cmath>
#include <cstdint>

#include "groupstats/significance.h"
#include "groupstats/stat_record.h"

// r = a + b, a - b, a * b; missing when either is missing.
void AddStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);
void SubtractStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);
void MultiplyStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);
// r = a / b; missing when either is missing or b is 0.
void DivideStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);

// r = sum + x where x is present, else the sum: a sum is a figure, never
// missing, whatever it comes to.
void AccumulateStatRecord(const TStatRecord& sum, const TStatRecord& x, TStatRecord& r);
// r = count + 1 where x is present.  Anam_Items [0][0][0] is raised by one
// more for every call, so it also counts the records.
void CountStatRecord(const TStatRecord& count, const TStatRecord& x, TStatRecord& r);
// r = (a - b)^2; missing when either is missing.
void SquaredDifferenceStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);

// The cell rules, element by element, by the count n of the element.
// A mean where a value was added; an empty element has none.
constexpr bool CellHasMean(double n) { return n > 0.0; }
// A deviation except with one value; without any the deviation is 0 (the
// zero sum divided by -1, a negative zero).
constexpr bool CellHasDeviation(double n) { return n != 1.0; }
inline double CellMean(double sum, double n) { return CellHasMean(n) ? sum / n : MissingValueD; }
inline double CellDeviation(double squares, double n)
{
    return CellHasDeviation(n) ? std::sqrt(squares / (n - 1.0)) : MissingValueD;
}
// What a document prints, and the state that says whether an element has
// a figure: a value read from a case or a stored table is its own state
// (missing when 56789); counts always have one; means and deviations by the
// count beside them; the comparisons by a record of states made with them
// (1 where the comparison has a figure, 0 where not).
enum class TFigureKind : std::uint8_t { Read, Count, Mean, Deviation, Flagged };
constexpr bool FigureHasValue(TFigureKind kind, double state)
{
    switch (kind) {
    case TFigureKind::Read: return state != MissingValueD;
    case TFigureKind::Count: return true;
    case TFigureKind::Mean: return CellHasMean(state);
    case TFigureKind::Deviation: return CellHasDeviation(state);
    case TFigureKind::Flagged: return state != 0.0;
    }
    return false;
}

// The cell rules on whole records.  mean = sum / count where the count is
// above 0, else empty (56789).
void CellMeansStatRecord(const TStatRecord& sum, const TStatRecord& count, TStatRecord& mean);
// squares += (mean - x)^2 where x is present and the cell has a mean.
void AccumulateCellSquaresStatRecord(const TStatRecord& squares, const TStatRecord& mean, const TStatRecord& count,
                                     const TStatRecord& x, TStatRecord& r);
// products += (x - mean) * d where x is present and the cell has a mean.
void AccumulateCellProductsStatRecord(const TStatRecord& products, const TStatRecord& mean, const TStatRecord& count,
                                      const TStatRecord& x, double d, TStatRecord& r);
// deviation = sqrt(squares / (count - 1)); none with one value.
void CellDeviationsStatRecord(const TStatRecord& squares, const TStatRecord& count, TStatRecord& deviation);

// r = a + c, a - c, a * c, a / c; missing where a is missing, and everywhere
// when dividing by 0.
void AddConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r);
void SubtractConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r);
void MultiplyConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r);
void DivideConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r);

// r = sqrt(a); missing where a is missing or negative.
void SqrtStatRecord(const TStatRecord& a, TStatRecord& r);
// Each element to the nearest whole number, halves to the even neighbour.
void RoundStatRecord(TStatRecord& a);
// r = FisherZ(a) in single precision; missing where a is missing.
void FisherZStatRecord(const TStatRecord& a, TStatRecord& r);

// r = the signed significance level of t with df = trunc(df element);
// missing where t is missing.
void TTestLevelsStatRecord(const TStatRecord& t, const TStatRecord& df, TStatRecord& r);
// r = the signed level of t with df = trunc(na + nb - 2) for two samples of
// na and nb cases.
void TwoSampleLevelsStatRecord(const TStatRecord& t, const TStatRecord& na, const TStatRecord& nb, TStatRecord& r);
// s = the signed level of FisherZ(r) * sqrt(n - 3) with df = trunc(n - 2):
// the significance of correlations r over n cases; missing where n < 3.
void CorrelationSignificanceStatRecord(const TStatRecord& r, const TStatRecord& n, TStatRecord& s);
// The correlations of one cell from its cross products, in one pass over the
// records: r = products / (n - 1) / sd / deviation and its level, the
// significance of FisherZ(r) * sqrt(n - 3) with n - 2 degrees of freedom,
// where sd is the reference variable's deviation in the cell (a figure
// other than 0: the caller leaves a cell without one missing).  The
// products, the quotients and the deviation are figures of the cell by its
// count n (cell rules above); r is missing only where a divisor is 0 or the
// element has no deviation, its level also where n < 3.
void CorrelationsFromProducts(TStatRecord& products, const TStatRecord& n, double sd, const TStatRecord& deviations,
                              TStatRecord& levels);
// The same for one element: the correlation from its cross products, count
// and deviation; its level into `level`.
double CorrelationOfProducts(double products, double n, double sd, double deviation, double& level);
// The terms of that which depend on the count alone, made once per count.
struct TCountTerms {
    double Count;
    double Divisor;   // n - 1
    double Root;      // the root of n - 3, where HasRoot
    bool HasRoot;     // n >= 3
    int Df;           // n - 2, cut toward zero
    TCriticalRow Row; // the critical values of Df (Df >= 1)
};
TCountTerms CountTermsOf(double n);
double CorrelationOfProducts(double products, const TCountTerms& n, double sd, double deviation, double& level);

// The degrees of freedom of a count element, cut toward zero.  A value that
// is not a number gives 0 (no level); values beyond the int range saturate.
int TruncatedDegreesOfFreedom(double df);
