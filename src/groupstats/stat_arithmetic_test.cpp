/*
 * Runs the record operations on records whose active part is filled with one value per operand,
 * then compares the active part of the result with one expected number. Missing values, zero
 * divisors and results written over an operand are tried beside plain numbers. The one-pass
 * correlation is held against the same calculation made in separate steps, and the version with
 * prepared count terms against the one that takes the count itself. Those comparisons go by bits,
 * so the order of the divisions matters as much as their outcome.
 */
#include "groupstats/stat_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "groupstats/significance.h"
#include "groupstats/stat_test_support.h"

namespace stat_arithmetic_test {

using zvtest::ActivePartHolds;
using zvtest::InactiveRowsHold;
using zvtest::StatRecordFilled;

// Plays two parts below: the element rules must pass it on as missing, while sums, cross products
// and deviations of a cell must calculate with it as the number 56789.
constexpr double M = MissingValueD;

using BinaryOp = void (*)(const TStatRecord&, const TStatRecord&, TStatRecord&);
using ConstantOp = void (*)(const TStatRecord&, double, TStatRecord&);

struct BinaryCase {
    const char* name;
    BinaryOp op;
    double a, b, expected;
};

// Each case runs on whole records: the rule must hold at every corner of the
// active part, leave the rows past it untouched, and give the same result
// when the result record is the first or the second operand.
TEST(StatArithmetic, BinaryRulesWithTheMissingValue)
{
    // The accumulate rows show that the two operands are not treated alike. A first operand of M
    // is a sum, so adding 5 gives 56794. With both M the result is M because the sum is kept
    // unchanged, not because it counts as missing.
    const BinaryCase cases[] = {
        {"add", AddStatRecords, 2, 3, 5},
        {"add missing", AddStatRecords, M, 3, M},
        {"subtract", SubtractStatRecords, 2, 3, -1},
        {"subtract missing", SubtractStatRecords, 2, M, M},
        {"multiply", MultiplyStatRecords, 2, 3, 6},
        {"multiply missing", MultiplyStatRecords, M, M, M},
        {"divide", DivideStatRecords, 6, 3, 2},
        {"divide by 0", DivideStatRecords, 6, 0, M},
        {"divide missing", DivideStatRecords, M, 3, M},
        {"divide 0", DivideStatRecords, 0, 3, 0},
        {"accumulate into a sum of 56789", AccumulateStatRecord, M, 5, M + 5},
        {"accumulate missing", AccumulateStatRecord, 5, M, 5},
        {"accumulate", AccumulateStatRecord, 2, 3, 5},
        {"accumulate both missing", AccumulateStatRecord, M, M, M},
        {"accumulate into 0", AccumulateStatRecord, 0, 3, 3},
        {"squared difference", SquaredDifferenceStatRecords, 2, 5, 9},
        {"squared difference missing", SquaredDifferenceStatRecords, M, 5, M},
    };
    for (const BinaryCase& c : cases) {
        // Pass 0 writes to a third record, pass 1 over the first operand and pass 2 over the
        // second. The operands are built anew in each pass because an aliased result destroys one
        // of them.
        for (int alias = 0; alias < 3; ++alias) {
            auto a = StatRecordFilled(c.a);
            auto b = StatRecordFilled(c.b);
            auto separate = StatRecordFilled(-7);
            // Marks set past the active rows of the operands. An addition that ran over them would
            // leave -14 in the result, and a plain copy would carry -7 into the separate record.
            a->Test_Res[1][10][0] = b->Test_Res[1][10][0] = -7;
            a->Diff_SSW[16][4][20] = b->Diff_SSW[16][4][20] = -7;
            a->Test_RDQ[4][6][3] = b->Test_RDQ[4][6][3] = -7;
            a->Diff_RDQ[20][20][20] = b->Diff_RDQ[20][20][20] = -7;
            TStatRecord& r = alias == 0 ? *separate : alias == 1 ? *a : *b;
            c.op(*a, *b, r);
            EXPECT_TRUE(ActivePartHolds(r, c.expected)) << c.name << " alias " << alias;
            // The separate record was given no marks and must still hold 0 there; an operand used
            // as the result must keep its own -7.
            EXPECT_TRUE(InactiveRowsHold(r, alias == 0 ? 0.0 : -7.0)) << c.name << " alias " << alias;
        }
    }
}

TEST(StatArithmetic, ConstantRulesSquareRootAndRounding)
{
    struct Case {
        const char* name;
        // The common signature lets operations with a constant and those without one share a
        // table; each lambda binds its own constant.
        std::function<void(const TStatRecord&, TStatRecord&)> op;
        double a, expected;
    };
    // A present value divided by 0 and the root of -4 must come out as missing, not as infinity or
    // NaN. The transform of 1 would be infinite, so the expected figure is that of 0.99999.
    const Case cases[] = {
        {"add constant", [](auto& a, auto& r) { AddConstantStatRecord(a, 50, r); }, 2, 52},
        {"add constant to missing", [](auto& a, auto& r) { AddConstantStatRecord(a, 50, r); }, M, M},
        {"count minus 1", [](auto& a, auto& r) { SubtractConstantStatRecord(a, 1, r); }, 7, 6},
        {"missing minus 1", [](auto& a, auto& r) { SubtractConstantStatRecord(a, 1, r); }, M, M},
        {"times 10", [](auto& a, auto& r) { MultiplyConstantStatRecord(a, 10, r); }, 2.5, 25},
        {"divide by constant", [](auto& a, auto& r) { DivideConstantStatRecord(a, 4, r); }, 2, 0.5},
        {"divide present by 0", [](auto& a, auto& r) { DivideConstantStatRecord(a, 0, r); }, 2, M},
        {"sqrt", [](auto& a, auto& r) { SqrtStatRecord(a, r); }, 9, 3},
        {"sqrt 0", [](auto& a, auto& r) { SqrtStatRecord(a, r); }, 0, 0},
        {"sqrt negative", [](auto& a, auto& r) { SqrtStatRecord(a, r); }, -4, M},
        {"sqrt missing", [](auto& a, auto& r) { SqrtStatRecord(a, r); }, M, M},
        {"fisher z", [](auto& a, auto& r) { FisherZStatRecord(a, r); }, 0.5, static_cast<double>(FisherZ(0.5f))},
        {"fisher z of 1", [](auto& a, auto& r) { FisherZStatRecord(a, r); }, 1, static_cast<double>(FisherZ(0.99999f))},
        {"fisher z missing", [](auto& a, auto& r) { FisherZStatRecord(a, r); }, M, M},
    };
    for (const Case& c : cases) {
        auto a = StatRecordFilled(c.a);
        auto r = StatRecordFilled(-7);
        c.op(*a, *r);
        EXPECT_TRUE(ActivePartHolds(*r, c.expected)) << c.name;
        // The in-place run comes second because it overwrites the input that the first run still
        // needs.
        c.op(*a, *a);
        EXPECT_TRUE(ActivePartHolds(*a, c.expected)) << c.name << " in place";
    }

    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. The missing value
    // is a whole number and comes through rounding unchanged.
    for (const auto& [value, rounded] : std::initializer_list<std::pair<double, double>>{
             {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {-0.5, -0.0}, {M, M}}) {
        auto a = StatRecordFilled(value);
        RoundStatRecord(*a);
        EXPECT_TRUE(ActivePartHolds(*a, rounded)) << value;
    }
}

TEST(StatArithmetic, CountsPresentValuesAndCallsInTheFirstElement)
{
    auto counts = StatRecordFilled(0);
    auto allMissing = StatRecordFilled(M);
    // With no value present, only the first element moves: it gains 1 for the record itself, and
    // its neighbours stay at 0.
    CountStatRecord(*counts, *allMissing, *counts);
    EXPECT_EQ(counts->Anam_Items[0][0][0], 1.0);
    EXPECT_EQ(counts->Anam_Items[0][0][1], 0.0);
    EXPECT_EQ(counts->Syn_Diff[20][30], 0.0);

    auto present = StatRecordFilled(4.5);
    CountStatRecord(*counts, *present, *counts);
    CountStatRecord(*counts, *present, *counts);
    // The first call left 1. Each of the two later calls adds 1 for the record and 1 for the
    // present value, which makes 5, while other elements reach only 2.
    EXPECT_EQ(counts->Anam_Items[0][0][0], 1.0 + 2 * 2);
    EXPECT_EQ(counts->Test_Res[1][9][20], 2.0);
    EXPECT_EQ(counts->prognose_vergleich_f[11], 2.0);

    // The result may be the counted record itself.
    auto x = StatRecordFilled(4.5);
    auto zero = StatRecordFilled(0);
    CountStatRecord(*zero, *x, *x);
    EXPECT_EQ(x->Anam_Items[0][0][0], 2.0);
    EXPECT_EQ(x->Anam_RDQ[3], 1.0);
}

TEST(StatArithmetic, SignificanceLevelsFromRecords)
{
    // The 10.9 degrees of freedom are cut to 10, the same number that samples of 5 and 7 cases
    // give further down, so both ways must reach level 2.
    auto t = StatRecordFilled(2.24);
    auto df = StatRecordFilled(10.9);
    auto r = StatRecordFilled(0);
    TTestLevelsStatRecord(*t, *df, *r);
    EXPECT_TRUE(ActivePartHolds(*r, 2));
    auto missingT = StatRecordFilled(M);
    TTestLevelsStatRecord(*missingT, *df, *r);
    EXPECT_TRUE(ActivePartHolds(*r, M));

    auto na = StatRecordFilled(5);
    auto nb = StatRecordFilled(7);
    TwoSampleLevelsStatRecord(*t, *na, *nb, *r);   // df 10
    EXPECT_TRUE(ActivePartHolds(*r, 2));
    // Two samples of one case give 1 + 1 - 2 = 0 degrees of freedom. The level is then 0, a
    // figure, and not missing, because t itself is present.
    auto one = StatRecordFilled(1);
    TwoSampleLevelsStatRecord(*t, *one, *one, *r);   // df 0: no table row
    EXPECT_TRUE(ActivePartHolds(*r, 0));
    TwoSampleLevelsStatRecord(*missingT, *na, *nb, *r);
    EXPECT_TRUE(ActivePartHolds(*r, M));

    // Cutting toward zero turns -0.5 into 0, not -1. NaN and 1e300 need rules of their own because
    // converting them directly to int is undefined in C++.
    EXPECT_EQ(TruncatedDegreesOfFreedom(10.9), 10);
    EXPECT_EQ(TruncatedDegreesOfFreedom(-0.5), 0);
    EXPECT_EQ(TruncatedDegreesOfFreedom(std::nan("")), 0);
    EXPECT_EQ(TruncatedDegreesOfFreedom(1e300), std::numeric_limits<int>::max());
}

TEST(StatArithmetic, CorrelationSignificanceByFisherZ)
{
    struct Case {
        double r, n, level;
    };
    // Three cases are the smallest count with a level: the root of 3 - 3 is 0, so z is 0 whatever
    // r is. With two cases the root would be of a negative number, hence missing.
    const Case cases[] = {
        {0.5, 30, 3},    // z = 0.5493 * sqrt(27) = 2.854, df 28
        {-0.5, 30, -3},
        {0.5, 2, M},     // n < 3
        {0.5, 3, 0},     // z = 0, level 0 with df 1
        {1.0, 30, 4},    // r = 1 is taken as 0.99999
        {M, 30, M},
    };
    for (const Case& c : cases) {
        auto r = StatRecordFilled(c.r);
        auto n = StatRecordFilled(c.n);
        CorrelationSignificanceStatRecord(*r, *n, *r);   // result into an operand
        EXPECT_TRUE(ActivePartHolds(*r, c.level)) << c.r << " " << c.n;
    }
}


// The one-pass finishing of a correlation cell against the operations it
// stands for, bit for bit over the whole active part: counts that make the
// divisors 0 or negative, a deviation 0, and products that give
// correlations beyond 1.  Where no figure comes to 56789 the steps agree.
TEST(StatArithmetic, CorrelationsFromProductsEqualTheSteps)
{
    struct Case {
        double products, n, sd, deviation;
    };
    // A count of 0 makes the divisor -1 and turns the zero product into a negative zero; a count
    // of 1 makes it 0 and the result missing. The row with 900 gives 900 / 11 / 0.5 / 0.25, about
    // 654.5, far outside the range of a true correlation.
    const Case cases[] = {
        {12.5, 30, 1.5, 2.0},  {-12.5, 30, 1.5, 2.0}, {0.0, 0, 1.5, 2.0},  {3.0, 1, 1.5, 2.0},
        {3.0, 2, 1.5, 2.0},    {3.0, 3, 0.7, 2.0},    {3.0, 12, 0.7, 0.0},
        {900.0, 12, 0.5, 0.25}, {0.1, 1e6, 3.0, 0.01},
    };
    // Comparing the bytes tells 0.0 from -0.0, which an ordinary comparison would take as equal.
    // One differing run is enough to clear the flag, and nothing sets it again.
    const auto sameBits = [](const TStatRecord& a, const TStatRecord& b) {
        bool same = true;
        ForEachActiveRun(
            [&same](int count, const double* pa, const double* pb) {
                if (std::memcmp(pa, pb, static_cast<std::size_t>(count) * sizeof(double)) != 0) same = false;
            },
            a, b);
        return same;
    };
    for (const Case& c : cases) {
        const auto n = StatRecordFilled(c.n);
        const auto deviations = StatRecordFilled(c.deviation);
        auto stepped = StatRecordFilled(c.products);
        auto steppedLevels = StatRecordFilled(7.0);
        auto divisor = StatRecordFilled(0.0);
        // The divisions follow the order n - 1, sd, deviation. Each one rounds, so another order
        // could change the last bits and fail the comparison even with the same formula.
        SubtractConstantStatRecord(*n, 1.0, *divisor);
        DivideStatRecords(*stepped, *divisor, *stepped);
        DivideConstantStatRecord(*stepped, c.sd, *stepped);
        DivideStatRecords(*stepped, *deviations, *stepped);
        CorrelationSignificanceStatRecord(*stepped, *n, *steppedLevels);

        auto fused = StatRecordFilled(c.products);
        auto fusedLevels = StatRecordFilled(7.0);
        CorrelationsFromProducts(*fused, *n, c.sd, *deviations, *fusedLevels);
        EXPECT_TRUE(sameBits(*fused, *stepped)) << c.products << " " << c.n << " " << c.deviation;
        EXPECT_TRUE(sameBits(*fusedLevels, *steppedLevels)) << c.products << " " << c.n << " " << c.deviation;
    }

    // Cross products, quotients and deviations of 56789 are figures of the
    // cell: the correlation is made of them as of any other number.
    const Case figures[] = {{M, 12, 0.7, 2.0}, {3.0 * 56789.0 * 11.0, 12, 1.0, 56789.0}, {56789.0 * 11.0, 12, 1.0, 1.0}};
    // The separate steps would take 56789 for missing, so the expected figures are worked out
    // directly here. In the second case 3 * 56789 * 11 is divided by 11 and by a deviation of
    // 56789, which gives 3; in the third the correlation itself comes to 56789 and must still get
    // a level.
    for (const Case& c : figures) {
        const auto n = StatRecordFilled(c.n);
        const auto deviations = StatRecordFilled(c.deviation);
        auto r = StatRecordFilled(c.products);
        auto levels = StatRecordFilled(7.0);
        CorrelationsFromProducts(*r, *n, c.sd, *deviations, *levels);
        const double expected = c.products / (c.n - 1) / c.sd / c.deviation;
        EXPECT_TRUE(ActivePartHolds(*r, expected)) << c.products << " " << c.deviation;
        // The correlation is narrowed to single precision before the transform, as the record
        // operation does. With 12 cases the root is 3 and the degrees of freedom are 10.
        const double z = static_cast<double>(FisherZ(static_cast<Single>(expected))) * std::sqrt(c.n - 3);
        EXPECT_TRUE(ActivePartHolds(*levels, TTestSignificanceLevel(static_cast<int>(c.n) - 2, z))) << c.products;
    }
}

// The correlation of one element with its count's terms made beforehand,
// bit for bit against the element made with the count: counts from none to
// beyond the interpolated rows of critical values, missing counts, and
// products around every level.
TEST(StatArithmetic, CountTermsGiveTheCorrelationOfTheCount)
{
    const auto bits = [](double v) {
        std::uint64_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    // The list adds a missing, a negative and two fractional counts and a very large one to the
    // whole numbers from 0 to 130. The value 2.5 lies between the limits for a divisor and for a
    // root.
    std::vector<double> counts = {M, -1.0, 0.5, 2.5, 1e6};
    for (int n = 0; n <= 130; ++n) counts.push_back(n);
    for (const double n : counts)
        for (const double products : {M, 0.0, 0.3, -0.3, 2.0, -7.5, 40.0, -400.0, 1e5})
            for (const double deviation : {M, 0.0, 0.8, 3.0}) {
                // The two levels start out different, so the comparison also fails if neither call
                // writes its level.
                double level = 1.0, levelOfTerms = 2.0;
                const double r = CorrelationOfProducts(products, n, 1.25, deviation, level);
                const double rOfTerms = CorrelationOfProducts(products, CountTermsOf(n), 1.25, deviation, levelOfTerms);
                EXPECT_EQ(bits(r), bits(rOfTerms)) << n << " " << products << " " << deviation;
                EXPECT_EQ(bits(level), bits(levelOfTerms)) << n << " " << products << " " << deviation;
            }
}

} // namespace stat_arithmetic_test
