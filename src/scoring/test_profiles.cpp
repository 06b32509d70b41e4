// The second half of the test scoring: strengths-weaknesses distribution,
// personality share, floor and ceiling classes, situation-boundness,
// situation share, scale intercorrelations and the comparison across tests.
#include <algorithm>
#include <array>
#include <cmath>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/options_data.h"
#include "groupstats/significance.h"
#include "scoring/test_scoring.h"
#include "scoring/test_scoring_steps.h"

namespace zv::scoring {
namespace {

constexpr std::int32_t kOffenceTest = 3;   // KV-TAT, offender version only

// The signed count of whole standard deviations between x and the mean. For x 75, m 50, sd 10 the
// distance 25 is first below k * sd at k = 3, which gives 2; x 25 gives -2. A distance of exactly
// 2 sd already counts as 2. With sd 0 no k matches and the class is 0, as it is from 99 deviations
// on.
template <class F>
std::int32_t ClassOf(F x, F m, F sd)
{
    const F distance = x < m ? m - x : x - m;
    const std::int32_t sign = x < m ? -1 : 1;
    for (std::int32_t k = 1; k <= 99; ++k)
        if (distance < static_cast<F>(k) * sd) return sign * (k - 1);
    return 0;
}

struct CellRef {
    int row = 0, col = 0;
};
// Upper bound for the cells of one block; S and D must stay within 20, as the 21-wide arrays below
// also require.
constexpr int kBlockCells = 21 * 21;

// The SSV of the present tableau values among the cells.
void SsvOf(TestPass& p, const CellRef* cells, int count)
{
    // Missing cells are squeezed out of the values, while present remembers at the same index
    // which cell each value came from, so the results can be written back there.
    std::array<double, kBlockCells> values{};
    std::array<CellRef, kBlockCells> present{};
    int n = 0;
    for (int k = 0; k < count; ++k) {
        const double v = p.Tableau(cells[k].row, cells[k].col);
        if (IsMissing(v)) continue;
        values[static_cast<std::size_t>(n)] = v;
        present[static_cast<std::size_t>(n)] = cells[k];
        ++n;
    }
    double mean = 0, sd = 0;
    // With fewer than two values there is no deviation, and the cells keep whatever they held
    // before.
    if (!MeanAndDeviation(std::span<const double>(values.data(), static_cast<std::size_t>(n)), mean, sd)) return;
    for (int k = 0; k < n; ++k) {
        const CellRef c = present[static_cast<std::size_t>(k)];
        const double x = values[static_cast<std::size_t>(k)];
        p.At(TestSsvDeviation, c.row, c.col) = SsvDeviationOf(x, mean);
        p.At(TestSsvClass, c.row, c.col) = SsvClassOf(x, mean, sd);
    }
}

// Four groups are compared, each against its own mean and deviation: the inner cells, the scale
// values in row 0, the situation values in column 0 and, for tests with a standard scoring, the
// ICD-11 columns. Mixing them in one call would measure sums against shares.
void StrengthsWeaknesses(TestPass& p)
{
    std::array<CellRef, kBlockCells> cells{};
    int n = 0;
    for (int s = 1; s <= p.S; ++s)
        for (int d = 1; d <= p.D; ++d) cells[static_cast<std::size_t>(n++)] = {s, d};
    SsvOf(p, cells.data(), n);

    n = 0;
    for (int d = 1; d <= p.D; ++d) cells[static_cast<std::size_t>(n++)] = {0, d};
    SsvOf(p, cells.data(), n);

    if (p.S > 1) {
        n = 0;
        for (int s = 1; s <= p.S; ++s) cells[static_cast<std::size_t>(n++)] = {s, 0};
        SsvOf(p, cells.data(), n);
    }

    if (TestStandardScoringFlags[p.test] != 0) {
        n = 0;
        for (int c = Icd11NEG; c <= Icd11BOR; ++c) cells[static_cast<std::size_t>(n++)] = {Icd11Row(p.S), c};
        SsvOf(p, cells.data(), n);
    }
}

// The share of scales whose class stands out in more than half of the
// situations.
void PersonalityShare(TestPass& p)
{
    double& pk = p.Tableau(SummaryRow(p.S), SummaryPK);
    // An empty tableau clears the share, so that no earlier result stays behind; with one or two
    // situations the cell is left untouched instead.
    if (IsMissing(p.Tableau(0, 0))) {
        pk = MissingValueD;
        return;
    }
    if (p.S <= 2) return;
    int standing = 0;
    for (int d = 1; d <= p.D; ++d) {
        int count = 0;
        for (int s = 1; s <= p.S; ++s) {
            const double k = p.At(TestSsvClass, s, d);
            if (!IsMissing(k) && k != 0.0) ++count;
        }
        // The count is held against all S situations, and missing classes count as not standing
        // out. With S = 4 a scale needs 3 situations, since exactly half is not enough.
        if (count > 0.5 * p.S) ++standing;
    }
    pk = standing * 100.0 / p.D;
}

// Floor and ceiling classes: a rule matches when the value lies at or above
// (or at or below, or exactly on) its bound; a later match overrides.
enum class Bound { AtLeast, AtMost, Exactly };
struct BdeRule {
    Bound kind;
    double bound;
    std::int32_t level;
};
using BdeRules = std::array<BdeRule, 6>;

// The rules run from mild to extreme on each side, because the last match wins: 92 first gets 1,
// then 2. Sorting them the other way would reduce every extreme value to level 1 or -1.
constexpr BdeRules kShareRules{{{Bound::AtLeast, 80, 1},
                               {Bound::AtLeast, 90, 2},
                               {Bound::AtLeast, 95, 3},
                               {Bound::AtMost, 20, -1},
                               {Bound::AtMost, 10, -2},
                               {Bound::AtMost, 5, -3}}};
// These bounds mirror around 0 rather than 50: a value of 15 is low under the share rules but gets
// no level here.
constexpr BdeRules kBipolarValueRules{{{Bound::AtLeast, 80, 1},
                                      {Bound::AtLeast, 90, 2},
                                      {Bound::AtLeast, 95, 3},
                                      {Bound::AtMost, -80, -1},
                                      {Bound::AtMost, -90, -2},
                                      {Bound::AtMost, -95, -3}}};

// The sums of a scale's I items in one situation: 3I is the highest sum of
// a unipolar test, +-1.5I the ends of a bipolar one.
BdeRules TableauRules(bool bipolar, double items)
{
    // For 5 items the sums 13, 14 and 15 give 1, 2 and 3, while 2, 1 and 0 give -1, -2 and -3. The
    // comparison is exact, so a sum of 12.5 gets no level.
    if (!bipolar)
        return {{{Bound::Exactly, 3 * items - 2, 1},
                 {Bound::Exactly, 3 * items - 1, 2},
                 {Bound::Exactly, 3 * items, 3},
                 {Bound::Exactly, 2, -1},
                 {Bound::Exactly, 1, -2},
                 {Bound::Exactly, 0, -3}}};
    // For 5 items the upper bounds are 5.5, 6.5 and 7.5. They fall on halves when the number of
    // items is odd, so a whole sum of 6 can match as "at least" but could never match exactly.
    return {{{Bound::AtLeast, 1.5 * items - 2, 1},
             {Bound::AtLeast, 1.5 * items - 1, 2},
             {Bound::AtLeast, 1.5 * items, 3},
             {Bound::AtMost, 2 - 1.5 * items, -1},
             {Bound::AtMost, 1 - 1.5 * items, -2},
             {Bound::AtMost, -1.5 * items, -3}}};
}

// The level is left as it was when no rule matches, which lets several rule sets be applied to one
// cell in turn.
void Apply(const BdeRules& rules, double x, std::int32_t& level)
{
    for (const BdeRule& r : rules) {
        const bool match = r.kind == Bound::AtLeast ? x >= r.bound : r.kind == Bound::AtMost ? x <= r.bound : x == r.bound;
        if (match) level = r.level;
    }
}

void FloorAndCeiling(TestPass& p)
{
    const BdeRules& rowRules = p.negatesDeficits ? kBipolarValueRules : kShareRules;
    const BdeRules inner = TableauRules(p.negatesDeficits, p.I);
    for (int s = 0; s <= p.S; ++s)
        for (int d = 0; d <= p.D; ++d) {
            const double x = p.Tableau(s, d);
            if (IsMissing(x)) continue;
            std::int32_t level = 0;
            // The corner cell passes through both the row rules and the share rules; where both
            // match, the share rules applied second decide.
            if (s == 0) Apply(rowRules, x, level);
            if (d == 0) Apply(kShareRules, x, level);
            if (s > 0 && d > 0) Apply(inner, x, level);
            p.At(TestBde, s, d) = level;
        }
}

// The tableau block rows 0..S, columns 0..D with its gaps filled: the values
// the situation-boundness and the intercorrelations are formed from.  The
// tableau itself keeps its gaps.
struct Completed {
    std::array<std::array<double, 21>, 21> x{};
    std::array<std::array<bool, 21>, 21> filled{};
};

Completed Complete(TestPass& p)
{
    Completed c;
    // The divisor must not be 0; ProfileOneTest calls this with at least three situations counted.
    const double n = p.situationsWithDeficitShare;
    for (int s = 0; s <= p.S; ++s)
        for (int d = 0; d <= p.D; ++d) {
            const double v = p.Tableau(s, d);
            const bool gap = IsMissing(v);
            c.filled[s][d] = gap;
            c.x[s][d] = !gap ? v : d == 0 ? 0.0 : p.scales[static_cast<std::size_t>(d)].codeSum / n;
        }
    return c;
}

double OneDecimal(double a) { return RoundHalfEven(a * 10.0) / 10.0; }
// A sum of 0 returns 0, which the quotient A / B later recognises as having no spread.
double RootOrZero(double sum, double divisor) { return sum <= 0 ? 0.0 : std::sqrt(sum / divisor); }

// How much each cell, scale and situation differs from the other situations
// of the test, as significance levels of A / B (mean absolute difference
// over its spread), signed by the side of the mean the value lies on.
void SituationBoundness(TestPass& p, const Completed& c)
{
    const int S = p.S, D = p.D;
    const auto& x = c.x;
    const auto diff = [&x](int s, int u, int d) { return std::fabs(x[s][d] - x[u][d]); };

    // A is the mean absolute difference, B its spread, T their quotient and g the sign; index 0
    // stands for a whole scale or situation. Take one scale with the values 2, 4 and 9: for the
    // first situation the differences are 2 and 7, so A is 4.5, B is the root of 12.5 / 1 = 3.54
    // and T is about 1.27. B is formed around the rounded A, so A must be complete first.
    std::array<std::array<double, 21>, 21> A{}, B{}, T{};
    std::array<std::array<int, 21>, 21> g{};
    std::array<double, 21> situationSums{};
    for (int d = 1; d <= D; ++d) {
        double total = 0;
        for (int s = 1; s <= S; ++s) {
            double sum = 0;
            for (int u = 1; u <= S; ++u)
                if (u != s) sum += diff(s, u, d);
            A[s][d] = OneDecimal(sum / (S - 1));
            total += sum;
            situationSums[s] += sum;
        }
        // Every ordered pair counts, so three situations give 6 differences: with 2, 4 and 9 the
        // sums 9, 7 and 12 make 28 / 6, rounded to 4.7.
        A[0][d] = OneDecimal(total / (S * (S - 1)));
    }
    for (int s = 1; s <= S; ++s) A[s][0] = OneDecimal(situationSums[s] / (D * (S - 1)));
    A[0][0] = 0;

    double scaleValueMean = 0, deficitShareMean = 0;
    for (int d = 1; d <= D; ++d) scaleValueMean += x[0][d];
    scaleValueMean /= D;
    for (int s = 1; s <= S; ++s) deficitShareMean += x[s][0];
    deficitShareMean /= S;
    for (int d = 1; d <= D; ++d) {
        double mean = 0;
        for (int s = 1; s <= S; ++s) mean += x[s][d];
        mean /= S;
        // A value exactly on the mean counts as the upper side, so the sign is never 0 and cannot
        // wipe out a level.
        for (int s = 1; s <= S; ++s) g[s][d] = x[s][d] >= mean ? 1 : -1;
        g[0][d] = x[0][d] >= scaleValueMean ? 1 : -1;
    }
    for (int s = 1; s <= S; ++s) g[s][0] = x[s][0] >= deficitShareMean ? 1 : -1;
    g[0][0] = 1;

    for (int d = 1; d <= D; ++d) {
        double total = 0;
        for (int s = 1; s <= S; ++s) {
            double sum = 0;
            for (int u = 1; u <= S; ++u) {
                if (u == s) continue;
                const double own = diff(s, u, d) - A[s][d];
                const double scale = diff(s, u, d) - A[0][d];
                sum += own * own;
                total += scale * scale;
            }
            // S - 1 differences less one; this divisor is why at least three situations are
            // needed.
            B[s][d] = RootOrZero(sum, S - 2);
        }
        B[0][d] = RootOrZero(total, S * (S - 1) - 1);
    }
    for (int s = 1; s <= S; ++s) {
        double sum = 0;
        for (int d = 1; d <= D; ++d)
            for (int u = 1; u <= S; ++u) {
                if (u == s) continue;
                const double e = diff(s, u, d) - A[s][0];
                sum += e * e;
            }
        B[s][0] = RootOrZero(sum, D * (S - 1) - 1);
    }

    for (int s = 0; s <= S; ++s)
        for (int d = 0; d <= D; ++d) {
            // Equal differences leave no spread; T is then set to 0 instead of dividing by zero.
            T[s][d] = B[s][d] == 0.0 ? 0.0 : A[s][d] / B[s][d];
            p.At(TestSgb, s, d) = T[s][d];
        }
    TTestScoreArray& sgb = p.record.TestScores[TestSgb];
    TTestSignificanceMatrix(sgb, sgb, p.test, S - 1);
    // Scale and situation margins rest on more differences than a single cell, so their levels are
    // formed from T with their own counts: for S = 4 and D = 5 these are 12 and 15. They follow
    // the matrix call so that these values are the ones that stay.
    for (int d = 1; d <= D; ++d) p.At(TestSgb, 0, d) = TTestSignificanceLevel(S * (S - 1), T[0][d]);
    for (int s = 1; s <= S; ++s) p.At(TestSgb, s, 0) = TTestSignificanceLevel(D * (S - 1), T[s][0]);

    for (int s = 0; s <= S; ++s)
        for (int d = 0; d <= D; ++d) {
            double& level = p.At(TestSgb, s, d);
            // Estimated cells get level 0, because their value says nothing about the situation
            // itself; the others take the side of the mean as their sign.
            level = c.filled[s][d] ? 0.0 : static_cast<double>(static_cast<std::int32_t>(level) * g[s][d]);
        }
}

// The share of the cells that are bound to their situation.
void SituationShare(TestPass& p)
{
    double& sit = p.Tableau(SummaryRow(p.S), SummarySIT);
    // Same pattern as PersonalityShare: an empty tableau clears the cell, one or two situations
    // leave it alone.
    if (IsMissing(p.Tableau(0, 0))) {
        sit = MissingValueD;
        return;
    }
    if (p.S <= 2) return;
    int bound = 0;
    for (int s = 1; s <= p.S; ++s)
        for (int d = 1; d <= p.D; ++d) {
            const double level = p.At(TestSgb, s, d);
            if (!IsMissing(level) && level != 0.0) ++bound;
        }
    // The divisor is all S * D cells, including those without a level: 6 bound cells with S = 4
    // and D = 5 give 30.
    sit = bound * 100.0 / (p.S * p.D);
}

// Pearson correlations of every pair of scales across the situations, as
// Fisher z times sqrt(S - 3), and their significance levels.
void ScaleIntercorrelations(TestPass& p, const Completed& c)
{
    const int S = p.S, D = p.D;
    const auto& x = c.x;
    // The clearing covers the whole matrix and not just D x D, so no pairs from an earlier run
    // remain; both limits keep it within index 20.
    const int lastRow = std::min<std::int32_t>(CorrelationMatrixMaxRow, 20);
    const int lastCol = std::min<std::int32_t>(CorrelationMatrixMaxCol, 20);
    for (int r = 0; r <= lastRow; ++r)
        for (int col = 0; col <= lastCol; ++col) p.At(TestScaleCorrelation, r, col) = MissingValueD;

    std::array<double, 21> mean{}, sd{};
    for (int d = 1; d <= D; ++d) {
        for (int s = 1; s <= S; ++s) mean[d] += x[s][d];
        mean[d] /= S;
        double squares = 0;
        for (int s = 1; s <= S; ++s) squares += (x[s][d] - mean[d]) * (x[s][d] - mean[d]);
        sd[d] = std::sqrt(squares / (S - 1));
    }
    for (int d = 1; d <= D; ++d)
        for (int e = 1; e <= D; ++e) {
            double r = 0;
            // A scale with the same value in every situation has no deviation; its correlations,
            // even with itself, are set to 0 instead of dividing by zero.
            if (sd[d] != 0.0 && sd[e] != 0.0) {
                double products = 0;
                for (int s = 1; s <= S; ++s) products += (x[s][d] - mean[d]) * (x[s][e] - mean[e]);
                r = products / (S - 1) / (sd[d] * sd[e]);
            }
            p.At(TestScaleCorrelation, d, e) = r;
        }

    TTestScoreArray& correlations = p.record.TestScores[TestScaleCorrelation];
    // The three calls build on each other: correlations become Fisher z, z is scaled, and the
    // levels go to TestKom while the scaled values stay in their own array. The factor is the
    // standard error of a Fisher z from S values, 0.5 for S = 7.
    FisherZMatrix(p.test, correlations);
    ScaleMatrix(p.test, correlations, 1.0f / std::sqrt(static_cast<Single>(S - 3)));
    TTestSignificanceMatrix(correlations, p.record.TestScores[TestKom], p.test, S - 2);
}

} // namespace

std::int32_t SsvClassOf(double x, double m, double sd) { return ClassOf(x, m, sd); }
std::int32_t SsvClassOf(float x, float m, float sd) { return ClassOf(x, m, sd); }

// Uses the sample deviation with n - 1: 2, 4 and 9 have mean 5, squares 26 and deviation sqrt(13),
// about 3.61. Below two values it returns false and leaves mean and sd unchanged, so callers must
// check the result.
bool MeanAndDeviation(std::span<const double> values, double& mean, double& sd)
{
    if (values.size() < 2) return false;
    double sum = 0;
    for (double v : values) sum += v;
    mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    sd = std::sqrt(squares / static_cast<double>(values.size() - 1));
    return true;
}

double SsvDeviationOf(double x, double m) { return RoundHalfEven((x - m) * 100.0) / 100.0; }

// The order matters: PersonalityShare reads the classes StrengthsWeaknesses has just written,
// SituationShare reads the levels of SituationBoundness, and the count of situations must be known
// before Complete divides by it.
void ProfileOneTest(TestPass& p)
{
    StrengthsWeaknesses(p);
    PersonalityShare(p);
    FloorAndCeiling(p);
    p.situationsWithDeficitShare = 0;
    for (int s = 1; s <= p.S; ++s)
        if (!IsMissing(p.Tableau(s, 0))) ++p.situationsWithDeficitShare;
    // Situation-boundness needs three situations with a deficit share, the
    // intercorrelations four (their degrees of freedom S - 2 and the factor
    // sqrt(S - 3) stay positive).
    Completed completed;
    if (p.situationsWithDeficitShare >= 3) {
        completed = Complete(p);
        SituationBoundness(p, completed);
    }
    SituationShare(p);
    // Four situations imply the branch for three has run, so completed is filled here.
    if (p.situationsWithDeficitShare >= 4) ScaleIntercorrelations(p, completed);
}

namespace {

// The pool of one summary column over all tests, in single precision.
struct Pool {
    // Room for one summary value from each of 20 tests plus up to 20 situation values per test,
    // 420 in all.
    std::array<float, 20 + 20 * 20> values{};
    int size = 0;
    void Add(double v)
    {
        if (!IsMissing(v)) values[static_cast<std::size_t>(size++)] = static_cast<float>(v);
    }
};

// The summary rows follow the situations, so a test with too many of them would place rows beyond
// index 20; the loops over the tests below skip it.
bool HasSummaryRows(std::int32_t test) { return ScaleDeficitRow(TestSituationCounts[test]) <= 20; }

} // namespace

// Needs the tableaus of all tests to be finished, because each summary column is pooled over them
// before any single test is rated against the pool.
void CompareAcrossTests(Befragung& record)
{
    auto& scores = record.TestScores;
    // Blanked before pooling; otherwise old values of this test would shift the mean and deviation
    // for the other tests.
    if (!CriminalityOptionFlag)
        for (int a = TestTableau; a <= TestKom; ++a) FillAll(scores[a][kOffenceTest], MissingValueD);

    for (std::int32_t t = 1; t <= 20; ++t) {
        if (!HasSummaryRows(t)) continue;
        const int S = TestSituationCounts[t];
        // Copies the overall value into the summary row, so that the column loop below can treat
        // it like any other summary column.
        scores[TestTableau][t][SummaryRow(S)][SummaryRdq] = scores[TestTableau][t][0][0];
    }

    for (int c = 0; c < SummaryColumnCount; ++c) {
        Pool pool;
        for (std::int32_t t = 1; t <= 20; ++t) {
            if (!HasSummaryRows(t)) continue;
            const int S = TestSituationCounts[t];
            pool.Add(scores[TestTableau][t][SummaryRow(S)][c]);
            // The single situations widen the pool and so influence mean and deviation, but only
            // the summary cells are rated against it. A test with one situation contributes just
            // its summary value.
            if (S > 1 && c == SummaryRdq)
                for (int s = 1; s <= S; ++s) pool.Add(scores[TestRdq][t][s][0]);
            if (S > 1 && c == SummaryDEA)
                for (int s = 1; s <= S; ++s) pool.Add(scores[TestTableau][t][s][0]);
        }
        // One value has no deviation; the cells of this column then stay as they are.
        if (pool.size < 2) continue;
        float sum = 0;
        for (int k = 0; k < pool.size; ++k) sum += pool.values[static_cast<std::size_t>(k)];
        const float mean = sum / static_cast<float>(pool.size);
        float squares = 0;
        for (int k = 0; k < pool.size; ++k) {
            const float e = pool.values[static_cast<std::size_t>(k)] - mean;
            squares += e * e;
        }
        const float sd = std::sqrt(squares / static_cast<float>(pool.size - 1));
        for (std::int32_t t = 1; t <= 20; ++t) {
            if (!HasSummaryRows(t)) continue;
            const int row = SummaryRow(TestSituationCounts[t]);
            const double v = scores[TestTableau][t][row][c];
            if (IsMissing(v)) continue;
            const float x = static_cast<float>(v);
            const float hundredths = std::nearbyint((x - mean) * 100.0f);
            // Rounding a tiny negative difference such as -0.3 hundredths yields negative zero;
            // adding 0.0 turns it into plain 0.
            scores[TestSsvDeviation][t][row][c] = static_cast<double>(hundredths) / 100.0 + 0.0;
            scores[TestSsvClass][t][row][c] = SsvClassOf(x, mean, sd);
        }
    }

    // Runs after the column loop because it copies that loop's results to the corner cell and the
    // ICD-11 row, so each shows the same rating as the summary row.
    for (std::int32_t t = 1; t <= 20; ++t) {
        if (!HasSummaryRows(t)) continue;
        const int S = TestSituationCounts[t];
        for (int a : {TestSsvDeviation, TestSsvClass}) {
            scores[a][t][0][0] = scores[a][t][SummaryRow(S)][SummaryRdq];
            scores[a][t][Icd11Row(S)][Icd11DEA] = scores[a][t][SummaryRow(S)][SummaryDEA];
        }
    }
}

} // namespace zv::scoring
