"""Writes one C++ data file per element in the form of reference/reference_cells.h."""

from model import fmt

TIME_POINTS = {1: "inpatient begin", 2: "inpatient middle", 3: "inpatient end", 4: "outpatient begin",
               5: "outpatient middle", 6: "outpatient end", 7: "follow-up"}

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


def element_path(root, e):
    return root / "src" / "reference" / f"group{e.g}" / f"t_msn_werte_{e.g}_{e.k}.cpp"


def cell_lines(e):
    """The entries of an element's table in order, each section headed by its title."""
    lines = []
    section = None
    for c in e.sorted_cells():
        if c.section != section:
            section = c.section
            lines.append(f"    // {section}")
        lines.append(cell_line(c))
    return lines


def render_element(e):
    """The C++ data file of a filled element."""
    lines = [HEADER.format(g=e.g, k=e.k, when=TIME_POINTS[e.k])]
    lines += cell_lines(e)
    lines.append(FOOTER.format(g=e.g, k=e.k))
    return "\n".join(lines)


def write_element(root, e):
    path = element_path(root, e)
    path.write_text(render_element(e))
    return path
