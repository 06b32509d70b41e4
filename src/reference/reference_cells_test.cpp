/*
 * Checks that the global tables T_MEA, T_DEV and T_NNN are filled completely, repeatably and only
 * in the intended elements. Each test that loads values calls ResetNormTables first, then runs
 * either the whole chain, T_Werte_laden, or ApplyReferenceCells for a single element, and compares
 * bytes, counts or single cells with the reset state. Because the tables are shared by the whole
 * program, a test cannot rely on what an earlier one left in them. The last test touches no table:
 * it passes pairs of cells to FirstInvalidReferenceCell and checks which row is refused first.
 */
#include "reference/reference_cells.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/norm_tables.h"
#include "reference/reference_test_support.h"
#include "reference/t_msn.h"

namespace reference_cells_test {

using enum NormField;
using zvtest::SameRecordBytes;

// A copy of the three tables' bytes, to compare loads byte for byte.
std::vector<unsigned char> TableBytes()
{
    // The means take the first third, the deviations the second and the counts the last, so
    // comparing two of these vectors compares all three tables at once.
    std::vector<unsigned char> bytes(3 * sizeof(TNormTable));
    std::memcpy(bytes.data(), &T_MEA, sizeof(TNormTable));
    std::memcpy(bytes.data() + sizeof(TNormTable), &T_DEV, sizeof(TNormTable));
    std::memcpy(bytes.data() + 2 * sizeof(TNormTable), &T_NNN, sizeof(TNormTable));
    return bytes;
}

TEST(ReferenceLoading, ResetAndLoadLeaveEmptyElementsAndLoadTwiceIsIdentical)
{
    ResetNormTables();
    T_Werte_laden();
    const auto first = TableBytes();

    // Every element not filled by a loader holds 56789 / 56789 / 0: every
    // element outside the outpatient time points of groups 1 to 3 and
    // outside the offender groups 4 to 9.
    auto blank = std::make_unique<TNormRecord>();
    // Two blanks are needed because the reset state differs by table: means and deviations hold
    // the missing marker, counts hold 0.
    auto blankCounts = std::make_unique<TNormRecord>();
    SetNormRecordMissing(*blank);
    ClearNormRecord(*blankCounts);
    // True for the elements that the loaders fill. Element [3,4] gives true and [2,5] false;
    // groups 1 to 3 contribute 3 + 2 + 3 = 8 elements and groups 4 to 9 all 42.
    const auto builtIn = [](int g, int k) {
        return (g <= 3 && k >= 4 && k <= 6 && !(g == 2 && k == 5)) || g >= 4;
    };
    for (int g = 1; g <= 9; ++g)
        for (int k = 1; k <= 7; ++k) {
            if (builtIn(g, k)) continue;
            EXPECT_TRUE(SameRecordBytes(T_MEA[g][k], *blank)) << g << "," << k;
            EXPECT_TRUE(SameRecordBytes(T_DEV[g][k], *blank)) << g << "," << k;
            EXPECT_TRUE(SameRecordBytes(T_NNN[g][k], *blankCounts)) << g << "," << k;
        }

    // The first repeat loads over filled tables and would show values that add up; the second
    // starts from the reset state and would show a load that depends on what was there before.
    T_Werte_laden();
    EXPECT_EQ(TableBytes(), first);
    ResetNormTables();
    T_Werte_laden();
    EXPECT_EQ(TableBytes(), first);
}

TEST(ReferenceLoading, TheWholeChainStoresEveryBuiltInCell)
{
    ResetNormTables();
    T_Werte_laden();
    // 140,347 cells (421,041 values), 6847 of them for groups 1 and 2;
    // every element of the offender groups 4 to 9 holds cells, and only
    // these 13 elements of groups 1 to 3 stay as the reset left them
    const std::set<std::pair<int, int>> empty = {{1, 1}, {1, 2}, {1, 3}, {1, 7}, {2, 1}, {2, 2}, {2, 3},
                                                 {2, 5}, {2, 7}, {3, 1}, {3, 2}, {3, 3}, {3, 7}};
    int all = 0, firstGroups = 0;
    for (int g = 1; g <= 9; ++g)
        for (int k = 1; k <= 7; ++k) {
            const int cells = zvtest::CountAll(g, k);
            all += cells;
            if (g <= 2) firstGroups += cells;
            // Comparing the two truth values fails in both directions: for a listed element that
            // has gained cells and for an unlisted one that has none.
            EXPECT_EQ(cells == 0, empty.contains({g, k})) << g << "," << k;
        }
    EXPECT_EQ(all, 140347);
    EXPECT_EQ(3 * all, 421041);
    EXPECT_EQ(firstGroups, 6847);
    ResetNormTables();
}

TEST(ReferenceLoading, InstallSetsTheCatalogueHook)
{
    // The hook is cleared first, so a pointer left by earlier code cannot make the test pass.
    CatalogueServices().LoadReferenceValues = nullptr;
    InstallReferenceValues();
    EXPECT_EQ(CatalogueServices().LoadReferenceValues, &T_Werte_laden);
}

constexpr ReferenceCell kSample[] = {
    {Anam_RDQ, {0}, 146.716, 17.259, 2347},
    {Test_Res, {1, 9, 0}, 0, 0, 542},
    {Test_RDQ, {1, 0, 3}, 98.5, 12.25, 40},
    {Test_RDQ, {1, 2, 0}, 101.0, 11.0, 40},
    {Syn_Var, {9, 1}, 2.5, 1.0, 640},
    {MSI, {8, 1}, 0.25, 0.5, 10},
};
// The sample is checked during compilation, so a row out of order or out of range stops the build
// before any test runs.
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kSample)>::value);

TEST(ReferenceLoading, ApplyWritesOnlyItsOwnElement)
{
    ResetNormTables();
    auto blank = std::make_unique<TNormRecord>();
    SetNormRecordMissing(*blank);

    ApplyReferenceCells(3, 6, kSample);
    EXPECT_EQ(T_MEA[3][6].Anam_RDQ[0], 146.716);
    EXPECT_EQ(T_DEV[3][6].Anam_RDQ[0], 17.259);
    EXPECT_EQ(T_NNN[3][6].Anam_RDQ[0], 2347.0);
    EXPECT_EQ(T_MEA[3][6].Test_Res[1][9][0], 0.0);
    EXPECT_EQ(T_DEV[3][6].Test_Res[1][9][0], 0.0);
    EXPECT_EQ(T_NNN[3][6].Test_Res[1][9][0], 542.0);
    EXPECT_EQ(T_MEA[3][6].Test_RDQ[1][0][3], 98.5);
    EXPECT_EQ(T_MEA[3][6].Syn_Var[9][1], 2.5);
    EXPECT_EQ(T_NNN[3][6].MSI[8][1], 10.0);
    // The neighbour of a written cell in the same record keeps the reset state: 56789 as its mean
    // and 0 as its count.
    EXPECT_EQ(T_MEA[3][6].Anam_RDQ[1], MissingValueD);
    EXPECT_EQ(T_NNN[3][6].Anam_RDQ[1], 0.0);
    EXPECT_TRUE(SameRecordBytes(T_MEA[3][5], *blank));
    EXPECT_TRUE(SameRecordBytes(T_MEA[4][6], *blank));
    ResetNormTables();
}

TEST(ReferenceCells, TheDataFormRejectsWhatTheGeneratorNeverWrites)
{
    struct Case {
        const char* what;
        ReferenceCell cells[2];
        // Index of the row that must be refused, 0 or 1, or -1 when both rows are valid. For a
        // repeated or misplaced cell it is the second row, 1, since the first is fine by itself.
        int firstInvalid;
    };
    const Case cases[] = {
        {"in order", {{Anam_RDQ, {25}, 1, 1, 10}, {Anam_RDQ_korr, {0}, 1, 1, 10}}, -1},
        {"sections before fields", {{Test_SSW, {1, 0, 0}, 1, 1, 10}, {Diff_Res, {1, 0, 0}, 1, 1, 10}}, -1},
        {"MSI comes last", {{Syn_Diff, {20, 30}, 1, 1, 10}, {MSI, {1, 0}, 1, 1, 10}}, -1},
        {"dimension section before situation section",
         {{Test_RDQ, {2, 0, 1}, 1, 1, 10}, {Test_RDQ, {1, 1, 0}, 1, 1, 10}}, -1},
        {"repeated", {{Anam_RDQ, {3}, 1, 1, 10}, {Anam_RDQ, {3}, 1, 1, 10}}, 1},
        {"out of order", {{Anam_RDQ, {4}, 1, 1, 10}, {Anam_RDQ, {3}, 1, 1, 10}}, 1},
        {"topic 26", {{Anam_RDQ, {26}, 1, 1, 10}, {Anam_RDQ_korr, {0}, 1, 1, 10}}, 0},
        {"unused index set", {{Anam_RDQ, {1, 1}, 1, 1, 10}, {Anam_RDQ_korr, {0}, 1, 1, 10}}, 0},
        {"test 0", {{Test_Res, {0, 0, 0}, 1, 1, 10}, {Test_SSW, {1, 0, 0}, 1, 1, 10}}, 0},
        {"RDQ at [t,0,0]", {{Test_Res, {1, 0, 0}, 1, 1, 10}, {Test_RDQ, {1, 0, 0}, 1, 1, 10}}, 1},
        {"RDQ inside the block", {{Diff_RDQ, {1, 2, 3}, 1, 1, 10}, {Diff_SSW, {1, 0, 0}, 1, 1, 10}}, 0},
        {"synopsis column 0", {{Syn_Var, {1, 0}, 1, 1, 10}, {Syn_Diff, {1, 1}, 1, 1, 10}}, 0},
        {"prognosis scale 12", {{prognose_vergleich_s, {12}, 1, 1, 10}, {Syn_Var, {1, 1}, 1, 1, 10}}, 0},
        {"count 9", {{Anam_RDQ, {0}, 1, 1, 10}, {Anam_RDQ, {1}, 1, 1, 9}}, 1},
        {"negative deviation", {{Anam_RDQ, {0}, 1, -0.5, 10}, {Anam_RDQ, {1}, 1, 1, 10}}, 0},
        {"missing mean", {{Anam_RDQ, {0}, 56789, 1, 10}, {Anam_RDQ, {1}, 1, 1, 10}}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstInvalidReferenceCell(c.cells), c.firstInvalid) << c.what;
}

} // namespace reference_cells_test
