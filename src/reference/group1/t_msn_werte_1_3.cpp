// Reference values of comparison group 1 at reference time point 3 (inpatient end).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_1_3() { ApplyReferenceCells(1, 3, kCells); }
