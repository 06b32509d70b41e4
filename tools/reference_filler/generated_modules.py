"""Reads the reference-value modules a means run wrote ("t_msn.cpp" for
group 1, "t_msn_<g>.cpp" for the other groups) and turns their cells into
the per-element data tables of src/reference, origin Sample.

A module holds, per time point k, one procedure T_MSN_Werte_<g>_<k> with
one line per cell:

    T_MEA[g][k].Field[i][j] = mean ; T_DEV[g][k].Field[i][j] = sd ; T_NNN[g][k].Field[i][j] = n ;

Every cell is checked against the rules of the data form
(reference/reference_cells.h): the indexes of its field, a count of at least
10, a present mean and a present, non-negative deviation, at most three
decimals, each cell once.  A module with a cell the form rejects writes
nothing; the refusal names the file, the line and the cell.
"""

import re

from emit import FOOTER, TIME_POINTS, cell_lines, element_path
from model import MISSING, Cell, Element

# The number of indexes of each field of the norm record and their ranges.
INDEX_RANGES = {
    "Anam_RDQ": [(0, 25)],
    "Anam_RDQ_korr": [(0, 25)],
    "Anam_Diff_RDQ": [(0, 25)],
    "Anam_Diff_RDQ_korr": [(0, 25)],
    "Test_Res": [(1, 20), (0, 20), (0, 20)],
    "Test_RDQ": [(1, 20), (0, 20), (0, 20)],
    "Test_SSW": [(1, 20), (0, 20), (0, 20)],
    "Diff_Res": [(1, 20), (0, 20), (0, 20)],
    "Diff_RDQ": [(1, 20), (0, 20), (0, 20)],
    "Diff_SSW": [(1, 20), (0, 20), (0, 20)],
    "prognose_vergleich_s": [(1, 11)],
    "prognose_vergleich_f": [(1, 11)],
    "diff_prognose_vergleich_s": [(1, 11)],
    "diff_prognose_vergleich_f": [(1, 11)],
    "Syn_Var": [(1, 20), (1, 30)],
    "Syn_Diff": [(1, 20), (1, 30)],
    "MSI": [(1, 8), (0, 8)],
}

PROCEDURE = re.compile(r"^void T_MSN_Werte_(\d+)_(\d+)\(\)\s*$")
NUMBER = r"(-?\d+(?:\.\d+)?)"
TARGET = r"T_{table}\[(\d+)\]\[(\d+)\]\.(\w+)((?:\[\d+\])+)"
CELL = re.compile(
    r"^\s*" + TARGET.format(table="MEA") + r"\s*=\s*" + NUMBER + r"\s*;"
    r"\s*" + TARGET.format(table="DEV") + r"\s*=\s*" + NUMBER + r"\s*;"
    r"\s*" + TARGET.format(table="NNN") + r"\s*=\s*" + NUMBER + r"\s*;\s*$")


class ModuleError(ValueError):
    """A module the data form refuses; the message names every faulty cell."""


def indexes_valid(field, idx):
    ranges = INDEX_RANGES.get(field)
    if ranges is None or len(idx) != len(ranges):
        return False
    if not all(lo <= v <= hi for v, (lo, hi) in zip(idx, ranges)):
        return False
    if field in ("Test_RDQ", "Diff_RDQ"):
        # A dimension (row 0, a scale) or a situation (a row, column 0).
        return (idx[1] == 0) != (idx[2] == 0)
    return True


def three_decimals(x):
    return abs(round(x, 3) - x) < 1e-9


def cell_faults(field, idx, mean, sd, n):
    faults = []
    if not indexes_valid(field, idx):
        faults.append("indexes outside the field")
    if n != int(n) or n < 10:
        faults.append(f"count {n:g} below 10")
    if mean == MISSING:
        faults.append("mean missing")
    if sd == MISSING:
        faults.append("deviation missing")
    elif sd < 0:
        faults.append("negative deviation")
    for name, v in (("mean", mean), ("deviation", sd)):
        if v != MISSING and not three_decimals(v):
            faults.append(f"{name} {v} has more than three decimals")
    return faults


def read_module(path):
    """The elements of one module, {(g, k): Element}; ModuleError naming
    every cell the data form rejects."""
    elements, errors = {}, []
    current = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        m = PROCEDURE.match(line)
        if m:
            g, k = int(m.group(1)), int(m.group(2))
            if not (1 <= g <= 9 and 1 <= k <= 7):
                errors.append(f"{path.name}:{number}: T_MSN_Werte_{g}_{k} names no element")
                current = None
                continue
            current = elements.setdefault((g, k), Element(g, k))
            continue
        if "T_MEA" not in line:
            continue
        where = f"{path.name}:{number}"
        m = CELL.match(line)
        if not m:
            errors.append(f"{where}: not a cell line: {line.strip()}")
            continue
        parts = m.groups()
        targets = [parts[0:4], parts[5:9], parts[10:14]]
        if any(t != targets[0] for t in targets[1:]):
            errors.append(f"{where}: the three assignments name different cells")
            continue
        g, k, field, subscripts = int(targets[0][0]), int(targets[0][1]), targets[0][2], targets[0][3]
        idx = tuple(int(i) for i in re.findall(r"\[(\d+)\]", subscripts))
        cell_name = f"T_MSN_Werte_{g}_{k} {field}{list(idx)}"
        if current is None or (current.g, current.k) != (g, k):
            errors.append(f"{where}: {cell_name} outside its procedure")
            continue
        mean, sd, n = float(parts[4]), float(parts[9]), float(parts[14])
        faults = cell_faults(field, idx, mean, sd, n)
        if not faults and (field, idx) in current.cells:
            faults.append("written twice")
        if faults:
            errors.append(f"{where}: {cell_name}: " + ", ".join(faults))
            continue
        c = Cell(field, idx)
        c.mean, c.sd, c.n = mean, sd, int(n)
        current.cells[(field, idx)] = c
    if errors:
        raise ModuleError("\n".join(errors))
    return elements


def module_paths(folder):
    """The modules of a run's folder in group order: t_msn.cpp, then t_msn_<g>.cpp."""
    paths = []
    first = folder / "t_msn.cpp"
    if first.exists():
        paths.append(first)
    for g in range(2, 10):
        p = folder / f"t_msn_{g}.cpp"
        if p.exists():
            paths.append(p)
    return paths


def read_modules(folder):
    """Every element of the run's modules in the folder; ModuleError naming
    every rejected cell of every module."""
    paths = module_paths(folder)
    if not paths:
        raise ModuleError(f"{folder}: no t_msn.cpp or t_msn_<g>.cpp")
    elements, errors = {}, []
    for path in paths:
        try:
            elements.update(read_module(path))
        except ModuleError as e:
            errors.append(str(e))
    if errors:
        raise ModuleError("\n".join(errors))
    return [elements[key] for key in sorted(elements)]


GENERATED_HEADER = """\
// Reference values of comparison group {g} at reference time point {k} ({when}).
// Written by tools/reference_filler/fill_reference_values.py --from-generated
// from the modules of a reference-value run over case files; do not edit by hand.
#include "reference/reference_cells.h"
#include "reference/t_msn.h"

namespace {{
using enum NormField;
"""


def render_generated(e):
    """The C++ data file of an element read from a module (an element
    without cells keeps the empty table)."""
    lines = [GENERATED_HEADER.format(g=e.g, k=e.k, when=TIME_POINTS[e.k])]
    cells = e.sorted_cells()
    if not cells:
        lines.append("constexpr std::array<ReferenceCell, 0> kCells{};")
        lines.append("static_assert(ReferenceCellsChecked<FirstInvalidReferenceCell(kCells)>::value);")
        lines.append("")
        lines.append("} // namespace")
        lines.append("")
        lines.append(f"void T_MSN_Werte_{e.g}_{e.k}() {{ ApplyReferenceCells({e.g}, {e.k}, kCells); }}")
        return "\n".join(lines) + "\n"
    lines.append("constexpr ReferenceCell kCells[] = {")
    lines += cell_lines(e)
    lines.append(FOOTER.format(g=e.g, k=e.k))
    return "\n".join(lines)


def write_generated_element(root, e):
    path = element_path(root, e)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(render_generated(e))
    return path
