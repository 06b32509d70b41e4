// Reference values of comparison group 5 at reference time point 3 (inpatient end).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_5_3() { ApplyReferenceCells(5, 3, kCells); }
