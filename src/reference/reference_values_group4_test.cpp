// The built-in reference values of comparison group 4, the offender total
// sample, at its seven time points.
//
// The expected numbers are written down from the description of the
// reference sample (cells per section and test, the quoted cells, the count
// bands, the cells with deviation 0 and the cells named as unset),
// independently of the tool that wrote the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "groupstats/t_values.h"
#include "reference/reference_test_support.h"
#include "reference/t_msn.h"
#include "zvtest/temp_start_folder.h"

namespace reference_group4_test {

using enum NormField;
using zvtest::CellName;
using zvtest::CountList;
using zvtest::CountAll;
using zvtest::CountCells;
using zvtest::ExpectCell;
using zvtest::ExpectUnset;
using zvtest::ForEachPosition;
using zvtest::FullTestItemCount;
using zvtest::kS;
using zvtest::ParseCounts;
using zvtest::ZeroPlaces;
using zvtest::kAllFields;
using zvtest::kChangeTwins;
using zvtest::Quoted;

constexpr int kGroup = 4;
// The three accessors read one cell of group 4 at time point k. Their default indexes of 0 match
// the positions that ForEachPosition passes for fields with fewer than three indexes, so Mean(2,
// Anam_RDQ, 8) reads the cell visited as (8, 0, 0). A count of 0 marks an unset cell, whose mean
// and deviation hold the missing marker, so the tests look at N before they use Mean or Sd.
double Mean(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_MEA[kGroup][k], f, a, b, c); }
double Sd(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_DEV[kGroup][k], f, a, b, c); }
double N(int k, NormField f, int a, int b = 0, int c = 0) { return NormElement(T_NNN[kGroup][k], f, a, b, c); }

template <class Visit>
void ForEachSetCell(int k, Visit visit)
{
    // The call has to be qualified, because the two-parameter template in this namespace hides the
    // three-parameter one in zvtest.
    zvtest::ForEachSetCell(kGroup, k, visit);
}

// The inherited suite set-up loads the tables once, and all tests of this fixture read that one
// load. None of them may reset or write the tables, or the tests after it would see changed
// values; the test that runs single loaders therefore stands in a suite of its own.
class Group4ReferenceValues : public zvtest::LoadedReferenceValues {};

// ---------------------------------------------------------------------------
// Which cells exist

TEST_F(Group4ReferenceValues, CellsPerElementAndSection)
{
    // Anam RDQ, RDQ korr, DIFF RDQ, DIFF RDQ korr, Tests RES, DIM RDQ, SIT RDQ,
    // SSW, Diff RES, Diff DIM RDQ, Diff SIT RDQ, Diff SSW, the four prognosis
    // sections, Synopse Var, Synopse Diff, MSI.
    const std::map<int, std::array<int, 19>> sections = {
        {1, {24, 23, 0, 0, 883, 111, 25, 655, 0, 0, 0, 0, 11, 11, 0, 0, 162, 0, 40}},
        {2, {24, 23, 24, 23, 849, 111, 25, 630, 810, 111, 25, 597, 11, 11, 11, 11, 159, 159, 40}},
        {3, {25, 24, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 159, 159, 40}},
        {4, {24, 23, 24, 23, 883, 111, 25, 655, 842, 111, 25, 621, 11, 11, 11, 11, 162, 162, 40}},
        {5, {24, 23, 24, 23, 883, 111, 25, 655, 810, 111, 25, 597, 11, 11, 11, 11, 162, 162, 40}},
        {6, {25, 24, 24, 23, 883, 111, 25, 655, 842, 111, 25, 621, 11, 11, 11, 11, 162, 162, 40}},
        {7, {26, 25, 24, 23, 883, 111, 25, 655, 790, 108, 24, 585, 11, 11, 11, 11, 162, 162, 40}}};
    // The totals are stated separately from the sections and check them. For [4,1] the sections
    // give 24 + 23 + 883 + 111 + 25 + 655 + 11 + 11 + 162 + 40 = 1945.
    const std::map<int, int> totals = {{1, 1945}, {2, 3654}, {3, 3715}, {4, 3775}, {5, 3719}, {6, 3777}, {7, 3687}};
    int group = 0;
    for (const auto& [k, expected] : sections) {
        std::array<int, 19> got{};
        // Splits the set cells of an RDQ field into two sections by the index that is 0: [1,0,3]
        // is a scale cell and goes to rowZero, [1,2,0] is a situation cell and goes to columnZero.
        // A cell with both indexes 0, or with neither, fails the expectation.
        const auto rdqRuns = [&](NormField f, int rowZero, int columnZero) {
            ForEachPosition(f, [&](int a, int b, int c) {
                if (N(k, f, a, b, c) == 0) return;
                EXPECT_TRUE((b == 0) != (c == 0)) << CellName(kGroup, k, f, a, b, c);
                ++got[static_cast<std::size_t>(b == 0 ? rowZero : columnZero)];
            });
        };
        // Slots 5, 6, 9 and 10 are left out here, since the two RDQ fields each feed two sections
        // and are counted by rdqRuns.
        const std::vector<std::pair<int, NormField>> plain = {
            {0, Anam_RDQ},         {1, Anam_RDQ_korr},         {2, Anam_Diff_RDQ},
            {3, Anam_Diff_RDQ_korr}, {4, Test_Res},            {7, Test_SSW},
            {8, Diff_Res},         {11, Diff_SSW},             {12, prognose_vergleich_s},
            {13, prognose_vergleich_f}, {14, diff_prognose_vergleich_s}, {15, diff_prognose_vergleich_f},
            {16, Syn_Var},         {17, Syn_Diff},             {18, MSI}};
        for (const auto& [i, f] : plain) got[static_cast<std::size_t>(i)] = CountCells(kGroup, k, f);
        rdqRuns(Test_RDQ, 5, 6);
        rdqRuns(Diff_RDQ, 9, 10);
        EXPECT_EQ(got, expected) << "[4," << k << "]";
        // CountAll walks the fields without the split into scale and situation cells, so this
        // total does not depend on the section logic above.
        EXPECT_EQ(CountAll(kGroup, k), totals.at(k)) << "[4," << k << "]";
        group += CountAll(kGroup, k);
    }
    EXPECT_EQ(group, 24272);
}

TEST_F(Group4ReferenceValues, CellsPerTest)
{
    // Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW of a test in
    // the full status and difference patterns.
    const std::map<int, std::array<int, 6>> pattern = {
        {1, {180, 23, 144, 180, 23, 144}}, {2, {90, 18, 53, 90, 18, 53}},  {3, {90, 18, 53, 90, 18, 53}},
        {4, {66, 12, 51, 66, 12, 51}},     {5, {99, 13, 84, 99, 13, 84}},  {6, {32, 5, 25, 25, 5, 19}},
        {7, {41, 8, 31, 40, 8, 31}},       {8, {29, 4, 23, 20, 4, 15}},    {9, {28, 5, 18, 25, 5, 15}},
        {10, {24, 4, 16, 20, 4, 12}},      {11, {31, 1, 25, 24, 1, 19}},   {12, {66, 12, 51, 66, 12, 51}},
        {13, {32, 5, 25, 25, 5, 19}},      {14, {41, 8, 31, 40, 8, 31}},   {15, {34, 0, 25, 32, 0, 24}}};
    // The sets account for the differences between the section rows. All fifteen tests give 883
    // Test_Res cells; without test 15, which has 34, there are 849, as at [4,2]. For Diff_Res the
    // full 842 shrink to 810 without test 15, which has 32, and to 790 when the 20 of test 10 are
    // missing as well, as at [4,7].
    const std::set<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::set<int> no15 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const std::set<int> no10no15 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
    // time point -> (tests with status cells, tests with difference cells)
    const std::map<int, std::pair<std::set<int>, std::set<int>>> tests = {
        {1, {all, {}}}, {2, {no15, no15}}, {3, {all, no15}}, {4, {all, all}},
        {5, {all, no15}}, {6, {all, all}}, {7, {all, no10no15}}};
    // The order must match the six columns of the pattern table, with the three status fields
    // first, because the loop below picks the set of tests by i < 3.
    const std::array<NormField, 6> fields = {Test_Res, Test_RDQ, Test_SSW, Diff_Res, Diff_RDQ, Diff_SSW};
    // The loop runs to test 20 although the pattern ends at 15, so tests 16 to 20 are required to
    // have no cells. They belong to none of the sets, which also keeps pattern.at from being
    // called for them.
    for (const auto& [k, present] : tests)
        for (int t = 1; t <= 20; ++t)
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::set<int>& with = i < 3 ? present.first : present.second;
                const int expected = with.count(t) ? pattern.at(t)[i] : 0;
                EXPECT_EQ(CountCells(kGroup, k, fields[i], t), expected)
                    << "[4," << k << "] field " << int(fields[i]) << " test " << t;
            }
}

TEST_F(Group4ReferenceValues, AnamnesisSynopsisAndMsiIndexes)
{
    struct Topics {
        int k;
        NormField field;
        int last;           // topics 0..last
        bool without20;
    };
    std::vector<Topics> table;
    for (int k = 1; k <= 7; ++k) {
        // The last topic that has a status cell depends on the time point: 24 at 3 and 6, 25 at 7
        // and 23 elsewhere. Topics count from 0, so 23 stands for 24 cells in Anam_RDQ and for 23
        // in Anam_RDQ_korr, which has no topic 20.
        const int status = k == 3 || k == 6 ? 24 : k == 7 ? 25 : 23;
        table.push_back({k, Anam_RDQ, status, false});
        table.push_back({k, Anam_RDQ_korr, status, true});
        // Time point 1 has no change cells and gets no rows here. From 2 on the change fields end
        // at topic 23, even where the status fields reach 24 or 25.
        if (k > 1) {
            table.push_back({k, Anam_Diff_RDQ, 23, false});
            table.push_back({k, Anam_Diff_RDQ_korr, 23, true});
        }
    }
    // Both sides are truth values, so a surplus cell fails just as a missing one does. For
    // Anam_RDQ_korr at time point 7 topics 0 to 19 and 21 to 25 are expected, which makes 25
    // cells.
    for (const Topics& x : table)
        for (int t = 0; t <= 25; ++t)
            EXPECT_EQ(N(x.k, x.field, t) > 0, t <= x.last && !(x.without20 && t == 20))
                << CellName(kGroup, x.k, x.field, t, 0, 0);

    // Number of columns in use per synopsis row; entry 0 is a filler so that the row number can
    // serve as the index. The entries add up to 162, the synopsis section of a complete element.
    const std::array<int, 19> columns = {0, 4, 7, 8, 3, 3, 5, 4, 2, 3, 16, 6, 7, 6, 14, 12, 24, 22, 16};
    for (int k = 1; k <= 7; ++k)
        for (NormField f : {Syn_Var, Syn_Diff})
            for (int r = 1; r <= 20; ++r)
                for (int c = 1; c <= 30; ++c) {
                    // The test r <= 18 must come first: the array has 19 entries, and rows 19 and
                    // 20 would otherwise read past its end.
                    bool expected = r <= 18 && c <= columns[static_cast<std::size_t>(r)];
                    // Columns 2 to 4 are the three cells by which the synopsis sections of [4,2]
                    // and [4,3] fall from 162 to 159.
                    if ((k == 2 || k == 3) && r == 12 && c >= 2 && c <= 4) expected = false;   // row 12 short
                    if (k == 1 && f == Syn_Diff) expected = false;
                    EXPECT_EQ(N(k, f, r, c) > 0, expected) << CellName(kGroup, k, f, r, c, 0);
                }

    // Last index j in use per MSI item, counted from 0. Items 1 to 7 give 9 + 8 + 6 + 5 + 5 + 5 +
    // 1 = 39 cells, and item 8 adds its single cell at j = 1, which makes the 40 of the section
    // table. The -1 is not read, because item 8 is handled apart.
    const std::array<int, 9> msiLast = {0, 8, 7, 5, 4, 4, 4, 0, -1};
    for (int k = 1; k <= 7; ++k)
        for (int i = 1; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                const bool expected = i == 8 ? j == 1 : j <= msiLast[static_cast<std::size_t>(i)];
                EXPECT_EQ(N(k, MSI, i, j) > 0, expected) << CellName(kGroup, k, MSI, i, j, 0);
            }
    for (int k = 1; k <= 7; ++k)
        for (int s = 1; s <= 11; ++s) {
            EXPECT_GT(N(k, prognose_vergleich_s, s), 0);
            EXPECT_GT(N(k, prognose_vergleich_f, s), 0);
            // Comparing with k > 1 demands the change cells from time point 2 on and forbids them
            // at 1.
            EXPECT_EQ(N(k, diff_prognose_vergleich_s, s) > 0, k > 1);
            EXPECT_EQ(N(k, diff_prognose_vergleich_f, s) > 0, k > 1);
        }
}

TEST_F(Group4ReferenceValues, NamedUnsetCellsKeepTheResetState)
{
    struct Position {
        NormField field;
        int a, b, c;
    };
    const std::map<int, std::vector<Position>> named = {
        {1, {{Anam_RDQ_korr, 20, 0, 0}, {Anam_RDQ, 24, 0, 0}, {MSI, 5, 5, 0}, {MSI, 7, 1, 0}, {MSI, 8, 0, 0},
             {Test_Res, 15, 0, 0}, {Test_Res, 15, 2, 0}, {Test_RDQ, 5, 0, 6}, {Test_RDQ, 5, 0, 10},
             {Test_RDQ, 11, 0, 1}, {Syn_Var, 19, 1, 0}}},
        {2, {{Anam_Diff_RDQ_korr, 20, 0, 0}, {Diff_Res, 11, 4, 4}, {Diff_Res, 6, 2, 5}, {Diff_SSW, 8, 2, 4},
             {Test_Res, 11, 4, 4}, {Syn_Var, 12, 2, 0}, {Syn_Diff, 12, 4, 0}, {MSI, 8, 0, 0}}},
        {3, {{Anam_RDQ, 25, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Anam_RDQ_korr, 25, 0, 0}, {Anam_Diff_RDQ, 24, 0, 0},
             {Syn_Var, 12, 2, 0}, {Syn_Var, 12, 3, 0}, {Syn_Var, 12, 4, 0}, {Syn_Var, 19, 1, 0},
             {Syn_Var, 20, 1, 0}, {MSI, 8, 0, 0}}},
        {4, {{Anam_RDQ, 24, 0, 0}, {Anam_RDQ, 25, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Anam_RDQ_korr, 24, 0, 0},
             {Anam_RDQ_korr, 25, 0, 0}, {Syn_Var, 19, 1, 0}, {Syn_Var, 20, 1, 0}, {MSI, 8, 0, 0}}},
        {5, {{Anam_RDQ, 24, 0, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Test_RDQ, 1, 0, 0}, {Test_RDQ, 15, 1, 0},
             {Diff_Res, 15, 0, 1}, {Syn_Var, 19, 1, 0}, {MSI, 5, 5, 0}, {MSI, 7, 1, 0}, {MSI, 8, 0, 0}}},
        {6, {{Anam_RDQ, 25, 0, 0}, {Test_RDQ, 15, 1, 0}, {Anam_RDQ_korr, 20, 0, 0}, {Anam_Diff_RDQ, 24, 0, 0},
             {Syn_Var, 11, 7, 0}, {Syn_Var, 19, 1, 0}, {MSI, 5, 5, 0}, {MSI, 8, 0, 0}}},
        {7, {{Diff_Res, 10, 0, 0}, {Diff_RDQ, 10, 0, 1}, {Diff_Res, 15, 0, 1}, {Anam_RDQ_korr, 20, 0, 0},
             {Anam_Diff_RDQ, 24, 0, 0}, {Syn_Var, 11, 7, 0}, {Syn_Var, 19, 1, 0}, {MSI, 5, 5, 0},
             {MSI, 8, 0, 0}}}};
    // ExpectUnset reads all three tables, so a stray mean or deviation with a count of 0 is found
    // here, while the tests that go by the count alone would pass over it.
    for (const auto& [k, cells] : named)
        for (const Position& p : cells) ExpectUnset(kGroup, k, p.field, p.a, p.b, p.c);

    // Never a cell [t,0,0] in the RDQ fields, none of test 11 in their row 0,
    // none of tests 16 to 20; at [4,1] no change cell, at [4,2] no cell of
    // test 15, at [4,7] no change cell of tests 10 and 15.
    for (int k = 1; k <= 7; ++k) {
        for (int t = 1; t <= 20; ++t) {
            ExpectUnset(kGroup, k, Test_RDQ, t, 0, 0);
            ExpectUnset(kGroup, k, Diff_RDQ, t, 0, 0);
        }
        for (int c = 1; c <= 20; ++c) ExpectUnset(kGroup, k, Test_RDQ, 11, 0, c);
        for (NormField f : kAllFields)
            ForEachPosition(f, [&](int a, int b, int c) {
                // The two flags sort the fields: test for the six fields whose first index is a
                // test number, change for the fields that hold a difference. Diff_Res is both,
                // Test_Res only the first and Syn_Diff only the second. Without the test flag a
                // topic or synopsis row numbered 16 or more would be taken for one of the tests 16
                // to 20.
                const bool test = f == Test_Res || f == Test_RDQ || f == Test_SSW || f == Diff_Res ||
                                  f == Diff_RDQ || f == Diff_SSW;
                const bool change = zvtest::IsChangeField(f);
                // The four conditions are independent of each other and several can hold for the
                // same position. At time point 2 test 15 lacks status and change cells alike,
                // whereas at 7 only the change cells of tests 10 and 15 are missing.
                if ((test && a >= 16) || (k == 1 && change) || (k == 2 && test && a == 15) ||
                    (k == 7 && change && test && (a == 10 || a == 15)))
                    ExpectUnset(kGroup, k, f, a, b, c);
            });
    }
}

// ---------------------------------------------------------------------------
// Values the description quotes

TEST_F(Group4ReferenceValues, QuotedCellsHoldTheirExactValues)
{
    // The columns are group, time point, field, three indexes, mean, deviation and count.
    // ExpectCell compares with plain equality and no tolerance, so a value has to be written here
    // with all its decimals.
    const std::vector<Quoted> rows = {
        // [4,1]
        {4, 1, Anam_RDQ, 0, 0, 0, 102.436, 15.82, 1859},
        {4, 1, Anam_RDQ_korr, 0, 0, 0, 110.006, 19.477, 1846},
        {4, 1, Anam_RDQ, 8, 0, 0, 48.832, 26.711, 1842},
        {4, 1, Anam_RDQ, 23, 0, 0, 62.833, 21.648, 162},
        {4, 1, Anam_RDQ_korr, 23, 0, 0, 62.833, 21.648, 162},
        {4, 1, prognose_vergleich_s, 10, 0, 0, 56.145, 16.28, 1832},
        {4, 1, prognose_vergleich_f, 10, 0, 0, 47.764, 12.311, 1851},
        {4, 1, Syn_Var, 1, 1, 0, 0.007, 0.125, 1869},
        {4, 1, Syn_Var, 3, 6, 0, 0, 0, 1869},
        {4, 1, Syn_Var, 9, 1, 0, 670.264, 788.037, 1586},
        {4, 1, Syn_Var, 9, 2, 0, 41391.197, 135107.604, 564},
        {4, 1, Syn_Var, 12, 1, 0, 2016.892, 77.286, 675},
        {4, 1, Syn_Var, 12, 4, 0, 3.312, 0.946, 16},
        {4, 1, MSI, 1, 0, 0, 3.624, 4.274, 170},
        {4, 1, MSI, 1, 1, 0, 22.868, 6.894, 167},
        {4, 1, MSI, 2, 0, 0, 9.705, 8.842, 183},
        {4, 1, MSI, 8, 1, 0, 2.623, 8.188, 53},
        {4, 1, Test_Res, 1, 0, 0, 116.569, 17.122, 1625},
        {4, 1, Test_Res, 1, 7, 1, 0.928, 0.338, 1627},
        {4, 1, Test_Res, 1, 9, 0, 0, 0, 1627},
        {4, 1, Test_Res, 8, 2, 3, 6, 0, 477},
        {4, 1, Test_Res, 8, 2, 4, 6, 0, 477},
        {4, 1, Test_Res, 8, 2, 7, 6, 0, 477},
        {4, 1, Test_Res, 14, 2, 3, 7, 0, 720},
        {4, 1, Test_Res, 14, 2, 4, 7, 0, 720},
        {4, 1, Test_Res, 14, 2, 7, 7, 0, 720},
        {4, 1, Test_Res, 12, 0, 2, -14.159, 39.848, 308},
        {4, 1, Test_RDQ, 1, 0, 1, 90.549, 32.04, 1627},
        {4, 1, Test_RDQ, 1, 6, 0, 110.929, 23.71, 1429},
        {4, 1, Test_RDQ, 10, 0, 2, 176.717, 31.178, 145},
        {4, 1, Test_SSW, 11, 2, 4, -82.304, 49.421, 1857},
        {4, 1, Test_SSW, 15, 3, 6, -4.478, 11.695, 195},
        // [4,2]
        {4, 2, Anam_RDQ, 0, 0, 0, 105.372, 17.35, 750},
        {4, 2, Anam_RDQ, 8, 0, 0, 182.87, 39.968, 749},
        {4, 2, Anam_Diff_RDQ, 8, 0, 0, 138.087, 47.64, 749},
        {4, 2, Anam_Diff_RDQ, 23, 0, 0, 1.111, 8.772, 27},
        {4, 2, Anam_Diff_RDQ_korr, 23, 0, 0, 1.111, 8.772, 27},
        {4, 2, prognose_vergleich_s, 10, 0, 0, 48.777, 12.012, 750},
        {4, 2, prognose_vergleich_f, 10, 0, 0, 51.619, 11.214, 750},
        {4, 2, diff_prognose_vergleich_s, 10, 0, 0, -11.101, 5.817, 750},
        {4, 2, Syn_Var, 9, 2, 0, 79479.697, 232854.312, 211},
        {4, 2, Syn_Var, 12, 1, 0, 2020.54, 3.53, 227},
        {4, 2, Syn_Var, 16, 9, 0, 0.778, 3.49, 18},
        {4, 2, Syn_Diff, 9, 2, 0, -17104.848, 137335.135, 198},
        {4, 2, MSI, 8, 1, 0, 8.84, 10.314, 25},
        {4, 2, Test_Res, 1, 0, 0, 119.662, 19.266, 708},
        {4, 2, Test_Res, 1, 6, 0, 29.867, 15.765, 548},
        {4, 2, Test_Res, 1, 7, 4, 259.664, 19.123, 708},
        {4, 2, Test_Res, 1, 7, 10, 0, 0, 708},
        {4, 2, Test_Res, 4, 3, 7, 30, 0, 109},
        {4, 2, Test_Res, 7, 1, 7, 2.075, 1, 186},
        {4, 2, Test_Res, 11, 4, 1, 7.288, 16.28, 184},
        {4, 2, Test_Res, 12, 0, 2, -1.636, 40.023, 77},
        {4, 2, Test_RDQ, 1, 0, 1, 92.4, 33.019, 708},
        {4, 2, Test_RDQ, 5, 0, 9, 121.818, 33.887, 154},
        {4, 2, Test_RDQ, 11, 1, 0, 137.709, 33.759, 533},
        {4, 2, Test_RDQ, 14, 1, 0, 159.385, 28.122, 260},
        {4, 2, Test_SSW, 1, 0, 0, -4.246, 7.808, 708},
        {4, 2, Test_SSW, 4, 3, 2, 0.168, 0.174, 108},
        {4, 2, Test_SSW, 11, 2, 4, -90.177, 46.003, 749},
        {4, 2, Test_SSW, 14, 3, 7, 2.344, 1.715, 260},
        {4, 2, Diff_Res, 1, 0, 0, 4.823, 14.928, 700},
        {4, 2, Diff_RDQ, 1, 0, 1, -0.686, 37.429, 703},
        {4, 2, Diff_RDQ, 1, 1, 0, 6.206, 19.416, 703},
        {4, 2, Diff_SSW, 1, 0, 0, -0.464, 6.961, 700},
        {4, 2, Diff_SSW, 14, 3, 7, -0.238, 2.191, 251},
        {4, 2, Diff_Res, 1, 9, 0, 0, 0, 703},
        {4, 2, Diff_Res, 3, 3, 2, 1, 18.13, 356},
        {4, 2, Diff_Res, 4, 3, 7, 0.046, 0.481, 108},
        {4, 2, Diff_Res, 11, 2, 3, -0.016, 1.511, 750},
        {4, 2, Diff_Res, 12, 3, 4, -18.8, 15.418, 75},
        {4, 2, Diff_Res, 12, 0, 8, 22.608, 35.554, 74},
        {4, 2, Diff_RDQ, 3, 0, 2, -1.031, 77.704, 355},
        {4, 2, Diff_Res, 10, 0, 2, 3.667, 27.747, 18},
        // [4,3]
        {4, 3, Anam_RDQ, 0, 0, 0, 101.708, 15.756, 1371},
        {4, 3, Anam_RDQ_korr, 0, 0, 0, 115.111, 18.765, 1363},
        {4, 3, Anam_Diff_RDQ, 0, 0, 0, -1.155, 9.149, 1368},
        {4, 3, Test_Res, 1, 0, 0, 116.388, 18.172, 1184},
        {4, 3, Test_RDQ, 1, 0, 1, 91.729, 31.767, 1184},
        {4, 3, Test_RDQ, 1, 1, 0, 117.661, 20.87, 1179},
        {4, 3, Test_Res, 1, 9, 0, 0, 0, 1184},
        {4, 3, Test_Res, 14, 2, 3, 7, 0, 398},
        {4, 3, Test_SSW, 12, 1, 0, 5.38, 4.019, 25},
        {4, 3, Test_SSW, 12, 2, 0, -5.38, 4.019, 25},
        {4, 3, Diff_Res, 1, 0, 0, 1.98, 10.62, 1205},
        {4, 3, prognose_vergleich_s, 10, 0, 0, 46.086, 13.959, 1363},
        {4, 3, prognose_vergleich_f, 10, 0, 0, 47.275, 11.267, 1374},
        {4, 3, Syn_Var, 1, 1, 0, 0.629, 1.123, 1374},
        {4, 3, Syn_Diff, 1, 1, 0, 0.629, 1.123, 1374},
        {4, 3, MSI, 1, 0, 0, 3.137, 2.451, 73},
        // [4,4]
        {4, 4, Anam_RDQ, 0, 0, 0, 112.317, 18.613, 1115},
        {4, 4, Anam_RDQ_korr, 0, 0, 0, 113.895, 20.775, 1108},
        {4, 4, Anam_Diff_RDQ, 0, 0, 0, 8.576, 10.284, 370},
        {4, 4, Test_Res, 1, 0, 0, 124.508, 19.305, 859},
        {4, 4, Test_RDQ, 1, 0, 1, 87.358, 38.135, 860},
        {4, 4, Test_RDQ, 1, 1, 0, 123.649, 22.196, 854},
        {4, 4, Test_Res, 1, 9, 0, 0, 0, 860},
        {4, 4, Test_Res, 14, 2, 3, 7, 0, 832},
        {4, 4, Diff_Res, 15, 0, 1, 0, 13.645, 12},
        {4, 4, prognose_vergleich_s, 10, 0, 0, 49.662, 16.648, 1037},
        {4, 4, diff_prognose_vergleich_s, 10, 0, 0, -10.938, 7.459, 374},
        {4, 4, prognose_vergleich_f, 10, 0, 0, 47.108, 14.112, 1078},
        {4, 4, Syn_Var, 1, 1, 0, 0.472, 0.909, 1153},
        {4, 4, Syn_Diff, 12, 3, 0, 0.182, 0.603, 11},
        {4, 4, MSI, 1, 0, 0, 3.149, 2.214, 221},
        // [4,5]
        {4, 5, Anam_RDQ, 0, 0, 0, 116.169, 14.326, 888},
        {4, 5, Test_Res, 1, 0, 0, 128.496, 21.203, 821},
        {4, 5, Test_Res, 1, 7, 10, 0, 0, 822},
        {4, 5, Test_Res, 2, 2, 4, 45, 0, 674},
        {4, 5, Test_Res, 15, 0, 6, 14.183, 13.654, 60},
        {4, 5, Test_RDQ, 11, 1, 0, 155.037, 34.277, 812},
        {4, 5, Test_Res, 11, 0, 0, 155.037, 34.277, 812},
        {4, 5, Diff_RDQ, 1, 0, 1, -5.237, 43.54, 814},
        {4, 5, prognose_vergleich_s, 10, 0, 0, 44.112, 14.002, 889},
        {4, 5, prognose_vergleich_f, 10, 0, 0, 47.339, 14.012, 890},
        {4, 5, Syn_Var, 9, 2, 0, 34801.863, 169231.524, 581},
        {4, 5, MSI, 8, 1, 0, 0.832, 3.415, 101},
        // [4,6]
        {4, 6, Anam_RDQ, 0, 0, 0, 112.658, 17.578, 1081},
        {4, 6, Anam_RDQ, 24, 0, 0, 133.546, 31.21, 992},
        {4, 6, Anam_RDQ_korr, 24, 0, 0, 133.546, 31.21, 992},
        {4, 6, Test_Res, 1, 7, 10, 0, 0, 533},
        {4, 6, Test_Res, 15, 0, 1, 22.376, 17.185, 101},
        {4, 6, Diff_Res, 15, 0, 4, -2.567, 13.135, 30},
        {4, 6, Diff_Res, 10, 0, 0, 0.633, 23.477, 245},
        {4, 6, prognose_vergleich_s, 10, 0, 0, 45.391, 15.23, 1069},
        {4, 6, prognose_vergleich_f, 10, 0, 0, 48.677, 15.427, 1081},
        {4, 6, Syn_Var, 9, 2, 0, 26231.571, 93684.176, 780},
        {4, 6, Syn_Var, 3, 6, 0, 0, 0, 1083},
        {4, 6, MSI, 8, 1, 0, 2.046, 7.306, 86},
        // [4,7]
        {4, 7, Anam_RDQ, 0, 0, 0, 114.504, 17.68, 1261},
        {4, 7, Anam_RDQ, 24, 0, 0, 133.561, 36.426, 1237},
        {4, 7, Anam_RDQ, 25, 0, 0, 139.818, 34.995, 1235},
        {4, 7, Test_Res, 1, 7, 10, 0, 0, 168},
        {4, 7, Test_Res, 15, 0, 1, 18.3, 14.087, 10},
        {4, 7, prognose_vergleich_s, 10, 0, 0, 46.596, 15.609, 1252},
        {4, 7, prognose_vergleich_f, 10, 0, 0, 50.049, 15.911, 1262},
        {4, 7, Syn_Var, 9, 2, 0, 30448.777, 164973.429, 779},
        {4, 7, MSI, 8, 1, 0, 2.82, 6.188, 111},
    };
    for (const Quoted& q : rows) ExpectCell(q);

    // Single values quoted without their whole triplet.
    EXPECT_EQ(N(1, Syn_Var, 12, 2), 20);
    EXPECT_EQ(N(1, Syn_Var, 12, 3), 19);
    // Together with -14.159 in the quoted rows, these are the three negative Test_Res means of
    // [4,1]: scale 2 of test 12 in rows 0, 1 and 2. The next two lines do the same for [4,2],
    // where the quoted mean is -1.636.
    EXPECT_EQ(Mean(1, Test_Res, 12, 1, 2), -1.302);
    EXPECT_EQ(Mean(1, Test_Res, 12, 2, 2), -1.252);
    EXPECT_EQ(Mean(2, Test_Res, 12, 1, 2), -0.565);
    EXPECT_EQ(Mean(2, Test_Res, 12, 2, 2), -0.26);
    // The change cell counts 246 interviews and its status cell 213. This order is allowed at time
    // point 6, as the comparison of change and status cells further down requires.
    EXPECT_EQ(N(6, Diff_Res, 10, 0, 1), 246);
    EXPECT_EQ(N(6, Test_Res, 10, 0, 1), 213);
    // Test 11's always-scored cells count every interview at [4,1] and [4,2].
    for (const auto& [k, res, ssw] : std::vector<std::tuple<int, double, double>>{{1, 1869, 1857}, {2, 750, 749}}) {
        // Test 11 has one situation, so [2,3], [2,4] and [2,7] are its item counts in row S+1, and
        // [4,0] is its zero place in row S+3.
        for (const auto& [b, c] : std::vector<std::pair<int, int>>{{2, 3}, {2, 4}, {2, 7}, {4, 0}})
            EXPECT_EQ(N(k, Test_Res, 11, b, c), res) << k << ": " << b << "," << c;
        for (int c : {3, 4, 7}) EXPECT_EQ(N(k, Test_SSW, 11, 2, c), ssw) << k << ": " << c;
    }
    // The first and the last cell of each of the two inpatient tables.
    EXPECT_EQ(N(1, MSI, 8, 1), 53);
    EXPECT_EQ(N(2, Diff_SSW, 14, 3, 7), 251);   // the last difference cell of [4,2]
}

// ---------------------------------------------------------------------------
// Deviations 0, zero places and the values 0 and 1

TEST_F(Group4ReferenceValues, ZeroPlacesHoldZeroWhereverTheTestHasTheCell)
{
    // The loop below relies on this list, so a change to ZeroPlaces stops the test here instead of
    // shifting every number after it. The first index-0 entries give 15 places, tests 1 to 5 and
    // 12 give 68 more and tests 9, 10 and 15 the other 8.
    ASSERT_EQ(ZeroPlaces().size(), 91u);
    const std::map<int, std::pair<int, int>> present = {   // zero places present in Test_Res and Diff_Res
        {1, {91, 0}}, {2, {89, 89}}, {3, {91, 89}}, {4, {91, 91}}, {5, {91, 89}}, {6, {91, 91}}, {7, {91, 85}}};
    // The counts follow from the tests that are present. Test 15 holds 2 of the 91 places and test
    // 10 holds 4, so an element without test 15 has 89 and one without both has 91 - 2 - 4 = 85,
    // as Diff_Res at [4,7].
    for (const auto& [k, counts] : present) {
        int res = 0, diff = 0;
        for (const auto& [t, r, c] : ZeroPlaces())
            for (NormField f : {Test_Res, Diff_Res}) {
                // An unset cell is skipped, as its mean is the missing marker and not 0. The
                // totals after the loop make sure that the skipping does not hide lost cells.
                if (N(k, f, t, r, c) == 0) continue;
                (f == Test_Res ? res : diff) += 1;
                EXPECT_EQ(Mean(k, f, t, r, c), 0) << CellName(kGroup, k, f, t, r, c);
                EXPECT_EQ(Sd(k, f, t, r, c), 0) << CellName(kGroup, k, f, t, r, c);
            }
        EXPECT_EQ(res, counts.first) << "[4," << k << "]";
        EXPECT_EQ(diff, counts.second) << "[4," << k << "]";
    }
}

TEST_F(Group4ReferenceValues, DeviationZeroExactlyWhereTheSampleHasIt)
{
    using Cells = std::set<std::array<int, 3>>;
    // What one time point must show for the cells with deviation 0. The totals include the zero
    // places; the sets of item counts do not. For [4,1] the 97 consist of 91 zero places and the 6
    // item counts of tests 8 and 14.
    struct Expected {
        int resTotal, diffTotal, synVar, synDiff;
        Cells resItems;            // item counts with deviation 0 in Test_Res
        // The flag is needed because an empty set alone could mean either that no such cell
        // exists, as in Diff_Res at [4,1], or that the cells are not named. The synopsis sets have
        // no flag: there an empty set switches off only the comparison of places, and the number
        // is still checked.
        bool resItemsListed;       // false: only their number is stated
        Cells diffItems;           // item-count places with deviation 0 in Diff_Res
        bool diffItemsListed;
        Cells synVarCells, synDiffCells;   // empty: only the number is stated
    };
    // Each set holds the three item-count places of a one-situation test: row S+1 = 2 with the
    // columns 3, 4 and 7.
    const Cells item8 = {{8, 2, 3}, {8, 2, 4}, {8, 2, 7}};
    const Cells item14 = {{14, 2, 3}, {14, 2, 4}, {14, 2, 7}};
    const Cells item7 = {{7, 2, 3}, {7, 2, 4}, {7, 2, 7}};
    // Merges the lists into one set, so the order in which they are written has no effect on the
    // comparison.
    const auto join = [](std::initializer_list<Cells> parts) {
        Cells out;
        for (const Cells& p : parts) out.insert(p.begin(), p.end());
        return out;
    };
    const Cells outpatientSynDiff = {{1, 3, 0}, {1, 4, 0}, {3, 6, 0}, {13, 1, 0}, {13, 2, 0},
                                     {13, 3, 0}, {15, 1, 0}, {15, 2, 0}, {16, 8, 0}};
    const std::map<int, Expected> table = {
        {1, {97, 0, 2, 0, join({item8, item14}), true, {}, true, {{3, 6, 0}, {16, 8, 0}}, {}}},
        {2, {100, 101, 8, 11, join({{{4, 3, 7}, {12, 3, 7}}, item7, item14, item8}), true,
             {{2, 2, 3}, {2, 2, 4}, {2, 2, 7}, {6, 2, 3}, {6, 2, 4}, {7, 2, 3}, {7, 2, 4}, {7, 2, 7}, {8, 2, 3},
              {14, 2, 3}, {14, 2, 4}, {14, 2, 7}},
             true,
             {{3, 6, 0}, {16, 6, 0}, {16, 7, 0}, {16, 8, 0}, {16, 13, 0}, {16, 17, 0}, {16, 22, 0}, {16, 23, 0}},
             {{1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {3, 6, 0}, {13, 1, 0}, {13, 2, 0}, {13, 3, 0}, {15, 1, 0},
              {15, 2, 0}, {16, 7, 0}, {16, 8, 0}}}},
        {3, {105, 96, 4, 11,
             join({item7, item14, item8, {{9, 2, 3}, {9, 2, 4}, {9, 2, 7}, {15, 2, 4}, {15, 2, 7}}}), true, {},
             false, {}, {}}},
        {4, {95, 96, 2, 10, {{8, 2, 4}, {14, 2, 3}, {14, 2, 4}, {14, 2, 7}}, true, {}, false,
             {{3, 6, 0}, {16, 8, 0}}, {}}},
        {5, {102, 98, 3, 9, join({{{2, 2, 4}, {2, 2, 7}}, item7, item14, item8}), true, {}, false,
             {{3, 6, 0}, {16, 8, 0}, {16, 23, 0}}, outpatientSynDiff}},
        {6, {108, 98, 2, 9,
             join({{{2, 2, 3}, {3, 2, 3}, {2, 2, 4}, {2, 2, 7}, {3, 2, 4}, {3, 2, 7}}, item7, item8, item14,
                   {{15, 2, 4}, {15, 2, 7}}}),
             true, {}, false, {{3, 6, 0}, {16, 8, 0}}, outpatientSynDiff}},
        {7, {104, 95, 2, 9, {}, false, {}, false, {{3, 6, 0}, {16, 8, 0}}, outpatientSynDiff}}};
    // The places are copied into a set for the lookup inside the walk.
    const auto zero = ZeroPlaces();
    const Cells zeroPlaces(zero.begin(), zero.end());
    for (const auto& [k, x] : table) {
        const std::string where = "[4," + std::to_string(k) + "]";
        std::map<NormField, int> perField;
        Cells resItems, diffItems, synVar, synDiff;
        // Walks the set cells of the element, keeps those with deviation 0 and sorts them into
        // four sets, which are compared with the table afterwards.
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            if (Sd(k, f, a, b, c) != 0) return;
            ++perField[f];
            const double mean = Mean(k, f, a, b, c);
            // A deviation of 0 means that every interview counted had the same value, and for
            // these counts and zero places that value is a whole number.
            EXPECT_EQ(mean, std::floor(mean)) << CellName(kGroup, k, f, a, b, c);
            if (f == Syn_Var || f == Syn_Diff) {
                EXPECT_EQ(mean, 0) << CellName(kGroup, k, f, a, b, c);
                (f == Syn_Var ? synVar : synDiff).insert({a, b, 0});
                // Synopsis cells are finished at this point: the item-count rules below apply to
                // test fields only.
                return;
            }
            // ASSERT_TRUE returns from the lambda, not from the test, so a cell in an unexpected
            // field is reported and the walk goes on with the next cell.
            ASSERT_TRUE(f == Test_Res || f == Diff_Res) << CellName(kGroup, k, f, a, b, c);
            if (zeroPlaces.count({a, b, c})) return;
            // besides the zero places only constant item counts
            const bool itemCell = b == kS[static_cast<std::size_t>(a)] + 1 && (c == 3 || c == 4 || c == 7);
            EXPECT_TRUE(itemCell) << CellName(kGroup, k, f, a, b, c);
            if (f == Test_Res) {
                // A constant count can only be the count of a fully answered test: 45 for [2,2,4]
                // and 30 for [4,3,7].
                EXPECT_EQ(mean, FullTestItemCount(a, c)) << CellName(kGroup, k, f, a, b, c);
                resItems.insert({a, b, c});
            } else {
                // Where both interviews have the same full item count, their difference is 0.
                EXPECT_EQ(mean, 0) << CellName(kGroup, k, f, a, b, c);
                diffItems.insert({a, b, c});
            }
        });
        // The index operator adds a missing field with 0, so a field without any deviation-0 cell
        // compares correctly, as Diff_Res does at [4,1].
        EXPECT_EQ(perField[Test_Res], x.resTotal) << where;
        EXPECT_EQ(perField[Diff_Res], x.diffTotal) << where;
        EXPECT_EQ(perField[Syn_Var], x.synVar) << where;
        EXPECT_EQ(perField[Syn_Diff], x.synDiff) << where;
        // Adds up the deviation-0 cells of all fields outside the four allowed ones; the sum must
        // be 0.
        int elsewhere = 0;
        for (const auto& [f, n] : perField)
            if (f != Test_Res && f != Diff_Res && f != Syn_Var && f != Syn_Diff) elsewhere += n;
        EXPECT_EQ(elsewhere, 0) << where;
        if (x.resItemsListed) {
            EXPECT_EQ(resItems, x.resItems) << where;
        }
        if (x.diffItemsListed) {
            EXPECT_EQ(diffItems, x.diffItems) << where;
        }
        if (!x.synVarCells.empty()) {
            EXPECT_EQ(synVar, x.synVarCells) << where;
        }
        if (!x.synDiffCells.empty()) {
            EXPECT_EQ(synDiff, x.synDiffCells) << where;
        }
    }
    // At [4,7] 13 of these 15 item counts have deviation 0.
    int chosen = 0;
    // The places at [4,7] are not listed one by one in the table above, only their total of 104.
    // Taking away the 91 zero places leaves 13 item counts, and this list contains all of them
    // plus two whose deviation is above 0.
    for (const auto& [t, r, c] : std::vector<std::array<int, 3>>{
             {2, 2, 3}, {3, 2, 3}, {2, 2, 4}, {2, 2, 7}, {3, 2, 4}, {3, 2, 7}, {8, 2, 3}, {8, 2, 4}, {8, 2, 7},
             {14, 2, 3}, {14, 2, 4}, {14, 2, 7}, {12, 3, 7}, {15, 2, 4}, {15, 2, 7}})
        chosen += Sd(7, Test_Res, t, r, c) == 0;
    EXPECT_EQ(chosen, 13);
    // [4,2]: the difference of a constant item count need not be constant.
    EXPECT_GT(Sd(2, Diff_Res, 4, 3, 7), 0);
    EXPECT_GT(Sd(2, Diff_Res, 12, 3, 7), 0);
}

TEST_F(Group4ReferenceValues, MeansAndDeviationsOfZeroOrOneOnlyWhereTheSampleHasThem)
{
    // Outside the deviation-0 cells: a mean of 0, a mean of 1 or a deviation of 1.
    using Hit = std::tuple<int, NormField, int, int, int>;
    // The first entry of a hit is the time point, then come the field and its three indexes. Each
    // set is complete: a new hit fails the comparison just as a lost one does.
    const std::set<Hit> zeroMeans = {{2, Diff_Res, 4, 2, 8},  {2, Diff_Res, 12, 1, 10}, {2, Diff_SSW, 1, 2, 0},
                                     {2, Syn_Diff, 6, 1, 0},  {2, Syn_Diff, 7, 2, 0},   {4, Diff_Res, 15, 0, 1}};
    const std::set<Hit> oneMeans = {{2, Diff_Res, 3, 3, 2}};
    const std::set<Hit> oneSds = {{2, Test_Res, 7, 1, 7}};
    std::set<Hit> gotZero, gotOneMean, gotOneSd;
    for (int k = 1; k <= 7; ++k)
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            const double mean = Mean(k, f, a, b, c), sd = Sd(k, f, a, b, c);
            // The second condition leaves out the constant cells, such as the zero places, which
            // the deviation-0 test covers. Diff_Res[15,0,1] at time point 4 stays in, with mean 0
            // and deviation 13.645.
            if (mean == 0 && sd != 0) gotZero.insert({k, f, a, b, c});
            // No deviation is looked at here. The one expected hit, Diff_Res[3,3,2] at time point
            // 2, has a deviation of 18.13.
            if (mean == 1) gotOneMean.insert({k, f, a, b, c});
            if (sd == 1) gotOneSd.insert({k, f, a, b, c});
        });
    EXPECT_EQ(gotZero, zeroMeans);
    EXPECT_EQ(gotOneMean, oneMeans);
    EXPECT_EQ(gotOneSd, oneSds);
}

// ---------------------------------------------------------------------------
// Counts

TEST_F(Group4ReferenceValues, CountRangesPerElementAndField)
{
    // Smallest and largest count per time point over all fields. For [4,1] the 16 is the count of
    // Syn_Var[12,4] and the 1869 appears, for example, at Syn_Var[1,1].
    const std::map<int, std::pair<int, int>> element = {{1, {16, 1869}}, {2, {18, 750}},  {3, {25, 1374}},
                                                        {4, {11, 1153}}, {5, {60, 891}},  {6, {30, 1083}},
                                                        {7, {10, 1262}}};
    for (const auto& [k, range] : element) {
        // The starting values lie outside the possible counts, so the first set cell replaces
        // both. If an element had no cells, they would remain and fail the comparison.
        int lo = 1 << 30, hi = 0;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            lo = std::min(lo, static_cast<int>(N(k, f, a, b, c)));
            hi = std::max(hi, static_cast<int>(N(k, f, a, b, c)));
        });
        EXPECT_EQ(lo, range.first) << "[4," << k << "]";
        EXPECT_EQ(hi, range.second) << "[4," << k << "]";
    }
    struct FieldRange {
        int k;
        NormField field;
        int lo, hi;
    };
    // Ranges per field for time points 1, 2, 5, 6 and 7; 3 and 4 are covered by the element ranges
    // alone. Time point 1 has no rows for change fields, since a field without cells would keep
    // the starting values.
    const std::vector<FieldRange> fields = {
        {1, Anam_RDQ, 162, 1859}, {1, Anam_RDQ_korr, 162, 1851}, {1, prognose_vergleich_s, 464, 1868},
        {1, prognose_vergleich_f, 592, 1869}, {1, MSI, 53, 183}, {1, Test_Res, 146, 1869}, {1, Test_RDQ, 145, 1627},
        {1, Test_SSW, 61, 1857}, {1, Syn_Var, 16, 1869},
        {2, Anam_RDQ, 32, 750}, {2, Anam_RDQ_korr, 33, 746}, {2, Anam_Diff_RDQ, 27, 750},
        {2, Anam_Diff_RDQ_korr, 27, 724}, {2, prognose_vergleich_s, 199, 750}, {2, prognose_vergleich_f, 198, 750},
        {2, diff_prognose_vergleich_s, 169, 750}, {2, diff_prognose_vergleich_f, 179, 750}, {2, MSI, 25, 86},
        {2, Test_Res, 23, 750}, {2, Test_RDQ, 23, 708}, {2, Test_SSW, 23, 749}, {2, Diff_Res, 18, 750},
        {2, Diff_RDQ, 18, 703}, {2, Diff_SSW, 18, 749}, {2, Syn_Var, 18, 750}, {2, Syn_Diff, 18, 750},
        {5, Anam_RDQ, 117, 888}, {5, Anam_RDQ_korr, 116, 882}, {5, Anam_Diff_RDQ, 111, 888},
        {5, Anam_Diff_RDQ_korr, 110, 836}, {5, Test_Res, 60, 891}, {5, Test_RDQ, 69, 822}, {5, Test_SSW, 60, 889},
        {5, Diff_Res, 66, 891}, {5, Diff_RDQ, 66, 814}, {5, Diff_SSW, 64, 889}, {5, prognose_vergleich_s, 582, 891},
        {5, prognose_vergleich_f, 568, 891}, {5, diff_prognose_vergleich_s, 422, 891},
        {5, diff_prognose_vergleich_f, 464, 891}, {5, Syn_Var, 84, 891}, {5, Syn_Diff, 77, 891}, {5, MSI, 101, 277},
        {6, Anam_RDQ, 170, 1081}, {6, Anam_RDQ_korr, 179, 1080}, {6, Anam_Diff_RDQ, 159, 1078},
        {6, Anam_Diff_RDQ_korr, 159, 994}, {6, Test_Res, 45, 1083}, {6, Test_RDQ, 46, 874}, {6, Test_SSW, 44, 1025},
        {6, Diff_Res, 30, 1083}, {6, Diff_RDQ, 58, 870}, {6, Diff_SSW, 30, 1056},
        {6, prognose_vergleich_s, 701, 1081}, {6, prognose_vergleich_f, 777, 1083},
        {6, diff_prognose_vergleich_s, 596, 1081}, {6, diff_prognose_vergleich_f, 742, 1083},
        {6, Syn_Var, 99, 1083}, {6, Syn_Diff, 98, 1083}, {6, MSI, 86, 194},
        {7, Anam_RDQ, 211, 1261}, {7, Anam_RDQ_korr, 214, 1262}, {7, Anam_Diff_RDQ, 169, 1257},
        {7, Anam_Diff_RDQ_korr, 169, 1168}, {7, Test_Res, 10, 1262}, {7, Test_RDQ, 17, 905}, {7, Test_SSW, 10, 956},
        {7, Diff_Res, 13, 1262}, {7, Diff_RDQ, 13, 849}, {7, Diff_SSW, 13, 955},
        {7, prognose_vergleich_s, 907, 1260}, {7, prognose_vergleich_f, 975, 1262},
        {7, diff_prognose_vergleich_s, 731, 1260}, {7, diff_prognose_vergleich_f, 859, 1262},
        {7, Syn_Var, 88, 1262}, {7, Syn_Diff, 86, 1262}, {7, MSI, 111, 233}};
    for (const FieldRange& x : fields) {
        int lo = 1 << 30, hi = 0;
        ForEachPosition(x.field, [&](int a, int b, int c) {
            const int n = static_cast<int>(N(x.k, x.field, a, b, c));
            // An unset cell has the count 0 and would otherwise become the minimum of every field
            // that is not completely filled.
            if (n == 0) return;
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        });
        EXPECT_EQ(lo, x.lo) << "[4," << x.k << "] field " << int(x.field);
        EXPECT_EQ(hi, x.hi) << "[4," << x.k << "] field " << int(x.field);
    }
    // [4,1]: MSI items 1 to 7 count 167 to 183.
    int msiLo = 1 << 30, msiHi = 0;
    // Item 8 is left out on purpose. Its single cell counts 53 and sets the lower end of the range
    // of the whole field, 53 to 183, which hides how close together the other items lie.
    for (int i = 1; i <= 7; ++i)
        for (int j = 0; j <= 8; ++j)
            if (N(1, MSI, i, j) > 0) {
                msiLo = std::min(msiLo, static_cast<int>(N(1, MSI, i, j)));
                msiHi = std::max(msiHi, static_cast<int>(N(1, MSI, i, j)));
            }
    EXPECT_EQ(msiLo, 167);
    EXPECT_EQ(msiHi, 183);
}

TEST_F(Group4ReferenceValues, SynopsisRowCountsOfTheInpatientTables)
{
    // row -> N range at time point 1, of Syn_Var and of Syn_Diff at time point 2
    const std::map<int, std::array<int, 6>> rows = {
        {1, {634, 1869, 242, 750, 242, 750}},   {2, {296, 752, 161, 372, 90, 368}},
        {3, {750, 1869, 269, 750, 268, 750}},   {4, {617, 1600, 229, 682, 197, 668}},
        {5, {329, 686, 128, 252, 110, 243}},    {6, {888, 1869, 389, 750, 357, 750}},
        {7, {564, 1641, 178, 741, 167, 740}},   {8, {1597, 1869, 730, 750, 723, 750}},
        {9, {564, 1586, 211, 729, 198, 722}},   {10, {713, 1869, 271, 750, 268, 750}},
        {11, {881, 1869, 27, 750, 27, 750}},    {12, {16, 1692, 227, 748, 217, 745}},
        {13, {762, 1847, 318, 750, 318, 750}},  {14, {599, 705, 198, 225, 179, 219}},
        {15, {292, 1517, 101, 740, 101, 531}},  {16, {237, 382, 18, 54, 18, 54}},
        {17, {446, 499, 73, 104, 73, 104}},     {18, {417, 499, 88, 104, 88, 104}}};
    for (const auto& [r, x] : rows) {
        // Unpacks the six numbers of a row into three checks of two bounds each. Row 9 gives 564
        // to 1586 for Syn_Var at time point 1, where the 564 is the count of the quoted cell
        // [9,2].
        const std::vector<std::tuple<int, NormField, int, int>> cases = {
            {1, Syn_Var, x[0], x[1]}, {2, Syn_Var, x[2], x[3]}, {2, Syn_Diff, x[4], x[5]}};
        for (const auto& [k, f, lo, hi] : cases) {
            int got_lo = 1 << 30, got_hi = 0;
            for (int c = 1; c <= 30; ++c) {
                const int n = static_cast<int>(N(k, f, r, c));
                // Skips the unused columns of the row and, at time point 2, the unset columns 2 to
                // 4 of row 12.
                if (n == 0) continue;
                got_lo = std::min(got_lo, n);
                got_hi = std::max(got_hi, n);
            }
            EXPECT_EQ(got_lo, lo) << "[4," << k << "] " << int(f) << " row " << r;
            EXPECT_EQ(got_hi, hi) << "[4," << k << "] " << int(f) << " row " << r;
        }
    }
}

TEST_F(Group4ReferenceValues, TestCountListsOfTheInpatientTables)
{
    struct Listed {
        int k;
        std::vector<NormField> fields;
        int test;
        const char* counts;
    };
    // At [4,1] one list covers the three status fields together, while at [4,2] each status field
    // has its own and only the change fields share one. This is why an entry holds a vector of
    // fields.
    const std::vector<NormField> status = {Test_Res, Test_RDQ, Test_SSW};
    const std::vector<NormField> change = {Diff_Res, Diff_RDQ, Diff_SSW};
    const std::vector<Listed> table = {
        {1, status, 1, "826, 1057, 1428-1430, 1613-1627"}, {1, status, 2, "444-450"}, {1, status, 3, "800-805"},
        {1, status, 4, "278-292"}, {1, status, 5, "348-360"}, {1, status, 6, "344-348"}, {1, status, 7, "534-535"},
        {1, status, 8, "477"}, {1, status, 9, "515-523"}, {1, status, 10, "145, 146, 263-271"},
        {1, status, 11, "513, 514, 948-950, 1857, 1869"}, {1, status, 12, "292-309"}, {1, status, 13, "445-478"},
        {1, status, 14, "684-720"}, {1, status, 15, "61, 195-196"},
        {2, {Test_Res}, 1, "546-548, 706-708"}, {2, {Test_Res}, 2, "222, 223"}, {2, {Test_Res}, 3, "357-359"},
        {2, {Test_Res}, 4, "63, 64, 109"}, {2, {Test_Res}, 5, "149-152, 154"}, {2, {Test_Res}, 6, "148-150, 152"},
        {2, {Test_Res}, 7, "186"}, {2, {Test_Res}, 8, "158"}, {2, {Test_Res}, 9, "147-150"},
        {2, {Test_Res}, 10, "29, 70-72"}, {2, {Test_Res}, 11, "184, 533, 750"}, {2, {Test_Res}, 12, "23, 24, 77"},
        {2, {Test_Res}, 13, "105, 106"}, {2, {Test_Res}, 14, "260"},
        {2, {Test_RDQ}, 1, "548, 707, 708"}, {2, {Test_RDQ}, 2, "222, 223"}, {2, {Test_RDQ}, 3, "357, 359"},
        {2, {Test_RDQ}, 4, "63, 109"}, {2, {Test_RDQ}, 5, "149, 151, 152, 154"}, {2, {Test_RDQ}, 6, "148-150"},
        {2, {Test_RDQ}, 7, "186"}, {2, {Test_RDQ}, 8, "158"}, {2, {Test_RDQ}, 9, "147, 148, 150"},
        {2, {Test_RDQ}, 10, "29, 70, 72"}, {2, {Test_RDQ}, 11, "533"}, {2, {Test_RDQ}, 12, "23, 77"},
        {2, {Test_RDQ}, 13, "105, 106"}, {2, {Test_RDQ}, 14, "260"},
        {2, {Test_SSW}, 1, "361, 546-549, 706-708"}, {2, {Test_SSW}, 2, "222, 223"}, {2, {Test_SSW}, 3, "356-359"},
        {2, {Test_SSW}, 4, "63, 64, 108, 109"}, {2, {Test_SSW}, 5, "148-152, 154"},
        {2, {Test_SSW}, 6, "148-150, 152"}, {2, {Test_SSW}, 7, "186"}, {2, {Test_SSW}, 8, "158"},
        {2, {Test_SSW}, 9, "147-150"}, {2, {Test_SSW}, 10, "29, 70-72"}, {2, {Test_SSW}, 11, "533, 749"},
        {2, {Test_SSW}, 12, "23, 24, 69, 77"}, {2, {Test_SSW}, 13, "105, 106"}, {2, {Test_SSW}, 14, "240, 260"},
        {2, change, 1, "353, 458, 518-522, 697-703"}, {2, change, 2, "204"}, {2, change, 3, "354-356"},
        {2, change, 4, "62-63, 107-108"}, {2, change, 5, "135-140"}, {2, change, 6, "136"}, {2, change, 7, "158"},
        {2, change, 8, "121"}, {2, change, 9, "118-122"}, {2, change, 10, "18, 44-45"},
        {2, change, 11, "150, 436, 749, 750"}, {2, change, 12, "22-23, 68, 74-75"}, {2, change, 13, "94-96"},
        {2, change, 14, "232, 251"}};
    for (const Listed& x : table) {
        // A range only permits its counts, a single number must also occur. For "61, 195-196" the
        // allowed counts are 61, 195 and 196, and the only single is 61.
        const CountList list = ParseCounts(x.counts);
        std::set<int> seen;
        // Collects the counts that occur for this test and refuses each one outside the list. All
        // positions of the field are visited, so cells of other tests are dropped first.
        for (NormField f : x.fields)
            ForEachPosition(f, [&](int a, int b, int c) {
                if (a != x.test) return;
                const int n = static_cast<int>(N(x.k, f, a, b, c));
                if (n == 0) return;
                seen.insert(n);
                EXPECT_TRUE(list.allowed.count(n)) << CellName(kGroup, x.k, f, a, b, c) << ": N " << n;
            });
        const std::string where = "[4," + std::to_string(x.k) + "] test " + std::to_string(x.test) + " " + x.counts;
        // Must come before the next two lines, which dereference the first and the last element of
        // the set and would be undefined for an empty one.
        ASSERT_FALSE(seen.empty()) << where;
        // The sets are sorted, so the first and last elements are the smallest and largest counts.
        // Both ends of the list must be reached, while gaps inside a range are accepted.
        EXPECT_EQ(*seen.begin(), *list.allowed.begin()) << where;
        EXPECT_EQ(*seen.rbegin(), *list.allowed.rbegin()) << where;
        for (int v : list.singles) EXPECT_TRUE(seen.count(v)) << where << ": no cell with N " << v;
    }
}

TEST_F(Group4ReferenceValues, CountsThatTheOutpatientTablesState)
{
    // Returns the places of an element whose count equals n, in the order of the walk, so that a
    // test can check how many there are and where they lie.
    const auto cellsWithCount = [](int k, double n) {
        std::vector<std::tuple<NormField, int, int, int>> out;
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            if (N(k, f, a, b, c) == n) out.push_back({f, a, b, c});
        });
        return out;
    };
    // [4,4]: the smallest count only at Syn_Diff[12,3]; every change cell of
    // test 15 counts 12, every change count at most 374.
    const auto smallest4 = cellsWithCount(4, 11);
    // The size is asserted before the element is read, because the index below needs an entry to
    // exist.
    ASSERT_EQ(smallest4.size(), 1u);
    EXPECT_EQ(smallest4[0], std::make_tuple(Syn_Diff, 12, 3, 0));
    for (const auto& [change, status] : kChangeTwins)
        ForEachPosition(change, [&](int a, int b, int c) {
            const double n = N(4, change, a, b, c);
            if (n == 0) return;
            EXPECT_LE(n, 374) << CellName(kGroup, 4, change, a, b, c);
            // Test 15 has change cells in Diff_Res and Diff_SSW only, 32 and 24 of them, and none
            // in Diff_RDQ, so these two fields cover the test.
            if ((change == Diff_Res || change == Diff_SSW) && a == 15) {
                EXPECT_EQ(n, 12);
            }
        });
    // [4,6]: Diff_Res[15,0,4] and 20 further cells share the smallest count.
    EXPECT_EQ(cellsWithCount(6, 30).size(), 21u);
    // [4,7]: the 59 status cells of test 15 share the smallest count.
    const auto smallest7 = cellsWithCount(7, 10);
    // Test 15 has 34 cells in Test_Res and 25 in Test_SSW, together 59. With every hit lying in
    // test 15, the size shows that all its status cells have the count 10.
    EXPECT_EQ(smallest7.size(), 59u);
    for (const auto& [f, a, b, c] : smallest7) EXPECT_EQ(a, 15) << CellName(kGroup, 7, f, a, b, c);
}

TEST_F(Group4ReferenceValues, ChangeCellsAgainstTheirStatusCells)
{
    // Every change cell lies on a status cell.  Its count is at most the
    // status count at time points 1, 2, 4, 5 and 7 (below it at 4); at 3 and
    // 6 a test change may count more, a termination interview taking the
    // difference of the interview before it.
    std::map<int, int> above;
    // Places at time point 2 where a test change is based on as many interviews as its status
    // cell. Equal counts in other fields, such as 749 for topic 8 of Anam_RDQ and Anam_Diff_RDQ,
    // are not collected.
    std::set<std::tuple<NormField, int, int, int>> equalAt2;
    for (int k = 2; k <= 7; ++k)
        for (const auto& [change, status] : kChangeTwins)
            ForEachPosition(change, [&](int a, int b, int c) {
                const double n = N(k, change, a, b, c);
                if (n == 0) return;
                const double s = N(k, status, a, b, c);
                // A change cell without a status cell is reported and left, since comparing its
                // count with 0 would add a second, misleading failure.
                ASSERT_GT(s, 0) << CellName(kGroup, k, change, a, b, c);
                const bool test = change == Diff_Res || change == Diff_RDQ || change == Diff_SSW;
                // Diff_Res[1,0,0] at time point 3 is such a case, with 1205 interviews against
                // 1184 in Test_Res[1,0,0]. The same excess in an anamnesis, prognosis or synopsis
                // field fails, as it does at any other time point.
                if (n > s) {
                    ++above[k];
                    EXPECT_TRUE(test && (k == 3 || k == 6)) << CellName(kGroup, k, change, a, b, c);
                }
                // Equality is refused too at time point 4. The whole anamnesis, for example,
                // counts 370 interviews in the change field and 1115 in the status field.
                if (k == 4) {
                    EXPECT_LT(n, s) << CellName(kGroup, k, change, a, b, c);
                }
                if (k == 2 && test && n == s) equalAt2.insert({change, a, b, c});
            });
    // Shows that the exception above is really needed at 3 and 6. If no change cell exceeded its
    // status cell any more, the condition would still pass unnoticed.
    EXPECT_GT(above[3], 0);
    EXPECT_GT(above[6], 0);
    const std::set<std::tuple<NormField, int, int, int>> equal = {{Diff_Res, 11, 2, 3}, {Diff_Res, 11, 2, 4},
                                                                  {Diff_Res, 11, 4, 0}, {Diff_SSW, 11, 2, 3},
                                                                  {Diff_SSW, 11, 2, 4}};
    EXPECT_EQ(equalAt2, equal);
}

// ---------------------------------------------------------------------------
// Ranges and signs of the values

TEST_F(Group4ReferenceValues, ValueRangesAndSignsOfTheInpatientTables)
{
    // Bounds of one field at one time point. The value -1 means that a bound is not stated and is
    // skipped; this works because no stated bound equals -1. The lower mean has no such escape and
    // is compared for every row.
    struct Range {
        int k;
        NormField field;
        double meanLo, meanHi;
        double sdLo, sdHi;   // the smallest deviation above 0 and the largest
        int negative;        // -1: not stated
    };
    const std::vector<Range> table = {
        {1, Test_Res, -14.159, 263.406, 0.162, 51.384, 3},
        {1, Test_RDQ, 59.886, 187.365, 19.24, 68.719, 0},
        {1, Test_SSW, -82.304, 166.911, 0.144, 49.421, 350},
        {2, Test_Res, -1.636, 259.664, -1, 55.144, 3},
        {2, Test_RDQ, 60.039, 188.903, 18.925, 68.47, 0},
        {2, Test_SSW, -90.177, 160.955, 0.174, 46.003, 341},
        {2, Diff_Res, -18.8, 22.608, -1, 54.92, 449},
        {2, Diff_RDQ, -14.005, 25.297, 17.837, 77.704, 25},
        {2, Diff_SSW, -15.708, 12.066, 0.13, 37.559, 310},
        {2, diff_prognose_vergleich_s, -11.101, -0.213, -1, -1, 11},
        {2, diff_prognose_vergleich_f, -9.089, 3.778, -1, -1, -1},
        {2, Syn_Diff, -17104.848, -1, -1, -1, 97}};
    for (const Range& x : table) {
        // The limits start far outside the values, and sdHi at -1, so that even a field made up of
        // constant cells would give a largest deviation of 0.
        double meanLo = 1e300, meanHi = -1e300, sdLo = 1e300, sdHi = -1;
        int negative = 0;
        ForEachPosition(x.field, [&](int a, int b, int c) {
            if (N(x.k, x.field, a, b, c) == 0) return;
            const double m = Mean(x.k, x.field, a, b, c), s = Sd(x.k, x.field, a, b, c);
            meanLo = std::min(meanLo, m);
            meanHi = std::max(meanHi, m);
            // Constant cells are left out of the lower bound, or it would be 0 for each field that
            // has one and say nothing about the others.
            if (s > 0) sdLo = std::min(sdLo, s);
            sdHi = std::max(sdHi, s);
            // Adds 1 for a negative mean and 0 otherwise. Test_Res reaches 3 at both time points,
            // and all 11 scales of diff_prognose_vergleich_s are negative at time point 2.
            negative += m < 0;
        });
        const std::string where = "[4," + std::to_string(x.k) + "] field " + std::to_string(int(x.field));
        EXPECT_EQ(meanLo, x.meanLo) << where;
        if (x.meanHi != -1) {
            EXPECT_EQ(meanHi, x.meanHi) << where;
        }
        if (x.sdLo != -1) {
            EXPECT_EQ(sdLo, x.sdLo) << where;
        }
        if (x.sdHi != -1) {
            EXPECT_EQ(sdHi, x.sdHi) << where;
        }
        if (x.negative != -1) {
            EXPECT_EQ(negative, x.negative) << where;
        }
    }
    // The negative Test_Res means are those of scale 2 of test 12.
    for (int k : {1, 2})
        ForEachPosition(Test_Res, [&](int a, int b, int c) {
            if (N(k, Test_Res, a, b, c) > 0 && Mean(k, Test_Res, a, b, c) < 0) {
                // Only rows 0 to 2 are allowed, so with the 3 negative means demanded above, each
                // of these rows must hold one.
                EXPECT_TRUE(a == 12 && c == 2 && b <= 2) << CellName(kGroup, k, Test_Res, a, b, c);
            }
        });
    EXPECT_LT(Mean(1, Syn_Var, 18, 11), 0);
    EXPECT_LT(Mean(2, Syn_Var, 18, 11), 0);

    // Over both inpatient tables together.
    struct Joint {
        std::vector<NormField> fields;
        double lo, hi;
    };
    // Each entry gives the smallest and largest mean of its fields over both time points. In the
    // last one, covering all fields, both ends come from place [9,2] at time point 2: -17104.848
    // in Syn_Diff and 79479.697 in Syn_Var.
    const std::vector<Joint> joint = {
        {{Anam_RDQ, Anam_RDQ_korr}, 48.46, 183.92},
        {{Anam_Diff_RDQ, Anam_Diff_RDQ_korr}, -8.371, 139.806},
        {{prognose_vergleich_s, prognose_vergleich_f}, 7.742, 78.812},
        {{MSI}, 0.139, 22.868},
        {kAllFields, -17104.848, 79479.697}};
    for (const Joint& j : joint) {
        double lo = 1e300, hi = -1e300;
        for (int k : {1, 2})
            for (NormField f : j.fields)
                ForEachPosition(f, [&](int a, int b, int c) {
                    if (N(k, f, a, b, c) == 0) return;
                    lo = std::min(lo, Mean(k, f, a, b, c));
                    hi = std::max(hi, Mean(k, f, a, b, c));
                    // Checked for MSI alone, as other fields do contain cells with deviation 0.
                    if (f == MSI) {
                        EXPECT_GT(Sd(k, f, a, b, c), 0) << CellName(kGroup, k, f, a, b, c);
                    }
                });
        EXPECT_EQ(lo, j.lo) << int(j.fields[0]);
        EXPECT_EQ(hi, j.hi) << int(j.fields[0]);
    }
    // Anam_Diff_RDQ[8] is the largest mean of its own field.
    ForEachPosition(Anam_Diff_RDQ, [&](int a, int, int) {
        // The joint upper bound of the two anamnesis change fields is 139.806. With this field
        // held to 138.087, that larger mean has to come from Anam_Diff_RDQ_korr.
        if (N(2, Anam_Diff_RDQ, a) > 0) {
            EXPECT_LE(Mean(2, Anam_Diff_RDQ, a), 138.087) << a;
        }
    });

    // The debts carry the largest mean and deviation at [4,5], the largest
    // deviation at [4,6] and [4,7].
    for (int k : {5, 6, 7})
        ForEachSetCell(k, [&](NormField f, int a, int b, int c) {
            // The cell is left out because it would be compared with itself, and the strict
            // comparison would then fail.
            if (f == Syn_Var && a == 9 && b == 2) return;
            EXPECT_LT(Sd(k, f, a, b, c), Sd(k, Syn_Var, 9, 2)) << CellName(kGroup, k, f, a, b, c);
            // The mean is compared at time point 5 only; at 6 and 7 the cell is required to lead
            // in the deviation alone.
            if (k == 5) {
                EXPECT_LT(Mean(k, f, a, b, c), Mean(k, Syn_Var, 9, 2)) << CellName(kGroup, k, f, a, b, c);
            }
        });
}

// ---------------------------------------------------------------------------
// Repeats by construction

TEST_F(Group4ReferenceValues, TheRepeatsByConstructionHoldInEveryElement)
{
    // In the middle of the outpatient treatment the offenders with a relapse
    // count one interview more in the situation quotient of test 9 than in
    // its test quotient, and the sample that holds them does too.
    for (int k = 1; k <= 7; ++k)   // the checks found their cells
        EXPECT_GT(zvtest::ExpectRepeatsByConstruction(kGroup, k, k != 1 && k != 4, k == 5 ? std::set<int>{9}
                                                                                          : std::set<int>{}),
                  50)
            << "[4," << k << "]";
    // States the size of the exception for test 9: the situation cell counts exactly one interview
    // more than the test cell. The call above leaves the test out at time point 5, because equal
    // counts would be demanded there.
    EXPECT_EQ(NormElement(T_NNN[kGroup][5], NormField::Test_RDQ, 9, 1, 0),
              NormElement(T_NNN[kGroup][5], NormField::Test_Res, 9, 0, 0) + 1);
}

// ---------------------------------------------------------------------------
// T-values against the loaded cells

TEST_F(Group4ReferenceValues, TValuesAgainstTheLoadedCells)
{
    // This limit and the interview below are globals, so their values outlast the test. Everything
    // the calculation is to find is therefore set here and not assumed.
    MinCompletenessForStatistics = 10;
    Befragung& r = Interviews[2];
    // Completeness is set to 100 throughout, above the limit of 10, while the values are first
    // marked as missing. Only the few entered afterwards can then lead to a T-value.
    FillAll(r.TopicCompleteness, 100);
    FillAll(r.ItemClassesSB, MissingValue);
    FillAll(r.SynopsisValues, MissingValueD);
    r.ItemClassesSB[8][0][3] = 200;               // (200 - 182.87) / 39.968 * 10 + 50 = 54.29
    // The comparison of prognoses has a completeness of its own, which the fill above does not
    // reach, so it is set together with the value.
    r.PrognosisDiffs.PrognosisComparedCompletenessSB[10] = 100;
    r.PrognosisResults.PrognosisDiffShareSB[10] = 0;   // (0 + 11.101) / 5.817 * 10 + 50 = 69.08
    r.SynopsisValues[3][6] = 0;                   // deviation 0 at [4,1]
    r.SynopsisValues[19][1] = 2;                  // no cell

    auto t = std::make_unique<TNormRecord>();
    ComputeTValueRecord(4, 2, r, *t);
    // The result is a whole number: 54.29 becomes 54, and 69.08 in the next line becomes 69.
    EXPECT_EQ(t->Anam_RDQ[8], 54);
    EXPECT_EQ(t->diff_prognose_vergleich_s[10], 69);
    // The same interview is now measured against another time point. The cell for [3,6] exists
    // there with mean 0 and deviation 0, so the formula would divide by 0, and the result has to
    // be the missing marker.
    ComputeTValueRecord(4, 1, r, *t);
    EXPECT_EQ(t->Syn_Var[3][6], MissingValueD);
    // The interview does have a value here, 2, but the table has no cell in row 19, so no T-value
    // may result.
    EXPECT_EQ(t->Syn_Var[19][1], MissingValueD);

    // The whole anamnesis against the ends of the inpatient and the begin of
    // the outpatient treatment.
    for (const auto& [k, x, expected] : std::vector<std::tuple<int, int, double>>{
             {3, 131, 69}, {3, 100, 49}, {4, 131, 60}, {4, 100, 43}}) {
        // Both values are measured against two time points with different cells. At [4,3], 131
        // gives (131 - 101.708) / 15.756 * 10 + 50 = 68.59, rounded to 69, and at [4,4] (131 -
        // 112.317) / 18.613 * 10 + 50 = 60.04, so 60. The value 100 gives 48.92 and 43.38, hence
        // 49 and 43.
        r.ItemClassesSB[0][0][3] = x;
        ComputeTValueRecord(4, static_cast<Byte>(k), r, *t);
        EXPECT_EQ(t->Anam_RDQ[0], expected) << "[4," << k << "] " << x;
    }
    // The risk load at the end of the outpatient treatment.
    EXPECT_EQ(RiskLoadTValueSB(4, 6, 60), 60);
    // The same load of 60 gives different results because each function uses its own cell: (60 -
    // 45.391) / 15.23 * 10 + 50 = 59.59 for SB and (60 - 48.677) / 15.427 * 10 + 50 = 57.34 for
    // FB.
    EXPECT_EQ(RiskLoadTValueFB(4, 6, 60), 57);
    // The risk-load cells [10] have a deviation above 0 in every element.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_GT(Sd(k, prognose_vergleich_s, 10), 0) << k;
        EXPECT_GT(Sd(k, prognose_vergleich_f, 10), 0) << k;
        // With a deviation above 0 a T-value must come out at every time point, and not the
        // missing marker.
        EXPECT_NE(RiskLoadTValueSB(4, static_cast<Byte>(k), 50), MissingValue) << k;
    }
}

// ---------------------------------------------------------------------------
// Loading

TEST(Group4ReferenceLoading, EachProcedureWritesOnlyItsOwnElement)
{
    // The order matters: the position in the list plus 1 is taken as the time point. The numbers
    // are the totals per element from the cell test above.
    const std::vector<std::pair<void (*)(), int>> procedures = {
        {&T_MSN_Werte_4_1, 1945}, {&T_MSN_Werte_4_2, 3654}, {&T_MSN_Werte_4_3, 3715}, {&T_MSN_Werte_4_4, 3775},
        {&T_MSN_Werte_4_5, 3719}, {&T_MSN_Werte_4_6, 3777}, {&T_MSN_Werte_4_7, 3687}};
    // The helper resets the tables before and after each procedure, so the seven runs are
    // independent of one another and of whatever earlier tests loaded. A procedure that also wrote
    // into another element would be reported with the indexes of that element.
    for (std::size_t i = 0; i < procedures.size(); ++i)
        zvtest::ExpectWritesOnlyItsElement(procedures[i].first, kGroup, static_cast<int>(i) + 1, procedures[i].second);
}

// ---------------------------------------------------------------------------
// The filler's table of item counts against the test catalogue

TEST(ReferenceFillerItemCounts, TheTableEqualsTheTestCatalogue)
{
    // Has to run first, as the catalogue arrays are read below and this suite has no fixture that
    // prepares them.
    InitTestCatalogue();
    // The table is read as text from the source tree, so the test needs that folder at run time
    // and depends on how the table is laid out in the script.
    const std::string text = zvtest::ReadWholeFile(zvtest::SourceDir() / "tools" / "reference_filler" / "layouts.py");
    const auto start = text.find("ITEM_COUNTS = {");
    ASSERT_NE(start, std::string::npos);
    // Cuts out the part from the name of the table to the first closing brace after it. A nested
    // brace inside the table would end the text too early.
    std::stringstream lines(text.substr(start, text.find('}', start) - start));
    std::map<int, std::array<int, 3>> table;
    for (std::string line; std::getline(lines, line);) {
        int t = 0, resources = 0, deficits = 0, last = 0;
        // A line counts only if all four numbers are read. The heading line yields none and is
        // skipped, and the blank at the start of the format accepts any indentation. Only one
        // entry per line is recognised; a second one on the same line would be lost and show up in
        // the size check below.
        if (std::sscanf(line.c_str(), " %d: (%d, %d, %d),", &t, &resources, &deficits, &last) == 4)
            table[t] = {resources, deficits, last};
    }
    ASSERT_EQ(table.size(), 15u);
    for (const auto& [t, counts] : table) {
        const int s = TestSituationCounts[t], d = TestScaleCounts[t], items = TestItemCounts[t];
        // Counts the items of kind 1 over all scales of one situation; these are the resource
        // items, and the remaining ones are taken as deficit items.
        int resourcesPerSituation = 0;
        for (int scale = 1; scale <= d; ++scale)
            for (int i = 1; i <= items; ++i) resourcesPerSituation += TestItemKinds[t][scale][i] == 1;
        // All items of one situation. For test 5 the table implies 17 resource and 23 deficit
        // items, 40 together; over its 5 situations that makes 85 and 115, and the third number
        // stays 23 because it describes a single situation.
        const int perSituation = d * items;
        EXPECT_EQ(counts[0], s * resourcesPerSituation) << "test " << t;
        EXPECT_EQ(counts[1], s * (perSituation - resourcesPerSituation)) << "test " << t;
        EXPECT_EQ(counts[2], perSituation - resourcesPerSituation) << "test " << t;
    }
    // A fixed row as an anchor: it would reveal a change made to the table and the catalogue
    // alike, which the comparison above cannot see.
    EXPECT_EQ(table.at(5), (std::array<int, 3>{85, 115, 23}));
}

} // namespace reference_group4_test
