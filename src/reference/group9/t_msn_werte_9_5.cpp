// Reference values of comparison group 9 at reference time point 5 (outpatient middle).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_9_5() { ApplyReferenceCells(9, 5, kCells); }
