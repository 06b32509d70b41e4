// The built-in reference values of comparison group 7, the forensic sample
// (placement in forensic psychiatry or preventive detention), at its seven
// time points.
//
// The expected numbers are written down from the description of the
// reference sample (cells per field and test, the quoted cells, the counts,
// the cells with deviation 0, the signs and the cells named as unset),
// independently of the tool that wrote the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "groupstats/t_values.h"
#include "reference/reference_test_support.h"
#include "reference/t_msn.h"

namespace reference_values_group7_test {

using enum NormField;
using zvtest::CellName;
using zvtest::CountAll;
using zvtest::CountCells;
using zvtest::ExpectCell;
using zvtest::ExpectUnset;
using zvtest::ForEachPosition;
using zvtest::kAllFields;
using zvtest::Quoted;

// First index into T_MEA, T_DEV and T_NNN for the checks below. The quoted rows, the T-value calls
// and the loading procedures spell the 7 out themselves, so a new value here would not move the
// whole suite to another group.
constexpr int kGroup = 7;

// The element k comes first and the group is implied. The defaults of 0 for b and c let fields
// with fewer indexes be read in short form, as in Mean(2, Syn_Var, 10, 5), which reads cell [10,5]
// of [7,2].
double Mean(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_MEA[kGroup][k], f, a, b, c); }
double Sd(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_DEV[kGroup][k], f, a, b, c); }
// The count decides whether a cell exists: 0 is read as unset throughout these tests, so the mean
// and the deviation of a cell mean something only while N is above 0.
double N(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_NNN[kGroup][k], f, a, b, c); }

// One cell address inside an element. Indexes a field does not use are written as 0, because the
// checks pass all three on without looking at the field's shape.
struct Position {
    NormField field;
    int a, b, c;
};

// Every set cell of element [7,k].
template <class Visit>
void ForEachSetCell(int k, Visit visit)
{
    // The visitor is called with field, a, b and c. The qualified name is needed: an unqualified
    // call would find this two-argument wrapper instead of the three-argument helper.
    zvtest::ForEachSetCell(kGroup, k, visit);
}

// Tells the six fields whose first index is a test number from the others. Two checks depend on
// it: no cell may exist from test 15 on, and the test changes at [7,3] are exempt from the rule
// that ties a change count to its value count.
bool IsTestField(NormField f)
{
    return f == Test_Res || f == Test_RDQ || f == Test_SSW || f == Diff_Res || f == Diff_RDQ || f == Diff_SSW;
}

// The tests on this fixture read the tables it provides. The loading test at the end is a plain
// TEST instead, because it resets and refills the tables on its own.
class Group7ReferenceValues : public zvtest::LoadedReferenceValues {};

// ---------------------------------------------------------------------------
// Which cells exist

TEST_F(Group7ReferenceValues, CellsPerElementAndField)
{
    // Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr, Test_Res,
    // Test_RDQ row 0, Test_RDQ column 0, Test_SSW, Diff_Res, Diff_RDQ row 0,
    // Diff_RDQ column 0, Diff_SSW, the four prognosis fields, Syn_Var,
    // Syn_Diff, MSI.
    const std::map<int, std::array<int, 19>> fields = {
        {1, {21, 21, 0, 0, 817, 107, 24, 605, 0, 0, 0, 0, 11, 11, 0, 0, 157, 0, 0}},
        {2, {18, 19, 18, 15, 483, 69, 11, 337, 403, 58, 9, 282, 10, 10, 9, 9, 74, 70, 0}},
        {3, {20, 21, 19, 17, 225, 24, 7, 173, 313, 41, 8, 230, 11, 11, 11, 11, 118, 118, 0}},
        {4, {23, 22, 14, 14, 849, 111, 25, 630, 3, 0, 0, 2, 11, 11, 7, 8, 162, 42, 39}},
        {5, {21, 20, 20, 18, 664, 95, 16, 472, 639, 95, 16, 451, 11, 11, 11, 11, 159, 156, 0}},
        {6, {22, 21, 21, 18, 214, 34, 4, 145, 625, 94, 15, 439, 11, 11, 11, 11, 160, 160, 0}},
        {7, {26, 25, 23, 21, 69, 7, 2, 56, 61, 7, 2, 50, 11, 11, 11, 11, 158, 158, 40}}};
    // A second set of numbers for the same cells, so that a slip in one list shows against the
    // other. At [7,1] the sections give 21 + 21 + 817 + 107 + 24 + 605 + 11 + 11 + 157 = 1774.
    const std::map<int, int> totals = {{1, 1774}, {2, 1904}, {3, 1378}, {4, 1973}, {5, 2886}, {6, 2016}, {7, 749}};
    int group = 0;
    for (const auto& [k, expected] : fields) {
        // CountSections has to return its 19 numbers in the order listed above the table. Test_RDQ
        // and Diff_RDQ each take two places, cells of the form [t,0,c] being counted apart from
        // those of the form [t,b,0].
        EXPECT_EQ(zvtest::CountSections(kGroup, k), expected) << "[7," << k << "]";
        EXPECT_EQ(CountAll(kGroup, k), totals.at(k)) << "[7," << k << "]";
        // Adds up what was counted, not what was expected, so the group total below is a check of
        // the tables and not just of the literals above.
        group += CountAll(kGroup, k);
    }
    // The sum over the seven elements: 1774 + 1904 + 1378 + 1973 + 2886 + 2016 + 749 = 12680.
    EXPECT_EQ(group, 12680);
}

// Splits the counts of the six test fields by test number, so that cells moved from one test to
// another are noticed even when the field total stays right. The numbers tie in with the previous
// test: Test_Res at [7,7] has 28 + 41 = 69 cells.
TEST_F(Group7ReferenceValues, CellsPerTest)
{
    using Six = std::array<int, 6>;   // Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW
    // Outer key is the element, inner key the test. Test_RDQ and Diff_RDQ are single numbers here,
    // with row 0 and column 0 together: the Test_RDQ entries of [7,1] add up to 131, which is the
    // 107 + 24 of the section table.
    const std::map<int, std::map<int, Six>> tests = {
        {1, {{1, {180, 23, 144, 0, 0, 0}}, {2, {90, 18, 53, 0, 0, 0}}, {3, {90, 18, 53, 0, 0, 0}},
             {4, {66, 12, 51, 0, 0, 0}}, {5, {99, 13, 84, 0, 0, 0}}, {7, {41, 8, 31, 0, 0, 0}},
             {8, {29, 4, 23, 0, 0, 0}}, {9, {28, 5, 18, 0, 0, 0}}, {10, {24, 4, 16, 0, 0, 0}},
             {11, {31, 1, 25, 0, 0, 0}}, {12, {66, 12, 51, 0, 0, 0}}, {13, {32, 5, 25, 0, 0, 0}},
             {14, {41, 8, 31, 0, 0, 0}}}},
        {2, {{1, {162, 22, 126, 162, 22, 126}}, {2, {90, 18, 53, 90, 18, 53}}, {3, {90, 18, 53, 90, 18, 53}},
             {7, {41, 8, 31, 0, 0, 0}}, {9, {28, 5, 18, 0, 0, 0}}, {11, {31, 1, 25, 21, 1, 19}},
             {14, {41, 8, 31, 40, 8, 31}}}},
        {3, {{1, {180, 23, 139, 180, 23, 144}}, {3, {0, 0, 0, 90, 18, 53}}, {11, {4, 0, 3, 3, 0, 2}},
             {14, {41, 8, 31, 40, 8, 31}}}},
        {4, {{1, {180, 23, 144, 0, 0, 0}}, {2, {90, 18, 53, 0, 0, 0}}, {3, {90, 18, 53, 0, 0, 0}},
             {4, {66, 12, 51, 0, 0, 0}}, {5, {99, 13, 84, 0, 0, 0}}, {6, {32, 5, 25, 0, 0, 0}},
             {7, {41, 8, 31, 0, 0, 0}}, {8, {29, 4, 23, 0, 0, 0}}, {9, {28, 5, 18, 0, 0, 0}},
             {10, {24, 4, 16, 0, 0, 0}}, {11, {31, 1, 25, 3, 0, 2}}, {12, {66, 12, 51, 0, 0, 0}},
             {13, {32, 5, 25, 0, 0, 0}}, {14, {41, 8, 31, 0, 0, 0}}}},
        {5, {{1, {180, 23, 144, 180, 23, 144}}, {2, {90, 18, 53, 90, 18, 53}}, {3, {90, 18, 53, 90, 18, 53}},
             {4, {55, 11, 39, 55, 11, 39}}, {7, {41, 8, 31, 40, 8, 31}}, {8, {29, 4, 23, 20, 4, 15}},
             {9, {28, 5, 18, 25, 5, 15}}, {10, {24, 4, 16, 20, 4, 12}}, {11, {31, 1, 25, 24, 1, 19}},
             {12, {55, 11, 39, 55, 11, 39}}, {14, {41, 8, 31, 40, 8, 31}}}},
        {6, {{1, {90, 18, 52, 180, 23, 144}}, {2, {0, 0, 0, 90, 18, 53}}, {3, {0, 0, 0, 90, 18, 53}},
             {4, {0, 0, 0, 44, 10, 29}}, {7, {0, 0, 0, 40, 8, 31}}, {8, {0, 0, 0, 20, 4, 15}},
             {9, {0, 0, 0, 25, 5, 15}}, {10, {0, 0, 0, 17, 3, 10}}, {11, {28, 1, 25, 24, 1, 19}},
             {12, {55, 11, 37, 55, 11, 39}}, {14, {41, 8, 31, 40, 8, 31}}}},
        {7, {{11, {28, 1, 25, 21, 1, 19}}, {14, {41, 8, 31, 40, 8, 31}}}}};
    // Must keep the order of the six numbers in Six, since the same i picks the field here and the
    // expected count there.
    const std::array<NormField, 6> fields = {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW};
    for (const auto& [k, perTest] : tests)
        for (int t = 1; t <= 20; ++t)
            for (std::size_t i = 0; i < fields.size(); ++i) {
                // A test without an entry must have no cells at all, and the loop runs to 20 to
                // include tests that no element lists. For [7,7] and test 1 the lookup ends at
                // end(), so 0 is expected in all six fields; test 6 has an entry only at [7,4].
                const auto it = perTest.find(t);
                const int expected = it == perTest.end() ? 0 : it->second[i];
                EXPECT_EQ(CountCells(kGroup, k, fields[i], t), expected)
                    << "[7," << k << "] field " << int(fields[i]) << " test " << t;
            }
}

// Checks the gaps in two ways: first single cells picked by name, many of them beside filled ones,
// then whole regions that must be empty. A stray value in a gap would otherwise pass as a genuine
// reference cell.
TEST_F(Group7ReferenceValues, NamedUnsetCellsKeepTheResetState)
{
    // A gap in one field says nothing about its neighbours. At [7,3] Test_Res [3,0,0] is unset
    // while Diff_Res [3,0,0] holds a count of 10, and at [7,7] MSI [8,0] is unset while MSI [8,1]
    // is filled.
    const std::map<int, std::vector<Position>> named = {
        {1, {{Anam_RDQ, 20, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Test_RDQ, 5, 0, 6}, {Test_SSW, 2, 1, 0},
             {Test_SSW, 14, 1, 0}, {Test_RDQ, 11, 0, 1}, {Syn_Var, 2, 6, 0}, {Syn_Var, 12, 2, 0},
             {Syn_Var, 12, 4, 0}, {Syn_Var, 15, 3, 0}, {Test_Res, 6, 0, 0}}},
        {2, {{Anam_RDQ, 17, 0, 0}, {Anam_RDQ, 10, 0, 0}, {Anam_Diff_RDQ_korr, 9, 0, 0}, {Syn_Diff, 14, 8, 0},
             {Syn_Diff, 7, 3, 0}, {prognose_vergleich_s, 9, 0, 0}, {diff_prognose_vergleich_f, 7, 0, 0},
             {Diff_Res, 11, 4, 1}, {Syn_Var, 16, 1, 0}}},
        {3, {{Test_Res, 3, 0, 0}, {Anam_RDQ, 19, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Test_SSW, 1, 7, 1},
             {Test_SSW, 14, 1, 0}, {Diff_SSW, 3, 1, 0}, {Diff_Res, 11, 2, 7}, {Diff_Res, 14, 3, 8},
             {Syn_Var, 18, 11, 0}, {Syn_Var, 16, 1, 0}}},
        {4, {{Diff_RDQ, 1, 0, 0}, {Test_RDQ, 1, 0, 0}, {Test_RDQ, 5, 0, 6}, {Test_Res, 15, 0, 0},
             {Test_SSW, 1, 9, 0}, {Anam_RDQ, 23, 0, 0}, {Syn_Var, 19, 1, 0}, {MSI, 8, 0, 0}, {MSI, 8, 1, 0}}},
        {5, {{Anam_RDQ, 10, 0, 0}, {Test_Res, 4, 1, 0}, {Test_Res, 5, 0, 0}, {Test_RDQ, 1, 0, 0},
             {Test_SSW, 2, 1, 0}, {Diff_Res, 8, 2, 4}, {Syn_Var, 19, 1, 0}, {Syn_Diff, 2, 6, 0},
             {Test_SSW, 4, 2, 0}, {Syn_Var, 16, 9, 0}}},
        {6, {{Anam_RDQ, 10, 0, 0}, {Test_Res, 1, 1, 0}, {Test_RDQ, 1, 0, 0}, {Diff_Res, 4, 1, 0},
             {Syn_Var, 19, 1, 0}, {Syn_Var, 11, 1, 0}, {Diff_RDQ, 10, 0, 2}}},
        {7, {{Test_Res, 1, 0, 0}, {Test_RDQ, 14, 0, 0}, {Test_SSW, 14, 1, 0}, {Anam_RDQ_korr, 20, 0, 0},
             {Syn_Var, 10, 1, 0}, {Syn_Var, 16, 9, 0}, {MSI, 8, 0, 0}, {MSI, 7, 1, 0}}}};
    for (const auto& [k, cells] : named)
        for (const Position& p : cells) ExpectUnset(kGroup, k, p.field, p.a, p.b, p.c);

    // Whole fields without a cell, every cell of test 2 in the value fields
    // at [7,6], every MSI cell at [7,2], [7,3], [7,5] and [7,6].
    for (int k = 1; k <= 7; ++k)
        for (NormField f : kAllFields)
            ForEachPosition(f, [&](int a, int b, int c) {
                // The index a counts as a test number only where the field is one of the test
                // fields, which is why the last two conditions also name the field. At [7,6] just
                // the value fields of test 2 are empty; its change fields hold 90, 18 and 53
                // cells. At [7,4] Diff_RDQ is empty although Diff_Res and Diff_SSW have a few
                // cells at test 11.
                const bool empty = (k == 1 && zvtest::IsChangeField(f)) || (f == MSI && k != 4 && k != 7) ||
                                   (k == 4 && f == Diff_RDQ) ||
                                   (k == 6 && a == 2 && (f == Test_Res || f == Test_RDQ || f == Test_SSW)) ||
                                   (IsTestField(f) && a >= 15);
                // Positions that are not covered by a rule are passed over, not expected to be
                // filled; how many cells are filled is settled by the two counting tests.
                if (empty) ExpectUnset(kGroup, k, f, a, b, c);
            });
}

// ---------------------------------------------------------------------------
// Values the description quotes

TEST_F(Group7ReferenceValues, QuotedCellsHoldTheirExactValues)
{
    // Each row reads group, element, field, three indexes, mean, deviation, count. Some rows hold
    // the same triplet on purpose, such as Test_Res [1,0,0] and Syn_Var [10,1] at [7,1], both
    // 120.539, 18.104 and 76, so that either copy is noticed if it drifts.
    const std::vector<Quoted> rows = {
        // [7,1]
        {7, 1, Anam_RDQ, 0, 0, 0, 102.443, 20.188, 88},
        {7, 1, Anam_RDQ, 21, 0, 0, 106.424, 27.386, 59},
        {7, 1, Anam_RDQ_korr, 21, 0, 0, 106.424, 27.386, 59},
        {7, 1, Test_Res, 1, 0, 0, 120.539, 18.104, 76},
        {7, 1, Syn_Var, 10, 1, 0, 120.539, 18.104, 76},
        {7, 1, Test_Res, 2, 2, 3, 23, 0, 16},
        {7, 1, Test_Res, 11, 2, 3, 1.278, 2.193, 90},
        {7, 1, Test_RDQ, 1, 0, 1, 94.816, 30.254, 76},
        {7, 1, Test_RDQ, 7, 0, 5, 197.423, 13.14, 26},
        {7, 1, Test_RDQ, 1, 1, 0, 123.368, 17.293, 76},
        {7, 1, Test_RDQ, 2, 0, 5, 125, 65.828, 16},
        {7, 1, Test_RDQ, 2, 0, 8, 125, 65.828, 16},
        {7, 1, Test_SSW, 11, 2, 4, -89.75, 49.569, 88},
        {7, 1, prognose_vergleich_s, 10, 0, 0, 65.878, 16.151, 88},
        {7, 1, prognose_vergleich_f, 11, 0, 0, 69.967, 24.025, 80},
        {7, 1, Syn_Var, 1, 1, 0, 0, 0, 90},
        {7, 1, Syn_Var, 12, 1, 0, 2021.506, 3.616, 29},
        {7, 1, Syn_Var, 9, 2, 0, 20588.046, 24940.718, 29},
        {7, 1, Syn_Var, 17, 4, 0, -9365.667, 21618.822, 24},
        // [7,2]
        {7, 2, Anam_RDQ, 0, 0, 0, 108.875, 21.058, 16},
        {7, 2, Anam_Diff_RDQ, 4, 0, 0, -42.188, 64.22, 16},
        {7, 2, Test_Res, 1, 0, 0, 132.714, 16.288, 14},
        {7, 2, Test_Res, 1, 7, 0, 132.714, 16.288, 14},
        {7, 2, Syn_Var, 10, 1, 0, 132.714, 16.288, 14},
        {7, 2, Test_Res, 11, 4, 0, 0, 0, 16},
        {7, 2, Test_RDQ, 7, 0, 5, 200, 0, 11},
        {7, 2, Test_RDQ, 1, 1, 0, 130.643, 15.375, 14},
        {7, 2, Test_SSW, 1, 0, 0, -12.021, 11.954, 14},
        {7, 2, Diff_Res, 1, 0, 0, 7.428, 11.064, 14},
        {7, 2, Diff_Res, 1, 7, 0, 7.428, 11.064, 14},
        {7, 2, Syn_Diff, 10, 1, 0, 7.428, 11.064, 14},
        {7, 2, Diff_RDQ, 1, 0, 1, -4.928, 24.294, 14},
        {7, 2, Diff_RDQ, 14, 0, 4, -38.462, 35.66, 13},
        {7, 2, Diff_RDQ, 3, 0, 14, 29.357, 69.982, 14},
        {7, 2, prognose_vergleich_s, 10, 0, 0, 60.625, 5.947, 16},
        {7, 2, Syn_Var, 1, 1, 0, 1.88, 1.171, 16},
        {7, 2, Syn_Diff, 1, 1, 0, 1.88, 1.171, 16},
        {7, 2, Syn_Diff, 3, 1, 0, 1.88, 1.171, 16},
        {7, 2, Syn_Var, 6, 1, 0, 2, 0, 16},
        {7, 2, Syn_Var, 9, 2, 0, 21272.727, 21420.042, 11},
        {7, 2, Syn_Diff, 15, 4, 0, -0.042, 0.396, 12},
        // [7,3]
        {7, 3, Anam_RDQ, 0, 0, 0, 110.924, 19.443, 53},
        {7, 3, Test_Res, 1, 0, 0, 114.605, 17.076, 38},
        {7, 3, Test_RDQ, 1, 1, 0, 118.026, 17.698, 38},
        {7, 3, Test_Res, 14, 2, 3, 7, 0, 19},
        {7, 3, Test_SSW, 11, 2, 4, -91.499, 57.76, 50},
        {7, 3, Diff_Res, 3, 0, 0, 4, 8.393, 10},
        {7, 3, Diff_RDQ, 1, 0, 2, 0, 17.315, 41},
        {7, 3, prognose_vergleich_s, 10, 0, 0, 63.946, 11.723, 53},
        {7, 3, Syn_Var, 12, 1, 0, 2022.592, 4.828, 17},
        {7, 3, Syn_Diff, 1, 2, 0, 0, 0, 53},
        {7, 3, Syn_Var, 9, 2, 0, 17115.385, 16872.258, 13},
        {7, 3, Syn_Var, 17, 4, 0, -10225.273, 22972.282, 11},
        // [7,4]
        {7, 4, Anam_RDQ, 0, 0, 0, 103.947, 13.741, 38},
        {7, 4, Test_Res, 1, 0, 0, 127.788, 21.316, 33},
        {7, 4, Test_Res, 2, 2, 3, 23, 0, 27},
        {7, 4, Test_Res, 1, 9, 0, 0, 0, 33},
        {7, 4, Test_SSW, 1, 0, 0, -11.615, 11.369, 33},
        {7, 4, Syn_Var, 9, 2, 0, 11857.916, 16354.421, 32},
        {7, 4, MSI, 7, 0, 0, 17.077, 4.112, 13},
        // [7,5]
        {7, 5, Anam_RDQ, 0, 0, 0, 118.0, 8.246, 21},
        {7, 5, Test_Res, 1, 0, 0, 141.278, 28.182, 18},
        {7, 5, Test_RDQ, 14, 0, 6, 200.0, 0.0, 21},
        {7, 5, Diff_Res, 4, 3, 4, -30.0, 0.0, 12},
        {7, 5, prognose_vergleich_s, 10, 0, 0, 47.369, 15.888, 21},
        {7, 5, Syn_Var, 5, 3, 0, 0.3, 0.675, 10},
        // [7,6]
        {7, 6, Anam_RDQ, 0, 0, 0, 109.867, 14.682, 30},
        {7, 6, prognose_vergleich_s, 10, 0, 0, 54.202, 14.6, 30},
        {7, 6, Diff_Res, 4, 3, 3, -30.0, 0.0, 10},
        {7, 6, Syn_Var, 12, 1, 0, 2017.999, 3.641, 30},
        {7, 6, Syn_Var, 9, 2, 0, 9283.827, 11387.093, 27},
        {7, 6, Syn_Diff, 18, 16, 0, 0.201, 20.814, 22},
        {7, 6, Syn_Diff, 9, 2, 0, -2510.741, 13775.981, 27},
        // [7,7]
        {7, 7, Anam_RDQ, 0, 0, 0, 106.185, 17.095, 65},
        {7, 7, Test_RDQ, 11, 1, 0, 137.45, 32.753, 20},
        {7, 7, Test_Res, 14, 2, 3, 7, 0, 48},
        {7, 7, Syn_Var, 9, 2, 0, 17520.408, 25923.308, 49},
        {7, 7, Syn_Var, 12, 1, 0, 2019.722, 4.397, 58},
        {7, 7, MSI, 8, 1, 0, 1, 2.108, 10},
    };
    // Every row carries its own group and element, so rows can be added or reordered freely; the
    // bracketed headings between them are only for the reader.
    for (const Quoted& q : rows) ExpectCell(q);

    // Quoted means and deviations whose count is left open.
    const std::vector<std::tuple<int, Position, double, double>> partly = {
        {1, {Test_RDQ, 7, 0, 7}, 197.423, -1}, {1, {Test_RDQ, 3, 0, 13}, 50.6, -1},
        {1, {Test_RDQ, 12, 1, 0}, 94.647, -1}, {1, {Test_RDQ, 7, 1, 0}, 178.615, -1},
        {1, {Test_RDQ, 13, 0, 2}, -1, 79.035}, {1, {Test_Res, 1, 7, 4}, 263.539, -1},
        {1, {prognose_vergleich_s, 6, 0, 0}, 2.588, -1}, {1, {prognose_vergleich_f, 6, 0, 0}, 13.796, -1},
        {2, {Syn_Var, 12, 1, 0}, 2020.141, 3.91}, {2, {Test_Res, 1, 7, 4}, 253.928, -1},
        {2, {prognose_vergleich_s, 6, 0, 0}, 1.88, -1}, {2, {diff_prognose_vergleich_s, 10, 0, 0}, -8.814, -1},
        {2, {diff_prognose_vergleich_f, 3, 0, 0}, 4.116, -1},
        {4, {Syn_Var, 12, 1, 0}, 2017.06, 4.174},
        {5, {Syn_Var, 9, 2, 0}, 6011.492, 9660.122}, {5, {Syn_Var, 12, 1, 0}, 2017.789, 3.062},
        {5, {Syn_Diff, 9, 2, 0}, -3934.857, 16750.169}, {5, {Test_Res, 12, 0, 2}, -6.428, -1},
        {5, {Test_Res, 12, 2, 2}, -0.846, -1},
        {6, {Test_Res, 12, 0, 2}, -4.286, -1}, {6, {Test_Res, 12, 2, 2}, -0.428, -1}};
    // Here -1 stands for a number that is not given, and that half of the check is skipped. The
    // row for Test_RDQ [13,0,2] therefore compares only the deviation, 79.035. A real mean or
    // deviation of exactly -1 cannot be entered in this list.
    for (const auto& [k, p, mean, sd] : partly) {
        const std::string where = CellName(kGroup, k, p.field, p.a, p.b, p.c);
        if (mean != -1) {
            // Exact comparison is intended: the tables are expected to hold the very double that
            // the three-decimal literal stands for, with no arithmetic in between that could add a
            // rounding error.
            EXPECT_EQ(Mean(k, p.field, p.a, p.b, p.c), mean) << where;
        }
        if (sd != -1) {
            // Read from T_DEV at the same indexes as the mean, so a value written into the wrong
            // one of the two tables is caught.
            EXPECT_EQ(Sd(k, p.field, p.a, p.b, p.c), sd) << where;
        }
    }
}

// ---------------------------------------------------------------------------
// Deviations of 0, signs and magnitudes

TEST_F(Group7ReferenceValues, DeviationZeroPerFieldAndItsMeans)
{
    // Per element: cells with deviation 0 per field, and how many of them
    // have a mean other than 0.
    struct Profile {
        // Only fields that have at least one such cell are listed. The comparison is between whole
        // maps, so an entry with the number 0 would not match a field that is simply absent.
        std::map<NormField, int> perField;
        // Counted over all fields of the element together, not per field.
        int nonZeroMeans;
    };
    // At [7,1] the 24 means other than 0 are the 23 constant items listed further down in this
    // test plus Syn_Var [11,2] with mean 5, out of 111 + 5 = 116 cells with deviation 0.
    const std::map<int, Profile> profiles = {
        {1, {{{Test_Res, 111}, {Syn_Var, 5}}, 24}},
        {2, {{{Test_Res, 89}, {Test_RDQ, 5}, {Diff_Res, 70}, {Syn_Var, 2}, {Syn_Diff, 17}}, 23}},
        {3, {{{Test_Res, 23}, {Diff_Res, 46}, {Syn_Var, 2}, {Syn_Diff, 22}}, 3}},
        {4, {{{Test_Res, 117}, {Diff_Res, 1}, {Syn_Var, 4}, {Syn_Diff, 8}}, 30}},
        {5, {{{Test_Res, 110}, {Test_RDQ, 3}, {Diff_Res, 101}, {Syn_Var, 12}, {Syn_Diff, 20}}, 22}},
        {6, {{{Test_Res, 30}, {Diff_Res, 102}, {Syn_Var, 5}, {Syn_Diff, 17}}, 6}},
        {7, {{{Test_Res, 5}, {Diff_Res, 5}, {Syn_Var, 8}, {Syn_Diff, 11}}, 3}}};
    for (const auto& [k, profile] : profiles) {
        std::map<NormField, int> got;
        int nonZero = 0;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            // Because only set cells are visited, a deviation of 0 here belongs to a real cell
            // where the values did not vary. Such cells matter because a T-value divides by the
            // deviation.
            if (Sd(k, f, a, b, c) != 0) return;
            // The entry comes into being with the first hit, so a field without a hit stays out of
            // the map, just as in the expected profile.
            ++got[f];
            if (Mean(k, f, a, b, c) != 0) ++nonZero;
        });
        EXPECT_EQ(got, profile.perField) << "[7," << k << "]";
        EXPECT_EQ(nonZero, profile.nonZeroMeans) << "[7," << k << "]";
    }

    // [7,1]: the Test_Res cells with deviation 0, row by row, and the
    // constant item counts among them.
    using Cells = std::map<std::array<int, 3>, double>;
    // Built in two passes: the runs of cells are first entered with mean 0, then the cells with a
    // constant other than 0 get their mean. The order matters, because a run entered later would
    // set such a mean back to 0.
    Cells expected;
    // Enters cells [t,r,c] for each run, with both ends included. For test 2, row 2, the runs
    // {3,4} and {7,17} give 2 + 11 = 13 cells; a single cell is written as a run with equal ends.
    const auto zeroRow = [&](int t, int r, std::initializer_list<std::pair<int, int>> runs) {
        for (const auto& [from, to] : runs)
            for (int c = from; c <= to; ++c) expected[{t, r, c}] = 0;
    };
    // Test 1 contributes 8 + 9 + 1 = 18 cells.
    zeroRow(1, 7, {{10, 17}}); zeroRow(1, 8, {{9, 17}}); zeroRow(1, 9, {{0, 0}});
    // Tests 2 and 3 have the same pattern, 13 + 9 + 1 = 23 cells each.
    for (int t : {2, 3}) { zeroRow(t, 2, {{3, 4}, {7, 17}}); zeroRow(t, 3, {{9, 17}}); zeroRow(t, 4, {{0, 0}}); }
    // Tests 4 and 12 share a pattern too, 4 + 2 + 1 = 7 cells each.
    for (int t : {4, 12}) { zeroRow(t, 3, {{7, 10}}); zeroRow(t, 4, {{9, 10}}); zeroRow(t, 5, {{0, 0}}); }
    // Test 5 adds 4 + 2 + 1 = 7 cells.
    zeroRow(5, 6, {{3, 4}, {7, 7}, {10, 10}}); zeroRow(5, 7, {{9, 10}}); zeroRow(5, 8, {{0, 0}});
    // Tests 7, 8 and 14 add 3 + 1 = 4 cells each, one row further apart than in tests 2 and 3
    // because row 3 has no run here.
    for (int t : {7, 8, 14}) { zeroRow(t, 2, {{3, 4}, {7, 7}}); zeroRow(t, 4, {{0, 0}}); }
    zeroRow(9, 2, {{3, 4}, {7, 7}}); zeroRow(9, 3, {{1, 4}}); zeroRow(9, 4, {{0, 0}});
    zeroRow(10, 3, {{1, 3}}); zeroRow(10, 4, {{0, 0}});
    zeroRow(11, 4, {{0, 0}}); zeroRow(13, 4, {{0, 0}});
    // The 23 cells where the constant is not 0. All of them lie inside the runs entered above, for
    // example [5,6,3] in the run {3,4} of test 5, row 6.
    const std::vector<std::pair<std::array<int, 3>, double>> items = {
        {{2, 2, 3}, 23}, {{3, 2, 3}, 23}, {{2, 2, 4}, 45}, {{2, 2, 7}, 45}, {{3, 2, 4}, 45}, {{3, 2, 7}, 45},
        {{4, 3, 7}, 30}, {{12, 3, 7}, 30}, {{5, 6, 3}, 85}, {{5, 6, 4}, 115}, {{5, 6, 7}, 23},
        {{7, 2, 3}, 7}, {{7, 2, 4}, 7}, {{7, 2, 7}, 7}, {{14, 2, 3}, 7}, {{14, 2, 4}, 7}, {{14, 2, 7}, 7},
        {{8, 2, 3}, 6}, {{8, 2, 4}, 6}, {{8, 2, 7}, 6}, {{9, 2, 3}, 12}, {{9, 2, 4}, 20}, {{9, 2, 7}, 20}};
    // Overwrites existing entries only. An index outside the runs would add a new one and make the
    // size check below fail.
    for (const auto& [idx, mean] : items) expected[idx] = mean;
    // Guards the hand-written list itself before it is used: 18 + 46 + 14 + 7 + 12 + 8 + 4 + 2 =
    // 111, the Test_Res number in the profile of [7,1]. A wrong list stops the test here instead
    // of showing up as a table error.
    ASSERT_EQ(expected.size(), 111u);
    Cells got;
    ForEachPosition(Test_Res, [&](int a, int b, int c) {
        // This walk covers every position of the field, not just the set ones, so the count has to
        // be tested first to keep unset cells out of the result.
        if (N(1, Test_Res, a, b, c) > 0 && Sd(1, Test_Res, a, b, c) == 0) got[{a, b, c}] = Mean(1, Test_Res, a, b, c);
    });
    EXPECT_EQ(got, expected);
    // These five are all the Syn_Var cells with deviation 0 at [7,1], matching the 5 in its
    // profile. The third index is left at its default of 0.
    for (const auto& [r, c, mean] : std::vector<std::tuple<int, int, double>>{
             {1, 1, 0}, {3, 6, 0}, {16, 8, 0}, {16, 18, 0}, {11, 2, 5}}) {
        EXPECT_EQ(Sd(1, Syn_Var, r, c), 0) << r << "," << c;
        EXPECT_EQ(Mean(1, Syn_Var, r, c), mean) << r << "," << c;
    }

    // Cells the other elements list by name.
    const std::vector<std::tuple<int, Position, double>> named = {
        {2, {Test_Res, 2, 0, 16}, 0}, {2, {Test_Res, 2, 4, 16}, 0}, {2, {Test_Res, 7, 4, 7}, 0},
        {2, {Test_Res, 7, 0, 5}, 100}, {2, {Test_Res, 7, 1, 5}, 3}, {2, {Test_RDQ, 2, 0, 1}, 100},
        {2, {Test_RDQ, 2, 0, 16}, 100}, {2, {Test_RDQ, 7, 0, 6}, 200}, {2, {Test_RDQ, 7, 0, 7}, 200},
        {2, {Diff_Res, 2, 4, 15}, 0}, {2, {Syn_Var, 3, 6, 0}, 0}, {2, {Syn_Diff, 13, 3, 0}, 0},
        {3, {Test_Res, 1, 9, 0}, 0}, {3, {Diff_Res, 1, 7, 10}, 0}, {3, {Diff_Res, 3, 2, 3}, 0},
        {3, {Syn_Var, 3, 6, 0}, 0}, {3, {Test_Res, 14, 2, 7}, 7},
        {4, {Diff_Res, 11, 4, 0}, 0},
        {5, {Test_RDQ, 2, 0, 10}, 100}, {5, {Test_RDQ, 2, 0, 12}, 100}, {5, {Test_Res, 9, 2, 3}, 12},
        {6, {Test_Res, 12, 3, 7}, 30}, {6, {Test_Res, 14, 2, 4}, 7}, {6, {Diff_Res, 4, 3, 4}, -30},
        {7, {Test_Res, 11, 4, 0}, 0}, {7, {Test_Res, 14, 4, 0}, 0}, {7, {Diff_Res, 14, 2, 3}, 0},
        {7, {Diff_Res, 14, 4, 0}, 0}};
    // Both numbers are needed: a deviation of 0 alone would not show whether the constant is
    // right, as with Test_Res [7,0,5] at [7,2], where the mean is 100.
    for (const auto& [k, p, mean] : named) {
        EXPECT_EQ(Sd(k, p.field, p.a, p.b, p.c), 0) << CellName(kGroup, k, p.field, p.a, p.b, p.c);
        EXPECT_EQ(Mean(k, p.field, p.a, p.b, p.c), mean) << CellName(kGroup, k, p.field, p.a, p.b, p.c);
    }
    // [7,5]: the item counts of tests 4 and 12 are not constant there.
    EXPECT_GT(Sd(5, Test_Res, 4, 3, 7), 0);
    EXPECT_GT(Sd(5, Test_Res, 12, 3, 7), 0);
}

// Guards against lost or added minus signs and shifted decimal points, which the cell counts
// cannot show. It counts negative means per field, names a few of them, and lists every cell whose
// mean reaches 1000 in size.
TEST_F(Group7ReferenceValues, NegativeMeansAndLargeMagnitudes)
{
    // Exact numbers of negative means per field; a field not listed has none
    // unless the element leaves its number open (the change fields at [7,2],
    // [7,3] and [7,7], the strengths and weaknesses at [7,2] and [7,3], the
    // synopsis at [7,3]).
    const std::map<int, std::map<NormField, int>> negatives = {
        {1, {{Test_SSW, 332}, {Test_Res, 10}, {Syn_Var, 4}}},
        {2, {{Syn_Var, 1}}},
        {3, {}},
        {4, {{Test_SSW, 337}, {Syn_Diff, 15}, {Test_Res, 7}, {Anam_Diff_RDQ, 6}, {diff_prognose_vergleich_s, 6},
             {diff_prognose_vergleich_f, 4}, {Syn_Var, 3}, {Anam_Diff_RDQ_korr, 3}}},
        {5, {{Anam_Diff_RDQ, 6}, {Anam_Diff_RDQ_korr, 4}, {Test_Res, 2}, {Test_SSW, 265}, {Diff_Res, 367},
             {Diff_RDQ, 45}, {Diff_SSW, 248}, {diff_prognose_vergleich_s, 7}, {diff_prognose_vergleich_f, 10},
             {Syn_Var, 3}, {Syn_Diff, 94}}},
        {6, {{Anam_Diff_RDQ, 7}, {Anam_Diff_RDQ_korr, 4}, {Diff_Res, 338}, {Diff_RDQ, 57}, {Diff_SSW, 242},
             {diff_prognose_vergleich_s, 10}, {diff_prognose_vergleich_f, 8}, {Syn_Diff, 91}, {Test_SSW, 73},
             {Test_Res, 2}, {Syn_Var, 4}}},
        {7, {{Test_SSW, 29}, {Syn_Var, 1}}}};
    for (const auto& [k, expected] : negatives) {
        std::map<NormField, int> got;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            // Marks the combinations of element and field whose number of negative means is not
            // known. They are left out of the count altogether, so an empty map at [7,3] speaks
            // only for the fields outside this condition.
            const bool open = ((k == 2 || k == 3 || k == 7) && zvtest::IsChangeField(f)) ||
                              ((k == 2 || k == 3) && f == Test_SSW) || (k == 3 && f == Syn_Var);
            // Unset cells never get here, so whatever their mean holds cannot be counted as
            // negative.
            if (Mean(k, f, a, b, c) < 0 && !open) ++got[f];
        });
        EXPECT_EQ(got, expected) << "[7," << k << "]";
    }
    // Names the cell behind the single negative Syn_Var mean expected at [7,2]. Together with the
    // count of 1 above, it follows that no other Syn_Var mean of that element is below 0.
    EXPECT_LT(Mean(2, Syn_Var, 10, 5), 0);
    // The third index is fixed at 2 in the check, so {4, 12, 0} means Test_Res [12,0,2] at [7,4].
    // These three are among the seven negative Test_Res means counted for that element.
    for (const auto& [k, r, c] : std::vector<std::tuple<int, int, int>>{{4, 12, 0}, {4, 4, 1}, {4, 13, 1}})
        EXPECT_LT(Mean(k, Test_Res, r, c, 2), 0) << k << ": " << r << "," << c;

    // Magnitudes of 1000 or more only where named.
    const std::map<int, std::set<std::pair<NormField, std::pair<int, int>>>> large = {
        {1, {{Syn_Var, {9, 2}}, {Syn_Var, {12, 1}}, {Syn_Var, {17, 4}}}},
        {2, {{Syn_Var, {9, 2}}, {Syn_Var, {12, 1}}, {Syn_Diff, {9, 2}}}},
        {3, {{Syn_Var, {9, 2}}, {Syn_Var, {12, 1}}, {Syn_Var, {17, 4}}, {Syn_Diff, {9, 2}}}},
        {4, {{Syn_Var, {9, 2}}, {Syn_Var, {12, 1}}}},
        {5, {{Syn_Var, {9, 2}}, {Syn_Var, {12, 1}}, {Syn_Diff, {9, 2}}}},
        {6, {{Syn_Var, {9, 2}}, {Syn_Var, {12, 1}}, {Syn_Diff, {9, 2}}}},
        {7, {{Syn_Var, {9, 2}}, {Syn_Var, {12, 1}}, {Syn_Diff, {9, 2}}}}};
    for (const auto& [k, cells] : large) {
        std::set<std::pair<NormField, std::pair<int, int>>> got;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            // The absolute value brings in large negative means as well, such as -9365.667 at
            // Syn_Var [17,4] of [7,1] and -2510.741 at Syn_Diff [9,2] of [7,6].
            if (std::abs(Mean(k, f, a, b, c)) >= 1000) {
                // Needed because the set keeps only the first two indexes. A large mean in a field
                // with three indexes would lose its last one, so any field other than the two
                // synopsis fields is reported with its full address.
                EXPECT_TRUE(f == Syn_Var || f == Syn_Diff) << CellName(kGroup, k, f, a, b, c);
                got.insert({f, {a, b}});
            }
        });
        // Set equality works both ways: a large mean outside the list fails, and so does a listed
        // cell whose mean falls below 1000.
        EXPECT_EQ(got, cells) << "[7," << k << "]";
    }
}

// Compares the extremes of mean and count for selected fields. One misplaced decimal point usually
// pushes a value past these limits, so the check also reaches cells that are not quoted one by
// one.
TEST_F(Group7ReferenceValues, FieldRangesOfTheOutpatientTables)
{
    // (element, field, lowest mean, highest mean, lowest count, highest count)
    const std::vector<std::tuple<int, NormField, double, double, int, int>> ranges = {
        {4, Anam_RDQ, 59.16, 146.324, 13, 38}, {4, Test_Res, -21.826, 257.727, 12, 38},
        {4, Test_RDQ, 37.875, 197.69, 12, 33}, {4, Test_SSW, -45.752, 204.624, 12, 37},
        {4, Diff_SSW, 0.809, 2.697, 11, 11}, {4, Syn_Diff, -11.091, 7.9, 10, 11}, {4, MSI, 0.077, 23.769, 13, 13},
        {5, Anam_RDQ, 63.571, 157.9, 15, 21}, {5, Diff_Res, -30.0, 43.286, 11, 21},
        {5, Diff_RDQ, -74.636, 55.375, 11, 21}, {5, Syn_Diff, -3934.857, 304.095, 10, 21},
        {5, prognose_vergleich_s, 6.243, 49.773, 21, 21},
        {6, Anam_Diff_RDQ_korr, -20.545, 72.172, 21, 29}, {6, Test_RDQ, 35.4, 190.464, 10, 28},
        {6, Diff_SSW, -22.389, 22.796, 10, 28}, {6, Syn_Var, -22.067, 9283.827, 10, 30},
        {7, Anam_RDQ, 58.741, 159.541, 15, 65}, {7, Test_SSW, -24.295, 36.5, 15, 48},
        {7, diff_prognose_vergleich_s, -8.931, 1.203, 44, 65}, {7, MSI, 0.067, 26.04, 10, 30}};
    for (const auto& [k, f, lo, hi, nlo, nhi] : ranges) {
        // The start values lie far outside the data, so the first set cell replaces them. If a
        // field had no set cell they would remain and all four comparisons would fail, which is
        // the right result for a field listed with a range.
        double mlo = 1e300, mhi = -1e300, clo = 1e300, chi = 0;
        ForEachPosition(f, [&](int a, int b, int c) {
            const double n = N(k, f, a, b, c);
            // Unset cells must be skipped before the mean is read; their content is not a measured
            // value and would distort the lowest or highest mean.
            if (n == 0) return;
            mlo = std::min(mlo, Mean(k, f, a, b, c));
            mhi = std::max(mhi, Mean(k, f, a, b, c));
            clo = std::min(clo, n);
            chi = std::max(chi, n);
        });
        // The limits are attained values and not loose bounds, hence the exact comparison. At
        // [7,5] the lowest Syn_Diff mean, -3934.857, is the one quoted for cell [9,2].
        EXPECT_EQ(mlo, lo) << "[7," << k << "] field " << int(f);
        EXPECT_EQ(mhi, hi) << "[7," << k << "] field " << int(f);
        EXPECT_EQ(clo, nlo) << "[7," << k << "] field " << int(f);
        EXPECT_EQ(chi, nhi) << "[7," << k << "] field " << int(f);
    }
}

// ---------------------------------------------------------------------------
// Counts

TEST_F(Group7ReferenceValues, CountsAreWholeAndWithinEachElementsRange)
{
    // The highest count in each element. It differs widely between time points, from 16 at [7,2]
    // to 90 at [7,1], so a count copied from another element often breaks this limit.
    const std::map<int, int> largest = {{1, 90}, {2, 16}, {3, 53}, {4, 38}, {5, 21}, {6, 30}, {7, 65}};
    for (const auto& [k, top] : largest) {
        double lo = 1e9, hi = 0;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            const double n = N(k, f, a, b, c);
            // Counts are stored as doubles like the means, so a mean or deviation that slipped
            // into T_NNN would mostly show as a number with a fractional part.
            EXPECT_EQ(n, std::floor(n)) << CellName(kGroup, k, f, a, b, c);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        });
        // The lowest count is exactly 10 in every element. A set cell with fewer cases fails here,
        // and so does an element where no cell reaches down to 10.
        EXPECT_EQ(lo, 10) << "[7," << k << "]";
        EXPECT_EQ(hi, top) << "[7," << k << "]";
    }

    // [7,1]: N 90 and N 10 exactly at the listed cells.
    std::set<std::tuple<NormField, int, int, int>> at90, at10;
    // Collects the cells at both ends of the range for [7,1], so that not only the extreme counts
    // but also their places are fixed.
    ForEachSetCell(1, [&](NormField f, int a, int b, int c) {
        if (N(1, f, a, b, c) == 90) at90.insert({f, a, b, c});
        if (N(1, f, a, b, c) == 10) at10.insert({f, a, b, c});
    });
    // The fifteen cells with the full 90 cases. Being sets, these lists may be written in any
    // order, and a missing cell fails as much as an extra one.
    const std::set<std::tuple<NormField, int, int, int>> expected90 = {
        {Test_Res, 11, 2, 3}, {Test_Res, 11, 2, 4}, {Test_Res, 11, 2, 7}, {Test_Res, 11, 4, 0},
        {prognose_vergleich_s, 11, 0, 0}, {prognose_vergleich_f, 4, 0, 0}, {Syn_Var, 1, 1, 0},
        {Syn_Var, 3, 1, 0}, {Syn_Var, 3, 6, 0}, {Syn_Var, 3, 7, 0}, {Syn_Var, 3, 8, 0}, {Syn_Var, 6, 1, 0},
        {Syn_Var, 8, 1, 0}, {Syn_Var, 10, 5, 0}, {Syn_Var, 11, 2, 0}};
    const std::set<std::tuple<NormField, int, int, int>> expected10 = {
        {Test_Res, 10, 0, 2}, {Test_Res, 10, 1, 2}, {Test_Res, 10, 4, 2}, {Test_RDQ, 10, 0, 2},
        {Test_SSW, 10, 0, 2}, {Test_SSW, 10, 1, 2}, {Syn_Var, 2, 7, 0}, {Syn_Var, 16, 9, 0}};
    EXPECT_EQ(at90, expected90);
    EXPECT_EQ(at10, expected10);

    // Counts of single cells from the count tables: (element, cell, count).
    const std::vector<std::tuple<int, Position, int>> counts = {
        {1, {Test_Res, 1, 4, 5}, 75}, {1, {Test_Res, 1, 5, 2}, 76}, {1, {Test_Res, 1, 5, 3}, 75},
        {1, {Test_Res, 1, 6, 0}, 67}, {1, {Test_RDQ, 1, 4, 0}, 75}, {1, {Test_SSW, 1, 7, 5}, 32},
        {1, {Test_SSW, 1, 7, 9}, 29}, {1, {Test_SSW, 4, 2, 0}, 25}, {1, {Test_SSW, 4, 3, 8}, 20},
        {1, {Test_SSW, 5, 6, 9}, 12}, {1, {Test_Res, 10, 4, 3}, 14}, {1, {Test_SSW, 10, 1, 1}, 14},
        {1, {Test_Res, 11, 4, 2}, 23}, {1, {Test_SSW, 11, 2, 7}, 88}, {1, {Test_SSW, 12, 3, 9}, 16},
        {1, {Test_Res, 13, 4, 4}, 13}, {1, {Test_RDQ, 13, 0, 3}, 13}, {1, {Test_SSW, 13, 1, 3}, 14},
        {1, {prognose_vergleich_s, 7, 0, 0}, 19}, {1, {prognose_vergleich_f, 7, 0, 0}, 24},
        {2, {Test_Res, 2, 0, 0}, 10}, {2, {Test_SSW, 11, 2, 4}, 15}, {2, {Test_SSW, 14, 2, 5}, 13},
        {2, {Diff_Res, 11, 4, 0}, 16}, {2, {Diff_SSW, 14, 0, 0}, 13}, {2, {Diff_Res, 14, 1, 1}, 13},
        {3, {Test_Res, 1, 6, 3}, 35}, {3, {Diff_Res, 1, 6, 3}, 37}, {3, {Diff_SSW, 1, 7, 8}, 10},
        {3, {Diff_Res, 3, 1, 1}, 10}, {3, {Test_SSW, 11, 2, 3}, 50}, {3, {Diff_SSW, 11, 2, 4}, 51},
        {3, {Test_SSW, 14, 3, 0}, 10}, {3, {Diff_SSW, 14, 3, 0}, 11}, {3, {Anam_RDQ, 24, 0, 0}, 50},
        {3, {Anam_RDQ_korr, 24, 0, 0}, 50},
        {4, {Test_Res, 1, 6, 1}, 24}, {4, {Test_Res, 4, 5, 9}, 18}, {4, {Test_RDQ, 4, 0, 8}, 18},
        {4, {Test_SSW, 4, 2, 0}, 15}, {4, {Test_Res, 10, 4, 2}, 13}, {4, {Test_Res, 11, 4, 1}, 28},
        {4, {Test_SSW, 12, 3, 8}, 21}, {4, {Anam_Diff_RDQ, 4, 0, 0}, 10}, {4, {Syn_Diff, 3, 4, 0}, 10},
        {5, {Test_Res, 1, 5, 2}, 16}, {5, {Test_SSW, 1, 7, 8}, 17}, {5, {Diff_SSW, 1, 7, 8}, 16},
        {5, {Test_RDQ, 10, 0, 2}, 13}, {5, {Diff_RDQ, 10, 0, 2}, 11}, {5, {Test_SSW, 14, 2, 6}, 20},
        {5, {Diff_SSW, 14, 2, 6}, 20}, {5, {Diff_Res, 11, 4, 2}, 16}, {5, {Syn_Var, 16, 4, 0}, 12},
        {5, {Syn_Diff, 5, 3, 0}, 10},
        {6, {Diff_Res, 1, 4, 12}, 15}, {6, {Diff_Res, 1, 4, 13}, 14}, {6, {Diff_RDQ, 1, 6, 0}, 11},
        {6, {Diff_SSW, 1, 7, 9}, 15}, {6, {Diff_SSW, 12, 3, 8}, 10}, {6, {Diff_SSW, 14, 2, 1}, 26},
        {6, {Test_SSW, 14, 2, 1}, 20}, {6, {Test_Res, 11, 4, 0}, 30},
        {7, {Test_SSW, 11, 2, 5}, 15}, {7, {Diff_SSW, 11, 2, 2}, 14}, {7, {Test_Res, 11, 2, 7}, 65},
        {7, {Syn_Var, 17, 12, 0}, 34}, {7, {Syn_Diff, 18, 11, 0}, 18}, {7, {MSI, 1, 1, 0}, 25},
        {7, {MSI, 1, 2, 0}, 28}, {7, {MSI, 7, 0, 0}, 28}, {7, {MSI, 4, 4, 0}, 30}};
    // Several entries come in pairs that are easy to mix up. At [7,3] the cell [1,6,3] has 35
    // cases in Test_Res but 37 in Diff_Res, and at [7,6] the cell [14,2,1] has 20 in Test_SSW but
    // 26 in Diff_SSW.
    for (const auto& [k, p, n] : counts)
        EXPECT_EQ(N(k, p.field, p.a, p.b, p.c), n) << CellName(kGroup, k, p.field, p.a, p.b, p.c);

    // [7,4]: every change count 10 or 11, every MSI count 13.
    ForEachSetCell(4, [&](NormField f, int a, int b, int c) {
        // The change fields at [7,4] rest on very few cases, so two counts cover them all; the
        // value fields of the same element go up to 38.
        if (zvtest::IsChangeField(f)) {
            const double n = N(4, f, a, b, c);
            EXPECT_TRUE(n == 10 || n == 11) << CellName(kGroup, 4, f, a, b, c);
        }
        if (f == MSI) {
            EXPECT_EQ(N(4, f, a, b, c), 13) << CellName(kGroup, 4, f, a, b, c);
        }
    });
}

// Compares the count of a change with the count of the value cell at the same indexes. At [7,5],
// for example, Diff_RDQ [10,0,2] has 11 cases and Test_RDQ [10,0,2] has 13, which fits the rule.
TEST_F(Group7ReferenceValues, ChangeCellsAgainstTheirValueCells)
{
    // Where the sample ties a change count to its value count ([7,3] outside
    // the test fields, [7,5] everywhere): at most the value count, on a value
    // cell.  The test changes at [7,3] and [7,6] count more, or have no
    // value cell at all.
    for (int k : {3, 5})
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            // Leaves value fields alone and drops the test changes at [7,3], which break the rule:
            // Diff_Res [1,6,3] has 37 cases there against 35 in Test_Res.
            if (!zvtest::IsChangeField(f) || (k == 3 && IsTestField(f))) return;
            // Each pair holds a change field first and its value field second. The loop finds the
            // pair for f, and the two checks then read the value field at the same three indexes.
            for (const auto& [change, status] : zvtest::kChangeTwins)
                if (change == f) {
                    // Asked separately so that a change without any value cell is reported as
                    // that, and not just as a count that is too high.
                    EXPECT_GT(N(k, status, a, b, c), 0) << CellName(kGroup, k, f, a, b, c);
                    EXPECT_LE(N(k, f, a, b, c), N(k, status, a, b, c)) << CellName(kGroup, k, f, a, b, c);
                }
        });
    // From here on the exceptions are pinned down, so that evening them out in the tables would be
    // noticed too. Neither check depends on how large the difference is.
    EXPECT_GT(N(3, Diff_Res, 1, 0, 0), N(3, Test_Res, 1, 0, 0));
    EXPECT_GT(N(3, Diff_SSW, 14, 0, 0), N(3, Test_SSW, 14, 0, 0));
    // Test 3 has no value cells at [7,3] but a full set of change cells, the first with mean 4,
    // deviation 8.393 and count 10.
    EXPECT_EQ(N(3, Test_Res, 3, 0, 0), 0);
    EXPECT_EQ(N(3, Diff_Res, 3, 0, 0), 10);
    // Test 2 at [7,6] is the same case: 90, 18 and 53 change cells and not one value cell.
    EXPECT_GT(N(6, Diff_Res, 2, 0, 0), 0);
    EXPECT_EQ(N(6, Test_Res, 2, 0, 0), 0);
}

// ---------------------------------------------------------------------------
// Identities

TEST_F(Group7ReferenceValues, CellsThatHoldTheSameTriplet)
{
    // (element, cell, cell with the same triplet)
    std::vector<std::tuple<int, Position, Position>> same = {
        {1, {Anam_RDQ, 21, 0, 0}, {Anam_RDQ_korr, 21, 0, 0}},
        {1, {Test_Res, 1, 7, 8}, {Syn_Var, 10, 2, 0}}, {1, {Test_Res, 1, 7, 9}, {Syn_Var, 10, 3, 0}},
        {2, {Anam_Diff_RDQ, 21, 0, 0}, {Anam_Diff_RDQ_korr, 21, 0, 0}},
        {2, {Test_Res, 1, 7, 8}, {Syn_Var, 10, 2, 0}}, {2, {Test_Res, 1, 7, 9}, {Syn_Var, 10, 3, 0}},
        {2, {Diff_Res, 1, 7, 8}, {Syn_Diff, 10, 2, 0}}};
    // These are the tests with the number 1 in the situations table below. Their cell [t,0,0]
    // appears again as Test_Res [t,2,0] and as Test_RDQ [t,1,0]; tests 1, 4, 5 and 12 have higher
    // numbers there and are left out.
    for (int t : {2, 3, 7, 8, 9, 10, 11, 13, 14}) {
        same.push_back({1, {Test_Res, t, 0, 0}, {Test_RDQ, t, 1, 0}});
        same.push_back({1, {Test_Res, t, 0, 0}, {Test_Res, t, 2, 0}});
    }
    // The number s for each test fixes where the repeated rows lie, at s + 1 and s + 2. For test 5
    // with s = 5, Test_SSW [5,0,0] must equal [5,6,0], and [5,6,6] must equal [5,7,0]; for test 2
    // with s = 1 the rows are 2 and 3.
    const std::map<int, int> situations = {{1, 6}, {2, 1}, {3, 1}, {4, 2}, {5, 5}, {7, 1}, {8, 1}, {9, 1},
                                           {10, 1}, {11, 1}, {12, 2}, {13, 1}, {14, 1}};
    for (const auto& [t, s] : situations) {
        same.push_back({1, {Test_SSW, t, 0, 0}, {Test_SSW, t, s + 1, 0}});
        same.push_back({1, {Test_SSW, t, s + 1, 6}, {Test_SSW, t, s + 2, 0}});
    }
    // Tests 11 and 14 are the only ones with cells at [7,7]. Both follow the pattern for s = 1, so
    // the rows can be written as plain 2 and 3, and here the change fields repeat in the same way.
    for (int t : {11, 14}) {
        same.push_back({7, {Test_Res, t, 0, 0}, {Test_Res, t, 2, 0}});
        same.push_back({7, {Test_Res, t, 0, 0}, {Test_RDQ, t, 1, 0}});
        same.push_back({7, {Diff_Res, t, 0, 0}, {Diff_Res, t, 2, 0}});
        same.push_back({7, {Diff_Res, t, 0, 0}, {Diff_RDQ, t, 1, 0}});
        // One triplet is stored in three places, [t,1,0], [t,2,6] and [t,3,0]. Both pairs start
        // from the first place, so the other two are tied to each other as well.
        same.push_back({7, {Test_Res, t, 1, 0}, {Test_Res, t, 2, 6}});
        same.push_back({7, {Test_Res, t, 1, 0}, {Test_Res, t, 3, 0}});
        same.push_back({7, {Test_SSW, t, 0, 0}, {Test_SSW, t, 2, 0}});
        same.push_back({7, {Diff_SSW, t, 0, 0}, {Diff_SSW, t, 2, 0}});
    }
    // Only indexes 21 to 25 are claimed to be equal in the corrected and uncorrected field at
    // [7,7], and for the change fields below only 21 and 22.
    for (int t = 21; t <= 25; ++t) same.push_back({7, {Anam_RDQ, t, 0, 0}, {Anam_RDQ_korr, t, 0, 0}});
    for (int t : {21, 22}) same.push_back({7, {Anam_Diff_RDQ, t, 0, 0}, {Anam_Diff_RDQ_korr, t, 0, 0}});
    // The repeats by construction in every element; Syn_Diff[1,1] repeats
    // Syn_Var[1,1] at the time points without first interviews.
    for (int k = 1; k <= 7; ++k)
        EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, k, k != 1 && k != 4), 0) << "[7," << k << "]";
    for (const auto& [k, p, q] : same) {
        const std::string where = CellName(kGroup, k, p.field, p.a, p.b, p.c) + " / " +
                                  CellName(kGroup, k, q.field, q.a, q.b, q.c);
        // Two unset cells would agree in all three numbers, so the first must be shown to exist.
        // The comparison of the counts below then proves the same for the second.
        ASSERT_GT(N(k, p.field, p.a, p.b, p.c), 0) << where;
        EXPECT_EQ(Mean(k, p.field, p.a, p.b, p.c), Mean(k, q.field, q.a, q.b, q.c)) << where;
        EXPECT_EQ(Sd(k, p.field, p.a, p.b, p.c), Sd(k, q.field, q.a, q.b, q.c)) << where;
        EXPECT_EQ(N(k, p.field, p.a, p.b, p.c), N(k, q.field, q.a, q.b, q.c)) << where;
    }
}

// ---------------------------------------------------------------------------
// T-values against the loaded cells

TEST_F(Group7ReferenceValues, TValuesAgainstTheLoadedCells)
{
    // The score lies exactly one deviation above the mean of prognose_vergleich_s [10] at [7,3],
    // which is quoted with 63.946 and 11.723, so the result is 50 + 10.
    EXPECT_EQ(RiskLoadTValueSB(7, 3, 75.669), 60);   // (75.669 - 63.946) / 11.723 * 10 + 50

    // The T-value calculation reads global state, so the test sets the minimum and fills an
    // interview slot itself before calling it. The topics get 100, well above this minimum of 10.
    MinCompletenessForStatistics = 10;
    Befragung& r = Interviews[2];
    FillAll(r.TopicCompleteness, 100);
    // Starts from an empty set of item classes, so that the two entries written next are the only
    // scores in this array.
    FillAll(r.ItemClassesSB, MissingValue);
    r.ItemClassesSB[0][0][3] = 123;        // (123 - 102.443) / 20.188 * 10 + 50 = 60.18
    r.ItemClassesSB[20][0][3] = 100;       // no cell [20] at [7,1]
    // The score equals the mean of 23 stored for this cell. Even so no T-value can be formed,
    // since the formula would have to divide 0 by 0.
    r.TestScores[0][2][2][3] = 23;         // deviation 0 at [7,1]
    r.TestScores[0][1][9][0] = 0;          // no cell at [7,4]
    auto t = std::make_unique<TNormRecord>();
    ComputeTValueRecord(7, 1, r, *t);
    // The computed 60.18 is delivered as the whole number 60.
    EXPECT_EQ(t->Anam_RDQ[0], 60);
    // The score of 100 is present, so the missing result is due to the reference side, where cell
    // [20] is unset.
    EXPECT_EQ(t->Anam_RDQ[20], MissingValueD);
    EXPECT_EQ(t->Test_Res[2][2][3], MissingValueD);
    // The quoted triplet of Test_Res [1,9,0] at [7,4] is mean 0, deviation 0, count 33. The result
    // must be missing for a score on the mean, 0, as well as for scores away from it, 5 and 200,
    // where the formula would divide a number other than 0 by 0.
    for (double x : {0.0, 5.0, 200.0}) {
        r.TestScores[0][1][9][0] = x;
        // The same interview and the same result record are used again; only the element changes
        // from [7,1] to [7,4], which selects other reference cells for the same scores.
        ComputeTValueRecord(7, 4, r, *t);
        EXPECT_EQ(t->Test_Res[1][9][0], MissingValueD) << x;
    }
}

// ---------------------------------------------------------------------------
// Loading

TEST(Group7ReferenceLoading, TheGroupLoaderAndEachProcedureWriteOnlyTheirOwnElements)
{
    // Two patterns are needed because the tables do not share one reset state: means and
    // deviations are compared with a record set to missing, counts with a cleared one.
    auto blank = std::make_unique<TNormRecord>();
    auto blankCounts = std::make_unique<TNormRecord>();
    SetNormRecordMissing(*blank);
    ClearNormRecord(*blankCounts);
    // Walks all groups 1 to 9 and time points 1 to 7 and requires each element outside the given
    // set to be unchanged since the reset. The tables must therefore be reset before the loader
    // under test runs, or the leftovers of an earlier load would be blamed on it.
    const auto expectOnly = [&](const std::set<std::pair<int, int>>& written, const std::string& what) {
        for (int g = 1; g <= 9; ++g)
            for (int k = 1; k <= 7; ++k) {
                // Elements that the loader is meant to write are skipped without a look at their
                // content; the fixture tests deal with that.
                if (written.count({g, k})) continue;
                EXPECT_TRUE(zvtest::SameRecordBytes(T_MEA[g][k], *blank)) << what << " wrote " << g << "," << k;
                EXPECT_TRUE(zvtest::SameRecordBytes(T_DEV[g][k], *blank)) << what << " wrote " << g << "," << k;
                EXPECT_TRUE(zvtest::SameRecordBytes(T_NNN[g][k], *blankCounts)) << what << " wrote " << g << "," << k;
            }
    };
    // The order is part of the data: the place in the list plus one is the time point the
    // procedure must write. The numbers are the cell totals from the first test, such as 2886 for
    // [7,5].
    const std::vector<std::pair<void (*)(), int>> procedures = {
        {&T_MSN_Werte_7_1, 1774}, {&T_MSN_Werte_7_2, 1904}, {&T_MSN_Werte_7_3, 1378}, {&T_MSN_Werte_7_4, 1973},
        {&T_MSN_Werte_7_5, 2886}, {&T_MSN_Werte_7_6, 2016}, {&T_MSN_Werte_7_7, 749}};
    for (std::size_t i = 0; i < procedures.size(); ++i)
        zvtest::ExpectWritesOnlyItsElement(procedures[i].first, kGroup, static_cast<int>(i) + 1, procedures[i].second);

    // Clears what the single procedures left behind, so that anything found afterwards was written
    // by the group loader.
    ResetNormTables();
    T_Werte_laden_7();
    std::set<std::pair<int, int>> group;
    for (int k = 1; k <= 7; ++k) group.insert({kGroup, k});
    expectOnly(group, "T_Werte_laden_7");
    // Takes a snapshot of the 3 x 7 = 21 records of this group, one after the other. Copying raw
    // bytes covers unset cells as well as set ones, and the fixed order of tables and time points
    // makes two snapshots comparable.
    const auto groupBytes = [] {
        std::vector<unsigned char> bytes;
        for (const TNormTable* table : {&T_MEA, &T_DEV, &T_NNN})
            for (int k = 1; k <= 7; ++k) {
                const auto* first = reinterpret_cast<const unsigned char*>(&(*table)[kGroup][k]);
                bytes.insert(bytes.end(), first, first + sizeof(TNormRecord));
            }
        return bytes;
    };
    // The state after one load into reset tables serves as the yardstick for the two repetitions
    // that follow.
    const std::vector<unsigned char> loaded = groupBytes();
    const auto same = [&] { EXPECT_TRUE(groupBytes() == loaded); };
    // Loading again without a reset must change nothing, so a loader that added to existing values
    // instead of assigning them would fail here.
    T_Werte_laden_7();
    same();
    ResetNormTables();
    // Calls the seven procedures from last to first. The bytes can match the group loader's result
    // only if no procedure relies on another having run before it and none overwrites another's
    // element.
    for (auto it = procedures.rbegin(); it != procedures.rend(); ++it) it->first();
    same();
    // Leaves the tables in their reset state, so that the values of this one group do not stay
    // behind for whatever runs next in the same process.
    ResetNormTables();
}

} // namespace reference_values_group7_test
