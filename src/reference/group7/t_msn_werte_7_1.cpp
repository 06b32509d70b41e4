// Reference values of comparison group 7 at reference time point 1 (inpatient begin).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_7_1() { ApplyReferenceCells(7, 1, kCells); }
