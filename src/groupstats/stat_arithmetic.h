// Element-wise arithmetic on statistics records.
//
// Each operation applies one rule to every element of the active part of its
// records; elements outside it are neither read nor written.  An element is
// missing when it holds exactly 56789.  The result may be the same record as
// any operand: every element depends only on the same element of the
// operands.
#pragma once

#include "groupstats/significance.h"
#include "groupstats/stat_record.h"

// r = a + b, a - b, a * b; missing when either is missing.
void AddStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);
void SubtractStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);
void MultiplyStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);
// r = a / b; missing when either is missing or b is 0.
void DivideStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);

// r = sum + x; a missing sum takes x, a missing x leaves the sum.
void AccumulateStatRecord(const TStatRecord& sum, const TStatRecord& x, TStatRecord& r);
// r = count + 1 where x is present.  Anam_Items [0][0][0] is raised by one
// more for every call, so it also counts the records.
void CountStatRecord(const TStatRecord& count, const TStatRecord& x, TStatRecord& r);
// r = (a - b)^2; missing when either is missing.
void SquaredDifferenceStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r);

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
// records: leaves products and levels exactly as
//   SubtractConstantStatRecord(n, 1.0, d); DivideStatRecords(products, d, products);
//   DivideConstantStatRecord(products, sd, products);
//   DivideStatRecords(products, deviations, products);
//   CorrelationSignificanceStatRecord(products, n, levels);
// would, where sd is the reference variable's deviation in the cell.
void CorrelationsFromProducts(TStatRecord& products, const TStatRecord& n, double sd, const TStatRecord& deviations,
                              TStatRecord& levels);
// The same for one element: the correlation from its cross products, count
// and deviation; its level into `level`.
double CorrelationOfProducts(double products, double n, double sd, double deviation, double& level);
// The terms of that which depend on the count alone, made once per count.
struct TCountTerms {
    double Count;
    double Divisor;   // n - 1
    double Root;      // the root of n - 3
    int Df;           // n - 2, cut toward zero
    TCriticalRow Row; // the critical values of Df (Df >= 1)
};
TCountTerms CountTermsOf(double n);
double CorrelationOfProducts(double products, const TCountTerms& n, double sd, double deviation, double& level);

// The degrees of freedom of a count element, cut toward zero.  A value that
// is not a number gives 0 (no level); values beyond the int range saturate.
int TruncatedDegreesOfFreedom(double df);
