#!/usr/bin/env python3
"""Writes the built-in reference-value tables of the described elements.

Run by hand from the source root:

    python3 tools/reference_filler/fill_reference_values.py

It rebuilds src/reference/group<g>/t_msn_werte_<g>_<k>.cpp for every
described element.  The cells, their counts and every value the element
descriptions name are taken as they stand; all other means, deviations and
counts are drawn with a fixed seed per element inside the stated bounds, so a
run always writes the same files.  Drawn rows are marked as synthetic in the
tables.  A reference-value run over real case files replaces them.

    --check        fill and validate, write nothing, and fail when a table
                   in the tree differs from what would be written (a table
                   edited by hand, or a description changed without a run)
    --root DIR     the source root to write or check (default: this tree)
    --from-generated DIR
                   instead of filling the described elements, take the
                   elements of the reference-value modules a means run wrote
                   into DIR (t_msn.cpp, t_msn_<g>.cpp) and write their tables,
                   every cell with origin Sample; a cell the data form
                   rejects is named and nothing is written
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from elements_g1 import g1_k4, g1_k5, g1_k6  # noqa: E402
from elements_g2 import g2_k4, g2_k6  # noqa: E402
from elements_g3 import g3_k4, g3_k5, g3_k6  # noqa: E402
from elements_g4 import group4  # noqa: E402
from elements_g5 import group5  # noqa: E402
from elements_g6 import group6  # noqa: E402
from elements_g7 import group7  # noqa: E402
from elements_g8 import group8  # noqa: E402
from elements_g9 import group9  # noqa: E402
from emit import element_path, render_element, write_element  # noqa: E402
from model import Filler  # noqa: E402
from rules import RuleFiller  # noqa: E402
from validate import validate, validate_across  # noqa: E402
from generated_modules import ModuleError, read_modules, write_generated_element  # noqa: E402

SEED = 20240613


def describe():
    """Every described element, with its parts registered."""
    e24 = g2_k4()
    e14 = g1_k4()
    e14.add_parts([e24])
    offenders, violent, sexual = group4(), group5(), group6()
    # the violent and the sexual offenders are disjoint parts of the
    # offender total sample, which holds further offenders beside them
    # the offenders without a relapse are a second set of parts of it, which
    # the offenders with a relapse complete; in the middle of the outpatient
    # treatment the two hold every offender of the sample (their whole
    # anamnesis counts add up to the sample's, as do their largest counts):
    # there the sample counts exactly their sum at every cell
    no_relapse, relapse = group8(), group9()
    for whole in offenders:
        relapse_parts = [p for p in no_relapse + relapse if p.k == whole.k]
        if whole.k == 5:
            # the covering set first: the violent and the sexual offenders
            # then stay below its sums
            whole.add_parts(relapse_parts, covering=True)
        whole.add_parts([p for p in violent + sexual if p.k == whole.k], outside=True)
        if whole.k != 5:
            whole.add_parts(relapse_parts, outside=True)
    return ([e24, e14, g1_k5(), g1_k6(), g2_k6(), g3_k4(), g3_k5(), g3_k6()] + offenders + violent + sexual
            + group7() + no_relapse + relapse)


def fill_order(elements):
    """The elements in an order that fills every part before its whole (and
    otherwise keeps the listed order)."""
    done, order = set(), []

    def visit(e, path=()):
        if id(e) in done:
            return
        if id(e) in path:
            raise ValueError(f"[{e.g},{e.k}] is a part of itself")
        for parts in e.part_sets:
            for p in parts:
                visit(p, path + (id(e),))
        done.add(id(e))
        order.append(e)
    for e in elements:
        visit(e)
    return order


def build(elements=None):
    elements = fill_order(elements if elements is not None else describe())
    failed = False
    for e in elements:
        filler = RuleFiller if e.filler == "rules" else Filler
        filler(e, SEED * 100 + e.g * 10 + e.k).run()
        errors, warnings = validate(e)
        for w in warnings:
            print("note:", w)
        for err in errors:
            print("ERROR:", err)
        failed = failed or bool(errors)
    for err in validate_across(elements):
        print("ERROR:", err)
        failed = True
    return elements, failed


def differing_tables(root, elements):
    """The tables under root that differ from what the elements would write."""
    out = []
    for e in elements:
        path = element_path(root, e)
        if not path.exists() or path.read_text() != render_element(e):
            out.append(path)
    return out


def write_generated(root, folder):
    """The tables of the generated modules in folder, written under root;
    the paths written.  ModuleError (nothing written) when a cell is rejected."""
    elements = read_modules(folder)
    return [write_generated_element(root, e) for e in elements]


def main(argv):
    root = pathlib.Path(__file__).resolve().parents[2]
    if "--root" in argv:
        root = pathlib.Path(argv[argv.index("--root") + 1])
    if "--from-generated" in argv:
        folder = pathlib.Path(argv[argv.index("--from-generated") + 1])
        try:
            paths = write_generated(root, folder)
        except ModuleError as e:
            print(e)
            sys.exit("reference tables not written: the modules hold cells the data form rejects")
        for path in paths:
            print(f"{path.relative_to(root)}: written from {folder}")
        return
    elements, failed = build()
    if failed:
        sys.exit("reference tables not written: the descriptions are violated")
    if "--check" in argv:
        stale = differing_tables(root, elements)
        for path in stale:
            print(f"{path}: differs from what the filler writes")
        if stale:
            sys.exit("reference tables differ from the filler's output: run "
                     "tools/reference_filler/fill_reference_values.py")
        return
    for e in elements:
        path = write_element(root, e)
        synthetic = sum(1 for c in e.cells.values() if c.synthetic)
        print(f"{path.relative_to(root)}: {len(e.cells)} cells, {synthetic} synthetic")


if __name__ == "__main__":
    main(sys.argv[1:])
