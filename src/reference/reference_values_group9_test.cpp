// The built-in reference values of comparison group 9, the offenders with
// a relapse, and the checks across the offender total sample and its two
// parts by relapse (groups 4, 8 and 9).
//
// The expected numbers are written down from the description of the
// reference sample, independently of the tool that wrote the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "groupstats/t_values.h"
#include "reference/reference_test_support.h"
#include "reference/t_msn.h"

namespace reference_group9_test {

using enum NormField;
using zvtest::CellName;
using zvtest::CountAll;
using zvtest::CountCells;
using zvtest::CountRange;
using zvtest::ExpectCell;
using zvtest::ExpectUnset;
using zvtest::ForEachPosition;
using zvtest::Quoted;
using zvtest::Situations;

// First index of the mean, deviation and count tables in the helpers below. The quoted rows, the
// "[9," labels and the loops over {8, 9} in the relapse test spell the group out as a literal, so
// changing this constant alone would leave them pointing at a different group from the helpers.
constexpr int kGroup = 9;
// The cells of the seven elements.
const std::map<int, int> kTotals = {{1, 1882}, {2, 3429}, {3, 3522}, {4, 3596}, {5, 3719}, {6, 3721}, {7, 3311}};

// Reads one mean of group 9 through NormElement. Indices a field does not use default to 0, so a
// topic is written Mean(5, Anam_RDQ, 17) and a synopsis cell Mean(1, Syn_Var, 17, 4), which
// addresses place (17, 4, 0). The helper does no rounding, and the tests compare its result with
// decimal literals by plain equality.
double Mean(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_MEA[kGroup][k], f, a, b, c); }
// Reads the deviation at the same place. A 0 on its own says little: only together with a count
// above 0 does it mark a constant cell, one where the counted interviews share a single value.
// Code that walks over ForEachPosition therefore looks at N before it uses this result.
double Sd(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_DEV[kGroup][k], f, a, b, c); }
// Reads the number of interviews behind a cell; the tests take 0 to mean that the cell is not set.
// The count comes back as a double like the mean and the deviation. Counts are whole numbers, so
// comparisons with int literals are exact and the casts to int further down lose nothing.
double N(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_NNN[kGroup][k], f, a, b, c); }
// Builds the label of a cell for failure messages. GoogleTest evaluates a streamed operand only
// when the expectation fails, so the labels in the long loops cost nothing on a pass. The profile
// test of [9,4] also compares two labels as values, which works only while different cells get
// different labels.
std::string Where(int k, NormField f, int a = 0, int b = 0, int c = 0) { return CellName(kGroup, k, f, a, b, c); }

// The cells of test t in [9,k]: {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW}.
std::array<int, 6> CellsPerTest(int k, int t)
{
    // The order is part of the contract: the three value fields first, then their three change
    // fields, each in the order Res, RDQ, SSW. The expected arrays in the tests are written in the
    // same order and compared as a whole, so swapping two calls here would fail them without any
    // table having changed.
    return {CountCells(kGroup, k, Test_Res, t), CountCells(kGroup, k, Test_RDQ, t), CountCells(kGroup, k, Test_SSW, t),
            CountCells(kGroup, k, Diff_Res, t), CountCells(kGroup, k, Diff_RDQ, t), CountCells(kGroup, k, Diff_SSW, t)};
}

// The stated range of a field: mean, deviation and count, each end reached.
using FieldRange = std::tuple<NormField, double, double, double, double, int, int>;

// Checks the extremes of each listed field in element k by equality, not as limits: a bound that
// is too wide fails just like one that is too narrow. For [9,1] the row {Anam_RDQ, 51.48, 149.126,
// 16.442, 62.993, 25, 149} says that the lowest mean is 51.48, the highest deviation 62.993 and
// the counts run from 25 to 149.
void ExpectFieldRanges(int k, const std::vector<FieldRange>& bounds)
{
    // The callback below uses the structured binding f inside a lambda, which needs C++20, as does
    // the using enum at the top of the namespace.
    for (const auto& [f, mLo, mHi, sLo, sHi, nLo, nHi] : bounds) {
        // The start values lie far outside the tables, whose largest stated deviation is
        // 406080.712, so the first set cell replaces them all. For a field without a set cell they
        // stay as they are and the comparison below fails instead of passing on an empty field.
        double a0 = 1e12, a1 = -1e12, s0 = 1e12, s1 = -1e12;
        ForEachPosition(f, [&](int a, int b, int c) {
            // ForEachPosition also reaches places that hold no value. Without this return,
            // whatever stands at an unset place would enter the extremes and could displace a true
            // end of the range.
            if (N(k, f, a, b, c) == 0) return;
            a0 = std::min(a0, Mean(k, f, a, b, c));
            a1 = std::max(a1, Mean(k, f, a, b, c));
            s0 = std::min(s0, Sd(k, f, a, b, c));
            s1 = std::max(s1, Sd(k, f, a, b, c));
        });
        // Equality of doubles is sound here because min and max hand back one of the stored
        // numbers unchanged. Each bound must therefore be the very decimal that the table holds; a
        // recomputed or further rounded figure would not match.
        EXPECT_EQ(std::make_tuple(a0, a1, s0, s1), std::make_tuple(mLo, mHi, sLo, sHi)) << Where(k, f);
        // The count range comes from CountRange and not from the loop above, as a pair of ints
        // with the lowest count first.
        EXPECT_EQ(CountRange(kGroup, k, f), std::make_pair(nLo, nHi)) << Where(k, f);
    }
}

// The test bodies on this fixture read the tables without a loading call of their own and rely on
// the base class for it. The test that resets and reloads the tables stands outside the fixture,
// as a plain TEST at the end.
class Group9ReferenceValues : public zvtest::LoadedReferenceValues {};

TEST_F(Group9ReferenceValues, CellsPerElementAndField)
{
    // Anam RDQ, RDQ korr, DIFF RDQ, DIFF RDQ korr, Test_Res, Test_RDQ row 0,
    // Test_RDQ column 0, Test_SSW, Diff_Res, Diff_RDQ row 0, Diff_RDQ
    // column 0, Diff_SSW, the four prognosis fields, Syn_Var, Syn_Diff, MSI.
    const std::map<int, std::array<int, 19>> fields = {
        {1, {24, 23, 0, 0, 849, 111, 25, 630, 0, 0, 0, 0, 11, 11, 0, 0, 159, 0, 39}},
        {2, {24, 23, 22, 20, 825, 108, 24, 614, 790, 108, 24, 585, 11, 11, 11, 11, 91, 88, 39}},
        {3, {25, 24, 22, 20, 814, 108, 23, 602, 790, 108, 24, 583, 11, 11, 11, 11, 158, 158, 19}},
        {4, {24, 23, 24, 23, 849, 111, 25, 630, 779, 108, 23, 573, 11, 11, 11, 11, 162, 158, 40}},
        {5, {24, 23, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 162, 162, 40}},
        {6, {25, 24, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 162, 162, 40}},
        {7, {26, 25, 24, 23, 838, 111, 24, 618, 644, 96, 16, 458, 11, 11, 11, 11, 162, 162, 40}}};
    // The 19 sections add up to the total of the element, so each number is held twice. For [9,1]:
    // 24 + 23 + 849 + 111 + 25 + 630 + 11 + 11 + 159 + 39 = 1882, the entry of kTotals. When cells
    // are added to an element, its section, its total and the per-test table have to change
    // together.
    for (const auto& [k, expected] : fields) {
        EXPECT_EQ(zvtest::CountSections(kGroup, k), expected) << "[9," << k << "]";
        // kTotals.at throws for an element without an entry, so an element listed in fields but
        // not in kTotals ends the test with an exception instead of being skipped.
        EXPECT_EQ(CountAll(kGroup, k), kTotals.at(k)) << "[9," << k << "]";
    }
}

TEST_F(Group9ReferenceValues, CellsPerTestOfTheFirstInpatientElement)
{
    // Row 0 is a filler so that the test number serves as the index directly; the rows 1 to 14 are
    // the tests. The columns are Test_Res, Test_RDQ and Test_SSW and sum to the sections above:
    // the first column gives 849, the second 136, which is 111 in row 0 plus 25 in column 0, and
    // the third 630.
    const std::array<std::array<int, 3>, 15> perTest = {{{0, 0, 0},
                                                         {180, 23, 144},
                                                         {90, 18, 53},
                                                         {90, 18, 53},
                                                         {66, 12, 51},
                                                         {99, 13, 84},
                                                         {32, 5, 25},
                                                         {41, 8, 31},
                                                         {29, 4, 23},
                                                         {28, 5, 18},
                                                         {24, 4, 16},
                                                         {31, 1, 25},
                                                         {66, 12, 51},
                                                         {32, 5, 25},
                                                         {41, 8, 31}}};
    for (int t = 1; t <= 15; ++t) {
        // The array ends at index 14. Test 15 has no cells in this element and gets its zeros from
        // the conditional, because perTest[15] would read past the end.
        const std::array<int, 3> expected = t == 15 ? std::array<int, 3>{0, 0, 0} : perTest[static_cast<std::size_t>(t)];
        // The three change fields are left out here: the section counts above already hold them at
        // 0 cells for [9,1].
        const std::array<int, 3> got = {CountCells(kGroup, 1, Test_Res, t), CountCells(kGroup, 1, Test_RDQ, t),
                                        CountCells(kGroup, 1, Test_SSW, t)};
        EXPECT_EQ(got, expected) << "test " << t;
    }
    // the elements not built in yet stay empty
    for (int k = 2; k <= 7; ++k)
        if (!kTotals.contains(k)) {
            EXPECT_EQ(CountAll(kGroup, k), 0) << k;
        }
}

TEST_F(Group9ReferenceValues, QuotedAndUnsetCellsOfTheFirstInpatientElement)
{
    // Each row reads group, element, field, three indices, mean, deviation and count. Some rows
    // show one number at two places: the quotient of test 1 stands at (1, 0, 0) and again at (1,
    // 7, 0), the row after its six situations, both times as 118.872 with deviation 17.67 and
    // count 133.
    const std::vector<Quoted> rows = {
        {9, 1, Anam_RDQ, 0, 0, 0, 96.382, 16.442, 149},   {9, 1, Anam_RDQ, 23, 0, 0, 61.12, 20.555, 25},
        {9, 1, Test_Res, 1, 0, 0, 118.872, 17.67, 133},   {9, 1, Test_Res, 1, 7, 0, 118.872, 17.67, 133},
        {9, 1, Test_Res, 2, 2, 4, 45, 0, 61},             {9, 1, Test_Res, 12, 0, 2, -23.435, 43.027, 62},
        {9, 1, Test_RDQ, 1, 0, 1, 88.657, 31.793, 134},   {9, 1, Test_RDQ, 10, 0, 2, 169, 40.491, 10},
        {9, 1, Test_SSW, 1, 7, 4, 192.416, 35.087, 134},  {9, 1, prognose_vergleich_s, 8, 0, 0, 42, 8.992, 145},
        {9, 1, prognose_vergleich_s, 10, 0, 0, 61.006, 15.924, 148},
        {9, 1, prognose_vergleich_f, 10, 0, 0, 52.889, 14.41, 149},
        {9, 1, Syn_Var, 9, 2, 0, 68548.924, 276085.393, 105},
        {9, 1, Syn_Var, 16, 10, 0, 1, 1.435, 68},         {9, 1, MSI, 7, 0, 0, 16, 3.611, 28},
        {9, 1, Anam_RDQ, 20, 0, 0, 129.825, 27.977, 40},  {9, 1, Syn_Var, 3, 6, 0, 0, 0, 149}};
    for (const Quoted& q : rows) ExpectCell(q);
    // This cell holds the lowest mean of Syn_Var in the element, the -5513.592 stated again among
    // the ranges of the profile test. Only its mean and deviation are pinned here, not its count.
    EXPECT_EQ(Mean(1, Syn_Var, 17, 4), -5513.592);
    EXPECT_EQ(Sd(1, Syn_Var, 17, 4), 17046.789);
    // Places that exist in the tables but must carry no value. Two of them, Anam_Diff_RDQ and
    // Diff_Res, stand for the change fields, which are empty in the whole element. The others are
    // single gaps beside set cells, such as topic 20, which is set in Anam_RDQ with a count of 40
    // but not in Anam_RDQ_korr.
    for (const auto& [f, a, b, c] : std::vector<std::tuple<NormField, int, int, int>>{
             {Test_RDQ, 1, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Anam_RDQ, 24, 0, 0}, {Syn_Var, 19, 1, 0},
             {MSI, 8, 1, 0}, {Anam_Diff_RDQ, 0, 0, 0}, {Diff_Res, 1, 0, 0}, {Syn_Var, 12, 2, 0}})
        ExpectUnset(kGroup, 1, f, a, b, c);
}

TEST_F(Group9ReferenceValues, ProfileOfTheFirstInpatientElement)
{
    // counts: 10 at exactly six cells of scale 2 of test 10, 149 the largest
    std::set<std::tuple<NormField, int, int, int>> tens;
    int ones = 0, sd0 = 0, sd0mean0 = 0;
    // One pass gathers the three figures checked below: the cells with a count of 10, the number
    // of means of exactly 1, and the constant cells with the share of them whose mean is 0.
    zvtest::ForEachSetCell(kGroup, 1, [&](NormField f, int a, int b, int c) {
        if (N(1, f, a, b, c) == 10) tens.insert({f, a, b, c});
        if (Mean(1, f, a, b, c) == 1) ++ones;
        if (Sd(1, f, a, b, c) == 0) {
            ++sd0;
            if (Mean(1, f, a, b, c) == 0) ++sd0mean0;
        }
    });
    const std::set<std::tuple<NormField, int, int, int>> expectedTens = {
        {Test_Res, 10, 0, 2}, {Test_Res, 10, 1, 2}, {Test_Res, 10, 4, 2},
        {Test_RDQ, 10, 0, 2}, {Test_SSW, 10, 0, 2}, {Test_SSW, 10, 1, 2}};
    // Comparing the sets as a whole catches both a cell that lost its count of 10 and a further
    // cell that gained it. The ranges below give 10 as the lowest count of Test_Res, Test_RDQ and
    // Test_SSW, so these six cells are also the weakest based of the element.
    EXPECT_EQ(tens, expectedTens);
    EXPECT_EQ(ones, 2);
    // One of the two means of 1. The other is the quoted Syn_Var cell (16, 10), whose deviation of
    // 1.435 shows that a mean of 1 need not be a constant.
    EXPECT_EQ(Mean(1, Test_Res, 7, 1, 1), 1);
    EXPECT_EQ(sd0, 109);
    // The split of the constant cells closes exactly: 109 in total less 91 with mean 0 leaves 18,
    // and the loop below finds 18 constants other than 0 in Test_Res alone. So no other field of
    // this element holds a constant that is not 0.
    EXPECT_EQ(sd0mean0, 91);   // the 89 zero places and the two synopsis cells
    int constantItems = 0;
    // Looks at the constants that are not 0. They must stand in the row right after the situations
    // and equal the full item count, which is what results when each counted interview answered
    // all items. Test 2 has one situation, so its constant 45 stands at (2, 2, 4).
    ForEachPosition(Test_Res, [&](int t, int r, int c) {
        if (N(1, Test_Res, t, r, c) == 0 || Sd(1, Test_Res, t, r, c) != 0 || Mean(1, Test_Res, t, r, c) == 0) return;
        ++constantItems;
        EXPECT_EQ(r, Situations(t) + 1);
        EXPECT_EQ(Mean(1, Test_Res, t, r, c), zvtest::FullTestItemCount(t, c)) << Where(1, Test_Res, t, r, c);
    });
    // Without this total the two expectations in the callback would also pass if no such cell were
    // found.
    EXPECT_EQ(constantItems, 18);
    const std::vector<FieldRange> bounds = {
        {Anam_RDQ, 51.48, 149.126, 16.442, 62.993, 25, 149},
        {Anam_RDQ_korr, 51.329, 150.113, 17.282, 64.536, 25, 146},
        {Test_Res, -23.435, 252.321, 0, 50.488, 10, 149},
        {Test_RDQ, 55.421, 187.82, 17.455, 66.844, 10, 134},
        {Test_SSW, -48.337, 192.416, 0.136, 36.921, 10, 148},
        {prognose_vergleich_s, 8.078, 61.006, 8.992, 22.836, 76, 149},
        {prognose_vergleich_f, 25.489, 64.223, 9.945, 25.491, 96, 149},
        {Syn_Var, -5513.592, 68548.924, 0, 276085.393, 33, 149},
        {MSI, 0.312, 24.63, 0.693, 9.534, 27, 32}};
    ExpectFieldRanges(1, bounds);
    // The returned number of repeats must exceed 50 so that a run which found hardly any cells to
    // compare does not count as a pass.
    EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, 1, false), 50);
}

// ---------------------------------------------------------------------------
// [9,2]: the middle of the inpatient treatment

TEST_F(Group9ReferenceValues, CellsPerTestOfTheInpatientMiddleElement)
{
    // The test numbers are keys here, so no filler row is needed. Tests 10 and 15 have no cells at
    // this time point, which explains the totals: 849 value cells of [9,1] less the 24 of test 10
    // give the 825 of Test_Res. Tests 6, 7, 8, 9, 11, 13 and 14 hold fewer cells in Diff_Res than
    // in Test_Res, for example 32 against 25 in test 6.
    const std::map<int, std::array<int, 6>> perTest = {
        {1, {180, 23, 144, 180, 23, 144}}, {2, {90, 18, 53, 90, 18, 53}}, {3, {90, 18, 53, 90, 18, 53}},
        {4, {66, 12, 51, 66, 12, 51}},     {5, {99, 13, 84, 99, 13, 84}}, {6, {32, 5, 25, 25, 5, 19}},
        {7, {41, 8, 31, 40, 8, 31}},       {8, {29, 4, 23, 20, 4, 15}},   {9, {28, 5, 18, 25, 5, 15}},
        {10, {0, 0, 0, 0, 0, 0}},          {11, {31, 1, 25, 24, 1, 19}},  {12, {66, 12, 51, 66, 12, 51}},
        {13, {32, 5, 25, 25, 5, 19}},      {14, {41, 8, 31, 40, 8, 31}},  {15, {0, 0, 0, 0, 0, 0}}};
    for (const auto& [t, expected] : perTest) {
        EXPECT_EQ(CellsPerTest(2, t), expected) << "test " << t;
    }
    for (const auto& [f, a, b, c] : std::vector<std::tuple<NormField, int, int, int>>{
             {Test_RDQ, 1, 0, 0}, {Anam_Diff_RDQ, 23, 0, 0}, {Anam_Diff_RDQ_korr, 12, 0, 0}, {Syn_Var, 16, 1, 0},
             {Syn_Diff, 2, 6, 0}, {MSI, 8, 1, 0}, {Test_Res, 10, 0, 2}, {Anam_RDQ_korr, 20, 0, 0}})
        ExpectUnset(kGroup, 2, f, a, b, c);
    // The same place of Syn_Diff is in the list of unset cells above. The pair shows that a
    // synopsis value can be stored while its change is not, so the cells of one field must not be
    // derived from those of the other.
    EXPECT_GT(N(2, Syn_Var, 2, 6), 0);
}

TEST_F(Group9ReferenceValues, QuotedCellsAndRangesOfTheInpatientMiddleElement)
{
    // The rows include cells on which a loose comparison would slip: constants such as (2, 2, 3)
    // with mean 23 and deviation 0, changes that are 0 throughout, and the synopsis cell (9, 2)
    // with a deviation of 406080.712. Situation 1 of test 12 appears with 11 interviews in its
    // value and 10 in its change.
    const std::vector<Quoted> rows = {
        {9, 2, Anam_RDQ, 0, 0, 0, 104.493, 16.981, 75},
        {9, 2, Anam_Diff_RDQ, 22, 0, 0, 0, 0, 13},
        {9, 2, Anam_Diff_RDQ_korr, 22, 0, 0, 0, 0, 13},
        {9, 2, Test_Res, 1, 0, 0, 128.632, 17.056, 68},
        {9, 2, Test_Res, 1, 7, 0, 128.632, 17.056, 68},
        {9, 2, Test_Res, 2, 2, 3, 23, 0, 33},
        {9, 2, Test_Res, 12, 1, 0, 34.364, 10.81, 11},
        {9, 2, Test_RDQ, 1, 0, 1, 86.309, 34.439, 68},
        {9, 2, Test_SSW, 11, 2, 4, -51.77, 31.316, 75},
        {9, 2, Diff_Res, 11, 4, 0, 0, 0, 75},
        {9, 2, Diff_Res, 12, 1, 0, -0.4, 8.154, 10},
        {9, 2, Diff_RDQ, 1, 0, 1, -8.303, 33.814, 66},
        {9, 2, prognose_vergleich_s, 8, 0, 0, 38.919, 7.839, 74},
        {9, 2, prognose_vergleich_s, 10, 0, 0, 56.586, 14.346, 75},
        {9, 2, prognose_vergleich_f, 10, 0, 0, 57.036, 13.864, 75},
        {9, 2, diff_prognose_vergleich_s, 10, 0, 0, -5.928, 10.554, 75},
        {9, 2, Syn_Var, 6, 1, 0, 2, 0, 75},
        {9, 2, Syn_Var, 9, 2, 0, 128129, 406080.712, 47},
        {9, 2, Syn_Diff, 9, 2, 0, -38913.043, 265432.714, 46},
        {9, 2, MSI, 7, 0, 0, 15.667, 3.792, 15}};
    for (const Quoted& q : rows) ExpectCell(q);
    // From topic 21 up the corrected field must repeat the plain one in mean, deviation and count
    // together; comparing the means alone would let two samples of different size pass. The loop
    // starts after topic 20, which has no corrected value at all, as the unset cells of this
    // element show.
    for (int t = 21; t <= 23; ++t) {
        EXPECT_EQ(std::make_tuple(Mean(2, Anam_RDQ_korr, t), Sd(2, Anam_RDQ_korr, t), N(2, Anam_RDQ_korr, t)),
                  std::make_tuple(Mean(2, Anam_RDQ, t), Sd(2, Anam_RDQ, t), N(2, Anam_RDQ, t)))
            << t;
    }
    // A lowest deviation of 0 in a row says that the field holds at least one constant cell. In
    // this element that is so for the two anamnesis change fields, Test_Res, Diff_Res, Syn_Var and
    // Syn_Diff, the same six fields that the next test counts by number.
    const std::vector<FieldRange> bounds = {
        {Anam_RDQ, 50, 156.484, 15.297, 70.076, 16, 75},
        {Anam_RDQ_korr, 50, 157.625, 15.297, 70.074, 16, 75},
        {Anam_Diff_RDQ, -3.956, 80.907, 0, 75.506, 13, 75},
        {Anam_Diff_RDQ_korr, -3.121, 80.233, 0, 75.871, 13, 73},
        {Test_Res, -11.417, 254.118, 0, 53.192, 11, 75},
        {Test_RDQ, 43.735, 194.163, 13.153, 76.924, 11, 68},
        {Test_SSW, -51.77, 188.959, 0.155, 44.355, 11, 75},
        {Diff_Res, -15.652, 23.13, 0, 52.68, 10, 75},
        {Diff_RDQ, -30.704, 26.609, 14.122, 78.548, 10, 66},
        {Diff_SSW, -15.562, 13.387, 0.116, 49.82, 10, 75},
        {prognose_vergleich_s, 7.22, 58.628, 7.839, 24.595, 43, 75},
        {prognose_vergleich_f, 23.623, 67.264, 9.908, 27.21, 38, 75},
        {diff_prognose_vergleich_s, -5.928, 3.81, 4.407, 11.777, 34, 75},
        {diff_prognose_vergleich_f, -7.476, 3.282, 4.861, 27.334, 31, 75},
        {Syn_Var, -46.053, 128129, 0, 406080.712, 23, 75},
        {Syn_Diff, -38913.043, 43.821, 0, 265432.714, 20, 75},
        {MSI, 0.125, 20.533, 0.479, 10.85, 15, 17}};
    ExpectFieldRanges(2, bounds);
    // the smallest counts lie in the situation rows of test 12
    EXPECT_EQ(CountRange(kGroup, 2, Test_Res, 12).first, 11);
    // Ties the low end of the three change ranges above, 10 in each, to test 12. One interview
    // fewer than in its value cells, whose lowest count is 11.
    for (NormField f : {Diff_Res, Diff_RDQ, Diff_SSW}) EXPECT_EQ(CountRange(kGroup, 2, f, 12).first, 10) << Where(2, f);
}

TEST_F(Group9ReferenceValues, DeviationZeroAndMeansOfOneInTheInpatientMiddleElement)
{
    // operator[] creates an entry only when a constant cell is counted. The comparison with the
    // expected map therefore also proves that no field outside the map has such a cell. Reading a
    // further field through operator[] before the comparison would add an entry of 0 and break it.
    std::map<NormField, int> sd0;
    std::set<std::tuple<NormField, int, int, int>> ones;
    int testMean0 = 0;
    zvtest::ForEachSetCell(kGroup, 2, [&](NormField f, int a, int b, int c) {
        if (Mean(2, f, a, b, c) == 1) ones.insert({f, a, b, c});
        // From here on the callback sees constant cells only. The means of 1 have to be collected
        // before this return, because a mean of 1 usually comes with a spread and would be lost
        // otherwise.
        if (Sd(2, f, a, b, c) != 0) return;
        ++sd0[f];
        // Constants of the tests belong to the rows after the situations, at most three of them.
        // For test 1 with six situations these are the rows 7, 8 and 9; a constant in the rows 0
        // to 6 would mean that a scale or a situation has the same value in all counted
        // interviews.
        if (f == Test_Res || f == Diff_Res) {
            EXPECT_GT(b, Situations(a)) << Where(2, f, a, b, c);
            EXPECT_LE(b, Situations(a) + 3) << Where(2, f, a, b, c);
        }
        if (f == Test_Res && Mean(2, f, a, b, c) == 0) ++testMean0;
        if (f == Test_Res && Mean(2, f, a, b, c) != 0) {
            EXPECT_EQ(b, Situations(a) + 1) << Where(2, f, a, b, c);
            EXPECT_EQ(Mean(2, f, a, b, c), zvtest::FullTestItemCount(a, c)) << Where(2, f, a, b, c);
        }
        // A constant change has to be the change 0. Item counts that are complete at both time
        // points differ by nothing, whereas a constant other than 0 would require each interview
        // to move by the same amount.
        if (f == Diff_Res || f == Syn_Diff) {
            EXPECT_EQ(Mean(2, f, a, b, c), 0) << Where(2, f, a, b, c);
        }
    });
    const std::map<NormField, int> expected = {{Anam_Diff_RDQ, 1}, {Anam_Diff_RDQ_korr, 1}, {Test_Res, 105},
                                               {Diff_Res, 104},     {Syn_Var, 2},            {Syn_Diff, 10}};
    EXPECT_EQ(sd0, expected);
    // Of the 105 constants of Test_Res 85 are zeros, so 20 remain, and the check in the callback
    // has matched each of those with its full item count.
    EXPECT_EQ(testMean0, 85);
    const std::set<std::tuple<NormField, int, int, int>> expectedOnes = {
        {Test_Res, 7, 3, 8}, {Test_Res, 13, 2, 1}, {Test_Res, 14, 1, 4}, {Diff_Res, 1, 0, 14}, {Diff_Res, 4, 1, 7}};
    EXPECT_EQ(ones, expectedOnes);
    // the constant cells that the offender total sample shows here
    for (const auto& [t, r, c] : std::vector<std::array<int, 3>>{
             {4, 3, 7}, {12, 3, 7}, {7, 2, 3}, {7, 2, 4}, {7, 2, 7}, {14, 2, 3}, {14, 2, 4}, {14, 2, 7}, {8, 2, 3},
             {8, 2, 4}, {8, 2, 7}})
        EXPECT_EQ(Sd(2, Test_Res, t, r, c), 0) << Where(2, Test_Res, t, r, c);
    // Nine of the ten constant synopsis changes counted above are named here. The tenth is held by
    // the number alone.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{
             {1, 2}, {1, 3}, {1, 4}, {3, 6}, {13, 1}, {13, 2}, {13, 3}, {15, 1}, {15, 2}})
        EXPECT_EQ(Sd(2, Syn_Diff, a, b), 0) << Where(2, Syn_Diff, a, b);
    // Same guard as in the element before, this time with true as the third argument; the elements
    // 1 and 4 pass false.
    EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, 2, true), 50);
}

// ---------------------------------------------------------------------------
// [9,3]: the end of the inpatient treatment

TEST_F(Group9ReferenceValues, CellsPerTestOfTheInpatientEndElement)
{
    // cells per test: {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW}
    const std::map<int, std::array<int, 6>> perTest = {
        {1, {180, 23, 144, 180, 23, 144}}, {2, {90, 18, 53, 90, 18, 53}}, {3, {90, 18, 53, 90, 18, 53}},
        {4, {66, 12, 51, 66, 12, 51}},     {5, {99, 13, 84, 99, 13, 84}}, {6, {32, 5, 25, 25, 5, 19}},
        {7, {41, 8, 31, 40, 8, 31}},       {8, {29, 4, 23, 20, 4, 15}},   {9, {28, 5, 18, 25, 5, 15}},
        {10, {0, 0, 0, 0, 0, 0}},          {11, {31, 1, 25, 24, 1, 19}},  {12, {55, 11, 39, 66, 12, 49}},
        {13, {32, 5, 25, 25, 5, 19}},      {14, {41, 8, 31, 40, 8, 31}},  {15, {0, 0, 0, 0, 0, 0}}};
    // Test 12 is the unusual line: its value fields hold 55, 11 and 39 cells, its change fields
    // 66, 12 and 49. The difference of 11 in the first pair is one situation row with its columns
    // 0 to 10, stored for the change but not for the value.
    for (const auto& [t, expected] : perTest) {
        EXPECT_EQ(CellsPerTest(3, t), expected) << "test " << t;
    }
    // The list names both sides of that gap: situation 1 of test 12 is unset in Test_Res and
    // Test_RDQ, and with it the shares of both situations in Test_SSW and Diff_SSW. MSI rows 1 and
    // 5 are unset here as well, in line with the 19 MSI cells of this element against 39 or 40 in
    // the others.
    for (const auto& [f, a, b, c] : std::vector<std::tuple<NormField, int, int, int>>{
             {Anam_RDQ, 25, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Anam_Diff_RDQ, 22, 0, 0}, {Anam_Diff_RDQ_korr, 13, 0, 0},
             {Test_Res, 10, 0, 0}, {Test_Res, 12, 1, 0}, {Test_Res, 11, 4, 4}, {Diff_Res, 11, 4, 4},
             {Test_RDQ, 1, 0, 0}, {Test_RDQ, 5, 0, 6}, {Diff_RDQ, 5, 0, 10}, {Test_RDQ, 12, 1, 0},
             {Test_SSW, 1, 9, 0}, {Test_SSW, 12, 2, 0}, {Diff_SSW, 12, 1, 0}, {Diff_SSW, 12, 2, 0},
             {Syn_Var, 12, 2, 0}, {Syn_Diff, 16, 9, 0}, {MSI, 1, 0, 0}, {MSI, 5, 0, 0}, {MSI, 2, 8, 0}})
        ExpectUnset(kGroup, 3, f, a, b, c);
    // the change of situation 1 of test 12 is stored without its result
    EXPECT_GT(N(3, Diff_Res, 12, 1, 0), 0);
    EXPECT_GT(N(3, Diff_RDQ, 12, 1, 0), 0);
}

TEST_F(Group9ReferenceValues, QuotedCellsAndRangesOfTheInpatientEndElement)
{
    // Three rows hold a mean of 1, at (5, 5, 10) of Test_Res, (7, 3, 5) of Test_SSW and (9, 0, 4)
    // of Diff_SSW; the profile test counts exactly one in each of these fields. The Diff_Res row
    // (7, 0, 7) has the mean 0 with a deviation of 29.295, which shows that a mean of 0 is not a
    // sign of a constant or an unset cell.
    const std::vector<Quoted> rows = {
        {9, 3, Anam_RDQ, 0, 0, 0, 101.369, 15.072, 84},
        {9, 3, Anam_RDQ, 22, 0, 0, 108.4, 45.152, 10},
        {9, 3, Anam_RDQ, 24, 0, 0, 89.756, 36.923, 41},
        {9, 3, Anam_RDQ_korr, 0, 0, 0, 106.815, 16.834, 81},
        {9, 3, Anam_Diff_RDQ, 4, 0, 0, -5.587, 35.528, 75},
        {9, 3, Anam_Diff_RDQ_korr, 12, 0, 0, 27.5, 71.151, 10},
        {9, 3, Test_Res, 1, 0, 0, 123.78, 19.71, 59},
        {9, 3, Test_Res, 1, 7, 4, 251.695, 26.581, 59},
        {9, 3, Test_Res, 12, 0, 2, -11.68, 35.463, 25},
        {9, 3, Test_Res, 5, 5, 10, 1, 1.696, 17},
        {9, 3, Test_Res, 2, 2, 3, 23, 0, 30},
        {9, 3, Test_Res, 3, 4, 0, 0, 0, 52},
        {9, 3, Test_Res, 11, 2, 3, 2.195, 2.486, 87},
        {9, 3, Test_RDQ, 1, 0, 1, 89.661, 38.276, 59},
        {9, 3, Test_RDQ, 7, 0, 7, 191.25, 27.474, 40},
        {9, 3, Test_RDQ, 11, 1, 0, 150.527, 34.298, 55},
        {9, 3, Test_SSW, 1, 0, 0, -8.922, 10.188, 59},
        {9, 3, Test_SSW, 7, 3, 5, 1, 1.504, 40},
        {9, 3, Test_SSW, 12, 0, 2, -44.116, 25.532, 25},
        {9, 3, Diff_Res, 1, 0, 0, 4.716, 15.67, 67},
        {9, 3, Diff_Res, 1, 9, 0, 0, 0, 67},
        {9, 3, Diff_Res, 12, 1, 0, -0.9, 4.654, 10},
        {9, 3, Diff_Res, 7, 0, 7, 0, 29.295, 40},
        {9, 3, Diff_RDQ, 1, 0, 1, -2.552, 35.024, 67},
        {9, 3, Diff_RDQ, 12, 1, 0, 4.5, 11.385, 10},
        {9, 3, Diff_SSW, 1, 0, 0, -0.811, 9.662, 67},
        {9, 3, Diff_SSW, 9, 0, 4, 1, 20.517, 40},
        {9, 3, prognose_vergleich_s, 10, 0, 0, 57.863, 15.82, 86},
        {9, 3, prognose_vergleich_f, 10, 0, 0, 54.192, 14.154, 87},
        {9, 3, diff_prognose_vergleich_s, 10, 0, 0, -2.985, 10.352, 86},
        {9, 3, diff_prognose_vergleich_f, 10, 0, 0, 3.072, 10.297, 87},
        {9, 3, Syn_Var, 9, 2, 0, 67573.302, 272544.98, 53},
        {9, 3, Syn_Var, 3, 6, 0, 0, 0, 87},
        {9, 3, Syn_Var, 12, 1, 0, 2018.414, 3.47, 56},
        {9, 3, Syn_Diff, 17, 4, 0, -10648.625, 22892.037, 16},
        {9, 3, MSI, 2, 0, 0, 11.9, 9.994, 10},
        {9, 3, MSI, 4, 4, 0, 0.4, 0.843, 10}};
    for (const Quoted& q : rows) ExpectCell(q);
    const std::vector<FieldRange> bounds = {
        {Anam_RDQ, 60.059, 152.957, 15.072, 63.811, 10, 85},
        {Anam_RDQ_korr, 56.72, 150.91, 16.834, 64.51, 10, 81},
        {Anam_Diff_RDQ, -5.587, 50.212, 10.709, 69.66, 16, 85},
        {Anam_Diff_RDQ_korr, -5.892, 55.633, 12.767, 71.151, 10, 79},
        {Test_Res, -11.68, 251.695, 0, 48.89, 15, 87},
        {Test_RDQ, 56.797, 191.25, 17.055, 70.866, 15, 61},
        {Test_SSW, -44.116, 186.948, 0.145, 39.329, 15, 83},
        {Diff_Res, -20.053, 21.52, 0, 55.323, 10, 87},
        {Diff_RDQ, -20.263, 23.64, 11.385, 67.782, 10, 67},
        {Diff_SSW, -11.924, 13.498, 0.148, 44.709, 10, 83},
        {prognose_vergleich_s, 6.429, 57.863, 8.342, 24, 44, 87},
        {prognose_vergleich_f, 20.343, 64.074, 10.43, 28.406, 49, 87},
        {diff_prognose_vergleich_s, -2.985, 1.887, 5.4, 10.352, 35, 87},
        {diff_prognose_vergleich_f, -7.398, 3.072, 5.722, 25.511, 41, 87},
        {Syn_Var, -10549.125, 67573.302, 0, 272544.98, 10, 87},
        {Syn_Diff, -10648.625, 423.746, 0, 22892.037, 10, 87},
        {MSI, 0.2, 11.9, 0.422, 9.994, 10, 10}};
    // The counts close in on the lower limit in this element: seven of the fields reach down to 10
    // interviews, and for MSI the range is 10 to 10, so each of its cells rests on the same
    // number.
    ExpectFieldRanges(3, bounds);
}

TEST_F(Group9ReferenceValues, ProfileOfTheInpatientEndElement)
{
    // Three maps from one pass, each with an entry only for fields where the event occurs. The
    // separate totals allSd0 and allMean0 repeat the sums of the maps: 110 + 104 + 10 + 15 = 239
    // constants, and 85 + 113 + 1 + 1 + 10 + 16 = 226 means of 0.
    std::map<NormField, int> sd0, mean0, ones;
    int allSd0 = 0, allMean0 = 0;
    zvtest::ForEachSetCell(kGroup, 3, [&](NormField f, int a, int b, int c) {
        const double mean = Mean(3, f, a, b, c), sd = Sd(3, f, a, b, c);
        // The comma joins both increments into the single statement that the if governs. Written
        // as two statements without braces, the total would grow on each set cell.
        if (sd == 0) ++sd0[f], ++allSd0;
        if (mean == 0) ++mean0[f], ++allMean0;
        if (mean == 1) ++ones[f];
        if (f == Test_Res && sd == 0 && mean != 0) {
            EXPECT_EQ(b, Situations(a) + 1) << Where(3, f, a, b, c);
            EXPECT_EQ(mean, zvtest::FullTestItemCount(a, c)) << Where(3, f, a, b, c);
        }
        // Together with the check above this splits the constants of Test_Res without a rest: 85
        // zeros and 25 full item counts make up the 110.
        if (f == Test_Res && mean == 0) {
            EXPECT_EQ(sd, 0) << Where(3, f, a, b, c);
        }
        // The reverse does not hold for changes. Diff_Res has 113 means of 0 but 104 constants, so
        // nine cells average to 0 although the single interviews did change.
        if (f == Diff_Res && sd == 0) {
            EXPECT_EQ(mean, 0) << Where(3, f, a, b, c);
            EXPECT_GT(b, Situations(a)) << Where(3, f, a, b, c);
            EXPECT_LE(b, Situations(a) + 3) << Where(3, f, a, b, c);
        }
        if (f == MSI) {
            EXPECT_EQ(N(3, f, a, b, c), 10) << Where(3, f, a, b, c);
        }
    });
    const std::map<NormField, int> expectedSd0 = {{Test_Res, 110}, {Diff_Res, 104}, {Syn_Var, 10}, {Syn_Diff, 15}};
    const std::map<NormField, int> expectedMean0 = {{Test_Res, 85}, {Diff_Res, 113}, {Diff_RDQ, 1},
                                                    {Diff_SSW, 1},  {Syn_Var, 10},   {Syn_Diff, 16}};
    const std::map<NormField, int> expectedOnes = {{Test_Res, 1}, {Test_SSW, 1}, {Diff_SSW, 1}, {Syn_Var, 1}, {MSI, 2}};
    EXPECT_EQ(sd0, expectedSd0);
    EXPECT_EQ(mean0, expectedMean0);
    EXPECT_EQ(ones, expectedOnes);
    EXPECT_EQ(allSd0, 239);
    EXPECT_EQ(allMean0, 226);
    // the item counts that every interview of the offender total sample
    // answered completely at the end of the inpatient treatment
    for (const auto& [t, r, c] : std::vector<std::array<int, 3>>{
             {7, 2, 3}, {7, 2, 4}, {7, 2, 7}, {14, 2, 3}, {14, 2, 4}, {14, 2, 7}, {8, 2, 3}, {8, 2, 4}, {8, 2, 7},
             {9, 2, 3}, {9, 2, 4}, {9, 2, 7}})
        EXPECT_EQ(std::make_pair(Mean(3, Test_Res, t, r, c), Sd(3, Test_Res, t, r, c)),
                  std::make_pair(static_cast<double>(zvtest::FullTestItemCount(t, c)), 0.0))
            << Where(3, Test_Res, t, r, c);
    // The upper end is 24 here and 23 in the element before. Topic 24 is set at this time point,
    // with 41 interviews in the quoted row, and has to be repeated in the corrected field like the
    // three topics below it.
    for (int t = 21; t <= 24; ++t) {
        EXPECT_EQ(std::make_tuple(Mean(3, Anam_RDQ_korr, t), Sd(3, Anam_RDQ_korr, t), N(3, Anam_RDQ_korr, t)),
                  std::make_tuple(Mean(3, Anam_RDQ, t), Sd(3, Anam_RDQ, t), N(3, Anam_RDQ, t)))
            << t;
    }
    EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, 3, true), 50);
}

// ---------------------------------------------------------------------------
// [9,4]: the outpatient element

TEST_F(Group9ReferenceValues, CellsPerTestOfTheOutpatientElement)
{
    // test 10 has value cells only, test 12 fewer change cells
    EXPECT_EQ(CountCells(kGroup, 4, Diff_Res, 10) + CountCells(kGroup, 4, Diff_RDQ, 10) +
                  CountCells(kGroup, 4, Diff_SSW, 10), 0);
    // Guards the sum before it: the change cells of test 10 are 0 not because the test is absent,
    // its value cells are there. The three counts cannot be negative, so one sum of 0 covers them
    // all.
    EXPECT_GT(CountCells(kGroup, 4, Test_Res, 10), 0);
    // One situation of test 12 has no change cells here. Against the middle of the inpatient
    // treatment that takes 66 - 55 = 11 cells from Diff_Res, and the section totals differ by the
    // same 11, 790 against 779.
    EXPECT_EQ(std::make_tuple(CountCells(kGroup, 4, Diff_Res, 12), CountCells(kGroup, 4, Diff_RDQ, 12),
                              CountCells(kGroup, 4, Diff_SSW, 12)),
              std::make_tuple(55, 11, 39));
    for (const auto& [f, a, b, c] : std::vector<std::tuple<NormField, int, int, int>>{
             {Diff_Res, 12, 1, 0}, {Diff_RDQ, 12, 1, 0}, {Diff_SSW, 12, 2, 0}, {Anam_RDQ_korr, 20, 0, 0},
             {Syn_Diff, 12, 2, 0}, {Syn_Diff, 16, 9, 0}, {Test_Res, 15, 0, 0}, {Anam_RDQ, 24, 0, 0}})
        ExpectUnset(kGroup, 4, f, a, b, c);
    EXPECT_EQ(CountRange(kGroup, 4, Anam_RDQ), std::make_pair(56, 191));
    // Two maxima are kept apart because the samples differ widely. A value can rest on up to 193
    // interviews, a change on no more than 84, so a change cell filled from the value sample by
    // mistake would push the second maximum up.
    int largest = 0, changeLargest = 0;
    zvtest::ForEachSetCell(kGroup, 4, [&](NormField f, int a, int b, int c) {
        const int n = static_cast<int>(N(4, f, a, b, c));
        largest = std::max(largest, n);
        if (zvtest::IsChangeField(f)) changeLargest = std::max(changeLargest, n);
    });
    EXPECT_EQ(largest, 193);
    EXPECT_EQ(changeLargest, 84);
}

TEST_F(Group9ReferenceValues, QuotedCellsOfTheOutpatientElement)
{
    // The rows cover the two ends of the field types: the complete sample of 193 at (11, 2, 3),
    // the change of situation 1 of test 4 with 12 interviews, and the Syn_Var cell (16, 9), whose
    // mean is 0 while its deviation is 3.352.
    const std::vector<Quoted> rows = {
        {9, 4, Anam_RDQ, 0, 0, 0, 103.602, 16.813, 191},
        {9, 4, Anam_RDQ, 23, 0, 0, 83.107, 17.095, 56},
        {9, 4, Anam_RDQ_korr, 19, 0, 0, 105.803, 33.132, 132},
        {9, 4, Anam_Diff_RDQ, 18, 0, 0, -11.412, 33.944, 68},
        {9, 4, Anam_Diff_RDQ, 22, 0, 0, 0, 0, 17},
        {9, 4, Anam_Diff_RDQ_korr, 12, 0, 0, -11.154, 75.886, 13},
        {9, 4, Test_Res, 1, 0, 0, 123.105, 20.512, 162},
        {9, 4, Test_Res, 10, 0, 0, 158.674, 31.862, 46},
        {9, 4, Test_Res, 12, 0, 2, -20.959, 45.965, 97},
        {9, 4, Test_Res, 12, 1, 0, 32.884, 13.836, 69},
        {9, 4, Test_Res, 14, 1, 7, 1, 1.031, 176},
        {9, 4, Test_Res, 2, 2, 4, 45, 0, 116},
        {9, 4, Test_Res, 6, 4, 0, 0, 0, 63},
        {9, 4, Test_Res, 11, 2, 3, 3.057, 2.444, 193},
        {9, 4, Test_RDQ, 1, 0, 1, 89.031, 37.07, 162},
        {9, 4, Test_RDQ, 10, 0, 2, 164.618, 36.242, 34},
        {9, 4, Test_RDQ, 12, 1, 0, 112.594, 33.637, 69},
        {9, 4, Test_SSW, 1, 0, 0, -12.404, 12.1, 162},
        {9, 4, Test_SSW, 1, 7, 4, 197.077, 28.804, 162},
        {9, 4, Test_SSW, 11, 2, 3, -25.782, 10.417, 191},
        {9, 4, Diff_Res, 1, 0, 0, 7.492, 20.398, 65},
        {9, 4, Diff_Res, 1, 9, 0, 0, 0, 66},
        {9, 4, Diff_Res, 12, 0, 8, 29.059, 43.698, 34},
        {9, 4, Diff_RDQ, 1, 0, 1, -1.333, 38.505, 66},
        {9, 4, Diff_RDQ, 3, 0, 5, 0.615, 83.284, 65},
        {9, 4, Diff_SSW, 1, 0, 0, -0.554, 11.778, 65},
        {9, 4, Diff_SSW, 4, 1, 0, 2.375, 2.837, 12},
        {9, 4, prognose_vergleich_s, 10, 0, 0, 52.408, 16.807, 192},
        {9, 4, prognose_vergleich_f, 10, 0, 0, 53.318, 14.492, 192},
        {9, 4, diff_prognose_vergleich_s, 10, 0, 0, -10.159, 9.583, 84},
        {9, 4, diff_prognose_vergleich_f, 10, 0, 0, 1.246, 10.58, 83},
        {9, 4, Syn_Var, 9, 2, 0, 37189.937, 172576.726, 143},
        {9, 4, Syn_Var, 3, 6, 0, 0, 0, 193},
        {9, 4, Syn_Var, 16, 9, 0, 0, 3.352, 48},
        {9, 4, Syn_Diff, 17, 4, 0, -14197.036, 25038.698, 28},
        {9, 4, MSI, 1, 0, 0, 3.481, 2.397, 52},
        {9, 4, MSI, 8, 1, 0, 1.684, 6.634, 19}};
    for (const Quoted& q : rows) ExpectCell(q);
}

TEST_F(Group9ReferenceValues, ProfileOfTheOutpatientElement)
{
    std::map<NormField, int> sd0, mean0;
    int ones = 0, allSd0 = 0, allMean0 = 0;
    zvtest::ForEachSetCell(kGroup, 4, [&](NormField f, int a, int b, int c) {
        if (Sd(4, f, a, b, c) == 0) ++sd0[f], ++allSd0;
        if (Mean(4, f, a, b, c) == 0) ++mean0[f], ++allMean0;
        // The expectation compares the labels of two cells, so on failure the message names the
        // cell that holds the unexpected mean of 1. The count of ones below is needed as well,
        // because the callback alone would pass if no cell had this mean.
        if (Mean(4, f, a, b, c) == 1) {
            ++ones;
            EXPECT_EQ(Where(4, f, a, b, c), Where(4, Test_Res, 14, 1, 7));
        }
        // the deviation-0 cells of the change fields lie in the rows after the situations
        if (f == Diff_Res && Sd(4, f, a, b, c) == 0) {
            EXPECT_EQ(Mean(4, f, a, b, c), 0) << Where(4, f, a, b, c);
            EXPECT_GT(b, Situations(a)) << Where(4, f, a, b, c);
        }
        // All 89 zeros of Test_Res are constants, so of its 106 constant cells 17 hold another
        // value than 0.
        if (f == Test_Res && Mean(4, f, a, b, c) == 0) {
            EXPECT_EQ(Sd(4, f, a, b, c), 0) << Where(4, f, a, b, c);
        }
    });
    const std::map<NormField, int> expectedSd0 = {{Anam_Diff_RDQ, 1}, {Anam_Diff_RDQ_korr, 1}, {Test_Res, 106},
                                                  {Diff_Res, 100},     {Syn_Var, 2},            {Syn_Diff, 11}};
    EXPECT_EQ(sd0, expectedSd0);
    // mean0 is read field by field and not compared as a map. The five fields give 102 + 1 + 3 +
    // 13 + 89 = 208 of the 210 means of 0. The remaining two lie in other fields; one of them is
    // the quoted change of topic 22 in Anam_Diff_RDQ, 0 with deviation 0. Since operator[] may add
    // entries here, these lines must follow any use of the map as a whole.
    EXPECT_EQ(mean0[Diff_Res], 102);
    EXPECT_EQ(mean0[Diff_RDQ], 1);
    EXPECT_EQ(mean0[Syn_Var], 3);
    EXPECT_EQ(mean0[Syn_Diff], 13);
    EXPECT_EQ(mean0[Test_Res], 89);
    EXPECT_EQ(allSd0, 221);
    EXPECT_EQ(allMean0, 210);
    EXPECT_EQ(ones, 1);
    // the item-count cells with deviation 0 shared with the offender total sample
    for (const auto& [t, r, c] : std::vector<std::array<int, 3>>{{8, 2, 4}, {14, 2, 3}, {14, 2, 4}, {14, 2, 7}}) {
        // Deviation and mean are checked together: a constant below the full item count would pass
        // the first line and fail the second.
        EXPECT_EQ(Sd(4, Test_Res, t, r, c), 0) << Where(4, Test_Res, t, r, c);
        EXPECT_EQ(Mean(4, Test_Res, t, r, c), zvtest::FullTestItemCount(t, c)) << Where(4, Test_Res, t, r, c);
    }
    // These two are the constant synopsis cells that the map above counts for Syn_Var. The third
    // mean of 0 in that field is the quoted cell (16, 9) with its spread.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{3, 6}, {16, 8}})
        EXPECT_EQ(std::make_pair(Mean(4, Syn_Var, a, b), Sd(4, Syn_Var, a, b)), std::make_pair(0.0, 0.0));
    EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, 4, false), 50);
}

// ---------------------------------------------------------------------------
// [9,5]: the middle of the outpatient treatment

TEST_F(Group9ReferenceValues, QuotedCellsAndRangesOfTheOutpatientMiddleElement)
{
    // Several rows belong together. Row 7 of test 1 is quoted in full, and two of its columns
    // recur elsewhere: column 0 at (1, 0, 0) and column 6, 22.048, at (1, 8, 0). Test 4 has two
    // situations, so their shares mirror each other: 3.847 and -3.847 with the same deviation
    // 5.487 and count 62, and in the change 1.905 and -1.905.
    const std::vector<Quoted> rows = {
        {9, 5, Anam_RDQ, 0, 0, 0, 112.72, 14.358, 272},
        {9, 5, Anam_RDQ_korr, 0, 0, 0, 113.069, 15.466, 260},
        {9, 5, Anam_Diff_RDQ, 0, 0, 0, 9.584, 13.181, 272},
        {9, 5, Anam_Diff_RDQ_korr, 0, 0, 0, 12.418, 13.813, 237},
        {9, 5, Anam_RDQ, 8, 0, 0, 128.974, 62.273, 266},
        {9, 5, Anam_RDQ_korr, 8, 0, 0, 133.264, 61.242, 257},
        {9, 5, Anam_Diff_RDQ, 8, 0, 0, 74.767, 71.812, 266},
        {9, 5, Anam_Diff_RDQ_korr, 8, 0, 0, 78.61, 68.599, 223},
        {9, 5, Anam_RDQ, 20, 0, 0, 139.028, 26.205, 245},
        {9, 5, Anam_Diff_RDQ, 20, 0, 0, 3.095, 26.887, 95},
        {9, 5, Anam_RDQ, 23, 0, 0, 87.221, 15.555, 86},
        {9, 5, Anam_RDQ_korr, 23, 0, 0, 87.221, 15.555, 86},
        {9, 5, Anam_Diff_RDQ, 23, 0, 0, 11.406, 23.118, 32},
        {9, 5, Anam_Diff_RDQ_korr, 23, 0, 0, 11.406, 23.118, 32},
        {9, 5, prognose_vergleich_s, 1, 0, 0, 39.838, 10.958, 273},
        {9, 5, prognose_vergleich_s, 10, 0, 0, 49.667, 15.462, 273},
        {9, 5, prognose_vergleich_f, 1, 0, 0, 39.835, 11.045, 270},
        {9, 5, prognose_vergleich_f, 11, 0, 0, 66.143, 18.739, 269},
        {9, 5, diff_prognose_vergleich_s, 5, 0, 0, -8.916, 17.753, 243},
        {9, 5, diff_prognose_vergleich_f, 1, 0, 0, -4.346, 8.058, 273},
        {9, 5, diff_prognose_vergleich_f, 5, 0, 0, -10.48, 17.232, 205},
        {9, 5, MSI, 1, 1, 0, 22.778, 7.351, 90},
        {9, 5, MSI, 2, 0, 0, 11.98, 9.028, 98},
        {9, 5, MSI, 4, 4, 0, 0.071, 0.329, 98},
        {9, 5, MSI, 8, 1, 0, 1.03, 5.04, 33},
        {9, 5, MSI, 7, 0, 0, 14.91, 3.025, 89},
        {9, 5, MSI, 3, 5, 0, 0.48, 0.828, 98},
        {9, 5, Test_Res, 1, 7, 0, 125.838, 19.36, 247},
        {9, 5, Test_Res, 1, 7, 1, 0.782, 0.356, 247},
        {9, 5, Test_Res, 1, 7, 2, 0.801, 0.189, 247},
        {9, 5, Test_Res, 1, 7, 3, 124.777, 12.646, 247},
        {9, 5, Test_Res, 1, 7, 4, 244.13, 24.742, 247},
        {9, 5, Test_Res, 1, 7, 5, 33.887, 11.329, 247},
        {9, 5, Test_Res, 1, 7, 6, 22.048, 13.229, 247},
        {9, 5, Test_Res, 1, 7, 7, 20.769, 22.479, 247},
        {9, 5, Test_Res, 1, 7, 8, 21.529, 11.122, 247},
        {9, 5, Test_Res, 1, 7, 9, 17.012, 5.652, 247},
        {9, 5, Test_Res, 1, 7, 10, 0, 0, 247},
        {9, 5, Test_Res, 1, 0, 0, 125.838, 19.36, 247},
        {9, 5, Test_Res, 1, 8, 0, 22.048, 13.229, 247},
        {9, 5, Test_Res, 6, 3, 0, 16.896, 13.042, 87},
        {9, 5, Test_Res, 6, 3, 1, 17.552, 13.558, 87},
        {9, 5, Test_Res, 6, 3, 2, 17.414, 13.37, 87},
        {9, 5, Test_Res, 6, 3, 3, 19.908, 16.073, 87},
        {9, 5, Test_Res, 6, 3, 4, 19.816, 16.784, 87},
        {9, 5, Test_Res, 6, 3, 5, 19.713, 16.686, 87},
        {9, 5, Test_Res, 6, 3, 6, 14.931, 12.268, 87},
        {9, 5, Test_Res, 6, 3, 7, 19.966, 15.509, 87},
        {9, 5, Test_Res, 6, 3, 8, 1.448, 1.469, 87},
        {9, 5, Test_Res, 11, 2, 0, 155.428, 39.1, 250},
        {9, 5, Test_Res, 11, 2, 1, 0.852, 0.377, 250},
        {9, 5, Test_Res, 11, 2, 2, 1.3, 0.779, 250},
        {9, 5, Test_Res, 11, 2, 3, 3.535, 2.28, 273},
        {9, 5, Test_Res, 11, 2, 4, 10.604, 6.84, 273},
        {9, 5, Test_Res, 11, 2, 5, 64.476, 23.635, 250},
        {9, 5, Test_Res, 11, 2, 6, 16.388, 16.357, 250},
        {9, 5, Test_Res, 11, 2, 7, 10.604, 6.84, 273},
        {9, 5, Test_Res, 11, 4, 0, 0, 0, 273},
        {9, 5, Test_Res, 11, 4, 3, 15.072, 17.272, 193},
        {9, 5, Test_Res, 15, 0, 1, 27.928, 22.916, 14},
        {9, 5, Test_Res, 2, 2, 3, 23, 0, 207},
        {9, 5, Test_Res, 6, 2, 3, 11.804, 1.302, 87},
        {9, 5, Test_Res, 9, 0, 0, 174.692, 28.763, 169},
        {9, 5, Test_RDQ, 1, 0, 1, 88.611, 39.076, 247},
        {9, 5, Test_RDQ, 1, 0, 13, 56.575, 47.839, 247},
        {9, 5, Test_RDQ, 7, 0, 7, 192.741, 27.731, 193},
        {9, 5, Test_RDQ, 12, 1, 0, 115.034, 24.533, 29},
        {9, 5, Test_RDQ, 12, 2, 0, 154.521, 23.377, 165},
        {9, 5, Test_RDQ, 11, 1, 0, 155.428, 39.1, 250},
        {9, 5, Test_RDQ, 4, 1, 0, 149.476, 28.503, 63},
        {9, 5, Test_RDQ, 5, 0, 5, 116.035, 22.649, 85},
        {9, 5, Test_RDQ, 5, 0, 7, 120.329, 28.399, 85},
        {9, 5, Test_RDQ, 9, 1, 0, 174.841, 28.744, 170},
        {9, 5, Test_SSW, 1, 0, 0, -15.993, 9.538, 247},
        {9, 5, Test_SSW, 1, 1, 1, -0.05, 2.063, 245},
        {9, 5, Test_SSW, 1, 7, 4, 192.698, 27.879, 247},
        {9, 5, Test_SSW, 12, 0, 2, -54.445, 44.659, 165},
        {9, 5, Test_SSW, 4, 1, 0, 3.847, 5.487, 62},
        {9, 5, Test_SSW, 4, 2, 0, -3.847, 5.487, 62},
        {9, 5, Test_SSW, 15, 0, 1, 7.167, 16.5, 14},
        {9, 5, Test_SSW, 9, 3, 0, -7.886, 12.429, 169},
        {9, 5, Test_SSW, 2, 2, 8, -6.777, 4.247, 207},
        {9, 5, Test_SSW, 13, 1, 3, 1, 1.998, 85},
        {9, 5, Diff_Res, 1, 0, 0, 5.512, 15.801, 246},
        {9, 5, Diff_Res, 1, 0, 1, -2.36, 14.576, 247},
        {9, 5, Diff_Res, 1, 0, 2, -2.599, 13.573, 247},
        {9, 5, Diff_Res, 1, 0, 3, -4.263, 13.727, 247},
        {9, 5, Diff_Res, 1, 0, 4, -3.287, 13.88, 247},
        {9, 5, Diff_Res, 1, 7, 10, 0, 0, 247},
        {9, 5, Diff_Res, 11, 2, 3, 0.348, 2.531, 273},
        {9, 5, Diff_Res, 13, 1, 2, 1, 3.916, 79},
        {9, 5, Diff_Res, 11, 4, 3, -0.736, 17.858, 148},
        {9, 5, Diff_Res, 9, 2, 2, 0, 0.388, 131},
        {9, 5, Diff_Res, 12, 1, 10, 0, 2.16, 28},
        {9, 5, Diff_RDQ, 1, 0, 1, -2.822, 40.011, 247},
        {9, 5, Diff_RDQ, 1, 0, 2, -5.518, 50.415, 247},
        {9, 5, Diff_RDQ, 1, 0, 3, -5.02, 45.987, 247},
        {9, 5, Diff_RDQ, 1, 0, 4, 1.105, 46.054, 247},
        {9, 5, Diff_RDQ, 1, 1, 0, 3.767, 21.683, 245},
        {9, 5, Diff_RDQ, 1, 2, 0, 4.89, 20.445, 246},
        {9, 5, Diff_RDQ, 1, 3, 0, 6.605, 26.557, 243},
        {9, 5, Diff_RDQ, 1, 4, 0, 6.98, 20.349, 244},
        {9, 5, Diff_RDQ, 1, 5, 0, 8.176, 23.069, 244},
        {9, 5, Diff_RDQ, 1, 6, 0, 1.876, 22.013, 81},
        {9, 5, Diff_RDQ, 11, 1, 0, 12.324, 35.149, 241},
        {9, 5, Diff_SSW, 4, 3, 0, 2.49, 19.242, 176},
        {9, 5, Diff_SSW, 4, 3, 1, -0.014, 0.237, 176},
        {9, 5, Diff_SSW, 4, 3, 2, 0.018, 0.168, 176},
        {9, 5, Diff_SSW, 4, 3, 3, -14.611, 13.408, 176},
        {9, 5, Diff_SSW, 4, 3, 4, -15.111, 14.678, 176},
        {9, 5, Diff_SSW, 4, 3, 5, -0.241, 13.216, 176},
        {9, 5, Diff_SSW, 4, 3, 6, -1.81, 9.568, 176},
        {9, 5, Diff_SSW, 4, 3, 7, -0.602, 3.792, 176},
        {9, 5, Diff_SSW, 4, 3, 8, 1, 4.59, 176},
        {9, 5, Diff_SSW, 4, 3, 9, 0.974, 2.817, 176},
        {9, 5, Diff_SSW, 4, 1, 0, 1.905, 5.538, 58},
        {9, 5, Diff_SSW, 4, 2, 0, -1.905, 5.538, 58},
        {9, 5, Syn_Var, 1, 1, 0, 2.594, 1.72, 273},
        {9, 5, Syn_Var, 3, 1, 0, 40.636, 11.3, 273},
        {9, 5, Syn_Var, 9, 2, 0, 61328.857, 273241.316, 210},
        {9, 5, Syn_Var, 10, 5, 0, -31.579, 18.776, 273},
        {9, 5, Syn_Var, 14, 1, 0, 87.787, 60.514, 202},
        {9, 5, Syn_Var, 14, 8, 0, 102.194, 57.973, 186},
        {9, 5, Syn_Var, 16, 9, 0, -0.366, 3.176, 41},
        {9, 5, Syn_Var, 11, 6, 0, 2.317, 0.755, 126},
        {9, 5, Syn_Var, 3, 6, 0, 0, 0, 273},
        {9, 5, Syn_Var, 16, 23, 0, 0, 0, 66},
        {9, 5, Syn_Var, 18, 16, 0, 59.346, 39.532, 86},
        {9, 5, Syn_Diff, 1, 1, 0, 2.594, 1.72, 273},
        {9, 5, Syn_Diff, 3, 1, 0, 2.594, 1.72, 273},
        {9, 5, Syn_Diff, 13, 1, 0, 0, 0, 268},
        {9, 5, Syn_Diff, 14, 1, 0, 8.228, 59.343, 175},
        {9, 5, Syn_Diff, 15, 7, 0, -53.06, 35.456, 83},
        {9, 5, Syn_Diff, 3, 4, 0, 0, 0.362, 214},
        {9, 5, Syn_Diff, 18, 16, 0, -7.16, 27.398, 86}};
    for (const Quoted& q : rows) ExpectCell(q);
    // the topics and cells that hold the ends of the ranges
    EXPECT_EQ(Mean(5, Anam_RDQ, 17), 49.338);
    // Pins the place of an extreme, which the ranges below cannot do: they would still hold if the
    // highest mean of Anam_RDQ moved to another topic with the same value.
    EXPECT_EQ(Mean(5, Anam_RDQ, 5), 151.098);
    EXPECT_EQ(Mean(5, Anam_Diff_RDQ, 12), -4.5);
    EXPECT_EQ(Mean(5, Anam_Diff_RDQ_korr, 13), -4.185);
    // Topic 13 holds two ends at once, the lowest mean of the corrected change and, with 27
    // interviews, its lowest count. The next line gives the topic with the highest count, 240.
    EXPECT_EQ(N(5, Anam_Diff_RDQ_korr, 13), 27);
    EXPECT_EQ(N(5, Anam_Diff_RDQ_korr, 3), 240);
    // The lowest mean of Test_Res. Test 12 belongs to the tests with negated scales, and the same
    // -11.497 returns as the low end of that kind in the test of means by kind.
    EXPECT_EQ(Mean(5, Test_Res, 12, 0, 2), -11.497);
    // From here to the change cell (16, 2) the lines name synopsis cells that reach an end within
    // a group of rows. 175.372 and 769.245 are the highest mean and deviation of Syn_Var in the
    // rows 15, 16 and 18, far below the 61328.857 of the field as a whole.
    EXPECT_EQ(Mean(5, Syn_Var, 18, 4), 175.372);
    EXPECT_EQ(Sd(5, Syn_Var, 15, 2), 769.245);
    EXPECT_EQ(std::make_pair(Mean(5, Syn_Diff, 9, 2), Sd(5, Syn_Diff, 9, 2)), std::make_pair(2712.648, 20434.89));
    EXPECT_EQ(Mean(5, Syn_Diff, 10, 5), -13.469);
    EXPECT_EQ(Mean(5, Syn_Diff, 18, 3), 36.332);
    EXPECT_EQ(Sd(5, Syn_Diff, 16, 2), 56.045);
    const std::vector<FieldRange> bounds = {
        {Anam_RDQ, 49.338, 151.098, 14.358, 63.441, 86, 272},
        {Anam_RDQ_korr, 50.158, 151.323, 15.466, 63.997, 86, 270},
        {Anam_Diff_RDQ, -4.5, 74.767, 6.354, 71.812, 32, 272},
        {Anam_Diff_RDQ_korr, -4.185, 78.61, 6.354, 68.599, 27, 240},
        {Test_Res, -11.497, 244.13, 0, 52.129, 13, 273},
        {Test_RDQ, 56.575, 192.741, 16.433, 65.261, 29, 250},
        {Test_SSW, -54.445, 192.698, 0.137, 44.659, 13, 273},
        {Diff_Res, -23.164, 29.329, 0, 57.185, 28, 273},
        {Diff_RDQ, -18.78, 34.234, 16.264, 81.367, 28, 247},
        {Diff_SSW, -16.351, 13.37, 0.134, 39.261, 28, 273},
        {prognose_vergleich_s, 12.621, 61.406, 8.519, 22.349, 203, 273},
        {prognose_vergleich_f, 19.709, 66.143, 10.009, 21.788, 183, 273},
        {diff_prognose_vergleich_s, -8.916, 3.411, 6.207, 19.041, 146, 273},
        {diff_prognose_vergleich_f, -10.48, 7.552, 7.918, 23.654, 150, 273},
        {Syn_Var, -31.579, 61328.857, 0, 273241.316, 41, 273},
        {Syn_Diff, -53.06, 2712.648, 0, 20434.89, 41, 273},
        {MSI, 0.071, 22.778, 0.329, 9.028, 33, 98}};
    // For the synopsis these bounds are dominated by the single row 9, whose mean of 61328.857
    // hides the ends of the other rows. The loop below therefore repeats the check for groups of
    // rows.
    ExpectFieldRanges(5, bounds);
    // the synopsis by groups of rows: {field, rows, lowest and highest mean,
    // lowest and highest deviation}; rows 1 to 13 and 15 to 18 state only
    // their largest deviation
    for (const auto& [f, group, m0, m1, s0, s1] :
         std::vector<std::tuple<NormField, std::set<int>, double, double, double, double>>{
             {Syn_Var, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, -31.579, 61328.857, 0, 273241.316},
             {Syn_Var, {14}, 60.025, 166.739, 35.379, 77.185},
             {Syn_Var, {15, 16, 18}, -0.366, 175.372, 0, 769.245},
             {Syn_Diff, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, -13.469, 2712.648, 0, 20434.89},
             {Syn_Diff, {14}, -14.463, 45.881, 28.331, 87.876},
             {Syn_Diff, {15, 16, 18}, -53.06, 36.332, 0, 56.045}}) {
        // Fresh extremes for each group. The columns run from 1 to 30 for each row, and the unset
        // ones are passed over by the count check inside, so a row may have fewer columns without
        // a table of its own length.
        double a0 = 1e12, a1 = -1e12, d0 = 1e12, d1 = -1e12;
        for (int row : group)
            for (int c = 1; c <= 30; ++c) {
                if (N(5, f, row, c) == 0) continue;
                a0 = std::min(a0, Mean(5, f, row, c)), a1 = std::max(a1, Mean(5, f, row, c));
                d0 = std::min(d0, Sd(5, f, row, c)), d1 = std::max(d1, Sd(5, f, row, c));
            }
        // The lowest deviation is left out of this comparison on purpose of the table: an entry of
        // 0 in s0 stands for a bound that is not stated. Only the two groups with row 14 give one,
        // 35.379 and 28.331, and go through the check below. The message names the group by its
        // lowest row.
        EXPECT_EQ(std::make_tuple(a0, a1, d1), std::make_tuple(m0, m1, s1)) << Where(5, f, *group.begin());
        if (s0 > 0) {
            EXPECT_EQ(d0, s0) << Where(5, f, *group.begin());
        }
    }
}

// The mean range of some cells of [9,5], both ends reached.
void ExpectMeanRange(const std::string& what, NormField f, const std::vector<std::array<int, 3>>& cells, double lo,
                     double hi)
{
    // An empty list of cells leaves the start values in place and fails. The callers depend on
    // that, because they look up the lists by the name of a kind and a name that matches nothing
    // yields an empty list.
    double a0 = 1e12, a1 = -1e12;
    for (const auto& [a, b, c] : cells) {
        // There is no look at the count here; the caller has to pass set cells only. An unset
        // place in the list would enter the range with whatever it holds.
        a0 = std::min(a0, Mean(5, f, a, b, c));
        a1 = std::max(a1, Mean(5, f, a, b, c));
    }
    EXPECT_EQ(std::make_pair(a0, a1), std::make_pair(lo, hi)) << what;
}

TEST_F(Group9ReferenceValues, TestMeansByKindInTheOutpatientMiddleElement)
{
    // Test_Res: the tableau's kinds of cells, each within its own range
    const std::set<int> negated = {4, 6, 7, 8, 9, 10, 12, 13, 14};
    std::map<std::string, std::vector<std::array<int, 3>>> res, ssw;
    // Sorts each set cell by its row relative to the number s of situations: row 0 is the whole
    // test, 1 to s the situations, s + 1 the summary, s + 2 the domains and s + 3 the scale
    // deficits. For test 1 with s = 6 the cell (1, 7, 1) is a mean answer, 0.782, and (1, 7, 6) a
    // deficit share, 22.048.
    ForEachPosition(Test_Res, [&](int t, int r, int c) {
        if (N(5, Test_Res, t, r, c) == 0) return;
        const int s = Situations(t);
        const bool neg = negated.contains(t);
        std::string kind;
        if (r == 0) kind = c == 0 ? "RDQ" : neg ? "scale, negated" : "scale";
        else if (r <= s) kind = c == 0 ? "situation share" : neg ? "situation, negated" : "situation";
        else if (r == s + 1 && c == 1) kind = "mean answer";
        else if (r == s + 1 && c == 2) kind = "answer deviation";
        else if (r == s + 1 && c == 5) kind = "resource share";
        else if (r == s + 1 && c == 6) kind = "deficit share";
        else if (r == s + 2 && t != 9 && t != 10 && c >= 1 && c <= 7) kind = "domain";
        else if (r == s + 2 && t != 9 && t != 10 && c == 8) kind = "grade";
        else if (r == s + 3 && c >= 1) kind = "scale deficit";
        // Positions that fit no kind are dropped, among them the item counts in the columns 3 and
        // 4 of the summary row and row s + 2 of the tests 9 and 10. Their means are not covered by
        // the ranges below.
        if (!kind.empty()) res[kind].push_back({t, r, c});
    });
    // The same walk for the second field with coarser kinds. The summary row is split because its
    // columns 3 and 4 run on another scale: (1, 7, 4) alone holds 192.698, against a highest value
    // of 33.6 in the rest of the row.
    ForEachPosition(Test_SSW, [&](int t, int r, int c) {
        if (N(5, Test_SSW, t, r, c) == 0) return;
        const int s = Situations(t);
        std::string kind;
        if (r == 0 && c >= 1) kind = "scale";
        else if (r >= 1 && r <= s) kind = c == 0 ? "situation share" : "situation";
        else if (r == s + 1) kind = c == 3 || c == 4 ? "item counts" : "summary";
        else if (r == s + 2 && c >= 1) kind = "domain";
        if (!kind.empty()) ssw[kind].push_back({t, r, c});
    });
    // The names of the kinds link this table to the branches above. A spelling that differs makes
    // res[kind] create an empty list, and the range check then fails on its start values, so a
    // misspelt kind cannot pass unnoticed.
    for (const auto& [kind, lo, hi] : std::vector<std::tuple<std::string, double, double>>{
             {"RDQ", 110.762, 179.358},         {"scale", 7.356, 64.824},       {"scale, negated", -11.497, 81.544},
             {"situation share", 9.502, 33.724}, {"situation", 0.847, 9.668},    {"situation, negated", -2.586, 7.525},
             {"mean answer", 0.616, 1.299},     {"answer deviation", 0.736, 1.3}, {"resource share", 30.908, 72.15},
             {"deficit share", 9.502, 29.958},  {"domain", 7.971, 37.321},      {"grade", 0.752, 2.365},
             {"scale deficit", 1.891, 69.164}})
        ExpectMeanRange("Test_Res " + kind, Test_Res, res[kind], lo, hi);
    // The range of the situation shares is symmetric, -5.259 to 5.259, as it must be where a test
    // has two situations and one share rises by as much as the other falls.
    for (const auto& [kind, lo, hi] : std::vector<std::tuple<std::string, double, double>>{
             {"situation", -4.923, 5.406},       {"scale", -54.445, 36.039}, {"situation share", -5.259, 5.259},
             {"domain", -12.028, 12.953},        {"item counts", -39.252, 192.698}, {"summary", -31.518, 33.6}})
        ExpectMeanRange("Test_SSW " + kind, Test_SSW, ssw[kind], lo, hi);
    // the situation quotients lie within the range of the test quotients
    std::vector<std::array<int, 3>> situations;
    // Collects the quotient of each situation without asking for its count, so the check relies on
    // all of them being set. They are: the 14 tests have 25 situations together, and the section
    // counts give 25 cells in column 0 of Test_RDQ.
    for (int t = 1; t <= 14; ++t)
        for (int r = 1; r <= Situations(t); ++r) situations.push_back({t, r, 0});
    // The bounds are those of the kind "RDQ" in Test_Res, 110.762 and 179.358. Both ends are
    // reached again, so the extreme test quotients recur among the situations.
    ExpectMeanRange("Test_RDQ situations", Test_RDQ, situations, 110.762, 179.358);
}

TEST_F(Group9ReferenceValues, CountsOfTheOutpatientMiddleElement)
{
    // the count range of each test in each test field, the cells apart
    // included: {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW}
    using R = std::pair<int, int>;
    // A pair with equal ends says that all cells of the test rest on the same interviews, as the
    // 207 of test 2. Where the ends differ, the cells that cause it are named one by one below.
    // For test 15 the four fields without cells are written as {0, 0}.
    const std::map<int, std::array<R, 6>> perTest = {
        {1, {R{114, 247}, R{114, 247}, R{114, 247}, R{81, 247}, R{81, 247}, R{81, 247}}},
        {2, {R{207, 207}, R{207, 207}, R{207, 207}, R{200, 200}, R{200, 200}, R{200, 200}}},
        {3, {R{239, 239}, R{239, 239}, R{238, 239}, R{230, 230}, R{230, 230}, R{229, 230}}},
        {4, {R{63, 182}, R{63, 182}, R{62, 182}, R{59, 176}, R{59, 176}, R{58, 176}}},
        {5, {R{83, 85}, R{83, 85}, R{83, 85}, R{71, 74}, R{71, 74}, R{71, 74}}},
        {6, {R{85, 87}, R{85, 87}, R{85, 87}, R{74, 75}, R{74, 75}, R{74, 75}}},
        {7, {R{193, 193}, R{193, 193}, R{193, 193}, R{153, 153}, R{153, 153}, R{153, 153}}},
        {8, {R{182, 182}, R{182, 182}, R{182, 182}, R{107, 107}, R{107, 107}, R{107, 107}}},
        {9, {R{169, 170}, R{169, 170}, R{169, 170}, R{130, 131}, R{130, 131}, R{130, 131}}},
        {10, {R{68, 76}, R{68, 76}, R{68, 76}, R{33, 39}, R{33, 39}, R{33, 39}}},
        {11, {R{193, 273}, R{250, 250}, R{250, 273}, R{148, 273}, R{241, 241}, R{241, 273}}},
        {12, {R{29, 165}, R{29, 165}, R{29, 165}, R{28, 158}, R{28, 158}, R{28, 158}}},
        {13, {R{85, 90}, R{85, 90}, R{85, 90}, R{78, 82}, R{78, 82}, R{78, 82}}},
        {14, {R{246, 246}, R{246, 246}, R{242, 246}, R{244, 244}, R{244, 244}, R{240, 244}}},
        {15, {R{13, 14}, R{0, 0}, R{13, 14}, R{0, 0}, R{0, 0}, R{0, 0}}}};
    const std::array<NormField, 6> fields = {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW};
    for (const auto& [t, expected] : perTest)
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The emptiness is asked first, so CountRange is never called for a test without
            // cells, and {0, 0} stands for that case on both sides of the comparison.
            const R got = CountCells(kGroup, 5, fields[i], t) == 0 ? R{0, 0} : CountRange(kGroup, 5, fields[i], t);
            EXPECT_EQ(got, expected[i]) << Where(5, fields[i], t);
        }
    // the cells apart: situation 6 of test 1, the always-scored cells of
    // test 11 and its subscales, the summary comparisons of test 14
    for (int c = 0; c <= 17; ++c) EXPECT_EQ(N(5, Test_Res, 1, 6, c), 114) << c;
    // Situation 6 of test 1 supplies the low ends of that test in the table above, 114 for the
    // values and 81 for the changes; the other end is 247 in all six fields.
    EXPECT_EQ(N(5, Test_RDQ, 1, 6, 0), 114);
    EXPECT_EQ(N(5, Diff_RDQ, 1, 6, 0), 81);
    // Test 11 explains its wide range this way: the columns 3, 4 and 7 of row 2 and the zero cell
    // of row 4 count the complete 273, the columns 1 to 3 of row 4 count 193, and the quotient at
    // (11, 0, 0) below lies between them with 250.
    for (const auto& [f, b, c, n] : std::vector<std::tuple<NormField, int, int, int>>{
             {Test_Res, 2, 3, 273}, {Test_Res, 2, 4, 273}, {Test_Res, 2, 7, 273}, {Test_Res, 4, 0, 273},
             {Test_Res, 4, 1, 193}, {Test_Res, 4, 2, 193}, {Test_Res, 4, 3, 193}, {Test_SSW, 2, 3, 273},
             {Test_SSW, 2, 4, 273}, {Test_SSW, 2, 7, 273}, {Diff_Res, 2, 3, 273}, {Diff_Res, 2, 4, 273},
             {Diff_Res, 4, 0, 273}, {Diff_Res, 4, 1, 148}, {Diff_Res, 4, 2, 148}, {Diff_Res, 4, 3, 148},
             {Diff_SSW, 2, 3, 273}, {Diff_SSW, 2, 4, 273}})
        EXPECT_EQ(N(5, f, 11, b, c), n) << Where(5, f, 11, b, c);
    // The seven summary comparisons of test 14 rest on 242 interviews. They are the low end of the
    // 242 to 246 in the table above, while the quotient fields of that test stay at 246.
    for (const auto& [b, c] : std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 5}, {2, 6}, {3, 0}})
        EXPECT_EQ(N(5, Test_SSW, 14, b, c), 242) << b << "," << c;
    EXPECT_EQ(N(5, Test_Res, 11, 0, 0), 250);
    // These two cells lie inside the range 28 to 158 of test 12, so the table of ranges would not
    // notice if their counts changed.
    EXPECT_EQ(N(5, Diff_SSW, 12, 3, 8), 146);
    EXPECT_EQ(N(5, Diff_SSW, 12, 3, 9), 146);
    // Situation 1 of test 12 gives the low ends of that test: 29 interviews for the value and 28
    // for the change in each of its 11 columns.
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(N(5, Test_Res, 12, 1, c), 29) << c;
        EXPECT_EQ(N(5, Diff_Res, 12, 1, c), 28) << c;
    }
    EXPECT_EQ(N(5, Test_SSW, 12, 2, 0), 29);
    EXPECT_EQ(N(5, Diff_SSW, 12, 2, 0), 28);
    // the prognosis counts: the two sides agree on scales 4 and 10 only
    const std::map<int, std::pair<int, int>> sides = {{1, {273, 270}}, {3, {267, 243}}, {4, {273, 273}},
                                                      {6, {225, 268}}, {10, {273, 273}}, {11, {0, 269}}};
    for (int s = 1; s <= 11; ++s) {
        // Checks both directions at once: the counts of the two sides must agree on the scales 4
        // and 10 and must differ on the other nine. A scale whose sides came to agree would fail
        // as well.
        EXPECT_EQ(N(5, prognose_vergleich_s, s) == N(5, prognose_vergleich_f, s), s == 4 || s == 10) << s;
        if (sides.contains(s)) {
            // A 0 in the first place of a pair means that this side is not stated, as for scale
            // 11, and is skipped. It does not claim a count of 0, which the lower limit of 146
            // further down would contradict.
            if (sides.at(s).first != 0) { EXPECT_EQ(N(5, prognose_vergleich_s, s), sides.at(s).first) << s; }
            EXPECT_EQ(N(5, prognose_vergleich_f, s), sides.at(s).second) << s;
        }
        // 146 is the lowest count of diff_prognose_vergleich_s in the ranges of this element; the
        // other three fields start higher, at 203, 183 and 150.
        for (NormField f : {prognose_vergleich_s, prognose_vergleich_f, diff_prognose_vergleich_s,
                            diff_prognose_vergleich_f})
            EXPECT_GE(N(5, f, s), 146) << Where(5, f, s);
    }
    // On the scales 1 and 2 the change counts three interviews more than the value it belongs to,
    // 273 against 270. The profile test of this element has to exempt exactly these two cells from
    // its rule that a change never counts more than its value.
    for (int s : {1, 2}) {
        EXPECT_EQ(N(5, diff_prognose_vergleich_f, s), 273) << s;
        EXPECT_EQ(N(5, prognose_vergleich_f, s), 270) << s;
    }
    // the synopsis counts in blocks, every interview at the listed facets
    std::set<std::pair<int, int>> all = {{1, 1}, {3, 1}, {3, 6}, {3, 7}, {3, 8}, {6, 1}, {8, 1},
                                         {10, 4}, {10, 5}, {12, 5}, {13, 4}, {13, 6}};
    // Adds the nine facets 8 to 16 of row 10 to the twelve listed above, 21 in all.
    for (int c = 8; c <= 16; ++c) all.insert({10, c});
    zvtest::ForEachSetCell(kGroup, 5, [&](NormField f, int a, int b, int) {
        if (f != Syn_Var) return;
        // An equivalence, not a one-way check: a listed facet must count 273, and a facet that is
        // not listed must count something else.
        EXPECT_EQ(N(5, f, a, b) == 273, all.contains({a, b})) << Where(5, f, a, b);
        // The value of block picks one of three checks. A positive number is the exact count, -1
        // and -2 select the two count ranges of row 14, and 0 leaves the cell unchecked. So (16,
        // 9) must count 41 and the rest of row 16 must count 66, while (14, 1) may count 202 or
        // 203 and (14, 8) anything from 183 to 186.
        int block = 0;
        if (a == 14) block = b <= 7 ? -1 : -2;
        else if (a == 15 && b >= 7) block = 83;
        else if (a == 16) block = b == 9 ? 41 : 66;
        else if (a == 18) block = b == 11 ? 78 : 86;
        if (block > 0) { EXPECT_EQ(N(5, f, a, b), block) << Where(5, f, a, b); }
        if (block == -1) { EXPECT_TRUE(N(5, f, a, b) == 202 || N(5, f, a, b) == 203) << Where(5, f, a, b); }
        if (block == -2) { EXPECT_TRUE(N(5, f, a, b) >= 183 && N(5, f, a, b) <= 186) << Where(5, f, a, b); }
    });
    // MSI: 98 in rows 2 to 5 and in row 6 but its columns 0 and 4
    for (int i = 2; i <= 6; ++i)
        for (int j = 0; j <= 4; ++j) EXPECT_EQ(N(5, MSI, i, j), i == 6 && (j == 0 || j == 4) ? 97 : 98) << i << "," << j;
    // Row 1 of MSI differs from the block of 97 and 98 above and is held by its range alone.
    EXPECT_EQ(CountRange(kGroup, 5, MSI, 1), std::make_pair(81, 90));
}

// Feeds single values into one interview record and checks the T-values that come out against the
// means and deviations quoted for the elements 5 and 6. It thus tests that the reference values
// are used for the right group and element, not only that they are stored.
TEST_F(Group9ReferenceValues, TValuesAgainstTheOutpatientMiddleAndEnd)
{
    // This setting is global, so its old value is kept and written back at the end. The checks in
    // between are of the EXPECT kind and do not leave the test on failure; an ASSERT in the loop
    // would return early and leave the value 10 behind for later tests.
    const auto minimum = MinCompletenessForStatistics;
    MinCompletenessForStatistics = 10;
    Befragung& first = Interviews[0];
    Befragung& r = Interviews[2];
    FillAll(first.TopicCompleteness, 100);
    FillAll(r.TopicCompleteness, 100);
    // The item classes and their differences are cleared first, so that of these two arrays just
    // the one place set below carries a value.
    FillAll(r.ItemClassesSB, MissingValue);
    FillAll(r.ItemClassDiffs, MissingValue);
    r.ItemClassDiffs[0][0][3] = 0;             // the whole anamnesis as in the first interview
    r.TestScores[0][1][7][10] = 0;             // a constant: deviation 0 gives no T-value
    auto t = std::make_unique<TNormRecord>();
    // The expected numbers follow from 50 + 10 * (x - mean) / deviation, rounded. For [9,5] with
    // mean 112.72 and deviation 14.358, x = 127 gives 59.9 and so 60, and x = 98 gives 39.7 and so
    // 40. The change of 0 against mean 9.584 and deviation 13.181 gives 42.7, so 43. For [9,6] the
    // change gives 50 - 10 * 6.569 / 11.06 = 44.1, so 44.
    for (const auto& [k, x, expected, change] : std::vector<std::tuple<int, int, double, double>>{
             {5, 127, 60, 43}, {5, 98, 40, 43}, {6, 127, 62, 44}, {6, 88, 40, 44}}) {
        r.ItemClassesSB[0][0][3] = x;
        // The same record is filled again in each round. The rounds differ only in the element and
        // in x, so the change stays the same for both values of x within an element.
        ComputeTValueRecord(kGroup, static_cast<Byte>(k), r, *t);
        EXPECT_EQ(t->Anam_RDQ[0], expected) << "[9," << k << "] " << x;
        EXPECT_EQ(t->Anam_Diff_RDQ[0], change) << "[9," << k << "]";
        // Cell (1, 7, 10) has deviation 0 in both elements, and the formula would divide by it.
        // The input of 0 equals the mean, yet the result has to be the missing value and not 50.
        EXPECT_EQ(t->Test_Res[1][7][10], MissingValueD) << "[9," << k << "]";
        // Topic 25 has no reference value in either element.
        EXPECT_EQ(t->Anam_RDQ[25], MissingValueD) << "[9," << k << "]";
    }
    MinCompletenessForStatistics = minimum;
}

TEST_F(Group9ReferenceValues, ProfileOfTheOutpatientMiddleElement)
{
    // Beside the numbers per field this pass keeps the constant cells themselves, because the
    // lists further down are compared with them cell by cell.
    std::map<NormField, int> sd0, mean0;
    std::set<std::tuple<NormField, int, int, int>> sd0Cells;
    int allSd0 = 0, allMean0 = 0, mean0Sd0 = 0;
    zvtest::ForEachSetCell(kGroup, 5, [&](NormField f, int a, int b, int c) {
        const double mean = Mean(5, f, a, b, c), sd = Sd(5, f, a, b, c);
        if (sd == 0) ++sd0[f], ++allSd0, sd0Cells.insert({f, a, b, c});
        if (mean == 0) ++mean0[f], ++allMean0;
        if (mean == 0 && sd == 0) ++mean0Sd0;
        if ((f == Diff_Res || f == Syn_Var || f == Syn_Diff) && sd == 0) {
            EXPECT_EQ(mean, 0) << Where(5, f, a, b, c);
        }
        // a strength-weakness value needs its tableau value, a change both
        // its values: none counts more than the cell it is formed from
        if (f == Test_SSW) {
            EXPECT_LE(N(5, f, a, b, c), N(5, Test_Res, a, b, c)) << Where(5, f, a, b, c);
        }
        // kChangeTwins pairs each change field with its value field. The exception covers the
        // scales 1 and 2 of diff_prognose_vergleich_f, which count 273 against 270.
        for (const auto& [change, status] : zvtest::kChangeTwins)
            if (f == change && !(f == diff_prognose_vergleich_f && (a == 1 || a == 2))) {
                EXPECT_LE(N(5, f, a, b, c), N(5, status, a, b, c)) << Where(5, f, a, b, c);
            }
    });
    const std::map<NormField, int> expectedSd0 = {{Test_Res, 106}, {Diff_Res, 102}, {Syn_Var, 4}, {Syn_Diff, 10}};
    const std::map<NormField, int> expectedMean0 = {{Test_Res, 91}, {Diff_Res, 104}, {Syn_Var, 4}, {Syn_Diff, 11}};
    EXPECT_EQ(sd0, expectedSd0);
    EXPECT_EQ(mean0, expectedMean0);
    EXPECT_EQ(allSd0, 222);
    EXPECT_EQ(allMean0, 210);
    // The numbers fit together. Of the 210 means of 0, 207 are constants; the other three are
    // quoted above with their spread: Diff_Res (9, 2, 2) and (12, 1, 10) and Syn_Diff (3, 4). The
    // 222 constants less these 207 leave 15, the number of item counts listed next.
    EXPECT_EQ(mean0Sd0, 207);
    // the item counts that every interview answered completely
    std::map<std::tuple<int, int, int>, double> items;
    // The fifteen constants of Test_Res that are not 0. They are compared as a complete map below,
    // so a further constant cell fails just like one that is gone or has another value.
    for (const auto& [idx, mean] : std::vector<std::pair<std::tuple<int, int, int>, double>>{
             {{2, 2, 3}, 23}, {{2, 2, 4}, 45}, {{2, 2, 7}, 45}, {{3, 2, 4}, 45}, {{3, 2, 7}, 45}, {{7, 2, 3}, 7},
             {{7, 2, 4}, 7},  {{7, 2, 7}, 7},  {{8, 2, 3}, 6},  {{8, 2, 4}, 6},  {{8, 2, 7}, 6},  {{12, 3, 7}, 30},
             {{14, 2, 3}, 7}, {{14, 2, 4}, 7}, {{14, 2, 7}, 7}})
        items[idx] = mean;
    std::map<std::tuple<int, int, int>, double> constant;
    int zeroPlaces = 0;
    ForEachPosition(Test_Res, [&](int t, int r, int c) {
        // Splits the constants of Test_Res in two: cells with another value go into the map, zeros
        // are counted and checked for their number of interviews. 15 and 91 make up the 106 of the
        // profile.
        if (N(5, Test_Res, t, r, c) == 0 || Sd(5, Test_Res, t, r, c) != 0) return;
        if (Mean(5, Test_Res, t, r, c) != 0) {
            constant[{t, r, c}] = Mean(5, Test_Res, t, r, c);
            return;
        }
        ++zeroPlaces;           // a zero place counts the largest count of its test
        EXPECT_EQ(N(5, Test_Res, t, r, c), CountRange(kGroup, 5, Test_Res, t).second) << Where(5, Test_Res, t, r, c);
    });
    EXPECT_EQ(constant, items);
    EXPECT_EQ(zeroPlaces, 91);
    // the changes with deviation 0, as listed (row, columns)
    std::set<std::tuple<NormField, int, int, int>> diffSd0;
    // Adds runs of columns of one row, with both ends included: add(1, 7, {{10, 17}}) enters the
    // eight cells (1, 7, 10) to (1, 7, 17), and {0, 0} enters column 0 alone.
    const auto add = [&](int t, int r, std::initializer_list<std::pair<int, int>> spans) {
        for (const auto& [c0, c1] : spans)
            for (int c = c0; c <= c1; ++c) diffSd0.insert({Diff_Res, t, r, c});
    };
    add(1, 7, {{10, 17}}), add(1, 8, {{9, 17}}), add(1, 9, {{0, 0}});
    add(2, 2, {{3, 4}, {7, 17}}), add(2, 3, {{9, 17}}), add(2, 4, {{0, 0}});
    add(3, 2, {{4, 4}, {7, 17}}), add(3, 3, {{9, 17}}), add(3, 4, {{0, 0}});
    add(4, 3, {{8, 10}}), add(4, 4, {{9, 10}}), add(4, 5, {{0, 0}});
    add(5, 6, {{10, 10}}), add(5, 7, {{9, 10}}), add(5, 8, {{0, 0}});
    add(6, 4, {{0, 0}}), add(7, 2, {{3, 4}, {7, 7}}), add(7, 4, {{0, 0}}), add(8, 2, {{3, 3}}), add(8, 4, {{0, 0}});
    add(9, 3, {{1, 4}}), add(9, 4, {{0, 0}}), add(10, 2, {{3, 3}}), add(10, 3, {{1, 3}}), add(10, 4, {{0, 0}});
    add(11, 4, {{0, 0}}), add(12, 3, {{8, 10}}), add(12, 4, {{9, 10}}), add(12, 5, {{0, 0}}), add(13, 4, {{0, 0}});
    add(14, 2, {{3, 4}, {7, 7}}), add(14, 4, {{0, 0}});
    // The set swallows duplicates, so an overlap or a slip in the runs above would show up as
    // another size. 102 is also the number of constants that the map gives for Diff_Res.
    EXPECT_EQ(diffSd0.size(), 102u);
    // The list is checked in both directions. This loop asks that each constant found is listed;
    // the next one asks that each listed cell is constant.
    for (const auto& [f, a, b, c] : sd0Cells)
        if (f == Diff_Res) { EXPECT_TRUE(diffSd0.contains({f, a, b, c})) << Where(5, f, a, b, c); }
    for (const auto& [f, a, b, c] : diffSd0) {
        EXPECT_EQ(Sd(5, f, a, b, c), 0) << Where(5, f, a, b, c);
        // a constant change counts the largest count of its test
        EXPECT_EQ(N(5, f, a, b, c), CountRange(kGroup, 5, f, a).second) << Where(5, f, a, b, c);
    }
    // Four cells of Syn_Var and ten of Syn_Diff, as many as the map above counts for these fields,
    // so the list is complete. The last index is 0 because the synopsis uses two indices only.
    for (const auto& [f, a, b] : std::vector<std::tuple<NormField, int, int>>{
             {Syn_Var, 3, 6}, {Syn_Var, 16, 6}, {Syn_Var, 16, 8}, {Syn_Var, 16, 23}, {Syn_Diff, 1, 3},
             {Syn_Diff, 1, 4}, {Syn_Diff, 3, 6}, {Syn_Diff, 13, 1}, {Syn_Diff, 13, 2}, {Syn_Diff, 13, 3},
             {Syn_Diff, 15, 1}, {Syn_Diff, 15, 2}, {Syn_Diff, 16, 6}, {Syn_Diff, 16, 8}})
        EXPECT_TRUE(sd0Cells.contains({f, a, b, 0})) << Where(5, f, a, b);
    // the anamnesis: no deviation 0, no mean 0, the fact-check fields repeat
    // the plain ones from topic 21 up
    for (NormField f : {Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr})
        for (int t = 0; t <= 25; ++t)
            if (N(5, f, t) > 0) { EXPECT_TRUE(Sd(5, f, t) != 0 && Mean(5, f, t) != 0) << Where(5, f, t); }
    // Here the repeat is checked for the changes as well as for the values. Topic 24 is left out
    // because this element has no value there.
    for (int t = 21; t <= 23; ++t)
        for (const auto& [plain, korr] : std::vector<std::pair<NormField, NormField>>{
                 {Anam_RDQ, Anam_RDQ_korr}, {Anam_Diff_RDQ, Anam_Diff_RDQ_korr}})
            EXPECT_EQ(std::make_tuple(Mean(5, korr, t), Sd(5, korr, t), N(5, korr, t)),
                      std::make_tuple(Mean(5, plain, t), Sd(5, plain, t), N(5, plain, t)))
                << t;
    // the test identities: the repeats of every element (test 9's situation
    // quotient counts one interview more than its test quotient here), the
    // domains of tests 1 to 3 that gather one scale each, the rows of test 15
    EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, 5, true, {9}), 50);
    // States the exception passed as {9} in the line before: 170 interviews for the situation
    // quotient against 169 for the test quotient. Means and deviations differ accordingly, 174.841
    // against 174.692 in the quoted rows, so the two cells cannot be compared as repeats.
    EXPECT_EQ(N(5, Test_RDQ, 9, 1, 0), N(5, Test_Res, 9, 0, 0) + 1);
    // Bundles mean, deviation and count of one cell, so that two cells are called equal only if
    // all three agree.
    const auto triplet = [](NormField f, int a, int b, int c) {
        return std::make_tuple(Mean(5, f, a, b, c), Sd(5, f, a, b, c), N(5, f, a, b, c));
    };
    for (int t = 1; t <= 3; ++t) {
        const int s = Situations(t);
        // Each pair maps a column of the domain row to the column of the scale row it repeats;
        // only the first pair has equal numbers. For test 1 with s = 6, domain 4 at (1, 8, 4) must
        // equal scale 5 at (1, 9, 5).
        for (const auto& [d, scale] : std::vector<std::pair<int, int>>{{3, 3}, {4, 5}, {5, 6}, {6, 12}, {7, 4}})
            EXPECT_EQ(triplet(Test_Res, t, s + 2, d), triplet(Test_Res, t, s + 3, scale)) << t << "," << d;
    }
    for (int c = 1; c <= 6; ++c) {
        // Test 15 shows the columns 1 to 6 of its row 0 again in the rows 3 and 4 of Test_Res; for
        // Test_SSW only row 3 is compared.
        EXPECT_EQ(triplet(Test_Res, 15, 3, c), triplet(Test_Res, 15, 0, c)) << c;
        EXPECT_EQ(triplet(Test_Res, 15, 4, c), triplet(Test_Res, 15, 0, c)) << c;
        EXPECT_EQ(triplet(Test_SSW, 15, 3, c), triplet(Test_SSW, 15, 0, c)) << c;
    }
    // One synopsis value appears at three places: as the value (1, 1) and as the changes (1, 1)
    // and (3, 1), each with 2.594, 1.72 and 273.
    EXPECT_EQ(triplet(Syn_Diff, 3, 1, 0), triplet(Syn_Var, 1, 1, 0));
    EXPECT_EQ(triplet(Syn_Diff, 1, 1, 0), triplet(Syn_Var, 1, 1, 0));
}

// ---------------------------------------------------------------------------
// [9,6]: the end of the outpatient treatment

TEST_F(Group9ReferenceValues, CellsPerTestOfTheOutpatientMiddleAndEndElements)
{
    // the same cells at both time points: value cells of all 15 tests,
    // change cells of tests 1 to 14:
    // {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW}
    const std::array<std::array<int, 6>, 15> perTest = {{{180, 23, 144, 180, 23, 144},
                                                         {90, 18, 53, 90, 18, 53},
                                                         {90, 18, 53, 90, 18, 53},
                                                         {66, 12, 51, 66, 12, 51},
                                                         {99, 13, 84, 99, 13, 84},
                                                         {32, 5, 25, 25, 5, 19},
                                                         {41, 8, 31, 40, 8, 31},
                                                         {29, 4, 23, 20, 4, 15},
                                                         {28, 5, 18, 25, 5, 15},
                                                         {24, 4, 16, 20, 4, 12},
                                                         {31, 1, 25, 24, 1, 19},
                                                         {66, 12, 51, 66, 12, 51},
                                                         {32, 5, 25, 25, 5, 19},
                                                         {41, 8, 31, 40, 8, 31},
                                                         {34, 0, 25, 0, 0, 0}}};
    for (int k : {5, 6})
        for (int t = 1; t <= 15; ++t) {
            // The table starts with test 1 at index 0, hence t - 1, unlike the table of the first
            // element with its filler row. One table serves both elements, so a difference between
            // them shows up as a failure for one k. Test 15 adds its 34 value cells to the 849 of
            // the other tests, which gives the 883 of the sections.
            EXPECT_EQ(CellsPerTest(k, t), perTest[static_cast<std::size_t>(t - 1)]) << "[9," << k << "] test " << t;
        }
    // Most of these places lie just beyond a set row or column, or stand for a kind of value that
    // a test does not have. For test 5, Test_RDQ is unset in the columns 6 and 10 of row 0 while
    // its columns 5 and 7 are set.
    const std::vector<std::tuple<NormField, int, int, int>> bothUnset = {
        {Test_Res, 15, 0, 0}, {Test_Res, 15, 2, 0}, {Test_Res, 15, 2, 5}, {Test_Res, 15, 3, 7}, {Test_Res, 11, 4, 4},
        {Test_Res, 1, 10, 0}, {Test_Res, 6, 2, 8},   {Test_Res, 9, 3, 5},   {Test_Res, 2, 5, 0},   {Diff_Res, 15, 1, 1},
        {Diff_RDQ, 15, 0, 1}, {Diff_SSW, 15, 0, 1},  {Diff_Res, 6, 2, 5},   {Diff_Res, 6, 2, 6},   {Diff_Res, 6, 2, 7},
        {Diff_Res, 11, 4, 4}, {Diff_SSW, 6, 2, 5},   {Diff_SSW, 9, 3, 1},   {Diff_SSW, 9, 3, 4},   {Diff_SSW, 10, 3, 1},
        {Diff_RDQ, 1, 0, 0},  {Diff_RDQ, 11, 0, 1},  {Diff_RDQ, 5, 0, 6},   {Diff_RDQ, 5, 0, 10},  {Test_RDQ, 1, 0, 0},
        {Test_RDQ, 11, 0, 1}, {Test_RDQ, 5, 0, 6},   {Test_RDQ, 5, 0, 10},  {Test_RDQ, 15, 1, 0},  {Test_SSW, 15, 0, 0},
        {Test_SSW, 15, 2, 0}, {Test_SSW, 15, 2, 5},  {Test_SSW, 9, 3, 1},   {Test_SSW, 6, 2, 8},   {Test_SSW, 1, 9, 1},
        {Anam_RDQ_korr, 20, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Syn_Var, 18, 17, 0}, {Syn_Var, 11, 7, 0}, {Syn_Var, 19, 1, 0},
        {Syn_Diff, 11, 8, 0}, {Syn_Diff, 20, 1, 0}, {MSI, 7, 1, 0}, {MSI, 5, 5, 0}, {MSI, 2, 8, 0}, {MSI, 8, 0, 0},
        {MSI, 4, 5, 0}, {MSI, 6, 8, 0}};
    for (int k : {5, 6})
        for (const auto& [f, a, b, c] : bothUnset) ExpectUnset(kGroup, k, f, a, b, c);
    // Topic 24 separates the two elements. At the middle it is unset in all four anamnesis fields;
    // at the end Anam_RDQ and Anam_RDQ_korr hold it with 203 interviews, and only the two changes
    // remain unset.
    for (const auto& [f, a, b, c] : std::vector<std::tuple<NormField, int, int, int>>{
             {Anam_RDQ, 24, 0, 0}, {Anam_RDQ_korr, 24, 0, 0}, {Anam_Diff_RDQ, 24, 0, 0}, {Anam_Diff_RDQ_korr, 24, 0, 0}})
        ExpectUnset(kGroup, 5, f, a, b, c);
    for (const auto& [f, a, b, c] : std::vector<std::tuple<NormField, int, int, int>>{
             {Test_Res, 15, 0, 0}, {Test_Res, 15, 2, 0}, {Test_Res, 15, 2, 5}, {Test_Res, 15, 3, 7},
             {Test_Res, 11, 4, 4}, {Test_Res, 1, 10, 0}, {Test_Res, 6, 2, 8}, {Diff_Res, 15, 1, 1},
             {Diff_Res, 6, 2, 5}, {Diff_Res, 6, 2, 6}, {Diff_Res, 6, 2, 7}, {Diff_Res, 11, 4, 4},
             {Diff_SSW, 9, 3, 1}, {Diff_SSW, 9, 3, 4}, {Anam_Diff_RDQ, 24, 0, 0}, {Anam_Diff_RDQ_korr, 24, 0, 0},
             {Anam_RDQ_korr, 20, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Syn_Var, 18, 17, 0}, {Syn_Var, 11, 7, 0},
             {Syn_Diff, 11, 8, 0}, {MSI, 7, 1, 0}, {MSI, 5, 5, 0}, {MSI, 2, 8, 0}, {MSI, 8, 0, 0}})
        ExpectUnset(kGroup, 6, f, a, b, c);
}

TEST_F(Group9ReferenceValues, QuotedCellsAndRangesOfTheOutpatientEndElement)
{
    // Changes can rest on more interviews than their values here: the first scale of test 1 counts
    // 149 in Diff_RDQ and 95 in Test_RDQ. The shares of the two situations of test 12 mirror each
    // other, 6.538 and -6.538, with the same deviation and count.
    const std::vector<Quoted> rows = {
        {9, 6, Anam_RDQ, 0, 0, 0, 105.706, 18.137, 218},
        {9, 6, Anam_RDQ_korr, 0, 0, 0, 104.72, 20.478, 218},
        {9, 6, Anam_Diff_RDQ, 0, 0, 0, 6.569, 11.06, 218},
        {9, 6, Anam_Diff_RDQ_korr, 0, 0, 0, 6.38, 12.092, 192},
        {9, 6, Anam_RDQ, 8, 0, 0, 122.829, 61.182, 211},
        {9, 6, Anam_RDQ_korr, 8, 0, 0, 121.908, 61.16, 217},
        {9, 6, Anam_Diff_RDQ, 8, 0, 0, 64.033, 68.904, 211},
        {9, 6, Anam_Diff_RDQ_korr, 8, 0, 0, 60.1, 65.497, 200},
        {9, 6, Anam_RDQ, 22, 0, 0, 126.667, 34.653, 42},
        {9, 6, Anam_RDQ_korr, 22, 0, 0, 126.667, 34.653, 42},
        {9, 6, Anam_Diff_RDQ, 22, 0, 0, 0.875, 4.95, 32},
        {9, 6, Anam_Diff_RDQ_korr, 22, 0, 0, 0.875, 4.95, 32},
        {9, 6, Anam_RDQ, 24, 0, 0, 125.31, 31.138, 203},
        {9, 6, Anam_RDQ_korr, 24, 0, 0, 125.31, 31.138, 203},
        {9, 6, prognose_vergleich_s, 1, 0, 0, 44.184, 12.758, 216},
        {9, 6, prognose_vergleich_s, 10, 0, 0, 51.975, 16.733, 217},
        {9, 6, prognose_vergleich_f, 1, 0, 0, 44.69, 12.667, 217},
        {9, 6, prognose_vergleich_f, 10, 0, 0, 58.82, 17.706, 218},
        {9, 6, diff_prognose_vergleich_s, 7, 0, 0, -2.682, 11.026, 118},
        {9, 6, diff_prognose_vergleich_f, 1, 0, 0, -3.266, 7.264, 217},
        {9, 6, diff_prognose_vergleich_f, 10, 0, 0, 6.044, 12.166, 218},
        {9, 6, Test_Res, 1, 7, 0, 130.116, 21.045, 95},
        {9, 6, Test_Res, 1, 7, 1, 0.71, 0.3, 95},
        {9, 6, Test_Res, 1, 7, 2, 0.824, 0.195, 95},
        {9, 6, Test_Res, 1, 7, 3, 128.516, 12.495, 95},
        {9, 6, Test_Res, 1, 7, 4, 251.547, 24.139, 95},
        {9, 6, Test_Res, 1, 7, 5, 32.842, 10.613, 95},
        {9, 6, Test_Res, 1, 7, 6, 19, 11.238, 95},
        {9, 6, Test_Res, 1, 7, 7, 28.421, 21.822, 95},
        {9, 6, Test_Res, 1, 7, 8, 19.505, 10.412, 95},
        {9, 6, Test_Res, 1, 7, 9, 15.686, 5.96, 95},
        {9, 6, Test_Res, 1, 7, 10, 0, 0, 95},
        {9, 6, Test_Res, 11, 2, 0, 155.576, 35.185, 99},
        {9, 6, Test_Res, 11, 2, 1, 0.89, 0.463, 99},
        {9, 6, Test_Res, 11, 2, 2, 1.449, 0.954, 99},
        {9, 6, Test_Res, 11, 2, 3, 1.582, 2.331, 218},
        {9, 6, Test_Res, 11, 2, 4, 4.748, 6.993, 218},
        {9, 6, Test_Res, 11, 2, 5, 65.414, 23.504, 99},
        {9, 6, Test_Res, 11, 2, 6, 17.758, 19.16, 99},
        {9, 6, Test_Res, 11, 2, 7, 4.748, 6.993, 218},
        {9, 6, Test_Res, 11, 4, 0, 0, 0, 218},
        {9, 6, Test_Res, 15, 0, 1, 24.083, 14.419, 12},
        {9, 6, Test_Res, 6, 2, 3, 12, 0, 36},
        {9, 6, Test_Res, 15, 3, 8, 1.833, 0.835, 12},
        {9, 6, Test_Res, 15, 2, 4, 36, 0, 12},
        {9, 6, Test_RDQ, 1, 0, 1, 88.032, 42.422, 95},
        {9, 6, Test_RDQ, 1, 0, 13, 51.463, 48.526, 95},
        {9, 6, Test_RDQ, 4, 0, 8, 197.509, 7.446, 55},
        {9, 6, Test_RDQ, 4, 1, 0, 165.214, 27.904, 14},
        {9, 6, Test_RDQ, 12, 1, 0, 106.077, 32.801, 13},
        {9, 6, Test_RDQ, 12, 2, 0, 149.488, 29.18, 82},
        {9, 6, Test_RDQ, 14, 0, 1, 102.306, 57.564, 193},
        {9, 6, Test_SSW, 1, 0, 0, -12.987, 10.616, 95},
        {9, 6, Test_SSW, 1, 1, 1, -0.033, 1.924, 95},
        {9, 6, Test_SSW, 1, 7, 4, 198.771, 28.356, 95},
        {9, 6, Test_SSW, 12, 0, 2, -46.544, 41.44, 82},
        {9, 6, Test_SSW, 12, 1, 0, 6.538, 4.901, 13},
        {9, 6, Test_SSW, 12, 2, 0, -6.538, 4.901, 13},
        {9, 6, Test_SSW, 13, 1, 3, 1.015, 2.278, 60},
        {9, 6, Test_SSW, 3, 1, 1, 0, 2.493, 92},
        {9, 6, Diff_Res, 1, 0, 0, 7.578, 18.04, 147},
        {9, 6, Diff_Res, 1, 0, 1, -4.309, 14.232, 149},
        {9, 6, Diff_Res, 1, 0, 2, -4.369, 14.553, 149},
        {9, 6, Diff_Res, 1, 0, 3, -4.584, 14.802, 149},
        {9, 6, Diff_Res, 1, 0, 4, -4.342, 13.041, 149},
        {9, 6, Diff_Res, 6, 2, 3, -0.143, 1, 49},
        {9, 6, Diff_Res, 6, 2, 4, -0.143, 1, 49},
        {9, 6, Diff_Res, 11, 2, 3, -1.628, 3.034, 218},
        {9, 6, Diff_Res, 11, 4, 3, 0.39, 16.38, 100},
        {9, 6, Diff_Res, 3, 2, 3, 0, 0, 141},
        {9, 6, Diff_Res, 4, 1, 8, 0, 2, 20},
        {9, 6, Diff_Res, 5, 3, 7, 0, 3.95, 46},
        {9, 6, Diff_Res, 5, 5, 8, 0, 2.17, 46},
        {9, 6, Diff_RDQ, 1, 0, 1, -3.872, 41.244, 149},
        {9, 6, Diff_RDQ, 1, 0, 2, -5.349, 56.934, 149},
        {9, 6, Diff_RDQ, 1, 0, 3, -7.141, 52.562, 149},
        {9, 6, Diff_RDQ, 1, 0, 4, 2.181, 43.453, 149},
        {9, 6, Diff_RDQ, 1, 1, 0, 6.75, 23.622, 148},
        {9, 6, Diff_RDQ, 1, 2, 0, 7.306, 20.026, 147},
        {9, 6, Diff_RDQ, 1, 3, 0, 8.808, 25.882, 146},
        {9, 6, Diff_RDQ, 1, 4, 0, 4.903, 28.803, 144},
        {9, 6, Diff_RDQ, 1, 5, 0, 8.166, 26.795, 145},
        {9, 6, Diff_RDQ, 1, 6, 0, 6.333, 22.053, 84},
        {9, 6, Diff_RDQ, 11, 1, 0, 10.252, 31.482, 143},
        {9, 6, Diff_SSW, 3, 2, 0, -7.996, 26.409, 141},
        {9, 6, Diff_SSW, 3, 2, 1, 0.027, 0.4, 141},
        {9, 6, Diff_SSW, 3, 2, 2, 0, 0.268, 141},
        {9, 6, Diff_SSW, 3, 2, 3, 3.511, 6.06, 141},
        {9, 6, Diff_SSW, 3, 2, 4, 2.878, 10.55, 141},
        {9, 6, Diff_SSW, 3, 2, 5, -3.422, 17.15, 141},
        {9, 6, Diff_SSW, 3, 2, 6, 4.403, 15.165, 141},
        {9, 6, Diff_SSW, 3, 2, 7, -0.354, 2.462, 141},
        {9, 6, Diff_SSW, 3, 2, 8, -0.195, 6.561, 139},
        {9, 6, Diff_SSW, 3, 2, 9, 0.857, 4.558, 139},
        {9, 6, Diff_SSW, 4, 1, 0, 1.75, 4.865, 20},
        {9, 6, Diff_SSW, 4, 2, 0, -1.75, 4.865, 20},
        {9, 6, Syn_Var, 1, 1, 0, 2.582, 1.877, 218},
        {9, 6, Syn_Diff, 1, 1, 0, 2.582, 1.877, 218},
        {9, 6, Syn_Diff, 3, 1, 0, 2.582, 1.877, 218},
        {9, 6, Syn_Var, 3, 6, 0, 0, 0, 218},
        {9, 6, Syn_Var, 16, 8, 0, 0, 0, 92},
        {9, 6, Syn_Var, 16, 23, 0, 0.206, 0.655, 92},
        {9, 6, Syn_Var, 18, 16, 0, 61.653, 40.678, 106},
        {9, 6, Syn_Diff, 18, 16, 0, 1.414, 23.038, 105},
        {9, 6, Syn_Diff, 2, 6, 0, 0, 0.603, 67},
        {9, 6, Syn_Diff, 12, 2, 0, 0, 0.286, 99},
        {9, 6, MSI, 2, 0, 0, 10.619, 8, 42},
        {9, 6, MSI, 8, 1, 0, 3.588, 9.579, 17}};
    for (const Quoted& q : rows) ExpectCell(q);
    // The small tests set the low ends: test 15 with 12 interviews for Test_Res and Test_SSW, and
    // situation 1 of test 12 with 13 for Test_RDQ.
    const std::vector<FieldRange> bounds = {
        {Anam_RDQ, 52.694, 143.53, 18.137, 63.424, 42, 218},
        {Anam_RDQ_korr, 52.681, 144.356, 19.651, 64.24, 42, 218},
        {Anam_Diff_RDQ, -7.317, 64.033, 4.95, 68.904, 32, 218},
        {Anam_Diff_RDQ_korr, -7.201, 60.1, 4.95, 65.497, 32, 200},
        {Test_Res, -7.927, 251.547, 0, 51.868, 12, 218},
        {Test_RDQ, 51.463, 197.509, 7.446, 72.32, 13, 193},
        {Test_SSW, -46.544, 198.771, 0.127, 41.44, 12, 203},
        {Diff_Res, -22.854, 24.875, 0, 56.599, 18, 218},
        {Diff_RDQ, -17.876, 28.405, 16.372, 83.47, 18, 197},
        {Diff_SSW, -17.824, 22.168, 0.158, 39.104, 18, 213},
        {prognose_vergleich_s, 11.198, 54.146, 9.322, 20.371, 152, 218},
        {prognose_vergleich_f, 21.652, 61.71, 11.013, 23.732, 170, 218},
        {diff_prognose_vergleich_s, -8.52, 1.904, 6.245, 16.042, 118, 218},
        {diff_prognose_vergleich_f, -7.572, 6.044, 7.264, 23.847, 149, 218},
        {Syn_Var, -28.514, 37066.959, 0, 162903.277, 38, 218},
        {Syn_Diff, -1401.464, 198.13, 0, 17181.936, 37, 218},
        {MSI, 0.095, 21.444, 0.37, 9.579, 17, 42}};
    ExpectFieldRanges(6, bounds);
}

TEST_F(Group9ReferenceValues, ProfileOfTheOutpatientEndElement)
{
    std::map<NormField, int> sd0, mean0;
    int allSd0 = 0, allMean0 = 0, mean0Sd0 = 0;
    zvtest::ForEachSetCell(kGroup, 6, [&](NormField f, int a, int b, int c) {
        const double mean = Mean(6, f, a, b, c), sd = Sd(6, f, a, b, c);
        if (sd == 0) ++sd0[f], ++allSd0;
        if (mean == 0) ++mean0[f], ++allMean0;
        if (mean == 0 && sd == 0) ++mean0Sd0;
        if (f == Test_Res && sd == 0 && mean != 0) {
            EXPECT_EQ(b, Situations(a) + 1) << Where(6, f, a, b, c);
            EXPECT_EQ(mean, zvtest::FullTestItemCount(a, c)) << Where(6, f, a, b, c);
        }
        if (f == Diff_Res && sd == 0) {
            EXPECT_EQ(mean, 0) << Where(6, f, a, b, c);
        }
        // Only these two pairs of fields are bound by their counts in the callback. The test
        // changes are not, since in this element they exceed their values, as the counters further
        // down record.
        if (f == Test_SSW) {
            EXPECT_LE(N(6, f, a, b, c), N(6, Test_Res, a, b, c)) << Where(6, f, a, b, c);
        }
        if (f == Syn_Diff) {
            EXPECT_LE(N(6, f, a, b, c), N(6, Syn_Var, a, b, c)) << Where(6, f, a, b, c);
        }
    });
    const std::map<NormField, int> expectedSd0 = {{Test_Res, 115}, {Diff_Res, 103}, {Syn_Var, 2}, {Syn_Diff, 10}};
    const std::map<NormField, int> expectedMean0 = {{Test_Res, 91}, {Test_SSW, 1}, {Diff_Res, 106},
                                                    {Diff_SSW, 1},  {Syn_Var, 2},   {Syn_Diff, 12}};
    EXPECT_EQ(sd0, expectedSd0);
    EXPECT_EQ(mean0, expectedMean0);
    EXPECT_EQ(allSd0, 230);
    EXPECT_EQ(allMean0, 213);
    // Seven means of 0 come with a spread, 213 less 206, and all seven are quoted above: one in
    // Test_SSW, three in Diff_Res, one in Diff_SSW and two in Syn_Diff. The other constants, 230
    // less 206, are the 24 full item counts of Test_Res.
    EXPECT_EQ(mean0Sd0, 206);
    // the fact-check fields repeat the plain ones from topic 21 up, and no
    // change counts more than its plain topic
    for (int t = 21; t <= 24; ++t) {
        EXPECT_EQ(std::make_tuple(Mean(6, Anam_RDQ_korr, t), Sd(6, Anam_RDQ_korr, t), N(6, Anam_RDQ_korr, t)),
                  std::make_tuple(Mean(6, Anam_RDQ, t), Sd(6, Anam_RDQ, t), N(6, Anam_RDQ, t)))
            << t;
    }
    for (int t = 0; t <= 23; ++t) {
        EXPECT_LE(N(6, Anam_Diff_RDQ, t), N(6, Anam_RDQ, t)) << t;
    }
    // at the end of the outpatient treatment changes often count more than
    // their status cells; of the prognosis scales only the therapist side of
    // scale 8 counts as many on both sides
    int moreRdq = 0, moreSsw = 0;
    // Counts how often a change rests on more interviews than the value at the same place. It is
    // nearly always so: 132 of the 136 cells of Diff_RDQ and 585 of the 597 cells of Diff_SSW. The
    // exact numbers keep a rule that holds in [9,5] from being carried over to this element.
    zvtest::ForEachSetCell(kGroup, 6, [&](NormField f, int a, int b, int c) {
        if (f == Diff_RDQ && N(6, f, a, b, c) > N(6, Test_RDQ, a, b, c)) ++moreRdq;
        if (f == Diff_SSW && N(6, f, a, b, c) > N(6, Test_SSW, a, b, c)) ++moreSsw;
    });
    EXPECT_EQ(moreRdq, 132);
    EXPECT_EQ(moreSsw, 585);
    for (int s = 1; s <= 11; ++s) {
        // Again an equivalence: the two sides must agree on scale 8 and differ on the other ten.
        EXPECT_EQ(N(6, prognose_vergleich_s, s) == N(6, prognose_vergleich_f, s), s == 8) << s;
        EXPECT_LE(N(6, diff_prognose_vergleich_s, s), N(6, prognose_vergleich_s, s)) << s;
        EXPECT_LE(N(6, diff_prognose_vergleich_f, s), N(6, prognose_vergleich_f, s)) << s;
    }
    EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, 6, true), 50);
}

// ---------------------------------------------------------------------------
// [9,7]: the follow-up element

TEST_F(Group9ReferenceValues, CellsPerTestOfTheFollowUpElement)
{
    // cells per test: {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW}
    const std::map<int, std::array<int, 6>> perTest = {
        {1, {180, 23, 144, 180, 23, 144}}, {2, {90, 18, 53, 90, 18, 53}}, {3, {90, 18, 53, 90, 18, 53}},
        {4, {66, 12, 51, 55, 11, 39}},     {5, {99, 13, 84, 0, 0, 0}},    {6, {32, 5, 25, 0, 0, 0}},
        {7, {41, 8, 31, 40, 8, 31}},       {8, {29, 4, 23, 20, 4, 15}},   {9, {28, 5, 18, 25, 5, 15}},
        {10, {24, 4, 16, 0, 0, 0}},        {11, {31, 1, 25, 24, 1, 19}},  {12, {55, 11, 39, 55, 11, 39}},
        {13, {32, 5, 25, 25, 5, 19}},      {14, {41, 8, 31, 40, 8, 31}},  {15, {0, 0, 0, 0, 0, 0}}};
    // The tests 5, 6 and 10 have value cells but no change cells at the follow-up. Test 4 keeps
    // both situations in its values and one in its changes, test 12 one in each. That gives the
    // 838 and 644 cells of Test_Res and Diff_Res in the sections.
    for (const auto& [t, expected] : perTest) {
        EXPECT_EQ(CellsPerTest(7, t), expected) << "test " << t;
    }
    for (const auto& [f, a, b, c] : std::vector<std::tuple<NormField, int, int, int>>{
             {Anam_RDQ_korr, 20, 0, 0}, {Test_RDQ, 1, 0, 0}, {Test_RDQ, 11, 0, 1}, {Diff_RDQ, 11, 0, 1},
             {Test_Res, 12, 1, 0}, {Diff_Res, 4, 1, 0}, {Diff_SSW, 4, 2, 0}, {Diff_SSW, 12, 2, 0},
             {Test_SSW, 12, 2, 0}, {MSI, 7, 1, 0}})
        ExpectUnset(kGroup, 7, f, a, b, c);
    // Test 11 keeps its quotient under its one situation, at (11, 1, 0). The column (11, 0, 1) was
    // just checked to be unset, so a lookup by scale finds nothing for this test.
    EXPECT_GT(N(7, Test_RDQ, 11, 1, 0), 0);
    EXPECT_GT(N(7, Diff_RDQ, 11, 1, 0), 0);
}

TEST_F(Group9ReferenceValues, QuotedCellsAndCountsOfTheFollowUpElement)
{
    // The anamnesis and the prognosis rest on up to 355 interviews here, the tests on far fewer:
    // test 1 counts 53 in its value and 49 in its change.
    const std::vector<Quoted> rows = {
        {9, 7, Anam_RDQ, 0, 0, 0, 105.592, 18.556, 355},
        {9, 7, Anam_RDQ, 1, 0, 0, 86.69, 33.858, 336},
        {9, 7, Test_Res, 1, 0, 0, 130.49, 20.217, 53},
        {9, 7, Test_Res, 1, 7, 10, 0, 0, 53},
        {9, 7, Test_RDQ, 1, 0, 1, 92.868, 34.961, 53},
        {9, 7, Test_SSW, 1, 0, 0, -10.018, 10.843, 53},
        {9, 7, Diff_Res, 1, 0, 0, 10.286, 20.81, 49},
        {9, 7, prognose_vergleich_s, 10, 0, 0, 54.968, 15.902, 355},
        {9, 7, prognose_vergleich_f, 10, 0, 0, 59.951, 16.076, 355},
        {9, 7, diff_prognose_vergleich_s, 10, 0, 0, -5.369, 11.107, 354},
        {9, 7, Syn_Var, 1, 1, 0, 5.701, 3.114, 355},
        {9, 7, MSI, 1, 0, 0, 4.355, 2.164, 76},
        {9, 7, MSI, 8, 1, 0, 4.485, 8.5, 33}};
    for (const Quoted& q : rows) ExpectCell(q);
    EXPECT_EQ(CountRange(kGroup, 7, Anam_RDQ), std::make_pair(80, 355));
    EXPECT_EQ(CountRange(kGroup, 7, MSI), std::make_pair(33, 80));
    EXPECT_EQ(CountRange(kGroup, 7, Test_Res, 1), std::make_pair(38, 53));
    for (NormField f : {Diff_Res, Diff_RDQ, Diff_SSW}) EXPECT_EQ(CountRange(kGroup, 7, f, 8), std::make_pair(11, 11));
    // The start value 1000 lies above the largest count of 355, so the first set cell replaces it.
    int lo = 1000, hi = 0;
    zvtest::ForEachSetCell(kGroup, 7, [&](NormField f, int a, int b, int c) {
        const int n = static_cast<int>(N(7, f, a, b, c));
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        EXPECT_NE(Mean(7, f, a, b, c), 56789) << Where(7, f, a, b, c);
        EXPECT_NE(Sd(7, f, a, b, c), 56789) << Where(7, f, a, b, c);
    });
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(11, 355));
}

TEST_F(Group9ReferenceValues, DeviationZeroOfTheFollowUpElement)
{
    std::map<NormField, int> sd0;
    int all = 0, testMean0 = 0;
    zvtest::ForEachSetCell(kGroup, 7, [&](NormField f, int a, int b, int c) {
        const double sd = Sd(7, f, a, b, c);
        EXPECT_GE(sd, 0) << Where(7, f, a, b, c);
        if (sd != 0) return;
        ++sd0[f], ++all;
        // Both fields share the counter testMean0, although its name speaks of the test values
        // only.
        if (f == Test_Res || f == Diff_Res) {
            EXPECT_GT(b, Situations(a)) << Where(7, f, a, b, c);
            EXPECT_LE(b, Situations(a) + 3) << Where(7, f, a, b, c);
            if (Mean(7, f, a, b, c) == 0) ++testMean0;
        }
        if (f == Diff_Res || f == Syn_Var || f == Syn_Diff) {
            EXPECT_EQ(Mean(7, f, a, b, c), 0) << Where(7, f, a, b, c);
        }
    });
    const std::map<NormField, int> expected = {{Test_Res, 111}, {Diff_Res, 96}, {Syn_Var, 3}, {Syn_Diff, 9}};
    EXPECT_EQ(sd0, expected);
    EXPECT_EQ(all, 219);
    // 207 is 111 + 96, the constants of the two fields, and the integer division gives 103. Since
    // each constant of Diff_Res was just checked to have the mean 0, 96 are certain, and the line
    // asks for at least eight zeros in Test_Res.
    EXPECT_GT(testMean0, 207 / 2);      // most of them hold the mean 0
    EXPECT_EQ(Sd(7, Syn_Var, 3, 6), 0);
    EXPECT_EQ(Sd(7, Syn_Var, 16, 8), 0);
    EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, 7, true), 50);
}

// ---------------------------------------------------------------------------
// Groups 8 and 9 as a second set of parts of group 4

TEST_F(Group9ReferenceValues, TheOffendersByRelapseAreDisjointPartsOfTheTotalSample)
{
    // Compares the three groups cell by cell. First a cell set in a part must be set in the whole,
    // then the counts of the parts may not exceed the whole, and where they add up exactly, mean
    // and deviation of the whole must follow from the parts.
    int pooledAtMiddle = 0;
    for (int k = 1; k <= 7; ++k) {
        if (CountAll(4, k) == 0) continue;
        for (int g : {8, 9})
            zvtest::ForEachSetCell(g, k, [&](NormField f, int a, int b, int c) {
                EXPECT_GT(NormElement(T_NNN[4][k], f, a, b, c), 0) << CellName(g, k, f, a, b, c);
            });
        zvtest::ForEachSetCell(4, k, [&](NormField f, int a, int b, int c) {
            const double whole = NormElement(T_NNN[4][k], f, a, b, c);
            const double parts = NormElement(T_NNN[8][k], f, a, b, c) + NormElement(T_NNN[9][k], f, a, b, c);
            EXPECT_GE(whole, parts) << CellName(4, k, f, a, b, c);
            // in the middle of the outpatient treatment the two parts hold
            // every offender of the sample: it counts exactly their sum
            if (k == 5) {
                // Stricter than the check above, for element 5 only: no offender may be left
                // outside the two parts. The next line adds 1 for each cell where this holds, as
                // the comparison converts to 0 or 1.
                EXPECT_EQ(whole, parts) << CellName(4, k, f, a, b, c);
                pooledAtMiddle += whole == parts;
            }
            // The pooling is valid only when the parts account for the whole count. With
            // interviews that belong to neither part, the mean of the whole could not be derived
            // from the two.
            if (whole == parts) {
                // the whole holds the pooled mean and deviation of its parts
                double sum = 0, squares = 0;
                for (int g : {8, 9}) {
                    const double n = NormElement(T_NNN[g][k], f, a, b, c);
                    // A cell may be set in one part only. The other part then adds nothing, and
                    // its stored mean and deviation must not enter the sums.
                    if (n == 0) continue;
                    const double m = NormElement(T_MEA[g][k], f, a, b, c), s = NormElement(T_DEV[g][k], f, a, b, c);
                    sum += n * m;
                    // Turns mean and deviation back into a sum of squares, with n - 1 as the
                    // divisor of a sample deviation. Two parts with n = 2, deviation 0 and means 1
                    // and 3 give sum 8 and squares 2 + 18 = 20, so the pooled mean is 2 and the
                    // deviation the root of (20 - 4 * 4) / 3, about 1.155, as for the values 1, 1,
                    // 3, 3.
                    squares += (n - 1) * s * s + n * m * m;
                }
                const double mean = sum / whole;
                // For a constant cell the difference should be 0, but rounding can leave it
                // slightly negative, and the root would then be NaN. The max cuts that off.
                const double sd = std::sqrt(std::max(0.0, (squares - whole * mean * mean) / (whole - 1)));
                // The quoted values carry three decimals, so the whole and the pooled parts may
                // each be off by 0.0005 in the mean. The second term grows with the value and
                // matters for the large synopsis means in the tens of thousands. The deviation
                // gets a wider margin because the rounding of the means enters it too.
                EXPECT_NEAR(NormElement(T_MEA[4][k], f, a, b, c), mean, 0.0016 + 1e-7 * std::abs(mean))
                    << CellName(4, k, f, a, b, c);
                EXPECT_NEAR(NormElement(T_DEV[4][k], f, a, b, c), sd, 0.0021 + 1e-7 * sd) << CellName(4, k, f, a, b, c);
            }
            // The rest applies to constant cells of the total sample. If all offenders share one
            // value, each part with interviews must show the same value and deviation 0; the
            // reverse is not asked, as a part may be constant by itself.
            if (NormElement(T_DEV[4][k], f, a, b, c) != 0) return;
            for (int g : {8, 9}) {
                if (NormElement(T_NNN[g][k], f, a, b, c) == 0) continue;
                EXPECT_EQ(NormElement(T_DEV[g][k], f, a, b, c), 0) << CellName(g, k, f, a, b, c);
                EXPECT_EQ(NormElement(T_MEA[g][k], f, a, b, c), NormElement(T_MEA[4][k], f, a, b, c))
                    << CellName(g, k, f, a, b, c);
            }
        });
    }
    // At the first inpatient interview the total sample counts more than
    // both parts together.
    EXPECT_EQ(NormElement(T_NNN[4][1], Anam_RDQ, 0), 1859);
    // 1859 less 1664 leaves 195 interviews that belong to neither part. At the start of the
    // outpatient treatment, two lines on, the same difference is 1115 less 967, which is 148.
    EXPECT_EQ(NormElement(T_NNN[8][1], Anam_RDQ, 0) + N(1, Anam_RDQ, 0), 1664);
    EXPECT_EQ(NormElement(T_NNN[4][4], Anam_RDQ, 0), 1115);
    EXPECT_EQ(NormElement(T_NNN[8][4], Anam_RDQ, 0) + N(4, Anam_RDQ, 0), 967);
    // At the middle of the inpatient treatment and at the follow-up the two
    // parts are all of it.
    EXPECT_EQ(NormElement(T_NNN[4][2], Anam_RDQ, 0), 750);
    // With the 75 interviews of group 9 quoted above, 675 fall to group 8. At the follow-up the
    // split is 355 and 906.
    EXPECT_EQ(NormElement(T_NNN[8][2], Anam_RDQ, 0) + N(2, Anam_RDQ, 0), 750);
    EXPECT_EQ(NormElement(T_NNN[4][7], Anam_RDQ, 0), 1261);
    EXPECT_EQ(NormElement(T_NNN[8][7], Anam_RDQ, 0) + N(7, Anam_RDQ, 0), 1261);
    // In the middle of the outpatient treatment as well: the two parts hold
    // the sample's whole anamnesis, its largest count and its smallest test
    // quotient count, and its deviation-0 item counts are those both parts
    // share.
    for (const auto& [f, a, b, c, whole] : std::vector<std::tuple<NormField, int, int, int, int>>{
             {Anam_RDQ, 0, 0, 0, 888}, {Test_Res, 11, 2, 3, 891}, {Test_RDQ, 12, 1, 0, 69}, {Test_RDQ, 11, 1, 0, 812},
             {Test_Res, 1, 0, 0, 821}, {Test_Res, 2, 2, 4, 674}, {prognose_vergleich_s, 10, 0, 0, 889},
             {MSI, 8, 1, 0, 101}}) {
        EXPECT_EQ(NormElement(T_NNN[4][5], f, a, b, c), whole) << CellName(4, 5, f, a, b, c);
        // The part of group 9 is known from the quoted rows, so the sum fixes group 8 as well: 888
        // less 272 gives 616 for the anamnesis as a whole, and 69 less 29 gives 40 for situation 1
        // of test 12.
        EXPECT_EQ(NormElement(T_NNN[8][5], f, a, b, c) + N(5, f, a, b, c), whole) << CellName(4, 5, f, a, b, c);
    }
    EXPECT_EQ(CountRange(4, 5, Test_RDQ).first, 69);
    std::set<std::tuple<int, int, int>> whole, both;
    ForEachPosition(Test_Res, [&](int t, int r, int c) {
        // A constant here needs a count above 0, deviation 0 and a mean other than 0. The last
        // condition leaves out the many zero cells, which would be shared by the groups in any
        // case and say nothing about the item counts.
        const auto constant = [&](int g) {
            return NormElement(T_NNN[g][5], Test_Res, t, r, c) > 0 && NormElement(T_DEV[g][5], Test_Res, t, r, c) == 0 &&
                   NormElement(T_MEA[g][5], Test_Res, t, r, c) != 0;
        };
        if (constant(4)) whole.insert({t, r, c});
        if (constant(8) && constant(9)) both.insert({t, r, c});
    });
    // Group 9 alone has 15 such constants in this element, so at least four of them are lost in
    // the total sample, where group 8 brings in other values. The size is fixed as well because
    // two empty sets would also be equal.
    EXPECT_EQ(whole.size(), 11u);
    EXPECT_EQ(whole, both);
    // every cell of the sample there is a pooled cell of the two parts
    EXPECT_EQ(pooledAtMiddle, 3719);
}

// Stands outside the fixture because it controls itself what the tables contain. Each procedure is
// handed over as a function pointer with its element and the number of cells it has to write, the
// same totals as in kTotals but written out again.
TEST(Group9ReferenceLoading, EachProcedureWritesOnlyItsOwnElement)
{
    zvtest::ExpectWritesOnlyItsElement(&T_MSN_Werte_9_1, kGroup, 1, 1882);
    zvtest::ExpectWritesOnlyItsElement(&T_MSN_Werte_9_2, kGroup, 2, 3429);
    zvtest::ExpectWritesOnlyItsElement(&T_MSN_Werte_9_3, kGroup, 3, 3522);
    zvtest::ExpectWritesOnlyItsElement(&T_MSN_Werte_9_4, kGroup, 4, 3596);
    zvtest::ExpectWritesOnlyItsElement(&T_MSN_Werte_9_5, kGroup, 5, 3719);
    zvtest::ExpectWritesOnlyItsElement(&T_MSN_Werte_9_6, kGroup, 6, 3721);
    zvtest::ExpectWritesOnlyItsElement(&T_MSN_Werte_9_7, kGroup, 7, 3311);
    // The tables are emptied first, so the counts below show what the group loader alone has
    // written.
    ResetNormTables();
    T_Werte_laden_9();
    for (int g = 1; g <= 9; ++g)
        for (int k = 1; k <= 7; ++k) {
            // Covers all 63 pairs of group and element, so a write into a foreign group shows up
            // as a count other than 0. The contains check comes before at(), which would throw for
            // an element without an entry.
            const int expected = g == kGroup && kTotals.contains(k) ? kTotals.at(k) : 0;
            EXPECT_EQ(CountAll(g, k), expected) << g << "," << k;
        }
    // Empties the tables again, so that the values loaded here do not reach a test that runs
    // later.
    ResetNormTables();
}

} // namespace reference_group9_test
