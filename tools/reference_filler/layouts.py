"""Cell layouts and rules by construction of the offender groups (4 to 9).

The reference sample of an offender group fills nearly the same cells at
every time point, so the element descriptions build their cells from the
patterns below instead of listing them:

- the full status pattern of the three test fields (status_cells) and the
  full difference pattern (difference_cells: the status cells whose column
  is at most the test's number of scales D);
- the synopsis layouts SYN_ALL_ROWS and SYN_ROW12_SHORT, and MSI_CELLS;
- the zero places of Test_Res (zero_places): positions that the scoring sets
  to 0 and never fills, so that every scored interview holds 0 there;
- the item counts of a fully answered test (ITEM_COUNTS), the means of the
  constant item-count cells (row S+1, columns 3, 4 and 7).

by_construction(e) adds to an element what holds in every sample because of
how the values arise: the zero places with mean 0 and deviation 0, and the
cells that repeat another cell's triplet (Element.same).  The validator
treats a broken repeat of this kind as an error.
"""

from model import SCALES, SITUATIONS

OFFENDER_TESTS = tuple(range(1, 16))

# Items of a fully answered test, from the test catalogue: (resource items,
# deficit items, deficit items of the last situation).  The core test of the
# reference tables reads this table and checks it against TestItemKinds and
# TestItemCounts; keep one test per line in this form.
ITEM_COUNTS = {
    1: (138, 270, 45),
    2: (23, 45, 45),
    3: (23, 45, 45),
    4: (60, 60, 30),
    5: (85, 115, 23),
    6: (12, 12, 12),
    7: (7, 7, 7),
    8: (6, 6, 6),
    9: (12, 20, 20),
    10: (9, 15, 15),
    11: (5, 15, 15),
    12: (60, 60, 30),
    13: (12, 12, 12),
    14: (7, 7, 7),
    15: (0, 36, 36),
}
# The columns of row S+1 that hold them.
ITEM_COUNT_COLUMNS = (3, 4, 7)

# Test_Res positions that no interview ever fills.
NEVER_RES = {(11, 4, 4), (15, 0, 0), (15, 2, 0), (15, 2, 5), (15, 3, 7)}
# Test_SSW positions that no interview ever fills.
NEVER_SSW = {(15, 0, 0), (15, 2, 0), (15, 2, 5), (15, 3, 7)}

# Synopsis: columns 1..n of rows 1..18.
SYN_COLUMNS = {1: 4, 2: 7, 3: 8, 4: 3, 5: 3, 6: 5, 7: 4, 8: 2, 9: 3, 10: 16, 11: 6, 12: 7,
               13: 6, 14: 14, 15: 12, 16: 24, 17: 22, 18: 16}
SYN_ALL_ROWS = {r: f"1-{n}" for r, n in SYN_COLUMNS.items()}
# Row 12 without the legal status, its duration and the conditions.
SYN_ROW12_SHORT = {**SYN_ALL_ROWS, 12: "1, 5-7"}
# ... and row 16 without column 9, which too few clients of a subgroup fill
# at the inpatient middle.
SYN_ROW12_SHORT_16_NO_9 = {**SYN_ROW12_SHORT, 16: "1-8, 10-24"}
# MSI: the numeric answer of items 1 to 7 and the numeric extra fields.
MSI_CELLS = {1: "0-8", 2: "0-7", 3: "0-5", 4: "0-4", 5: "0-4", 6: "0-4", 7: "0", 8: "1"}

# Time points whose interviews are never a client's first interview: there
# Syn_Diff[1,1] (time since the first interview) equals Syn_Var[1,1].
LATER_TIME_POINTS = (2, 3, 5, 6, 7)


def status_cells(field, t):
    """The (row, column) cells of test t in the full status pattern of a test field."""
    s, d = SITUATIONS[t], SCALES[t]
    cells = []
    if field == "Test_Res":
        for r in range(0, s + 1):
            cells += [(r, c) for c in range(0, d + 1)]
        cells += [(s + 1, c) for c in range(0, max(d, 7) + 1)]
        last = d if t in (9, 10) else max(d, 8)     # tests 9 and 10 have no domain values
        cells += [(s + 2, c) for c in range(0, last + 1)]
        cells += [(s + 3, c) for c in range(0, d + 1)]
        return [rc for rc in cells if (t,) + rc not in NEVER_RES]
    if field == "Test_RDQ":
        if t not in (11, 15):          # test 11: scales of one item kind; test 15: no resource item
            cells += [(0, c) for c in range(1, d + 1) if not (t == 5 and c in (6, 10))]
        if t != 15:
            cells += [(r, 0) for r in range(1, s + 1)]
        return cells
    if field == "Test_SSW":
        cells += [(0, c) for c in range(0, d + 1)]
        for r in range(1, s + 1):
            cells += [(r, c) for c in range(0 if s > 1 else 1, d + 1)]
        cells += [(s + 1, c) for c in range(0, (9 if d >= 10 else 7) + 1)]
        cells += [(s + 2, c) for c in ((0,) if t in (9, 10) else range(0, 8))]
        return [rc for rc in cells if (t,) + rc not in NEVER_SSW]
    raise KeyError(field)


def difference_cells(field, t):
    """The full difference pattern: the status cells within the test's scales."""
    status = {"Diff_Res": "Test_Res", "Diff_RDQ": "Test_RDQ", "Diff_SSW": "Test_SSW"}[field]
    return [(r, c) for r, c in status_cells(status, t) if c <= SCALES[t]]


def add_status_tests(e, tests=OFFENDER_TESTS):
    for field in ("Test_Res", "Test_RDQ", "Test_SSW"):
        for t in tests:
            for r, c in status_cells(field, t):
                e.add(field, (t, r, c))


def add_difference_tests(e, tests=OFFENDER_TESTS):
    for field in ("Diff_Res", "Diff_RDQ", "Diff_SSW"):
        for t in tests:
            for r, c in difference_cells(field, t):
                e.add(field, (t, r, c))


def drop_cells(e, fields, t, pattern):
    """Takes the cells of test t that pattern names ("3:8-9", see
    model.parse_grid) out of the fields, where present."""
    from model import parse_grid
    for field in (fields,) if isinstance(fields, str) else fields:
        for r, c in parse_grid(pattern):
            e.drop(field, (t, r, c))


def without_scale(e, t, d):
    """Scale d of test t, which the sample never answers: its column in rows
    0 to S and S+3 of the result fields (the scale value, its tableau values,
    its deficit share), in rows 0 to S of the strength-weakness fields, and
    its RDQ [t,0,d].  Rows S+1 and S+2 hold the summary and the profile, not
    scales, and keep their cells."""
    s = SITUATIONS[t]
    for field in ("Test_Res", "Diff_Res"):
        for r in list(range(0, s + 1)) + [s + 3]:
            e.drop(field, (t, r, d))
    for field in ("Test_SSW", "Diff_SSW"):
        for r in range(0, s + 1):
            e.drop(field, (t, r, d))
    for field in ("Test_RDQ", "Diff_RDQ"):
        e.drop(field, (t, 0, d))


def without_situation(e, t, s):
    """Situation s of test t, which the sample never answers: its row of the
    result and strength-weakness fields and its RDQ [t,s,0].  Where a single
    situation is left, its deficit share is compared with nothing, so the
    strength-weakness fields lose its column 0 as well."""
    width = max(SCALES[t], 9) + 1
    for field in ("Test_Res", "Diff_Res", "Test_SSW", "Diff_SSW"):
        for c in range(0, width):
            e.drop(field, (t, s, c))
    for field in ("Test_RDQ", "Diff_RDQ"):
        e.drop(field, (t, s, 0))
    for field in ("Test_SSW", "Diff_SSW"):
        left = [r for r in range(1, SITUATIONS[t] + 1) if any(e.has(field, t, r, c) for c in range(0, width))]
        if len(left) == 1:
            e.drop(field, (t, left[0], 0))


def item_counts_without_scales(t, scales, table=ITEM_COUNTS):
    """The item counts of test t (as in ITEM_COUNTS) when the scales listed
    are never answered: every scale of such a test holds the same items, so
    each count shrinks in proportion."""
    d = SCALES[t]
    kept = d - len(set(scales))
    counts = []
    for n in table[t]:
        if n * kept % d:
            raise ValueError(f"test {t}: {n} items do not split over {d} scales")
        counts.append(n * kept // d)
    return tuple(counts)


def zero_places(t):
    """Test_Res places that hold 0 in every scored interview: column 0 of row
    S+3; row S+1 beyond its ten figures (beyond column 7 in tests with at most
    two situations, which have no columns 8 and 9); row S+2 beyond its eight
    figures, all of it in tests 9 and 10; the resource items of a test without
    any."""
    s, d = SITUATIONS[t], SCALES[t]
    places = [(s + 3, 0)]
    first = 10 if s > 2 else 8
    places += [(s + 1, c) for c in range(first, d + 1)]
    places += [(s + 2, c) for c in range(1 if t in (9, 10) else 9, d + 1)]
    if ITEM_COUNTS[t][0] == 0:
        places.append((s + 1, 3))
    return places


def item_count_places(t):
    """The constant item-count cells of test t, each with its mean when every
    interview answered the test completely: [((row, column), mean), ...]."""
    s = SITUATIONS[t]
    return [((s + 1, c), m) for c, m in zip(ITEM_COUNT_COLUMNS, ITEM_COUNTS[t]) if m > 0]


def item_count_mean(t, r, c, table=ITEM_COUNTS):
    if r != SITUATIONS[t] + 1 or c not in ITEM_COUNT_COLUMNS:
        raise ValueError(f"[{t},{r},{c}] is no item-count cell")
    return table[t][ITEM_COUNT_COLUMNS.index(c)]


def test_kind(kind):
    """A predicate over the index (t, a, b) of a test cell: "scale" (row 0, a
    scale column), "tableau" (a situation row, a scale column), "situation"
    (column 0 of a situation row), "key" (the key values, row S+1), "trait"
    (the trait domains, row S+2, columns 1 to 7)."""
    def match(idx):
        t, a, b = idx
        s = SITUATIONS[t]
        return {"scale": a == 0 and b >= 1, "tableau": 1 <= a <= s and b >= 1,
                "situation": 1 <= a <= s and b == 0, "key": a == s + 1,
                "trait": a == s + 2 and 1 <= b <= 7}[kind]
    if kind not in ("scale", "tableau", "situation", "key", "trait"):
        raise ValueError(f"test cell kind {kind}")
    return match


def tests_in(e, field):
    return sorted({c.idx[0] for c in e.cells.values() if c.field == field})


def by_construction(e, rdq_repeat_except=()):
    """The rules that hold in every offender element by the way its values arise.

    - Zero places: mean 0 and deviation 0 in Test_Res and Diff_Res wherever
      the test has the cell.
    - [t,S+1,0] repeats [t,0,0] and [t,S+2,0] repeats [t,S+1,6] in Test_Res,
      Test_SSW, Diff_Res and Diff_SSW (the summary row holds the test's RDQ
      and deficit share again).
    - Anam_RDQ_korr[t] repeats Anam_RDQ[t], and Anam_Diff_RDQ_korr[t]
      Anam_Diff_RDQ[t], for t = 21 to 25: these topics have no fact-checkable
      items, so both describe the same interviews and values.
    - Tests 4 and 12 have two situations: their situation cells [t,1,0] and
      [t,2,0] of Test_SSW and Diff_SSW are each half the difference of the two
      situations' shares, with opposite signs.
    - Syn_Diff[1,1] repeats Syn_Var[1,1] at the time points without first
      interviews: both are the time since the first interview.
    - In a test with one situation the situation's RDQ is the test's RDQ:
      Test_RDQ[t,1,0] repeats Test_Res[t,0,0], Diff_RDQ[t,1,0] Diff_Res[t,0,0]
      (tests in rdq_repeat_except are left out, where a stated count says
      otherwise).
    """
    for field in ("Test_Res", "Diff_Res"):
        for t in tests_in(e, field):
            e.sd0(field, [(t,) + rc for rc in zero_places(t) if e.has(field, t, *rc)])
    for field in ("Test_Res", "Test_SSW", "Diff_Res", "Diff_SSW"):
        for t in tests_in(e, field):
            s = SITUATIONS[t]
            e.same(field, (t, 0, 0), field, (t, s + 1, 0))
            e.same(field, (t, s + 1, 6), field, (t, s + 2, 0))
    for t in range(21, 26):
        e.same("Anam_RDQ", (t,), "Anam_RDQ_korr", (t,))
        e.same("Anam_Diff_RDQ", (t,), "Anam_Diff_RDQ_korr", (t,))
    for field in ("Test_SSW", "Diff_SSW"):
        for t in (4, 12):
            e.same(field, (t, 1, 0), field, (t, 2, 0), sign=-1)
    if e.k in LATER_TIME_POINTS:
        e.same("Syn_Var", (1, 1), "Syn_Diff", (1, 1))
    for rdq, res in (("Test_RDQ", "Test_Res"), ("Diff_RDQ", "Diff_Res")):
        for t in tests_in(e, rdq):
            if SITUATIONS[t] == 1 and t not in rdq_repeat_except:
                e.same(res, (t, 0, 0), rdq, (t, 1, 0))
