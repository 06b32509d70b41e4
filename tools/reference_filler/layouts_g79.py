"""Cell layouts and rules of the forensic groups (7 to 9).

These groups are small: at most time points only some tests reach ten
interviews, and a test often loses a row or a few cells that too few
clients answered.  The element descriptions therefore build their cells from
the full patterns of layouts.py with a short vocabulary:

- R(t), Q(t), W(t): the full status pattern of test t in Test_Res, Test_RDQ
  and Test_SSW; R'(t), Q'(t), W'(t): the full difference pattern (the status
  cells within the test's scales).  add_tests() adds any of them, each test
  less named rows or cells, or only some of them.
- Y (SYN_ALL_ROWS) less named cells: synopsis(); M (MSI_CELLS) less named
  cells: msi().
- Z: the zero places of Test_Res (layouts.zero_places), Z' those within the
  difference columns; C: the constant item-count cells that the forensic
  samples show with deviation 0 (C_CELLS, with their means); C': C within
  the difference columns, with mean 0.
- sd0_choice(): deviation 0 at an exact number of test cells, chosen in the
  order zero places, constant item counts, other summary cells with mean 0.
- always_scored(): the cells of test 11 that every interview scores.

The rules by construction of layouts.by_construction hold here as well.
"""

from layouts import (ITEM_COUNT_COLUMNS, MSI_CELLS, SYN_ALL_ROWS, difference_cells, item_count_mean,
                     status_cells, zero_places)
from model import SCALES, SITUATIONS, grid_matcher, index_matcher, parse_list

STATUS_FIELDS = ("Test_Res", "Test_RDQ", "Test_SSW")
CHANGE_TEST_FIELDS = ("Diff_Res", "Diff_RDQ", "Diff_SSW")
STATUS_OF = {"Diff_Res": "Test_Res", "Diff_RDQ": "Test_RDQ", "Diff_SSW": "Test_SSW"}


def S(t):
    return SITUATIONS[t]


def D(t):
    return SCALES[t]


# The constant item-count cells (row S+1, columns 3, 4, 7) that the forensic
# samples show with deviation 0: every interview of the sample answered the
# test completely there.  Means from layouts.ITEM_COUNTS.
C_CELLS = {idx: item_count_mean(*idx) for idx in (
    (2, 2, 3), (3, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (4, 3, 7), (12, 3, 7),
    (5, 6, 3), (5, 6, 4), (5, 6, 7), (6, 2, 3), (6, 2, 4), (6, 2, 7),
    (7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7),
    (8, 2, 3), (8, 2, 4), (8, 2, 7), (9, 2, 3), (9, 2, 4), (9, 2, 7), (15, 2, 4), (15, 2, 7))}

# The cells of test 11 that every interview scores (0 where the test was not
# answered): in Test_Res and Test_SSW, and within the scales in the change
# fields.
ALWAYS_SCORED = {"Test_Res": [(11, 2, 3), (11, 2, 4), (11, 2, 7), (11, 4, 0)],
                 "Test_SSW": [(11, 2, 3), (11, 2, 4), (11, 2, 7)],
                 "Diff_Res": [(11, 2, 3), (11, 2, 4), (11, 4, 0)],
                 "Diff_SSW": [(11, 2, 3), (11, 2, 4)]}


def full_pattern(field, t):
    """R, Q or W of test t (status fields), R', Q' or W' (change fields)."""
    if field in STATUS_OF:
        return difference_cells(field, t)
    return status_cells(field, t)


def pattern(field, t, without=None, only=None):
    """The (row, column) cells of test t in field: the full pattern, within
    only (a row:column pattern such as "0, 2, 7-9:0-17") and less without
    ("1; 2:0"); either may be a per-field dict."""
    if isinstance(without, dict):
        without = without.get(field)
    if isinstance(only, dict):
        only = only.get(field)
    cells = full_pattern(field, t)
    if only:
        keep = grid_matcher(only)
        cells = [rc for rc in cells if keep(rc)]
    if without:
        drop = grid_matcher(without)
        cells = [rc for rc in cells if not drop(rc)]
    return cells


def add_tests(e, fields, tests, without=None, only=None):
    """Adds the pattern of each test in each field.  tests is a list of test
    numbers or a "1-5, 7-14" string; without and only map a test to a
    pattern (or to {field: pattern}) as for pattern().  A without or only
    entry that takes nothing away is an error (a mistyped description)."""
    if isinstance(fields, str):
        fields = (fields,)
    if isinstance(tests, str):
        tests = parse_list(tests)
    without, only = without or {}, only or {}
    for t in list(without) + list(only):
        if t not in tests:
            raise ValueError(f"[{e.g},{e.k}] test {t} has a pattern but is not added")
    for t in tests:
        for field in fields:
            cells = pattern(field, t, without.get(t), only.get(t))
            full = full_pattern(field, t)
            if (without.get(t) or only.get(t)) and len(cells) == len(full) and \
                    not _names_other_field(without.get(t), only.get(t), field):
                raise ValueError(f"[{e.g},{e.k}] {field} test {t}: the pattern takes no cell away")
            for rc in cells:
                e.add(field, (t,) + rc)


def _names_other_field(without, only, field):
    """True where a per-field pattern does not name this field at all."""
    for p in (without, only):
        if isinstance(p, dict) and field not in p:
            return True
    return False


def synopsis(without=""):
    """Y less the cells named ("2:6; 12:2-4; 16"): {row: [columns]}."""
    drop = index_matcher(without) if without else (lambda idx: False)
    out = {}
    for r, cols in SYN_ALL_ROWS.items():
        kept = [c for c in parse_list(cols) if not drop((r, c))]
        if kept:
            out[r] = ", ".join(str(c) for c in kept)
    return out


def msi(without=""):
    """M less the cells named."""
    drop = index_matcher(without) if without else (lambda idx: False)
    out = {}
    for r, cols in MSI_CELLS.items():
        kept = [c for c in parse_list(cols) if not drop((r, c))]
        if kept:
            out[r] = ", ".join(str(c) for c in kept)
    return out


def Z(e, field, tests=None):
    """The zero places of the element's tests in field (Test_Res or
    Diff_Res) that the element has."""
    tests = tests or sorted({c.idx[0] for c in e.cells.values() if c.field == field})
    return [(t,) + rc for t in tests for rc in zero_places(t) if e.has(field, t, *rc)]


def C(e, field, tests=None):
    """The cells of C that the element has in field, with their means (0 in
    the change fields: C')."""
    out = []
    for idx, mean in sorted(C_CELLS.items()):
        if (tests is None or idx[0] in tests) and e.has(field, *idx):
            out.append((idx, 0 if field in STATUS_OF else mean))
    return out


def zc_sd0(e, field, tests=None, n=None):
    """Deviation 0 at Z and C of the present tests (C with its means)."""
    e.sd0(field, Z(e, field, tests))
    for idx, mean in C(e, field, tests):
        e.sd0(field, [idx], mean=mean, n=n)


def summary_places(e, field, tests=None):
    """Cells of the summary rows S+1 to S+3 outside Z and C that can take a
    deviation of 0 with mean 0: not the cells that repeat another one
    ([t,S+1,0], [t,S+1,6], [t,S+2,0]) and not the answer level and
    differentiation (columns 1, 2 of row S+1)."""
    tests = tests or sorted({c.idx[0] for c in e.cells.values() if c.field == field})
    out = []
    for t in tests:
        s = S(t)
        taken = set(zero_places(t)) | {(r, c) for (tt, r, c) in C_CELLS if tt == t}
        for r, c in full_pattern(field, t):
            if r < s + 1 or (r, c) in taken or (r, c) in ((s + 1, 0), (s + 1, 6), (s + 2, 0)):
                continue
            if r == s + 1 and c in (1, 2):
                continue
            if e.has(field, t, r, c):
                out.append((t, r, c))
    return out


def sd0_choice(e, field, k, tests=None, nonzero=None):
    """Deviation 0 at exactly k cells of a test field where a description
    gives only the number: the zero places first (by construction), then
    cells of C (C' in the change fields) with their means, then, while the
    number is still open, cells of the summary rows with mean 0.  nonzero is
    the number among them with a mean other than 0 where it is stated (in
    the status field only the item counts have such a mean)."""
    zeros = Z(e, field, tests)
    if k < len(zeros):
        raise ValueError(f"[{e.g},{e.k}] {field}: {k} deviation-0 cells, but {len(zeros)} zero places")
    e.sd0(field, zeros)
    left = k - len(zeros)
    items = C(e, field, tests)
    if field not in STATUS_OF and nonzero is not None:
        if nonzero > len(items):
            raise ValueError(f"[{e.g},{e.k}] {field}: {nonzero} item counts wanted, {len(items)} present")
        if nonzero > left:
            raise ValueError(f"[{e.g},{e.k}] {field}: {nonzero} item counts beyond {k}")
        if nonzero == len(items):
            for idx, mean in items:
                e.sd0(field, [idx], mean=mean)
        elif nonzero:
            e.sd0_among(field, nonzero, [idx for idx, _ in items], item_count_mean)
        left -= nonzero
        if left:
            e.sd0_among(field, left, summary_places(e, field, tests))
        return
    if left <= len(items):
        if left == len(items):
            for idx, mean in items:
                e.sd0(field, [idx], mean=mean)
        elif left:
            means = item_count_mean if field not in STATUS_OF else 0
            e.sd0_among(field, left, [idx for idx, _ in items], means)
        return
    for idx, mean in items:
        e.sd0(field, [idx], mean=mean)
    e.sd0_among(field, left - len(items), summary_places(e, field, tests))


def always_scored(e, n, fields=("Test_Res", "Test_SSW", "Diff_Res", "Diff_SSW")):
    """The always-scored cells of test 11 at count n (the element's largest
    count where the description does not fix them), where present."""
    for field in fields:
        for idx in ALWAYS_SCORED[field]:
            if e.has(field, *idx):
                e.value(field, idx, n=n)


def tests_of(e, field):
    return sorted({c.idx[0] for c in e.cells.values() if c.field == field})


def cells_per_test(e, field):
    out = {}
    for c in e.cells.values():
        if c.field == field:
            out[c.idx[0]] = out.get(c.idx[0], 0) + 1
    return out


__all__ = ["ALWAYS_SCORED", "C", "C_CELLS", "CHANGE_TEST_FIELDS", "D", "ITEM_COUNT_COLUMNS", "S",
           "STATUS_FIELDS", "Z", "add_tests", "always_scored", "cells_per_test", "msi", "pattern",
           "sd0_choice", "summary_places", "synopsis", "tests_of", "zc_sd0"]
