// Reference values of comparison group 1 at reference time point 7 (follow-up).
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {
using enum NormField;

constexpr std::array<ReferenceCell, 0> kCells{};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

} // namespace

void T_MSN_Werte_1_7() { ApplyReferenceCells(1, 7, kCells); }
