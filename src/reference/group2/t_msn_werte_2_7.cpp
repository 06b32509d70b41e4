// Reference values of comparison group 2 at reference time point 7 (follow-up).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_2_7() { ApplyReferenceCells(2, 7, kCells); }
