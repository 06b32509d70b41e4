#include "casedata/catalogue/norm_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/types.h"

namespace {

// Checks every element of a field's test blocks against a value, row by row.
template <class Pred>
bool AllTestRows(const TTestScoreArray& block, int firstRow, int lastRowOffset, Pred pred)
{
    for (int t = 1; t <= 20; ++t) {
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
    EXPECT_EQ(NormElement(static_cast<const TNormRecord&>(*r), NormField::Syn_Diff, 20, 30), 4);
}

TEST(NormTables, ResetLeavesMissingMeansAndDeviationsAndZeroCounts)
{
    T_NNN[3][5].Test_Res[1][10][0] = 7.0;   // outside the active rows of test 1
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
    T_NNN[3][5].Test_Res[1][10][0] = 0.0;
}

TEST(NormTables, ReloadTrackingFollowsTheMarks)
{
    MarkNormTablesChanged();
    EXPECT_TRUE(NormTablesNeedReload());
    MarkNormTablesReloaded();
    EXPECT_FALSE(NormTablesNeedReload());
    MarkNormTablesChanged();
    EXPECT_TRUE(NormTablesNeedReload());
}

} // namespace
