// The built-in reference values of comparison group 5, the violent
// offenders, at its seven time points.
//
// The expected numbers are written down from the description of the
// reference sample (cells per section and test, the quoted cells, the count
// ranges and statements, the cells with deviation 0 and the cells named as
// unset), independently of the tool that wrote the tables.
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

namespace reference_group5_test {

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

// Serves as the first index into T_MEA, T_DEV and T_NNN; the second index is the time point k, 1
// to 7. Failure labels write such an element as [5,k].
constexpr int kGroup = 5;
using Position = std::tuple<NormField, int, int, int>;
using Positions = std::set<Position>;

// The trailing indexes default to 0, so a field with one index such as Anam_RDQ and one with three
// such as Test_Res are read through the same call. Mean, Sd and N must take the indexes in the
// same order, because the tests combine all three for one cell.
double Mean(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_MEA[kGroup][k], f, a, b, c); }
double Sd(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_DEV[kGroup][k], f, a, b, c); }
// The count also decides whether a cell exists: throughout the tests a count above 0 means the
// cell is set, and 0 means this sample has no values there. Read the count before relying on the
// mean or deviation of a cell that may be unset.
double N(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_NNN[kGroup][k], f, a, b, c); }

// Binds the group, so the tests pass just the time point. The visitor is taken by value, so a
// lambda that collects results has to capture its containers by reference, as the callers here do.
template <class Visit>
void ForEachSetCell(int k, Visit visit)
{
    // The qualified name is needed to reach the shared helper, which also takes the group; this
    // function has the same name.
    zvtest::ForEachSetCell(kGroup, k, visit);
}

// Builds the cell's label for failure messages. Without it, a mismatch inside the nested loops
// would show two numbers but not the cell they came from.
std::string Where(int k, NormField f, int a = 0, int b = 0, int c = 0) { return CellName(kGroup, k, f, a, b, c); }

// Tells whether the first index of a field is a test number. For other fields that index is an
// anamnesis topic, a prognosis scale or a synopsis row, so a condition on test numbers has to ask
// this first.
bool IsTestField(NormField f)
{
    return f == Test_Res || f == Test_RDQ || f == Test_SSW || f == Diff_Res || f == Diff_RDQ || f == Diff_SSW;
}

// The cells of element [5,k] with count n.
Positions CellsWithCount(int k, double n)
{
    // Each position carries three indexes, with 0 in those its field doesn't use, so the expected
    // sets must be written the same way, for example {MSI, 2, 0, 0}. The exact comparison of
    // doubles works because counts are whole numbers.
    Positions out;
    ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
        if (N(k, f, a, b, c) == n) out.insert({f, a, b, c});
    });
    return out;
}

// The suites built on this type share the loading done by the base class and mostly only read the
// tables. The loading test at the end of the file is a plain TEST instead, since it runs the
// loading procedures itself.
class Group5ReferenceValues : public zvtest::LoadedReferenceValues {};

// ---------------------------------------------------------------------------
// Which cells exist

TEST_F(Group5ReferenceValues, CellsPerElementAndSection)
{
    // Anam RDQ, RDQ korr, DIFF RDQ, DIFF RDQ korr, Tests RES, DIM RDQ, SIT RDQ,
    // SSW, Diff RES, Diff DIM RDQ, Diff SIT RDQ, Diff SSW, the four prognosis
    // sections, Synopse Var, Synopse Diff, MSI.
    const std::map<int, std::array<int, 19>> sections = {
        {1, {23, 22, 0, 0, 880, 110, 25, 653, 0, 0, 0, 0, 11, 11, 0, 0, 162, 0, 1}},
        {2, {23, 22, 23, 22, 714, 90, 21, 526, 675, 90, 21, 493, 11, 11, 11, 11, 158, 158, 0}},
        {3, {24, 23, 23, 22, 803, 100, 22, 590, 730, 100, 22, 530, 11, 11, 11, 11, 159, 159, 0}},
        {4, {23, 22, 22, 21, 803, 100, 22, 590, 675, 90, 21, 493, 11, 11, 11, 11, 162, 158, 0}},
        {5, {23, 22, 23, 22, 847, 110, 22, 617, 675, 90, 21, 493, 11, 11, 11, 11, 162, 162, 0}},
        {6, {24, 23, 23, 22, 803, 100, 22, 588, 675, 90, 21, 493, 11, 11, 11, 11, 162, 162, 0}},
        {7, {25, 24, 23, 22, 769, 100, 22, 563, 568, 71, 19, 430, 11, 11, 11, 11, 162, 162, 0}}};
    // Each total is the sum of its section row: for [5,1] that is 23 + 22 + 880 + 110 + 25 + 653 +
    // 11 + 11 + 162 + 1 = 1898. A new or removed cell therefore changes a section, this total, the
    // group total below and the list in the loading test.
    const std::map<int, int> totals = {{1, 1898}, {2, 3080}, {3, 3351}, {4, 3246}, {5, 3333}, {6, 3252}, {7, 3004}};
    int group = 0;
    for (const auto& [k, expected] : sections) {
        // The order of the 19 numbers is fixed by CountSections and must match the section list
        // above. Comparing whole arrays makes a failure print the complete row, which shows at
        // once which section moved.
        const std::array<int, 19> got = zvtest::CountSections(kGroup, k);
        EXPECT_EQ(got, expected) << "[5," << k << "]";
        EXPECT_EQ(CountAll(kGroup, k), totals.at(k)) << "[5," << k << "]";
        group += CountAll(kGroup, k);
    }
    // Adds up the seven totals, 1898 + 3080 + 3351 + 3246 + 3333 + 3252 + 3004.
    EXPECT_EQ(group, 21164);
}

// Splits the section counts down to single tests, so a cell lost in one test and gained in another
// is still found. The two tables agree: at [5,1] the Test_Res numbers of tests 1 to 15 add up to
// 880, and the Test_RDQ numbers to 135, which the sections list as 110 DIM and 25 SIT cells.
TEST_F(Group5ReferenceValues, CellsPerTestAndField)
{
    // Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW of a test:
    // the offender patterns, test 10 without scale 2, and test 12 without
    // situation 1 from the end of the inpatient treatment on.
    const std::map<int, std::array<int, 6>> pattern = {
        {1, {180, 23, 144, 180, 23, 144}}, {2, {90, 18, 53, 90, 18, 53}},  {3, {90, 18, 53, 90, 18, 53}},
        {4, {66, 12, 51, 66, 12, 51}},     {5, {99, 13, 84, 99, 13, 84}},  {6, {32, 5, 25, 25, 5, 19}},
        {7, {41, 8, 31, 40, 8, 31}},       {8, {29, 4, 23, 20, 4, 15}},    {9, {28, 5, 18, 25, 5, 15}},
        {10, {21, 3, 14, 17, 3, 10}},      {11, {31, 1, 25, 24, 1, 19}},   {12, {55, 11, 39, 55, 11, 39}},
        {13, {32, 5, 25, 25, 5, 19}},      {14, {41, 8, 31, 40, 8, 31}},   {15, {34, 0, 25, 0, 0, 0}}};
    // The tests that have cells at a time point, held separately for the status fields and the
    // change fields, since a test can have values at k without having a change there. At [5,7],
    // test 2 is in the first set but not in the second.
    struct Element {
        std::set<int> status, change;
    };
    const std::map<int, Element> elements = {
        {1, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}}},
        {2, {{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14}}},
        {3, {{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}},
        {4, {{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14}}},
        {5, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14}}},
        {6, {{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14}}},
        {7, {{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 3, 5, 6, 7, 8, 9, 11, 13, 14}}}};
    // The order matters twice: it matches the six numbers of each pattern, and the first three
    // entries are the status fields, which the test i < 3 below relies on.
    const std::array<NormField, 6> fields = {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW};
    for (const auto& [k, x] : elements)
        for (int t = 1; t <= 20; ++t)
            for (std::size_t i = 0; i < fields.size(); ++i) {
                // Tests 16 to 20 have no pattern, and at() would throw for them. It isn't reached,
                // because no element lists them and the conditional then yields 0. Looping up to
                // 20 still proves that those tests have no cells.
                int expected = (i < 3 ? x.status : x.change).count(t) ? pattern.at(t)[i] : 0;
                // Test 12 still has situation 1 at the first time point, so it has 66 Test_Res
                // cells instead of the pattern's 55. These lines run after the pattern lookup
                // because they replace its result.
                if (k == 1 && (t == 4 || t == 12)) expected = std::array<int, 6>{66, 12, 51, 0, 0, 0}[i];
                // Test 4 loses situations 1 and 2 here. In Test_Res that is 2 rows of 11 columns,
                // 66 - 22 = 44; in Test_RDQ it is 12 - 2 = 10.
                if (k == 5 && t == 4) expected = std::array<int, 6>{44, 10, 27, 0, 0, 0}[i];
                // [12,3,8] and [12,3,9] in Diff_SSW at [5,3], in Test_SSW at [5,6] and [5,7]
                if (t == 12 && ((k == 3 && fields[i] == Diff_SSW) || (k >= 6 && fields[i] == Test_SSW)))
                    expected = 37;
                // For test 12 the exception above gives 39 - 2 = 37 cells. The same two cells
                // explain why the SSW section has 588 cells at [5,6] but 590 at [5,3], although
                // both elements hold the same tests in the status fields.
                EXPECT_EQ(CountCells(kGroup, k, fields[i], t), expected)
                    << "[5," << k << "] field " << int(fields[i]) << " test " << t;
            }
}

// Checks the gaps cell by cell. The counts above would still match if a wrong cell were filled and
// a right one left out, so the gaps are pinned to their indexes, each with a neighbouring cell
// that must exist.
TEST_F(Group5ReferenceValues, WhatTheViolentOffendersLeaveEmpty)
{
    // The gap in test 10 is expected at all seven time points, including those where the change
    // fields have no cells; there the check holds trivially.
    for (int k = 1; k <= 7; ++k) {
        // scale 2 of test 10, but its profile value [10,3,2]
        for (NormField f : {Test_Res, Diff_Res})
            for (int r : {0, 1, 4}) ExpectUnset(kGroup, k, f, 10, r, 2);
        for (NormField f : {Test_SSW, Diff_SSW})
            for (int r : {0, 1}) ExpectUnset(kGroup, k, f, 10, r, 2);
        ExpectUnset(kGroup, k, Test_RDQ, 10, 0, 2);
        ExpectUnset(kGroup, k, Diff_RDQ, 10, 0, 2);
        // Row 3 is left out of the row list above because this cell is set. Expecting a positive
        // count keeps the loop from being widened to all rows by mistake.
        EXPECT_GT(N(k, Test_Res, 10, 3, 2), 0) << k;
        // situation 1 of test 12 from time point 3 on
        if (k >= 3)
            for (NormField f : {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW}) {
                // Goes on to column 20, past the columns that situation rows use here, so a value
                // stored too far to the right is noticed as well.
                for (int c = 0; c <= 20; ++c) ExpectUnset(kGroup, k, f, 12, 1, c);
                if (f == Test_SSW || f == Diff_SSW) ExpectUnset(kGroup, k, f, 12, 2, 0);
            }
    }
    // Situation 1 does exist at the first time point, so its absence from time point 3 on is a
    // property of the later samples and not of the test itself.
    EXPECT_GT(N(1, Test_Res, 12, 1, 0), 0);
    // test 4 at the outpatient middle: its whole-test rows, no situation
    ExpectUnset(kGroup, 5, Test_RDQ, 4, 1, 0);
    // Together with the line before, this separates the two kinds of Test_RDQ cells: [4,0,c]
    // belongs to the whole test and stays, while [4,1,0] belongs to a situation and is gone.
    EXPECT_GT(N(5, Test_RDQ, 4, 0, 1), 0);
    // These are the 22 cells by which Test_Res falls from 66 to 44 in the pattern test: rows 1 and
    // 2, columns 0 to 10.
    for (int r : {1, 2})
        for (int c = 0; c <= 10; ++c) {
            ExpectUnset(kGroup, 5, Test_Res, 4, r, c);
            ExpectUnset(kGroup, 5, Test_SSW, 4, r, c);
        }
    ExpectUnset(kGroup, 5, Test_SSW, 4, 3, 8);
    // the follow-up has status cells of test 2 but no change cell
    EXPECT_EQ(CountCells(kGroup, 7, Test_Res, 2), 90);
    // A change needs values from two time points, so the change fields can be empty for a test
    // whose status cells are complete.
    for (NormField f : {Diff_Res, Diff_RDQ, Diff_SSW}) EXPECT_EQ(CountCells(kGroup, 7, f, 2), 0);
}

// Compares the set cells of the fields outside the tests in both directions: an index in the lists
// must have a count, and any other index in the scanned range must have none.
TEST_F(Group5ReferenceValues, AnamnesisSynopsisPrognosisAndMsiIndexes)
{
    // topics of Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr
    const std::map<int, std::array<const char*, 4>> topics = {
        {1, {"0-21, 23", "0-19, 21, 23", "", ""}},
        {2, {"0-21, 23", "0-19, 21, 23", "0-21, 23", "0-19, 21, 23"}},
        {3, {"0-21, 23-24", "0-19, 21, 23-24", "0-21, 23", "0-19, 21, 23"}},
        {4, {"0-21, 23", "0-19, 21, 23", "0-9, 11-21, 23", "0-9, 11-19, 21, 23"}},
        {5, {"0-21, 23", "0-19, 21, 23", "0-21, 23", "0-19, 21, 23"}},
        {6, {"0-21, 23-24", "0-19, 21, 23-24", "0-21, 23", "0-19, 21, 23"}},
        {7, {"0-21, 23-25", "0-19, 21, 23-25", "0-21, 23", "0-19, 21, 23"}}};
    // The order must match the four lists of each row in the topic table, because both are read
    // with the same i.
    const std::array<NormField, 4> anam = {Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr};
    for (const auto& [k, lists] : topics)
        for (std::size_t i = 0; i < anam.size(); ++i) {
            // The parser for count lists is reused to read topic lists: "0-19, 21, 23" becomes the
            // 22 numbers 0 to 19, 21 and 23, and 22 is also the RDQ korr section count at [5,1].
            const std::set<int> expected = ParseCounts(lists[i]).allowed;
            // Comparing two truth values checks presence and absence in one line. The loop runs
            // through all topics up to 25, so an unexpected topic fails just as a missing one
            // does.
            for (int t = 0; t <= 25; ++t) EXPECT_EQ(N(k, anam[i], t) > 0, expected.count(t) == 1) << Where(k, anam[i], t);
        }

    // The number of filled columns per synopsis row, with a dummy at index 0 because rows start at
    // 1. The entries add up to 162, the full synopsis count in the section table.
    const std::array<int, 19> columns = {0, 4, 7, 8, 3, 3, 5, 4, 2, 3, 16, 6, 7, 6, 14, 12, 24, 22, 16};
    for (int k = 1; k <= 7; ++k)
        for (NormField f : {Syn_Var, Syn_Diff})
            for (int r = 1; r <= 20; ++r)
                for (int c = 1; c <= 30; ++c) {
                    // The row check must come first. The array ends at index 18 while r runs to
                    // 20, so the short circuit is what prevents a read past its end.
                    bool expected = r <= 18 && c <= columns[static_cast<std::size_t>(r)];
                    const bool legalStatus = r == 12 && c >= 2 && c <= 4;
                    // Takes away row 12, columns 2 to 4. This leaves 162 - 3 = 159 cells at [5,3],
                    // which is the number in the section table.
                    if ((k == 2 || k == 3 || (k == 4 && f == Syn_Diff)) && legalStatus) expected = false;
                    // One more gap, only at time point 2: 162 - 3 - 1 = 158 cells in both synopsis
                    // fields.
                    if (k == 2 && r == 16 && c == 9) expected = false;
                    // With the three cells of row 12 this brings Syn_Diff at [5,4] to 158, while
                    // Syn_Var there stays complete at 162.
                    if (k == 4 && f == Syn_Diff && r == 11 && c == 5) expected = false;
                    // The first time point has nothing earlier to compare with, so it has no
                    // change cells. This has to stay the last exception, since it overrides
                    // everything else for Syn_Diff.
                    if (k == 1 && f == Syn_Diff) expected = false;
                    EXPECT_EQ(N(k, f, r, c) > 0, expected) << Where(k, f, r, c);
                }
    for (int k = 1; k <= 7; ++k) {
        for (int s = 1; s <= 11; ++s) {
            EXPECT_GT(N(k, prognose_vergleich_s, s), 0);
            EXPECT_GT(N(k, prognose_vergleich_f, s), 0);
            // The same rule for the prognosis: all 11 scales have a change from time point 2 on
            // and none before.
            EXPECT_EQ(N(k, diff_prognose_vergleich_s, s) > 0, k > 1);
            EXPECT_EQ(N(k, diff_prognose_vergleich_f, s) > 0, k > 1);
        }
        // Counts the whole MSI field, so a second cell anywhere in it would fail. The check after
        // the loop then says which cell the single one is.
        EXPECT_EQ(CountCells(kGroup, k, MSI), k == 1 ? 1 : 0) << k;
    }
    EXPECT_GT(N(1, MSI, 2, 0), 0);
}

// Repeats the gaps as explicit indexes instead of deriving them from patterns. A mistake in a
// pattern or list above therefore can't hide a wrong cell here.
TEST_F(Group5ReferenceValues, NamedUnsetCellsKeepTheResetState)
{
    // Element [5,2] has no entry. When a gap is filled, its position has to go from this table as
    // well as from the topic, synopsis or pattern table that describes it.
    const std::map<int, std::vector<Position>> named = {
        {1, {{Anam_RDQ, 22, 0, 0}, {Anam_RDQ, 24, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Anam_RDQ_korr, 20, 0, 0},
             {Anam_RDQ_korr, 22, 0, 0}, {Anam_RDQ_korr, 24, 0, 0}, {Anam_RDQ_korr, 25, 0, 0}}},
        {3, {{Anam_RDQ, 22, 0, 0}, {Anam_RDQ, 25, 0, 0}}},
        {4, {{Anam_RDQ, 22, 0, 0}, {Anam_RDQ, 24, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Anam_RDQ_korr, 20, 0, 0},
             {Anam_RDQ_korr, 22, 0, 0}, {Anam_RDQ_korr, 24, 0, 0}, {Anam_RDQ_korr, 25, 0, 0},
             {Anam_Diff_RDQ, 10, 0, 0}, {Anam_Diff_RDQ, 22, 0, 0}, {Anam_Diff_RDQ, 24, 0, 0},
             {Anam_Diff_RDQ, 25, 0, 0}, {Anam_Diff_RDQ_korr, 10, 0, 0}, {Anam_Diff_RDQ_korr, 20, 0, 0},
             {Anam_Diff_RDQ_korr, 22, 0, 0}, {Anam_Diff_RDQ_korr, 24, 0, 0}, {Anam_Diff_RDQ_korr, 25, 0, 0},
             {Syn_Diff, 11, 5, 0}, {Syn_Diff, 12, 2, 0}, {Syn_Diff, 12, 3, 0}, {Syn_Diff, 12, 4, 0}}},
        {5, {{Anam_RDQ, 22, 0, 0}, {Anam_RDQ, 24, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Anam_RDQ_korr, 20, 0, 0},
             {Anam_RDQ_korr, 22, 0, 0}, {Anam_RDQ_korr, 24, 0, 0}, {Anam_RDQ_korr, 25, 0, 0},
             {Anam_Diff_RDQ, 22, 0, 0}, {Anam_Diff_RDQ, 24, 0, 0}, {Anam_Diff_RDQ, 25, 0, 0},
             {Anam_Diff_RDQ_korr, 20, 0, 0}, {Anam_Diff_RDQ_korr, 22, 0, 0}, {Anam_Diff_RDQ_korr, 24, 0, 0},
             {Anam_Diff_RDQ_korr, 25, 0, 0}}},
        {6, {{Anam_RDQ, 22, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Anam_RDQ_korr, 22, 0, 0},
             {Anam_RDQ_korr, 25, 0, 0}, {Anam_Diff_RDQ, 22, 0, 0}, {Anam_Diff_RDQ, 24, 0, 0},
             {Anam_Diff_RDQ, 25, 0, 0}, {Anam_Diff_RDQ_korr, 20, 0, 0}, {Anam_Diff_RDQ_korr, 22, 0, 0},
             {Anam_Diff_RDQ_korr, 24, 0, 0}, {Anam_Diff_RDQ_korr, 25, 0, 0}, {Test_SSW, 12, 3, 8},
             {Test_SSW, 12, 3, 9}}},
        {7, {{Anam_RDQ, 22, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}}}};
    for (const auto& [k, cells] : named)
        for (const auto& [f, a, b, c] : cells) ExpectUnset(kGroup, k, f, a, b, c);
    // These four cells are set although a close relative is listed as unset: topic 20 is missing
    // only in the corrected field at [5,6], topic 24 only in the change fields, and the two cells
    // of test 12 are missing at [5,6] but present at [5,4] and [5,5].
    EXPECT_GT(N(6, Anam_RDQ, 20), 0);
    EXPECT_GT(N(6, Anam_RDQ, 24), 0);
    EXPECT_GT(N(4, Test_SSW, 12, 3, 8), 0);
    EXPECT_GT(N(5, Test_SSW, 12, 3, 9), 0);

    // Never a cell [t,0,0] in the RDQ fields, none of tests 16 to 20, no
    // synopsis row 19 or 20, no change cell at [5,1]; test 15 only in the
    // status fields and there not in Test_RDQ.
    for (int k = 1; k <= 7; ++k)
        for (NormField f : kAllFields)
            ForEachPosition(f, [&](int a, int b, int c) {
                // The flag guards the conditions on a below. Without it, a >= 16 would also hit
                // anamnesis topics such as 17 and synopsis rows 16 to 18, which do hold values.
                const bool test = IsTestField(f);
                // The sweep visits every position of the field, set or not, and only those
                // matching one of these rules must be unset. A position that matches none is left
                // alone here; its presence is checked by the tests above.
                if ((test && a >= 16) || ((f == Test_RDQ || f == Diff_RDQ) && b == 0 && c == 0) ||
                    ((f == Syn_Var || f == Syn_Diff) && a >= 19) || (k == 1 && zvtest::IsChangeField(f)) ||
                    (test && a == 15 && (f == Test_RDQ || zvtest::IsChangeField(f))) ||
                    (f == MSI && !(k == 1 && a == 2 && b == 0)))
                    ExpectUnset(kGroup, k, f, a, b, c);
            });
}

// ---------------------------------------------------------------------------
// Values the description quotes

TEST_F(Group5ReferenceValues, QuotedCellsHoldTheirExactValues)
{
    // The numbers in a row are group, time point, field, three indexes, then mean, deviation and
    // count. The first row says that topic 0 of Anam_RDQ at [5,1] has mean 101.333, deviation
    // 15.972 and count 909. Unused indexes are written as 0.
    const std::vector<Quoted> rows = {
        // [5,1]: the first cells in store order and the first cell of each later run
        {5, 1, Anam_RDQ, 0, 0, 0, 101.333, 15.972, 909},
        {5, 1, Anam_RDQ, 1, 0, 0, 91.756, 44.032, 807},
        {5, 1, Anam_RDQ, 2, 0, 0, 99.85, 42.318, 632},
        {5, 1, Anam_RDQ, 3, 0, 0, 105.163, 38.034, 815},
        {5, 1, Anam_RDQ_korr, 0, 0, 0, 108.494, 19.698, 899},
        {5, 1, Test_Res, 1, 0, 0, 115.455, 17.27, 798},
        {5, 1, Test_RDQ, 1, 0, 1, 91.741, 31.081, 798},
        {5, 1, Test_RDQ, 1, 1, 0, 116.181, 18.939, 797},
        {5, 1, Test_SSW, 1, 0, 0, -4.268, 8.645, 798},
        {5, 1, prognose_vergleich_s, 1, 0, 0, 50.519, 12.064, 880},
        {5, 1, prognose_vergleich_f, 1, 0, 0, 53.586, 12.509, 889},
        {5, 1, Syn_Var, 1, 1, 0, 0.005, 0.072, 915},
        {5, 1, MSI, 2, 0, 0, 5.8, 12.173, 10},
        {5, 1, Syn_Var, 9, 2, 0, 50428.751, 185450.721, 281},
        // [5,2]
        {5, 2, Anam_RDQ, 0, 0, 0, 103.64, 16.45, 405},
        {5, 2, Anam_RDQ_korr, 0, 0, 0, 111.577, 17.787, 404},
        {5, 2, Anam_Diff_RDQ, 0, 0, 0, -1.207, 13.102, 405},
        {5, 2, Anam_Diff_RDQ_korr, 0, 0, 0, 2.731, 10.785, 387},
        {5, 2, Test_Res, 1, 0, 0, 117.392, 18.196, 380},
        {5, 2, Test_RDQ, 1, 0, 1, 92.221, 31.178, 380},
        {5, 2, Test_RDQ, 1, 1, 0, 119.005, 19.71, 380},
        {5, 2, Test_SSW, 1, 0, 0, -3.623, 7.311, 380},
        {5, 2, Diff_Res, 1, 0, 0, 5.453, 15.156, 375},
        {5, 2, Diff_RDQ, 1, 0, 1, -2.224, 35.277, 375},
        {5, 2, Diff_RDQ, 1, 1, 0, 6.112, 18.869, 375},
        {5, 2, Diff_SSW, 1, 0, 0, -1.134, 6.506, 375},
        {5, 2, prognose_vergleich_s, 1, 0, 0, 47.426, 11.238, 404},
        {5, 2, prognose_vergleich_f, 1, 0, 0, 51.7, 13.128, 403},
        {5, 2, diff_prognose_vergleich_s, 1, 0, 0, -2.838, 4.906, 404},
        {5, 2, diff_prognose_vergleich_f, 1, 0, 0, -2.843, 5.153, 404},
        {5, 2, Syn_Var, 1, 1, 0, 1.046, 1.111, 405},
        {5, 2, Syn_Diff, 1, 1, 0, 1.046, 1.111, 405},
        {5, 2, Syn_Diff, 18, 16, 0, -13.562, 33.363, 54},
        {5, 2, Syn_Var, 9, 2, 0, 92122.991, 303548.282, 113},
        // [5,3]
        {5, 3, Anam_RDQ, 0, 0, 0, 101.504, 15.751, 700},
        {5, 3, Anam_RDQ_korr, 0, 0, 0, 113.652, 18.551, 695},
        {5, 3, Anam_Diff_RDQ, 0, 0, 0, -0.653, 9.88, 697},
        {5, 3, Anam_Diff_RDQ_korr, 0, 0, 0, 2.718, 8.413, 660},
        {5, 3, Anam_RDQ, 24, 0, 0, 84.462, 33.806, 589},
        {5, 3, Anam_RDQ_korr, 24, 0, 0, 84.462, 33.806, 589},
        {5, 3, Test_Res, 1, 0, 0, 116.076, 18.178, 578},
        {5, 3, Test_RDQ, 1, 0, 1, 91.839, 31.66, 578},
        {5, 3, Test_RDQ, 1, 1, 0, 117.021, 20.348, 576},
        {5, 3, Test_SSW, 1, 0, 0, -2.15, 6.364, 578},
        {5, 3, Diff_Res, 1, 0, 0, 2.497, 10.986, 590},
        {5, 3, Diff_RDQ, 1, 0, 1, -1.137, 23.89, 590},
        {5, 3, Diff_RDQ, 1, 1, 0, 2.65, 13.46, 588},
        {5, 3, Diff_SSW, 1, 0, 0, -0.221, 4.89, 590},
        {5, 3, prognose_vergleich_s, 1, 0, 0, 47.907, 11.666, 686},
        {5, 3, prognose_vergleich_f, 1, 0, 0, 52.058, 12.909, 687},
        {5, 3, diff_prognose_vergleich_s, 1, 0, 0, -1.87, 4.182, 684},
        {5, 3, diff_prognose_vergleich_f, 1, 0, 0, -2.008, 4.872, 690},
        {5, 3, Syn_Var, 1, 1, 0, 0.668, 1.204, 701},
        {5, 3, Syn_Diff, 1, 1, 0, 0.668, 1.204, 701},
        {5, 3, Syn_Diff, 18, 16, 0, -0.108, 19.056, 98},
        {5, 3, Syn_Var, 9, 2, 0, 61871.222, 211628.87, 167},
        {5, 3, Diff_RDQ, 12, 0, 7, 0, 0, 10},
        {5, 3, Diff_RDQ, 12, 0, 10, 0, 0, 10},
        // [5,4]
        {5, 4, Anam_RDQ, 0, 0, 0, 106.444, 17.833, 338},
        {5, 4, Anam_Diff_RDQ, 8, 0, 0, 104.281, 51.614, 153},
        {5, 4, Test_Res, 1, 0, 0, 125.225, 18.858, 262},
        {5, 4, Test_Res, 11, 2, 3, 2.707, 2.493, 345},
        {5, 4, Test_Res, 1, 9, 0, 0, 0, 263},
        {5, 4, Test_RDQ, 7, 0, 2, 188.932, 30.752, 192},
        {5, 4, Test_SSW, 1, 0, 0, -9.319, 10.205, 262},
        {5, 4, Diff_Res, 1, 0, 0, 6, 16.142, 113},
        {5, 4, Diff_SSW, 1, 0, 0, 0.46, 11.087, 113},
        {5, 4, prognose_vergleich_s, 10, 0, 0, 54.779, 16.124, 331},
        {5, 4, diff_prognose_vergleich_f, 8, 0, 0, -10.846, 8.198, 140},
        {5, 4, Syn_Var, 9, 2, 0, 37326.569, 153963.783, 218},
        {5, 4, Syn_Var, 14, 1, 0, 92.151, 61.328, 245},
        {5, 4, Syn_Diff, 14, 1, 0, 3.862, 38.893, 116},
        // [5,5]
        {5, 5, Anam_RDQ, 0, 0, 0, 113.259, 14.444, 158},
        {5, 5, Anam_Diff_RDQ, 8, 0, 0, 100.826, 63.879, 155},
        {5, 5, Test_Res, 1, 0, 0, 129.704, 18.169, 142},
        {5, 5, Test_Res, 11, 2, 3, 3.327, 2.361, 159},
        {5, 5, Test_Res, 1, 9, 0, 0, 0, 142},
        {5, 5, Test_RDQ, 7, 0, 2, 190.633, 27.773, 109},
        {5, 5, Test_SSW, 1, 0, 0, -11.405, 8.782, 142},
        {5, 5, Diff_Res, 1, 0, 0, 4.278, 15.202, 140},
        {5, 5, Diff_SSW, 1, 0, 0, -3.905, 11.077, 140},
        {5, 5, prognose_vergleich_s, 10, 0, 0, 47.78, 13.84, 158},
        {5, 5, diff_prognose_vergleich_f, 8, 0, 0, -11.181, 8.177, 145},
        {5, 5, Syn_Var, 9, 2, 0, 91846.768, 377733.343, 108},
        {5, 5, Syn_Var, 14, 1, 0, 80, 66.007, 111},
        {5, 5, Syn_Diff, 14, 1, 0, 18.476, 58.814, 84},
        // [5,6]
        {5, 6, Anam_RDQ, 0, 0, 0, 107.946, 18.234, 387},
        {5, 6, Anam_Diff_RDQ, 8, 0, 0, 89.562, 59.432, 372},
        {5, 6, Test_Res, 1, 0, 0, 127.092, 20.199, 153},
        {5, 6, Test_Res, 11, 2, 3, 1.272, 2.181, 389},
        {5, 6, Test_Res, 1, 9, 0, 0, 0, 153},
        {5, 6, Test_RDQ, 7, 0, 2, 192.97, 28.485, 102},
        {5, 6, Test_SSW, 1, 0, 0, -9.624, 9.616, 153},
        {5, 6, Diff_Res, 1, 0, 0, 5.602, 16.586, 239},
        {5, 6, Diff_SSW, 1, 0, 0, -0.911, 9.882, 239},
        {5, 6, prognose_vergleich_s, 10, 0, 0, 50.776, 14.89, 380},
        {5, 6, diff_prognose_vergleich_f, 8, 0, 0, -8.613, 8.01, 364},
        {5, 6, Syn_Var, 9, 2, 0, 37783.098, 144823.538, 286},
        {5, 6, Syn_Var, 14, 1, 0, 103.667, 59.949, 312},
        {5, 6, Syn_Diff, 14, 1, 0, 11.361, 39.854, 291},
        // [5,7]
        {5, 7, Anam_RDQ, 0, 0, 0, 110.678, 18.302, 481},
        {5, 7, Anam_Diff_RDQ, 18, 0, 0, -4.564, 34.739, 422},
        {5, 7, Anam_RDQ_korr, 25, 0, 0, 142.5, 37.039, 464},
        {5, 7, Test_Res, 1, 0, 0, 127.797, 22.699, 69},
        {5, 7, Test_Res, 2, 2, 3, 23, 0, 16},
        {5, 7, Test_Res, 1, 9, 0, 0, 0, 69},
        {5, 7, Test_Res, 10, 0, 0, 152.571, 31.095, 14},
        {5, 7, Test_Res, 14, 2, 0, 158.404, 35.256, 337},
        {5, 7, Test_Res, 14, 2, 6, 13.852, 12.621, 337},
        {5, 7, Test_RDQ, 11, 1, 0, 138.633, 37.792, 109},
        {5, 7, Test_RDQ, 14, 0, 7, 164.917, 52.641, 337},
        {5, 7, Test_RDQ, 1, 1, 0, 127.797, 21.762, 69},
        {5, 7, Test_SSW, 6, 2, 4, -50.896, 17.929, 26},
        {5, 7, Diff_Res, 1, 3, 8, 0, 2.092, 65},
        {5, 7, Diff_Res, 1, 9, 0, 0, 0, 65},
        {5, 7, Syn_Var, 9, 2, 0, 65840.746, 285196.409, 252},
        {5, 7, Syn_Var, 17, 4, 0, -8918.618, 20800.105, 233},
        {5, 7, Syn_Diff, 18, 16, 0, 13.291, 29.876, 233}};
    // A failed row doesn't have to hide the others, so keep each quotation a row of its own
    // instead of merging several into one check.
    for (const Quoted& q : rows) ExpectCell(q);
    // Single values quoted without their whole triplet.
    EXPECT_EQ(Mean(2, Syn_Diff, 9, 2), -25973.532);
    // EXPECT_EQ compares doubles exactly. That is intended: table and test write the same decimal
    // number and no arithmetic lies between them, so a tolerance would only let a changed digit
    // pass.
    EXPECT_EQ(Mean(3, Test_Res, 12, 0, 2), -8.428);
    EXPECT_EQ(N(3, Test_SSW, 12, 3, 8), 10);
    EXPECT_EQ(N(3, Diff_Res, 12, 0, 0), 10);
}

// ---------------------------------------------------------------------------
// Deviations 0 and the values 0 and 1

TEST_F(Group5ReferenceValues, DeviationZeroExactlyWhereTheSampleHasIt)
{
    using Cells = std::set<std::array<int, 3>>;
    // One row per time point. The members are filled by position in the table below, so their
    // order must not change without reordering all seven rows.
    struct Expected {
        // How many deviation-0 cells of each kind are expected. Zero places and item counts are
        // held apart because their means follow different rules: the first must be 0, the second
        // the constant number of items.
        int resZero, resItems, diffZero, diffItems, synVar, synDiff;
        Cells resListed, diffListed;    // item counts with deviation 0: all of them or those named
        // True when the listed cells are all there are, so the sets must be equal; false when the
        // list names only some and must merely be contained. At [5,1], six item cells are listed
        // but nine are expected, so resAll is false.
        bool resAll, diffAll;
        Cells synVarListed, synDiffListed;
        // One flag for both synopsis lists. At [5,3] it is false although only one Syn_Diff cell
        // is unlisted, because the Syn_Var list names just 2 of 6.
        bool synAll;
    };
    // The item counts stand in the row after the last situation, columns 3, 4 and 7. Test 8 has
    // one situation, so items({8}) gives [8,2,3], [8,2,4] and [8,2,7]. The second argument narrows
    // the columns where only some of them are constant.
    const auto items = [](std::initializer_list<int> tests, std::initializer_list<int> columns = {3, 4, 7}) {
        Cells out;
        for (int t : tests)
            for (int c : columns) out.insert({t, Situations(t) + 1, c});
        return out;
    };
    // Forms a union, so a cell named in two parts counts once. At [5,5], items of six tests give
    // 18 cells and the four single ones bring the list to the expected 22.
    const auto join = [](std::initializer_list<Cells> parts) {
        Cells out;
        for (const Cells& p : parts) out.insert(p.begin(), p.end());
        return out;
    };
    // Names 8 of the 12 Syn_Var cells at [5,2], so it can only serve as a partial list.
    const Cells synVarTp2 = {{3, 6, 0}, {16, 6, 0}, {16, 7, 0}, {16, 8, 0}, {16, 13, 0}, {16, 17, 0}, {16, 22, 0},
                             {16, 23, 0}};
    const Cells synDiffTp2 = {{1, 2, 0},  {1, 3, 0},  {1, 4, 0},  {3, 6, 0},  {13, 1, 0}, {13, 2, 0},
                              {13, 3, 0}, {15, 1, 0}, {15, 2, 0}, {16, 7, 0}, {16, 8, 0}};
    // Ten cells, the complete Syn_Diff list at time points 4, 6 and 7. At time point 5, [16,6]
    // joins them and makes eleven.
    const Cells synDiffLater = {{1, 2, 0},  {1, 3, 0},  {1, 4, 0},  {3, 6, 0},  {13, 1, 0},
                                {13, 2, 0}, {13, 3, 0}, {15, 1, 0}, {15, 2, 0}, {16, 8, 0}};
    // The count and the list of a row depend on each other: when a flag is true, the number must
    // equal the size of the list, so a change to one needs a change to the other.
    const std::map<int, Expected> table = {
        {1, {91, 9, 0, 0, 2, 0, items({8, 14}), {}, false, true, {{3, 6, 0}, {16, 8, 0}}, {}, true}},
        {2, {77, 9, 77, 14, 12, 13, items({7, 8, 14}), join({items({2, 7, 14}), items({6}, {3, 4}), {{8, 2, 3}}}),
             true, false, synVarTp2, synDiffTp2, false}},
        {3, {85, 18, 83, 16, 6, 12, join({items({7, 8, 9, 14}), {{15, 2, 4}, {15, 2, 7}}}),
             join({items({7, 14}), items({9}, {3, 4}), {{8, 2, 3}}}), false, false, {{3, 6, 0}, {16, 8, 0}},
             synDiffTp2, false}},
        {4, {85, 10, 77, 11, 3, 10, join({items({7, 14}), {{8, 2, 4}, {12, 3, 7}, {15, 2, 4}, {15, 2, 7}}}),
             join({items({2, 7, 14}), {{8, 2, 3}, {9, 2, 3}}}), true, true, {{3, 6, 0}, {16, 6, 0}, {16, 8, 0}},
             synDiffLater, true}},
        {5, {91, 22, 77, 14, 6, 11,
             join({items({2, 3, 6, 7, 8, 14}), {{9, 2, 3}, {12, 3, 7}, {15, 2, 4}, {15, 2, 7}}}),
             join({items({2, 3, 7, 14}), {{8, 2, 3}, {10, 2, 3}}}), true, true,
             {{3, 6, 0}, {16, 6, 0}, {16, 8, 0}, {16, 17, 0}, {16, 22, 0}, {16, 23, 0}},
             join({synDiffLater, {{16, 6, 0}}}), true}},
        {6, {85, 21, 77, 10, 2, 10, join({items({2, 3, 6, 7, 8, 14}), {{5, 6, 7}, {15, 2, 4}, {15, 2, 7}}}),
             join({items({2, 7, 14}), {{8, 2, 3}}}), true, true, {{3, 6, 0}, {16, 8, 0}}, synDiffLater, true}},
        {7, {83, 31, 53, 17, 2, 10, join({items({2, 3, 5, 6, 7, 8, 9, 10, 13, 14}), {{12, 3, 7}}}),
             join({items({3, 5, 7, 14}), items({9, 13}, {3, 4}), {{8, 2, 3}}}), true, true,
             {{3, 6, 0}, {16, 8, 0}}, synDiffLater, true}}};
    // Test 10 as the violent offenders answer it, without scale 2.
    const std::map<int, double> test10Items = {{3, 6}, {4, 10}, {7, 10}};
    // Places where mean and deviation are both 0, for example [1,9,0], quoted above with 0, 0 and
    // count 263 at [5,4]. They are copied into a Cells set to make the lookup below simple.
    const auto zero = zvtest::ZeroPlaces();
    const Cells zeroPlaces(zero.begin(), zero.end());
    for (const auto& [k, x] : table) {
        const std::string where = "[5," + std::to_string(k) + "]";
        std::map<NormField, int> zeros;
        Cells resItems, diffItems, synVar, synDiff, rdq;
        // Sorts each deviation-0 cell into exactly one group and checks its mean on the way. The
        // counts and sets are compared only after the whole element has been visited.
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            if (Sd(k, f, a, b, c) != 0) return;
            const double mean = Mean(k, f, a, b, c);
            if (f == Syn_Var || f == Syn_Diff) {
                EXPECT_EQ(mean, 0) << Where(k, f, a, b, c);
                (f == Syn_Var ? synVar : synDiff).insert({a, b, 0});
                return;
            }
            // RDQ changes with deviation 0 are gathered without a place rule here; the set is
            // compared after the loop and must be empty at every time point but 3.
            if (f == Diff_RDQ) {
                EXPECT_EQ(mean, 0) << Where(k, f, a, b, c);
                rdq.insert({a, b, c});
                return;
            }
            // Any other field with a deviation of 0 is an error. The assertion returns from the
            // lambda only, so the remaining cells are still visited; it compiles because the
            // lambda returns void.
            ASSERT_TRUE(f == Test_Res || f == Diff_Res) << Where(k, f, a, b, c);
            // Must come before the item rule below, since a zero place doesn't lie in the item row
            // and would fail that check.
            if (zeroPlaces.count({a, b, c})) {
                EXPECT_EQ(mean, 0) << Where(k, f, a, b, c);
                ++zeros[f];
                return;
            }
            EXPECT_TRUE(b == Situations(a) + 1 && (c == 3 || c == 4 || c == 7)) << Where(k, f, a, b, c);
            if (f == Test_Res) {
                // If every person answered the same number of items, the mean is that number. Test
                // 10 needs its own figures, 6, 10 and 10, because the usual full count includes
                // the items of scale 2, which this group doesn't answer.
                EXPECT_EQ(mean, a == 10 ? test10Items.at(c) : zvtest::FullTestItemCount(a, c)) << Where(k, f, a, b, c);
                resItems.insert({a, b, c});
            } else {
                // When the item count is constant at both interviews, its change is constant too,
                // and here it must be 0.
                EXPECT_EQ(mean, 0) << Where(k, f, a, b, c);
                diffItems.insert({a, b, c});
            }
        });
        // Reading a missing key from the map creates it with 0, which is what [5,1] needs: it has
        // no Diff_Res cells at all, and its table row expects 0.
        EXPECT_EQ(zeros[Test_Res], x.resZero) << where;
        EXPECT_EQ(zeros[Diff_Res], x.diffZero) << where;
        EXPECT_EQ(resItems.size(), static_cast<std::size_t>(x.resItems)) << where;
        EXPECT_EQ(diffItems.size(), static_cast<std::size_t>(x.diffItems)) << where;
        EXPECT_EQ(synVar.size(), static_cast<std::size_t>(x.synVar)) << where;
        EXPECT_EQ(synDiff.size(), static_cast<std::size_t>(x.synDiff)) << where;
        // The two cells at [5,3] are quoted above with mean 0, deviation 0 and count 10.
        EXPECT_EQ(rdq, (k == 3 ? Cells{{12, 0, 7}, {12, 0, 10}} : Cells{})) << where;
        // Equality also finds surplus cells. With a partial list only the number of cells guards
        // against surplus ones, which is why the size checks above run for every element.
        const auto check = [&](const Cells& got, const Cells& listed, bool all, const char* what) {
            if (all) {
                EXPECT_EQ(got, listed) << where << " " << what;
            } else {
                // std::includes needs both ranges sorted by the same order. Both are std::set with
                // the default order, so this holds; another container would have to be sorted
                // first.
                EXPECT_TRUE(std::includes(got.begin(), got.end(), listed.begin(), listed.end())) << where << " " << what;
            }
        };
        check(resItems, x.resListed, x.resAll, "Test_Res");
        check(diffItems, x.diffListed, x.diffAll, "Diff_Res");
        check(synVar, x.synVarListed, x.synAll, "Syn_Var");
        check(synDiff, x.synDiffListed, x.synAll, "Syn_Diff");
    }
    // [5,4]: the constant change of SUCHT's resource items; [5,5]: the
    // resource items of EFA (S).
    EXPECT_GT(N(4, Diff_Res, 9, 2, 3), 0);
    // This cell is [9,2,3], also named in the Diff_Res list of the [5,4] row. A deviation of 0
    // with mean 0 says that no one's count changed.
    EXPECT_EQ(Mean(4, Diff_Res, 9, 2, 3), 0);
    EXPECT_EQ(Sd(4, Diff_Res, 9, 2, 3), 0);
    EXPECT_EQ(Mean(5, Test_Res, 6, 2, 3), 12);
    EXPECT_EQ(Sd(5, Test_Res, 6, 2, 3), 0);
}

// Round values are what a forgotten or mistyped entry would most likely look like, so the few
// genuine ones are listed exactly and any further one fails.
TEST_F(Group5ReferenceValues, MeansAndDeviationsOfZeroOrOneOnlyWhereTheSampleHasThem)
{
    // Outside the deviation-0 cells: a mean of 0, a mean of 1 or a deviation of 1.
    using Hit = std::tuple<int, NormField, int, int, int>;
    std::set<Hit> zeroMeans, oneMeans, oneSds;
    // The change results at [5,7] have too many zero means to list, so they are only counted.
    int zeroChangesAt7 = 0;
    for (int k = 1; k <= 7; ++k)
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            const double mean = Mean(k, f, a, b, c), sd = Sd(k, f, a, b, c);
            // The deviation must differ from 0, otherwise every zero place would land in this set.
            if (mean == 0 && sd != 0) {
                if (k == 7 && f == Diff_Res) {
                    ++zeroChangesAt7;
                } else {
                    zeroMeans.insert({k, f, a, b, c});
                }
            }
            // Unlike the zero means, these two are collected without a condition on the other
            // value.
            if (mean == 1) oneMeans.insert({k, f, a, b, c});
            if (sd == 1) oneSds.insert({k, f, a, b, c});
        });
    EXPECT_EQ(zeroMeans, (std::set<Hit>{{7, Test_Res, 9, 0, 3}, {7, Test_Res, 9, 1, 3}, {7, Diff_RDQ, 3, 0, 14},
                                        {7, Diff_SSW, 9, 1, 1}}));
    EXPECT_EQ(zeroChangesAt7, 10);   // among them [1,3,8], quoted above
    EXPECT_EQ(oneMeans, (std::set<Hit>{{7, Test_Res, 2, 1, 1}, {7, Test_Res, 2, 1, 9}, {7, Test_Res, 2, 1, 15},
                                       {7, Diff_Res, 5, 1, 7}}));
    EXPECT_EQ(oneSds, (std::set<Hit>{{6, Test_Res, 9, 2, 4}, {6, Test_Res, 9, 2, 7}, {7, Test_SSW, 8, 1, 3},
                                     {7, Diff_SSW, 7, 3, 4}}));
}

// ---------------------------------------------------------------------------
// Counts

TEST_F(Group5ReferenceValues, CountRangesPerElementAndField)
{
    // The smallest and largest count over all fields of each element. The upper ends 345, 159 and
    // 389 return below, where the cells holding them are identified.
    const std::map<int, std::pair<int, int>> element = {{1, {10, 915}}, {2, {11, 405}}, {3, {10, 701}},
                                                        {4, {12, 345}}, {5, {10, 159}}, {6, {16, 389}},
                                                        {7, {14, 482}}};
    for (const auto& [k, range] : element) {
        // Starts above any possible count and at 0, so the first field with cells replaces both.
        int lo = 1 << 30, hi = 0;
        for (NormField f : kAllFields) {
            // A field without cells has no range and must not take part, otherwise it could pull
            // the minimum down. At [5,1] this concerns the change fields.
            if (CountCells(kGroup, k, f) == 0) continue;
            const auto [flo, fhi] = CountRange(kGroup, k, f);
            lo = std::min(lo, flo);
            hi = std::max(hi, fhi);
        }
        EXPECT_EQ(std::make_pair(lo, hi), range) << "[5," << k << "]";
    }
    // Anam_RDQ, korr, Diff, Diff korr, Test_Res, Test_RDQ, Test_SSW, Diff_Res,
    // Diff_RDQ, Diff_SSW, the four prognosis fields, Syn_Var, Syn_Diff: from, to
    const std::array<NormField, 16> fields = {
        Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ, Anam_Diff_RDQ_korr, Test_Res, Test_RDQ, Test_SSW, Diff_Res,
        Diff_RDQ, Diff_SSW, prognose_vergleich_s, prognose_vergleich_f, diff_prognose_vergleich_s,
        diff_prognose_vergleich_f, Syn_Var, Syn_Diff};
    // Two numbers per field, in the order of the fields above: field i has its smallest count at 2
    // * i and its largest at 2 * i + 1. Syn_Var is field 14, so at [5,1] its range 10 to 915
    // stands at 28 and 29.
    const std::map<int, std::array<int, 32>> ranges = {
        {1, {69, 909, 69, 901, 0, 0, 0, 0, 12, 915, 12, 798, 12, 910, 0, 0, 0, 0, 0, 0, 233, 915, 275, 915, 0, 0, 0, 0,
             10, 915, 0, 0}},
        {2, {19, 405, 20, 405, 11, 405, 11, 392, 33, 405, 33, 380, 33, 404, 20, 405, 20, 375, 20, 404, 103, 405, 97,
             405, 88, 405, 91, 405, 14, 405, 14, 405}},
        {3, {38, 700, 36, 697, 25, 697, 25, 676, 11, 701, 14, 578, 10, 685, 10, 701, 10, 590, 10, 688, 148, 701, 156,
             701, 135, 701, 143, 701, 16, 701, 16, 701}},
        {4, {85, 338, 85, 334, 33, 153, 20, 137, 18, 345, 18, 263, 15, 344, 21, 154, 21, 122, 21, 154, 188, 344, 199,
             345, 94, 154, 99, 154, 53, 345, 12, 154}},
        {5, {30, 158, 31, 156, 22, 158, 22, 145, 10, 159, 10, 142, 10, 159, 18, 159, 18, 140, 18, 159, 105, 159, 86,
             159, 80, 159, 67, 159, 17, 159, 17, 159}},
        {6, {59, 387, 66, 387, 54, 386, 60, 355, 16, 389, 16, 312, 16, 359, 35, 389, 35, 311, 35, 375, 247, 388, 255,
             389, 211, 388, 226, 389, 44, 389, 44, 389}},
        {7, {82, 481, 87, 482, 61, 478, 61, 432, 14, 482, 14, 337, 14, 361, 17, 482, 17, 309, 17, 361, 327, 482, 346,
             482, 261, 482, 299, 482, 33, 482, 32, 482}}};
    for (const auto& [k, x] : ranges)
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A smallest count of 0 marks a field without cells. The marker can't collide with a
            // real range, because a set cell counts at least 1.
            if (x[2 * i] == 0) {
                EXPECT_EQ(CountCells(kGroup, k, fields[i]), 0) << "[5," << k << "] field " << int(fields[i]);
                continue;
            }
            EXPECT_EQ(CountRange(kGroup, k, fields[i]), std::make_pair(x[2 * i], x[2 * i + 1]))
                << "[5," << k << "] field " << int(fields[i]);
        }
}

// The ranges above say which extreme counts occur; this test says where. It compares whole sets
// where the cells are fully known and checks membership where other cells share the count.
TEST_F(Group5ReferenceValues, TheCellsWithTheSmallestAndTheLargestCounts)
{
    // [5,1]: the one MSI cell counts 10, the smallest count; [5,2]: the
    // smallest count only at topic 23 of the anamnesis changes; [5,3]: the
    // two cells named with count 10.
    EXPECT_TRUE(CellsWithCount(1, 10).count({MSI, 2, 0, 0}));
    // A comparison of whole sets, so it also proves that no third cell at [5,2] has the count 11.
    EXPECT_EQ(CellsWithCount(2, 11), (Positions{{Anam_Diff_RDQ, 23, 0, 0}, {Anam_Diff_RDQ_korr, 23, 0, 0}}));
    for (const Position& p : {Position{Test_SSW, 12, 3, 8}, Position{Diff_Res, 12, 0, 0}})
        EXPECT_TRUE(CellsWithCount(3, 10).count(p)) << int(std::get<0>(p));
    // [5,5]: every cell of test 4 counts 10.
    for (NormField f : {Test_Res, Test_RDQ, Test_SSW})
        EXPECT_EQ(CountRange(kGroup, 5, f, 4), std::make_pair(10, 10)) << int(f);

    // The largest count: the cells named, and so many cells of the fields
    // that the description counts.
    struct Largest {
        // k is the time point and n its largest count. The cells with that count are described in
        // two parts, some by position and the rest by number per field.
        int k, n;
        Positions named;
        std::map<NormField, int> perField;   // the other cells with the count
    };
    const std::vector<Largest> table = {
        {4, 345, {{Test_Res, 11, 2, 3}, {Test_Res, 11, 2, 4}, {Test_Res, 11, 2, 7}, {Test_Res, 11, 4, 0},
                  {prognose_vergleich_f, 4, 0, 0}},
         {{Syn_Var, 8}}},
        {5, 159, {{Test_Res, 11, 2, 3}, {Test_Res, 11, 2, 4}, {Test_Res, 11, 2, 7}, {Test_Res, 11, 4, 0},
                  {Test_SSW, 11, 2, 3}, {Test_SSW, 11, 2, 4}, {Test_SSW, 11, 2, 7}, {Diff_Res, 11, 2, 3},
                  {Diff_Res, 11, 2, 4}, {Diff_Res, 11, 4, 0}, {Diff_SSW, 11, 2, 3}, {Diff_SSW, 11, 2, 4}},
         {{prognose_vergleich_s, 2}, {prognose_vergleich_f, 2}, {diff_prognose_vergleich_s, 2},
          {diff_prognose_vergleich_f, 2}, {Syn_Var, 21}, {Syn_Diff, 21}}},
        {6, 389, {{Test_Res, 11, 2, 3}, {Test_Res, 11, 2, 4}, {Test_Res, 11, 2, 7}, {Test_Res, 11, 4, 0},
                  {Diff_Res, 11, 2, 3}, {Diff_Res, 11, 2, 4}, {Diff_Res, 11, 4, 0}, {prognose_vergleich_f, 4, 0, 0},
                  {prognose_vergleich_f, 10, 0, 0}, {diff_prognose_vergleich_f, 4, 0, 0},
                  {diff_prognose_vergleich_f, 10, 0, 0}},
         {{Syn_Var, 12}, {Syn_Diff, 8}}}};
    for (const Largest& x : table) {
        // Test_Res itself reaches the maximum at these three time points, through the cells of
        // test 11 in the named lists.
        EXPECT_EQ(zvtest::CountRange(kGroup, x.k, Test_Res).second, x.n);
        std::map<NormField, int> others;
        Positions named;
        // Each cell with the largest count goes either to the named ones or to the per-field
        // numbers, so none is skipped. At [5,6] that is 11 named cells, 12 in Syn_Var and 8 in
        // Syn_Diff, 31 in all.
        for (const Position& p : CellsWithCount(x.k, x.n)) {
            if (x.named.count(p)) {
                named.insert(p);
            } else {
                ++others[std::get<0>(p)];
            }
        }
        // Fails when a named cell is missing; the next line fails when an unnamed one turns up,
        // even in a field that isn't listed, because the map then has an extra key.
        EXPECT_EQ(named, x.named) << "[5," << x.k << "]";
        EXPECT_EQ(others, x.perField) << "[5," << x.k << "]";
    }
}

// Works from a default count per test plus exceptions, so nearly every count of a test is tied to
// one number without listing its cells. A test or field that has no row in the table isn't checked
// here.
TEST_F(Group5ReferenceValues, CountsPerTestAtTheFollowUp)
{
    // One count per test, but in tests 1 and 11 and where the strengths and
    // weaknesses compare fewer interviews: each (row, first column, last
    // column, N) overrides the test's count.  A range "lo-hi" is a count that
    // the description gives only as a range; both ends occur.
    struct Except {
        // Applies to one row b and the columns c0 to c1, both included.
        int row, c0, c1, n;
    };
    struct PerTest {
        NormField field;
        int test;
        std::string counts;
        std::vector<Except> except;
    };
    // Fits only tests with one situation, where S + 1 is row 2 and S + 2 is row 3. Tests 11 and 14
    // are the two that use it.
    const auto summary = [](int n) {   // column 0 of rows 0, S+1, S+2 and the first figures of row S+1
        return std::vector<Except>{{0, 0, 0, n}, {2, 0, 2, n}, {2, 5, 6, n}, {3, 0, 0, n}};
    };
    std::vector<Except> ssw11 = summary(83), ssw14 = summary(101);
    // The item columns 3, 4 and 7 of row 2 were left out by summary and get a higher count. 361 is
    // also the largest Test_SSW count in the range table.
    ssw11.insert(ssw11.end(), {{2, 3, 4, 361}, {2, 7, 7, 361}});
    // Later exceptions win over earlier ones. In the first row, {6, 0, 17, 63} covers the whole of
    // row 6, and {6, 17, 17, 62} then corrects its last column, so their order must stay.
    std::vector<PerTest> table = {
        {Test_Res, 1, "69", {{5, 0, 17, 68}, {6, 0, 17, 63}, {6, 17, 17, 62}}},
        {Test_Res, 11, "109", {{4, 1, 3, 38}, {2, 3, 4, 482}, {2, 7, 7, 482}, {4, 0, 0, 482}}},
        {Test_RDQ, 1, "69", {{5, 0, 0, 68}, {6, 0, 0, 63}}},
        {Test_RDQ, 11, "109", {}},
        {Test_SSW, 1, "62-69", {}},
        {Test_SSW, 3, "66-69", {}},
        {Test_SSW, 11, "109", ssw11},
        {Test_SSW, 14, "337", ssw14},
        {Diff_Res, 1, "57-65", {}},
        {Diff_Res, 6, "17-18", {}},
        {Diff_Res, 11, "101", {{4, 1, 3, 26}, {2, 3, 4, 482}, {4, 0, 0, 482}}}};
    for (const auto& [t, n] : std::map<int, int>{{2, 16}, {3, 69}, {5, 23}, {6, 26}, {7, 37}, {8, 30}, {9, 31},
                                                 {10, 14}, {12, 16}, {13, 54}, {14, 337}})
        for (NormField f : {Test_Res, Test_RDQ, Test_SSW})
            if (!(f == Test_SSW && (t == 3 || t == 14))) table.push_back({f, t, std::to_string(n), {}});
    // The change results with a single count. Tests 1, 6 and 11 have rows of their own above,
    // because their counts vary.
    for (const auto& [t, n] : std::map<int, int>{{3, 61}, {5, 17}, {7, 28}, {8, 17}, {9, 19}, {13, 36}, {14, 309}})
        table.push_back({Diff_Res, t, std::to_string(n), {}});
    for (const PerTest& x : table) {
        // A text such as "69" yields a single count, while "62-69" yields no singles but the
        // numbers 62 to 69 as allowed ones. The code below picks its check by whether singles is
        // empty.
        const zvtest::CountList list = ParseCounts(x.counts);
        const std::string where = "[5,7] field " + std::to_string(int(x.field)) + " test " + std::to_string(x.test);
        std::set<int> seen;
        ForEachPosition(x.field, [&](int a, int b, int c) {
            // A count is a whole number stored as a double, so the cast loses nothing and allows
            // comparison with the integer sets.
            const int n = static_cast<int>(N(7, x.field, a, b, c));
            if (a != x.test || n == 0) return;
            seen.insert(n);
            // -1 stands for a test that is given as a range; no real count can be negative.
            int expected = list.singles.empty() ? -1 : *list.singles.begin();
            // Runs through all exceptions without stopping, which is what lets a later entry
            // override an earlier one.
            for (const Except& e : x.except)
                if (b == e.row && c >= e.c0 && c <= e.c1) expected = e.n;
            if (expected != -1) {
                EXPECT_EQ(n, expected) << Where(7, x.field, a, b, c);
            } else {
                EXPECT_TRUE(list.allowed.count(n)) << Where(7, x.field, a, b, c) << ": N " << n;
            }
        });
        // Guards against a row that matches no cell and would pass without checking anything. It
        // also has to precede the lines below, which read the first and last element of the set.
        ASSERT_FALSE(seen.empty()) << where;
        if (list.singles.empty()) {
            // The allowed set alone would accept a list of equal counts somewhere inside the
            // range. Requiring both ends to occur makes the stated range tight.
            EXPECT_EQ(*seen.begin(), *list.allowed.begin()) << where;
            EXPECT_EQ(*seen.rbegin(), *list.allowed.rbegin()) << where;
        }
    }
    // N 14 exactly in the 38 cells of test 10, 482 in 32 cells.
    const Positions fourteen = CellsWithCount(7, 14);
    // 38 is the number of status cells of test 10 in the pattern table: 21 in Test_Res, 3 in
    // Test_RDQ and 14 in Test_SSW. As all 38 must belong to test 10, each of its status cells has
    // this count.
    EXPECT_EQ(fourteen.size(), 38u);
    for (const auto& [f, a, b, c] : fourteen) EXPECT_EQ(a, 10) << Where(7, f, a, b, c);
    EXPECT_EQ(CellsWithCount(7, 482).size(), 32u);
}

// Relates each change cell to the status cell at the same indexes. One would expect fewer changes
// than values, so the test spells out at which time points, and in which fields, the opposite is
// allowed.
TEST_F(Group5ReferenceValues, ChangeCountsAgainstTheirStatusCounts)
{
    // Percent bands of the test change counts: (lo, hi) of the status count.
    const std::map<int, std::pair<int, int>> bands = {{4, {29, 47}}, {5, {50, 100}}, {6, {88, 167}}};
    std::map<int, int> above;
    std::set<Position> aboveAt2;
    for (int k = 2; k <= 7; ++k)
        for (const auto& [change, status] : kChangeTwins)
            ForEachPosition(change, [&](int a, int b, int c) {
                const double n = N(k, change, a, b, c);
                if (n == 0) return;
                const double s = N(k, status, a, b, c);
                // A change cell without its status cell is an error in itself, and the comparisons
                // below would mean nothing. The assertion ends only this visit.
                ASSERT_GT(s, 0) << Where(k, change, a, b, c);
                const bool test = IsTestField(change);
                // Equal counts are normal and pass. Only time points 2, 3 and 6 may have more
                // changes than values, and at 6 only the test fields may.
                if (n > s) {
                    ++above[k];
                    if (k == 2) aboveAt2.insert({change, a, b, c});
                    EXPECT_TRUE(k == 2 || k == 3 || k == 6) << Where(k, change, a, b, c);
                    if (k == 6) {
                        EXPECT_TRUE(test) << Where(k, change, a, b, c);
                    }
                }
                if (k == 4) {
                    // Stricter than the rule above: at time point 4 even an equal count fails.
                    EXPECT_LT(n, s) << Where(k, change, a, b, c);
                }
                // Time points 2, 3 and 7 have no band, and the prognosis, anamnesis and synopsis
                // fields are exempt at every time point.
                if (test && bands.count(k)) {
                    const auto [lo, hi] = bands.at(k);
                    // Multiplies instead of dividing, which keeps both sides whole numbers, so a
                    // count exactly on the bound isn't lost to rounding.
                    EXPECT_GE(100 * n, lo * s) << Where(k, change, a, b, c) << ": " << n << " of " << s;
                    EXPECT_LE(100 * n, hi * s) << Where(k, change, a, b, c) << ": " << n << " of " << s;
                }
            });
    // At [5,2] only the given pair of prognosis scale 1 (404 changes beside
    // 403 values); at [5,3] and [5,6] test changes count termination interviews.
    EXPECT_EQ(aboveAt2, (std::set<Position>{{diff_prognose_vergleich_f, 1, 0, 0}}));
    // More than one at [5,3], for example 590 changes beside 578 values for the whole result of
    // test 1, both quoted above.
    EXPECT_GT(above[3], 1);
    EXPECT_GT(above[6], 0);
    // With the quoted counts this is 239 against 153, about 156 percent and still under the band's
    // 167.
    EXPECT_GT(N(6, Diff_Res, 1, 0, 0), N(6, Test_Res, 1, 0, 0));
}

// ---------------------------------------------------------------------------
// Ranges and signs of the values

TEST_F(Group5ReferenceValues, ValueRangesAndSignsAtTheFollowUp)
{
    // The extremes of a field over its set cells at [5,7]. They are compared exactly, so each
    // bound must be the value of some cell and not a rounded limit.
    struct Range {
        NormField field;
        double meanLo, meanHi, sdLo, sdHi;
        int negative;   // -1: stated per index below
    };
    // Several bounds can be traced to quoted cells: the lowest Test_SSW mean, -50.896, is [6,2,4],
    // and the Syn_Var means -8918.618 and 65840.746 are [17,4] and [9,2].
    const std::vector<Range> table = {
        {Anam_RDQ, 57.671, 145.916, 18.302, 69.791, 0},
        {Anam_RDQ_korr, 58.034, 146.894, 20.012, 71.67, 0},
        {Anam_Diff_RDQ, -4.564, 88.406, 12.704, 64.65, -1},
        {Anam_Diff_RDQ_korr, -6.519, 90.883, 14.39, 68.137, -1},
        {Test_Res, 0, 265.406, 0, 58.752, 0},
        {Test_RDQ, 59.375, 191.438, 10.024, 67.502, 0},
        {Test_SSW, -50.896, 197.221, 0.144, 42.924, 315},
        {Diff_Res, -24.529, 19, 0, 53.488, 291},
        {Diff_RDQ, -26.412, 23.235, 8.625, 73.094, 33},
        {Diff_SSW, -17.172, 36.435, 0.185, 37.692, 209},
        {prognose_vergleich_s, 2.244, 50.818, 7.002, 16.851, 0},
        {prognose_vergleich_f, 2.806, 55.567, 8.358, 26.168, 0},
        {diff_prognose_vergleich_s, -10.306, 0.358, 5.531, 17.191, -1},
        {diff_prognose_vergleich_f, -11.885, 2.99, 6.665, 25.362, -1},
        {Syn_Var, -8918.618, 65840.746, 0, 285196.409, -1},
        {Syn_Diff, -4160.603, 3232.426, 0, 81237.217, 92}};
    // Collects the first index of each negative mean, which is the topic for the anamnesis fields
    // and the scale for the prognosis fields.
    std::map<NormField, std::set<int>> negativeAt;
    for (const Range& x : table) {
        // Start values beyond any table value, so the first set cell replaces them. For the
        // highest deviation -1 is low enough, since a deviation can't be negative.
        double meanLo = 1e300, meanHi = -1e300, sdLo = 1e300, sdHi = -1;
        int negative = 0;
        ForEachPosition(x.field, [&](int a, int b, int c) {
            // Unset cells must not enter the extremes or the number of negative means.
            if (N(7, x.field, a, b, c) == 0) return;
            const double m = Mean(7, x.field, a, b, c), s = Sd(7, x.field, a, b, c);
            meanLo = std::min(meanLo, m);
            meanHi = std::max(meanHi, m);
            sdLo = std::min(sdLo, s);
            sdHi = std::max(sdHi, s);
            if (m < 0) {
                ++negative;
                negativeAt[x.field].insert(a);
            }
        });
        const std::string where = "[5,7] field " + std::to_string(int(x.field));
        EXPECT_EQ(meanLo, x.meanLo) << where;
        EXPECT_EQ(meanHi, x.meanHi) << where;
        EXPECT_EQ(sdLo, x.sdLo) << where;
        EXPECT_EQ(sdHi, x.sdHi) << where;
        if (x.negative != -1) {
            EXPECT_EQ(negative, x.negative) << where;
        }
    }
    // Topic 18 is among them because its mean, quoted above, is -4.564, the lowest of this field.
    EXPECT_EQ(negativeAt[Anam_Diff_RDQ], (std::set<int>{1, 10, 14, 15, 18}));
    EXPECT_EQ(negativeAt[Anam_Diff_RDQ_korr], (std::set<int>{1, 14, 18}));
    EXPECT_EQ(negativeAt[diff_prognose_vergleich_s], (std::set<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
    EXPECT_EQ(negativeAt[diff_prognose_vergleich_f], (std::set<int>{1, 2, 4, 5, 6, 7, 8, 9, 11}));

    // The negative means stated for the inpatient tables.
    const std::vector<std::tuple<int, NormField, int>> negatives = {
        {1, Test_SSW, 356}, {2, Test_SSW, 290}, {2, Diff_Res, 328}, {2, Diff_SSW, 252}};
    for (const auto& [k, f, expected] : negatives) {
        int negative = 0;
        // Adds the truth value, so the number grows by one for each set cell with a negative mean.
        // The count comes first to leave out unset cells.
        ForEachPosition(f, [&](int a, int b, int c) { negative += N(k, f, a, b, c) > 0 && Mean(k, f, a, b, c) < 0; });
        EXPECT_EQ(negative, expected) << "[5," << k << "] field " << int(f);
    }
}

TEST_F(Group5ReferenceValues, TheRepeatsByConstructionHoldInEveryElement)
{
    // The helper reports how many checks it made. Asking for more than 50 keeps the test from
    // passing when hardly any matching cells were found.
    for (int k = 1; k <= 7; ++k)   // the checks found their cells
        EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, k, k != 1 && k != 4), 50) << "[5," << k << "]";
}

// ---------------------------------------------------------------------------
// Group 5 as a part of group 4

TEST_F(Group5ReferenceValues, EveryCellIsACellOfTheOffenderTotalSample)
{
    for (int k = 1; k <= 7; ++k) {
        int constant = 0;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            // Since this group is contained in group 4, each of its cells must exist there with at
            // least the same count. A violation points to a wrong number in one of the two groups.
            const double whole = NormElement(T_NNN[4][k], f, a, b, c);
            EXPECT_GE(whole, N(k, f, a, b, c)) << Where(k, f, a, b, c);
            EXPECT_GT(whole, 0) << Where(k, f, a, b, c);
        });
        // Now the other way round, starting from the larger group. A deviation of 0 there means
        // that everyone has the same value, so any part of that group must show the same mean and
        // a deviation of 0 as well.
        zvtest::ForEachSetCell(4, k, [&](NormField f, int a, int b, int c) {
            // Passes over cells this group doesn't have. They can be set in group 4 alone and say
            // nothing about the part.
            if (NormElement(T_DEV[4][k], f, a, b, c) != 0 || N(k, f, a, b, c) == 0) return;
            ++constant;
            EXPECT_EQ(Sd(k, f, a, b, c), 0) << Where(k, f, a, b, c);
            EXPECT_EQ(Mean(k, f, a, b, c), NormElement(T_MEA[4][k], f, a, b, c)) << Where(k, f, a, b, c);
        });
        // Makes sure that enough constant cells were compared, so the loop above can't succeed by
        // skipping nearly everything.
        EXPECT_GT(constant, 50) << "[5," << k << "]";
    }
}

// ---------------------------------------------------------------------------
// T-values against the loaded cells

TEST_F(Group5ReferenceValues, TValuesAgainstTheLoadedCells)
{
    // A reference to the shared interview record, not a copy, so everything written here is
    // visible outside this test. All scores are first set to missing, so that just the two below
    // take part.
    Befragung& r = Interviews[2];
    FillAll(r.TestScores, MissingValueD);
    r.TestScores[0][1][0][0] = 150;   // "KV-S" RDQ: (150 - 127.092) / 20.199 * 10 + 50 = 61.34
    r.TestScores[0][1][9][0] = 0;     // a zero place
    auto t = std::make_unique<TNormRecord>();
    // Group 5 at time point 6, where the whole result of test 1 has mean 127.092 and deviation
    // 20.199. The result 61.34 is expected as the whole number 61.
    ComputeTValueRecord(5, 6, r, *t);
    EXPECT_EQ(t->Test_Res[1][0][0], 61);
    // The cell [1,9,0] at [5,4] has mean 0 and deviation 0 with count 263, so the formula would
    // divide by 0. The result must be the missing value both for a score equal to the mean and for
    // one that differs from it.
    for (double x : {0.0, 3.0}) {
        r.TestScores[0][1][9][0] = x;
        ComputeTValueRecord(5, 4, r, *t);
        EXPECT_EQ(t->Test_Res[1][9][0], MissingValueD) << x;
    }
    // Puts the shared scores back to missing, so a later test doesn't find the two values set
    // here.
    FillAll(r.TestScores, MissingValueD);
}

// ---------------------------------------------------------------------------
// Loading

TEST(Group5ReferenceLoading, EachProcedureWritesOnlyItsOwnElement)
{
    // Pairs each loading procedure with the number of cells it must write. The numbers are those
    // of the first test and have to be changed together with them.
    const std::vector<std::pair<void (*)(), int>> procedures = {
        {&T_MSN_Werte_5_1, 1898}, {&T_MSN_Werte_5_2, 3080}, {&T_MSN_Werte_5_3, 3351}, {&T_MSN_Werte_5_4, 3246},
        {&T_MSN_Werte_5_5, 3333}, {&T_MSN_Werte_5_6, 3252}, {&T_MSN_Werte_5_7, 3004}};
    // The time point is derived from the place in the list, i + 1, so the procedures must stay in
    // the order of their time points.
    for (std::size_t i = 0; i < procedures.size(); ++i)
        zvtest::ExpectWritesOnlyItsElement(procedures[i].first, kGroup, static_cast<int>(i) + 1, procedures[i].second);
}

} // namespace reference_group5_test
