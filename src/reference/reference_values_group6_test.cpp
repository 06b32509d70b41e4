// The built-in reference values of comparison group 6, the sexual
// offenders, at its seven time points.
//
// The expected numbers are written down from the description of the
// reference sample (cells per section and test, the quoted cells, the count
// and value ranges, the cells with deviation 0, the sign statements and the
// cells named as unset), independently of the tool that wrote the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "groupstats/t_values.h"
#include "reference/reference_test_support.h"
#include "reference/t_msn.h"

namespace reference_group6_test {

using enum NormField;
using zvtest::CellName;
using zvtest::CountAll;
using zvtest::CountCells;
using zvtest::CountRange;
using zvtest::ExpectCell;
using zvtest::ExpectUnset;
using zvtest::ForEachPosition;
using zvtest::kAllFields;
using zvtest::kChangeTwins;
using zvtest::ParseCounts;
using zvtest::Quoted;
using zvtest::Situations;

// First index into T_MEA, T_DEV and T_NNN for the helpers below. The quoted rows spell the group
// out as a literal 6, and the comparisons with the total sample use literal 4 and 5, so changing
// this constant alone would split the tests between two groups.
constexpr int kGroup = 6;
using Position = std::tuple<NormField, int, int, int>;
using Positions = std::set<Position>;

// Reads the mean straight from the global table at each call, so the tables must be loaded first.
// Fields with fewer than three indexes leave the rest at 0: Mean(7, MSI, 1, 1) reads position
// [1][1][0]. The Position tuples pad with 0 in the same way, which is what lets sets gathered from
// the tables compare equal to sets written by hand.
double Mean(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_MEA[kGroup][k], f, a, b, c); }
// A result of 0 is a real value here, meaning that all persons in the cell share one value, and
// does not mark an absent cell. Callers that walk all positions of a field therefore ask N first.
double Sd(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_DEV[kGroup][k], f, a, b, c); }
// The count doubles as the presence test: the tests below take a cell as existing when its N is
// above 0. It comes back as a double, but whole numbers of this size are exact in a double, so
// comparing with == and using it as a map key are both sound.
double N(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_NNN[kGroup][k], f, a, b, c); }

// Builds the label printed with a failed expectation and has no influence on a result. Inside the
// nested loops it is what tells the reader which cell failed.
std::string Where(int k, NormField f, int a = 0, int b = 0, int c = 0) { return CellName(kGroup, k, f, a, b, c); }

void Unset(int k, NormField f, int a, int b = 0, int c = 0) { ExpectUnset(kGroup, k, f, a, b, c); }

// True for the six fields whose first index is a test number. Two rules depend on it: test numbers
// from 16 up must be unset in these fields, and at [6,3] and [6,6] these fields are excused from
// the rule that a change count may not exceed its status count.
bool IsTestField(NormField f)
{
    return f == Test_Res || f == Test_RDQ || f == Test_SSW || f == Diff_Res || f == Diff_RDQ || f == Diff_SSW;
}

// Row S+1, the given columns, of each test named.
Positions SummaryCells(NormField f, const std::vector<int>& tests, const std::vector<int>& columns = {3, 4, 7})
{
    // The row depends on the test, so it is computed for each one. Test 8 has one situation, so
    // with the default columns it yields [8][2][3], [8][2][4] and [8][2][7]. Some tests have a
    // constant value in part of these columns only; for them the caller passes a shorter list,
    // such as {4, 7} for test 15.
    Positions out;
    for (int t : tests)
        for (int c : columns) out.insert({f, t, Situations(t) + 1, c});
    return out;
}

// The zero places of a field that the element has.
Positions ZeroPlacesPresent(int k, NormField f)
{
    // ZeroPlaces() is one list for all elements, so places of tests that an element lacks have to
    // be filtered out by count. With tests 1 to 15 present 91 places remain, without test 15 there
    // are 89, and without test 10 as well there are 85.
    Positions out;
    for (const auto& [t, r, c] : zvtest::ZeroPlaces())
        if (N(k, f, t, r, c) > 0) out.insert({f, t, r, c});
    return out;
}

// The empty derivation gives these tests a suite name of their own while the set-up stays in the
// shared base. The loading test at the end uses plain TEST instead, because it hands the writing
// procedures to its check itself.
class Group6ReferenceValues : public zvtest::LoadedReferenceValues {};

// ---------------------------------------------------------------------------
// Which cells exist

TEST_F(Group6ReferenceValues, CellsPerElementAndSection)
{
    // Anam RDQ, RDQ korr, DIFF RDQ, DIFF RDQ korr, Tests RES, DIM RDQ, SIT RDQ,
    // SSW, Diff RES, Diff DIM RDQ, Diff SIT RDQ, Diff SSW, the four prognosis
    // sections, Synopse Var, Synopse Diff, MSI.
    const std::map<int, std::array<int, 19>> sections = {
        {1, {24, 23, 0, 0, 883, 111, 25, 655, 0, 0, 0, 0, 11, 11, 0, 0, 159, 0, 40}},
        {2, {24, 23, 24, 23, 849, 111, 25, 630, 810, 111, 25, 597, 11, 11, 11, 11, 158, 158, 40}},
        {3, {25, 24, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 159, 159, 40}},
        {4, {24, 23, 23, 22, 883, 111, 25, 655, 842, 111, 25, 621, 11, 11, 11, 11, 162, 157, 40}},
        {5, {24, 23, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 162, 162, 40}},
        {6, {25, 24, 24, 23, 883, 111, 25, 655, 842, 111, 25, 621, 11, 11, 11, 11, 162, 162, 40}},
        {7, {26, 25, 24, 23, 849, 111, 25, 630, 790, 108, 24, 585, 11, 11, 11, 11, 162, 162, 40}}};
    // A second statement of the same counts, so a slip in one section number shows up as a sum
    // that does not fit. For [6,1]: 24 + 23 + 883 + 111 + 25 + 655 + 11 + 11 + 159 + 40 = 1942.
    const std::map<int, int> totals = {{1, 1942}, {2, 3652}, {3, 3715}, {4, 3768}, {5, 3719}, {6, 3777}, {7, 3628}};
    int group = 0;
    for (const auto& [k, expected] : sections) {
        // Compared as a whole array, so the order in which CountSections returns the sections has
        // to be the order of the columns listed above.
        const std::array<int, 19> got = zvtest::CountSections(kGroup, k);
        EXPECT_EQ(got, expected) << "[6," << k << "]";
        EXPECT_EQ(CountAll(kGroup, k), totals.at(k)) << "[6," << k << "]";
        group += CountAll(kGroup, k);
        // The table is written section by section: the prognosis cells of
        // [6,3] are entries 3314 to 3357, those of [6,4] entries 3366 to 3409.
        if (k == 3 || k == 4) {
            // Adds up the cells written before the first prognosis section. For [6,3] that is 96
            // anamnesis cells, 883 + 111 + 25 + 655 for the tests and 810 + 111 + 25 + 597 for
            // their changes, together 3313, so the prognosis starts at entry 3314. Its four
            // sections of 11 cells then end at 3357.
            int before = 0;
            // The bound 12 is the index of the first prognosis section in the array. It has to
            // move if a section is inserted before it or the order changes.
            for (std::size_t i = 0; i < 12; ++i) before += got[i];
            EXPECT_EQ(before + 1, k == 3 ? 3314 : 3366);
        }
    }
    // Sum of the seven element totals: 1942 + 3652 + 3715 + 3768 + 3719 + 3777 + 3628 = 24201.
    EXPECT_EQ(group, 24201);
}

// Splits the section counts by test. A test has the same number of cells in each element that
// contains it, so one pattern per test and a list of present tests per element are enough. The
// Test_Res column adds up to 883 over tests 1 to 15 and to 849 without the 34 cells of test 15,
// which are the two section counts in the test above.
TEST_F(Group6ReferenceValues, CellsPerTestAndField)
{
    // Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW of a test in
    // the full offender patterns.
    const std::map<int, std::array<int, 6>> pattern = {
        {1, {180, 23, 144, 180, 23, 144}}, {2, {90, 18, 53, 90, 18, 53}},  {3, {90, 18, 53, 90, 18, 53}},
        {4, {66, 12, 51, 66, 12, 51}},     {5, {99, 13, 84, 99, 13, 84}},  {6, {32, 5, 25, 25, 5, 19}},
        {7, {41, 8, 31, 40, 8, 31}},       {8, {29, 4, 23, 20, 4, 15}},    {9, {28, 5, 18, 25, 5, 15}},
        {10, {24, 4, 16, 20, 4, 12}},      {11, {31, 1, 25, 24, 1, 19}},   {12, {66, 12, 51, 66, 12, 51}},
        {13, {32, 5, 25, 25, 5, 19}},      {14, {41, 8, 31, 40, 8, 31}},   {15, {34, 0, 25, 32, 0, 24}}};
    const std::set<int> upTo14 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    std::set<int> all = upTo14;
    all.insert(15);
    // Test 10 has no change cells at [6,7]. That explains the section counts there: 810 - 20 = 790
    // for Diff_Res and 597 - 12 = 585 for Diff_SSW, while the four missing RDQ cells split into
    // three scale cells (111 to 108) and one situation cell (25 to 24).
    std::set<int> noTen = upTo14;
    noTen.erase(10);
    // For each element, first the tests with status cells, then the tests with change cells. The
    // two differ where a test is scored at a time point but has no comparison value: test 15 at
    // [6,3] and [6,5], for instance, has status cells and no change cells.
    const std::map<int, std::pair<std::set<int>, std::set<int>>> elements = {
        {1, {all, {}}}, {2, {upTo14, upTo14}}, {3, {all, upTo14}}, {4, {all, all}},
        {5, {all, upTo14}}, {6, {all, all}}, {7, {upTo14, noTen}}};
    // The order must match the six numbers of each pattern entry. The three status fields have to
    // come first, since the loop below picks the list of tests by i < 3.
    const std::array<NormField, 6> fields = {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW};
    for (const auto& [k, tests] : elements)
        for (int t = 1; t <= 20; ++t)
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::set<int>& present = i < 3 ? tests.first : tests.second;
                // The pattern is looked up only for a test that is present. For tests 16 to 20
                // there is no entry and at() would throw; the loop still runs over them so that a
                // stray cell there is found as a count other than 0.
                const int expected = present.count(t) ? pattern.at(t)[i] : 0;
                EXPECT_EQ(CountCells(kGroup, k, fields[i], t), expected)
                    << "[6," << k << "] field " << int(fields[i]) << " test " << t;
            }
}

// Checks presence position by position where the first test only counts, so a cell written at a
// wrong index fails here even when the section total is right. The expected index sets reproduce
// those totals, as worked out at the steps below.
TEST_F(Group6ReferenceValues, AnamnesisSynopsisPrognosisAndMsiIndexes)
{
    // topics of Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr
    const std::map<int, std::array<const char*, 4>> topics = {
        {1, {"0-23", "0-19, 21-23", "", ""}},
        {2, {"0-23", "0-19, 21-23", "0-23", "0-19, 21-23"}},
        {3, {"0-24", "0-19, 21-24", "0-23", "0-19, 21-23"}},
        {4, {"0-23", "0-19, 21-23", "0-9, 11-23", "0-9, 11-19, 21-23"}},
        {5, {"0-23", "0-19, 21-23", "0-23", "0-19, 21-23"}},
        {6, {"0-24", "0-19, 21-24", "0-23", "0-19, 21-23"}},
        {7, {"0-25", "0-19, 21-25", "0-23", "0-19, 21-23"}}};
    // The order must match the four topic lists of each element, since both are read with the same
    // index i.
    const std::array<NormField, 4> anam = {Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr};
    for (const auto& [k, lists] : topics)
        for (std::size_t i = 0; i < anam.size(); ++i) {
            // Turns the list into the set of topics it names: "0-9, 11-23" holds 23 topics, with
            // 10 left out, and so gives the 23 cells of Anam_Diff_RDQ at [6,4].
            const std::set<int> expected = ParseCounts(lists[i]).allowed;
            // Runs to 25, the highest topic in the lists, for all elements. The upper topics are
            // thereby also checked to be absent where a list ends earlier, such as 24 and 25 at
            // [6,5].
            for (int t = 0; t <= 25; ++t)
                EXPECT_EQ(N(k, anam[i], t) > 0, expected.count(t) == 1) << Where(k, anam[i], t);
        }

    // Number of columns in each synopsis row; entry 0 is a filler so that the row number can serve
    // as the index. Rows 1 to 18 add up to 162 cells, the full synopsis found at [6,5], [6,6] and
    // [6,7]. The conditions below take away the cells that the other elements lack.
    const std::array<int, 19> columns = {0, 4, 7, 8, 3, 3, 5, 4, 2, 3, 16, 6, 7, 6, 14, 12, 24, 22, 16};
    for (int k = 1; k <= 7; ++k)
        for (NormField f : {Syn_Var, Syn_Diff})
            for (int r = 1; r <= 20; ++r)
                for (int c = 1; c <= 30; ++c) {
                    // The row test has to stand first. The array ends at row 18, and the short
                    // circuit keeps rows 19 and 20 from reading past it. Rows and columns beyond
                    // the real ones are visited on purpose, so that the cells there are checked to
                    // be absent.
                    bool expected = r <= 18 && c <= columns[static_cast<std::size_t>(r)];
                    const bool legalStatus = r == 12 && c >= 2 && c <= 4;
                    // Takes three cells from both fields at [6,1] to [6,3], giving 159, and from
                    // Syn_Diff alone at [6,4], where Syn_Var keeps all 162.
                    if ((k <= 3 || (k == 4 && f == Syn_Diff)) && legalStatus) expected = false;
                    // One more cell less in both fields at [6,2]: 159 - 1 = 158. The loop over
                    // synopsis row 16 in the follow-up test leaves out column 9 for the same
                    // reason.
                    if (k == 2 && r == 16 && c == 9) expected = false;
                    // Together with the three cells of row 12 this leaves 162 - 3 - 2 = 157 cells
                    // in Syn_Diff at [6,4].
                    if (k == 4 && f == Syn_Diff && r == 11 && (c == 1 || c == 5)) expected = false;
                    if (k == 1 && f == Syn_Diff) expected = false;
                    EXPECT_EQ(N(k, f, r, c) > 0, expected) << Where(k, f, r, c);
                }

    // Highest component index of MSI items 1 to 7, counted from 0. That makes 9 + 8 + 6 + 5 + 5 +
    // 5 + 1 = 39 cells, and the single cell of item 8 brings the section to 40. The entry for item
    // 8 is not read, because the loop treats that item separately.
    const std::array<int, 9> lastComponent = {0, 8, 7, 5, 4, 4, 4, 0, 1};
    for (int k = 1; k <= 7; ++k) {
        for (int s = 1; s <= 11; ++s) {
            EXPECT_GT(N(k, prognose_vergleich_s, s), 0);
            EXPECT_GT(N(k, prognose_vergleich_f, s), 0);
            // The change of a prognosis scale needs an earlier time point, so at [6,1] these cells
            // must be absent. From [6,2] on all 11 scales have one in both fields.
            EXPECT_EQ(N(k, diff_prognose_vergleich_s, s) > 0, k > 1);
            EXPECT_EQ(N(k, diff_prognose_vergleich_f, s) > 0, k > 1);
        }
        for (int item = 1; item <= 8; ++item)
            for (int j = 0; j <= 8; ++j) {
                // Item 8 breaks the pattern of the others: its only cell is component 1, and
                // component 0 is absent.
                const bool expected = item == 8 ? j == 1 : j <= lastComponent[static_cast<std::size_t>(item)];
                EXPECT_EQ(N(k, MSI, item, j) > 0, expected) << Where(k, MSI, item, j);
            }
    }
}

// Names single positions that must be unset, many of them right beside cells that do exist. An
// index that is off by one when the tables are written or read tends to land on one of these.
TEST_F(Group6ReferenceValues, NamedUnsetCellsKeepTheResetState)
{
    for (int k = 1; k <= 7; ++k) {
        // the cells of the test blocks that the scoring never fills or never
        // compares, in every element
        Unset(k, Test_Res, 15, 3, 7);
        for (NormField f : {Test_RDQ, Diff_RDQ}) {
            // Scale numbers start at 1 in row 0 of the RDQ fields, so column 0 of that row stays
            // unset for each test number, including those above 15.
            for (int t = 1; t <= 20; ++t) Unset(k, f, t, 0, 0);
            // Scales 6 and 10 of test 5 have no RDQ cell, though their neighbours may have one.
            Unset(k, f, 5, 0, 6);
            Unset(k, f, 5, 0, 10);
            // Test 11 has no RDQ scale at all. Its one cell in the pattern table is the situation
            // cell [11][1][0].
            for (int d = 1; d <= 20; ++d) Unset(k, f, 11, 0, d);
        }
        // Applies to tests with a single situation. Only column 0 of row 1 is concerned: [8][1][3]
        // of Test_SSW, in the same row, is a set cell at [6,2] with mean 0.971.
        for (int t = 1; t <= 15; ++t)
            if (Situations(t) == 1) {
                Unset(k, Test_SSW, t, 1, 0);
                Unset(k, Diff_SSW, t, 1, 0);
            }
        // Positions missing from Diff_Res alone are checked for that field only. The change field
        // has fewer cells than Test_Res in these two tests: 24 against 31 in test 11 and 32
        // against 34 in test 15.
        for (const auto& [t, r, c] : std::vector<std::array<int, 3>>{{11, 4, 4}, {15, 0, 0}, {15, 2, 0}, {15, 2, 5}})
            Unset(k, Diff_Res, t, r, c);
        // The next three positions lie just outside the components in use: item 7 has component 0
        // only, item 8 component 1 only, and item 5 ends at component 4.
        Unset(k, MSI, 7, 1);
        Unset(k, MSI, 8, 0);
        Unset(k, MSI, 5, 5);
        // Row 19 is the first one past the 18 synopsis rows.
        Unset(k, Syn_Var, 19, 1);
        // ForEachPosition walks all positions of a field, so the restriction to test numbers from
        // 16 up sits inside the callback. The other fields use their first index for topics,
        // scales, rows or items and must not be caught by it.
        for (NormField f : kAllFields)
            ForEachPosition(f, [&](int a, int b, int c) {
                if (IsTestField(f) && a >= 16) Unset(k, f, a, b, c);
            });
    }
    // [6,1]: no change cell at all
    for (NormField f : kAllFields) {
        if (zvtest::IsChangeField(f)) {
            EXPECT_EQ(CountCells(kGroup, 1, f), 0) << int(f);
        }
    }
    // Row 8 of test 1 still has a Test_SSW cell, quoted below for [6,7], so row 9 is the first
    // position after it.
    Unset(1, Test_SSW, 1, 9, 0);
    Unset(2, Test_Res, 1, 10, 0);
    // the termination topic only where termination interviews count
    Unset(5, Anam_RDQ, 24);
    Unset(5, Anam_RDQ_korr, 24);
    Unset(6, Anam_RDQ, 25);
    // Topic 20 is left out of the corrected anamnesis lists in each element. The positive check on
    // Anam_RDQ that follows shows that the gap belongs to the corrected field and not to the topic
    // itself.
    Unset(6, Anam_RDQ_korr, 20);
    EXPECT_GT(N(7, Anam_RDQ, 20), 0);
    Unset(7, Anam_RDQ_korr, 20);
    Unset(7, Anam_Diff_RDQ_korr, 20);
    // [6,4]: no Syn_Diff at [11,1], a Syn_Var cell there
    EXPECT_EQ(N(4, Syn_Diff, 11, 1), 0);
    // Paired with the line before: the same position is absent in the change field and present in
    // the status field, which a mix-up of the two fields would turn round.
    EXPECT_GT(N(4, Syn_Var, 11, 1), 0);
}

// ---------------------------------------------------------------------------
// Values the description quotes

TEST_F(Group6ReferenceValues, QuotedCellsHoldTheirExactValues)
{
    // Each row gives group, element, field, three indexes, mean, deviation and count, with 0 for
    // indexes the field does not use. Some rows are linked: at [6,3], Test_SSW [1][0][0] and
    // [1][7][0] hold the same triplet, and so do topics 10, 23 and 24 in the plain and corrected
    // anamnesis fields where both are listed. Correcting one of such a pair means looking at the
    // other.
    const std::vector<Quoted> rows = {
        // [6,1]
        {6, 1, Anam_RDQ, 0, 0, 0, 105.14, 16.096, 420},
        {6, 1, Anam_RDQ, 23, 0, 0, 61.63, 21.741, 81},
        {6, 1, Anam_RDQ_korr, 23, 0, 0, 61.63, 21.741, 81},
        {6, 1, Test_Res, 1, 0, 0, 122.833, 17.385, 383},
        {6, 1, Test_Res, 1, 7, 4, 246.6, 31.497, 385},
        {6, 1, Test_Res, 12, 0, 2, -17.308, 38.928, 276},
        {6, 1, Test_Res, 1, 7, 10, 0, 0, 385},
        {6, 1, Test_Res, 15, 2, 4, 36, 0, 49},
        {6, 1, Test_Res, 15, 0, 1, 26.633, 16.652, 49},
        {6, 1, Test_Res, 6, 2, 3, 11.993, 0.083, 146},
        {6, 1, Test_Res, 8, 2, 3, 6, 0, 207},
        {6, 1, Test_RDQ, 1, 0, 1, 85.161, 37.979, 385},
        {6, 1, Test_RDQ, 11, 1, 0, 146.979, 31.757, 334},
        {6, 1, Test_SSW, 11, 2, 4, -49.024, 26.597, 420},
        {6, 1, Test_SSW, 15, 2, 2, -0.231, 0.14, 40},
        {6, 1, Syn_Var, 9, 2, 0, 31388.595, 41702.096, 247},
        {6, 1, Syn_Var, 17, 4, 0, -3162.176, 13233.159, 244},
        {6, 1, Syn_Var, 3, 6, 0, 0, 0, 424},
        {6, 1, MSI, 1, 0, 0, 3.693, 4.324, 163},
        {6, 1, MSI, 8, 1, 0, 2.623, 8.188, 53},
        // [6,2]
        {6, 2, Anam_RDQ, 0, 0, 0, 113.951, 17.575, 203},
        {6, 2, Anam_Diff_RDQ, 23, 0, 0, 5.3, 12.221, 10},
        {6, 2, Anam_Diff_RDQ_korr, 23, 0, 0, 5.3, 12.221, 10},
        {6, 2, Anam_Diff_RDQ, 8, 0, 0, 134.941, 55.48, 203},
        {6, 2, Anam_Diff_RDQ_korr, 13, 0, 0, -7.667, 19.186, 15},
        {6, 2, Test_Res, 1, 0, 0, 130.873, 18.096, 189},
        {6, 2, Test_Res, 1, 7, 4, 233.042, 18.112, 189},
        {6, 2, Test_Res, 1, 7, 10, 0, 0, 189},
        {6, 2, Test_Res, 2, 2, 3, 23, 0, 183},
        {6, 2, Test_Res, 12, 0, 2, -4.145, 39.32, 69},
        {6, 2, Test_Res, 5, 3, 6, 1, 1.464, 71},
        {6, 2, Test_SSW, 11, 2, 4, -55.426, 24.236, 203},
        {6, 2, Test_SSW, 8, 1, 3, 0.971, 1, 59},
        {6, 2, Diff_Res, 5, 4, 3, 0, 2.202, 67},
        {6, 2, Diff_RDQ, 3, 0, 2, 8.243, 87.786, 185},
        {6, 2, Syn_Var, 9, 2, 0, 55281.704, 61368.337, 81},
        {6, 2, Syn_Var, 17, 4, 0, -13754.512, 24688.603, 41},
        {6, 2, Syn_Diff, 1, 2, 0, 0, 0, 203},
        {6, 2, Syn_Var, 1, 2, 0, 37.635, 25.399, 203},
        {6, 2, MSI, 8, 1, 0, 8.84, 10.314, 25},
        // [6,3]
        {6, 3, Anam_RDQ, 0, 0, 0, 108.21, 18.438, 243},
        {6, 3, Anam_RDQ, 8, 0, 0, 160, 55.398, 244},
        {6, 3, Anam_RDQ, 10, 0, 0, 85.45, 25.916, 20},
        {6, 3, Anam_RDQ_korr, 10, 0, 0, 85.45, 25.916, 20},
        {6, 3, Anam_RDQ, 24, 0, 0, 89.94, 33.232, 133},
        {6, 3, Anam_RDQ_korr, 24, 0, 0, 89.94, 33.232, 133},
        {6, 3, Anam_Diff_RDQ, 8, 0, 0, 120.648, 63.847, 244},
        {6, 3, Anam_Diff_RDQ_korr, 23, 0, 0, 2.048, 10.092, 21},
        {6, 3, prognose_vergleich_s, 1, 0, 0, 42.222, 10.984, 243},
        {6, 3, prognose_vergleich_s, 10, 0, 0, 47.003, 13.638, 243},
        {6, 3, prognose_vergleich_f, 10, 0, 0, 48.196, 12.723, 245},
        {6, 3, diff_prognose_vergleich_f, 11, 0, 0, -3.582, 11.628, 242},
        {6, 3, Test_Res, 1, 0, 0, 124.955, 20.406, 199},
        {6, 3, Test_Res, 1, 7, 4, 240.834, 27.762, 199},
        {6, 3, Test_Res, 2, 2, 3, 23, 0, 173},
        {6, 3, Test_Res, 6, 1, 0, 17, 13.232, 60},
        {6, 3, Test_Res, 11, 4, 0, 0, 0, 245},
        {6, 3, Test_Res, 12, 0, 2, -4.204, 41.393, 93},
        {6, 3, Test_Res, 13, 0, 2, 1.754, 51.968, 57},
        {6, 3, Test_Res, 15, 4, 6, 10.867, 9.746, 15},
        {6, 3, Test_RDQ, 1, 0, 1, 86.352, 40.543, 199},
        {6, 3, Test_RDQ, 7, 0, 2, 195.282, 17.787, 85},
        {6, 3, Test_RDQ, 1, 1, 0, 124.913, 23.716, 196},
        {6, 3, Test_RDQ, 12, 1, 0, 112.333, 25.978, 21},
        {6, 3, Diff_RDQ, 1, 0, 12, -13.131, 60.215, 206},
        {6, 3, Test_SSW, 1, 0, 0, -9.291, 11.258, 199},
        {6, 3, Test_SSW, 1, 7, 0, -9.291, 11.258, 199},
        {6, 3, Test_SSW, 1, 7, 4, 173.931, 32.478, 199},
        {6, 3, Test_SSW, 11, 2, 4, -52.73, 33.13, 237},
        {6, 3, Test_SSW, 10, 2, 2, 0.198, 0.128, 46},
        {6, 3, Test_SSW, 15, 3, 6, -8.211, 9.999, 15},
        {6, 3, Diff_Res, 1, 0, 0, 4.311, 13.417, 206},
        {6, 3, Diff_Res, 14, 4, 7, -4.241, 20.166, 133},
        {6, 3, Diff_Res, 11, 2, 3, -0.424, 1.846, 245},
        {6, 3, Diff_Res, 12, 3, 4, -22.505, 13.18, 95},
        {6, 3, Diff_Res, 1, 9, 0, 0, 0, 206},
        {6, 3, Diff_SSW, 1, 0, 0, -0.506, 9.486, 206},
        {6, 3, Diff_SSW, 14, 3, 7, -0.247, 2.142, 133},
        {6, 3, Diff_SSW, 11, 2, 3, 4.348, 8.19, 237},
        {6, 3, Diff_SSW, 12, 3, 3, -15.594, 12.94, 95},
        {6, 3, Diff_SSW, 4, 1, 0, 0.439, 2.998, 41},
        {6, 3, Diff_SSW, 4, 2, 0, -0.439, 2.998, 41},
        {6, 3, Syn_Var, 1, 1, 0, 1.208, 1.338, 245},
        {6, 3, Syn_Diff, 1, 1, 0, 1.208, 1.338, 245},
        {6, 3, Syn_Var, 3, 6, 0, 0, 0, 245},
        {6, 3, Syn_Var, 9, 2, 0, 38673.333, 52265.368, 108},
        {6, 3, Syn_Var, 14, 1, 0, 104.68, 59.383, 147},
        {6, 3, Syn_Var, 16, 9, 0, 0.385, 3.595, 13},
        {6, 3, Syn_Var, 18, 16, 0, 65.089, 38.825, 75},
        {6, 3, Syn_Diff, 18, 16, 0, -4.094, 21.115, 75},
        {6, 3, MSI, 1, 0, 0, 3.159, 2.417, 69},
        {6, 3, MSI, 1, 1, 0, 22.0, 7.984, 70},
        {6, 3, MSI, 2, 0, 0, 10.068, 8.466, 73},
        {6, 3, MSI, 2, 5, 0, 0.707, 1.217, 75},
        {6, 3, MSI, 4, 4, 0, 0.096, 0.34, 73},
        {6, 3, MSI, 7, 0, 0, 17.086, 3.775, 70},
        {6, 3, MSI, 8, 1, 0, 4.678, 10.9, 28},
        // [6,4]
        {6, 4, Anam_RDQ, 0, 0, 0, 112.153, 15.871, 641},
        {6, 4, Anam_Diff_RDQ_korr, 14, 0, 0, -16.699, 56.247, 176},
        {6, 4, Anam_Diff_RDQ_korr, 23, 0, 0, 5.864, 14.722, 59},
        {6, 4, Anam_Diff_RDQ, 23, 0, 0, 5.864, 14.722, 59},
        {6, 4, prognose_vergleich_s, 10, 0, 0, 47.491, 16.238, 641},
        {6, 4, prognose_vergleich_f, 10, 0, 0, 45.967, 13.19, 646},
        {6, 4, prognose_vergleich_f, 4, 0, 0, 26.828, 16.247, 649},
        {6, 4, diff_prognose_vergleich_f, 5, 0, 0, -14.704, 18.206, 172},
        {6, 4, Test_Res, 1, 0, 0, 124.674, 19.531, 546},
        {6, 4, Test_Res, 1, 7, 4, 248.08, 29.452, 546},
        {6, 4, Test_Res, 2, 2, 3, 22.918, 1.306, 499},
        {6, 4, Test_Res, 6, 1, 0, 19.21, 15.294, 190},
        {6, 4, Test_Res, 11, 4, 0, 0, 0, 649},
        {6, 4, Test_Res, 12, 0, 2, -16.357, 40.624, 471},
        {6, 4, Test_Res, 13, 0, 2, 5.137, 51.798, 263},
        {6, 4, Test_Res, 15, 4, 6, 13.143, 15.334, 91},
        {6, 4, Test_RDQ, 1, 0, 1, 88.13, 38.812, 546},
        {6, 4, Diff_RDQ, 12, 1, 0, -6.75, 18.538, 12},
        {6, 4, Diff_RDQ, 14, 1, 0, 13.006, 36.58, 171},
        {6, 4, Test_SSW, 1, 0, 0, -14.968, 11.22, 546},
        {6, 4, Test_SSW, 12, 0, 2, -52.091, 37.068, 471},
        {6, 4, Test_SSW, 11, 2, 3, -27.075, 10.002, 641},
        {6, 4, Test_SSW, 15, 3, 6, -6.512, 9.048, 91},
        {6, 4, Diff_Res, 1, 0, 0, 6.297, 16.311, 155},
        {6, 4, Diff_Res, 15, 4, 6, -2.3, 12.667, 10},
        {6, 4, Diff_Res, 12, 3, 3, -25.97, 10.877, 133},
        {6, 4, Diff_SSW, 1, 0, 0, -1.078, 10.939, 155},
        {6, 4, Diff_SSW, 15, 3, 6, 0.318, 9.213, 10},
        {6, 4, Diff_SSW, 15, 2, 2, -0.025, 0.113, 10},
        {6, 4, Diff_SSW, 13, 0, 0, 12.191, 42.251, 71},
        {6, 4, Syn_Var, 1, 1, 0, 0.474, 0.896, 649},
        {6, 4, Syn_Diff, 1, 1, 0, 1.478, 1.01, 208},
        {6, 4, Syn_Var, 3, 6, 0, 0, 0, 649},
        {6, 4, Syn_Var, 9, 2, 0, 19212.487, 31369.443, 464},
        {6, 4, Syn_Var, 14, 1, 0, 104.587, 56.377, 538},
        {6, 4, Syn_Var, 16, 9, 0, 0.3, 3.403, 160},
        {6, 4, Syn_Var, 18, 16, 0, 70.019, 34.102, 418},
        {6, 4, Syn_Diff, 18, 16, 0, -8.097, 22.16, 119},
        {6, 4, MSI, 1, 0, 0, 3.175, 2.223, 217},
        {6, 4, MSI, 1, 1, 0, 23.06, 6.879, 218},
        {6, 4, MSI, 2, 0, 0, 9.647, 8.384, 241},
        {6, 4, MSI, 2, 5, 0, 0.527, 0.985, 237},
        {6, 4, MSI, 4, 4, 0, 0.136, 0.39, 235},
        {6, 4, MSI, 7, 0, 0, 16.654, 3.117, 217},
        {6, 4, MSI, 8, 1, 0, 2.245, 8.463, 98},
        // [6,5]
        {6, 5, Anam_RDQ, 0, 0, 0, 116.8, 14.134, 710},
        {6, 5, Anam_RDQ, 10, 0, 0, 77.353, 30.764, 85},
        {6, 5, Test_Res, 1, 0, 0, 128.16, 21.73, 662},
        {6, 5, Test_Res, 2, 2, 4, 45, 0, 632},
        {6, 5, Test_Res, 15, 4, 6, 14.532, 14.082, 47},
        {6, 5, Test_RDQ, 1, 0, 1, 86.546, 42.558, 663},
        {6, 5, Test_SSW, 1, 0, 0, -14.351, 11.244, 662},
        {6, 5, Diff_Res, 1, 0, 0, 7.691, 17.176, 654},
        {6, 5, Diff_Res, 1, 9, 0, 0, 0, 657},
        {6, 5, Diff_RDQ, 1, 0, 1, -5.236, 44.439, 657},
        {6, 5, Diff_SSW, 12, 1, 0, 0.136, 3.541, 59},
        {6, 5, prognose_vergleich_s, 10, 0, 0, 43.509, 13.703, 711},
        {6, 5, prognose_vergleich_f, 10, 0, 0, 46.565, 13.384, 711},
        {6, 5, Syn_Var, 9, 2, 0, 19250.665, 29312.564, 463},
        {6, 5, Syn_Var, 3, 6, 0, 0, 0, 712},
        {6, 5, Syn_Var, 16, 23, 0, 0, 0, 193},
        {6, 5, MSI, 2, 0, 0, 11.48, 9.02, 273},
        {6, 5, MSI, 8, 1, 0, 0.832, 3.415, 101},
        // [6,6]
        {6, 6, Anam_RDQ, 0, 0, 0, 116.146, 16.165, 629},
        {6, 6, Anam_RDQ, 24, 0, 0, 138.914, 30.537, 558},
        {6, 6, Anam_RDQ_korr, 24, 0, 0, 138.914, 30.537, 558},
        {6, 6, Anam_RDQ_korr, 21, 0, 0, 108.356, 36.183, 621},
        {6, 6, Test_Res, 1, 0, 0, 132, 21.814, 346},
        {6, 6, Test_Res, 2, 2, 3, 23, 0, 311},
        {6, 6, Test_RDQ, 1, 0, 1, 84.328, 44.269, 347},
        {6, 6, Test_RDQ, 11, 1, 0, 157.025, 32.968, 356},
        {6, 6, Test_SSW, 1, 0, 0, -12.766, 10.86, 346},
        {6, 6, Test_SSW, 1, 7, 0, -12.766, 10.86, 346},
        {6, 6, Diff_Res, 1, 9, 0, 0, 0, 451},
        {6, 6, Diff_Res, 15, 1, 3, 0, 1.414, 23},
        {6, 6, Diff_RDQ, 1, 0, 1, -4.386, 47.23, 451},
        {6, 6, Diff_SSW, 15, 0, 4, -0.048, 8.351, 22},
        {6, 6, prognose_vergleich_s, 10, 0, 0, 42.478, 14.461, 626},
        {6, 6, prognose_vergleich_f, 10, 0, 0, 46.277, 14.631, 629},
        {6, 6, Syn_Var, 9, 2, 0, 17245.603, 29485.241, 458},
        {6, 6, Syn_Var, 3, 6, 0, 0, 0, 629},
        {6, 6, MSI, 2, 0, 0, 9.37, 8.348, 189},
        {6, 6, MSI, 8, 1, 0, 2.046, 7.306, 86},
        // [6,7]
        {6, 7, Anam_RDQ, 0, 0, 0, 117.26, 16.57, 732},
        {6, 7, Test_Res, 1, 0, 0, 132.231, 19.061, 91},
        {6, 7, Test_Res, 2, 2, 3, 23, 0, 81},
        {6, 7, Test_RDQ, 1, 0, 1, 88.044, 41.75, 91},
        {6, 7, Test_RDQ, 1, 1, 0, 132.319, 19.734, 91},
        {6, 7, Test_SSW, 1, 7, 4, 183.328, 32.944, 91},
        {6, 7, Test_SSW, 1, 0, 0, -11.007, 10.207, 91},
        {6, 7, Test_SSW, 1, 7, 0, -11.007, 10.207, 91},
        {6, 7, Test_SSW, 1, 8, 0, 0.272, 5, 91},
        {6, 7, Test_SSW, 1, 7, 6, 0.272, 5, 91},
        {6, 7, Diff_Res, 11, 4, 0, 0, 0, 732},
        {6, 7, Diff_Res, 12, 1, 0, 1.2, 8.377, 10},
        {6, 7, Diff_Res, 1, 9, 0, 0, 0, 90},
        {6, 7, Diff_RDQ, 1, 1, 0, 11.867, 23.174, 90},
        {6, 7, Diff_SSW, 2, 0, 1, 0, 10.553, 80},
        {6, 7, diff_prognose_vergleich_f, 5, 0, 0, -21.099, 17.488, 599},
        {6, 7, Syn_Var, 1, 1, 0, 5.149, 2.783, 732},
        {6, 7, Syn_Diff, 1, 1, 0, 5.149, 2.783, 732},
        {6, 7, Syn_Var, 3, 6, 0, 0, 0, 732},
        {6, 7, Syn_Var, 16, 8, 0, 0, 0, 230},
        {6, 7, Syn_Var, 9, 2, 0, 13693.613, 23865.332, 501},
        {6, 7, Syn_Diff, 13, 1, 0, 0, 0, 719},
        {6, 7, MSI, 1, 0, 0, 3.563, 2.168, 199},
        {6, 7, MSI, 8, 1, 0, 2.82, 6.188, 111}};
    for (const Quoted& q : rows) ExpectCell(q);

    // Values the description gives for a cell without its whole triplet.
    EXPECT_EQ(Mean(7, MSI, 1, 1), 23.472);
    // The comparison is exact, with no tolerance. That works because the literal and the table
    // entry are the same three-digit decimal and so become the same double; a value computed anew
    // would need a tolerance.
    EXPECT_EQ(Mean(7, Syn_Var, 17, 4), -7996.811);
    EXPECT_EQ(Sd(7, Syn_Diff, 9, 2), 39651.638);
    EXPECT_EQ(N(7, MSI, 2, 0), 232);
    EXPECT_EQ(N(7, prognose_vergleich_s, 1), 732);
    // Columns 10 to 17 of row 7 in test 1 are constant 0, and their count is the 91 that the other
    // cells of test 1 quoted for [6,7] also have.
    for (int c = 10; c <= 17; ++c) ExpectCell({6, 7, Test_Res, 1, 7, c, 0, 0, 91});
    EXPECT_EQ(N(3, Test_RDQ, 11, 1, 0), 163);
    EXPECT_EQ(N(4, Test_RDQ, 11, 1, 0), 538);
    EXPECT_EQ(N(3, Test_RDQ, 1, 0, 12), 199);
}

// Compares the extremes of each field, which catches a misplaced decimal point or sign in a cell
// that no quoted row covers. The limits often belong to quoted cells: for Test_Res at [6,1],
// -17.308 is [12][0][2] and 246.6 is [1][7][4].
TEST_F(Group6ReferenceValues, CountAndValueRangesPerField)
{
    // (N lo, hi; mean lo, hi; deviation lo, hi); a mean range lo > hi is not stated.
    struct Range {
        int k;
        NormField field;
        int nLo, nHi;
        double meanLo, meanHi, sdLo, sdHi;
    };
    // Used as the lower mean limit together with an upper limit of 0. The reversed pair tells the
    // loop that only the counts are stated for that row.
    constexpr double kNo = 1e300;
    const std::vector<Range> table = {
        {1, Anam_RDQ, 81, 420, 43.167, 157.47, 16.096, 67.613},
        {1, Anam_RDQ_korr, 81, 420, 43.248, 158.208, 17.594, 69.853},
        {1, Test_Res, 49, 424, -17.308, 246.6, 0, 51.316},
        {1, Test_RDQ, 138, 385, 51.123, 191.92, 16.178, 67.044},
        {1, Test_SSW, 40, 420, -49.024, 186.133, 0.14, 38.936},
        {1, prognose_vergleich_s, 204, 423, 9.54, 61.217, 9.459, 19.883},
        {1, prognose_vergleich_f, 260, 424, 25.093, 67.455, 10.41, 31.289},
        {1, Syn_Var, 130, 424, -3162.176, 31388.595, 0, 41702.096},
        {1, MSI, 53, 174, 0.134, 22.956, 0.418, 8.605},
        {2, Anam_RDQ, 13, 203, 52.464, 173.529, 17.575, 72.756},
        {2, Anam_RDQ_korr, 13, 202, 52.464, 175.889, 18.814, 74.27},
        {2, Anam_Diff_RDQ, 10, 203, -5.85, 134.941, 7.612, 55.48},
        {2, Anam_Diff_RDQ_korr, 10, 193, -7.667, 137.564, 11.362, 59.345},
        {2, Test_Res, 18, 203, -4.145, 233.042, 0, 58.407},
        {2, Test_RDQ, 18, 189, 52.815, 193.514, 15.968, 72.29},
        {2, Test_SSW, 18, 203, -55.426, 169.12, 0.099, 40.403},
        {2, Diff_Res, 18, 203, -20.735, 24.603, 0, 51.531},
        {2, Diff_RDQ, 18, 189, -15.688, 28.085, 16.003, 87.786},
        {2, Diff_SSW, 18, 203, -17.453, 12.987, 0.136, 39.073},
        {2, prognose_vergleich_s, 81, 203, 9.71, 61.016, 8.552, 22.282},
        {2, prognose_vergleich_f, 80, 203, 22.662, 66.515, 7.855, 33.261},
        {2, diff_prognose_vergleich_s, 68, 203, -9.497, 1.091, 3.938, 14.105},
        {2, diff_prognose_vergleich_f, 74, 203, -10.882, 6.451, 5.386, 18.829},
        {2, Syn_Var, 13, 203, -13754.512, 55281.704, 0, 61368.337},
        {2, Syn_Diff, 13, 203, -12465.122, 150.222, 0, 34669.042},
        {2, MSI, 25, 84, 0.154, 23.12, 0.429, 10.314},
        {5, Anam_RDQ, 85, 710, kNo, 0, 0, 0},
        {5, Anam_RDQ_korr, 82, 706, kNo, 0, 0, 0},
        {5, Anam_Diff_RDQ, 80, 710, kNo, 0, 0, 0},
        {5, Anam_Diff_RDQ_korr, 77, 674, kNo, 0, 0, 0},
        {5, Test_Res, 47, 712, -8.19, 239.445, 0, 55.017},
        {5, Test_RDQ, 64, 663, 58.412, 190.552, 18.276, 68.192},
        {5, Test_SSW, 47, 710, -54.132, 185.538, 0.15, 41.259},
        {5, Diff_Res, 61, 712, -24.986, 31.688, 0, 57.947},
        {5, Diff_RDQ, 61, 657, -18.482, 33.402, 17.869, 79.418},
        {5, Diff_SSW, 59, 710, -19.124, 12.856, 0.168, 42.055},
        {5, prognose_vergleich_s, 459, 712, 9.877, 61.304, 8.429, 19.955},
        {5, prognose_vergleich_f, 457, 712, 18.15, 64.65, 10.319, 21.486},
        {5, diff_prognose_vergleich_s, 334, 712, -10.338, 1.69, 5.052, 18.087},
        {5, diff_prognose_vergleich_f, 389, 712, -10.958, 7.002, 6.57, 22.394},
        {5, MSI, 101, 273, 0.156, 22.874, 0.471, 9.02},
        {6, Anam_RDQ, 100, 629, 65.88, 153.664, 16.165, 67.804},
        {6, Anam_RDQ_korr, 101, 628, 66.713, 154.863, 18.068, 68.144},
        {6, Anam_Diff_RDQ, 98, 627, -10.422, 95.314, 7.382, 58.248},
        {6, Anam_Diff_RDQ_korr, 98, 580, -12.883, 96.6, 7.382, 60.126},
        {6, Test_Res, 41, 629, -4.022, 243.522, 0, 74.506},
        {6, Test_RDQ, 42, 521, 61.465, 193.249, 17.594, 67.272},
        {6, Test_SSW, 40, 608, -50.912, 188.438, 0.137, 55.288},
        {6, Diff_Res, 22, 629, -25.926, 31.433, 0, 66.684},
        {6, Diff_RDQ, 55, 521, -16.683, 28.699, 19.963, 74.407},
        {6, Diff_SSW, 22, 620, -20.132, 18.035, 0.154, 48.779},
        {6, prognose_vergleich_s, 426, 628, 8.654, 55.793, 9.072, 21.014},
        {6, prognose_vergleich_f, 490, 629, 18.665, 60.314, 10.509, 25.516},
        {6, diff_prognose_vergleich_s, 362, 628, -11.816, 1.363, 4.311, 18.682},
        {6, diff_prognose_vergleich_f, 463, 629, -11.819, 7.564, 5.653, 19.338},
        {6, MSI, 86, 189, 0.114, 22.488, 0.367, 8.348},
        {7, Anam_RDQ, 114, 732, kNo, 0, 0, 0},
        {7, Anam_RDQ_korr, 113, 732, kNo, 0, 0, 0},
        {7, Anam_Diff_RDQ, 98, 731, kNo, 0, 0, 0},
        {7, Anam_Diff_RDQ_korr, 98, 694, kNo, 0, 0, 0},
        {7, Test_Res, 12, 732, kNo, 0, 0, 0},
        {7, Test_SSW, 12, 563, -45.781, 183.328, 0.128, 77.576},
        {7, Diff_Res, 10, 732, -23.096, 26.973, 0, 112.138},
        {7, Diff_SSW, 10, 562, kNo, 0, 0, 0},
        {7, prognose_vergleich_s, 553, 732, kNo, 0, 0, 0},
        {7, prognose_vergleich_f, 603, 732, kNo, 0, 0, 0},
        {7, diff_prognose_vergleich_s, 449, 730, kNo, 0, 0, 0},
        {7, diff_prognose_vergleich_f, 529, 732, kNo, 0, 0, 0},
        {7, Syn_Var, 44, 732, kNo, 0, 0, 0},
        {7, Syn_Diff, 44, 732, kNo, 0, 0, 0},
        {7, MSI, 111, 232, kNo, 0, 0, 0}};
    for (const Range& x : table) {
        // The start values lie outside anything the tables can hold, so the first cell replaces
        // them. A deviation is never negative, so -1 serves for the upper limit; a field without
        // cells would keep the start values and fail the comparison.
        double meanLo = 1e300, meanHi = -1e300, sdLo = 1e300, sdHi = -1;
        ForEachPosition(x.field, [&](int a, int b, int c) {
            // Absent cells must be skipped, since their content is no measured value and would
            // enter the extremes.
            if (N(x.k, x.field, a, b, c) == 0) return;
            meanLo = std::min(meanLo, Mean(x.k, x.field, a, b, c));
            meanHi = std::max(meanHi, Mean(x.k, x.field, a, b, c));
            sdLo = std::min(sdLo, Sd(x.k, x.field, a, b, c));
            sdHi = std::max(sdHi, Sd(x.k, x.field, a, b, c));
        });
        const std::string where = "[6," + std::to_string(x.k) + "] field " + std::to_string(int(x.field));
        // Counts are compared before the row can be skipped, so they are checked for the rows
        // without stated means as well.
        EXPECT_EQ(CountRange(kGroup, x.k, x.field), std::make_pair(x.nLo, x.nHi)) << where;
        // Leaves out means and deviations for rows marked with kNo, whose remaining numbers are
        // fillers.
        if (x.meanLo > x.meanHi) continue;
        EXPECT_EQ(meanLo, x.meanLo) << where;
        EXPECT_EQ(meanHi, x.meanHi) << where;
        EXPECT_EQ(sdLo, x.sdLo) << where;
        EXPECT_EQ(sdHi, x.sdHi) << where;
    }
    // the synopsis at the outpatient middle and end: counts and the largest deviation
    for (const auto& [k, f, lo, hi, sd] : std::vector<std::tuple<int, NormField, int, int, double>>{
             {5, Syn_Var, 65, 712, 29312.564}, {5, Syn_Diff, 58, 712, 19224.903},
             {6, Syn_Var, 48, 629, 29485.241}, {6, Syn_Diff, 47, 629, 24667.474}}) {
        // For these two elements the synopsis has no full row in the table above, so the count
        // range and the largest deviation are checked here. The largest one in Syn_Var is the
        // income-sized cell [9][2] quoted earlier: 29312.564 at [6,5] and 29485.241 at [6,6].
        EXPECT_EQ(CountRange(kGroup, k, f), std::make_pair(lo, hi)) << k << " " << int(f);
        double largest = 0;
        ForEachPosition(f, [&](int a, int b, int c) {
            if (N(k, f, a, b, c) > 0) largest = std::max(largest, Sd(k, f, a, b, c));
        });
        EXPECT_EQ(largest, sd) << k << " " << int(f);
    }
    // [6,7]: the extremes over the whole element
    double meanLo = 1e300, meanHi = -1e300, sdHi = 0;
    // Runs over all fields at once, so a value out of range in a field without stated limits is
    // found too. The three extremes are Syn_Var [17][4] for the lowest mean, Syn_Var [9][2] for
    // the highest, and Syn_Diff [9][2] for the deviation.
    zvtest::ForEachSetCell(kGroup, 7, [&](NormField f, int a, int b, int c) {
        meanLo = std::min(meanLo, Mean(7, f, a, b, c));
        meanHi = std::max(meanHi, Mean(7, f, a, b, c));
        sdHi = std::max(sdHi, Sd(7, f, a, b, c));
    });
    EXPECT_EQ(meanLo, -7996.811);
    EXPECT_EQ(meanHi, 13693.613);
    EXPECT_EQ(sdHi, 39651.638);
}

TEST_F(Group6ReferenceValues, CountStatementsOfTheFollowUp)
{
    // Groups the cells of [6,7] by their count, so that a statement such as "732 at 38 cells"
    // becomes the size of one set and its members can be looked up.
    std::map<double, Positions> byCount;
    zvtest::ForEachSetCell(kGroup, 7,
                           [&](NormField f, int a, int b, int c) { byCount[N(7, f, a, b, c)].insert({f, a, b, c}); });
    // 732 at 38 cells, among them the whole anamnesis, prognosis scale 1
    // and the first synopsis facet; 10 at 24 cells, all in situation 1 of
    // test 12 of the change fields.
    EXPECT_EQ(byCount[732].size(), 38u);
    // A sample of the 38 cells, not the full list. The size check before it covers the number and
    // this loop covers the kind of cell.
    for (const Position& p : {Position{Anam_RDQ, 0, 0, 0}, Position{prognose_vergleich_s, 1, 0, 0},
                              Position{Syn_Var, 1, 1, 0}, Position{Test_Res, 11, 2, 3}, Position{Test_Res, 11, 2, 4},
                              Position{Test_Res, 11, 2, 7}})
        EXPECT_TRUE(byCount[732].count(p)) << int(std::get<0>(p));
    EXPECT_EQ(byCount[10].size(), 24u);
    for (const auto& [f, a, b, c] : byCount[10]) {
        // Row 2 is admitted in column 0 only, beside all columns of row 1. The quoted Diff_SSW
        // cells of test 4 at [6,3] show a similar link between the two rows: [4][1][0] is 0.439
        // and [4][2][0] is -0.439, with the same deviation and count.
        EXPECT_TRUE(zvtest::IsChangeField(f) && a == 12 && (b == 1 || (b == 2 && c == 0))) << Where(7, f, a, b, c);
    }
    // Accounts for 11 of the 24 cells with count 10.
    for (int c = 0; c <= 10; ++c) EXPECT_EQ(N(7, Diff_Res, 12, 1, c), 10) << c;
    // Test_SSW from 12 (situation 1 of test 12) to 563 (the item counts of test 11)
    for (int c = 0; c <= 10; ++c) EXPECT_EQ(N(7, Test_SSW, 12, 1, c), 12) << c;
    // The status field shows the same picture as the change fields: [12][2][0] has the count of
    // row 1.
    EXPECT_EQ(N(7, Test_SSW, 12, 2, 0), 12);
    for (int c : {3, 4, 7}) {
        // The same three summary columns of test 11 have 563 persons in Test_SSW and 732 in
        // Test_Res, so the two fields are not interchangeable even where the position is the same.
        EXPECT_EQ(N(7, Test_SSW, 11, 2, c), 563) << c;
        EXPECT_EQ(N(7, Test_Res, 11, 2, c), 732) << c;
    }
    // sections of the RDQ fields
    const std::vector<std::tuple<NormField, bool, int, int>> rdq = {
        {Test_RDQ, true, 21, 540}, {Test_RDQ, false, 12, 540}, {Diff_RDQ, true, 16, 518}, {Diff_RDQ, false, 10, 518}};
    // The flag separates scale cells (row 0) from situation cells (the other rows). The two have
    // to be looked at apart because their smallest counts differ, 21 against 12 in Test_RDQ, while
    // the largest agree.
    for (const auto& [f, scales, lo, hi] : rdq) {
        // Start values outside any real count: 1 << 30 is far above the samples here and 0 is
        // below any set cell.
        int low = 1 << 30, high = 0;
        ForEachPosition(f, [&](int a, int b, int c) {
            const int n = static_cast<int>(N(7, f, a, b, c));
            // Skips absent cells and those of the other section. Without the first condition the
            // smallest count would come out as 0.
            if (n == 0 || (b == 0) != scales) return;
            low = std::min(low, n);
            high = std::max(high, n);
        });
        EXPECT_EQ(std::make_pair(low, high), std::make_pair(lo, hi)) << int(f) << " " << scales;
    }
    // test 15 of [6,1]: one count, its four fewer strengths and weaknesses at the smallest
    EXPECT_EQ(CountRange(kGroup, 1, Test_Res, 15), std::make_pair(49, 49));
    EXPECT_EQ(CountRange(kGroup, 1, Test_SSW, 15), std::make_pair(40, 49));
    int fewer = 0;
    // Adds 1 for each match. The callback sees all tests, so the test number is checked here;
    // Test_SSW [15][2][2], quoted with count 40, is one of the four.
    ForEachPosition(Test_SSW, [&](int a, int b, int c) { fewer += a == 15 && N(1, Test_SSW, a, b, c) == 40; });
    EXPECT_EQ(fewer, 4);
    // [6,3]: test 15 with one count in all its cells
    for (NormField f : {Test_Res, Test_SSW}) EXPECT_EQ(CountRange(kGroup, 3, f, 15), std::make_pair(15, 15));
    // [6,2]: Syn_Diff never above Syn_Var, and below it in 55 of the 158 cells
    int below = 0;
    ForEachPosition(Syn_Diff, [&](int a, int b, int) {
        if (N(2, Syn_Diff, a, b) == 0) return;
        // A change needs a status value at this time point, so its count may equal the status
        // count, as with 203 and 203 at [1][1], but not exceed it.
        EXPECT_LE(N(2, Syn_Diff, a, b), N(2, Syn_Var, a, b)) << Where(2, Syn_Diff, a, b);
        // Counts the cells where some persons have a status value but no earlier one to compare
        // with.
        below += N(2, Syn_Diff, a, b) < N(2, Syn_Var, a, b);
    });
    EXPECT_EQ(below, 55);
    // [6,2]: 10 only at topic 23 of the anamnesis changes, 13 at topic 10 of
    // the four anamnesis fields and at [11,5] of the synopsis, 203 in 90 cells;
    // synopsis row 16 counts 21 in both fields, the MSI items 75 to 84 and [8,1] 25
    std::map<double, Positions> atTwo;
    zvtest::ForEachSetCell(kGroup, 2,
                           [&](NormField f, int a, int b, int c) { atTwo[N(2, f, a, b, c)].insert({f, a, b, c}); });
    // Read before atTwo[10] on purpose. Operator [] inserts an empty entry for a missing key, and
    // after that the smallest key would be 10 whether or not a cell has this count. The largest
    // key is read before atTwo[203] for the same reason.
    EXPECT_EQ(atTwo.begin()->first, 10);
    // Compares whole sets, so an additional cell with this count fails as well as a missing one.
    EXPECT_EQ(atTwo[10], (Positions{{Anam_Diff_RDQ, 23, 0, 0}, {Anam_Diff_RDQ_korr, 23, 0, 0}}));
    EXPECT_EQ(atTwo[13], (Positions{{Anam_RDQ, 10, 0, 0}, {Anam_RDQ_korr, 10, 0, 0}, {Anam_Diff_RDQ, 10, 0, 0},
                                    {Anam_Diff_RDQ_korr, 10, 0, 0}, {Syn_Var, 11, 5, 0}, {Syn_Diff, 11, 5, 0}}));
    EXPECT_EQ(atTwo.rbegin()->first, 203);
    EXPECT_EQ(atTwo[203].size(), 90u);
    for (NormField f : {Syn_Var, Syn_Diff}) {
        for (int c = 1; c <= 24; ++c) {
            // Column 9 of row 16 is absent at [6,2] in both fields and would give 0 here.
            if (c != 9) {
                EXPECT_EQ(N(2, f, 16, c), 21) << c;
            }
        }
    }
    // Mean, deviation and count of facet [1][1] are the same in both fields at [6,2]. At [6,4]
    // they differ, with 0.474 against 1.478, so this is no general rule.
    ExpectCell({6, 2, Syn_Var, 1, 1, 0, 1.227, 0.786, 203});
    ExpectCell({6, 2, Syn_Diff, 1, 1, 0, 1.227, 0.786, 203});
    // Item 8 stays out of the loop, because its count of 25 lies far below the range of the others
    // and is checked on its own.
    for (int item = 1; item <= 7; ++item)
        for (int j = 0; j <= 8; ++j) {
            const double n = N(2, MSI, item, j);
            if (n == 0) continue;
            EXPECT_GE(n, 75) << item << "," << j;
            EXPECT_LE(n, 84) << item << "," << j;
        }
    EXPECT_EQ(N(2, MSI, 8, 1), 25);
}

// ---------------------------------------------------------------------------
// Deviations 0, exact zeros and signs

TEST_F(Group6ReferenceValues, DeviationZeroExactlyWhereTheDescriptionCountsIt)
{
    // What is expected of one element, apart from the zero places, which are the same list for all
    // elements and are added by ZeroPlacesPresent.
    struct Expected {
        Positions testRes;      // item counts beside the zero places present
        Positions diffRes;      // exactly these, or (when empty) chosenDiff of the item-count places
        // Number of Diff_Res summary cells with deviation 0, used where the cells are not listed
        // one by one; 0 turns the check off. At [6,3] it is 11, and with the 89 zero places this
        // gives the total of 100 stated below.
        int chosenDiff;
        Positions synVar, synDiff;
    };
    // Synopsis positions have two indexes, so the third is set to 0 to match the tuples collected
    // from the table.
    const auto cells = [](NormField f, const std::vector<std::pair<int, int>>& list) {
        Positions out;
        for (const auto& [a, b] : list) out.insert({f, a, b, 0});
        return out;
    };
    // Takes its first set by value and returns the enlarged copy, so a shared list such as
    // twoSynVar can be passed in and stays unchanged for the next element.
    const auto join = [](Positions a, const Positions& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // Shared by [6,5], [6,6] and [6,7]. Compared with the list for [6,4] it lacks [1][2].
    const Positions outpatientSynDiff =
        cells(Syn_Diff, {{1, 3}, {1, 4}, {3, 6}, {13, 1}, {13, 2}, {13, 3}, {15, 1}, {15, 2}, {16, 8}});
    // These two cells have deviation 0 in all seven elements; [6,2], [6,3] and [6,5] have further
    // ones.
    const Positions twoSynVar = cells(Syn_Var, {{3, 6}, {16, 8}});
    const Positions tp3SynDiff = cells(Syn_Diff, {{1, 2}, {1, 3}, {1, 4}, {3, 6}, {13, 1}, {13, 2}, {13, 3},
                                                  {15, 1}, {15, 2}, {16, 7}, {16, 8}, {16, 22}});
    // The same cells as at [6,3] without columns 7 and 22 of row 16, so 10 instead of 12. An edit
    // of the [6,3] list therefore changes what is expected at [6,4] too.
    Positions tp4SynDiff = tp3SynDiff;
    tp4SynDiff.erase({Syn_Diff, 16, 7, 0});
    tp4SynDiff.erase({Syn_Diff, 16, 22, 0});
    // At [6,2] both lists of summary cells are complete. The 23 cells for Test_Res with 89 zero
    // places make 112, and the 19 for Diff_Res with 89 make 108. The element [6,3] has an empty
    // Test_Res list because its cells are checked after the loop.
    const std::map<int, Expected> table = {
        {1, {join(SummaryCells(Test_Res, {8, 14}), SummaryCells(Test_Res, {15}, {4, 7})), {}, 0, twoSynVar, {}}},
        {2,
         {join(SummaryCells(Test_Res, {2, 3, 7, 8, 10, 13, 14}), SummaryCells(Test_Res, {4, 12}, {7})),
          join(join(join(SummaryCells(Diff_Res, {2, 3, 7, 14}), SummaryCells(Diff_Res, {6, 9}, {3, 4})),
                    SummaryCells(Diff_Res, {8, 10}, {3})),
               SummaryCells(Diff_Res, {12}, {7})),
          0,
          cells(Syn_Var,
                {{3, 6}, {16, 6}, {16, 7}, {16, 8}, {16, 13}, {16, 15}, {16, 17}, {16, 20}, {16, 22}, {16, 23}}),
          cells(Syn_Diff, {{1, 2}, {1, 3}, {1, 4}, {3, 6}, {7, 4}, {11, 1}, {13, 1}, {13, 2}, {13, 3}, {15, 1}, {15, 2},
                           {16, 7}, {16, 8}, {16, 13}, {16, 20}, {16, 22}})}},
        {3, {{}, {}, 11,
             cells(Syn_Var, {{3, 6}, {16, 6}, {16, 7}, {16, 8}, {16, 13}, {16, 17}, {16, 20}, {18, 6}}), tp3SynDiff}},
        {4, {SummaryCells(Test_Res, {8, 14}), {}, 7, twoSynVar, tp4SynDiff}},
        {5, {join(SummaryCells(Test_Res, {7, 8, 14}), SummaryCells(Test_Res, {2}, {4, 7})), {}, 9,
             join(twoSynVar, cells(Syn_Var, {{16, 23}})), outpatientSynDiff}},
        {6, {join(SummaryCells(Test_Res, {2, 3, 7, 8, 10, 14}), SummaryCells(Test_Res, {15}, {4, 7})), {}, 7, twoSynVar,
             outpatientSynDiff}},
        {7, {join(SummaryCells(Test_Res, {2, 3, 8, 14}), SummaryCells(Test_Res, {12}, {7})), {}, 10, twoSynVar,
             outpatientSynDiff}}};
    // Places of Test_Res, then of Diff_Res. The numbers follow the tests present: test 15 accounts
    // for 2 places and test 10 for 4, hence 85 in the changes at [6,7], where both are absent.
    const std::map<int, std::pair<int, int>> zeroPlaces = {{1, {91, 0}}, {2, {89, 89}}, {3, {91, 89}}, {4, {91, 91}},
                                                           {5, {91, 89}}, {6, {91, 91}}, {7, {89, 85}}};
    // All cells with deviation 0 in the two fields, zero places included. At [6,6], 91 places and
    // 20 summary cells make 111 for Test_Res, and 91 + 7 = 98 for Diff_Res.
    const std::map<int, std::pair<int, int>> totals = {{1, {99, 0}},   {2, {112, 108}}, {3, {109, 100}}, {4, {97, 98}},
                                                       {5, {102, 98}}, {6, {111, 98}},  {7, {102, 95}}};
    for (const auto& [k, x] : table) {
        std::map<NormField, Positions> zero;
        // Collects the cells from the table itself, so the comparisons below can work in both
        // directions: nothing expected is missing and nothing else is constant.
        zvtest::ForEachSetCell(kGroup, k, [&](NormField f, int a, int b, int c) {
            if (Sd(k, f, a, b, c) == 0) zero[f].insert({f, a, b, c});
        });
        const std::string tag = "[6," + std::to_string(k) + "]";
        // Constant cells may occur in these four fields only. One in a field such as Test_SSW or
        // MSI fails here, since no later step would look at it.
        for (const auto& [f, list] : zero)
            EXPECT_TRUE(f == Test_Res || f == Diff_Res || f == Syn_Var || f == Syn_Diff) << tag << " field " << int(f);
        const Positions resZero = ZeroPlacesPresent(k, Test_Res), diffZero = ZeroPlacesPresent(k, Diff_Res);
        EXPECT_EQ(resZero.size(), static_cast<std::size_t>(zeroPlaces.at(k).first)) << tag;
        EXPECT_EQ(diffZero.size(), static_cast<std::size_t>(zeroPlaces.at(k).second)) << tag;
        EXPECT_EQ(zero[Test_Res].size(), static_cast<std::size_t>(totals.at(k).first)) << tag;
        EXPECT_EQ(zero[Diff_Res].size(), static_cast<std::size_t>(totals.at(k).second)) << tag;
        // A zero place that the element has must really be constant. Its mean of 0 is checked in
        // the loop that follows.
        for (const Position& p : resZero) EXPECT_TRUE(zero[Test_Res].count(p)) << tag;
        for (const Position& p : diffZero) EXPECT_TRUE(zero[Diff_Res].count(p)) << tag;
        // the item counts hold the counts of a fully answered test; the rest mean 0
        for (const auto& [f, a, b, c] : zero[Test_Res]) {
            // Whatever is constant but no zero place has to be an item count. It is constant
            // because each person answered the whole test, so the mean is the number of items: 6
            // at [8][2][3] and 36 at [15][2][4].
            const bool item = !resZero.count({f, a, b, c});
            EXPECT_EQ(Mean(k, f, a, b, c), item ? zvtest::FullTestItemCount(a, c) : 0) << Where(k, f, a, b, c);
            if (item) {
                EXPECT_TRUE(b == Situations(a) + 1 && (c == 3 || c == 4 || c == 7)) << Where(k, f, a, b, c);
            }
            // At [6,3] the list is empty, so a membership check would reject each item count
            // there. The steps after the loop take its place.
            if (item && k != 3) {
                EXPECT_TRUE(x.testRes.count({f, a, b, c})) << Where(k, f, a, b, c);
            }
        }
        // The opposite direction: each listed cell must be constant, where the loop above asked
        // that each constant item count be listed.
        for (const Position& p : x.testRes) EXPECT_TRUE(zero[Test_Res].count(p)) << tag;
        // If a count is the same for all persons at both time points, its change is 0. The mean
        // must therefore be 0 for summary cells as well, unlike in Test_Res.
        for (const auto& [f, a, b, c] : zero[Diff_Res]) {
            EXPECT_EQ(Mean(k, f, a, b, c), 0) << Where(k, f, a, b, c);
            if (diffZero.count({f, a, b, c})) continue;
            EXPECT_TRUE(b == Situations(a) + 1 && (c == 3 || c == 4 || c == 7)) << Where(k, f, a, b, c);
            if (!x.diffRes.empty()) {
                EXPECT_TRUE(x.diffRes.count({f, a, b, c})) << Where(k, f, a, b, c);
            }
        }
        // Where only a number is known, the cells beyond the zero places are counted. Their
        // position in a summary row was already checked in the loop above.
        if (x.chosenDiff > 0) {
            EXPECT_EQ(zero[Diff_Res].size() - diffZero.size(), static_cast<std::size_t>(x.chosenDiff)) << tag;
        }
        // Compares complete sets. At [6,1] the expected set for Syn_Diff is empty, in line with an
        // element that has no change cells.
        EXPECT_EQ(zero[Syn_Var], x.synVar) << tag;
        EXPECT_EQ(zero[Syn_Diff], x.synDiff) << tag;
        for (const Positions* list : {&zero[Syn_Var], &zero[Syn_Diff]})
            for (const auto& [f, a, b, c] : *list) EXPECT_EQ(Mean(k, f, a, b, c), 0) << Where(k, f, a, b, c);
    }
    // [6,3]: the 14 item counts of the offender total sample and [2,2,3];
    // every one of tests 2, 6, 7, 8, 9, 14 and 15 has one, the rest lie in tests 2 and 6
    Positions tp3 = join(SummaryCells(Test_Res, {7, 8, 9, 14}), SummaryCells(Test_Res, {15}, {4, 7}));
    // Brings the known cells to 15. The total of 109 constant Test_Res cells less 91 zero places
    // leaves 18, so three more exist, and the loop below accepts them only in tests 2 and 6.
    tp3.insert({Test_Res, 2, 2, 3});
    tp3.erase({Test_Res, 9, 2, 3});
    tp3.insert({Test_Res, 9, 2, 3});
    std::set<int> testsWithOne;
    for (int t = 1; t <= 15; ++t)
        for (int c : {3, 4, 7})
            if (N(3, Test_Res, t, Situations(t) + 1, c) > 0 && Sd(3, Test_Res, t, Situations(t) + 1, c) == 0 &&
                Mean(3, Test_Res, t, Situations(t) + 1, c) != 0) {
                // Reached only for a mean other than 0, which keeps zero places out of the set:
                // those have deviation 0 too, but are no item counts.
                testsWithOne.insert(t);
                if (!tp3.count({Test_Res, t, Situations(t) + 1, c})) {
                    EXPECT_TRUE(t == 2 || t == 6) << t << "," << c;
                }
            }
    for (const Position& p : tp3) EXPECT_EQ(Sd(3, std::get<0>(p), std::get<1>(p), std::get<2>(p), std::get<3>(p)), 0);
    EXPECT_EQ(testsWithOne, (std::set<int>{2, 6, 7, 8, 9, 14, 15}));
}

// Checks the signs, where a lost or added minus would leave counts and deviations untouched. Most
// of the test counts or lists negative means; the later part does the same for means and
// deviations of exactly 0 or 1.
TEST_F(Group6ReferenceValues, NegativeMeansAndExactZeros)
{
    // negative means per element and field, as counted by the description
    // (-1: the field's count is not stated)
    const auto negatives = [](int k, NormField f) {
        // The count has to be asked first, so that the content of absent cells does not enter the
        // number.
        int n = 0;
        ForEachPosition(f, [&](int a, int b, int c) { n += N(k, f, a, b, c) > 0 && Mean(k, f, a, b, c) < 0; });
        return n;
    };
    // Several entries are named cell by cell further down: the 5 of Test_Res and the 3 of Syn_Var
    // at [6,1], and the 10 of 11 prognosis changes at [6,3] and [6,4], where scale 3 is the
    // exception.
    const std::vector<std::tuple<int, NormField, int>> counts = {
        {1, Anam_RDQ, 0}, {1, Anam_RDQ_korr, 0}, {1, Test_RDQ, 0}, {1, Test_SSW, 360}, {1, Test_Res, 5},
        {1, Syn_Var, 3}, {1, MSI, 0}, {1, prognose_vergleich_s, 0}, {1, prognose_vergleich_f, 0},
        {2, Anam_Diff_RDQ, 5}, {2, Anam_Diff_RDQ_korr, 3}, {2, Diff_Res, 445}, {2, Diff_RDQ, 27}, {2, Diff_SSW, 313},
        {2, diff_prognose_vergleich_s, 9}, {2, diff_prognose_vergleich_f, 9}, {2, Syn_Diff, 102}, {2, Test_SSW, 341},
        {2, Test_Res, 3}, {2, Syn_Var, 2}, {2, Anam_RDQ, 0}, {2, Test_RDQ, 0}, {2, MSI, 0},
        {3, Test_SSW, 368}, {3, Diff_Res, 416}, {3, Diff_SSW, 320}, {3, Syn_Diff, 92}, {3, Syn_Var, 2},
        {3, Test_Res, 5}, {3, diff_prognose_vergleich_s, 10}, {3, diff_prognose_vergleich_f, 10},
        {4, Test_SSW, 364}, {4, Diff_Res, 486}, {4, Diff_SSW, 316}, {4, Syn_Diff, 101}, {4, Syn_Var, 2},
        {4, Test_Res, 3}, {4, diff_prognose_vergleich_s, 10}, {4, diff_prognose_vergleich_f, 10},
        {7, Anam_RDQ, 0}, {7, Anam_RDQ_korr, 0}, {7, Test_RDQ, 0}, {7, prognose_vergleich_s, 0},
        {7, prognose_vergleich_f, 0}, {7, MSI, 0}};
    for (const auto& [k, f, expected] : counts)
        EXPECT_EQ(negatives(k, f), expected) << "[6," << k << "] field " << int(f);
    // [6,1]: the five Test_Res cells and the three synopsis facets
    for (const auto& [t, r, c] :
         std::vector<std::array<int, 3>>{{12, 0, 2}, {12, 1, 2}, {12, 2, 2}, {13, 0, 2}, {13, 1, 2}})
        EXPECT_LT(Mean(1, Test_Res, t, r, c), 0) << t << "," << r << "," << c;
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{10, 5}, {16, 9}, {17, 4}})
        EXPECT_LT(Mean(1, Syn_Var, r, c), 0);
    // [6,3], [6,4]: negative Test_Res means only in column 2 of test 12;
    // every prognosis change negative but that of scale 3
    for (int k : {3, 4}) {
        // In row 0 the column is the scale, so there it must be 2; in rows 1 and 2 any column from
        // 1 up is accepted. How many such means exist is fixed by the table above, with 5 at [6,3]
        // and 3 at [6,4].
        ForEachPosition(Test_Res, [&](int a, int b, int c) {
            if (N(k, Test_Res, a, b, c) > 0 && Mean(k, Test_Res, a, b, c) < 0) {
                EXPECT_TRUE(a == 12 && (b == 0 ? c == 2 : b <= 2 && c >= 1)) << Where(k, Test_Res, a, b, c);
            }
        });
        for (NormField f : {diff_prognose_vergleich_s, diff_prognose_vergleich_f})
            for (int s = 1; s <= 11; ++s) EXPECT_EQ(Mean(k, f, s) < 0, s != 3) << Where(k, f, s);
        // These are both negative Syn_Var means of the two elements, as the table above counts 2
        // for each. The change field must be negative at the same positions, among its many
        // others.
        for (const auto& [r, c] : std::vector<std::pair<int, int>>{{10, 5}, {17, 4}}) {
            EXPECT_LT(Mean(k, Syn_Var, r, c), 0);
            EXPECT_LT(Mean(k, Syn_Diff, r, c), 0);
        }
        // Diff_RDQ: 37 scale cells and the situation cells named
        int scales = 0;
        // Packs test and situation into one number, 100 * test + situation, so 1201 is situation 1
        // of test 12. At [6,4] this is the quoted Diff_RDQ cell with mean -6.75.
        std::set<int> situations;
        ForEachPosition(Diff_RDQ, [&](int a, int b, int c) {
            // Zero means are left out together with the positive and absent ones, so just true
            // negatives are counted.
            if (N(k, Diff_RDQ, a, b, c) == 0 || Mean(k, Diff_RDQ, a, b, c) >= 0) return;
            if (b == 0) {
                ++scales;
            } else {
                situations.insert(100 * a + b);
            }
        });
        EXPECT_EQ(scales, 37) << k;
        // Situation 1 of test 10 is negative in both elements; [6,4] adds situation 1 of tests 2,
        // 3 and 12.
        const std::set<int> named = k == 3 ? std::set<int>{1001} : std::set<int>{201, 301, 1001, 1201};
        EXPECT_EQ(situations, named) << k;
    }
    // [6,7]: 1,244 negative means over the fields named
    int total = 0;
    zvtest::ForEachSetCell(kGroup, 7, [&](NormField f, int a, int b, int c) { total += Mean(7, f, a, b, c) < 0; });
    EXPECT_EQ(total, 1244);
    // Eleven fields with at least one negative mean at [6,7]. The six fields listed with 0 for
    // this element in the table above must stay out of this list.
    for (NormField f : {Anam_Diff_RDQ, Anam_Diff_RDQ_korr, Diff_Res, Diff_RDQ, Diff_SSW, diff_prognose_vergleich_s,
                        diff_prognose_vergleich_f, Syn_Diff, Test_SSW, Syn_Var, Test_Res})
        EXPECT_GT(negatives(7, f), 0) << int(f);

    // Means of exactly 0 with a deviation above 0, and means and deviations of exactly 1.
    std::map<int, Positions> zeroMean, oneMean, oneSd;
    for (int k = 1; k <= 7; ++k)
        zvtest::ForEachSetCell(kGroup, k, [&](NormField f, int a, int b, int c) {
            // The condition on the deviation leaves out the constant cells, which the test before
            // this one covers. What remains are values that vary but balance out, such as Diff_Res
            // [5][4][3] at [6,2] with mean 0, deviation 2.202 and 67 persons.
            if (Mean(k, f, a, b, c) == 0 && Sd(k, f, a, b, c) > 0) zeroMean[k].insert({f, a, b, c});
            if (Mean(k, f, a, b, c) == 1) oneMean[k].insert({f, a, b, c});
            if (Sd(k, f, a, b, c) == 1) oneSd[k].insert({f, a, b, c});
        });
    EXPECT_TRUE(zeroMean[1].empty());
    EXPECT_EQ(zeroMean[2], (Positions{{Diff_Res, 5, 4, 3}, {Diff_Res, 7, 1, 1}, {Diff_Res, 12, 1, 10},
                                      {Syn_Diff, 11, 3, 0}, {Syn_Diff, 11, 6, 0}}));
    // Means of exactly 1 are legitimate and look like fillers, so the few at [6,2] are named; both
    // belong to Test_Res.
    EXPECT_EQ(oneMean[2], (Positions{{Test_Res, 5, 3, 6}, {Test_Res, 12, 1, 3}}));
    EXPECT_EQ(oneSd[2], (Positions{{Test_SSW, 8, 1, 3}}));
    EXPECT_EQ(zeroMean[6], (Positions{{Diff_Res, 15, 1, 3}}));
    EXPECT_EQ(zeroMean[7].size(), 7u);
    EXPECT_TRUE(zeroMean[7].count({Diff_SSW, 2, 0, 1}));
    // In a status field a varying value would seldom average exactly 0. All seven cells at [6,7]
    // must therefore belong to change fields.
    for (const auto& [f, a, b, c] : zeroMean[7]) EXPECT_TRUE(zvtest::IsChangeField(f)) << Where(7, f, a, b, c);
    // exact zeros of the changes at [6,3] and [6,4]: 104 and 102 Diff_Res means, one Diff_SSW mean at [6,3]
    for (const auto& [k, f, expected] :
         std::vector<std::tuple<int, NormField, int>>{
             {3, Diff_Res, 104}, {4, Diff_Res, 102}, {3, Diff_SSW, 1}, {4, Diff_SSW, 0}}) {
        // Constant cells are included here, unlike in zeroMean. At [6,3], 100 of the 104 zero
        // means are the constant cells counted earlier, which leaves four that vary; at [6,4] it
        // is 102 less 98, again four.
        int zeros = 0;
        ForEachPosition(f, [&](int a, int b, int c) { zeros += N(k, f, a, b, c) > 0 && Mean(k, f, a, b, c) == 0; });
        EXPECT_EQ(zeros, expected) << "[6," << k << "] field " << int(f);
    }
    // In Test_SSW at these two elements no mean and no deviation is exactly 0 or 1, so a cell left
    // at such a default value would stand out.
    for (int k : {3, 4})
        ForEachPosition(Test_SSW, [&](int a, int b, int c) {
            if (N(k, Test_SSW, a, b, c) == 0) return;
            for (double v : {0.0, 1.0}) {
                EXPECT_NE(Mean(k, Test_SSW, a, b, c), v) << Where(k, Test_SSW, a, b, c);
                EXPECT_NE(Sd(k, Test_SSW, a, b, c), v) << Where(k, Test_SSW, a, b, c);
            }
        });
    // [6,7]: seven synopsis means beyond 1000 either way, in rows 9, 12, 15 and 17
    std::set<int> rows;
    // Counts the cells, while the set keeps the rows they lie in; several cells may share a row.
    // The income-sized means belong here, such as 13693.613 in row 9 and -7996.811 in row 17.
    int far = 0;
    for (NormField f : {Syn_Var, Syn_Diff})
        ForEachPosition(f, [&](int a, int b, int) {
            if (N(7, f, a, b) == 0 || (Mean(7, f, a, b) >= -1000 && Mean(7, f, a, b) <= 1000)) return;
            ++far;
            rows.insert(a);
        });
    EXPECT_EQ(far, 7);
    EXPECT_EQ(rows, (std::set<int>{9, 12, 15, 17}));
}

// Fails only if mean, deviation and count all agree. Two of the three may well be equal: Syn_Var
// [3][6] has mean 0 and deviation 0 in both elements and differs just in its count, 712 against
// 629. The walk follows the cells of [6,5], so those found only at [6,6], such as the changes of
// test 15, are not looked at.
TEST_F(Group6ReferenceValues, NoTripletAtBothOutpatientMiddleAndEnd)
{
    zvtest::ForEachSetCell(kGroup, 5, [&](NormField f, int a, int b, int c) {
        EXPECT_FALSE(Mean(6, f, a, b, c) == Mean(5, f, a, b, c) && Sd(6, f, a, b, c) == Sd(5, f, a, b, c) &&
                     N(6, f, a, b, c) == N(5, f, a, b, c))
            << Where(5, f, a, b, c);
    });
}

// ---------------------------------------------------------------------------
// Change counts

TEST_F(Group6ReferenceValues, ChangeCountsAgainstTheirStatusCounts)
{
    // Number of cells per element and field in which more persons have a change value than a
    // status value.
    std::map<std::pair<int, NormField>, int> above;
    for (int k = 2; k <= 7; ++k)
        for (const auto& [change, status] : kChangeTwins)
            ForEachPosition(change, [&](int a, int b, int c) {
                const double n = N(k, change, a, b, c);
                if (n == 0) return;
                const double s = N(k, status, a, b, c);
                // A change cell without its status cell is an error by itself. ASSERT_GT returns
                // from the callback only, so the comparison is dropped for this cell and the walk
                // goes on with the next one.
                ASSERT_GT(s, 0) << Where(k, change, a, b, c);
                // Has to stand before the early return below. At [6,3] and [6,6] the test fields
                // leave the callback there, and the numbers expected for [6,3] after the loop
                // would otherwise stay 0.
                if (n > s) ++above[{k, change}];
                // termination interviews count at the end of each setting
                if ((k == 3 || k == 6) && IsTestField(change)) return;
                // At [6,4] the change count is strictly smaller in each cell, as in the first
                // synopsis facet with 208 against 649. In the other elements checked here the two
                // may be equal, such as 203 and 203 at [6,2].
                if (k == 4) {
                    EXPECT_LT(n, s) << Where(k, change, a, b, c);
                } else {
                    EXPECT_LE(n, s) << Where(k, change, a, b, c);
                }
            });
    // So at [6,3] 505 of the 810 Diff_Res cells and 366 of the 597 Diff_SSW cells count more
    // persons than their status cells.
    EXPECT_EQ((above[{3, Diff_Res}]), 505);
    EXPECT_EQ((above[{3, Diff_SSW}]), 366);
    for (int d = 1; d <= 17; ++d) {
        // A plain case of the excess: all 17 scales of test 1 have 206 persons in the change field
        // and 199 in the status field.
        EXPECT_EQ(N(3, Diff_RDQ, 1, 0, d), 206) << d;
        EXPECT_EQ(N(3, Test_RDQ, 1, 0, d), 199) << d;
    }
    // The same at the other end of a setting, with 451 against 347 persons in the quoted rows.
    EXPECT_GT(N(6, Diff_RDQ, 1, 0, 1), N(6, Test_RDQ, 1, 0, 1));
}

// ---------------------------------------------------------------------------
// Rules by construction and the part relation to group 4

TEST_F(Group6ReferenceValues, TheRepeatsByConstructionHoldInEveryElement)
{
    // The helper returns how many comparisons it made. The lower limit of 50 keeps an element from
    // passing merely because no cells were found to compare.
    for (int k = 1; k <= 7; ++k)   // the checks found their cells
        EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, k, k != 1 && k != 4), 50) << "[6," << k << "]";
    // the fact check leaves topic 10 as it is at the inpatient end
    ExpectCell({6, 3, Anam_RDQ_korr, 10, 0, 0, Mean(3, Anam_RDQ, 10), Sd(3, Anam_RDQ, 10), N(3, Anam_RDQ, 10)});
}

// Group 4 contains groups 5 and 6. Two things follow for each cell: the parts cannot count more
// persons than the whole, and a value that is constant in the whole is constant in a part.
TEST_F(Group6ReferenceValues, EveryCellIsACellOfTheOffenderTotalSample)
{
    for (int k = 1; k <= 7; ++k) {
        int constant = 0;
        zvtest::ForEachSetCell(kGroup, k, [&](NormField f, int a, int b, int c) {
            const double whole = NormElement(T_NNN[4][k], f, a, b, c);
            // The sum may stay below the whole, so this is no equality. Where group 5 lacks the
            // cell its count adds 0.
            EXPECT_GE(whole, N(k, f, a, b, c) + NormElement(T_NNN[5][k], f, a, b, c)) << Where(k, f, a, b, c);
            EXPECT_GT(whole, 0) << Where(k, f, a, b, c);
        });
        zvtest::ForEachSetCell(4, k, [&](NormField f, int a, int b, int c) {
            // Starts from the constant cells of group 4 and skips those in which group 6 has
            // nobody. The reverse does not hold: a value can be constant in group 6 and vary in
            // the total sample, so such cells are not compared.
            if (NormElement(T_DEV[4][k], f, a, b, c) != 0 || N(k, f, a, b, c) == 0) return;
            ++constant;
            EXPECT_EQ(Sd(k, f, a, b, c), 0) << Where(k, f, a, b, c);
            EXPECT_EQ(Mean(k, f, a, b, c), NormElement(T_MEA[4][k], f, a, b, c)) << Where(k, f, a, b, c);
        });
        // Ensures that the comparison above ran on a fair number of cells. If group 4 showed no
        // constant cells, the loop would pass without checking anything.
        EXPECT_GT(constant, 50) << "[6," << k << "]";
    }
    // The change cells of scale 2 of test 10 at [6,2] hold group 4's triplets:
    // group 5 never answers that scale.
    ExpectCell({6, 2, Diff_Res, 10, 0, 2, 3.667, 27.747, 18});
    // Covers the scale itself in row 0 and its values in the other rows, for all three change
    // fields of the tests.
    const std::vector<Position> scale2 = {{Diff_Res, 10, 0, 2}, {Diff_Res, 10, 1, 2}, {Diff_Res, 10, 4, 2},
                                          {Diff_SSW, 10, 0, 2}, {Diff_SSW, 10, 1, 2}, {Diff_RDQ, 10, 0, 2}};
    for (const auto& [f, a, b, c] : scale2) {
        // Here the expected values come from group 4's tables, so the check is one of agreement
        // between the groups. The literal row before it ties the first of these cells to known
        // numbers.
        ExpectCell({6, 2, f, a, b, c, NormElement(T_MEA[4][2], f, a, b, c), NormElement(T_DEV[4][2], f, a, b, c),
                    NormElement(T_NNN[4][2], f, a, b, c)});
        // With nobody from group 5 in the cell, group 6 is the whole of it, which is why all three
        // numbers agree and not the count alone.
        EXPECT_EQ(NormElement(T_NNN[5][2], f, a, b, c), 0);
    }
    // MSI [8][1] rests on group 6 alone in these five elements, so group 4 must repeat its
    // triplet. [6,3] and [6,4] are not part of the statement.
    for (int k : {1, 2, 5, 6, 7})
        ExpectCell({4, k, MSI, 8, 1, 0, Mean(k, MSI, 8, 1), Sd(k, MSI, 8, 1), N(k, MSI, 8, 1)});
    EXPECT_LE(N(1, MSI, 2, 0), 173);
}

// ---------------------------------------------------------------------------
// T-values against the loaded cells

TEST_F(Group6ReferenceValues, TValuesAgainstTheLoadedCells)
{
    // A reference to the global interview slot, not a copy. The scores written below change shared
    // data.
    Befragung& r = Interviews[2];
    // Marks all scores as missing first, so that values left in the slot by other code cannot take
    // part in the computation.
    FillAll(r.TestScores, MissingValueD);
    r.TestScores[0][1][0][0] = 145;   // "KV-S" RDQ: (145 - 124.955) / 20.406 * 10 + 50 = 59.82
    auto t = std::make_unique<TNormRecord>();
    ComputeTValueRecord(6, 3, r, *t);
    // The computed 59.82 is rounded to a whole T-value, giving 60.
    EXPECT_EQ(t->Test_Res[1][0][0], 60);
    // The cell has mean 23 and deviation 0 at [6,3]. The formula would divide by 0, as 0 / 0 for a
    // score of 23 and as 7 / 0 for 30, so a score equal to the mean and one away from it must both
    // come out as missing.
    for (double x : {23.0, 30.0}) {   // a cell with deviation 0
        r.TestScores[0][2][2][3] = x;
        ComputeTValueRecord(6, 3, r, *t);
        EXPECT_EQ(t->Test_Res[2][2][3], MissingValueD) << x;
    }
    // Sets the shared slot back to missing scores, so that the 145 and the 30 do not stay behind.
    // The risk load functions below take their value as an argument.
    FillAll(r.TestScores, MissingValueD);
    // the risk load of a case against the outpatient end: (50 - 42.478) / 14.461 * 10 + 50 = 55.2
    EXPECT_EQ(RiskLoadTValueSB(6, 6, 50), 55);
    // 52.54 becomes 53, which shows rounding to the nearest number; cutting off the decimals would
    // give 52. The case before it, 55.2, could not tell the two apart.
    EXPECT_EQ(RiskLoadTValueFB(6, 6, 50), 53);   // (50 - 46.277) / 14.631 * 10 + 50 = 52.54
}

// ---------------------------------------------------------------------------
// Loading

TEST(Group6ReferenceLoading, EachProcedureWritesOnlyItsOwnElement)
{
    // The order matters: the position in the list plus 1 is taken as the element number. The
    // counts are the element totals from the first test of this group and have to be changed
    // together with them.
    const std::vector<std::pair<void (*)(), int>> procedures = {
        {&T_MSN_Werte_6_1, 1942}, {&T_MSN_Werte_6_2, 3652}, {&T_MSN_Werte_6_3, 3715}, {&T_MSN_Werte_6_4, 3768},
        {&T_MSN_Werte_6_5, 3719}, {&T_MSN_Werte_6_6, 3777}, {&T_MSN_Werte_6_7, 3628}};
    for (std::size_t i = 0; i < procedures.size(); ++i)
        zvtest::ExpectWritesOnlyItsElement(procedures[i].first, kGroup, static_cast<int>(i) + 1, procedures[i].second);
}

} // namespace reference_group6_test
