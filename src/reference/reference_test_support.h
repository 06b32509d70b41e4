// Helpers of the reference-table tests: a walk over every position of a
// field, cell counts per element, field and test, and the comparison of one
// cell with its quoted mean, deviation and count.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/types.h"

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

} // namespace zvtest
