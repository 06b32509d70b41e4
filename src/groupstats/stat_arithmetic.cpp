/*
 * Does arithmetic on whole statistics records, element by element, with missing values carried
 * through. Small lambdas say what happens to one element; Unary, Binary and Ternary apply them
 * over the runs that ForEachActiveRun hands out. Sums and counts are gathered first, means are
 * made from them, and squares and products of deviations are then accumulated against those means.
 * Correlations and their levels come last, either by whole-record steps through shared work
 * records or element by element from accumulated products.
 */
#include "groupstats/stat_arithmetic.h"

#include <cmath>
#include <limits>

#include "groupstats/significance.h"

namespace {

// Each result element depends only on the element at the same index, read before it is written, so
// the result may be the operand itself, as in RoundStatRecord. Binary and Ternary work the same
// way.
template <class Op>
void Unary(const TStatRecord& a, TStatRecord& r, Op op)
{
    ForEachActiveRun(
        [&op](int n, const double* pa, double* pr) {
            for (int i = 0; i < n; ++i) pr[i] = op(pa[i]);
        },
        a, r);
}

template <class Op>
void Binary(const TStatRecord& a, const TStatRecord& b, TStatRecord& r, Op op)
{
    ForEachActiveRun(
        [&op](int n, const double* pa, const double* pb, double* pr) {
            for (int i = 0; i < n; ++i) pr[i] = op(pa[i], pb[i]);
        },
        a, b, r);
}

template <class Op>
void Ternary(const TStatRecord& a, const TStatRecord& b, const TStatRecord& c, TStatRecord& r, Op op)
{
    ForEachActiveRun(
        [&op](int n, const double* pa, const double* pb, const double* pc, double* pr) {
            for (int i = 0; i < n; ++i) pr[i] = op(pa[i], pb[i], pc[i]);
        },
        a, b, c, r);
}

// The comparison is exact, so a NaN counts as present and flows on through the arithmetic.
constexpr bool Present(double v) { return v != MissingValueD; }

// Working records of the correlation significance, allocated once.
LazyBlock<Bounded<TStatRecord, 1, 2>> correlationWork;

} // namespace

void AddStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r)
{
    Binary(a, b, r, [](double x, double y) { return Present(x) && Present(y) ? x + y : MissingValueD; });
}

void SubtractStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r)
{
    Binary(a, b, r, [](double x, double y) { return Present(x) && Present(y) ? x - y : MissingValueD; });
}

void MultiplyStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r)
{
    Binary(a, b, r, [](double x, double y) { return Present(x) && Present(y) ? x * y : MissingValueD; });
}

void DivideStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r)
{
    // A zero divisor makes the element missing, so no infinity gets into the record.
    Binary(a, b, r,
           [](double x, double y) { return Present(x) && Present(y) && y != 0.0 ? x / y : MissingValueD; });
}

void AccumulateStatRecord(const TStatRecord& sum, const TStatRecord& x, TStatRecord& r)
{
    // Only the added value is tested. The running sum has to start as a figure such as 0, since a
    // missing marker in it would be added to like any number.
    Binary(sum, x, r, [](double s, double v) { return Present(v) ? s + v : s; });
}

void CountStatRecord(const TStatRecord& count, const TStatRecord& x, TStatRecord& r)
{
    // The first element counts every call besides the present values; read
    // both operands before the result may overwrite them.
    const double first = count.Anam_Items[0][0][0] + 1.0 + (Present(x.Anam_Items[0][0][0]) ? 1.0 : 0.0);
    Binary(count, x, r, [](double c, double v) { return Present(v) ? c + 1.0 : c; });
    // Set after the pass, which has just written an ordinary count here. From a count of 4, a
    // present value makes this element 6 and a missing one 5, while other elements become 5 or
    // stay 4.
    r.Anam_Items[0][0][0] = first;
}

void SquaredDifferenceStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r)
{
    Binary(a, b, r, [](double x, double y) {
        if (!Present(x) || !Present(y)) return MissingValueD;
        const double d = x - y;
        return d * d;
    });
}

void CellMeansStatRecord(const TStatRecord& sum, const TStatRecord& count, TStatRecord& mean)
{
    Binary(sum, count, mean, [](double s, double n) { return CellMean(s, n); });
}

// The means and counts must be finished before the first call, so the data are gone through a
// second time for this. With a mean of 3, a value of 5 adds 4 to the squares.
void AccumulateCellSquaresStatRecord(const TStatRecord& squares, const TStatRecord& mean, const TStatRecord& count,
                                     const TStatRecord& x, TStatRecord& r)
{
    ForEachActiveRun(
        [](int n, const double* ps, const double* pm, const double* pn, const double* px, double* pr) {
            for (int i = 0; i < n; ++i) {
                if (!Present(px[i]) || !CellHasMean(pn[i])) {
                    // The old sum is copied even when nothing is added, because the result may be
                    // another record than squares.
                    pr[i] = ps[i];
                    continue;
                }
                const double d = pm[i] - px[i];
                pr[i] = ps[i] + d * d;
            }
        },
        squares, mean, count, x, r);
}

// Each call adds (x - mean) * d with a single d for all elements. CorrelationsFromProducts later
// divides the finished sums by n - 1 and both deviations, so d must itself be a deviation from a
// mean, that of the variable whose sd is passed there.
void AccumulateCellProductsStatRecord(const TStatRecord& products, const TStatRecord& mean, const TStatRecord& count,
                                      const TStatRecord& x, double d, TStatRecord& r)
{
    ForEachActiveRun(
        [d](int n, const double* ps, const double* pm, const double* pn, const double* px, double* pr) {
            for (int i = 0; i < n; ++i)
                pr[i] = Present(px[i]) && CellHasMean(pn[i]) ? ps[i] + (px[i] - pm[i]) * d : ps[i];
        },
        products, mean, count, x, r);
}

void CellDeviationsStatRecord(const TStatRecord& squares, const TStatRecord& count, TStatRecord& deviation)
{
    Binary(squares, count, deviation, [](double s, double n) { return CellDeviation(s, n); });
}

void AddConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r)
{
    Unary(a, r, [c](double x) { return Present(x) ? x + c : MissingValueD; });
}

void SubtractConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r)
{
    Unary(a, r, [c](double x) { return Present(x) ? x - c : MissingValueD; });
}

void MultiplyConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r)
{
    Unary(a, r, [c](double x) { return Present(x) ? x * c : MissingValueD; });
}

void DivideConstantStatRecord(const TStatRecord& a, double c, TStatRecord& r)
{
    // A zero constant makes every element missing, not only some of them.
    Unary(a, r, [c](double x) { return Present(x) && c != 0.0 ? x / c : MissingValueD; });
}

void SqrtStatRecord(const TStatRecord& a, TStatRecord& r)
{
    // A negative value has no root and becomes missing; CorrelationSignificanceStatRecord relies
    // on this for counts below 3.
    Unary(a, r, [](double x) { return Present(x) && x >= 0.0 ? std::sqrt(x) : MissingValueD; });
}

void RoundStatRecord(TStatRecord& a)
{
    // Halves follow the current rounding mode, by default to the even neighbour: 2.5 becomes 2 and
    // 3.5 becomes 4. The missing marker is a whole number and comes through unchanged without a
    // test.
    Unary(a, a, [](double x) { return std::nearbyint(x); });
}

void FisherZStatRecord(const TStatRecord& a, TStatRecord& r)
{
    Unary(a, r, [](double x) {
        return Present(x) ? static_cast<double>(FisherZ(static_cast<Single>(x))) : MissingValueD;
    });
}

int TruncatedDegreesOfFreedom(double df)
{
    // Converting a NaN or an out-of-range double to int is undefined, so these cases are settled
    // before the cast. A NaN becomes 0, which the level functions treat as having no table row.
    if (std::isnan(df)) return 0;
    if (df >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (df <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(df);   // cuts toward zero
}

void TTestLevelsStatRecord(const TStatRecord& t, const TStatRecord& df, TStatRecord& r)
{
    Binary(t, df, r, [](double tv, double d) {
        return Present(tv) ? static_cast<double>(TTestSignificanceLevel(TruncatedDegreesOfFreedom(d), tv))
                           : MissingValueD;
    });
}

void TwoSampleLevelsStatRecord(const TStatRecord& t, const TStatRecord& na, const TStatRecord& nb, TStatRecord& r)
{
    // Counts of 10 and 12 give df 20. A missing t needs no test here, as TTestSignificanceLevel
    // hands it back as missing.
    Ternary(t, na, nb, r, [](double tv, double a, double b) {
        return static_cast<double>(TTestSignificanceLevel(TruncatedDegreesOfFreedom(a + b - 2.0), tv));
    });
}

// Tests z * sqrt(n - 3) against the t table with n - 2 df. For r = 0.5 and n = 28 that is 0.5493 *
// 5 = 2.75 with df 26, which reaches 2.06 but not 2.78: level 2. Only the last step writes to s,
// after r and n have been read for the last time, so s may be either of them.
void CorrelationSignificanceStatRecord(const TStatRecord& r, const TStatRecord& n, TStatRecord& s)
{
    TStatRecord& z = correlationWork[1];
    TStatRecord& m = correlationWork[2];
    FisherZStatRecord(r, z);
    SubtractConstantStatRecord(n, 3.0, m);
    SqrtStatRecord(m, m);
    MultiplyStatRecords(z, m, z);
    // The second work record now turns from the root into the df, which is possible only because
    // the root is already multiplied into z.
    SubtractConstantStatRecord(n, 2.0, m);
    TTestLevelsStatRecord(z, m, s);
}

// Prepares all that depends on the count alone, so that elements sharing one count need neither a
// new root nor a new table lookup.
TCountTerms CountTermsOf(double n)
{
    TCountTerms terms{};
    terms.Count = n;
    terms.Divisor = n - 1.0;
    // A count of 3 still has a root, 0, and df 1; it yields level 0, not a missing level.
    terms.HasRoot = n - 3.0 >= 0.0;
    terms.Root = terms.HasRoot ? std::sqrt(n - 3.0) : MissingValueD;
    terms.Df = TruncatedDegreesOfFreedom(n - 2.0);
    // Below df 1 the row stays zero, which does no harm because the level functions return before
    // looking at it.
    if (terms.Df >= 1) terms.Row = CriticalTRow(terms.Df);
    return terms;
}

namespace {

// r of one element and whether it has one: a quotient of figures, missing
// only where a divisor is 0 or the element has no deviation.
bool CorrelationOf(double products, double n, double divisor, double sd, double deviation, double& r)
{
    // All divisors are checked before the first division. With products 12, n 5, sd 2 and
    // deviation 3 the steps give 12 / 4 = 3, then 1.5, then r = 0.5.
    if (divisor == 0.0 || sd == 0.0 || !CellHasDeviation(n) || deviation == 0.0) return false;
    r = products / divisor;
    r = r / sd;
    r = r / deviation;
    return true;
}

} // namespace

double CorrelationOfProducts(double products, const TCountTerms& n, double sd, double deviation, double& level)
{
    double r = 0.0;
    // Set before the first return, so the caller never sees an old level. With a count below 3 the
    // correlation can still be returned while its level stays missing.
    level = MissingValueD;
    if (!CorrelationOf(products, n.Count, n.Divisor, sd, deviation, r)) return MissingValueD;
    if (n.HasRoot) {
        const double z = static_cast<double>(FisherZ(static_cast<Single>(r))) * n.Root;
        // z is a computed figure, so the variant without a missing check is used.
        level = static_cast<double>(TTestSignificanceLevelOfFigure(n.Df, n.Row, z));
    }
    return r;
}

double CorrelationOfProducts(double products, double n, double sd, double deviation, double& level)
{
    // The same steps with the count's terms made here (its critical values
    // only where a level is looked up).
    double r = 0.0;
    level = MissingValueD;
    if (!CorrelationOf(products, n, n - 1.0, sd, deviation, r)) return MissingValueD;
    if (n - 3.0 >= 0.0) {
        const double z = static_cast<double>(FisherZ(static_cast<Single>(r))) * std::sqrt(n - 3.0);
        level = static_cast<double>(TTestSignificanceLevelOfFigure(TruncatedDegreesOfFreedom(n - 2.0), z));
    }
    return r;
}

// The products are overwritten by the correlations, so a record can go through this only once; a
// second pass would take correlations for products. The count and the deviation are looked up per
// element, while sd is one figure for the whole record.
void CorrelationsFromProducts(TStatRecord& products, const TStatRecord& n, double sd, const TStatRecord& deviations,
                              TStatRecord& levels)
{
    ForEachActiveRun(
        [sd](int count, double* pr, const double* pn, const double* pd, double* ps) {
            for (int i = 0; i < count; ++i) {
                // The correlation first and the level last, as the steps
                // would leave them were products and levels one record.
                double level = MissingValueD;
                // The old product is passed by value and so is read before its place takes the
                // correlation.
                pr[i] = CorrelationOfProducts(pr[i], pn[i], sd, pd[i], level);
                ps[i] = level;
            }
        },
        products, n, deviations, levels);
}
