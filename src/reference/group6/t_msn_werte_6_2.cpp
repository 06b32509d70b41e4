// Reference values of comparison group 6 at reference time point 2 (inpatient middle).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_6_2() { ApplyReferenceCells(6, 2, kCells); }
