"""Writes one C++ data file per element."""

from model import fmt

HEADER = """\
// Built-in reference values of comparison group {g}, reference time point {k}.
// Written by tools/reference_filler/fill_reference_values.py; do not edit by hand.
// Rows marked synthetic are placeholders drawn inside the bounds of the
// reference sample until a reference-value run over real case files
// replaces them.
"""


def cell_line(c):
    idx = list(c.idx) + [0] * (3 - len(c.idx))
    return ("    {{NormField::{f}, {a}, {b}, {c}, {m}, {s}, {n}, {syn}}},"
            .format(f=c.field, a=idx[0], b=idx[1], c=idx[2], m=fmt(c.mean), s=fmt(c.sd),
                    n=fmt(c.n), syn="true" if c.synthetic else "false"))


def write_element(root, e):
    path = root / "src" / "reference" / f"t_msn_{e.g}_{e.k}_data.cpp"
    lines = [HEADER.format(g=e.g, k=e.k), '#include "reference/norm_cell_tables.h"', "",
             "namespace {", "", "constexpr NormCellRow kCells[] = {"]
    section = None
    for c in e.sorted_cells():
        if c.section != section:
            section = c.section
            lines.append(f"    // {section}")
        lines.append(cell_line(c))
    lines += ["};", "", "}  // namespace", "",
              f"void T_MSN_Werte_{e.g}_{e.k}() {{ LoadNormCells({e.g}, {e.k}, kCells); }}", ""]
    path.write_text("\n".join(lines))
    return path
