// The built-in reference values of comparison group 8, the offenders
// without a relapse, at its seven time points.
//
// The expected numbers are written down from the description of the
// reference sample (cells per field and test, the quoted cells, the count
// ranges and ratios, the cells with deviation 0, the bounds and the cells
// named as unset), independently of the tool that wrote the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/types.h"
#include "groupstats/t_values.h"
#include "reference/reference_test_support.h"
#include "reference/t_msn.h"

namespace reference_group8_test {

using enum NormField;
using zvtest::CellName;
using zvtest::CountAll;
using zvtest::CountCells;
using zvtest::CountRange;
using zvtest::ExpectCell;
using zvtest::ExpectUnset;
using zvtest::ForEachPosition;
using zvtest::kAllFields;
using zvtest::Quoted;
using zvtest::Situations;

// First subscript of T_MEA, T_DEV and T_NNN in the helpers below; the second is the time point k,
// 1 to 7, and index 0 is not used here. The "[8," message texts, the T_MSN_Werte_8_k names and the
// few literal 8 arguments do not follow this constant.
constexpr int kGroup = 8;
// Cells set per time point over all fields. Each number is the sum of the matching row in
// CellsPerElementAndField, for example 24 + 23 + 883 + 111 + 25 + 655 + 11 + 11 + 162 + 40 = 1945
// for time point 1. The loading tests compare against the same totals, so a changed table needs
// both places adjusted.
const std::map<int, int> kTotals = {{1, 1945}, {2, 3646}, {3, 3715}, {4, 3744}, {5, 3719}, {6, 3777}, {7, 3578}};

// Reads one mean of group 8. Fields with fewer than three indexes leave b and c at 0, so Mean(5,
// Syn_Var, 12, 1) and a row written as 12, 1, 0 address the same cell.
double Mean(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_MEA[kGroup][k], f, a, b, c); }
double Sd(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_DEV[kGroup][k], f, a, b, c); }
// The count decides whether a cell exists: 0 means the element does not hold it. The loops over
// ForEachPosition visit set and unset places alike, so they test N before they use Mean or Sd of
// the place.
double N(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_NNN[kGroup][k], f, a, b, c); }

// Visits the cells of one group 8 element, handing field and three indexes to the visitor. The
// helper of the same name in zvtest also takes the group and is left out of the using list above,
// so a walk over another group has to be written with its namespace.
template <class Visit>
void ForEachSetCell(int k, Visit visit)
{
    zvtest::ForEachSetCell(kGroup, k, visit);
}

// Cell name for failure messages. Called with the field alone, it fills the indexes with 0, so a
// message about a whole field also shows zeros there and does not point at cell 0.
std::string Where(int k, NormField f, int a = 0, int b = 0, int c = 0) { return CellName(kGroup, k, f, a, b, c); }

// The cells of a field with deviation 0, and those of them with mean 0.
std::pair<int, int> Constant(int k, NormField f)
{
    // The second number counts a subset of the first, so the pair is equal exactly when each
    // deviation-0 cell of the field has mean 0. DeviationZeroExactlyWhereTheSampleHasIt relies on
    // this for Diff_Res, Syn_Var and Syn_Diff.
    int sd0 = 0, mean0 = 0;
    ForEachPosition(f, [&](int a, int b, int c) {
        // Unset places are dropped by their count first, so whatever deviation they hold cannot be
        // taken for a real 0.
        if (N(k, f, a, b, c) == 0 || Sd(k, f, a, b, c) != 0) return;
        ++sd0;
        if (Mean(k, f, a, b, c) == 0) ++mean0;
    });
    return {sd0, mean0};
}

// Adds nothing to its base class except the suite name under which the tests are reported. The
// tests of this suite load no tables themselves: they need group 8 filled, and the comparison with
// the total sample reads group 4 too.
class Group8ReferenceValues : public zvtest::LoadedReferenceValues {};

// ---------------------------------------------------------------------------
// Which cells exist

TEST_F(Group8ReferenceValues, CellsPerElementAndField)
{
    // Anam RDQ, RDQ korr, DIFF RDQ, DIFF RDQ korr, Test_Res, Test_RDQ row 0,
    // Test_RDQ column 0, Test_SSW, Diff_Res, Diff_RDQ row 0, Diff_RDQ
    // column 0, Diff_SSW, the four prognosis fields, Syn_Var, Syn_Diff, MSI.
    const std::map<int, std::array<int, 19>> fields = {
        {1, {24, 23, 0, 0, 883, 111, 25, 655, 0, 0, 0, 0, 11, 11, 0, 0, 162, 0, 40}},
        {2, {23, 22, 23, 22, 849, 111, 25, 630, 810, 111, 25, 597, 11, 11, 11, 11, 157, 157, 40}},
        {3, {25, 24, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 159, 159, 40}},
        {4, {24, 23, 23, 22, 883, 111, 25, 655, 831, 111, 24, 609, 11, 11, 11, 11, 162, 157, 40}},
        {5, {24, 23, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 162, 162, 40}},
        {6, {25, 24, 24, 23, 883, 111, 25, 655, 842, 111, 25, 621, 11, 11, 11, 11, 162, 162, 40}},
        {7, {26, 25, 24, 23, 838, 111, 24, 618, 779, 108, 23, 573, 11, 11, 11, 11, 161, 161, 40}}};
    // Adds up what the tables really hold, not the expected numbers, so the last check is a
    // second, independent sum over the seven elements.
    int group = 0;
    for (const auto& [k, expected] : fields) {
        // Compares the 19 section counts as one array, so a failure prints both rows and the
        // differing position has to be looked up in the order given above.
        EXPECT_EQ(zvtest::CountSections(kGroup, k), expected) << "[8," << k << "]";
        EXPECT_EQ(CountAll(kGroup, k), kTotals.at(k)) << "[8," << k << "]";
        group += CountAll(kGroup, k);
    }
    // The seven totals together: 1945 + 3646 + 3715 + 3744 + 3719 + 3777 + 3578 = 24124.
    EXPECT_EQ(group, 24124);
}

// Splits the field counts of the previous test by test number. The layouts add up to the same
// sums: res gives 883 over tests 1 to 15, and rdq gives 136, which is the 111 of row 0 plus the 25
// of column 0.
TEST_F(Group8ReferenceValues, CellsPerTestAndField)
{
    // The full layouts per test (Test_Res, Test_RDQ, Test_SSW; the change
    // fields within the scales), then the tests each element lacks or cuts.
    const std::array<int, 16> res = {0, 180, 90, 90, 66, 99, 32, 41, 29, 28, 24, 31, 66, 32, 41, 34};
    // Position 0 is a filler, since tests count from 1. The same row serves Test_RDQ and Diff_RDQ,
    // while the other two change fields have smaller layouts of their own for some tests, such as
    // 32 against 25 cells for test 6.
    const std::array<int, 16> rdq = {0, 23, 18, 18, 12, 13, 5, 8, 4, 5, 4, 1, 12, 5, 8, 0};
    const std::array<int, 16> ssw = {0, 144, 53, 53, 51, 84, 25, 31, 23, 18, 16, 25, 51, 25, 31, 25};
    const std::array<int, 16> dres = {0, 180, 90, 90, 66, 99, 25, 40, 20, 25, 20, 24, 66, 25, 40, 32};
    const std::array<int, 16> dssw = {0, 144, 53, 53, 51, 84, 19, 31, 15, 15, 12, 19, 51, 19, 31, 24};
    for (int k = 1; k <= 7; ++k)
        for (int t = 1; t <= 15; ++t) {
            // Starts from the full layout and lets the conditions below overwrite it, so an
            // element that is not named in them is expected to be complete. Status stands for the
            // value fields, change for the Diff fields.
            std::array<int, 3> status = {res[t], rdq[t], ssw[t]};
            std::array<int, 3> change = {dres[t], rdq[t], dssw[t]};
            // Test 15 is absent from the value fields here. At [8,2] that turns the full 883 cells
            // of Test_Res into 883 - 34 = 849.
            if (t == 15 && (k == 2 || k == 7)) status = {0, 0, 0};
            // Test 12 is present but cut at [8,7]: 55 instead of 66 cells in Test_Res. Together
            // with the absent test 15 this gives 883 - 34 - 11 = 838.
            if (t == 12 && k == 7) status = {55, 11, 39};
            // Three reasons for having no change cells: the first time point has none at all, test
            // 15 has them at [8,4] and [8,6] alone, and test 10 lacks them at [8,7].
            if (k == 1 || (t == 15 && k != 4 && k != 6) || (t == 10 && k == 7)) change = {0, 0, 0};
            // The cut of test 12 reaches the change fields at [8,4] too, although its value fields
            // are complete there. Diff_Res then has 842 - 11 = 831 cells at [8,4] and 842 - 32 -
            // 20 - 11 = 779 at [8,7].
            if (t == 12 && (k == 4 || k == 7)) change = {55, 11, 39};
            const std::array<int, 3> gotStatus = {CountCells(kGroup, k, Test_Res, t), CountCells(kGroup, k, Test_RDQ, t),
                                                  CountCells(kGroup, k, Test_SSW, t)};
            const std::array<int, 3> gotChange = {CountCells(kGroup, k, Diff_Res, t), CountCells(kGroup, k, Diff_RDQ, t),
                                                  CountCells(kGroup, k, Diff_SSW, t)};
            // Res, RDQ and SSW are compared as a triple, so one failure line shows which of the
            // three is off for this element and test.
            EXPECT_EQ(gotStatus, status) << "[8," << k << "] test " << t;
            EXPECT_EQ(gotChange, change) << "[8," << k << "] test " << t;
        }
    for (int k = 1; k <= 7; ++k)
        for (NormField f : kAllFields)
            for (int t = 16; t <= 20; ++t) EXPECT_EQ(f == Test_Res ? CountCells(kGroup, k, f, t) : 0, 0) << t;
}

// Checks which topics exist, where the section test checks how many. The two must agree: last
// topic 23 without topic 20 leaves 24 - 1 = 23 cells, and without 10 and 20 it leaves 22, the
// numbers listed for [8,2].
TEST_F(Group8ReferenceValues, AnamnesisIndexesPerElement)
{
    // Per element: the topics of Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ and
    // Anam_Diff_RDQ_korr as their highest topic and the topics left out.
    struct Topics {
        // Highest topic present, counted from 0. With -1 no topic passes the comparison below,
        // which is how the two change fields of [8,1] are stated as empty.
        int last;
        // Gaps below the last topic. Topic 20 is a gap in each korr field that has cells, and
        // topic 10 is one in several fields of [8,2] and [8,4].
        std::set<int> without;
    };
    const std::map<int, std::array<Topics, 4>> table = {
        {1, {Topics{23, {}}, Topics{23, {20}}, Topics{-1, {}}, Topics{-1, {}}}},
        {2, {Topics{23, {10}}, Topics{23, {10, 20}}, Topics{23, {10}}, Topics{23, {10, 20}}}},
        {3, {Topics{24, {}}, Topics{24, {20}}, Topics{23, {}}, Topics{23, {20}}}},
        {4, {Topics{23, {}}, Topics{23, {20}}, Topics{23, {10}}, Topics{23, {10, 20}}}},
        {5, {Topics{23, {}}, Topics{23, {20}}, Topics{23, {}}, Topics{23, {20}}}},
        {6, {Topics{24, {}}, Topics{24, {20}}, Topics{23, {}}, Topics{23, {20}}}},
        {7, {Topics{25, {}}, Topics{25, {20}}, Topics{23, {}}, Topics{23, {20}}}}};
    const std::array<NormField, 4> fields = {Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr};
    for (const auto& [k, topics] : table)
        for (std::size_t i = 0; i < 4; ++i)
            for (int t = 0; t <= 25; ++t) {
                // Runs over topics 0 to 25 for each field, so topics past the last one are checked
                // for absence as well. For Anam_RDQ at [8,2], topic 10 fails on the gap and topic
                // 24 fails on the limit of 23.
                const bool present = t <= topics[i].last && topics[i].without.count(t) == 0;
                EXPECT_EQ(N(k, fields[i], t) > 0, present) << Where(k, fields[i], t);
            }
}

// Names single places where neighbouring elements differ, such as topic 25, which [8,7] holds and
// [8,4] to [8,6] do not. A count check alone could pass if one cell were missing and another one
// set in its place.
TEST_F(Group8ReferenceValues, NamedUnsetCellsKeepTheResetState)
{
    const std::vector<std::tuple<int, NormField, int, int, int>> unset = {
        {1, Anam_Diff_RDQ, 0, 0, 0}, {1, Anam_RDQ, 24, 0, 0}, {1, Anam_RDQ, 25, 0, 0}, {1, Anam_RDQ_korr, 20, 0, 0},
        {1, Diff_Res, 1, 0, 0}, {1, Syn_Diff, 1, 1, 0}, {1, diff_prognose_vergleich_s, 10, 0, 0},
        {2, Anam_RDQ, 10, 0, 0}, {2, Test_Res, 15, 0, 1}, {2, Test_SSW, 15, 1, 1}, {2, Syn_Var, 11, 1, 0},
        {3, Diff_Res, 15, 0, 1}, {3, Diff_SSW, 15, 0, 1}, {3, Syn_Var, 12, 3, 0}, {3, Anam_Diff_RDQ, 24, 0, 0},
        {4, Test_RDQ, 1, 0, 0}, {4, Anam_RDQ, 25, 0, 0}, {4, Diff_Res, 12, 1, 0}, {4, Diff_SSW, 12, 2, 0},
        {4, Syn_Diff, 11, 5, 0}, {4, Test_Res, 16, 0, 0}, {4, Syn_Var, 19, 1, 0}, {4, Syn_Var, 20, 1, 0},
        {5, Diff_Res, 15, 0, 1}, {5, Test_RDQ, 1, 0, 0}, {5, Anam_RDQ, 25, 0, 0},
        {6, Test_RDQ, 1, 0, 0}, {6, Anam_RDQ, 25, 0, 0}, {6, Syn_Var, 19, 1, 0},
        {7, Diff_Res, 10, 0, 0}, {7, Diff_RDQ, 10, 0, 1}, {7, Diff_SSW, 10, 0, 1}, {7, Test_Res, 12, 1, 0},
        {7, Syn_Var, 19, 1, 0}, {7, MSI, 7, 1, 0}, {7, Anam_RDQ_korr, 20, 0, 0}, {7, Test_RDQ, 1, 0, 0},
        {7, Syn_Var, 11, 5, 0}};
    // Takes the tuples as element, field and three indexes. Fields with fewer indexes are padded
    // with 0.
    for (const auto& [k, f, a, b, c] : unset) ExpectUnset(kGroup, k, f, a, b, c);
    // no change cell at the first inpatient interview
    for (NormField f : kAllFields)
        if (zvtest::IsChangeField(f)) {
            // The count covers the field as a whole, so this also catches a change cell at [8,1]
            // that is not named in the list above.
            EXPECT_EQ(CountCells(kGroup, 1, f), 0);
        }
    // [8,3] holds topic 24 only in the value fields
    EXPECT_GT(N(3, Anam_RDQ, 24), 0);
}

// ---------------------------------------------------------------------------
// Values

TEST_F(Group8ReferenceValues, QuotedCellsHoldTheirExactValues)
{
    // One quoted cell of group 8. The group is left out and added when the row is handed to
    // ExpectCell.
    struct Row {
        int k;
        NormField field;
        int a, b, c;
        // The count is a double like the other two, because the three tables are read through the
        // same NormElement access.
        double mean, sd, n;
    };
    const std::vector<Row> rows = {
        // [8,1]
        {1, Anam_RDQ, 0, 0, 0, 103.151, 15.584, 1515}, {1, Anam_RDQ_korr, 0, 0, 0, 111.558, 19.353, 1510},
        {1, Anam_RDQ, 23, 0, 0, 63.417, 22.032, 127}, {1, Test_Res, 1, 0, 0, 116.247, 16.991, 1443},
        {1, Test_Res, 1, 9, 0, 0, 0, 1444}, {1, Test_Res, 12, 0, 2, -11.004, 38.86, 231},
        {1, Test_RDQ, 1, 0, 1, 90.843, 32.174, 1444}, {1, Test_RDQ, 14, 1, 0, 151.356, 34.18, 559},
        {1, Test_SSW, 1, 0, 0, -4.703, 9.131, 1443}, {1, prognose_vergleich_s, 10, 0, 0, 55.82, 15.993, 1503},
        {1, prognose_vergleich_f, 10, 0, 0, 47.556, 11.568, 1517}, {1, Syn_Var, 2, 4, 0, 0.524, 1.0, 617},
        {1, Syn_Var, 14, 1, 0, 95.111, 57.364, 551}, {1, MSI, 1, 0, 0, 3.578, 4.666, 135},
        {1, MSI, 8, 1, 0, 2.872, 9.16, 39},
        // [8,2]
        {2, Anam_RDQ, 0, 0, 0, 105.47, 17.401, 675}, {2, Anam_RDQ_korr, 0, 0, 0, 114.378, 17.494, 670},
        {2, Anam_Diff_RDQ, 0, 0, 0, -0.687, 12.954, 675}, {2, Test_Res, 1, 0, 0, 118.709, 19.253, 640},
        {2, Test_Res, 1, 9, 0, 0, 0, 640}, {2, Test_RDQ, 14, 1, 0, 160.841, 26.535, 208},
        {2, Test_SSW, 1, 0, 0, -3.89, 7.553, 640}, {2, Diff_Res, 1, 0, 0, 4.708, 15.229, 637},
        {2, Diff_RDQ, 1, 0, 1, 0.104, 37.72, 637}, {2, prognose_vergleich_s, 10, 0, 0, 47.909, 11.411, 675},
        {2, prognose_vergleich_f, 10, 0, 0, 51.017, 10.724, 675},
        {2, diff_prognose_vergleich_s, 10, 0, 0, -11.676, 4.698, 675}, {2, Syn_Var, 14, 1, 0, 102.85, 59.066, 180},
        {2, Syn_Diff, 14, 1, 0, 16.452, 59.417, 177}, {2, MSI, 8, 1, 0, 4.778, 6.882, 18},
        // [8,3]
        {3, Anam_RDQ, 0, 0, 0, 101.721, 15.813, 1285}, {3, Anam_RDQ_korr, 0, 0, 0, 115.632, 18.778, 1280},
        {3, Anam_RDQ, 24, 0, 0, 79.312, 30.06, 1093}, {3, Anam_Diff_RDQ, 0, 0, 0, -1.536, 8.918, 1282},
        {3, Test_Res, 1, 0, 0, 116.012, 18.017, 1124}, {3, Test_Res, 1, 9, 0, 0, 0, 1124},
        {3, Test_RDQ, 14, 1, 0, 154.812, 31.493, 335}, {3, Test_SSW, 1, 0, 0, -2.471, 7.032, 1124},
        {3, Test_SSW, 5, 4, 1, 1.0, 2.499, 122}, {3, Diff_Res, 1, 0, 0, 1.823, 10.236, 1137},
        {3, Diff_RDQ, 1, 0, 1, 0.098, 23.774, 1137}, {3, prognose_vergleich_s, 10, 0, 0, 45.292, 13.436, 1275},
        {3, diff_prognose_vergleich_s, 10, 0, 0, -10.289, 5.806, 1271},
        {3, Syn_Var, 14, 1, 0, 104.462, 58.494, 316}, {3, MSI, 8, 1, 0, 4.24, 11.244, 25},
        // [8,4]
        {4, Anam_RDQ, 0, 0, 0, 111.78, 15.944, 776}, {4, Anam_RDQ, 22, 0, 0, 125.283, 34.1, 184},
        {4, Anam_RDQ_korr, 0, 0, 0, 113.687, 17.934, 777}, {4, Anam_Diff_RDQ, 0, 0, 0, 8.833, 10.469, 287},
        {4, Anam_Diff_RDQ, 8, 0, 0, 110.339, 48.582, 286}, {4, Test_Res, 1, 0, 0, 125.056, 19.082, 646},
        {4, Test_Res, 1, 7, 1, 0.813, 0.33, 646}, {4, Test_Res, 1, 7, 10, 0, 0, 646},
        {4, Test_Res, 11, 2, 3, 2.857, 2.475, 782}, {4, Test_RDQ, 1, 0, 1, 87.34, 38.83, 646},
        {4, Test_RDQ, 11, 1, 0, 148.126, 38.126, 632}, {4, Test_SSW, 1, 0, 0, -12.82, 10.954, 646},
        {4, Test_SSW, 1, 7, 4, 196.252, 33.2, 646}, {4, Test_SSW, 12, 0, 2, -51.794, 36.492, 364},
        {4, Diff_Res, 1, 0, 0, 6.166, 15.447, 211}, {4, Diff_RDQ, 1, 1, 0, 6.062, 23.218, 208},
        {4, Diff_SSW, 1, 0, 0, -0.21, 10.959, 211}, {4, prognose_vergleich_s, 10, 0, 0, 48.887, 16.496, 768},
        {4, prognose_vergleich_f, 10, 0, 0, 46.532, 13.299, 779},
        {4, diff_prognose_vergleich_s, 10, 0, 0, -11.185, 6.726, 289}, {4, Syn_Var, 3, 1, 0, 38.114, 12.784, 782},
        {4, Syn_Var, 9, 2, 0, 22649.238, 52828.303, 527}, {4, Syn_Diff, 14, 1, 0, 5.052, 33.475, 230},
        {4, MSI, 1, 1, 0, 23.231, 6.946, 169}, {4, MSI, 2, 0, 0, 9.106, 8.049, 188},
        {4, Test_RDQ, 14, 0, 4, 63.247, 106.684, 611},
        // [8,5]
        {5, Anam_RDQ, 0, 0, 0, 117.692, 14.055, 616}, {5, Anam_RDQ, 22, 0, 0, 124.808, 35.849, 177},
        {5, Anam_RDQ_korr, 0, 0, 0, 118.643, 16.724, 616}, {5, Anam_Diff_RDQ, 0, 0, 0, 9.786, 10.142, 616},
        {5, Anam_Diff_RDQ, 8, 0, 0, 120.401, 51.22, 608}, {5, Test_Res, 1, 0, 0, 129.639, 21.865, 574},
        {5, Test_Res, 1, 7, 1, 0.746, 0.311, 575}, {5, Test_Res, 1, 7, 10, 0, 0, 575},
        {5, Test_Res, 11, 2, 3, 2.861, 2.469, 618}, {5, Test_RDQ, 1, 0, 1, 85.758, 43.007, 575},
        {5, Test_RDQ, 11, 1, 0, 154.863, 31.935, 562}, {5, Test_SSW, 1, 0, 0, -12.746, 11.425, 574},
        {5, Test_SSW, 1, 7, 4, 187.004, 34.245, 575}, {5, Test_SSW, 12, 0, 2, -54.164, 38.592, 295},
        {5, Diff_Res, 1, 0, 0, 7.924, 17.258, 565}, {5, Diff_RDQ, 1, 1, 0, 7.709, 21.259, 560},
        {5, Diff_SSW, 1, 0, 0, -1.463, 10.744, 565}, {5, prognose_vergleich_s, 10, 0, 0, 41.65, 12.553, 616},
        {5, prognose_vergleich_f, 10, 0, 0, 44.45, 12.124, 617},
        {5, diff_prognose_vergleich_s, 10, 0, 0, -11.964, 7.888, 615}, {5, Syn_Var, 3, 1, 0, 40.563, 11.912, 618},
        {5, Syn_Var, 9, 2, 0, 19786.583, 45774.716, 371}, {5, Syn_Diff, 14, 1, 0, 23.174, 53.636, 368},
        {5, MSI, 1, 1, 0, 22.781, 7.403, 160}, {5, MSI, 2, 0, 0, 11.045, 9.014, 179},
        // [8,6]
        {6, Anam_RDQ, 0, 0, 0, 114.43, 17.014, 861}, {6, Anam_RDQ, 22, 0, 0, 132.837, 36.212, 147},
        {6, Anam_RDQ_korr, 0, 0, 0, 116.081, 18.524, 860}, {6, Anam_Diff_RDQ, 0, 0, 0, 7.611, 9.613, 858},
        {6, Anam_Diff_RDQ, 8, 0, 0, 99.205, 53.913, 819}, {6, Test_Res, 1, 0, 0, 129.648, 21.736, 437},
        {6, Test_Res, 1, 7, 1, 0.758, 0.332, 438}, {6, Test_Res, 1, 7, 10, 0, 0, 438},
        {6, Test_Res, 11, 2, 3, 1.548, 2.312, 862}, {6, Test_RDQ, 1, 0, 1, 83.416, 42.719, 438},
        {6, Test_RDQ, 11, 1, 0, 151.913, 35.867, 448}, {6, Test_SSW, 1, 0, 0, -10.959, 10.662, 437},
        {6, Test_SSW, 1, 7, 4, 188.931, 38.153, 438}, {6, Test_SSW, 12, 0, 2, -51.927, 38.149, 308},
        {6, Diff_Res, 1, 0, 0, 6.62, 17.842, 582}, {6, Diff_RDQ, 1, 1, 0, 6.991, 22.673, 573},
        {6, Diff_SSW, 1, 0, 0, -0.471, 10.473, 582}, {6, prognose_vergleich_s, 10, 0, 0, 43.679, 14.355, 850},
        {6, prognose_vergleich_f, 10, 0, 0, 46.074, 13.642, 860},
        {6, diff_prognose_vergleich_s, 10, 0, 0, -10.225, 7.64, 847}, {6, Syn_Var, 3, 1, 0, 38.914, 12.484, 862},
        {6, Syn_Var, 9, 2, 0, 23219.038, 61551.234, 608}, {6, Syn_Diff, 14, 1, 0, 16.808, 42.415, 683},
        {6, MSI, 1, 1, 0, 22.794, 7.214, 126}, {6, MSI, 2, 0, 0, 8.702, 8.399, 151},
        // [8,7]
        {7, Anam_RDQ, 0, 0, 0, 117.997, 16.036, 906}, {7, Anam_Diff_RDQ_korr, 10, 0, 0, 1.675, 12.719, 40},
        {7, Anam_RDQ, 20, 0, 0, 137.79, 27.784, 637}, {7, Test_Res, 1, 0, 0, 129.609, 21.104, 115},
        {7, Test_Res, 2, 2, 3, 23, 0, 64}, {7, Test_Res, 10, 0, 2, 39.583, 29.586, 12},
        {7, Test_Res, 11, 4, 0, 0, 0, 907}, {7, Test_RDQ, 1, 0, 1, 88.156, 39.27, 115},
        {7, Test_RDQ, 1, 1, 0, 130.339, 19.77, 115}, {7, Test_SSW, 6, 2, 4, -48.916, 16.162, 36},
        {7, Diff_Res, 1, 9, 0, 0, 0, 114}, {7, prognose_vergleich_s, 8, 0, 0, 32.725, 9.605, 870},
        {7, prognose_vergleich_s, 10, 0, 0, 43.283, 14.195, 897},
        {7, prognose_vergleich_f, 10, 0, 0, 46.173, 14.068, 907},
        {7, diff_prognose_vergleich_s, 10, 0, 0, -10.94, 7.354, 892},
        {7, Syn_Var, 9, 2, 0, 14167.159, 39515.016, 546}, {7, Syn_Diff, 1, 2, 0, 0, 0, 907},
        {7, MSI, 8, 1, 0, 2.115, 4.794, 78},
    };
    // The comparison does not stop at the first cell that differs from its row unless ExpectCell
    // ends the run, so the table can be extended without regard to the order of its rows.
    for (const Row& r : rows) ExpectCell(Quoted{kGroup, r.k, r.field, r.a, r.b, r.c, r.mean, r.sd, r.n});
    // values whose count the description leaves open
    EXPECT_EQ(Mean(5, Syn_Var, 12, 1), 1986.23);
    // These are exact comparisons of doubles without a tolerance. They can hold because the tables
    // are expected to carry the same three-decimal values, not results of a calculation.
    EXPECT_EQ(Sd(5, Syn_Var, 12, 1), 246.8);
    EXPECT_EQ(Mean(7, Syn_Var, 1, 2), 28.433);
    EXPECT_EQ(Sd(7, Syn_Var, 1, 2), 19.664);
    EXPECT_EQ(Mean(7, Syn_Var, 17, 4), -7236.717);
    EXPECT_EQ(Sd(7, Syn_Var, 17, 4), 19065.446);
    // The same cell, Syn_Var[17,4], at the three outpatient elements. Its means lie around -7000,
    // which also makes them the lowest Syn_Var means in the bounds test.
    for (const auto& [k, mean] : std::vector<std::pair<int, double>>{{4, -7277.537}, {5, -7001.861}, {6, -7497.274}})
        EXPECT_EQ(Mean(k, Syn_Var, 17, 4), mean) << k;
    // Topic 8 in its plain and its korr form. The plain means repeat rows from the table above;
    // the korr means, such as 112.704 at [8,4], are the upper ends of that field in the bounds
    // test.
    for (const auto& [k, plain, korr] : std::vector<std::tuple<int, double, double>>{
             {4, 110.339, 112.704}, {5, 120.401, 122.563}, {6, 99.205, 101.565}}) {
        EXPECT_EQ(Mean(k, Anam_Diff_RDQ, 8), plain) << k;
        EXPECT_EQ(Mean(k, Anam_Diff_RDQ_korr, 8), korr) << k;
    }
}

// Works from the outside in: first the number of deviation-0 cells per field, then their places
// and means, and last the single cells that are named. A deviation of 0 matters because no T-value
// can be formed from such a cell, as the T-value test below shows.
TEST_F(Group8ReferenceValues, DeviationZeroExactlyWhereTheSampleHasIt)
{
    // Per element: deviation-0 cells of Test_Res, Diff_Res, Syn_Var, Syn_Diff.
    const std::map<int, std::array<int, 4>> sd0 = {
        {1, {99, 0, 2, 0}}, {2, {103, 101, 9, 13}}, {3, {105, 96, 5, 13}}, {4, {95, 97, 2, 10}},
        {5, {104, 98, 3, 12}}, {6, {108, 98, 2, 10}}, {7, {109, 95, 2, 11}}};
    // The zero places of Test_Res present in each element (all of tests 1
    // to 15, less test 15 at [8,2] and [8,7]).
    const std::map<int, int> zeros = {{1, 91}, {2, 89}, {3, 91}, {4, 91}, {5, 91}, {6, 91}, {7, 89}};
    // At [8,1] the 99 deviation-0 cells of Test_Res split into 91 zero places with mean 0 and 8
    // cells with a whole item count. At [8,7] the same split is 109 = 89 + 20.
    for (const auto& [k, expected] : sd0) {
        const std::array<NormField, 4> fields = {Test_Res, Diff_Res, Syn_Var, Syn_Diff};
        int all = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Constant(k, fields[i]).first, expected[i]) << Where(k, fields[i]);
            // Collects the four fields and then takes off the same count over all fields. At [8,1]
            // that is 99 + 0 + 2 + 0 = 101 on one side, so any deviation-0 cell in a fifth field
            // would leave the sum below 0.
            all += Constant(k, fields[i]).first;
        }
        for (NormField f : kAllFields) all -= Constant(k, f).first;
        EXPECT_EQ(all, 0) << "[8," << k << "] deviation 0 in another field";
        // every zero place has mean 0 and deviation 0; the other Test_Res
        // cells with deviation 0 hold a whole item count
        int atZero = 0;
        for (const auto& [t, r, c] : zvtest::ZeroPlaces()) {
            // A zero place of a test that the element lacks is skipped and not counted. Test 15
            // accounts for the 2 places by which [8,2] and [8,7] stay below 91.
            if (N(k, Test_Res, t, r, c) == 0) continue;
            ++atZero;
            EXPECT_EQ(Mean(k, Test_Res, t, r, c), 0) << Where(k, Test_Res, t, r, c);
            EXPECT_EQ(Sd(k, Test_Res, t, r, c), 0) << Where(k, Test_Res, t, r, c);
        }
        // The two counts work together. The loop finds this many zero places with mean and
        // deviation 0, and Constant finds the same number of such cells in the whole field, so
        // none lies outside the zero places.
        EXPECT_EQ(atZero, zeros.at(k)) << k;
        EXPECT_EQ(Constant(k, Test_Res).second, zeros.at(k)) << k;
        ForEachPosition(Test_Res, [&](int t, int r, int c) {
            // Leaves the cells whose deviation is 0 but whose mean is not, which are the ones the
            // zero places do not explain.
            if (N(k, Test_Res, t, r, c) == 0 || Sd(k, Test_Res, t, r, c) != 0 || Mean(k, Test_Res, t, r, c) == 0) return;
            // Such a cell must lie in the row right after the situations. For test 2 that is row
            // 2, so Situations(2) has to be 1.
            EXPECT_EQ(r, Situations(t) + 1) << Where(k, Test_Res, t, r, c);
            // Deviation 0 with a mean above 0 means that the whole sample shares one value, here
            // the full number of items. The quoted cell Test_Res[2,2,3] of [8,7] has mean 23, so
            // FullTestItemCount(2, 3) must return 23.
            EXPECT_EQ(Mean(k, Test_Res, t, r, c), zvtest::FullTestItemCount(t, c)) << Where(k, Test_Res, t, r, c);
        });
        // the change and synopsis cells with deviation 0 have mean 0
        for (NormField f : {Diff_Res, Syn_Var, Syn_Diff}) EXPECT_EQ(Constant(k, f).first, Constant(k, f).second) << k;
        // Test_Res and Diff_Res cells with deviation 0 lie in rows S+1 to S+3
        for (NormField f : {Test_Res, Diff_Res})
            ForEachPosition(f, [&](int t, int r, int c) {
                if (N(k, f, t, r, c) > 0 && Sd(k, f, t, r, c) == 0) {
                    // Tests the lower limit of the row. The situation rows and row 0, where the
                    // deviation is expected to be above 0, would fail here.
                    EXPECT_GT(r, Situations(t)) << Where(k, f, t, r, c);
                }
            });
    }
    // Cells the description names with their means.
    const std::vector<std::tuple<int, int, int, int>> items = {
        {1, 8, 2, 3}, {1, 8, 2, 4}, {1, 8, 2, 7}, {1, 14, 2, 3}, {1, 14, 2, 4}, {1, 14, 2, 7},
        {2, 4, 3, 7}, {2, 12, 3, 7}, {2, 7, 2, 3}, {2, 14, 2, 7}, {2, 8, 2, 4},
        {3, 9, 2, 3}, {3, 9, 2, 4}, {3, 9, 2, 7}, {3, 15, 2, 4}, {3, 15, 2, 7},
        {4, 8, 2, 4}, {4, 14, 2, 3}, {4, 14, 2, 4}, {4, 14, 2, 7},
        {5, 2, 2, 4}, {5, 2, 2, 7}, {5, 7, 2, 3}, {5, 8, 2, 7}, {5, 15, 2, 4}, {5, 15, 2, 7},
        {6, 2, 2, 3}, {6, 3, 2, 3}, {6, 3, 2, 7}, {6, 7, 2, 4}, {6, 15, 2, 7}, {7, 2, 2, 3}};
    // Pins the exact cells, while the loop above accepts any cell that obeys the row and item
    // rule. The list names a selection: for [8,7] it holds one of the 20 cells.
    for (const auto& [k, t, r, c] : items) {
        EXPECT_EQ(Sd(k, Test_Res, t, r, c), 0) << Where(k, Test_Res, t, r, c);
        EXPECT_EQ(Mean(k, Test_Res, t, r, c), zvtest::FullTestItemCount(t, c)) << Where(k, Test_Res, t, r, c);
    }
    // the deviation-0 cells of the synopsis the description fixes
    const std::vector<std::tuple<int, NormField, std::vector<std::pair<int, int>>>> synopsis = {
        {1, Syn_Var, {{3, 6}, {16, 8}}},
        {2, Syn_Var, {{3, 6}, {16, 6}, {16, 7}, {16, 8}, {16, 13}, {16, 17}, {16, 22}, {16, 23}}},
        {4, Syn_Var, {{3, 6}, {16, 8}}},
        {5, Syn_Var, {{3, 6}, {16, 8}, {16, 23}}},
        {6, Syn_Var, {{3, 6}, {16, 8}}},
        {7, Syn_Var, {{3, 6}, {16, 8}}},
        {5, Syn_Diff, {{1, 3}, {1, 4}, {3, 6}, {13, 1}, {13, 2}, {13, 3}, {15, 1}, {15, 2}, {16, 8}}},
        {6, Syn_Diff, {{1, 3}, {1, 4}, {3, 6}, {13, 1}, {13, 2}, {13, 3}, {15, 1}, {15, 2}, {16, 8}}},
        {7, Syn_Diff, {{1, 2}, {1, 3}, {1, 4}, {3, 6}, {13, 1}, {13, 2}, {13, 3}, {15, 1}, {15, 2}, {16, 8}}}};
    for (const auto& [k, f, cells] : synopsis)
        for (const auto& [a, b] : cells) {
            // The cells listed may be fewer than the number in sd0. For Syn_Diff at [8,5], 9
            // places are named of 12 counted, and the count check above covers the rest.
            EXPECT_EQ(Sd(k, f, a, b), 0) << Where(k, f, a, b);
            EXPECT_EQ(Mean(k, f, a, b), 0) << Where(k, f, a, b);
        }
}

// The sign is worth a test of its own because most of these fields hold sums or RDQ values that
// stay above 0, so a lost or added minus sign changes the counts here.
TEST_F(Group8ReferenceValues, NegativeMeansWhereTheSampleCountsThem)
{
    const auto negatives = [](int k, NormField f) {
        int n = 0;
        ForEachPosition(f, [&](int a, int b, int c) {
            // A mean of exactly 0 is not counted, so the zero places do not disturb the numbers.
            if (N(k, f, a, b, c) > 0 && Mean(k, f, a, b, c) < 0) ++n;
        });
        return n;
    };
    // [8,1] to [8,3]: the value fields, the others having none.
    const std::map<int, std::map<NormField, int>> table = {
        {1, {{Test_SSW, 346}, {Test_Res, 3}, {Syn_Var, 2}}},
        {2, {{Test_SSW, 341}}},
        {3, {{Test_SSW, 356}, {Test_Res, 4}}}};
    for (const auto& [k, counts] : table)
        for (NormField f : {Anam_RDQ, Anam_RDQ_korr, Test_Res, Test_RDQ, Test_SSW, prognose_vergleich_s,
                            prognose_vergleich_f, Syn_Var, MSI}) {
            // A field that is not in the inner map is expected to have no negative mean. For [8,2]
            // this makes Test_Res and Syn_Var expect 0 without being written down.
            const auto it = counts.find(f);
            EXPECT_EQ(negatives(k, f), it == counts.end() ? 0 : it->second) << Where(k, f);
        }
    // Rows 0 to 2 in column 2 of test 12. The table above allows exactly 3 negative Test_Res means
    // at [8,1], so with these three set no other place can have one.
    for (int r = 0; r <= 2; ++r) EXPECT_LT(Mean(1, Test_Res, 12, r, 2), 0) << r;
    ForEachPosition(Test_Res, [&](int t, int r, int c) {
        // Ties the 4 negative Test_Res means of [8,3] to test 12 and two of its columns, without
        // fixing the rows.
        if (N(3, Test_Res, t, r, c) > 0 && Mean(3, Test_Res, t, r, c) < 0) {
            EXPECT_EQ(t, 12);
            EXPECT_TRUE(c == 1 || c == 2) << c;
        }
    });
    // [8,7]: no Test_Res mean below 0, every diff_prognose_vergleich_s mean below 0
    EXPECT_EQ(negatives(7, Test_Res), 0);
    // The field has 11 cells at this element, so 11 negative means are all of them. This agrees
    // with the upper bound of -0.272 in the bounds test.
    EXPECT_EQ(negatives(7, diff_prognose_vergleich_s), 11);
}

// Requires each bound to be reached, not merely kept, so a single wrong value fails when it lies
// outside the range and also when it was the one that formed an end of it.
TEST_F(Group8ReferenceValues, BoundsOfTheOutpatientAndFollowUpElementsWithTheirEndsReached)
{
    // Lowest and highest mean, deviation and count of one field at one time point. The ends may
    // come from different cells: for Anam_RDQ at [8,4], topic 0 gives the deviation 15.944 and the
    // count 776, while topic 22 has the lowest count, 184.
    struct Bound {
        int k;
        NormField field;
        double meanLo, meanHi, sdLo, sdHi;
        int nLo, nHi;
    };
    const std::vector<Bound> bounds = {
        {4, Anam_RDQ, 63.867, 157.618, 15.944, 69.122, 184, 776},
        {4, Anam_RDQ_korr, 64.511, 158.447, 17.934, 70.864, 184, 777},
        {4, Anam_Diff_RDQ, -14.901, 110.339, 9.365, 60.083, 49, 287},
        {4, Anam_Diff_RDQ_korr, -17.257, 112.704, 9.365, 59.598, 35, 270},
        {4, Test_Res, -13.459, 254.735, 0, 53.373, 80, 782},
        {4, Test_RDQ, 57.955, 186.79, 20.397, 106.684, 223, 646},
        {4, Test_SSW, -51.794, 196.252, 0.139, 38.143, 80, 771},
        {4, Diff_Res, -26.765, 28.24, 0, 57.638, 11, 289},
        {4, Diff_RDQ, -14.602, 27.55, 15.883, 74.9, 19, 228},
        {4, Diff_SSW, -20.241, 12.146, 0.108, 40.973, 11, 283},
        {4, prognose_vergleich_s, 9.123, 55.49, 9.498, 22.472, 462, 780},
        {4, prognose_vergleich_f, 20.395, 62.055, 10.909, 27.499, 556, 782},
        {4, diff_prognose_vergleich_s, -11.185, 2.228, 3.79, 15.439, 195, 289},
        {4, diff_prognose_vergleich_f, -10.397, 6.3, 5.746, 16.905, 208, 289},
        {4, Syn_Var, -7277.537, 22649.238, 0, 52828.303, 163, 782},
        {4, Syn_Diff, -7391.231, 442.644, 0, 24967.622, 54, 289},
        {4, MSI, 0.143, 23.231, 0.381, 8.932, 78, 188},
        {5, Anam_RDQ, 64.743, 172.379, 14.055, 73.828, 20, 616},
        {5, Anam_RDQ_korr, 65.685, 174.338, 16.724, 74.43, 20, 616},
        {5, Anam_Diff_RDQ, -1.42, 120.401, 1.745, 59.872, 18, 616},
        {5, Anam_Diff_RDQ_korr, -2.745, 122.563, 3.025, 65.609, 18, 599},
        {5, Test_Res, -6.041, 244.708, 0, 59.308, 40, 618},
        {5, Test_RDQ, 60.953, 194.514, 18.896, 68.836, 40, 575},
        {5, Test_SSW, -54.164, 187.004, 0.156, 44.574, 38, 616},
        {5, Diff_Res, -25.542, 32.528, 0, 61.767, 38, 618},
        {5, Diff_RDQ, -20.09, 33.06, 18.337, 79.518, 38, 567},
        {5, Diff_SSW, -20.369, 13.352, 0.173, 45.493, 36, 616},
        {5, prognose_vergleich_s, 8.699, 57.989, 8.611, 22.274, 372, 618},
        {5, prognose_vergleich_f, 16.676, 62.678, 10.197, 22.391, 364, 618},
        {5, diff_prognose_vergleich_s, -11.964, 1.381, 4.178, 17.04, 276, 618},
        {5, diff_prognose_vergleich_f, -11.394, 5.836, 5.527, 21.65, 314, 618},
        {5, Syn_Var, -7001.861, 19786.583, 0, 45774.716, 15, 618},
        {5, Syn_Diff, -6046.278, 200.384, 0, 23926.798, 14, 618},
        {5, MSI, 0.191, 22.781, 0.528, 9.014, 68, 179},
        {6, Anam_RDQ, 68.568, 159.145, 17.014, 68.171, 73, 861},
        {6, Anam_RDQ_korr, 69.339, 160.51, 18.524, 69.426, 78, 860},
        {6, Anam_Diff_RDQ, -7.256, 99.205, 7.839, 53.913, 71, 858},
        {6, Anam_Diff_RDQ_korr, -9.084, 101.565, 7.839, 62.736, 75, 793},
        {6, Test_Res, -2.263, 250.461, 0, 66.444, 32, 862},
        {6, Test_RDQ, 62.544, 191.712, 20.156, 67.865, 33, 678},
        {6, Test_SSW, -51.927, 188.931, 0.14, 49.443, 31, 819},
        {6, Diff_Res, -26.67, 33.654, 0, 58.97, 28, 862},
        {6, Diff_RDQ, -14.034, 31.063, 18.792, 70.657, 40, 670},
        {6, Diff_SSW, -20.397, 20.41, 0.154, 43.635, 28, 840},
        {6, prognose_vergleich_s, 9.302, 52.118, 9.784, 19.82, 548, 860},
        {6, prognose_vergleich_f, 16.26, 59.108, 10.67, 26.372, 605, 862},
        {6, diff_prognose_vergleich_s, -10.225, 0.888, 3.988, 16.486, 477, 860},
        {6, diff_prognose_vergleich_f, -8.518, 6.206, 4.822, 18.343, 578, 862},
        {6, Syn_Var, -7497.274, 23219.038, 0, 61551.234, 44, 862},
        {6, Syn_Diff, -3037.202, 269.611, 0, 23908.695, 44, 862},
        {6, MSI, 0.117, 22.794, 0.363, 8.399, 68, 151},
        {7, Anam_RDQ, 67.756, 161.054, 16.036, 68.455, 41, 906},
        {7, Anam_RDQ_korr, 70.46, 163.399, 18.278, 71.189, 41, 907},
        {7, Anam_Diff_RDQ, -7.464, 105.199, 11.401, 62.69, 41, 902},
        {7, Anam_Diff_RDQ_korr, -10.725, 107.374, 11.804, 63.54, 40, 843},
        {7, Test_Res, 0, 250.826, 0, 94.844, 12, 907},
        {7, Test_RDQ, 68.656, 193.333, 10.842, 68.521, 12, 647},
        {7, Test_SSW, -48.916, 183.971, 0.144, 70.832, 12, 693},
        {7, Diff_Res, -23.318, 29.068, 0, 96.88, 13, 907},
        {7, Diff_RDQ, -20.793, 33.907, 11.196, 79.433, 13, 611},
        {7, Diff_SSW, -11.719, 38.078, 0.165, 71.268, 13, 693},
        {7, prognose_vergleich_s, 9.41, 49.595, 9.438, 18.018, 640, 905},
        {7, prognose_vergleich_f, 10.539, 55.785, 10.383, 24.327, 679, 907},
        {7, diff_prognose_vergleich_s, -11.193, -0.272, 4.055, 16.388, 533, 905},
        {7, diff_prognose_vergleich_f, -14.919, 5.401, 5.42, 22.658, 641, 907},
        {7, Syn_Var, -7236.717, 14167.159, 0, 39515.016, 30, 907},
        {7, Syn_Diff, -9346.902, 540.392, 0, 46202.855, 29, 907},
        {7, MSI, 0.087, 23.032, 0.306, 8.798, 78, 153}};
    for (const Bound& b : bounds) {
        // Start values far outside the data, whose largest number is a deviation of 61551.234. A
        // field without cells would keep them and fail the comparisons below.
        double mLo = 1e12, mHi = -1e12, sLo = 1e12, sHi = -1e12;
        // The second index is called bb, since b is the row of bounds being checked.
        ForEachPosition(b.field, [&](int a, int bb, int c) {
            if (N(b.k, b.field, a, bb, c) == 0) return;
            mLo = std::min(mLo, Mean(b.k, b.field, a, bb, c));
            mHi = std::max(mHi, Mean(b.k, b.field, a, bb, c));
            sLo = std::min(sLo, Sd(b.k, b.field, a, bb, c));
            sHi = std::max(sHi, Sd(b.k, b.field, a, bb, c));
        });
        const std::string where = Where(b.k, b.field);
        EXPECT_EQ(mLo, b.meanLo) << where;
        EXPECT_EQ(mHi, b.meanHi) << where;
        EXPECT_EQ(sLo, b.sdLo) << where;
        EXPECT_EQ(sHi, b.sdHi) << where;
        // The count ends come from CountRange and not from the loop above, as a pair of lowest and
        // highest.
        EXPECT_EQ(CountRange(kGroup, b.k, b.field), std::make_pair(b.nLo, b.nHi)) << where;
    }
    // the anamnesis changes other than topic 8, and the synopsis facets with
    // deviations above 1000
    for (const auto& [k, lo, hi] : std::vector<std::tuple<int, double, double>>{
             {4, -17.257, 25.951}, {5, -2.745, 21.102}, {6, -9.084, 19.562}})
        for (NormField f : {Anam_Diff_RDQ, Anam_Diff_RDQ_korr})
            for (int t = 0; t <= 25; ++t) {
                // Topic 8 is left out because its change means are of a different size: 110.339 at
                // [8,4], against at most 25.951 for the other topics. One common range would be
                // too wide to find an error in the others.
                if (t == 8 || N(k, f, t) == 0) continue;
                // The range is shared by the plain and the korr field, so it need not be reached
                // in both. For [8,4] the lower end -17.257 is that of the korr field, while the
                // plain one stops at -14.901.
                EXPECT_GE(Mean(k, f, t), lo) << Where(k, f, t);
                EXPECT_LE(Mean(k, f, t), hi) << Where(k, f, t);
            }
    const std::map<int, std::set<std::pair<int, int>>> large = {
        {4, {{6, 2}, {6, 3}, {9, 2}, {11, 4}, {15, 2}, {17, 4}}},
        {5, {{9, 2}, {11, 4}, {15, 2}, {17, 4}}},
        {6, {{6, 2}, {6, 3}, {9, 2}, {11, 4}, {15, 2}, {17, 3}, {17, 4}}}};
    for (const auto& [k, cells] : large)
        ForEachPosition(Syn_Var, [&](int a, int b, int) {
            if (N(k, Syn_Var, a, b) > 0) {
                // Checks both directions: a listed cell must have a deviation above 1000 and an
                // unlisted one must not. The deviation decides, not the mean, so Syn_Var[12,1] at
                // [8,5] stays out of the list with mean 1986.23 and deviation 246.8.
                EXPECT_EQ(Sd(k, Syn_Var, a, b) > 1000, cells.count({a, b}) == 1) << Where(k, Syn_Var, a, b);
            }
        });
}

// Goes over the set cells of all fields for each time point and checks their form, then compares
// the lowest and highest count of the element with the stated range.
TEST_F(Group8ReferenceValues, CountRangesAndTheLargestCounts)
{
    const std::map<int, std::pair<int, int>> ranges = {
        {1, {11, 1518}}, {2, {12, 675}}, {3, {16, 1285}}, {4, {11, 782}}, {5, {14, 618}}, {6, {28, 862}}, {7, {12, 907}}};
    for (const auto& [k, range] : ranges) {
        int lo = 1 << 30, hi = 0;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            const double n = N(k, f, a, b, c);
            // The count is stored as a double, so the round trip through int shows that it has no
            // fraction. The int values formed below are exact because of this.
            EXPECT_EQ(n, static_cast<double>(static_cast<int>(n))) << Where(k, f, a, b, c);
            // A cell with a count must have a real mean and deviation. This catches a cell whose
            // count was stored while one of the other two tables was left at the missing value.
            EXPECT_NE(Mean(k, f, a, b, c), MissingValueD) << Where(k, f, a, b, c);
            EXPECT_NE(Sd(k, f, a, b, c), MissingValueD) << Where(k, f, a, b, c);
            EXPECT_GE(Sd(k, f, a, b, c), 0) << Where(k, f, a, b, c);
            lo = std::min(lo, static_cast<int>(n));
            hi = std::max(hi, static_cast<int>(n));
        });
        // For [8,7] the pair is 12 and 907: the low end is Test_Res[10,0,2] and the high end is
        // shared by several cells, among them Test_Res[11,4,0].
        EXPECT_EQ(std::make_pair(lo, hi), range) << "[8," << k << "]";
        // test 11's always-scored cells count the element's largest count
        for (const auto& [r, c] : std::vector<std::pair<int, int>>{{2, 3}, {2, 4}, {2, 7}, {4, 0}})
            EXPECT_EQ(N(k, Test_Res, 11, r, c), range.second) << Where(k, Test_Res, 11, r, c);
    }
    // [8,7]: the smallest count at Test_Res[10,0,2], the smallest anamnesis
    // count at Anam_Diff_RDQ_korr[10]
    EXPECT_EQ(CountRange(kGroup, 7, Anam_Diff_RDQ_korr).first, 40);
    // The bounds test puts the lowest count of these three fields at 41, so the value 40 belongs
    // to the korr change field alone.
    for (NormField f : {Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ}) EXPECT_GT(CountRange(kGroup, 7, f).first, 40);
}

// Compares how many cases stand behind a change with how many stand behind the value itself. The
// two can differ in either direction, since the expected ratios run from 0.075 up to 1.491.
TEST_F(Group8ReferenceValues, ChangeCountsAgainstTheirStatusCells)
{
    // ratio of a test change cell's count to its status cell's, per element
    struct Ratio {
        // Lower and upper limits apply to the three pairs of fields together, while above refers
        // to Diff_Res alone.
        int k;
        double lo, hi;
        int above;   // Diff_Res cells counting more than their status cell, -1: not stated
    };
    for (const Ratio& q : {Ratio{4, 0.075, 0.387, 0}, Ratio{5, 0.721, 1.0, 0}, Ratio{6, 0.315, 1.491, 767}}) {
        double lo = 1e9, hi = 0;
        int above = 0;
        for (const auto& [change, status] : std::vector<std::pair<NormField, NormField>>{
                 {Diff_Res, Test_Res}, {Diff_RDQ, Test_RDQ}, {Diff_SSW, Test_SSW}})
            ForEachPosition(change, [&](int a, int b, int c) {
                // For Diff_Res[1,0,0] the ratio is 211 / 646 = 0.327 at [8,4], 565 / 574 = 0.984
                // at [8,5] and 582 / 437 = 1.332 at [8,6].
                const double n = N(q.k, change, a, b, c);
                if (n == 0) return;
                const double base = N(q.k, status, a, b, c);
                // Each change cell needs a status cell at the same indexes, and the check also
                // keeps the division below away from 0. ASSERT returns from the lambda alone, so
                // the walk goes on with the next position.
                ASSERT_GT(base, 0) << Where(q.k, change, a, b, c);
                lo = std::min(lo, n / base);
                hi = std::max(hi, n / base);
                // Counts strict excess, so a cell with equal counts does not add to it. At [8,6]
                // this must hold for 767 of the 842 Diff_Res cells.
                if (change == Diff_Res && n > base) ++above;
            });
        // The limits are kept but need not be met exactly, unlike in the bounds test, because the
        // stated ratios are given to three decimals.
        EXPECT_GE(lo, q.lo) << q.k;
        EXPECT_LE(hi, q.hi) << q.k;
        EXPECT_EQ(above, q.above) << q.k;
    }
    // [8,3]: no twin rule; the interviews of a test change may outnumber its status
    EXPECT_GT(N(3, Diff_Res, 1, 0, 0), N(3, Test_Res, 1, 0, 0));
}

// Looks for cells that must equal another cell of the same element, so a typing error in one of
// the two is found without knowing the right value.
TEST_F(Group8ReferenceValues, TheRepeatsByConstructionHoldInEveryElement)
{
    // The last argument is false for time points 1 and 4 and true for the other five. The returned
    // number has to exceed 50, so the test cannot pass on an element where hardly anything was
    // compared.
    for (int k = 1; k <= 7; ++k)
        EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, k, k != 1 && k != 4), 50) << "[8," << k << "]";
    for (int k : {4, 5, 6})
        for (int c = 1; c <= 6; ++c) {
            // Rows 3 and 0 of test 15 must agree in count, mean and deviation over columns 1 to 6.
            // Time point 7 is not in this loop, as it has no test 15.
            EXPECT_EQ(N(k, Test_SSW, 15, 3, c), N(k, Test_SSW, 15, 0, c)) << k;
            EXPECT_EQ(Mean(k, Test_SSW, 15, 3, c), Mean(k, Test_SSW, 15, 0, c)) << k;
            EXPECT_EQ(Sd(k, Test_SSW, 15, 3, c), Sd(k, Test_SSW, 15, 0, c)) << k;
        }
    // Row 7 and row 0 of test 1 repeat each other in column 0, so both must show the quoted
    // 129.609 with count 115.
    EXPECT_EQ(N(7, Test_Res, 1, 7, 0), N(7, Test_Res, 1, 0, 0));
    EXPECT_EQ(Mean(7, Test_Res, 1, 7, 0), Mean(7, Test_Res, 1, 0, 0));
}

// ---------------------------------------------------------------------------
// Group 8 as a part of group 4

TEST_F(Group8ReferenceValues, EveryCellIsACellOfTheOffenderTotalSample)
{
    for (int k = 1; k <= 7; ++k) {
        // Time points for which group 4 holds no cells offer nothing to compare with and are
        // passed over.
        if (CountAll(4, k) == 0) continue;
        int constant = 0;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            // An unset cell of group 4 has count 0 and therefore fails here too, so the comparison
            // also shows that group 8 has no cell that group 4 lacks.
            const double whole = NormElement(T_NNN[4][k], f, a, b, c);
            EXPECT_GE(whole, N(k, f, a, b, c)) << Where(k, f, a, b, c);
        });
        zvtest::ForEachSetCell(4, k, [&](NormField f, int a, int b, int c) {
            // Keeps the cells that are constant in group 4 and present in group 8. A cell that
            // group 8 lacks has no mean or deviation to compare.
            if (NormElement(T_DEV[4][k], f, a, b, c) != 0 || N(k, f, a, b, c) == 0) return;
            ++constant;
            EXPECT_EQ(Sd(k, f, a, b, c), 0) << Where(k, f, a, b, c);
            // If all cases of group 4 have the same value, the mean of any part of them is that
            // value, so the two means must be equal without rounding.
            EXPECT_EQ(Mean(k, f, a, b, c), NormElement(T_MEA[4][k], f, a, b, c)) << Where(k, f, a, b, c);
        });
        // Makes sure that the loop above really compared something: with no constant cells in
        // group 4 it would pass without a single check.
        EXPECT_GT(constant, 80) << "[8," << k << "]";
    }
    // the Diff_Res cells with deviation 0 at [8,5] to [8,7] are those of group 4
    for (int k = 5; k <= 7; ++k)
        ForEachPosition(Diff_Res, [&](int a, int b, int c) {
            if (N(k, Diff_Res, a, b, c) == 0) return;
            // Stricter than the loop above, since it asks for both directions. In general a subset
            // can be constant where the whole sample varies, so this equality is a property of
            // these three elements and not a rule for the others.
            EXPECT_EQ(Sd(k, Diff_Res, a, b, c) == 0, NormElement(T_DEV[4][k], Diff_Res, a, b, c) == 0)
                << Where(k, Diff_Res, a, b, c);
        });
}

// ---------------------------------------------------------------------------
// T-values and loading

TEST_F(Group8ReferenceValues, TValuesAgainstTheLoadedCells)
{
    // The completeness of 100 set below is well above this minimum of 10, so a missing T-value in
    // this test comes from the norm cell or the score and not from incomplete topics.
    MinCompletenessForStatistics = 10;
    Befragung& r = Interviews[2];
    // Interviews is shared state. Everything is first set to complete but without scores, so the
    // single value written before each call is the one under test.
    FillAll(r.TopicCompleteness, 100);
    FillAll(r.ItemClassesSB, MissingValue);
    FillAll(r.TestScores, MissingValueD);
    auto t = std::make_unique<TNormRecord>();
    // mean 111.78, deviation 15.944
    for (const auto& [x, expected] : std::vector<std::pair<int, double>>{{128, 60}, {96, 40}}) {
        // A T-value is 50 plus 10 times the distance from the mean in deviations. For 128 that is
        // 50 + 10 * (128 - 111.78) / 15.944 = 60.2, for 96 it is 40.1, and the record is expected
        // to hold the whole numbers 60 and 40.
        r.ItemClassesSB[0][0][3] = x;
        ComputeTValueRecord(8, 4, r, *t);
        EXPECT_EQ(t->Anam_RDQ[0], expected) << x;
    }
    // deviation 0 and an absent cell give no T-value, whatever the interview holds
    for (double x : {0.0, 5.0}) {
        // In the quoted rows of [8,1] this cell has mean 0, deviation 0 and count 1444. The score
        // 0 equals the mean and 5 does not, and neither may give a T-value, as the formula would
        // divide by 0.
        r.TestScores[0][1][9][0] = x;
        ComputeTValueRecord(8, 1, r, *t);
        EXPECT_EQ(t->Test_Res[1][9][0], MissingValueD) << x;
        // The absent cell: [8,1] has no change fields, so there is nothing to relate a change to.
        // The record is the one already used for [8,4] above, so a value from that call must not
        // remain either.
        EXPECT_EQ(t->Anam_Diff_RDQ[0], MissingValueD) << x;
    }
    // Puts the scores and item classes back to missing, because later tests read the same global
    // interviews.
    FillAll(r.TestScores, MissingValueD);
    FillAll(r.ItemClassesSB, MissingValue);
}

// Does not use the fixture, since it runs the procedures itself and watches what they write. The
// position in the list gives the time point, so the entries must stay in the order 8_1 to 8_7.
TEST(Group8ReferenceLoading, EachProcedureWritesOnlyItsOwnElement)
{
    const std::vector<void (*)()> procedures = {&T_MSN_Werte_8_1, &T_MSN_Werte_8_2, &T_MSN_Werte_8_3, &T_MSN_Werte_8_4,
                                                &T_MSN_Werte_8_5, &T_MSN_Werte_8_6, &T_MSN_Werte_8_7};
    for (std::size_t i = 0; i < procedures.size(); ++i)
        zvtest::ExpectWritesOnlyItsElement(procedures[i], kGroup, static_cast<int>(i) + 1,
                                           kTotals.at(static_cast<int>(i) + 1));
}

// Describes how the loader treats existing content: it overwrites the cells it stores and leaves
// the others as they are. A caller that wants nothing but the stored values therefore has to call
// ResetNormTables first.
TEST(Group8ReferenceLoading, TheLoaderChangesOnlyGroup8AndLeavesWhatItDoesNotStore)
{
    ResetNormTables();
    T_Werte_laden_8();
    // After a reset and this one loader, groups 1 to 7 and 9 must still be empty and group 8 must
    // show its seven totals.
    for (int g = 1; g <= 9; ++g)
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(CountAll(g, k), g == kGroup ? kTotals.at(k) : 0) << g << "," << k;
    // Byte copies of the seven mean records as they stand after one load in the usual order. They
    // are the reference for the second run below.
    std::vector<std::vector<unsigned char>> first;
    for (int k = 1; k <= 7; ++k) {
        first.emplace_back(sizeof(TNormRecord));
        // Copies raw bytes, so the later memcmp also covers places that no procedure stores, and a
        // stray write to one of them is noticed.
        std::memcpy(first.back().data(), static_cast<const void*>(&T_MEA[kGroup][k]), sizeof(TNormRecord));
    }
    // in another order and twice: the same tables
    for (auto* p : {&T_MSN_Werte_8_7, &T_MSN_Werte_8_3, &T_MSN_Werte_8_1, &T_MSN_Werte_8_5, &T_MSN_Werte_8_2,
                    &T_MSN_Werte_8_6, &T_MSN_Werte_8_4})
        p();
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(std::memcmp(first[static_cast<std::size_t>(k - 1)].data(), static_cast<const void*>(&T_MEA[kGroup][k]),
                              sizeof(TNormRecord)),
                  0)
            << k;
    // without a reset, a cell the loader does not store keeps what it held
    NormElement(T_MEA[kGroup][1], Anam_RDQ, 24) = 12.5;
    // Both places were named as unset for their element, topic 24 at [8,1] and Test_RDQ[1,0,0] at
    // [8,4]. The values put there are arbitrary and only need to be recognisable after the reload.
    NormElement(T_MEA[kGroup][4], Test_RDQ, 1, 0, 0) = 7.0;
    T_Werte_laden_8();
    EXPECT_EQ(Mean(1, Anam_RDQ, 24), 12.5);
    EXPECT_EQ(Mean(4, Test_RDQ, 1), 7.0);
    // A stored cell read after the same reload, to show that the loader did run and that the two
    // kept values are not the result of a call without effect.
    EXPECT_EQ(Mean(1, Anam_RDQ, 0), 103.151);
    // Removes the two invented values along with the loaded ones, so they cannot reach a test that
    // runs later.
    ResetNormTables();
}

// Goes through InitCatalogue instead of calling the loader directly. The reference values of group
// 8 are expected to be there even though the group has no name to show with the option off.
TEST(Group8ReferenceLoading, TheCatalogueLoadsGroup8WithoutTheCriminalityOption)
{
    CatalogueHooks& hooks = CatalogueServices();
    // A copy by value, while hooks above is a reference to the shared services. The copy has to be
    // taken before the two assignments below, or there would be nothing to restore.
    const CatalogueHooks saved = hooks;
    hooks.LoadUserOptions = [] { CriminalityOptionFlag = false; };
    // T_Werte_laden is the general loader, not T_Werte_laden_8. Both hooks must be set before
    // InitCatalogue is called, as the checks after it depend on them.
    hooks.LoadReferenceValues = &T_Werte_laden;
    InitCatalogue();
    // With the criminality option off the group's name stays empty, yet the next line finds all of
    // its cells. An empty name therefore must not be read as a sign that the values were not
    // loaded.
    EXPECT_TRUE(ComparisonGroupNames[8].empty());
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(CountAll(kGroup, k), kTotals.at(k)) << k;
    // The checks above are EXPECT and not ASSERT, so the test reaches this line and gives the
    // hooks back even when one of them fails.
    hooks = saved;
    ResetNormTables();
}

} // namespace reference_group8_test
