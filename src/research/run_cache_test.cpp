// The run cache gives back what it kept, element for element, from memory
// and from its temporary file.
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "groupstats/stat_record.h"
#include "research/run_cache.h"
#include "research/sparse_record.h"

namespace run_cache_test {

std::vector<std::uint64_t> Active(const TStatRecord& r)
{
    std::vector<std::uint64_t> bits;
    ForEachActiveRun(
        [&](int n, const double* p) {
            for (int i = 0; i < n; ++i) bits.push_back(std::bit_cast<std::uint64_t>(p[i]));
        },
        r);
    return bits;
}

class RunCacheTest : public ::testing::Test {
protected:
    RunCacheTest()
    {
        InitCatalogue();
        for (auto& r : records) {
            r = std::make_unique<TStatRecord>();
            SetStatRecordMissing(*r);
        }
        // Present values at the edges of the runs, signed zeros, a value
        // next to the missing one, a run across a whole field, and nothing.
        TStatRecord& a = *records[0];
        a.Anam_Items[0][0][0] = -0.0;
        a.Anam_Items[30][60][8] = 56789.000000001;
        for (int t = 0; t <= 25; ++t) a.Anam_RDQ[t] = 100 + t;
        a.Test_Res[1][ActiveTestRowLast(1)][20] = 1e-300;
        a.Syn_Diff[20][30] = -7.25;
        TStatRecord& b = *records[1];
        b.prognose_vergleich_f[11] = 0.0;
        for (int c = 0; c <= 20; ++c) b.Diff_SSW[20][0][c] = c * 0.5;
        // Whole numbers on both sides of the short code's bound, and values
        // that only their 8 bytes give back.
        const double wholes[] = {-1.0, 1.0, 536870911.0, -536870911.0, 536870912.0, -536870912.0,
                                 4294967296.0, -1e15, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), 0.5, -3.0};
        int at = 0;
        for (double v : wholes) b.Anam_Diff_Items[12][at++][3] = v;
        ClearStatRecord(*records[2]);   // every element present (0)
    }
    std::unique_ptr<TStatRecord> records[4];
};

// Each record kept whole or as its present elements (whose entries may run
// across the runs of the walk).
TEST_F(RunCacheTest, EveryRecordComesBackElementForElement)
{
    for (const bool fromPresent : {false, true})
    for (std::size_t bound : {std::size_t{256} << 20, std::size_t{1000}, std::size_t{0}}) {
        SCOPED_TRACE(fromPresent ? "kept as present elements" : "kept whole");
        RunCacheMemoryBound = bound;
        TRunCache cache;
        TPresentFields kept;
        for (const auto& r : records) {
            kept.From(*r);
            ASSERT_TRUE(fromPresent ? cache.Add(kept) : cache.Add(*r));
        }
        ASSERT_EQ(cache.Count(), 4u);
        auto loaded = std::make_unique<TStatRecord>();
        const TActiveLayout layout;
        TPresentFields present, expected;
        for (std::size_t i : {3u, 0u, 2u, 1u, 0u}) {
            ClearStatRecord(*loaded);
            cache.Load(i, *loaded);
            EXPECT_TRUE(Active(*loaded) == Active(*records[i])) << "record " << i << " bound " << bound;
            // The present elements straight from the entry, as the record has them.
            cache.LoadPresent(i, layout, present);
            expected.From(*records[i]);
            ASSERT_EQ(present.Size(), expected.Size()) << "record " << i;
            ASSERT_TRUE(present.HasPositions());
            for (std::size_t k = 0; k < present.Size(); ++k) {
                EXPECT_EQ(present.Place(k), expected.Place(k));
                EXPECT_EQ(present.Position(k), expected.Position(k));
                EXPECT_EQ(layout.Place(present.Position(k)), present.Place(k));
                EXPECT_EQ(std::bit_cast<std::uint64_t>(present.Value(k)), std::bit_cast<std::uint64_t>(expected.Value(k)));
            }
        }
        if (bound == 0) {
            EXPECT_EQ(cache.MemoryBytes(), 0u);
            EXPECT_GT(cache.FileBytes(), 0u);
        } else if (bound > 1000) {
            EXPECT_EQ(cache.FileBytes(), 0u);
        }
    }
    RunCacheMemoryBound = std::size_t{256} << 20;
}

// Whole numbers, of which a record mostly holds, take a byte or two each
// in memory, not the 8 of a double.
TEST_F(RunCacheTest, WholeNumbersAreKeptShort)
{
    auto record = std::make_unique<TStatRecord>();
    SetStatRecordMissing(*record);
    int n = 0;
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= 60; ++i)
            for (int c = 0; c <= 8; ++c, ++n) record->Anam_Items[t][i][c] = (n % 3) - 1 + (n % 7) * 4;
    TRunCache cache;
    ASSERT_TRUE(cache.Add(*record));
    EXPECT_LE(cache.MemoryBytes(), static_cast<std::size_t>(2 * n));
    auto loaded = std::make_unique<TStatRecord>();
    cache.Load(0, *loaded);
    EXPECT_TRUE(Active(*loaded) == Active(*record));
}

} // namespace run_cache_test
