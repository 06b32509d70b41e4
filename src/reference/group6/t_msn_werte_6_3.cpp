// Reference values of comparison group 6 at reference time point 3 (inpatient end).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_6_3() { ApplyReferenceCells(6, 3, kCells); }
