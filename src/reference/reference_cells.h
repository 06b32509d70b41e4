// The built-in reference values as data.
//
// Every element [group g, time point k] of the reference tables has one
// source file, group<g>/t_msn_werte_<g>_<k>.cpp, holding one constexpr table
// of its reference cells; the procedure T_MSN_Werte_<g>_<k> of that file
// writes them into T_MEA, T_DEV and T_NNN with ApplyReferenceCells.
//
// An element's file looks like this:
//
//     // Reference values of comparison group 1 at reference time point 4.
//     #include "reference/reference_cells.h"
//     #include "reference/t_msn.h"
//
//     namespace {
//     using enum NormField;
//
//     constexpr ReferenceCell kCells[] = {
//         // Anam RDQ
//         {Anam_RDQ, {0}, 146.716, 17.259, 2347},
//         {Anam_RDQ, {1}, 151.2, 20.5, 2301},
//         // Tests RES
//         {Test_Res, {1, 0, 0}, 104.5, 18.25, 2100},     // test, row, column
//         // Tests DIM RDQ
//         {Test_RDQ, {1, 0, 1}, 98.0, 22.0, 2012},
//         // Synopse Var
//         {Syn_Var, {9, 1}, 2.5, 1.0, 640},                // row, column
//         // MSI
//         {MSI, {1, 0}, 0.5, 0.5, 14},                     // item, component
//     };
//     static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);
//
//     } // namespace
//
//     void T_MSN_Werte_1_4() { ApplyReferenceCells(1, 4, kCells); }
//
// An entry is {field, {indexes}, mean, standard deviation, count}; the
// indexes are those of the field in TNormRecord, the ones a field does not
// use stay 0.  A placeholder entry adds the origin Synthetic as a sixth value.  The entries follow the generator's order: the 19 sections
//
//     1 Anam RDQ            2 Anam RDQ korr        3 Anam DIFF RDQ
//     4 Anam DIFF RDQ korr  5 Tests RES            6 Tests DIM RDQ (Test_RDQ row 0)
//     7 Tests SIT RDQ (Test_RDQ rows 1..S, column 0)                8 Tests SSW
//     9 Tests Diff RES     10 Tests Diff DIM RDQ  11 Tests Diff SIT RDQ
//    12 Tests Diff SSW     13 Prognosen SB        14 Prognosen FB
//    15 Prognosen Diff SB  16 Prognosen Diff FB   17 Synopse Var
//    18 Synopse Diff       19 MSI
//
// and within a section the indexes in ascending order (test, row, column;
// row, column; item, component).  An element without cells keeps
//
//     constexpr std::array<ReferenceCell, 0> kCells{};
//
// The static_assert rejects at compile time an index outside its field, a
// Test_RDQ/Diff_RDQ position the generator never writes, a count below 10
// a negative or missing standard deviation, a missing mean,
// and an entry out of order or repeated; the compiler's message names the
// position of the first such entry in the table ("ReferenceCellsChecked<5>"
// is the sixth entry).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "casedata/catalogue/norm_field.h"

struct ReferenceCellIndex {
    std::int8_t a = 0;
    std::int8_t b = 0;
    std::int8_t c = 0;
};

// Where an entry's values come from: the reference sample, or a placeholder
// drawn inside the sample's bounds until a reference-value run replaces it.
enum class ReferenceCellOrigin : std::uint8_t { Sample, Synthetic };

struct ReferenceCell {
    NormField field;
    ReferenceCellIndex at;
    double mean;
    double sd;
    std::int32_t n;
    ReferenceCellOrigin origin = ReferenceCellOrigin::Sample;
};

// Writes mean, standard deviation and count of every cell into the element
// [group][timePoint] of T_MEA, T_DEV and T_NNN.  Touches nothing else.
void ApplyReferenceCells(int group, int timePoint, std::span<const ReferenceCell> cells);

// The generator's section (1..19) of a cell.
constexpr int ReferenceCellSection(const ReferenceCell& cell)
{
    switch (cell.field) {
    case NormField::Anam_RDQ: return 1;
    case NormField::Anam_RDQ_korr: return 2;
    case NormField::Anam_Diff_RDQ: return 3;
    case NormField::Anam_Diff_RDQ_korr: return 4;
    case NormField::Test_Res: return 5;
    case NormField::Test_RDQ: return cell.at.b == 0 ? 6 : 7;
    case NormField::Test_SSW: return 8;
    case NormField::Diff_Res: return 9;
    case NormField::Diff_RDQ: return cell.at.b == 0 ? 10 : 11;
    case NormField::Diff_SSW: return 12;
    case NormField::prognose_vergleich_s: return 13;
    case NormField::prognose_vergleich_f: return 14;
    case NormField::diff_prognose_vergleich_s: return 15;
    case NormField::diff_prognose_vergleich_f: return 16;
    case NormField::Syn_Var: return 17;
    case NormField::Syn_Diff: return 18;
    case NormField::MSI: return 19;
    }
    return 0;
}

namespace zv::detail {

constexpr bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

constexpr bool ReferenceCellIndexesValid(const ReferenceCell& cell)
{
    const int a = cell.at.a, b = cell.at.b, c = cell.at.c;
    switch (cell.field) {
    case NormField::Anam_RDQ:
    case NormField::Anam_RDQ_korr:
    case NormField::Anam_Diff_RDQ:
    case NormField::Anam_Diff_RDQ_korr:
        return InRange(a, 0, 25) && b == 0 && c == 0;
    case NormField::MSI:
        return InRange(a, 1, 8) && InRange(b, 0, 8) && c == 0;
    case NormField::Test_Res:
    case NormField::Test_SSW:
    case NormField::Diff_Res:
    case NormField::Diff_SSW:
        return InRange(a, 1, 20) && InRange(b, 0, 20) && InRange(c, 0, 20);
    case NormField::Test_RDQ:
    case NormField::Diff_RDQ:
        return InRange(a, 1, 20) && ((b == 0 && InRange(c, 1, 20)) || (InRange(b, 1, 20) && c == 0));
    case NormField::prognose_vergleich_s:
    case NormField::prognose_vergleich_f:
    case NormField::diff_prognose_vergleich_s:
    case NormField::diff_prognose_vergleich_f:
        return InRange(a, 1, 11) && b == 0 && c == 0;
    case NormField::Syn_Var:
    case NormField::Syn_Diff:
        return InRange(a, 1, 20) && InRange(b, 1, 30) && c == 0;
    }
    return false;
}

constexpr bool ReferenceValuePresent(double v)
{
    return v == v && v != 56789.0 && v > -1e300 && v < 1e300;   // a number, not the missing value
}

// Sort key of a cell in the generator's order.
constexpr long ReferenceCellKey(const ReferenceCell& cell)
{
    return ((static_cast<long>(ReferenceCellSection(cell)) * 32 + cell.at.a) * 32 + cell.at.b) * 32 + cell.at.c;
}

} // namespace zv::detail

inline constexpr int NoInvalidReferenceCell = -1;

// The position of the first entry that breaks a rule of the data form, or
// NoInvalidReferenceCell.
constexpr int FirstInvalidReferenceCell(std::span<const ReferenceCell> cells)
{
    using namespace zv::detail;
    long previousKey = -1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const ReferenceCell& cell = cells[i];
        const long key = ReferenceCellKey(cell);
        const bool valid = ReferenceCellIndexesValid(cell) && key > previousKey && cell.n >= 10 &&
                           ReferenceValuePresent(cell.mean) && ReferenceValuePresent(cell.sd) && cell.sd >= 0.0;
        if (!valid) return static_cast<int>(i);
        previousKey = key;
    }
    return NoInvalidReferenceCell;
}

// Compiles only when FirstInvalidEntry is NoInvalidReferenceCell; otherwise
// the error shows the position of the faulty entry.
template <int FirstInvalidEntry>
struct ReferenceCellsChecked {
    static_assert(FirstInvalidEntry == NoInvalidReferenceCell,
                  "the reference cell at position FirstInvalidEntry breaks the data form");
    static constexpr bool value = true;
};
