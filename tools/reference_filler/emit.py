"""Writes one C++ data file per element in the form of reference/reference_cells.h."""

from model import fmt

TIME_POINTS = {4: "outpatient begin", 5: "outpatient middle", 6: "outpatient end"}

HEADER = """\
// Reference values of comparison group {g} at reference time point {k} ({when}).
// Written by tools/reference_filler/fill_reference_values.py; do not edit by hand.
// Entries marked Synthetic are placeholders drawn inside the bounds of the
// reference sample; a reference-value run over real case files replaces them.
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {{
using enum NormField;
using enum ReferenceCellOrigin;

constexpr ReferenceCell kCells[] = {{"""

FOOTER = """\
}};
static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);

}} // namespace

void T_MSN_Werte_{g}_{k}() {{ ApplyReferenceCells({g}, {k}, kCells); }}
"""


def cell_line(c):
    idx = ", ".join(str(i) for i in c.idx)
    origin = ", Synthetic" if c.synthetic else ""
    return f"    {{{c.field}, {{{idx}}}, {fmt(c.mean)}, {fmt(c.sd)}, {int(c.n)}{origin}}},"


def write_element(root, e):
    path = root / "src" / "reference" / f"group{e.g}" / f"t_msn_werte_{e.g}_{e.k}.cpp"
    lines = [HEADER.format(g=e.g, k=e.k, when=TIME_POINTS[e.k])]
    section = None
    for c in e.sorted_cells():
        if c.section != section:
            section = c.section
            lines.append(f"    // {section}")
        lines.append(cell_line(c))
    lines.append(FOOTER.format(g=e.g, k=e.k))
    path.write_text("\n".join(lines))
    return path
