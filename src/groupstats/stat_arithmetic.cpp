#include "groupstats/stat_arithmetic.h"

#include <cmath>
#include <limits>

#include "groupstats/significance.h"

namespace {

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
    Binary(a, b, r,
           [](double x, double y) { return Present(x) && Present(y) && y != 0.0 ? x / y : MissingValueD; });
}

void AccumulateStatRecord(const TStatRecord& sum, const TStatRecord& x, TStatRecord& r)
{
    Binary(sum, x, r, [](double s, double v) {
        if (!Present(s)) return v;
        if (!Present(v)) return s;
        return s + v;
    });
}

void CountStatRecord(const TStatRecord& count, const TStatRecord& x, TStatRecord& r)
{
    // The first element counts every call besides the present values; read
    // both operands before the result may overwrite them.
    const double first = count.Anam_Items[0][0][0] + 1.0 + (Present(x.Anam_Items[0][0][0]) ? 1.0 : 0.0);
    Binary(count, x, r, [](double c, double v) { return Present(v) ? c + 1.0 : c; });
    r.Anam_Items[0][0][0] = first;
}

void SquaredDifferenceStatRecords(const TStatRecord& a, const TStatRecord& b, TStatRecord& r)
{
    Binary(a, b, r, [](double x, double y) {
        if (!Present(x) || !Present(y)) return MissingValueD;
        const double d = x - y;
        return Present(d) ? d * d : MissingValueD;
    });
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
    Unary(a, r, [c](double x) { return Present(x) && c != 0.0 ? x / c : MissingValueD; });
}

void SqrtStatRecord(const TStatRecord& a, TStatRecord& r)
{
    Unary(a, r, [](double x) { return Present(x) && x >= 0.0 ? std::sqrt(x) : MissingValueD; });
}

void RoundStatRecord(TStatRecord& a)
{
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
    Ternary(t, na, nb, r, [](double tv, double a, double b) {
        return static_cast<double>(TTestSignificanceLevel(TruncatedDegreesOfFreedom(a + b - 2.0), tv));
    });
}

void CorrelationSignificanceStatRecord(const TStatRecord& r, const TStatRecord& n, TStatRecord& s)
{
    TStatRecord& z = correlationWork[1];
    TStatRecord& m = correlationWork[2];
    FisherZStatRecord(r, z);
    SubtractConstantStatRecord(n, 3.0, m);
    SqrtStatRecord(m, m);
    MultiplyStatRecords(z, m, z);
    SubtractConstantStatRecord(n, 2.0, m);
    TTestLevelsStatRecord(z, m, s);
}

TCountTerms CountTermsOf(double n)
{
    TCountTerms terms{};
    const double c = n;
    terms.Count = c;
    terms.Divisor = Present(c) ? c - 1.0 : MissingValueD;   // SubtractConstant
    double m = Present(c) ? c - 3.0 : MissingValueD;
    terms.Root = Present(m) && m >= 0.0 ? std::sqrt(m) : MissingValueD;
    const double df = Present(c) ? c - 2.0 : MissingValueD;
    terms.Df = TruncatedDegreesOfFreedom(df);
    if (terms.Df >= 1) terms.Row = CriticalTRow(terms.Df);
    return terms;
}

double CorrelationOfProducts(double products, const TCountTerms& n, double sd, double deviation, double& level)
{
    // Each step below is the element rule of the operation named beside it,
    // applied in the same order, so every intermediate value is the same.
    const double divisor = n.Divisor;
    double r = products;
    r = Present(r) && Present(divisor) && divisor != 0.0 ? r / divisor : MissingValueD;   // Divide
    r = Present(r) && sd != 0.0 ? r / sd : MissingValueD;                   // DivideConstant
    r = Present(r) && Present(deviation) && deviation != 0.0 ? r / deviation : MissingValueD;   // Divide
    double z = Present(r) ? static_cast<double>(FisherZ(static_cast<Single>(r))) : MissingValueD;
    const double m = n.Root;
    z = Present(z) && Present(m) ? z * m : MissingValueD;
    level = Present(z) ? static_cast<double>(TTestSignificanceLevel(n.Df, n.Row, z)) : MissingValueD;
    return r;
}

double CorrelationOfProducts(double products, double n, double sd, double deviation, double& level)
{
    // The same steps with the count's terms made here (its critical values
    // only where a level is looked up).
    const double c = n;
    const double divisor = Present(c) ? c - 1.0 : MissingValueD;           // SubtractConstant
    double r = products;
    r = Present(r) && Present(divisor) && divisor != 0.0 ? r / divisor : MissingValueD;   // Divide
    r = Present(r) && sd != 0.0 ? r / sd : MissingValueD;                   // DivideConstant
    r = Present(r) && Present(deviation) && deviation != 0.0 ? r / deviation : MissingValueD;   // Divide
    double z = Present(r) ? static_cast<double>(FisherZ(static_cast<Single>(r))) : MissingValueD;
    double m = Present(c) ? c - 3.0 : MissingValueD;
    m = Present(m) && m >= 0.0 ? std::sqrt(m) : MissingValueD;
    z = Present(z) && Present(m) ? z * m : MissingValueD;
    const double df = Present(c) ? c - 2.0 : MissingValueD;
    level = Present(z) ? static_cast<double>(TTestSignificanceLevel(TruncatedDegreesOfFreedom(df), z)) : MissingValueD;
    return r;
}

void CorrelationsFromProducts(TStatRecord& products, const TStatRecord& n, double sd, const TStatRecord& deviations,
                              TStatRecord& levels)
{
    ForEachActiveRun(
        [sd](int count, double* pr, const double* pn, const double* pd, double* ps) {
            for (int i = 0; i < count; ++i) {
                // The correlation first and the level last, as the steps
                // would leave them were products and levels one record.
                double level = MissingValueD;
                pr[i] = CorrelationOfProducts(pr[i], pn[i], sd, pd[i], level);
                ps[i] = level;
            }
        },
        products, n, deviations, levels);
}
