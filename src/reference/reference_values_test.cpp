// The built-in reference values of comparison groups 1 to 3.
//
// The expected numbers below are written down from the description of the
// reference sample (cells per element, per field and per test, the rows it
// quotes, the cells it names as absent), independently of the tool that
// wrote the tables, so that a wrong pattern in either shows up here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "groupstats/t_values.h"
#include "reference/reference_test_support.h"
#include "reference/t_msn.h"

namespace reference_values_test {

using enum NormField;
using namespace zvtest;

// Index pair of one reference element: g is the comparison group and k the time point, as in
// T_MEA[g][k] (means), T_DEV[g][k] (deviations) and T_NNN[g][k] (case counts). Both indexes start
// at 1.
struct Element {
    int g;
    int k;
};

// The elements of groups 1 to 3 that hold cells. [2,5] is left out although groups 1 and 3 have
// time point 5; CellsPerElement expects it to be empty. An element filled later has to be added
// here too, because two tests walk this list and would otherwise pass over it.
const std::vector<Element> kFilledElements = {{1, 4}, {1, 5}, {1, 6}, {2, 4}, {2, 6}, {3, 4}, {3, 5}, {3, 6}};

// Gives every TEST_F below freshly loaded tables. The tables are global, so the plain TEST cases
// further down, which do not use this fixture, have to reset and load them themselves.
class ReferenceValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset has to come first. It blanks the tables, so running it after the load would
        // wipe the values, and leaving it out would let a cell left over from an earlier test
        // stand in for one that the load no longer writes.
        ResetNormTables();
        T_Werte_laden();
    }
};

// ---------------------------------------------------------------------------
// Counts

TEST_F(ReferenceValues, CellsPerElement)
{
    // Names just the filled elements. The loops visit all 21 elements of groups 1 to 3, and one
    // without an entry is expected to have 0 cells. That way values written to the wrong element,
    // say [2,5] instead of [2,6], show up at both places.
    const std::map<std::pair<int, int>, int> expected = {
        {{1, 4}, 1346}, {{1, 5}, 558}, {{1, 6}, 2063}, {{2, 4}, 1191},
        {{2, 6}, 1689}, {{3, 4}, 1258}, {{3, 5}, 558}, {{3, 6}, 2063}};
    for (int g = 1; g <= 3; ++g)
        for (int k = 1; k <= 7; ++k) {
            const auto it = expected.find({g, k});
            EXPECT_EQ(CountAll(g, k), it == expected.end() ? 0 : it->second) << "[" << g << "," << k << "]";
        }
}

// Expected number of set cells in one field of one element, over all positions of that field.
struct FieldCount {
    int g, k;
    NormField field;
    int cells;
};

// Checks in two directions: each listed field must have its stated number of cells, and each field
// not listed for a filled element must have none. A field that gains its first cells therefore
// fails here until it gets a row.
TEST_F(ReferenceValues, CellsPerField)
{
    // Test_RDQ and Diff_RDQ count both their runs (row 0 and column 0).
    const std::vector<FieldCount> table = {
        {1, 4, Anam_RDQ, 17}, {1, 4, Anam_RDQ_korr, 18}, {1, 4, Test_Res, 653}, {1, 4, Test_RDQ, 91},
        {1, 4, Test_SSW, 491}, {1, 4, prognose_vergleich_s, 9}, {1, 4, prognose_vergleich_f, 7},
        {1, 4, Syn_Var, 60},
        {1, 5, Anam_RDQ, 13}, {1, 5, Anam_RDQ_korr, 14}, {1, 5, Anam_Diff_RDQ, 13}, {1, 5, Anam_Diff_RDQ_korr, 14},
        {1, 5, Test_Res, 103}, {1, 5, Test_RDQ, 13}, {1, 5, Test_SSW, 82}, {1, 5, Diff_Res, 102},
        {1, 5, Diff_RDQ, 13}, {1, 5, Diff_SSW, 81}, {1, 5, prognose_vergleich_s, 7}, {1, 5, prognose_vergleich_f, 7},
        {1, 5, diff_prognose_vergleich_s, 7}, {1, 5, diff_prognose_vergleich_f, 7}, {1, 5, Syn_Var, 41},
        {1, 5, Syn_Diff, 41},
        {1, 6, Anam_RDQ, 17}, {1, 6, Anam_RDQ_korr, 19}, {1, 6, Anam_Diff_RDQ, 16}, {1, 6, Anam_Diff_RDQ_korr, 17},
        {1, 6, Test_Res, 495}, {1, 6, Test_RDQ, 72}, {1, 6, Test_SSW, 375}, {1, 6, Diff_Res, 481},
        {1, 6, Diff_RDQ, 72}, {1, 6, Diff_SSW, 363}, {1, 6, prognose_vergleich_s, 8}, {1, 6, prognose_vergleich_f, 7},
        {1, 6, diff_prognose_vergleich_s, 8}, {1, 6, diff_prognose_vergleich_f, 7}, {1, 6, Syn_Var, 54},
        {1, 6, Syn_Diff, 52},
        {2, 4, Anam_RDQ, 16}, {2, 4, Anam_RDQ_korr, 18}, {2, 4, Test_Res, 573}, {2, 4, Test_RDQ, 80},
        {2, 4, Test_SSW, 431}, {2, 4, prognose_vergleich_s, 9}, {2, 4, prognose_vergleich_f, 7},
        {2, 4, Syn_Var, 57},
        {2, 6, Anam_RDQ, 16}, {2, 6, Anam_RDQ_korr, 17}, {2, 6, Anam_Diff_RDQ, 15}, {2, 6, Anam_Diff_RDQ_korr, 16},
        {2, 6, Test_Res, 397}, {2, 6, Test_RDQ, 55}, {2, 6, Test_SSW, 304}, {2, 6, Diff_Res, 390},
        {2, 6, Diff_RDQ, 55}, {2, 6, Diff_SSW, 298}, {2, 6, prognose_vergleich_s, 7}, {2, 6, prognose_vergleich_f, 7},
        {2, 6, diff_prognose_vergleich_s, 7}, {2, 6, diff_prognose_vergleich_f, 7}, {2, 6, Syn_Var, 49},
        {2, 6, Syn_Diff, 49},
        {3, 4, Anam_RDQ, 16}, {3, 4, Anam_RDQ_korr, 18}, {3, 4, Test_Res, 605}, {3, 4, Test_RDQ, 85},
        {3, 4, Test_SSW, 458}, {3, 4, prognose_vergleich_s, 9}, {3, 4, prognose_vergleich_f, 7},
        {3, 4, Syn_Var, 60},
        {3, 5, Anam_RDQ, 13}, {3, 5, Anam_RDQ_korr, 14}, {3, 5, Anam_Diff_RDQ, 13}, {3, 5, Anam_Diff_RDQ_korr, 14},
        {3, 5, Test_Res, 103}, {3, 5, Test_RDQ, 13}, {3, 5, Test_SSW, 82}, {3, 5, Diff_Res, 102},
        {3, 5, Diff_RDQ, 13}, {3, 5, Diff_SSW, 81}, {3, 5, prognose_vergleich_s, 7}, {3, 5, prognose_vergleich_f, 7},
        {3, 5, diff_prognose_vergleich_s, 7}, {3, 5, diff_prognose_vergleich_f, 7}, {3, 5, Syn_Var, 41},
        {3, 5, Syn_Diff, 41},
        {3, 6, Anam_RDQ, 17}, {3, 6, Anam_RDQ_korr, 19}, {3, 6, Anam_Diff_RDQ, 16}, {3, 6, Anam_Diff_RDQ_korr, 17},
        {3, 6, Test_Res, 495}, {3, 6, Test_RDQ, 72}, {3, 6, Test_SSW, 375}, {3, 6, Diff_Res, 481},
        {3, 6, Diff_RDQ, 72}, {3, 6, Diff_SSW, 363}, {3, 6, prognose_vergleich_s, 8}, {3, 6, prognose_vergleich_f, 7},
        {3, 6, diff_prognose_vergleich_s, 8}, {3, 6, diff_prognose_vergleich_f, 7}, {3, 6, Syn_Var, 54},
        {3, 6, Syn_Diff, 52},
    };
    // Adds up the expected numbers, not the loaded ones, so it tests the table above for typing
    // errors. For [1,4] the rows give 17 + 18 + 653 + 91 + 491 + 9 + 7 + 60 = 1346, the total that
    // CellsPerElement expects.
    std::map<std::pair<int, int>, int> sum;
    for (const FieldCount& row : table) {
        EXPECT_EQ(CountCells(row.g, row.k, row.field), row.cells)
            << "[" << row.g << "," << row.k << "] field " << static_cast<int>(row.field);
        sum[{row.g, row.k}] += row.cells;
    }
    // A field not in the table has no cell (MSI everywhere, the change fields at time point 4).
    for (const Element& e : kFilledElements)
        for (NormField f : kAllFields) {
            // Plain search through the rows for this element and field. Listed fields have been
            // compared above and are skipped here.
            bool listed = false;
            for (const FieldCount& row : table) listed |= row.g == e.g && row.k == e.k && row.field == f;
            if (!listed) {
                EXPECT_EQ(CountCells(e.g, e.k, f), 0) << "[" << e.g << "," << e.k << "] " << int(f);
            }
        }
    // The table adds up to the element totals.
    EXPECT_EQ(sum[std::make_pair(1, 4)], 1346);
    // std::make_pair is needed inside the macro: the preprocessor protects commas in parentheses
    // but not in braces or square brackets, so sum[{3, 6}] would be split into extra macro
    // arguments.
    EXPECT_EQ(sum[std::make_pair(3, 6)], 2063);
}

// Splits the cells of the RDQ test fields into two runs: those with b == 0, where c varies, and
// those with c == 0, where b varies. CellsPerField sees the sum of the two, so a cell that moved
// from one run to the other would go unnoticed there.
TEST_F(ReferenceValues, RowZeroAndColumnZeroRunsOfTheRdqFields)
{
    struct Runs {
        int g, k;
        NormField field;
        int rowZero, columnZero;
    };
    // The two runs of a row add up to its number in CellsPerField: for [1,4] Test_RDQ 71 + 20 =
    // 91, for [1,5] Test_RDQ 8 + 5 = 13. Change both tables together.
    const std::vector<Runs> table = {
        {1, 4, Test_RDQ, 71, 20}, {1, 5, Test_RDQ, 8, 5}, {1, 5, Diff_RDQ, 8, 5}, {1, 6, Test_RDQ, 56, 16},
        {1, 6, Diff_RDQ, 56, 16}, {2, 4, Test_RDQ, 63, 17}, {2, 6, Test_RDQ, 42, 13}, {2, 6, Diff_RDQ, 42, 13},
        {3, 4, Test_RDQ, 67, 18}, {3, 5, Test_RDQ, 8, 5}, {3, 5, Diff_RDQ, 8, 5}, {3, 6, Test_RDQ, 56, 16},
        {3, 6, Diff_RDQ, 56, 16}};
    for (const Runs& r : table) {
        int row0 = 0, col0 = 0;
        ForEachPosition(r.field, [&](int a, int b, int c) {
            // A case count of 0 marks a cell without reference values. The tests below rely on the
            // same sign.
            if (NormElement(T_NNN[r.g][r.k], r.field, a, b, c) == 0) return;
            if (b == 0) ++row0;
            if (c == 0) ++col0;
            // The corner b == 0 and c == 0 belongs to neither run. A value there would be counted
            // in both row0 and col0, and the runs would no longer add up to the number of cells.
            // The next check rejects cells away from both edges, which would be counted in
            // neither.
            EXPECT_FALSE(b == 0 && c == 0) << "[" << r.g << "," << r.k << "] test " << a;
            EXPECT_TRUE(b == 0 || c == 0) << "[" << r.g << "," << r.k << "] " << a << "," << b << "," << c;
        });
        EXPECT_EQ(row0, r.rowZero) << "[" << r.g << "," << r.k << "]";
        EXPECT_EQ(col0, r.columnZero) << "[" << r.g << "," << r.k << "]";
    }
}

// Expected spread of one field's cells over the tests, the first index of the Test_ and Diff_
// fields.
struct TestCount {
    int g, k;
    NormField field;
    std::map<int, int> perTest;   // test -> cells; tests not named have none
};

TEST_F(ReferenceValues, CellsPerTest)
{
    // Each row adds up to the field's number in CellsPerField. For [1,4] Test_RDQ that is 23 + 18
    // + 12 + 13 + 5 + 8 + 4 + 2 + 1 + 5 = 91. A row whose sum differs from that number makes one
    // of the two tests fail.
    const std::vector<TestCount> table = {
        {1, 4, Test_Res, {{1, 180}, {2, 90}, {4, 66}, {5, 99}, {6, 32}, {7, 41}, {8, 29}, {9, 19}, {11, 31}, {13, 32}, {15, 34}}},
        {1, 4, Test_RDQ, {{1, 23}, {2, 18}, {4, 12}, {5, 13}, {6, 5}, {7, 8}, {8, 4}, {9, 2}, {11, 1}, {13, 5}}},
        {1, 4, Test_SSW, {{1, 144}, {2, 53}, {4, 46}, {5, 84}, {6, 25}, {7, 31}, {8, 23}, {9, 10}, {11, 25}, {13, 25}, {15, 25}}},
        {1, 5, Test_Res, {{5, 99}, {11, 4}}},
        {1, 5, Test_RDQ, {{5, 13}}},
        {1, 5, Test_SSW, {{5, 79}, {11, 3}}},
        {1, 5, Diff_Res, {{5, 99}, {11, 3}}},
        {1, 5, Diff_RDQ, {{5, 13}}},
        {1, 5, Diff_SSW, {{5, 79}, {11, 2}}},
        {1, 6, Test_Res, {{1, 180}, {2, 90}, {4, 66}, {5, 99}, {6, 32}, {11, 28}}},
        {1, 6, Test_RDQ, {{1, 23}, {2, 18}, {4, 12}, {5, 13}, {6, 5}, {11, 1}}},
        {1, 6, Test_SSW, {{1, 144}, {2, 53}, {4, 46}, {5, 82}, {6, 25}, {11, 25}}},
        {1, 6, Diff_Res, {{1, 180}, {2, 90}, {4, 66}, {5, 99}, {6, 25}, {11, 21}}},
        {1, 6, Diff_RDQ, {{1, 23}, {2, 18}, {4, 12}, {5, 13}, {6, 5}, {11, 1}}},
        {1, 6, Diff_SSW, {{1, 144}, {2, 53}, {4, 46}, {5, 82}, {6, 19}, {11, 19}}},
        {2, 4, Test_Res, {{1, 180}, {2, 90}, {4, 66}, {5, 99}, {6, 32}, {7, 41}, {11, 31}, {15, 34}}},
        {2, 4, Test_RDQ, {{1, 23}, {2, 18}, {4, 12}, {5, 13}, {6, 5}, {7, 8}, {11, 1}}},
        {2, 4, Test_SSW, {{1, 144}, {2, 53}, {4, 46}, {5, 82}, {6, 25}, {7, 31}, {11, 25}, {15, 25}}},
        {2, 6, Test_Res, {{1, 180}, {2, 90}, {5, 99}, {11, 28}}},
        {2, 6, Test_RDQ, {{1, 23}, {2, 18}, {5, 13}, {11, 1}}},
        {2, 6, Test_SSW, {{1, 144}, {2, 53}, {5, 82}, {11, 25}}},
        {2, 6, Diff_Res, {{1, 180}, {2, 90}, {5, 99}, {11, 21}}},
        {2, 6, Diff_RDQ, {{1, 23}, {2, 18}, {5, 13}, {11, 1}}},
        {2, 6, Diff_SSW, {{1, 144}, {2, 53}, {5, 82}, {11, 19}}},
        {3, 4, Test_Res, {{1, 180}, {2, 90}, {4, 66}, {5, 99}, {6, 32}, {7, 41}, {11, 31}, {13, 32}, {15, 34}}},
        {3, 4, Test_RDQ, {{1, 23}, {2, 18}, {4, 12}, {5, 13}, {6, 5}, {7, 8}, {11, 1}, {13, 5}}},
        {3, 4, Test_SSW, {{1, 144}, {2, 53}, {4, 46}, {5, 84}, {6, 25}, {7, 31}, {11, 25}, {13, 25}, {15, 25}}},
        {3, 5, Test_Res, {{5, 99}, {11, 4}}},
        {3, 5, Test_RDQ, {{5, 13}}},
        {3, 5, Test_SSW, {{5, 79}, {11, 3}}},
        {3, 5, Diff_Res, {{5, 99}, {11, 3}}},
        {3, 5, Diff_RDQ, {{5, 13}}},
        {3, 5, Diff_SSW, {{5, 79}, {11, 2}}},
        {3, 6, Test_Res, {{1, 180}, {2, 90}, {4, 66}, {5, 99}, {6, 32}, {11, 28}}},
        {3, 6, Test_RDQ, {{1, 23}, {2, 18}, {4, 12}, {5, 13}, {6, 5}, {11, 1}}},
        {3, 6, Test_SSW, {{1, 144}, {2, 53}, {4, 46}, {5, 82}, {6, 25}, {11, 25}}},
        {3, 6, Diff_Res, {{1, 180}, {2, 90}, {4, 66}, {5, 99}, {6, 25}, {11, 21}}},
        {3, 6, Diff_RDQ, {{1, 23}, {2, 18}, {4, 12}, {5, 13}, {6, 5}, {11, 1}}},
        {3, 6, Diff_SSW, {{1, 144}, {2, 53}, {4, 46}, {5, 82}, {6, 19}, {11, 19}}},
    };
    for (const TestCount& row : table)
        for (int t = 1; t <= 20; ++t) {
            // Tests 1 to 20 are all asked for, also those the row does not name, so cells filed
            // under a wrong test number fail twice: once as missing from their own test and once
            // as surplus where 0 is expected.
            const auto it = row.perTest.find(t);
            EXPECT_EQ(CountCells(row.g, row.k, row.field, t), it == row.perTest.end() ? 0 : it->second)
                << "[" << row.g << "," << row.k << "] field " << static_cast<int>(row.field) << " test " << t;
        }
}

// ---------------------------------------------------------------------------
// Values

TEST_F(ReferenceValues, QuotedRowsHoldTheirExactValues)
{
    // Each row gives group, time point, field, the three indexes, then mean, deviation and case
    // count. Indexes a field does not use are 0. The first row says that Anam_RDQ[0] at [1,4] has
    // mean 146.716 and deviation 17.259 from 2347 cases. The rows include zero deviations,
    // negative means and both runs of Test_RDQ, where a slip in sign, order or index would show.
    const std::vector<Quoted> rows = {
        // group 1, time point 4
        {1, 4, Anam_RDQ, 0, 0, 0, 146.716, 17.259, 2347},
        {1, 4, Anam_RDQ, 17, 0, 0, 118, 57.108, 10},
        {1, 4, Anam_RDQ_korr, 15, 0, 0, 182.374, 48.558, 1060},
        {1, 4, Anam_RDQ_korr, 19, 0, 0, 66.604, 72.528, 636},
        {1, 4, Anam_RDQ_korr, 21, 0, 0, 118.672, 8.635, 113},
        {1, 4, prognose_vergleich_s, 11, 0, 0, 35.376, 21.46, 2397},
        {1, 4, Test_Res, 1, 9, 0, 0, 0, 542},
        {1, 4, Test_Res, 1, 7, 10, 0, 0, 542},
        {1, 4, Test_Res, 2, 2, 4, 45, 0, 55},
        {1, 4, Test_Res, 9, 0, 0, 188.8, 18.091, 10},
        {1, 4, Test_Res, 15, 4, 6, 9.3, 9.448, 20},
        {1, 4, Test_RDQ, 7, 0, 7, 200, 0, 29},
        {1, 4, Test_RDQ, 13, 1, 0, 120.839, 28.617, 31},
        {1, 4, Test_SSW, 11, 2, 4, -50.226, 48.691, 2391},
        {1, 4, Syn_Var, 9, 2, 0, 1875, 4031.129, 16},
        {1, 4, Syn_Var, 12, 7, 0, 5, 0, 2269},
        {1, 4, Syn_Var, 15, 4, 0, 0.969, 0.167, 113},
        // group 1, time point 5
        {1, 5, Anam_RDQ, 0, 0, 0, 138, 14.35, 28},
        {1, 5, Anam_RDQ, 7, 0, 0, 80, 0, 28},
        {1, 5, Anam_Diff_RDQ, 4, 0, 0, 0, 0, 28},
        {1, 5, Anam_Diff_RDQ, 8, 0, 0, 0, 0, 23},
        {1, 5, Anam_Diff_RDQ_korr, 16, 0, 0, -55.125, 83.322, 24},
        {1, 5, diff_prognose_vergleich_s, 10, 0, 0, -5.714, 0, 16},
        {1, 5, Test_SSW, 11, 2, 4, -57.5, 0, 28},
        {1, 5, Diff_Res, 5, 0, 0, 3.714, 13.912, 28},
        {1, 5, Syn_Var, 9, 1, 0, 1588.235, 795.206, 17},
        {1, 5, Syn_Var, 4, 1, 0, 0, 0, 14},
        {1, 5, Syn_Diff, 15, 4, 0, 0, 0, 28},
        // group 1, time point 6
        {1, 6, Anam_RDQ, 0, 0, 0, 152.535, 18.416, 516},
        {1, 6, Anam_RDQ, 24, 0, 0, 136.154, 8.269, 110},
        {1, 6, Test_RDQ, 4, 0, 8, 200, 0, 20},
        {1, 6, Test_Res, 1, 7, 10, 0, 0, 265},
        {1, 6, Test_SSW, 11, 2, 4, -85.247, 49.654, 515},
        {1, 6, Syn_Var, 2, 5, 0, 0.341, 0.615, 11},
        {1, 6, Anam_Diff_RDQ, 0, 0, 0, -0.227, 7.407, 516},
        {1, 6, Anam_Diff_RDQ, 11, 0, 0, 0, 0, 380},
        {1, 6, Anam_Diff_RDQ_korr, 16, 0, 0, -37.108, 71.523, 37},
        {1, 6, Diff_Res, 11, 4, 0, 0, 0, 516},
        {1, 6, Diff_Res, 2, 2, 5, 1, 10.837, 26},
        {1, 6, Diff_SSW, 6, 0, 0, 1.677, 10.188, 15},
        {1, 6, Syn_Diff, 15, 4, 0, -0.004, 0.106, 113},
        // group 2, time point 4
        {2, 4, Anam_RDQ, 0, 0, 0, 143.237, 16.456, 793},
        {2, 4, Anam_RDQ_korr, 19, 0, 0, 45.969, 57.727, 226},
        {2, 4, Test_Res, 15, 0, 1, 19, 19.698, 10},
        {2, 4, Test_RDQ, 7, 0, 7, 200, 0, 13},
        {2, 4, Test_SSW, 11, 2, 4, -56.521, 48.823, 814},
        {2, 4, Syn_Var, 9, 1, 0, 1167.236, 1060.628, 749},
        {2, 4, Syn_Var, 15, 4, 0, 1, 0, 37},
        // group 2, time point 6
        {2, 6, Anam_RDQ, 0, 0, 0, 145.578, 18.458, 109},
        {2, 6, Anam_RDQ_korr, 19, 0, 0, 54.842, 61.472, 19},
        {2, 6, Test_Res, 2, 2, 3, 23, 0, 13},
        {2, 6, Test_Res, 1, 7, 10, 0, 0, 63},
        {2, 6, Test_SSW, 11, 2, 4, -93.668, 40.988, 109},
        {2, 6, Syn_Var, 9, 1, 0, 1250.414, 791.519, 99},
        {2, 6, Anam_Diff_RDQ, 0, 0, 0, -0.523, 4.529, 109},
        {2, 6, Anam_Diff_RDQ_korr, 19, 0, 0, 2.526, 11.012, 19},
        {2, 6, diff_prognose_vergleich_s, 4, 0, 0, 0, 1.701, 109},
        {2, 6, Diff_Res, 2, 2, 3, 0, 0, 13},
        {2, 6, Diff_RDQ, 2, 0, 3, -39.385, 74.886, 13},
        {2, 6, Syn_Diff, 4, 1, 0, -0.333, 1.155, 12},
        {2, 6, Syn_Diff, 9, 1, 0, 20.707, 260.274, 99},
        // group 3
        {3, 4, Anam_RDQ, 0, 0, 0, 148.491, 17.394, 1554},
        {3, 4, prognose_vergleich_s, 6, 0, 0, 0, 0, 16},
        {3, 4, prognose_vergleich_s, 10, 0, 0, 20.375, 3.767, 587},
        {3, 4, Syn_Var, 9, 2, 0, 3000, 4830.459, 10},
        {3, 4, Syn_Var, 15, 4, 0, 0.954, 0.203, 76},
        {3, 4, Test_Res, 1, 7, 4, 266.727, 11.704, 330},
        {3, 4, Test_Res, 15, 1, 3, 1, 1.247, 10},
        {3, 4, Test_SSW, 15, 3, 6, -6.05, 8.622, 10},
        {3, 5, Anam_RDQ, 0, 0, 0, 139.143, 13.316, 21},
        {3, 5, Anam_Diff_RDQ_korr, 16, 0, 0, -67.059, 78.591, 17},
        {3, 5, Test_SSW, 11, 2, 7, -11.5, 0, 21},
        {3, 5, Diff_Res, 5, 0, 0, 5.81, 11.418, 21},
        {3, 5, Syn_Diff, 15, 4, 0, 0, 0, 21},
        {3, 6, Anam_RDQ, 0, 0, 0, 154.398, 17.975, 407},
        {3, 6, Anam_RDQ, 24, 0, 0, 136.137, 8.986, 73},
        {3, 6, prognose_vergleich_f, 10, 0, 0, 20.519, 5.734, 331},
        {3, 6, Test_Res, 11, 0, 4, 78.924, 47.091, 262},
        {3, 6, Test_SSW, 11, 3, 7, -1.146, 2.268, 262},
        {3, 6, Diff_Res, 2, 1, 5, 1, 1.683, 13},
        {3, 6, Diff_Res, 11, 4, 0, 0, 0, 407},
        {3, 6, Diff_RDQ, 2, 0, 16, -61.462, 67.506, 13},
        {3, 6, Diff_SSW, 11, 3, 4, 0.05, 1.143, 253},
        {3, 6, Syn_Diff, 15, 4, 0, 0.006, 0.057, 76},
    };
    for (const Quoted& q : rows) ExpectCell(q);
}

TEST_F(ReferenceValues, NamedAbsentCellsKeepTheMissingValue)
{
    // Position of a cell that must have no reference values, with the indexes laid out as in the
    // quoted rows.
    struct Absent {
        int g, k;
        NormField field;
        int a, b, c;
    };
    // Several of these lie right beside cells that are set. At [2,6] Anam_RDQ has no topic 19
    // while Anam_RDQ_korr has one, and at [3,6] Test_SSW holds [11,3,7] while Diff_SSW does not.
    // Others stand for a whole empty range, such as the change fields at time point 4, MSI, or the
    // corner [5,0,0] of Test_RDQ.
    const std::vector<Absent> cells = {
        {1, 4, Anam_RDQ, 10, 0, 0}, {1, 4, prognose_vergleich_s, 7, 0, 0}, {1, 4, prognose_vergleich_f, 3, 0, 0},
        {1, 4, Anam_Diff_RDQ, 0, 0, 0}, {1, 4, Test_Res, 15, 0, 0}, {1, 4, Test_SSW, 9, 1, 0},
        {1, 4, Test_RDQ, 3, 0, 1}, {1, 4, Syn_Var, 2, 2, 0}, {1, 4, Syn_Var, 16, 1, 0}, {1, 4, MSI, 1, 0, 0},
        {1, 5, Anam_RDQ, 16, 0, 0}, {1, 5, prognose_vergleich_s, 6, 0, 0}, {1, 5, prognose_vergleich_f, 3, 0, 0},
        {1, 5, Test_RDQ, 5, 0, 6}, {1, 5, Test_RDQ, 5, 0, 0}, {1, 5, Test_Res, 1, 0, 0}, {1, 5, Diff_Res, 11, 2, 7},
        {1, 5, Diff_SSW, 11, 2, 7}, {1, 5, Syn_Var, 2, 1, 0},
        {1, 6, Anam_Diff_RDQ, 24, 0, 0}, {1, 6, Diff_Res, 6, 2, 5}, {1, 6, Syn_Diff, 2, 5, 0},
        {1, 6, Diff_RDQ, 5, 0, 6}, {1, 6, Diff_RDQ, 5, 0, 10}, {1, 6, Diff_RDQ, 1, 0, 0}, {1, 6, Syn_Diff, 14, 1, 0},
        {1, 6, Test_RDQ, 1, 0, 0}, {1, 6, Test_Res, 3, 0, 0}, {1, 6, Syn_Var, 14, 1, 0},
        {2, 4, Anam_RDQ, 15, 0, 0}, {2, 4, Anam_RDQ, 17, 0, 0}, {2, 4, Test_SSW, 2, 1, 0}, {2, 4, Syn_Var, 7, 4, 0},
        {2, 4, Test_Res, 8, 0, 0}, {2, 4, Test_RDQ, 15, 0, 1},
        {2, 6, Anam_RDQ, 19, 0, 0}, {2, 6, prognose_vergleich_s, 5, 0, 0}, {2, 6, Test_RDQ, 5, 0, 6},
        {2, 6, Syn_Var, 10, 7, 0}, {2, 6, Anam_Diff_RDQ, 24, 0, 0}, {2, 6, Anam_Diff_RDQ_korr, 24, 0, 0},
        {2, 6, Anam_Diff_RDQ, 19, 0, 0}, {2, 6, Diff_Res, 11, 2, 5}, {2, 6, Diff_SSW, 11, 2, 5},
        {2, 6, diff_prognose_vergleich_s, 6, 0, 0}, {2, 6, Syn_Diff, 2, 1, 0},
        {3, 4, Test_Res, 15, 0, 0}, {3, 4, Test_Res, 15, 2, 0}, {3, 4, Test_RDQ, 15, 0, 1},
        {3, 4, Anam_Diff_RDQ, 0, 0, 0}, {3, 4, Syn_Diff, 1, 1, 0}, {3, 4, Test_Res, 8, 0, 0},
        {3, 5, prognose_vergleich_s, 5, 0, 0}, {3, 5, Diff_Res, 11, 2, 7}, {3, 5, Diff_SSW, 11, 2, 7},
        {3, 5, Syn_Var, 14, 1, 0}, {3, 5, Test_RDQ, 11, 1, 0},
        {3, 6, Diff_Res, 6, 2, 5}, {3, 6, Diff_SSW, 11, 3, 7}, {3, 6, Test_RDQ, 5, 0, 6},
        {3, 6, Test_RDQ, 5, 0, 10}, {3, 6, Diff_RDQ, 11, 0, 1}, {3, 6, prognose_vergleich_s, 6, 0, 0},
        {3, 6, Syn_Diff, 2, 5, 0}, {3, 6, prognose_vergleich_f, 3, 0, 0},
    };
    for (const Absent& x : cells) ExpectUnset(x.g, x.k, x.field, x.a, x.b, x.c);
}

// Figures gathered over all fields of one element: smallest and largest case count, cells with
// deviation 0, and negative means, counted apart for status fields and change fields.
struct ElementProfile {
    int g, k;
    int minN, maxN;
    int sdZero;                       // cells with standard deviation 0
    int negativeStatus, negativeChange;   // -1: not stated
};

// Walks each element once and derives all figures in that pass. These totals catch a lost minus
// sign or a changed deviation in a cell that the quoted rows do not cover.
TEST_F(ReferenceValues, CountsDeviationsAndSignsPerElement)
{
    // At time point 4 the negative change count is 0 because the change fields are empty there.
    // For [1,5] neither sign count is stated singly, just their sum, which is checked at the end
    // of the loop.
    const std::vector<ElementProfile> profiles = {
        {1, 4, 10, 2397, 80, 254, 0},   {1, 5, 14, 28, 106, -1, -1},  {1, 6, 11, 516, 171, -1, 417},
        {2, 4, 10, 816, 77, 223, 0},    {2, 6, 12, 109, 146, 156, 345}, {3, 4, 10, 1581, 81, 237, 0},
        {3, 5, 12, 21, 108, 37, 124},   {3, 6, 10, 407, 180, 181, 437}};
    for (const ElementProfile& p : profiles) {
        // minN starts far above any count in the tables, so the first set cell replaces it. For an
        // element without cells it would stay at 1 << 30 and fail the comparison.
        int minN = 1 << 30, maxN = 0, sdZero = 0, negStatus = 0, negChange = 0, negOutsideSsw = 0;
        for (NormField f : kAllFields)
            ForEachPosition(f, [&](int a, int b, int c) {
                // Cells without cases have to be left out before anything is gathered: their count
                // of 0 would become the minimum. Their mean and deviation hold the missing value,
                // which is no measurement either.
                const double n = NormElement(T_NNN[p.g][p.k], f, a, b, c);
                if (n == 0) return;
                const double mean = NormElement(T_MEA[p.g][p.k], f, a, b, c);
                minN = std::min(minN, static_cast<int>(n));
                maxN = std::max(maxN, static_cast<int>(n));
                // Exact comparison with 0 is meant here. Such a cell gives no T-value, as the
                // interview test below shows for Test_Res[1][7][10], so this number also tells how
                // many cells cannot rate anyone.
                if (NormElement(T_DEV[p.g][p.k], f, a, b, c) == 0) ++sdZero;
                if (mean < 0) {
                    if (IsChangeField(f)) ++negChange;
                    else ++negStatus;
                    // Among the status fields just Test_SSW may have a mean below 0, for example
                    // -50.226 at [1,4] [11,2,4]. Change fields hold differences and may be
                    // negative in any of them.
                    if (!IsChangeField(f) && f != Test_SSW) ++negOutsideSsw;
                }
            });
        const std::string where = "[" + std::to_string(p.g) + "," + std::to_string(p.k) + "]";
        EXPECT_EQ(minN, p.minN) << where;
        EXPECT_EQ(maxN, p.maxN) << where;
        EXPECT_EQ(sdZero, p.sdZero) << where;
        EXPECT_EQ(negOutsideSsw, 0) << where << ": negative status mean outside Test_SSW";
        // -1 stands for a number that is not stated, so the comparison is skipped. An expected 0
        // is still compared.
        if (p.negativeStatus >= 0) {
            EXPECT_EQ(negStatus, p.negativeStatus) << where;
        }
        if (p.negativeChange >= 0) {
            EXPECT_EQ(negChange, p.negativeChange) << where;
        }
        // For this element the two kinds of negative means are known just as a total, so they are
        // added before comparing.
        if (p.g == 1 && p.k == 5) {
            EXPECT_EQ(negStatus + negChange, 164) << where;
        }
    }
}

// Every loaded cell has a whole count of at least 10, a deviation of at
// least 0, at most three decimals and no missing value; every other cell of
// every element holds 56789 / 56789 / 0.
TEST_F(ReferenceValues, EveryLoadedCellIsWellFormed)
{
    // Scales by 1000 and measures the distance to the nearest whole number: 17.259 gives about
    // 17259 and passes, 17.2594 gives 17259.4 and fails by 0.4. The tolerance is needed because
    // most decimal fractions have no exact binary form, so the product may miss the whole number
    // slightly.
    const auto threeDecimals = [](double v) { return std::fabs(std::nearbyint(v * 1000) - v * 1000) < 1e-6; };
    // Covers all nine groups, not just 1 to 3. An element that nothing has filled passes through
    // the n == 0 branch, and one that has been filled must meet the same rules.
    for (int g = 1; g <= 9; ++g)
        for (int k = 1; k <= 7; ++k)
            for (NormField f : kAllFields)
                ForEachPosition(f, [&](int a, int b, int c) {
                    const double n = NormElement(T_NNN[g][k], f, a, b, c);
                    const double mean = NormElement(T_MEA[g][k], f, a, b, c);
                    const double sd = NormElement(T_DEV[g][k], f, a, b, c);
                    // Without cases, mean and deviation must both still be missing. This finds a
                    // cell whose values were written but whose count was forgotten. The opposite
                    // slip, a count without values, is caught by the ASSERT_NE checks below.
                    if (n == 0) {
                        // A failing ASSERT leaves just the function it stands in, here the lambda
                        // for one position. The walk goes on with the next position, so one run
                        // can report several bad cells.
                        ASSERT_EQ(mean, MissingValueD) << g << "," << k << " " << int(f) << " " << a << "," << b << "," << c;
                        ASSERT_EQ(sd, MissingValueD) << g << "," << k << " " << int(f) << " " << a << "," << b << "," << c;
                        return;
                    }
                    ASSERT_EQ(n, std::floor(n));
                    ASSERT_GE(n, 10);
                    ASSERT_NE(mean, MissingValueD);
                    ASSERT_NE(sd, MissingValueD);
                    // A deviation of 0 is allowed: it occurs where all cases share one value, as
                    // in Test_RDQ [7,0,7] at [1,4] with mean 200.
                    ASSERT_GE(sd, 0);
                    ASSERT_TRUE(threeDecimals(mean) && threeDecimals(sd))
                        << g << "," << k << " " << int(f) << " " << a << "," << b << "," << c;
                });
}

// A change cell stands where its status cell is set, and never counts more cases.
TEST_F(ReferenceValues, ChangeCellsLieOnStatusCellsWithNoLargerCount)
{
    // kChangeTwins pairs each change field with the status field that has the same index layout,
    // so one position can be looked up in both.
    for (const Element& e : kFilledElements)
        for (const auto& [change, status] : kChangeTwins)
            ForEachPosition(change, [&](int a, int b, int c) {
                const double n = NormElement(T_NNN[e.g][e.k], change, a, b, c);
                if (n == 0) return;
                // One comparison checks both rules. If the status cell is not set its count is 0,
                // and a set change cell has more than 0 cases, so the check fails.
                EXPECT_LE(n, NormElement(T_NNN[e.g][e.k], status, a, b, c))
                    << "[" << e.g << "," << e.k << "] " << int(change) << " " << a << "," << b << "," << c;
            });
    // The men of group 2 are part of group 1: at time point 4 every cell of
    // group 2 is set in group 1 too, with at least the same count.
    for (NormField f : kAllFields)
        ForEachPosition(f, [&](int a, int b, int c) {
            // Works the same way: an unset cell in group 1 counts 0 and fails against n2 > 0. For
            // Test_RDQ [7,0,7] group 2 has 13 cases and group 1 has 29.
            const double n2 = NormElement(T_NNN[2][4], f, a, b, c);
            if (n2 > 0) {
                EXPECT_GE(NormElement(T_NNN[1][4], f, a, b, c), n2) << int(f) << " " << a << "," << b << "," << c;
            }
        });
}

// ---------------------------------------------------------------------------
// Loading

TEST(ReferenceValuesLoading, EachProcedureWritesOnlyItsOwnElement)
{
    // One loading procedure together with the element it may write and the number of cells it must
    // leave there.
    struct Procedure {
        int g, k;
        void (*run)();
        int cells;
    };
    const std::vector<Procedure> procedures = {
        {1, 4, &T_MSN_Werte_1_4, 1346}, {1, 5, &T_MSN_Werte_1_5, 558}, {1, 6, &T_MSN_Werte_1_6, 2063},
        {2, 4, &T_MSN_Werte_2_4, 1191}, {2, 6, &T_MSN_Werte_2_6, 1689}, {3, 4, &T_MSN_Werte_3_4, 1258},
        {3, 5, &T_MSN_Werte_3_5, 558},  {3, 6, &T_MSN_Werte_3_6, 2063}};
    // Two patterns are needed because the tables have different empty states: means and deviations
    // hold the missing value, while counts hold 0.
    auto blank = std::make_unique<TNormRecord>();
    auto blankCounts = std::make_unique<TNormRecord>();
    SetNormRecordMissing(*blank);
    ClearNormRecord(*blankCounts);
    // Compares all 63 elements with the blank patterns, except [og,ok], the one the procedure may
    // write. The text in who names the procedure in the failure message.
    const auto onlyBlankBesides = [&](int og, int ok, const std::string& who) {
        for (int g = 1; g <= 9; ++g)
            for (int k = 1; k <= 7; ++k) {
                if (g == og && k == ok) continue;
                EXPECT_TRUE(SameRecordBytes(T_MEA[g][k], *blank)) << who << " wrote [" << g << "," << k << "]";
                EXPECT_TRUE(SameRecordBytes(T_DEV[g][k], *blank)) << who << " wrote [" << g << "," << k << "]";
                EXPECT_TRUE(SameRecordBytes(T_NNN[g][k], *blankCounts)) << who << " wrote [" << g << "," << k << "]";
            }
    };
    for (const Procedure& p : procedures) {
        // Needed before each procedure. Otherwise the element filled by the one before would be
        // reported as written by this one.
        ResetNormTables();
        p.run();
        onlyBlankBesides(p.g, p.k, "T_MSN_Werte_" + std::to_string(p.g) + "_" + std::to_string(p.k));
        EXPECT_EQ(CountAll(p.g, p.k), p.cells);
    }
    // The empty members of groups 1 to 3 write nothing at all.
    ResetNormTables();
    // These 13 members and the eight procedures above make up the 21 elements of groups 1 to 3.
    // They run one after another without a reset between them, so a failure tells which element
    // was written but not which member wrote it.
    for (void (*run)() : {&T_MSN_Werte_1_1, &T_MSN_Werte_1_2, &T_MSN_Werte_1_3, &T_MSN_Werte_1_7,
                          &T_MSN_Werte_2_1, &T_MSN_Werte_2_2, &T_MSN_Werte_2_3, &T_MSN_Werte_2_5,
                          &T_MSN_Werte_2_7, &T_MSN_Werte_3_1, &T_MSN_Werte_3_2, &T_MSN_Werte_3_3,
                          &T_MSN_Werte_3_7})
        run();
    // The loops start at 1, so [0,0] matches no element and none is exempt from the comparison.
    onlyBlankBesides(0, 0, "an empty member");
}

} // namespace reference_values_test

namespace reference_values_test {

// An interview compared with group 1 at the outpatient begin: the quoted
// whole-anamnesis cell gives a T-value, a cell with deviation 0 and an
// absent cell give none.
TEST(ReferenceValuesTValues, AnInterviewRatedAgainstTheLoadedCells)
{
    // This case does not use the fixture, so it resets and loads the tables itself, in the same
    // order as SetUp.
    ResetNormTables();
    T_Werte_laden();
    // The topics are filled with a completeness of 100, well above this minimum of 10. The missing
    // T-values expected below are therefore meant to come from the reference cells and not from an
    // incomplete interview.
    MinCompletenessForStatistics = 10;
    // A reference into the global array: the assignments below change the shared interview itself,
    // not a copy.
    Befragung& r = Interviews[2];
    FillAll(r.TopicCompleteness, 100);
    // Everything is set to missing first, so values already held in this interview cannot reach
    // the results. After that just the five values below are present.
    FillAll(r.ItemClassesSB, MissingValue);
    FillAll(r.ItemValuesSB, MissingValueD);
    FillAll(r.TestScores, MissingValueD);
    FillAll(r.SynopsisValues, MissingValueD);

    r.ItemClassesSB[0][0][3] = 164;             // (164 - 146.716) / 17.259 * 10 + 50 = 60.01
    // A value is given on purpose. If it were missing too, the missing T-value expected for this
    // topic would not prove that the absent reference cell is the cause.
    r.ItemClassesSB[10][0][3] = 150;            // topic 10 has no reference cell at [1,4]
    // The score equals the mean exactly and still gets no T-value, because dividing by a deviation
    // of 0 has no usable result. The same holds for the score of 200 in the next line.
    r.TestScores[0][1][7][10] = 0;              // Test_Res [1,7,10]: mean 0, deviation 0
    r.TestScores[1][7][0][7] = 200;             // Test_RDQ [7,0,7]: mean 200, deviation 0
    r.SynopsisValues[9][2] = 1875 - 4031.129;   // Syn_Var [9,2]: one deviation below the mean

    auto t = std::make_unique<TNormRecord>();
    // Rates the interview against element [1,4], the same group and time point that the quoted
    // means and deviations were taken from.
    ComputeTValueRecord(1, 4, r, *t);
    // The formula gives about 60.01 and a plain 60 is expected, so the T-value comes back rounded
    // to a whole number.
    EXPECT_EQ(t->Anam_RDQ[0], 60);
    EXPECT_EQ(t->Anam_RDQ[10], MissingValueD);
    EXPECT_EQ(t->Test_Res[1][7][10], MissingValueD);
    EXPECT_EQ(t->Test_RDQ[7][0][7], MissingValueD);
    // The value lies one deviation below the mean, so the T-value is 50 - 10 = 40. The raw value
    // is -2156.129, which shows that a negative input is rated like any other.
    EXPECT_EQ(t->Syn_Var[9][2], 40);

    // The risk load against the loaded risk-load index of the self-report side (20.65, 5.113).
    EXPECT_EQ(RiskLoadTValueSB(1, 4, 20.65 + 5.113), 60);
    // 20.519 is the mean quoted above for prognose_vergleich_f[10] at [3,6]. A value equal to the
    // mean has distance 0 and gives exactly 50, whatever the deviation. In the line before, one
    // deviation above the mean gives 60.
    EXPECT_EQ(RiskLoadTValueFB(3, 6, 20.519), 50);
    // Leaves the global tables blank again, since a plain TEST has no fixture to do it.
    ResetNormTables();
}

} // namespace reference_values_test

namespace reference_values_test {

// How the counts are spread, where the description of the sample says so.
TEST(ReferenceValuesCounts, CountsAtTheExtremesAndTheirSpread)
{
    ResetNormTables();
    T_Werte_laden();
    // Maps each case count to the number of cells that have it, over all fields of one element.
    // Cells without cases are left out.
    const auto histogram = [](int g, int k) {
        std::map<int, int> h;
        for (NormField f : kAllFields)
            ForEachPosition(f, [&](int a, int b, int c) {
                const double n = NormElement(T_NNN[g][k], f, a, b, c);
                if (n > 0) ++h[static_cast<int>(n)];
            });
        return h;
    };
    // The numbers of cells add up to 558, the total of [1,5]. Comparing whole maps also rejects a
    // count that is not listed, so one cell with 27 cases would fail even if the rest stayed
    // right.
    const std::map<int, int> expected15 = {{28, 523}, {26, 1}, {25, 6}, {24, 7}, {23, 3}, {17, 11}, {16, 5}, {14, 2}};
    EXPECT_EQ(histogram(1, 5), expected15);

    struct Extremes {
        int g, k, n, cells;
    };
    // Each row checks one count value of one element. For [1,4] these are 10 and 2397, the minimum
    // and maximum that its profile above states, carried by 11 and 23 cells. Asking the map for a
    // count that does not occur gives 0 and fails.
    for (const Extremes& x : std::vector<Extremes>{{1, 4, 10, 11}, {1, 4, 2397, 23}, {2, 4, 10, 59}, {2, 4, 816, 23},
                                                   {1, 6, 11, 2}, {2, 6, 12, 1}, {3, 4, 10, 61}})
        EXPECT_EQ(histogram(x.g, x.k)[x.n], x.cells) << "[" << x.g << "," << x.k << "] N " << x.n;

    // Change counts equal to the status count (the rest are smaller).
    const auto equalToStatus = [](int g, int k) {
        // Counts the change cells based on as many cases as their status cell. The n > 0 test
        // keeps out positions where both are unset, since 0 == 0 would count as equal.
        int equal = 0;
        for (const auto& [change, status] : kChangeTwins)
            ForEachPosition(change, [&](int a, int b, int c) {
                const double n = NormElement(T_NNN[g][k], change, a, b, c);
                if (n > 0 && n == NormElement(T_NNN[g][k], status, a, b, c)) ++equal;
            });
        return equal;
    };
    // 278 is the number of change cells at [1,5] in CellsPerField: 13 + 14 + 102 + 13 + 81 + 7 + 7
    // + 41. Five of them have fewer cases than their status cell.
    EXPECT_EQ(equalToStatus(1, 5), 278 - 5);
    EXPECT_EQ(equalToStatus(1, 6), 607);
    // By the table in CellsPerField [2,6] has 837 change cells, so 8 have fewer cases than their
    // status cell. At [1,6] the same reckoning gives 1016 - 607 = 409.
    EXPECT_EQ(equalToStatus(2, 6), 829);

    // At the middle of group 1's outpatient treatment 80 means are exactly 0.
    int zeroMeans = 0;
    for (NormField f : kAllFields)
        ForEachPosition(f, [&](int a, int b, int c) {
            // Status and change fields are counted together. The comparison with 0 is exact, so a
            // mean that is merely small, such as 0.006, does not count.
            if (NormElement(T_NNN[1][5], f, a, b, c) > 0 && NormElement(T_MEA[1][5], f, a, b, c) == 0) ++zeroMeans;
        });
    EXPECT_EQ(zeroMeans, 80);
}

} // namespace reference_values_test
