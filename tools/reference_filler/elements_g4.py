"""Group 4 ("Gesamtstichprobe Straftäter"), time points 1 to 7.

Every element uses the cell patterns and the rules by construction of
layouts.py and is filled by RuleFiller (rules.py).  The counts and values
of the reference sample are copied where they are known; the rest are
bounds.  Where the sample leaves a count pattern open (the test counts at
time points 3 to 7, the anamnesis and synopsis counts at time points 3 and
4), the bands below are the filler's own choice, marked "synthetic band":
they keep the proportions between the tests that the first interviews
show, and the exceptions of the known time points (situation 1 of tests 4
and 12, scale 2 of test 10 and situation 6 of test 1 counting fewer
interviews, the always-scored cells of test 11 counting every interview).
"""

from layouts import (ITEM_COUNT_COLUMNS, ITEM_COUNTS, MSI_CELLS, OFFENDER_TESTS, SYN_ALL_ROWS, SYN_ROW12_SHORT,
                     add_difference_tests, add_status_tests, by_construction, item_count_mean)
from model import SECTIONS, Element, joint_bound

STATUS = ("Test_Res", "Test_RDQ", "Test_SSW")
CHANGE = ("Diff_Res", "Diff_RDQ", "Diff_SSW")
ALL_FIELDS = sorted({f for _, f in SECTIONS})
PROGNOSIS = ("prognose_vergleich_s", "prognose_vergleich_f")
DIFF_PROGNOSIS = ("diff_prognose_vergleich_s", "diff_prognose_vergleich_f")
TESTS_NO_15 = tuple(t for t in OFFENDER_TESTS if t != 15)

# The always-scored cells of test 11 (0 where the test was not answered).
T11_ALWAYS_RES = "2:3-4,7; 4:0"
T11_ALWAYS_SSW = "2:3-4,7"
T11_ALWAYS_DIFF_RES = "2:3-4; 4:0"
T11_ALWAYS_DIFF_SSW = "2:3-4"

# Synopsis counts per row at the first inpatient interview.
SYN_ROWS_TP1 = {1: (634, 1869), 2: (296, 752), 3: (750, 1869), 4: (617, 1600), 5: (329, 686),
                6: (888, 1869), 7: (564, 1641), 8: (1597, 1869), 9: (564, 1586), 10: (713, 1869),
                11: (881, 1869), 12: (16, 1692), 13: (762, 1847), 14: (599, 705), 15: (292, 1517),
                16: (237, 382), 17: (446, 499), 18: (417, 499)}


def element(k, total, anam, status_tests, diff_tests, syn_var, syn_diff=None, rdq_repeat_except=(),
            g=4, msi=MSI_CELLS, shape=None):
    """The cells of one element of offender group g: anam holds the topics of
    Anam_RDQ, Anam_RDQ_korr, Anam_Diff_RDQ and Anam_Diff_RDQ_korr (None: no
    cell), msi the MSI cells (None: none); shape(e) takes out what the
    sample of a subgroup leaves empty (layouts.without_scale and the like)
    before the rules by construction are added."""
    e = Element(g, k, total=total)
    e.filler = "rules"
    for field, topics in zip(("Anam_RDQ", "Anam_RDQ_korr", "Anam_Diff_RDQ", "Anam_Diff_RDQ_korr"), anam):
        if topics:
            e.one_index(field, topics)
    add_status_tests(e, status_tests)
    if diff_tests:
        add_difference_tests(e, diff_tests)
    for field in PROGNOSIS + (DIFF_PROGNOSIS if diff_tests else ()):
        e.one_index(field, "1-11")
    e.synopsis("Syn_Var", syn_var)
    if syn_diff:
        e.synopsis("Syn_Diff", syn_diff)
    if msi:
        e.synopsis("MSI", msi)
    if shape:
        shape(e)
    by_construction(e, rdq_repeat_except)
    return e


def tell(e, rows):
    for field, idx, mean, sd, n in rows:
        e.tell(field, idx, mean, sd, n)


def item_counts_sd0(e, cells, field="Test_Res", n=None, table=ITEM_COUNTS):
    """Constant item counts: deviation 0, the mean of a fully answered test
    (table: the item counts of the tests as the sample answers them) in
    Test_Res, 0 in Diff_Res."""
    for idx in cells:
        e.sd0(field, [idx], mean=item_count_mean(*idx, table=table) if field == "Test_Res" else 0, n=n)


def item_places(tests, field="Diff_Res"):
    """The item-count places (row S+1, columns 3, 4, 7) of some tests within
    the columns of field: the candidates of a chosen deviation 0."""
    from layouts import SCALES, SITUATIONS, zero_places
    out = []
    for t in tests:
        s, d = SITUATIONS[t], SCALES[t]
        for c in ITEM_COUNT_COLUMNS:
            if (field != "Diff_Res" or c <= d) and (s + 1, c) not in zero_places(t):
                out.append((t, s + 1, c))
    return out


def test_counts(e, fields, table, pin=True):
    """table {test: values or [(where, values), ...]} as for Element.n_lists."""
    e.n_lists(fields, {t: v if isinstance(v, list) else [("*", v)] for t, v in table.items()}, pin)


def row_counts(e, field, rows, pin=True):
    for r, values in rows.items():
        e.n_rule(e.matching(field, str(r)), values, pin, f"{field} row {r}")


def topic_counts(e, field, bands):
    """Synthetic bands of an anamnesis field: {topics: (lo, hi)}."""
    for topics, band in bands.items():
        e.n_rule(e.matching(field, topics), band, False, f"{field} topics {topics}")


def scaled(rows, factor):
    return {r: (max(10, round(lo * factor)), round(hi * factor)) for r, (lo, hi) in rows.items()}


def synopsis_counts(e, field, size, legal_status=None, rows=None):
    """Synthetic bands of a synopsis field: the rows of the first inpatient
    interview scaled to size interviews, rows {row: band} taking the place
    of some; legal_status is the band of row 12 columns 2 to 4 (legal
    status, its duration, the conditions), which few clients fill."""
    for r, band in {**scaled(SYN_ROWS_TP1, size / SYN_ROWS_TP1[1][1]), **(rows or {})}.items():
        where = "12:1,5-7" if r == 12 else str(r)
        e.n_rule(e.matching(field, where), band, False, f"{field} row {r}")
    if legal_status:
        e.n_rule(e.matching(field, "12:2-4"), legal_status, False, f"{field} legal status")


def msi_counts(e, items, last, pin=True):
    """Items 1 to 7 and the omission count [8,1]."""
    e.n_rule(e.matching("MSI", "1-7"), items, pin, "MSI items 1-7")
    if isinstance(last, int):
        e.value("MSI", (8, 1), n=last)
    else:
        e.n_rule(e.matching("MSI", "8"), last, pin, "MSI [8,1]")


def offender_counts(e, fields, main, t1, t4, t10, t11, t12, extra=None):
    """Synthetic count bands of the three status or the three change test
    fields (fields: the Res, RDQ and SSW field, in this order), in the shape
    that the known time points show:

    - main {test: band}: every cell of the test;
    - t1 (situation 6, SSW [1,7,1-2,5], SSW [1,7,8-9]): fewer clients
      answer the last situation of test 1 and its summary comparisons;
    - t4, t12: situation 1 of the two-situation tests (with the situation
      cells of the strengths and weaknesses, which repeat each other);
    - t10: scale 2 of test 10, a band or {field: band};
    - t11 (always Res, always SSW, Res row 4 columns 1-3): the cells of
      test 11 that are scored in every interview, and its subscale row;
    - extra {test: [(where, band), ...]}: further exceptions, as for n_lists.

    A band of None leaves out its exception (a subgroup that never answers
    situation 1 of test 12 or scale 2 of test 10)."""
    res, rdq, ssw = fields
    table = {t: [("*", band)] for t, band in main.items()}
    row6, ssw_a, ssw_b = t1
    table[1] += [("6", row6), ({ssw: "7:1-2,5"}, ssw_a), ({ssw: "7:8-9"}, ssw_b)]
    field = {"res": res, "rdq": rdq, "ssw": ssw}

    def per_field(band, where):
        bands = band if isinstance(band, dict) else {k: band for k in where}
        return [({field[k]: where[k]}, v) for k, v in bands.items()]
    for t, band in ((4, t4), (12, t12)):
        if t in table and band is not None:
            table[t] += per_field(band, {"res": "1", "rdq": "1:0", "ssw": "1; 2:0"})
    if 10 in table and t10 is not None:
        table[10] += per_field(t10, {"res": "0-1,4:2", "rdq": "0:2", "ssw": "0-1:2"})
    for t, entries in (extra or {}).items():
        table[t] += entries
    always_res, always_ssw, sub = t11
    table[11] += [({res: T11_ALWAYS_RES}, always_res), ({ssw: T11_ALWAYS_SSW}, always_ssw),
                  ({res: "4:1-3"}, sub)]
    test_counts(e, fields, table, pin=False)


def field_counts(e, ranges):
    """The count range of each field, both ends reached."""
    for field, band in ranges.items():
        e.bound(field, n=band)


# ---------------------------------------------------------------------------


def g4_k1():
    e = element(1, 1945, ("0-23", "0-19, 21-23", None, None), OFFENDER_TESTS, (), SYN_ALL_ROWS)
    tell(e, [
        ("Anam_RDQ", (0,), 102.436, 15.82, 1859), ("Anam_RDQ_korr", (0,), 110.006, 19.477, 1846),
        ("Anam_RDQ", (8,), 48.832, 26.711, 1842), ("Anam_RDQ", (23,), 62.833, 21.648, 162),
        ("prognose_vergleich_s", (10,), 56.145, 16.28, 1832),
        ("prognose_vergleich_f", (10,), 47.764, 12.311, 1851),
        ("Syn_Var", (1, 1), 0.007, 0.125, 1869), ("Syn_Var", (3, 6), 0, 0, 1869),
        ("Syn_Var", (9, 1), 670.264, 788.037, 1586), ("Syn_Var", (9, 2), 41391.197, 135107.604, 564),
        ("Syn_Var", (12, 1), 2016.892, 77.286, 675), ("Syn_Var", (12, 4), 3.312, 0.946, 16),
        ("MSI", (1, 0), 3.624, 4.274, 170), ("MSI", (1, 1), 22.868, 6.894, 167),
        ("MSI", (2, 0), 9.705, 8.842, 183), ("MSI", (8, 1), 2.623, 8.188, 53),
        ("Test_Res", (1, 0, 0), 116.569, 17.122, 1625), ("Test_Res", (1, 7, 1), 0.928, 0.338, 1627),
        ("Test_Res", (1, 9, 0), 0, 0, 1627), ("Test_Res", (8, 2, 3), 6, 0, 477),
        ("Test_Res", (12, 0, 2), -14.159, 39.848, 308), ("Test_RDQ", (1, 0, 1), 90.549, 32.04, 1627),
        ("Test_RDQ", (1, 6, 0), 110.929, 23.71, 1429), ("Test_RDQ", (10, 0, 2), 176.717, 31.178, 145),
        ("Test_SSW", (11, 2, 4), -82.304, 49.421, 1857), ("Test_SSW", (15, 3, 6), -4.478, 11.695, 195)])
    e.value("Test_Res", (12, 1, 2), mean=-1.302)
    e.value("Test_Res", (12, 2, 2), mean=-1.252)
    e.value("Syn_Var", (12, 2), n=20)
    e.value("Syn_Var", (12, 3), n=19)
    # the two tests that every reference interview answered completely
    item_counts_sd0(e, [(8, 2, 3), (8, 2, 4), (8, 2, 7)], n=477)
    item_counts_sd0(e, [(14, 2, 3), (14, 2, 4), (14, 2, 7)], n=720)
    e.sd0("Syn_Var", [(16, 8)])
    e.sign("Syn_Var", (18, 11), "neg")

    e.n_range = (16, 1869)
    e.n_exactly(16, 1)                              # Syn_Var[12,4], the smallest count
    e.bound("Anam_RDQ", n=(162, 1859))
    e.bound("Anam_RDQ_korr", n=(162, 1851))
    e.bound("prognose_vergleich_s", n=(464, 1868))
    e.bound("prognose_vergleich_f", n=(592, 1869))
    msi_counts(e, (167, 183), 53)
    row_counts(e, "Syn_Var", SYN_ROWS_TP1)
    test_counts(e, STATUS, {
        1: [("*", (1613, 1627)), ("6", (1428, 1430)), ({"Test_SSW": "7:1-2,5"}, 1057),
            ({"Test_SSW": "7:8-9"}, 826)],
        2: (444, 450), 3: (800, 805), 4: (278, 292), 5: (348, 360), 6: (344, 348), 7: (534, 535),
        8: 477, 9: (515, 523),
        10: [("*", (263, 271)), ({"Test_Res": "0-1,4:2", "Test_SSW": "0-1:2"}, 146),
             ({"Test_RDQ": "0:2"}, 145)],
        11: [("*", (948, 950)), ({"Test_Res": T11_ALWAYS_RES}, 1869), ({"Test_SSW": T11_ALWAYS_SSW}, 1857),
             ({"Test_Res": "4:1"}, 514), ({"Test_Res": "4:2-3"}, 513)],
        12: (292, 309), 13: (445, 478), 14: (684, 720),
        15: [("*", (195, 196)), ({"Test_SSW": "2:1-2,6; 3:0"}, 61)]})
    e.bound("Test_Res", mean=(-14.159, 263.406), sd=(0.162, 51.384), n=(146, 1869))
    e.bound("Test_RDQ", mean=(59.886, 187.365), sd=(19.24, 68.719), n=(145, 1627))
    e.bound("Test_SSW", mean=(-82.304, 166.911), sd=(0.144, 49.421), n=(61, 1857))
    e.pool("neg", ["Test_Res"], 3)
    e.pool("neg", ["Test_SSW"], 350)
    e.change_counts()
    return e


def g4_k2():
    e = element(2, 3654, ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23"), TESTS_NO_15, TESTS_NO_15,
                SYN_ROW12_SHORT, SYN_ROW12_SHORT)
    tell(e, [
        ("Anam_RDQ", (0,), 105.372, 17.35, 750), ("Anam_RDQ", (8,), 182.87, 39.968, 749),
        ("Anam_Diff_RDQ", (8,), 138.087, 47.64, 749), ("Anam_Diff_RDQ", (23,), 1.111, 8.772, 27),
        ("prognose_vergleich_s", (10,), 48.777, 12.012, 750),
        ("prognose_vergleich_f", (10,), 51.619, 11.214, 750),
        ("diff_prognose_vergleich_s", (10,), -11.101, 5.817, 750),
        ("Syn_Var", (9, 2), 79479.697, 232854.312, 211), ("Syn_Var", (12, 1), 2020.54, 3.53, 227),
        ("Syn_Var", (16, 9), 0.778, 3.49, 18), ("Syn_Diff", (9, 2), -17104.848, 137335.135, 198),
        ("MSI", (8, 1), 8.84, 10.314, 25),
        ("Test_Res", (1, 0, 0), 119.662, 19.266, 708), ("Test_Res", (1, 6, 0), 29.867, 15.765, 548),
        ("Test_Res", (1, 7, 4), 259.664, 19.123, 708), ("Test_Res", (1, 7, 10), 0, 0, 708),
        ("Test_Res", (4, 3, 7), 30, 0, 109), ("Test_Res", (7, 1, 7), 2.075, 1, 186),
        ("Test_Res", (11, 4, 1), 7.288, 16.28, 184), ("Test_Res", (12, 0, 2), -1.636, 40.023, 77),
        ("Test_RDQ", (1, 0, 1), 92.4, 33.019, 708), ("Test_RDQ", (5, 0, 9), 121.818, 33.887, 154),
        ("Test_RDQ", (11, 1, 0), 137.709, 33.759, 533), ("Test_RDQ", (14, 1, 0), 159.385, 28.122, 260),
        ("Test_SSW", (1, 0, 0), -4.246, 7.808, 708), ("Test_SSW", (4, 3, 2), 0.168, 0.174, 108),
        ("Test_SSW", (11, 2, 4), -90.177, 46.003, 749), ("Test_SSW", (14, 3, 7), 2.344, 1.715, 260),
        ("Diff_Res", (1, 0, 0), 4.823, 14.928, 700), ("Diff_RDQ", (1, 0, 1), -0.686, 37.429, 703),
        ("Diff_RDQ", (1, 1, 0), 6.206, 19.416, 703), ("Diff_SSW", (1, 0, 0), -0.464, 6.961, 700),
        ("Diff_SSW", (14, 3, 7), -0.238, 2.191, 251), ("Diff_Res", (1, 9, 0), 0, 0, 703),
        ("Diff_Res", (3, 3, 2), 1, 18.13, 356), ("Diff_Res", (4, 3, 7), 0.046, 0.481, 108),
        ("Diff_Res", (11, 2, 3), -0.016, 1.511, 750), ("Diff_Res", (12, 3, 4), -18.8, 15.418, 75),
        ("Diff_Res", (12, 0, 8), 22.608, 35.554, 74), ("Diff_RDQ", (3, 0, 2), -1.031, 77.704, 355),
        ("Diff_Res", (10, 0, 2), 3.667, 27.747, 18)])
    e.value("Test_Res", (12, 1, 2), mean=-0.565)
    e.value("Test_Res", (12, 2, 2), mean=-0.26)
    # the largest anamnesis difference mean, most naturally at the offence topic
    e.value("Anam_Diff_RDQ_korr", (8,), mean=139.806)
    item_counts_sd0(e, [(4, 3, 7), (12, 3, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4),
                        (14, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7)])
    # change cells of item counts that vary between clients but not between interviews
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (6, 2, 3), (6, 2, 4), (7, 2, 3), (7, 2, 4),
                        (7, 2, 7), (8, 2, 3), (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 6), (16, 7), (16, 8), (16, 13), (16, 17), (16, 22), (16, 23)])
    e.sd0("Syn_Diff", [(1, 2), (1, 3), (1, 4), (3, 6), (13, 1), (13, 2), (13, 3), (15, 1), (15, 2),
                       (16, 7), (16, 8)])
    for field, idx in (("Diff_Res", (4, 2, 8)), ("Diff_Res", (12, 1, 10)), ("Diff_SSW", (1, 2, 0)),
                       ("Syn_Diff", (6, 1)), ("Syn_Diff", (7, 2))):
        e.value(field, idx, mean=0)
    e.sign("Syn_Var", (18, 11), "neg")

    e.n_range = (18, 750)
    e.change_counts(tests="lt", others="le", equal=[
        ("Diff_Res", (11, 2, 3)), ("Diff_Res", (11, 2, 4)), ("Diff_Res", (11, 4, 0)),
        ("Diff_SSW", (11, 2, 3)), ("Diff_SSW", (11, 2, 4))])
    for field, n in (("Anam_RDQ", (32, 750)), ("Anam_RDQ_korr", (33, 746)), ("Anam_Diff_RDQ", (27, 750)),
                     ("Anam_Diff_RDQ_korr", (27, 724)), ("prognose_vergleich_s", (199, 750)),
                     ("prognose_vergleich_f", (198, 750)), ("diff_prognose_vergleich_s", (169, 750)),
                     ("diff_prognose_vergleich_f", (179, 750))):
        e.bound(field, n=n)
    msi_counts(e, (76, 86), 25)
    row_counts(e, "Syn_Var", {1: (242, 750), 2: (161, 372), 3: (269, 750), 4: (229, 682), 5: (128, 252),
                              6: (389, 750), 7: (178, 741), 8: (730, 750), 9: (211, 729), 10: (271, 750),
                              11: (27, 750), 12: (227, 748), 13: (318, 750), 14: (198, 225),
                              15: (101, 740), 16: (18, 54), 17: (73, 104), 18: (88, 104)})
    row_counts(e, "Syn_Diff", {1: (242, 750), 2: (90, 368), 3: (268, 750), 4: (197, 668), 5: (110, 243),
                               6: (357, 750), 7: (167, 740), 8: (723, 750), 9: (198, 722), 10: (268, 750),
                               11: (27, 750), 12: (217, 745), 13: (318, 750), 14: (179, 219),
                               15: (101, 531), 16: (18, 54), 17: (73, 104), 18: (88, 104)})
    test_counts(e, "Test_Res", {
        1: [("*", "706-708"), ("6", "546-548")], 2: "222, 223", 3: "357-359",
        4: [("*", 109), ("1", "63, 64")], 5: "149-152, 154", 6: "148-150, 152", 7: 186, 8: 158,
        9: "147-150", 10: [("*", "70-72"), ("0-1,4:2", 29)],
        11: [("*", 533), (T11_ALWAYS_RES, 750), ("4:1-3", 184)],
        12: [("*", 77), ("1", "23, 24")], 13: "105, 106", 14: 260})
    test_counts(e, "Test_RDQ", {
        1: [("*", "707, 708"), ("6:0", 548)], 2: "222, 223", 3: "357, 359", 4: [("*", 109), ("1:0", 63)],
        5: "149, 151, 152, 154", 6: "148-150", 7: 186, 8: 158, 9: "147, 148, 150",
        10: [("*", "70, 72"), ("0:2", 29)], 11: 533, 12: [("*", 77), ("1:0", 23)], 13: "105, 106", 14: 260})
    test_counts(e, "Test_SSW", {
        1: [("*", "706-708"), ("6", "546-548"), ("7:1-2,5", 549), ("7:8-9", 361)], 2: "222, 223",
        3: "356-359", 4: [("*", "108, 109"), ("1", "63, 64"), ("2:0", 63)], 5: "148-152, 154",
        6: "148-150, 152", 7: 186, 8: 158, 9: "147-150", 10: [("*", "70-72"), ("0-1:2", 29)],
        11: [("*", 533), (T11_ALWAYS_SSW, 749)],
        12: [("*", 77), ("1", "23, 24"), ("2:0", 23), ("3:8-9", 69)], 13: "105, 106",
        14: [("*", 260), ("0:0; 2:0-2,5-6; 3:0", 240)]})
    test_counts(e, CHANGE, {
        1: [("*", "697-703"), ("6", "518-522"), ({"Diff_SSW": "7:1-2,5"}, 458), ({"Diff_SSW": "7:8-9"}, 353)],
        2: 204, 3: "354-356",
        4: [("*", "107-108"), ({"Diff_Res": "1", "Diff_RDQ": "1", "Diff_SSW": "1; 2:0"}, "62-63")],
        5: "135-140", 6: 136, 7: 158, 8: 121, 9: "118-122",
        10: [("*", "44-45"), ({"Diff_Res": "0-1,4:2", "Diff_SSW": "0-1:2", "Diff_RDQ": "0:2"}, 18)],
        11: [("*", 436), ({"Diff_Res": T11_ALWAYS_DIFF_RES}, 750), ({"Diff_SSW": T11_ALWAYS_DIFF_SSW}, 749),
             ({"Diff_Res": "4:1-3"}, 150)],
        12: [("*", "74-75"), ({"Diff_Res": "1", "Diff_RDQ": "1", "Diff_SSW": "1; 2:0"}, "22-23"),
             ({"Diff_SSW": "3:8-9"}, 68)],
        13: "94-96", 14: [("*", 251), ({"Diff_SSW": "0:0; 2:0-2,5-6; 3:0"}, 232)]})
    e.bound("Test_Res", mean=(-1.636, 259.664), sd=(0, 55.144), n=(23, 750))
    e.bound("Test_RDQ", mean=(60.039, 188.903), sd=(18.925, 68.47), n=(23, 708))
    e.bound("Tests SIT RDQ", mean=(108.819, 174.653), pin=False)
    e.bound("Test_SSW", mean=(-90.177, 160.955), sd=(0.174, 46.003), n=(23, 749))
    e.bound("Diff_Res", mean=(-18.8, 22.608), sd=(0, 54.92), n=(18, 750))
    e.bound("Diff_RDQ", mean=(-14.005, 25.297), sd=(17.837, 77.704), n=(18, 703))
    e.bound("Diff_SSW", mean=(-15.708, 12.066), sd=(0.13, 37.559), n=(18, 749))
    e.bound("Anam_Diff_RDQ", mean=(-1e6, 138.087), pin=False)
    e.bound("diff_prognose_vergleich_s", mean=(-11.101, -0.213))
    e.bound("diff_prognose_vergleich_f", mean=(-9.089, 3.778))
    e.pool("neg", ["Test_Res"], 3)
    e.pool("neg", ["Test_SSW"], 341)
    e.pool("neg", ["Diff_Res"], 449)
    e.pool("neg", ["Diff_RDQ"], 25)
    e.pool("neg", ["Diff_SSW"], 310)
    e.pool("neg", ["Syn_Diff"], 97)
    return e


# Synopsis facets that hold the same value in every interview of the
# second inpatient interviews: the candidates of the later deviations 0.
SYN_VAR_ZERO_TP2 = [(3, 6), (16, 6), (16, 7), (16, 8), (16, 13), (16, 17), (16, 22), (16, 23)]
SYN_DIFF_ZERO_TP2 = [(1, 2), (1, 3), (1, 4), (3, 6), (13, 1), (13, 2), (13, 3), (15, 1), (15, 2),
                     (16, 7), (16, 8)]
# The nine Syn_Diff cells with deviation 0 at time points 5 to 7.
SYN_DIFF_ZERO_OUTPATIENT = [(1, 3), (1, 4), (3, 6), (13, 1), (13, 2), (13, 3), (15, 1), (15, 2), (16, 8)]


def later_element(k, total, anam, diff_tests, syn, status_tests=OFFENDER_TESTS, syn_diff=None, g=4,
                  msi=MSI_CELLS, shape=None, rdq_repeat_except=()):
    """An element of time points 3 to 7: the status tests and the difference
    tests named, the synopsis layout syn for both fields (syn_diff, where
    Syn_Diff has fewer cells)."""
    e = element(k, total, anam, status_tests, diff_tests, syn, syn_diff or syn, rdq_repeat_except, g=g, msi=msi,
                shape=shape)
    e.sign("Syn_Var", (18, 11), "neg")
    for r in (0, 1, 2):                 # the one scale of test 12 scored below 0
        if e.has("Test_Res", 12, r, 2):
            e.sign("Test_Res", (12, r, 2), "neg")
    return e


# The item counts that every interview of the offender sample answered
# completely at the end of the inpatient treatment.
COMPLETE_AT_INPATIENT_END = [(7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (8, 2, 3),
                             (8, 2, 4), (8, 2, 7), (9, 2, 3), (9, 2, 4), (9, 2, 7), (15, 2, 4), (15, 2, 7)]


def g4_k3():
    e = later_element(3, 3715, ("0-24", "0-19, 21-24", "0-23", "0-19, 21-23"), TESTS_NO_15, SYN_ROW12_SHORT)
    tell(e, [
        ("Anam_RDQ", (0,), 101.708, 15.756, 1371), ("Anam_RDQ_korr", (0,), 115.111, 18.765, 1363),
        ("Anam_Diff_RDQ", (0,), -1.155, 9.149, 1368), ("Test_Res", (1, 0, 0), 116.388, 18.172, 1184),
        ("Test_RDQ", (1, 0, 1), 91.729, 31.767, 1184), ("Test_RDQ", (1, 1, 0), 117.661, 20.87, 1179),
        ("Test_Res", (1, 9, 0), 0, 0, 1184), ("Test_Res", (14, 2, 3), 7, 0, 398),
        ("Test_SSW", (12, 1, 0), 5.38, 4.019, 25), ("Diff_Res", (1, 0, 0), 1.98, 10.62, 1205),
        ("prognose_vergleich_s", (10,), 46.086, 13.959, 1363),
        ("prognose_vergleich_f", (10,), 47.275, 11.267, 1374),
        ("Syn_Var", (1, 1), 0.629, 1.123, 1374), ("MSI", (1, 0), 3.137, 2.451, 73)])
    item_counts_sd0(e, COMPLETE_AT_INPATIENT_END)
    e.sd0_among("Diff_Res", 7, item_places([7, 8, 9, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0_among("Syn_Var", 2, [c for c in SYN_VAR_ZERO_TP2 if c not in ((3, 6), (16, 8))])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_TP2)

    e.n_range = (25, 1374)
    # a termination interview takes the previous interview's test difference
    e.change_counts(tests="free", others="le")
    # synthetic bands from here on
    topic_counts(e, "Anam_RDQ", {"1-23": (1335, 1371), "24": (1180, 1220)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19, 21-23": (1325, 1363), "24": (1180, 1220)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-22": (1320, 1368), "23": (90, 100)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-19, 21-22": (1310, 1360)})
    for field, band in (("prognose_vergleich_s", (1330, 1366)), ("prognose_vergleich_f", (1340, 1374)),
                        ("diff_prognose_vergleich_s", (1320, 1363)),
                        ("diff_prognose_vergleich_f", (1330, 1374))):
        e.n_rule(e.matching(field), band, False, field)
    synopsis_counts(e, "Syn_Var", 1374)
    synopsis_counts(e, "Syn_Diff", 1374)
    msi_counts(e, (66, 80), (27, 32), pin=False)
    offender_counts(e, STATUS, {
        1: (1176, 1184), 2: (416, 421), 3: (668, 674), 4: (196, 201), 5: (270, 278), 6: (268, 274),
        7: (380, 386), 8: (300, 306), 9: (290, 296), 10: (150, 156), 11: (842, 850), 12: (156, 162),
        13: (250, 256), 14: (392, 398), 15: (140, 146)},
        t1=((1036, 1040), 769, 601), t4=(122, 126), t10=(58, 62), t11=(1374, 1365, (290, 296)),
        t12=(25, 28))
    offender_counts(e, CHANGE, {
        1: (1198, 1205), 2: (411, 416), 3: (658, 665), 4: (199, 204), 5: (274, 282), 6: (272, 278),
        7: (384, 390), 8: (305, 311), 9: (326, 332), 10: (152, 158), 11: (832, 840), 12: (138, 144),
        13: (254, 260), 14: (398, 404)},
        t1=((1052, 1056), 780, 610), t4=(114, 118), t10=(59, 63), t11=(1374, 1365, (294, 300)),
        t12=(26, 29))
    return e


def g4_k4():
    e = later_element(4, 3775, ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23"), OFFENDER_TESTS, SYN_ALL_ROWS)
    tell(e, [
        ("Anam_RDQ", (0,), 112.317, 18.613, 1115), ("Anam_RDQ_korr", (0,), 113.895, 20.775, 1108),
        ("Anam_Diff_RDQ", (0,), 8.576, 10.284, 370), ("Test_Res", (1, 0, 0), 124.508, 19.305, 859),
        ("Test_RDQ", (1, 0, 1), 87.358, 38.135, 860), ("Test_RDQ", (1, 1, 0), 123.649, 22.196, 854),
        ("Test_Res", (1, 9, 0), 0, 0, 860), ("Test_Res", (14, 2, 3), 7, 0, 832),
        ("Diff_Res", (15, 0, 1), 0, 13.645, 12), ("prognose_vergleich_s", (10,), 49.662, 16.648, 1037),
        ("diff_prognose_vergleich_s", (10,), -10.938, 7.459, 374),
        ("prognose_vergleich_f", (10,), 47.108, 14.112, 1078), ("Syn_Var", (1, 1), 0.472, 0.909, 1153),
        ("Syn_Diff", (12, 3), 0.182, 0.603, 11), ("MSI", (1, 0), 3.149, 2.214, 221)])
    item_counts_sd0(e, [(8, 2, 4), (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    e.sd0_among("Diff_Res", 5, item_places([7, 8, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0_among("Syn_Diff", 10, SYN_DIFF_ZERO_TP2)

    e.n_range = (11, 1153)
    e.n_exactly(11, 1)                              # Syn_Diff[12,3], the smallest count
    # many interviews are first interviews: every change counts fewer
    e.change_counts(tests="lt", others="lt")
    for field in CHANGE + ("Anam_Diff_RDQ", "Anam_Diff_RDQ_korr") + DIFF_PROGNOSIS + ("Syn_Diff",):
        e.bound(field, n=(10, 374), pin=False)
    e.n_rule(e.matching("Diff_Res", "15") + e.matching("Diff_SSW", "15"), 12, True, "test 15 changes")
    # synthetic bands from here on
    topic_counts(e, "Anam_RDQ", {"1-23": (1080, 1115)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19, 21-23": (1070, 1108)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-22": (340, 370), "23": (96, 110)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-19, 21-22": (335, 368)})
    for field, band in (("prognose_vergleich_s", (990, 1040)), ("prognose_vergleich_f", (1030, 1080)),
                        ("diff_prognose_vergleich_s", (330, 374)), ("diff_prognose_vergleich_f", (330, 372))):
        e.n_rule(e.matching(field), band, False, field)
    # the synopsis rows, with room for the counts of both parts
    row_counts(e, "Syn_Var", {
        1: (500, 1153), 2: (260, 464), 3: (600, 1153), 4: (450, 987), 5: (240, 423), 6: (680, 1153),
        7: (360, 1012), 8: (910, 1153), 9: (380, 978), 10: (520, 1153), 11: (630, 1153), "12:1,5-7": (240, 1044),
        "12:2-4": (215, 260), 13: (580, 1139), 14: (740, 800), 15: (260, 936), 16: (215, 236), 17: (280, 340),
        18: (460, 520)}, pin=False)
    row_counts(e, "Syn_Diff", {
        1: (127, 374), 2: (59, 150), 3: (150, 374), 4: (123, 320), 5: (66, 137), 6: (178, 374), 7: (113, 328),
        8: (320, 374), 9: (113, 317), 10: (143, 374), 11: (176, 374), "12:1,5-7": (12, 339), "12:2-4": (11, 12),
        13: (153, 370), 14: (120, 290), 15: (58, 304), 16: (47, 76), 17: (89, 100), 18: (83, 170)}, pin=False)
    msi_counts(e, (219, 260), (100, 115), pin=False)
    offender_counts(e, STATUS, {
        1: (852, 860), 2: (600, 606), 3: (655, 662), 4: (305, 310), 5: (260, 266), 6: (290, 296),
        7: (445, 450), 8: (290, 296), 9: (305, 311), 10: (275, 280), 11: (736, 744), 12: (496, 502),
        13: (362, 368), 14: (826, 832), 15: (140, 146)},
        t1=((748, 752), (725, 735), (685, 695)), t4={"res": (185, 190), "rdq": (262, 267), "ssw": (185, 190)},
        t10={"res": (190, 195), "rdq": (262, 267), "ssw": (190, 195)}, t11=(1153, 1141, (262, 268)),
        t12={"res": (235, 240), "rdq": (300, 305), "ssw": (235, 240)})
    offender_counts(e, CHANGE, {
        1: (366, 372), 2: (185, 190), 3: (210, 215), 4: (135, 140), 5: (90, 94), 6: (96, 100), 7: (192, 197),
        8: (138, 142), 9: (126, 130), 10: (84, 88), 11: (280, 286), 12: (136, 140), 13: (108, 112),
        14: (360, 366)},
        t1=((322, 326), 240, 225), t4=(40, 43), t10=(60, 64), t11=(374, 370, (138, 142)), t12=(26, 28))
    return e


def g4_k5():
    # the situation quotient of test 9 counts one interview of the offenders
    # with a relapse more than the test quotient, so the two differ here
    e = later_element(5, 3719, ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23"), TESTS_NO_15, SYN_ALL_ROWS,
                      rdq_repeat_except=(9,))
    tell(e, [
        ("Anam_RDQ", (0,), 116.169, 14.326, 888), ("Test_Res", (1, 0, 0), 128.496, 21.203, 821),
        ("Test_Res", (1, 7, 10), 0, 0, 822), ("Test_Res", (2, 2, 4), 45, 0, 674),
        ("Test_Res", (15, 0, 6), 14.183, 13.654, 60), ("Test_RDQ", (11, 1, 0), 155.037, 34.277, 812),
        ("Diff_RDQ", (1, 0, 1), -5.237, 43.54, 814), ("prognose_vergleich_s", (10,), 44.112, 14.002, 889),
        ("prognose_vergleich_f", (10,), 47.339, 14.012, 890),
        ("Syn_Var", (9, 2), 34801.863, 169231.524, 581), ("MSI", (8, 1), 0.832, 3.415, 101)])
    # the item counts that both offender subgroups answer completely
    item_counts_sd0(e, [(2, 2, 4), (2, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4),
                        (14, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7)])
    e.sd0_among("Diff_Res", 9, item_places([2, 7, 8, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8), (16, 23)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    # the debts are the largest mean and deviation of the element
    e.bound("*", mean=(-1e9, 34801.863), sd=(0, 169231.524), pin=False)

    e.n_range = (60, 891)
    e.change_counts()
    field_counts(e, {
        "Anam_RDQ": (117, 888), "Anam_RDQ_korr": (116, 882), "Anam_Diff_RDQ": (111, 888),
        "Anam_Diff_RDQ_korr": (110, 836), "Test_Res": (60, 891), "Test_RDQ": (69, 822),
        "Test_SSW": (60, 889), "Diff_Res": (66, 891), "Diff_RDQ": (66, 814), "Diff_SSW": (64, 889),
        "prognose_vergleich_s": (582, 891), "prognose_vergleich_f": (568, 891),
        "diff_prognose_vergleich_s": (422, 891), "diff_prognose_vergleich_f": (464, 891),
        "Syn_Var": (84, 891), "Syn_Diff": (77, 891), "MSI": (101, 277)})
    # synthetic bands from here on; the smallest anamnesis counts fall on
    # topic 10, which the subgroups fill least
    topic_counts(e, "Anam_RDQ", {"1-9, 11-23": (860, 888), "10": (117, 120)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19, 21-23": (850, 882), "10": (116, 119)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-20": (850, 888), "21-22": (800, 836), "10": (111, 114),
                                      "23": (148, 155)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (800, 836), "10": (110, 113)})
    # the rows that few clients fill, with room for the parts of both sets
    rows = {2: (141, 460), 5: (157, 420), 13: (363, 891), 14: (450, 600), 16: (140, 300), 17: (240, 280),
            18: (256, 320)}
    synopsis_counts(e, "Syn_Var", 891, legal_status=(84, 90), rows=rows)
    synopsis_counts(e, "Syn_Diff", 891, legal_status=(77, 82), rows=rows)
    msi_counts(e, (250, 277), 101, pin=False)
    # the offenders with and without a relapse are nearly all of the sample
    # here: the test counts start from the sum of the two; the smallest
    # quotient and change counts fall on situation 1 of test 12
    offender_counts(e, STATUS, {
        1: (821, 822), 2: (674, 676), 3: (620, 626), 4: (318, 322), 5: (246, 250), 6: (243, 247),
        7: (424, 428), 8: (395, 399), 9: (391, 395), 10: (182, 186), 11: (812, 814), 12: (460, 464),
        13: (276, 280), 14: (707, 711), 15: (60, 64)},
        t1=((716, 722), (716, 720), (615, 618)), t4=(143, 146), t10={"res": (109, 112), "rdq": 109, "ssw": (109, 112)},
        t11=(891, 889, (458, 462)), t12={"res": 69, "rdq": 69, "ssw": (67, 69)})
    offender_counts(e, CHANGE, {
        1: (811, 814), 2: (655, 664), 3: (597, 601), 4: (307, 311), 5: (227, 231), 6: (224, 228),
        7: (374, 378), 8: (312, 316), 9: (342, 346), 10: (140, 144), 11: (790, 795), 12: (444, 448),
        13: (261, 265), 14: (690, 694)},
        t1=((705, 712), (701, 705), (605, 608)), t4=(136, 140), t10={"res": (72, 74), "rdq": 72, "ssw": (70, 72)},
        t11=(891, 889, (404, 407)), t12={"res": 66, "rdq": 66, "ssw": 64})
    # the offenders with and without a relapse hold every offender here, so
    # the sample counts their sum at every cell: the synthetic bands above
    # only cap the two parts
    for rule in e.n_rules:
        if not rule.required:
            rule.domain = [(10, rule.domain[-1][1])]
    return e


def g4_k6():
    e = later_element(6, 3777, ("0-24", "0-19, 21-24", "0-23", "0-19, 21-23"), OFFENDER_TESTS, SYN_ALL_ROWS)
    tell(e, [
        ("Anam_RDQ", (0,), 112.658, 17.578, 1081), ("Anam_RDQ", (24,), 133.546, 31.21, 992),
        ("Test_Res", (1, 7, 10), 0, 0, 533), ("Test_Res", (15, 0, 1), 22.376, 17.185, 101),
        ("Diff_Res", (15, 0, 4), -2.567, 13.135, 30), ("Diff_Res", (10, 0, 0), 0.633, 23.477, 245),
        ("prognose_vergleich_s", (10,), 45.391, 15.23, 1069),
        ("prognose_vergleich_f", (10,), 48.677, 15.427, 1081),
        ("Syn_Var", (9, 2), 26231.571, 93684.176, 780), ("MSI", (8, 1), 2.046, 7.306, 86),
        ("Syn_Var", (3, 6), 0, 0, 1083)])
    e.value("Diff_Res", (10, 0, 1), n=246)
    e.value("Test_Res", (10, 0, 1), n=213)
    item_counts_sd0(e, [(2, 2, 3), (3, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (7, 2, 3), (7, 2, 4),
                        (7, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7),
                        (15, 2, 4), (15, 2, 7)])
    e.sd0_among("Diff_Res", 7, item_places([2, 3, 7, 8, 14, 15]))
    e.sd0("Syn_Var", [(16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    e.bound("*", sd=(0, 93684.176), pin=False)     # the debts' deviation is the largest

    e.n_range = (30, 1083)
    e.n_exactly(30, 21)                             # Diff_Res[15,0,4] and 20 further cells
    e.change_counts(tests="free", others="le")
    field_counts(e, {
        "Anam_RDQ": (170, 1081), "Anam_RDQ_korr": (179, 1080), "Anam_Diff_RDQ": (159, 1078),
        "Anam_Diff_RDQ_korr": (159, 994), "Test_Res": (45, 1083), "Test_RDQ": (46, 874),
        "Test_SSW": (44, 1025), "Diff_Res": (30, 1083), "Diff_RDQ": (58, 870), "Diff_SSW": (30, 1056),
        "prognose_vergleich_s": (701, 1081), "prognose_vergleich_f": (777, 1083),
        "diff_prognose_vergleich_s": (596, 1081), "diff_prognose_vergleich_f": (742, 1083),
        "Syn_Var": (99, 1083), "Syn_Diff": (98, 1083), "MSI": (86, 194)})
    # synthetic bands from here on
    topic_counts(e, "Anam_RDQ", {"1-9, 11-23": (1050, 1081), "10": (170, 175)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (1050, 1080), "10": (179, 185)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-20": (1040, 1078), "21-22": (960, 994), "10": (159, 168),
                                      "23": (190, 196)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (960, 994), "10": (159, 168)})
    synopsis_counts(e, "Syn_Var", 1083, legal_status=(99, 200),
                    rows={2: (172, 560), 5: (191, 450), 14: (490, 900), 15: (169, 1000), 16: (202, 310),
                          17: (300, 330), 18: (290, 390)})
    synopsis_counts(e, "Syn_Diff", 1083, legal_status=(98, 200),
                    rows={2: (172, 560), 5: (191, 450), 14: (490, 900), 15: (169, 1000), 16: (202, 310),
                          17: (300, 330), 18: (290, 390)})
    msi_counts(e, (175, 194), 86, pin=False)
    offender_counts(e, STATUS, {
        1: (533, 538), 2: (630, 636), 3: (462, 468), 4: (186, 192), 5: (185, 191), 6: (177, 183),
        7: (287, 293), 8: (264, 270), 9: (241, 247), 10: (208, 214), 11: (868, 874), 12: (391, 397),
        13: (241, 247), 14: (834, 840), 15: (101, 104)},
        t1=((464, 468), 425, 355), t4=(85, 89), t10=(174, 179), t11=(1083, 1025, (370, 376)),
        t12={"res": (45, 48), "rdq": 46, "ssw": (44, 48)}, extra={14: [({"Test_RDQ": "0"}, (871, 874))]})
    offender_counts(e, CHANGE, {
        1: (732, 740), 2: (690, 696), 3: (542, 548), 4: (225, 231), 5: (209, 215), 6: (200, 206),
        7: (332, 338), 8: (262, 268), 9: (278, 284), 10: (240, 246), 11: (864, 870), 12: (427, 433),
        13: (261, 267), 14: (868, 876), 15: (30, 34)},
        t1=((545, 550), 485, 415), t4=(96, 100), t10={"res": (159, 163), "rdq": 159, "ssw": (165, 168)},
        t11=(1083, 1056, (441, 447)), t12={"res": (58, 62), "rdq": 58, "ssw": (58, 62)})
    return e


def g4_k7():
    e = later_element(7, 3687, ("0-25", "0-19, 21-25", "0-23", "0-19, 21-23"),
                      tuple(t for t in TESTS_NO_15 if t != 10), SYN_ALL_ROWS)
    tell(e, [
        ("Anam_RDQ", (0,), 114.504, 17.68, 1261), ("Anam_RDQ", (24,), 133.561, 36.426, 1237),
        ("Anam_RDQ", (25,), 139.818, 34.995, 1235), ("Test_Res", (1, 7, 10), 0, 0, 168),
        ("Test_Res", (15, 0, 1), 18.3, 14.087, 10), ("prognose_vergleich_s", (10,), 46.596, 15.609, 1252),
        ("prognose_vergleich_f", (10,), 50.049, 15.911, 1262),
        ("Syn_Var", (9, 2), 30448.777, 164973.429, 779), ("MSI", (8, 1), 2.82, 6.188, 111)])
    e.sd0_among("Test_Res", 13, [(2, 2, 3), (3, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (8, 2, 3),
                                 (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (12, 3, 7),
                                 (15, 2, 4), (15, 2, 7)], item_count_mean)
    e.sd0_among("Diff_Res", 10, item_places([2, 3, 8, 12, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    e.bound("*", sd=(0, 164973.429), pin=False)    # the debts' deviation is the largest

    e.n_range = (10, 1262)
    e.n_exactly(10, 59)                             # every status cell of test 15
    e.change_counts()
    field_counts(e, {
        "Anam_RDQ": (211, 1261), "Anam_RDQ_korr": (214, 1262), "Anam_Diff_RDQ": (169, 1257),
        "Anam_Diff_RDQ_korr": (169, 1168), "Test_Res": (10, 1262), "Test_RDQ": (17, 905),
        "Test_SSW": (10, 956), "Diff_Res": (13, 1262), "Diff_RDQ": (13, 849), "Diff_SSW": (13, 955),
        "prognose_vergleich_s": (907, 1260), "prognose_vergleich_f": (975, 1262),
        "diff_prognose_vergleich_s": (731, 1260), "diff_prognose_vergleich_f": (859, 1262),
        "Syn_Var": (88, 1262), "Syn_Diff": (86, 1262), "MSI": (111, 233)})
    # synthetic bands from here on
    topic_counts(e, "Anam_RDQ", {"1-9, 11-23": (1225, 1261), "10": (211, 216)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (1230, 1262), "10": (214, 220)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-20": (1220, 1257), "21-22": (1130, 1168), "10": (190, 205),
                                      "23": (169, 175)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (1130, 1168), "10": (190, 205)})
    # (row 16 with room for the sexual offenders' life events)
    synopsis_counts(e, "Syn_Var", 1262, legal_status=(88, 92), rows={16: (160, 345)})
    synopsis_counts(e, "Syn_Diff", 1262, legal_status=(86, 90), rows={16: (160, 345)})
    msi_counts(e, (215, 233), 111, pin=False)
    offender_counts(e, STATUS, {
        1: (164, 168), 2: (560, 566), 3: (420, 426), 4: (130, 136), 5: (150, 156), 6: (140, 146),
        7: (240, 246), 8: (220, 226), 9: (210, 216), 10: (180, 186), 11: (900, 905), 12: (120, 126),
        13: (180, 186), 14: (880, 886)},
        t1=((146, 148), (152, 158), (143, 148)), t4=(70, 74), t10=(120, 126), t11=(1262, 956, (330, 336)),
        t12={"res": (17, 19), "rdq": 17, "ssw": (17, 19)})
    e.n_rule(e.matching(STATUS, "15"), 10, True, "test 15")
    offender_counts(e, CHANGE, {
        1: (163, 167), 2: (545, 552), 3: (410, 416), 4: (126, 130), 5: (145, 150), 6: (135, 140),
        7: (232, 238), 8: (212, 218), 9: (204, 210), 11: (845, 849), 12: (116, 120), 13: (174, 180),
        14: (830, 836)},
        t1=((140, 143), (146, 150), (136, 140)), t4=(66, 70), t10=None, t11=(1262, 955, (320, 326)),
        t12={"res": (13, 15), "rdq": 13, "ssw": (13, 15)})
    return e


def group4():
    e1, e2 = g4_k1(), g4_k2()
    # what the reference sample states over the two inpatient elements together
    joint_bound([e1, e2], ["Anam_RDQ", "Anam_RDQ_korr"], mean=(48.46, 183.92), reach_in=e1)
    joint_bound([e1, e2], ["Anam_Diff_RDQ", "Anam_Diff_RDQ_korr"], mean=(-8.371, 139.806))
    joint_bound([e1, e2], list(PROGNOSIS), mean=(7.742, 78.812))
    joint_bound([e1, e2], ["MSI"], mean=(0.139, 22.868), reach_in=e1)
    joint_bound([e1, e2], ALL_FIELDS, mean=(-17104.848, 79479.697))
    return [e1, e2, g4_k3(), g4_k4(), g4_k5(), g4_k6(), g4_k7()]
