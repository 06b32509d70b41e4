#!/usr/bin/env python3
"""Writes the built-in reference-value tables of comparison groups 1 to 3.

Run by hand from the source root:

    python3 tools/reference_filler/fill_reference_values.py

It rebuilds src/reference/t_msn_<g>_<k>_data.cpp for every non-empty element.
The cells, their counts and every value the element descriptions name are
taken as they stand; all other means, deviations and counts are drawn with a
fixed seed inside the stated bounds, so a run always writes the same files.
Drawn rows are marked as synthetic in the tables.  A reference-value run
over real case files replaces them.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from elements_g1 import g1_k4, g1_k5, g1_k6  # noqa: E402
from elements_g2 import g2_k4, g2_k6  # noqa: E402
from elements_g3 import g3_k4, g3_k5, g3_k6  # noqa: E402
from emit import write_element  # noqa: E402
from model import Filler  # noqa: E402
from validate import validate  # noqa: E402

SEED = 20240613


def build():
    e24 = g2_k4()
    e14 = g1_k4()
    e14.ge_elements.append(e24)
    order = [e24, e14, g1_k5(), g1_k6(), g2_k6(), g3_k4(), g3_k5(), g3_k6()]
    failed = False
    for e in order:
        Filler(e, SEED * 100 + e.g * 10 + e.k).run()
        errors, warnings = validate(e)
        for w in warnings:
            print("note:", w)
        for err in errors:
            print("ERROR:", err)
        failed = failed or bool(errors)
    return order, failed


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    elements, failed = build()
    if failed:
        sys.exit("reference tables not written: the descriptions are violated")
    if "--check" in sys.argv:
        return
    for e in elements:
        path = write_element(root, e)
        synthetic = sum(1 for c in e.cells.values() if c.synthetic)
        print(f"{path.relative_to(root)}: {len(e.cells)} cells, {synthetic} synthetic")


if __name__ == "__main__":
    main()
