// Helpers of the reference-table tests: a walk over every position of a
// field, cell counts per element, field and test, and the comparison of one
// cell with its quoted mean, deviation and count.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/types.h"
#include "reference/t_msn.h"

namespace zvtest {

// Visits every position of a field: (a, b, c) with the unused indexes 0.
inline void ForEachPosition(NormField field, const std::function<void(int, int, int)>& visit)
{
    using enum NormField;
    switch (field) {
    case Anam_RDQ:
    case Anam_RDQ_korr:
    case Anam_Diff_RDQ:
    case Anam_Diff_RDQ_korr:
        for (int a = 0; a <= 25; ++a) visit(a, 0, 0);
        return;
    case MSI:
        for (int a = 1; a <= 8; ++a)
            for (int b = 0; b <= 8; ++b) visit(a, b, 0);
        return;
    case Test_Res:
    case Test_RDQ:
    case Test_SSW:
    case Diff_Res:
    case Diff_RDQ:
    case Diff_SSW:
        for (int a = 1; a <= 20; ++a)
            for (int b = 0; b <= 20; ++b)
                for (int c = 0; c <= 20; ++c) visit(a, b, c);
        return;
    case prognose_vergleich_s:
    case prognose_vergleich_f:
    case diff_prognose_vergleich_s:
    case diff_prognose_vergleich_f:
        for (int a = 1; a <= 11; ++a) visit(a, 0, 0);
        return;
    case Syn_Var:
    case Syn_Diff:
        for (int a = 1; a <= 20; ++a)
            for (int b = 1; b <= 30; ++b) visit(a, b, 0);
        return;
    }
}

inline const std::vector<NormField> kAllFields = {
    NormField::Anam_RDQ, NormField::Anam_RDQ_korr, NormField::MSI, NormField::Test_Res, NormField::Test_RDQ,
    NormField::Test_SSW, NormField::prognose_vergleich_s, NormField::prognose_vergleich_f, NormField::Syn_Var,
    NormField::Anam_Diff_RDQ, NormField::Anam_Diff_RDQ_korr, NormField::Diff_Res, NormField::Diff_RDQ,
    NormField::Diff_SSW, NormField::diff_prognose_vergleich_s, NormField::diff_prognose_vergleich_f,
    NormField::Syn_Diff};

// Each change field with the status field whose change it holds.
inline const std::vector<std::pair<NormField, NormField>> kChangeTwins = {
    {NormField::Anam_Diff_RDQ, NormField::Anam_RDQ},
    {NormField::Anam_Diff_RDQ_korr, NormField::Anam_RDQ_korr},
    {NormField::Diff_Res, NormField::Test_Res},
    {NormField::Diff_RDQ, NormField::Test_RDQ},
    {NormField::Diff_SSW, NormField::Test_SSW},
    {NormField::diff_prognose_vergleich_s, NormField::prognose_vergleich_s},
    {NormField::diff_prognose_vergleich_f, NormField::prognose_vergleich_f},
    {NormField::Syn_Diff, NormField::Syn_Var}};

inline bool IsChangeField(NormField f)
{
    for (const auto& [change, status] : kChangeTwins)
        if (f == change) return true;
    return false;
}

// Cells of one field (optionally one test) with a count in element [g,k].
inline int CountCells(int g, int k, NormField field, int test = 0)
{
    int n = 0;
    ForEachPosition(field, [&](int a, int b, int c) {
        if (test != 0 && a != test) return;
        if (NormElement(T_NNN[g][k], field, a, b, c) > 0) ++n;
    });
    return n;
}

inline int CountAll(int g, int k)
{
    int n = 0;
    for (NormField f : kAllFields) n += CountCells(g, k, f);
    return n;
}

inline bool SameRecordBytes(const TNormRecord& a, const TNormRecord& b)
{
    return std::memcmp(&a, &b, sizeof(TNormRecord)) == 0;
}

inline std::string CellName(int g, int k, NormField field, int a, int b, int c)
{
    return "[" + std::to_string(g) + "," + std::to_string(k) + "] field " + std::to_string(static_cast<int>(field)) +
           " at " + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
}

// A cell with the mean, deviation and count the description quotes.
struct Quoted {
    int g, k;
    NormField field;
    int a, b, c;
    double mean, sd, n;
};

inline void ExpectCell(const Quoted& q)
{
    const std::string where = CellName(q.g, q.k, q.field, q.a, q.b, q.c);
    EXPECT_EQ(NormElement(T_MEA[q.g][q.k], q.field, q.a, q.b, q.c), q.mean) << where;
    EXPECT_EQ(NormElement(T_DEV[q.g][q.k], q.field, q.a, q.b, q.c), q.sd) << where;
    EXPECT_EQ(NormElement(T_NNN[q.g][q.k], q.field, q.a, q.b, q.c), q.n) << where;
}

// A position that no loader sets keeps 56789 / 56789 / 0.
inline void ExpectUnset(int g, int k, NormField field, int a, int b, int c)
{
    const std::string where = CellName(g, k, field, a, b, c);
    EXPECT_EQ(NormElement(T_MEA[g][k], field, a, b, c), MissingValueD) << where;
    EXPECT_EQ(NormElement(T_DEV[g][k], field, a, b, c), MissingValueD) << where;
    EXPECT_EQ(NormElement(T_NNN[g][k], field, a, b, c), 0.0) << where;
}

// Situations S and scales D of tests 1 to 15.
constexpr std::array<int, 16> kS = {0, 6, 1, 1, 2, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1};
constexpr std::array<int, 16> kD = {0, 17, 17, 17, 10, 10, 4, 7, 3, 4, 3, 4, 10, 4, 7, 6};

inline int Situations(int t) { return kS[static_cast<std::size_t>(t)]; }

// Every set cell of element [g,k]: visit(field, a, b, c).
template <class Visit>
void ForEachSetCell(int g, int k, Visit visit)
{
    for (NormField f : kAllFields)
        ForEachPosition(f, [&](int a, int b, int c) {
            if (NormElement(T_NNN[g][k], f, a, b, c) > 0) visit(f, a, b, c);
        });
}

// The cells of element [g,k] per section, in table order: Anam RDQ, RDQ
// korr, DIFF RDQ, DIFF RDQ korr, Tests RES, DIM RDQ, SIT RDQ, SSW, Diff RES,
// Diff DIM RDQ, Diff SIT RDQ, Diff SSW, the four prognosis sections, Synopse
// Var, Synopse Diff, MSI.  An RDQ cell is a scale cell (row 0) or a
// situation cell (column 0), never both or neither.
inline std::array<int, 19> CountSections(int g, int k)
{
    using enum NormField;
    std::array<int, 19> got{};
    const std::vector<std::pair<int, NormField>> plain = {
        {0, Anam_RDQ},  {1, Anam_RDQ_korr}, {2, Anam_Diff_RDQ},         {3, Anam_Diff_RDQ_korr},
        {4, Test_Res},  {7, Test_SSW},      {8, Diff_Res},              {11, Diff_SSW},
        {12, prognose_vergleich_s},         {13, prognose_vergleich_f}, {14, diff_prognose_vergleich_s},
        {15, diff_prognose_vergleich_f},    {16, Syn_Var},              {17, Syn_Diff},
        {18, MSI}};
    for (const auto& [i, f] : plain) got[static_cast<std::size_t>(i)] = CountCells(g, k, f);
    for (const auto& [f, rowZero, columnZero] : {std::tuple{Test_RDQ, 5, 6}, std::tuple{Diff_RDQ, 9, 10}})
        ForEachPosition(f, [&](int a, int b, int c) {
            if (NormElement(T_NNN[g][k], f, a, b, c) == 0) return;
            EXPECT_TRUE((b == 0) != (c == 0)) << CellName(g, k, f, a, b, c);
            ++got[static_cast<std::size_t>(b == 0 ? rowZero : columnZero)];
        });
    return got;
}

// The smallest and the largest count of a field (test: one test only).
inline std::pair<int, int> CountRange(int g, int k, NormField field, int test = 0)
{
    int lo = 1 << 30, hi = 0;
    ForEachPosition(field, [&](int a, int b, int c) {
        const int n = static_cast<int>(NormElement(T_NNN[g][k], field, a, b, c));
        if (n == 0 || (test != 0 && a != test)) return;
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    });
    return {lo, hi};
}

// "546-548, 706-708" -> the allowed counts and the single values among them.
struct CountList {
    std::set<int> allowed, singles;
};

inline CountList ParseCounts(const std::string& text)
{
    CountList out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        int lo = 0, hi = 0;
        if (std::sscanf(part.c_str(), "%d-%d", &lo, &hi) == 2) {
            for (int v = lo; v <= hi; ++v) out.allowed.insert(v);
        } else if (std::sscanf(part.c_str(), "%d", &lo) == 1) {
            out.allowed.insert(lo);
            out.singles.insert(lo);
        }
    }
    return out;
}

// Test_Res places that hold 0 in every scored interview, as (test, row, column).
inline std::vector<std::array<int, 3>> ZeroPlaces()
{
    std::vector<std::array<int, 3>> out;
    const auto run = [&](int t, int r, int c0, int c1) {
        for (int c = c0; c <= c1; ++c) out.push_back({t, r, c});
    };
    for (int t = 1; t <= 15; ++t) out.push_back({t, Situations(t) + 3, 0});
    run(1, 7, 10, 17);
    run(1, 8, 9, 17);
    for (int t : {2, 3}) {
        run(t, 2, 8, 17);
        run(t, 3, 9, 17);
    }
    for (int t : {4, 12}) {
        run(t, 3, 8, 10);
        run(t, 4, 9, 10);
    }
    run(5, 6, 10, 10);
    run(5, 7, 9, 10);
    run(9, 3, 1, 4);
    run(10, 3, 1, 3);
    run(15, 2, 3, 3);
    return out;
}

// Items of a fully answered test: resource items, deficit items, deficit
// items of the last situation (the constant counts [t,S+1,3], [t,S+1,4], [t,S+1,7]).
inline const std::map<int, std::array<int, 3>> kFullTestItems = {
    {1, {138, 270, 45}}, {2, {23, 45, 45}},  {3, {23, 45, 45}},  {4, {60, 60, 30}},  {5, {85, 115, 23}},
    {6, {12, 12, 12}},   {7, {7, 7, 7}},     {8, {6, 6, 6}},     {9, {12, 20, 20}},  {10, {9, 15, 15}},
    {11, {5, 15, 15}},   {12, {60, 60, 30}}, {13, {12, 12, 12}}, {14, {7, 7, 7}},    {15, {0, 36, 36}}};

inline double FullTestItemCount(int t, int c)
{
    const auto& items = kFullTestItems.at(t);
    return items[c == 3 ? 0 : c == 4 ? 1 : 2];
}

// The cells that the scoring writes twice hold the same triplet in element
// [g,k] wherever both are set: the test's RDQ and deficit share in row S+1,
// the situation cell of a one-situation test, the two situation comparisons
// of a two-situation test (opposite means), the corrected anamnesis topics
// from 21 on and, where synopsisTwin, Syn_Diff[1,1]; the tests in
// situationApart have a situation quotient of their own.  Returns the number
// of pairs checked.
inline int ExpectRepeatsByConstruction(int g, int k, bool synopsisTwin, const std::set<int>& situationApart = {})
{
    const auto value = [&](const TNormTable& table, NormField f, int a, int b, int c) {
        return NormElement(table[g][k], f, a, b, c);
    };
    const auto same = [&](NormField f1, int a1, int b1, int c1, NormField f2, int a2, int b2, int c2, double sign) {
        if (value(T_NNN, f1, a1, b1, c1) == 0 || value(T_NNN, f2, a2, b2, c2) == 0) return 0;
        const std::string where = CellName(g, k, f2, a2, b2, c2) + " against " + CellName(g, k, f1, a1, b1, c1);
        EXPECT_EQ(value(T_NNN, f2, a2, b2, c2), value(T_NNN, f1, a1, b1, c1)) << where;
        EXPECT_EQ(value(T_DEV, f2, a2, b2, c2), value(T_DEV, f1, a1, b1, c1)) << where;
        EXPECT_EQ(value(T_MEA, f2, a2, b2, c2), sign * value(T_MEA, f1, a1, b1, c1) + 0.0) << where;
        return 1;
    };
    using enum NormField;
    int checked = 0;
    for (int t = 1; t <= 15; ++t) {
        const int s = Situations(t);
        for (NormField f : {Test_Res, Test_SSW, Diff_Res, Diff_SSW}) {
            checked += same(f, t, 0, 0, f, t, s + 1, 0, 1);
            checked += same(f, t, s + 1, 6, f, t, s + 2, 0, 1);
        }
        if (s == 1 && !situationApart.contains(t)) {
            checked += same(Test_Res, t, 0, 0, Test_RDQ, t, 1, 0, 1);
            checked += same(Diff_Res, t, 0, 0, Diff_RDQ, t, 1, 0, 1);
        }
    }
    for (int t : {4, 12})
        for (NormField f : {Test_SSW, Diff_SSW}) checked += same(f, t, 1, 0, f, t, 2, 0, -1);
    for (int t = 21; t <= 25; ++t) {
        checked += same(Anam_RDQ, t, 0, 0, Anam_RDQ_korr, t, 0, 0, 1);
        checked += same(Anam_Diff_RDQ, t, 0, 0, Anam_Diff_RDQ_korr, t, 0, 0, 1);
    }
    if (synopsisTwin) checked += same(Syn_Var, 1, 1, 0, Syn_Diff, 1, 1, 0, 1);
    return checked;
}

// A procedure run alone after the reset writes `cells` cells of [g,k] and
// leaves every other element as the reset left it.
inline void ExpectWritesOnlyItsElement(void (*procedure)(), int g, int k, int cells)
{
    auto blank = std::make_unique<TNormRecord>();
    auto blankCounts = std::make_unique<TNormRecord>();
    SetNormRecordMissing(*blank);
    ClearNormRecord(*blankCounts);
    ResetNormTables();
    procedure();
    EXPECT_EQ(CountAll(g, k), cells) << "[" << g << "," << k << "]";
    for (int gg = 1; gg <= 9; ++gg)
        for (int kk = 1; kk <= 7; ++kk) {
            if (gg == g && kk == k) continue;
            EXPECT_TRUE(SameRecordBytes(T_MEA[gg][kk], *blank)) << g << "," << k << " wrote " << gg << "," << kk;
            EXPECT_TRUE(SameRecordBytes(T_DEV[gg][kk], *blank)) << g << "," << k << " wrote " << gg << "," << kk;
            EXPECT_TRUE(SameRecordBytes(T_NNN[gg][kk], *blankCounts)) << g << "," << k << " wrote " << gg << "," << kk;
        }
    ResetNormTables();
}

// A suite over the built-in values: every table loaded once before its
// first test, the tables reset after its last.
class LoadedReferenceValues : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ResetNormTables();
        T_Werte_laden();
    }
    static void TearDownTestSuite() { ResetNormTables(); }
};

} // namespace zvtest
