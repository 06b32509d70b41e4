// The operations over the present elements leave the group records exactly
// as the whole-record operations do, on records with missing, present and
// awkward values on both sides.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"
#include "research/sparse_record.h"

namespace sparse_record_test {

std::vector<std::uint64_t> Bits(const TStatRecord& r)
{
    std::vector<std::uint64_t> bits;
    ForEachActiveRun(
        [&](int n, const double* p) {
            for (int i = 0; i < n; ++i) bits.push_back(std::bit_cast<std::uint64_t>(p[i]));
        },
        r);
    return bits;
}

// A record whose active elements are missing with the given share and else
// hold small whole numbers, halves, zeros of both signs or large values.
std::unique_ptr<TStatRecord> RandomRecord(std::mt19937& random, double missingShare)
{
    auto r = std::make_unique<TStatRecord>();
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<int> kind(0, 5);
    ForEachActiveRun(
        [&](int n, double* p) {
            for (int i = 0; i < n; ++i) {
                // The draw lies in [0, 1), so a share of 1.0 makes every active element missing
                // and 0.0 makes none missing.
                if (share(random) < missingShare) {
                    p[i] = MissingValueD;
                    continue;
                }
                switch (kind(random)) {
                case 0: p[i] = 0.0; break;
                case 1: p[i] = -0.0; break;
                // Half below the missing marker, so a presence test with a tolerance or a rounding
                // step would wrongly drop it.
                case 2: p[i] = 56788.5; break;
                case 3: p[i] = share(random) * 1e6; break;
                // Kinds 4 and 5 land here and draw again: 0 to 5 less 2.5 gives -2.5 to 2.5 in
                // steps of 1.
                default: p[i] = static_cast<double>(kind(random)) - 2.5; break;
                }
            }
        },
        *r);
    return r;
}

// A count record: each element 0 (an empty element) with the given share,
// else 1 to 3.
std::unique_ptr<TStatRecord> RandomCounts(std::mt19937& random, double emptyShare)
{
    auto r = std::make_unique<TStatRecord>();
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<int> count(1, 3);
    ForEachActiveRun(
        [&](int n, double* p) {
            for (int i = 0; i < n; ++i) p[i] = share(random) < emptyShare ? 0.0 : static_cast<double>(count(random));
        },
        *r);
    return r;
}

// Copies the active elements only, walking both records in step. The others keep what the target
// held, which does no harm here because Bits reads the active part alone.
void CopyActive(const TStatRecord& from, TStatRecord& to)
{
    ForEachActiveRun(
        [](int n, const double* a, double* b) {
            for (int i = 0; i < n; ++i) b[i] = a[i];
        },
        from, to);
}

// The catalogue is set up before any test body runs, since the active runs that all helpers walk
// follow from it. The fixed seed gives each test the same sequence of draws on every run.
class SparseRecordTest : public ::testing::Test {
protected:
    SparseRecordTest() { InitCatalogue(); }
    std::mt19937 random{20261217};
};

TEST_F(SparseRecordTest, EachOperationMatchesItsWholeRecordForm)
{
    const auto dense = std::make_unique<TStatRecord>();
    TPresentFields present;
    // From a nearly empty interview record to a full one; crossed with the three table shares this
    // gives nine pairings, each running every operation.
    for (double sparse : {0.97, 0.5, 0.0}) {
        const auto x = RandomRecord(random, sparse);
        const auto mean = RandomRecord(random, 0.3);
        const auto counts = RandomCounts(random, 0.3);
        // Taken once for each x and only read afterwards, so all operations below work from the
        // same present elements.
        present.From(*x);
        for (double tableMissing : {1.0, 0.4, 0.0}) {
            const auto table = RandomRecord(random, tableMissing);
            // Runs both forms from the same starting table and compares the results bit by bit.
            // The table itself is never changed, so each check starts afresh; dense is reused
            // because CopyActive overwrites every element that Bits will read.
            const auto check = [&](const char* what, auto&& whole, auto&& over) {
                CopyActive(*table, *dense);
                auto mine = std::make_unique<TStatRecord>();
                CopyActive(*table, *mine);
                whole(*dense);
                over(*mine);
                EXPECT_TRUE(Bits(*dense) == Bits(*mine)) << what << " x missing " << sparse << " table missing "
                                                         << tableMissing;
            };
            check(
                "count", [&](TStatRecord& r) { CountStatRecord(r, *x, r); },
                [&](TStatRecord& r) { CountPresent(r, present); });
            check(
                "sum", [&](TStatRecord& r) { AccumulateStatRecord(r, *x, r); },
                [&](TStatRecord& r) { AccumulatePresent(r, present); });
            // Count and sum in one pass, the sum into a table of its own.
            const auto sum = RandomRecord(random, tableMissing);
            // Copied from sum before the check, because the one-pass form adds into sum itself
            // while the whole-record form adds into this copy.
            const auto sumWhole = std::make_unique<TStatRecord>();
            CopyActive(*sum, *sumWhole);
            check(
                "count and sum",
                [&](TStatRecord& r) {
                    CountStatRecord(r, *x, r);
                    AccumulateStatRecord(*sumWhole, *x, *sumWhole);
                },
                [&](TStatRecord& r) { CountAndAccumulatePresent(r, *sum, present); });
            // The check above compares only the count tables, so the two sums are compared here,
            // after both forms have run.
            EXPECT_TRUE(Bits(*sumWhole) == Bits(*sum)) << "sum beside the count, x missing " << sparse;
            // The mean of a cell is a figure wherever its count is above
            // 0, whatever it holds (56789 too).
            check(
                "squared deviations",
                [&](TStatRecord& r) { AccumulateCellSquaresStatRecord(r, *mean, *counts, *x, r); },
                [&](TStatRecord& r) { AccumulateSquaredDeviations(r, *mean, *counts, present); });
            // A factor of 0.0 still matters: adding 0.0 to a cell holding -0.0 turns it into 0.0,
            // so a form that skipped such products would differ in its bits.
            for (double d : {1.5, -0.25, 0.0}) {
                check(
                    "products", [&](TStatRecord& r) { AccumulateCellProductsStatRecord(r, *mean, *counts, *x, d, r); },
                    [&](TStatRecord& r) { AccumulateProducts(r, *mean, *counts, present, d); });
            }
        }
    }
}

TEST_F(SparseRecordTest, PresentFieldsNameTheirElements)
{
    auto x = std::make_unique<TStatRecord>();
    // Everything starts missing, so exactly the two elements set below are present. One of them is
    // -0.0, which a test for nonzero values would lose.
    SetStatRecordMissing(*x);
    x->Anam_RDQ[3] = 2.5;
    x->Syn_Diff[20][30] = -0.0;
    TPresentFields present;
    present.From(*x);
    ASSERT_EQ(present.Size(), 2u);
    // Computes the place as From does, as the distance in doubles from the start of the record.
    const auto place = [&](const double& element) {
        return static_cast<std::uint32_t>(&element - reinterpret_cast<const double*>(x.get()));
    };
    EXPECT_EQ(present.At(place(x->Anam_RDQ[3])), 2.5);
    // The sign is tested because -0.0 equals 0.0 in a plain comparison.
    EXPECT_TRUE(std::signbit(present.At(place(x->Syn_Diff[20][30]))));
    // The neighbour of a present element was never stored, so the search runs to the end and gives
    // the marker.
    EXPECT_EQ(present.At(place(x->Anam_RDQ[4])), MissingValueD);
}

} // namespace sparse_record_test
