/*
 * Tests the layout, fills, element access, run walk, copy and reload flag of the norm records and
 * tables. Single records are made on the heap with make_unique, which starts them at zero, and the
 * layout and walk tests then read them as one flat array of doubles. That view relies on the
 * record having no padding, which the size test establishes. The table tests work on the global
 * tables and the global reload flag, so what they write stays for later tests in the same process.
 */
#include "casedata/catalogue/norm_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/types.h"

namespace {

// Checks every element of a field's test blocks against a value, row by row.
template <class Pred>
bool AllTestRows(const TTestScoreArray& block, int firstRow, int lastRowOffset, Pred pred)
{
    for (int t = 1; t <= 20; ++t) {
        // A negative lastRowOffset selects all rows up to 20, and any other value the active rows
        // of the test; the number itself is not added to anything.
        const int last = lastRowOffset < 0 ? 20 : ActiveTestRowLast(t);
        for (int s = firstRow; s <= last; ++s)
            for (int c = 0; c <= 20; ++c)
                if (!pred(block[t][s][c])) return false;
    }
    return true;
}

bool AllMissing(const TNormRecord& r)
{
    auto missing = [](double v) { return v == MissingValueD; };
    for (int t = 0; t <= 25; ++t)
        if (!missing(r.Anam_RDQ[t]) || !missing(r.Anam_RDQ_korr[t]) || !missing(r.Anam_Diff_RDQ[t]) ||
            !missing(r.Anam_Diff_RDQ_korr[t]))
            return false;
    for (int i = 1; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            if (!missing(r.MSI[i][j])) return false;
    // Passing -1 includes the inactive rows, which SetNormRecordMissing must fill too.
    for (const TTestScoreArray* b : {&r.Test_Res, &r.Test_RDQ, &r.Test_SSW, &r.Diff_Res, &r.Diff_RDQ, &r.Diff_SSW})
        if (!AllTestRows(*b, 0, -1, missing)) return false;
    for (int k = 1; k <= 11; ++k)
        if (!missing(r.prognose_vergleich_s[k]) || !missing(r.prognose_vergleich_f[k]) ||
            !missing(r.diff_prognose_vergleich_s[k]) || !missing(r.diff_prognose_vergleich_f[k]))
            return false;
    for (int row = 1; row <= 20; ++row)
        for (int c = 1; c <= 30; ++c)
            if (!missing(r.Syn_Var[row][c]) || !missing(r.Syn_Diff[row][c])) return false;
    return true;
}

TEST(NormRecord, HasTheSeventeenFieldsOfDoubles)
{
    // 54,340 is 4 x 26 topic values, 72 for MSI, 6 x 8,820 test values, 4 x 11 scale values and 2
    // x 600 synopsis values. Equality with the size also rules out padding.
    EXPECT_EQ(sizeof(TNormRecord), 54340 * sizeof(double));
    EXPECT_EQ(offsetof(TNormRecord, Anam_RDQ), 0u);
    EXPECT_LT(offsetof(TNormRecord, Syn_Var), offsetof(TNormRecord, Anam_Diff_RDQ));
    EXPECT_EQ(offsetof(TNormRecord, Syn_Diff), (54340 - 600) * sizeof(double));
}

TEST(NormRecord, SetMissingCoversAllRowsAndClearOnlyTheActiveRows)
{
    auto r = std::make_unique<TNormRecord>();
    SetNormRecordMissing(*r);
    EXPECT_TRUE(AllMissing(*r));

    // Test 1 has 6 situations: rows 0..9 are active, row 10 keeps its value.
    r->Test_Res[1][10][4] = 7.0;
    // The clear follows a fill with the missing marker, so a row it leaves alone is told apart
    // from one it set to 0. In row 10 of test 1, both the planted 7.0 and the marker beside it
    // have to survive.
    ClearNormRecord(*r);
    EXPECT_EQ(ActiveTestRowLast(1), 9);
    EXPECT_EQ(r->Test_Res[1][9][20], 0.0);
    EXPECT_EQ(r->Test_Res[1][10][4], 7.0);
    EXPECT_EQ(r->Test_Res[1][10][5], MissingValueD);
    // A test without situations has the active rows 0..3.
    EXPECT_EQ(ActiveTestRowLast(16), 3);
    EXPECT_EQ(r->Diff_SSW[16][3][0], 0.0);
    EXPECT_EQ(r->Diff_SSW[16][4][0], MissingValueD);
    EXPECT_EQ(r->Anam_RDQ[25], 0.0);
    EXPECT_EQ(r->MSI[8][8], 0.0);
    EXPECT_EQ(r->Syn_Diff[20][30], 0.0);
    EXPECT_EQ(r->diff_prognose_vergleich_f[11], 0.0);
}

TEST(NormRecord, NormElementNamesEachField)
{
    auto r = std::make_unique<TNormRecord>();
    // Fields with one or two indexes leave the rest at their default 0. The values are read back
    // through the members by name, so an entry pointing at the wrong member of the same shape
    // shows up.
    NormElement(*r, NormField::Anam_RDQ_korr, 25) = 1;
    NormElement(*r, NormField::MSI, 8, 1) = 2;
    NormElement(*r, NormField::Diff_RDQ, 20, 0, 7) = 3;
    NormElement(*r, NormField::Syn_Diff, 20, 30) = 4;
    NormElement(*r, NormField::diff_prognose_vergleich_s, 10) = 5;
    EXPECT_EQ(r->Anam_RDQ_korr[25], 1);
    EXPECT_EQ(r->MSI[8][1], 2);
    EXPECT_EQ(r->Diff_RDQ[20][0][7], 3);
    EXPECT_EQ(r->Syn_Diff[20][30], 4);
    EXPECT_EQ(r->diff_prognose_vergleich_s[10], 5);
    // The cast selects the const overload, which returns the value instead of a reference.
    EXPECT_EQ(NormElement(static_cast<const TNormRecord&>(*r), NormField::Syn_Diff, 20, 30), 4);
}

TEST(NormRecord, NormElementReachesEveryFieldAtItsPlaceInTheRecord)
{
    // The fields in their declared order with the first and last indexes of
    // each and its number of elements.
    struct Row {
        NormField field;
        int first[3], last[3];
        // The product of the index ranges, for example 20 x 21 x 21 = 8,820 for a test field and 8
        // x 9 = 72 for MSI.
        std::size_t elements;
    };
    const Row rows[] = {
        {NormField::Anam_RDQ, {0, 0, 0}, {25, 0, 0}, 26},
        {NormField::Anam_RDQ_korr, {0, 0, 0}, {25, 0, 0}, 26},
        {NormField::MSI, {1, 0, 0}, {8, 8, 0}, 72},
        {NormField::Test_Res, {1, 0, 0}, {20, 20, 20}, 8820},
        {NormField::Test_RDQ, {1, 0, 0}, {20, 20, 20}, 8820},
        {NormField::Test_SSW, {1, 0, 0}, {20, 20, 20}, 8820},
        {NormField::prognose_vergleich_s, {1, 0, 0}, {11, 0, 0}, 11},
        {NormField::prognose_vergleich_f, {1, 0, 0}, {11, 0, 0}, 11},
        {NormField::Syn_Var, {1, 1, 0}, {20, 30, 0}, 600},
        {NormField::Anam_Diff_RDQ, {0, 0, 0}, {25, 0, 0}, 26},
        {NormField::Anam_Diff_RDQ_korr, {0, 0, 0}, {25, 0, 0}, 26},
        {NormField::Diff_Res, {1, 0, 0}, {20, 20, 20}, 8820},
        {NormField::Diff_RDQ, {1, 0, 0}, {20, 20, 20}, 8820},
        {NormField::Diff_SSW, {1, 0, 0}, {20, 20, 20}, 8820},
        {NormField::diff_prognose_vergleich_s, {1, 0, 0}, {11, 0, 0}, 11},
        {NormField::diff_prognose_vergleich_f, {1, 0, 0}, {11, 0, 0}, 11},
        {NormField::Syn_Diff, {1, 1, 0}, {20, 30, 0}, 600},
    };
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(NormFieldCount));
    auto r = std::make_unique<TNormRecord>();
    const double* base = reinterpret_cast<const double*>(r.get());
    // Running offset of the current field in doubles. MSI follows two fields of 26, so its first
    // element must lie at 52 and its last at 52 + 72 - 1 = 123.
    std::size_t at = 0;
    for (const Row& row : rows) {
        const int f = static_cast<int>(row.field);
        EXPECT_EQ(&NormElement(*r, row.field, row.first[0], row.first[1], row.first[2]) - base, at) << f;
        at += row.elements;
        EXPECT_EQ(&NormElement(*r, row.field, row.last[0], row.last[1], row.last[2]) - base, at - 1) << f;
    }
    EXPECT_EQ(at * sizeof(double), sizeof(TNormRecord));
}

TEST(NormRecord, ActiveRunsVisitTheActivePartOnceAndCopyTakesEveryElement)
{
    auto r = std::make_unique<TNormRecord>();
    ForEachActiveNormRun(
        [](int n, double* p) {
            // Adding instead of assigning exposes a run that is visited twice, since its elements
            // would become 2 and fail the check for 0 or 1.
            for (int i = 0; i < n; ++i) p[i] += 1;
        },
        *r);

    std::size_t activeTestRows = 0;
    for (int t = 1; t <= 20; ++t) activeTestRows += ActiveTestRowLast(t) + 1;
    const std::size_t active = 4 * 26 + 72 + 4 * 11 + 2 * 600 + 6 * 21 * activeTestRows;
    const double* flat = reinterpret_cast<const double*>(r.get());
    const std::size_t all = sizeof(TNormRecord) / sizeof(double);
    std::size_t ones = 0;
    for (std::size_t i = 0; i < all; ++i) {
        ASSERT_TRUE(flat[i] == 0.0 || flat[i] == 1.0) << i;
        ones += flat[i] == 1.0;
    }
    EXPECT_EQ(ones, active);
    for (const TTestScoreArray* b : {&r->Test_Res, &r->Test_RDQ, &r->Test_SSW, &r->Diff_Res, &r->Diff_RDQ, &r->Diff_SSW})
        for (int t = 1; t <= 20; ++t)
            for (int s = 0; s <= 20; ++s)
                for (int c = 0; c <= 20; ++c)
                    ASSERT_EQ((*b)[t][s][c], s <= ActiveTestRowLast(t) ? 1.0 : 0.0) << t << "," << s << "," << c;

    // A distinct value in every element, all rows included.
    double* source = reinterpret_cast<double*>(r.get());
    // Each element gets its own flat index, so a swapped field, or a copy confined to the active
    // rows, would make the byte comparison fail.
    for (std::size_t i = 0; i < all; ++i) source[i] = static_cast<double>(i);
    auto copy = std::make_unique<TNormRecord>();
    CopyNormRecord(*copy, *r);
    EXPECT_EQ(std::memcmp(copy.get(), r.get(), sizeof(TNormRecord)), 0);
}

TEST(NormTables, ResetLeavesMissingMeansAndDeviationsAndZeroCounts)
{
    T_NNN[3][5].Test_Res[1][10][0] = 7.0;   // outside the active rows of test 1
    // The last cell of the last group and time point shows that the loops run to both upper
    // bounds.
    T_MEA[9][7].Syn_Var[20][30] = 1.0;
    T_NNN[9][7].Syn_Var[20][30] = 12.0;
    ResetNormTables();
    for (int g = 1; g <= 9; ++g) {
        for (int k = 1; k <= 7; ++k) {
            ASSERT_TRUE(AllMissing(T_MEA[g][k])) << g << "," << k;
            ASSERT_TRUE(AllMissing(T_DEV[g][k])) << g << "," << k;
            const TNormRecord& n = T_NNN[g][k];
            ASSERT_EQ(n.Anam_RDQ[0], 0.0);
            ASSERT_EQ(n.Syn_Var[20][30], 0.0);
            ASSERT_TRUE(AllTestRows(n.Test_Res, 0, 0, [](double v) { return v == 0.0; }));
            ASSERT_TRUE(AllTestRows(n.Diff_SSW, 0, 0, [](double v) { return v == 0.0; }));
        }
    }
    EXPECT_EQ(T_MEA[1][1].Test_Res[1][20][20], MissingValueD);
    EXPECT_EQ(T_NNN[3][5].Test_Res[1][10][0], 7.0);
    // The reset does not reach this row, so the planted value has to be removed by hand for later
    // tests.
    T_NNN[3][5].Test_Res[1][10][0] = 0.0;
}

TEST(NormTables, ReloadTrackingFollowsTheMarks)
{
    // Setting the mark first makes the test independent of what earlier tests left in the flag.
    MarkNormTablesChanged();
    EXPECT_TRUE(NormTablesNeedReload());
    MarkNormTablesReloaded();
    EXPECT_FALSE(NormTablesNeedReload());
    MarkNormTablesChanged();
    EXPECT_TRUE(NormTablesNeedReload());
}

} // namespace
