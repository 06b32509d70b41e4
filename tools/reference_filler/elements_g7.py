"""Group 7 ("Maßregel, Sicherungsverwahrung"), time points 1 to 7.

The forensic sample is small (at most 90 interviews per cell), so each
element lists the tests that reached ten interviews, with the rows and
cells they lose, in the vocabulary of layouts_g79.py.  Counts, deviations
of 0, identities and the values of the sample are copied where they are
known; every other value is drawn inside the stated bounds.  Where the
sample gives only a count range, the counts are the filler's choice inside
it.
"""

from layouts import by_construction
from layouts_g79 import (STATUS_FIELDS, CHANGE_TEST_FIELDS, C, Z, add_tests, msi, summary_places, synopsis,
                         zc_sd0)
from model import Element, grid_matcher, parse_list

PROGNOSIS = ("prognose_vergleich_s", "prognose_vergleich_f")
DIFF_PROGNOSIS = ("diff_prognose_vergleich_s", "diff_prognose_vergleich_f")
ANAM = ("Anam_RDQ", "Anam_RDQ_korr", "Anam_Diff_RDQ", "Anam_Diff_RDQ_korr")
NOT_SYN = ANAM + STATUS_FIELDS + CHANGE_TEST_FIELDS + PROGNOSIS + DIFF_PROGNOSIS


def new_element(k, total, anam):
    """An element with its anamnesis cells (anam: topics per field of ANAM,
    None where the field has no cell)."""
    e = Element(7, k, total=total)
    e.filler = "rules"
    for field, topics in zip(ANAM, anam):
        if topics:
            e.one_index(field, topics)
    return e


def one_index_fields(e, fields, indexes):
    for field in fields:
        e.one_index(field, indexes)


def tell(e, rows):
    for field, idx, mean, sd, n in rows:
        e.tell(field, idx, mean, sd, n)


def fixed_counts(e, fields, table):
    """Counts fixed per test: table {test: [(where, n), ...]}, where "*", a
    row:column pattern of the test, or {field: pattern}; a later entry
    overrides an earlier one.  A pattern that hits no cell is an error."""
    for t, rules in table.items():
        if isinstance(rules, int):
            rules = [("*", rules)]
        for where, n in rules:
            sel = where if isinstance(where, dict) else {f: where for f in fields}
            hit = False
            for f, pat in sel.items():
                match = (lambda rc: True) if pat == "*" else grid_matcher(pat)
                for c in e.cells.values():
                    if c.field == f and c.idx[0] == t and match(c.idx[1:]):
                        c.n, c.n_fixed = n, True
                        hit = True
            if not hit:
                raise ValueError(f"[{e.g},{e.k}] test {t}: '{where}' hits nothing")


def cells(spec):
    """"1:1; 3:6-8" -> [(1, 1), (3, 6), (3, 7), (3, 8)] (synopsis or
    one-index cells "4, 7" -> [(4,), (7,)])."""
    out = []
    for entry in spec.split(";"):
        entry = entry.strip()
        if ":" in entry:
            r, cs = entry.split(":")
            out += [(int(r), c) for c in parse_list(cs)]
        else:
            out += [(i,) for i in parse_list(entry)]
    return out


def no_other_negatives(e, fields_with_pools):
    """Every field without a stated number of negative means has none."""
    present = sorted({c.field for c in e.cells.values()} - set(fields_with_pools))
    if present:
        e.pool("neg", present, 0)


def negative_candidates(e, field, tests):
    """In Test_Res only the bipolar scale 2 (rows 0 to S) of some tests can
    fall below 0: every other cell of the field is positive."""
    from layouts_g79 import S
    chosen = {i for f, _, cand, _ in e.sd0_choices if f == field for i in cand}
    for c in e.matching(field):
        t, r, col = c.idx
        if not (t in tests and col == 2 and r <= S(t)) and (c.field, c.idx) not in e.signs \
                and not c.mean_fixed and c.idx not in chosen:
            e.signs[(c.field, c.idx)] = "pos"


def thousands_only(e, large, deviations=False):
    """No synopsis mean (and, with deviations, no deviation) reaches 1000 in
    size but at the cells of large ((field, idx) pairs): the debts, the
    release year and the few facets the sample names."""
    for field in ("Syn_Var", "Syn_Diff"):
        cells = [c.idx for c in e.matching(field) if (field, c.idx) not in large]
        if cells:
            e.bound_cells(field, cells, mean=(-999.999, 999.999), sd=(0, 999.999) if deviations else None)


def section_counts(e, table):
    """The count range of each section or field, both ends reached."""
    for key, n in table.items():
        e.bound(key, n=n)


# ---------------------------------------------------------------------------


def g7_k1():
    e = new_element(1, 1774, ("0-19, 21", "0-19, 21", None, None))
    tests = "1-5, 7-14"
    add_tests(e, STATUS_FIELDS, tests)
    one_index_fields(e, PROGNOSIS, "1-11")
    e.synopsis("Syn_Var", synopsis("2:6; 12:2-4; 15:3"))
    by_construction(e)
    e.same("Test_Res", (1, 0, 0), "Syn_Var", (10, 1))
    e.same("Test_Res", (1, 7, 8), "Syn_Var", (10, 2))
    e.same("Test_Res", (1, 7, 9), "Syn_Var", (10, 3))
    e.same("Test_RDQ", (2, 0, 5), "Test_RDQ", (2, 0, 8))
    tell(e, [
        ("Anam_RDQ", (0,), 102.443, 20.188, 88), ("Anam_RDQ", (21,), 106.424, 27.386, 59),
        ("Test_Res", (1, 0, 0), 120.539, 18.104, 76), ("Test_Res", (2, 2, 3), 23, 0, 16),
        ("Test_Res", (11, 2, 3), 1.278, 2.193, 90), ("Test_RDQ", (1, 0, 1), 94.816, 30.254, 76),
        ("Test_RDQ", (7, 0, 5), 197.423, 13.14, 26), ("Test_RDQ", (1, 1, 0), 123.368, 17.293, 76),
        ("Test_SSW", (11, 2, 4), -89.75, 49.569, 88), ("prognose_vergleich_s", (10,), 65.878, 16.151, 88),
        ("prognose_vergleich_f", (11,), 69.967, 24.025, 80), ("Syn_Var", (1, 1), 0, 0, 90),
        ("Syn_Var", (12, 1), 2021.506, 3.616, 29), ("Test_RDQ", (2, 0, 5), 125, 65.828, 16),
        ("Syn_Var", (9, 2), 20588.046, 24940.718, 29), ("Syn_Var", (17, 4), -9365.667, 21618.822, 24)])
    e.value("Test_RDQ", (7, 0, 7), mean=197.423)
    e.value("Test_RDQ", (3, 0, 13), mean=50.6)
    e.value("Test_RDQ", (12, 1, 0), mean=94.647)
    e.value("Test_RDQ", (7, 1, 0), mean=178.615)
    e.value("Test_RDQ", (13, 0, 2), sd=79.035)
    e.value("Test_Res", (1, 7, 4), mean=263.539)
    e.value("prognose_vergleich_s", (6,), mean=2.588)
    e.value("prognose_vergleich_f", (6,), mean=13.796)

    # counts: every test count as the sample's tables give them
    fixed_counts(e, STATUS_FIELDS, {
        1: [("*", 76), ("4", 75), ("5:3-17", 75), ("6", 67), ({"Test_SSW": "7:1-2,5"}, 32),
            ({"Test_SSW": "7:8-9"}, 29)],
        2: 16, 3: 25,
        4: [("*", 26), ({"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}, 25),
            ({"Test_SSW": "3:1-2,5,8-9"}, 20)],
        5: [("*", 13), ({"Test_SSW": "6:1-2,5,8-9"}, 12)],
        7: 26, 8: 22, 9: 24,
        10: [("*", 15), ({"Test_Res": "0-1,4:2", "Test_RDQ": "0:2", "Test_SSW": "0-1:2"}, 10),
             ({"Test_Res": "0-1,4:3", "Test_RDQ": "0:3", "Test_SSW": "0-1:1,3"}, 14)],
        11: [("*", 26), ({"Test_Res": "2:3-4,7; 4:0"}, 90), ({"Test_Res": "4:1-3"}, 23),
             ({"Test_SSW": "2:3-4,7"}, 88)],
        12: [("*", 18), ({"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}, 17),
             ({"Test_SSW": "3:8-9"}, 16)],
        13: [("*", 15), ({"Test_Res": "0-1,4:2-3", "Test_RDQ": "0:2", "Test_SSW": "0-1:1-3"}, 14),
             ({"Test_Res": "0-1,4:4", "Test_RDQ": "0:3-4", "Test_SSW": "0-1:4"}, 13)],
        14: 30})
    for field, idx in (("prognose_vergleich_s", (11,)), ("prognose_vergleich_f", (4,))) + tuple(
            ("Syn_Var", i) for i in cells("3:1, 6-8; 6:1; 8:1; 10:5; 11:2")):
        e.value(field, idx, n=90)
    e.value("prognose_vergleich_s", (7,), n=19)
    e.value("prognose_vergleich_f", (7,), n=24)
    for idx in cells("2:7; 16:9"):
        e.value("Syn_Var", idx, n=10)
    e.n_exactly(90, 15)
    e.n_exactly(10, 8)
    e.n_range = (10, 90)
    section_counts(e, {"Anam_RDQ": (19, 88), "Anam_RDQ_korr": (28, 86), "Test_Res": (10, 90),
        "Tests DIM RDQ": (10, 76), "Tests SIT RDQ": (13, 76), "Test_SSW": (10, 88),
        "prognose_vergleich_s": (19, 90), "prognose_vergleich_f": (24, 90), "Syn_Var": (10, 90)})
    # prognosis scale 7 has the smallest counts: every other scale counts more
    for field, low in (("prognose_vergleich_s", 20), ("prognose_vergleich_f", 25)):
        e.bound_cells(field, [(i,) for i in range(1, 12) if i != 7], n=(low, 90))

    # deviations 0 and means
    zc_sd0(e, "Test_Res")
    e.sd0("Syn_Var", cells("3:6"), n=90)
    e.sd0("Syn_Var", cells("16:8; 16:18"), n=17)
    e.sd0("Syn_Var", cells("11:2"), mean=5, n=90)
    for field in NOT_SYN:
        if any(c.field == field for c in e.cells.values()):
            e.bound(field, mean=(-89.75, 263.539), sd=(0, 49.569 if field == "Test_SSW" else 79.035),
                    pin=False)
    e.bound("Tests DIM RDQ", mean=(50.6, 197.423), pin=False)
    e.bound("Tests SIT RDQ", mean=(94.647, 178.615), pin=False)
    for field, low in (("prognose_vergleich_s", 2.589), ("prognose_vergleich_f", 13.797)):
        e.bound_cells(field, [(i,) for i in range(1, 12) if i != 6], mean=(low, 100))
    e.bound("Syn_Var", mean=(-9365.667, 20588.046), pin=False)
    thousands_only(e, {("Syn_Var", (9, 2)), ("Syn_Var", (12, 1)), ("Syn_Var", (17, 4))})
    e.pool("neg", ["Test_SSW"], 332)
    negative_candidates(e, "Test_Res", (4, 5, 12, 13))
    e.pool("neg", ["Test_Res"], 10)
    e.pool("neg", ["Syn_Var"], 4)
    no_other_negatives(e, ["Test_SSW", "Test_Res", "Syn_Var"])
    return e


def g7_k2():
    e = new_element(2, 1904, ("0-9, 11-16, 18, 21", "0-9, 11-16, 18-19, 21", "0-9, 11-16, 18, 21",
                              "0-8, 11, 14-15, 18-19, 21"))
    row6 = {1: {"Test_Res": "6", "Test_RDQ": "6:0", "Test_SSW": "6"}}
    add_tests(e, STATUS_FIELDS, [1, 2, 3, 7, 9, 11, 14], without=row6)
    add_tests(e, CHANGE_TEST_FIELDS, [1, 2, 3, 11, 14],
              without={1: {"Diff_Res": "6", "Diff_RDQ": "6:0", "Diff_SSW": "6"}, 11: {"Diff_Res": "4:1-3"}})
    one_index_fields(e, PROGNOSIS, "1-8, 10-11")
    one_index_fields(e, DIFF_PROGNOSIS, "1-6, 8, 10-11")
    syn = {1: "1-4", 2: "1-5", 3: "1-8", 4: "1-3", 5: "1-3", 6: "1-5", 7: "1-4", 8: "1-2", 9: "1-3",
           10: "1-16", 11: "2-4, 6", 12: "1, 5-7", 13: "1-6", 14: "1, 8", 15: "1-2, 4-6"}
    e.synopsis("Syn_Var", syn)
    e.synopsis("Syn_Diff", {**syn, 7: "1-2, 4", 14: "1", 15: "1-2, 4"})
    by_construction(e)
    e.same("Syn_Var", (1, 1), "Syn_Diff", (3, 1))
    e.same("Test_Res", (1, 0, 0), "Syn_Var", (10, 1))
    e.same("Diff_Res", (1, 0, 0), "Syn_Diff", (10, 1))
    e.same("Test_Res", (1, 7, 8), "Syn_Var", (10, 2))
    e.same("Test_Res", (1, 7, 9), "Syn_Var", (10, 3))
    e.same("Diff_Res", (1, 7, 8), "Syn_Diff", (10, 2))
    tell(e, [
        ("Anam_RDQ", (0,), 108.875, 21.058, 16), ("Anam_Diff_RDQ", (4,), -42.188, 64.22, 16),
        ("Test_Res", (1, 0, 0), 132.714, 16.288, 14), ("Test_Res", (11, 4, 0), 0, 0, 16),
        ("Test_RDQ", (7, 0, 5), 200, 0, 11), ("Test_RDQ", (1, 1, 0), 130.643, 15.375, 14),
        ("Test_SSW", (1, 0, 0), -12.021, 11.954, 14), ("Diff_Res", (1, 0, 0), 7.428, 11.064, 14),
        ("Diff_RDQ", (1, 0, 1), -4.928, 24.294, 14), ("prognose_vergleich_s", (10,), 60.625, 5.947, 16),
        ("Syn_Var", (6, 1), 2, 0, 16), ("Syn_Var", (9, 2), 21272.727, 21420.042, 11),
        ("Syn_Diff", (15, 4), -0.042, 0.396, 12), ("Syn_Var", (1, 1), 1.88, 1.171, 16),
        ("Syn_Var", (12, 1), 2020.141, 3.91, None), ("Diff_RDQ", (14, 0, 4), -38.462, 35.66, 13),
        ("Diff_RDQ", (3, 0, 14), 29.357, 69.982, 14)])
    e.value("Test_Res", (1, 7, 4), mean=253.928)
    e.value("prognose_vergleich_s", (6,), mean=1.88)
    e.value("diff_prognose_vergleich_s", (10,), mean=-8.814)
    e.value("diff_prognose_vergleich_f", (3,), mean=4.116)

    # counts
    fixed_counts(e, STATUS_FIELDS, {
        1: 14, 2: 10, 3: 14, 7: 11, 9: 11,
        11: [("*", 13), ({"Test_Res": "2:3-4,7; 4:0"}, 16), ({"Test_Res": "4:1-3"}, 11),
             ({"Test_SSW": "2:3-4,7"}, 15)],
        14: [("*", 14), ({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 13)]})
    fixed_counts(e, CHANGE_TEST_FIELDS, {
        1: 14, 2: 10, 3: 14,
        11: [("*", 13), ({"Diff_Res": "2:3-4; 4:0"}, 16), ({"Diff_SSW": "2:3-4"}, 15)],
        14: 13})
    e.value("Anam_RDQ", (0,), n=16)
    e.n_range = (10, 16)
    section_counts(e, {"Anam_RDQ": (10, 16), "Anam_RDQ_korr": (12, 16), "Anam_Diff_RDQ": (10, 16),
        "Anam_Diff_RDQ_korr": (10, 16), "Test_Res": (10, 16), "Tests DIM RDQ": (10, 14),
        "Tests SIT RDQ": (10, 14), "Test_SSW": (10, 15), "Diff_Res": (10, 16), "Tests Diff DIM RDQ": (10, 14),
        "Tests Diff SIT RDQ": (10, 14), "Diff_SSW": (10, 15), "prognose_vergleich_s": (10, 16),
        "prognose_vergleich_f": (10, 16), "diff_prognose_vergleich_s": (11, 16),
        "diff_prognose_vergleich_f": (10, 16), "Syn_Var": (10, 16), "Syn_Diff": (10, 16)})

    # deviations 0
    zc_sd0(e, "Test_Res")
    e.sd0("Test_Res", [(2, 0, 16), (2, 1, 16), (2, 4, 16), (7, 4, 5), (7, 4, 6), (7, 4, 7)])
    e.sd0("Test_Res", [(7, 0, 5)], mean=100)
    e.sd0("Test_Res", [(7, 1, 5)], mean=3)
    e.sd0("Test_RDQ", [(2, 0, 1), (2, 0, 16)], mean=100)
    e.sd0("Test_RDQ", [(7, 0, 6), (7, 0, 7)], mean=200)
    zc_sd0(e, "Diff_Res")
    e.sd0("Diff_Res", [(2, 4, 15)])
    e.sd0("Syn_Var", [(3, 6)])
    e.sd0("Syn_Diff", cells("1:2-4; 2:3; 3:4, 6; 5:1, 3; 6:1; 7:4; 8:2; 11:4; 13:1-3; 15:1-2"))

    # means
    e.bound("*", mean=(-42.188, 21272.727), pin=False)
    for field in NOT_SYN:
        e.bound(field, mean=(-42.188, 253.928), pin=False)
    for field in CHANGE_TEST_FIELDS:
        e.bound_cells(field, [c.idx for c in e.matching(field)], mean=(-38.462, 29.357))
    for field in PROGNOSIS:
        e.bound_cells(field, [c.idx for c in e.matching(field)], mean=(1.88, 60.625))
    for field in DIFF_PROGNOSIS:
        e.bound_cells(field, [c.idx for c in e.matching(field)], mean=(-8.814, 4.116))
    thousands_only(e, {("Syn_Var", (9, 2)), ("Syn_Var", (12, 1)), ("Syn_Diff", (9, 2))})
    e.bound_cells("Syn_Diff", [(9, 2)], mean=(1000.001, 21272.727))
    e.sign("Syn_Var", (10, 5), "neg")
    e.pool("neg", ["Syn_Var"], 1)
    no_other_negatives(e, ["Syn_Var", "Test_SSW", "Syn_Diff"] + list(ANAM[2:] + CHANGE_TEST_FIELDS
                                                                     + DIFF_PROGNOSIS))
    return e


# Synopsis facets that rarely change between a client's interviews: the
# candidates of the deviations 0 that a sample gives only as a number
# (after [3,6] and [16,8], which have deviation 0 wherever they are listed).
SYN_ZERO_CANDIDATES = cells("1:2-4; 2:3; 3:4, 6-8; 4:3; 5:1, 3; 6:1; 7:4; 8:2; 11:4-6; 13:1-6; "
                            "15:1-2, 4-6; 16:6-8, 13, 17, 22-23")


def syn_sd0(e, field, k, first=((3, 6), (16, 8))):
    """Deviation 0 with mean 0 at exactly k synopsis cells: those of first
    that the element has, then the filler's choice among the candidates."""
    lead = [i for i in first if e.has(field, *i)][:k]
    e.sd0(field, lead)
    if k > len(lead):
        e.sd0_among(field, k - len(lead), [i for i in SYN_ZERO_CANDIDATES if i not in lead])


def g7_k3():
    e = new_element(3, 1378, ("0-9, 11-18, 21, 24", "0-9, 11-19, 21, 24", "0-9, 11-18, 21",
                              "0-9, 11, 14-15, 17-19, 21"))
    add_tests(e, STATUS_FIELDS, [1, 14], without={1: {"Test_SSW": "7:1-2,5,8-9"}})
    for field, cols in (("Test_Res", "2:3-4,7; 4:0"), ("Test_SSW", "2:3-4,7")):
        add_tests(e, field, [11], only={11: cols})
    add_tests(e, CHANGE_TEST_FIELDS, [1, 3, 14])
    for field, cols in (("Diff_Res", "2:3-4; 4:0"), ("Diff_SSW", "2:3-4")):
        add_tests(e, field, [11], only={11: cols})
    one_index_fields(e, PROGNOSIS + DIFF_PROGNOSIS, "1-11")
    syn = synopsis("2:6-7; 5:2-3; 12:2-4; 15:3; 16; 17:12-22; 18:11")
    e.synopsis("Syn_Var", syn)
    e.synopsis("Syn_Diff", syn)
    by_construction(e)
    tell(e, [
        ("Anam_RDQ", (0,), 110.924, 19.443, 53), ("Test_Res", (1, 0, 0), 114.605, 17.076, 38),
        ("Test_RDQ", (1, 1, 0), 118.026, 17.698, 38), ("Test_Res", (14, 2, 3), 7, 0, 19),
        ("Test_SSW", (11, 2, 4), -91.499, 57.76, 50), ("Diff_Res", (3, 0, 0), 4, 8.393, 10),
        ("Diff_RDQ", (1, 0, 2), 0, 17.315, 41), ("prognose_vergleich_s", (10,), 63.946, 11.723, 53),
        ("Syn_Var", (12, 1), 2022.592, 4.828, 17), ("Syn_Diff", (1, 2), 0, 0, 53),
        ("Syn_Var", (9, 2), 17115.385, 16872.258, 13), ("Syn_Var", (17, 4), -10225.273, 22972.282, 11)])
    e.value("Test_Res", (11, 4, 0), n=53)
    e.value("Diff_Res", (3, 2, 3), n=10)

    # counts: a termination interview carries the last test difference over,
    # so the test changes may count more interviews than the test values
    e.change_counts(tests="free", others="le")
    fixed_counts(e, STATUS_FIELDS, {
        1: [("*", 38), ("6", 35)], 11: [({"Test_Res": "*"}, 53), ({"Test_SSW": "*"}, 50)],
        14: [("*", 19), ({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 10)]})
    fixed_counts(e, CHANGE_TEST_FIELDS, {
        1: [("*", 41), ("6", 37), ({"Diff_SSW": "7:1-2,5,8-9"}, 10)], 3: 10,
        11: [({"Diff_Res": "*"}, 53), ({"Diff_SSW": "*"}, 51)],
        14: [("*", 19), ({"Diff_SSW": "0:0; 2:0-2,5-6; 3:0"}, 11)]})
    e.value("Anam_RDQ", (24,), n=50)
    e.n_range = (10, 53)
    section_counts(e, {"Anam_RDQ": (13, 53), "Anam_RDQ_korr": (16, 52), "Anam_Diff_RDQ": (13, 53),
        "Anam_Diff_RDQ_korr": (14, 51), "Test_Res": (19, 53), "Tests DIM RDQ": (19, 38),
        "Tests SIT RDQ": (19, 38), "Test_SSW": (10, 50), "Diff_Res": (10, 53), "Tests Diff DIM RDQ": (10, 41),
        "Tests Diff SIT RDQ": (10, 41), "Diff_SSW": (10, 51), "prognose_vergleich_s": (10, 53),
        "prognose_vergleich_f": (15, 53), "diff_prognose_vergleich_s": (10, 53),
        "diff_prognose_vergleich_f": (13, 53), "Syn_Var": (10, 53), "Syn_Diff": (10, 53)})

    # deviations 0 (mean 0 except the item counts of test 14)
    zc_sd0(e, "Test_Res")
    zc_sd0(e, "Diff_Res")
    syn_sd0(e, "Syn_Var", 2)
    syn_sd0(e, "Syn_Diff", 22, first=((1, 2), (3, 6), (16, 8)))

    # means: only the changes, the strengths and weaknesses and the synopsis
    # fall below 0; beside the named facets no synopsis mean reaches 1000
    e.bound("Syn_Var", mean=(-10225.273, 17115.385), sd=(0, 22972.282), pin=False)
    e.bound("Syn_Diff", mean=(-10225.273, 17115.385), sd=(0, 22972.282), pin=False)
    thousands_only(e, {("Syn_Var", (9, 2)), ("Syn_Var", (12, 1)), ("Syn_Var", (17, 4)), ("Syn_Diff", (9, 2))})
    e.bound_cells("Syn_Diff", [(9, 2)], mean=(-10225.273, -1000.001))
    no_other_negatives(e, ["Test_SSW", "Syn_Var", "Syn_Diff"] + list(ANAM[2:] + CHANGE_TEST_FIELDS
                                                                     + DIFF_PROGNOSIS))
    return e


def field_table(e, table):
    """Per field: (count range, mean range, deviation range), each end
    reached; None leaves a range open."""
    for field, (n, mean, sd) in table.items():
        e.bound(field, n=n, mean=mean, sd=sd)


def g7_k4():
    e = new_element(4, 1973, ("0-22", "0-19, 21-22", "0-5, 7-9, 11-14, 18", "0-9, 11, 14, 18-19"))
    add_tests(e, STATUS_FIELDS, "1-14")
    for field, cols in (("Diff_Res", "2:3-4; 4:0"), ("Diff_SSW", "2:3-4")):
        add_tests(e, field, [11], only={11: cols})
    one_index_fields(e, PROGNOSIS, "1-11")
    e.one_index("diff_prognose_vergleich_s", "1-4, 8, 10-11")
    e.one_index("diff_prognose_vergleich_f", "1-4, 6, 8, 10-11")
    e.synopsis("Syn_Var", synopsis())
    e.synopsis("Syn_Diff", {1: "1-2", 3: "1-4, 6-8", 6: "1-5", 7: "1-2", 8: "1-2", 10: "4-16",
                            11: "2, 4, 6", 12: "5, 7", 13: "1-6"})
    e.synopsis("MSI", msi("8"))
    by_construction(e)
    tell(e, [
        ("Anam_RDQ", (0,), 103.947, 13.741, 38), ("Test_Res", (1, 0, 0), 127.788, 21.316, 33),
        ("Test_Res", (2, 2, 3), 23, 0, 27), ("Test_SSW", (1, 0, 0), -11.615, 11.369, 33),
        ("Syn_Var", (9, 2), 11857.916, 16354.421, 32), ("MSI", (7, 0), 17.077, 4.112, 13),
        ("Syn_Var", (12, 1), 2017.06, 4.174, None)])
    e.value("Anam_Diff_RDQ", (4,), n=10)
    e.value("Syn_Diff", (3, 4), n=10)

    # counts: Table 2 of the sample with its exceptions
    fixed_counts(e, STATUS_FIELDS, {
        1: [("*", 33), ("6", 24)], 2: 27, 3: 32,
        4: [("*", 19), ({"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}, 15),
            ({"Test_Res": "0,2,5:9-10", "Test_RDQ": "0:8-10", "Test_SSW": "0,2:9-10"}, 18)],
        5: 12, 6: 14, 7: 29, 8: 25, 9: 26,
        10: [("*", 18), ({"Test_Res": "0-1,4:2", "Test_RDQ": "0:2", "Test_SSW": "0-1:2"}, 13)],
        11: [("*", 33), ({"Test_Res": "2:3-4,7; 4:0"}, 38), ({"Test_Res": "4:1-3"}, 28),
             ({"Test_SSW": "2:3-4,7"}, 37)],
        12: [("*", 23), ({"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}, 18),
             ({"Test_SSW": "3:8-9"}, 21)],
        13: 17, 14: 33})
    for field in ("Diff_Res", "Diff_SSW"):
        e.n_all(field, 11)
    e.n_all("MSI", 13)
    e.n_range = (10, 38)
    field_table(e, {
        "Anam_RDQ": ((13, 38), (59.16, 146.324), (13.741, 61.317)),
        "Anam_RDQ_korr": ((13, 38), (61.769, 145.032), (16.649, 64.568)),
        "Anam_Diff_RDQ": ((10, 11), (-58.3, 111.909), (12.408, 52.529)),
        "Anam_Diff_RDQ_korr": ((10, 11), (-6.818, 119.091), (9.386, 59.108)),
        "Test_Res": ((12, 38), (-21.826, 257.727), (0, 57.812)),
        "Test_RDQ": ((12, 33), (37.875, 197.69), (12.442, 70.12)),
        "Test_SSW": ((12, 37), (-45.752, 204.624), (0.106, 44.303)),
        "Diff_Res": (None, (0, 1.364), (0, 8.09)),
        "Diff_SSW": (None, (0.809, 2.697), (6.453, 12.303)),
        "prognose_vergleich_s": ((27, 38), (7.323, 58.158), (8.817, 25.675)),
        "prognose_vergleich_f": ((30, 38), (26.622, 58.034), (10.173, 22.255)),
        "diff_prognose_vergleich_s": ((10, 11), (-14.434, 0.464), (4.67, 9.452)),
        "diff_prognose_vergleich_f": ((10, 11), (-11.282, 5.083), (4.375, 19.664)),
        "Syn_Var": ((13, 38), (-20.289, 11857.916), (0, 16354.421)),
        "Syn_Diff": ((10, 11), (-11.091, 7.9), (0, 25.344)),
        "MSI": (None, (0.077, 23.769), (0.277, 8.966))})
    thousands_only(e, {("Syn_Var", (9, 2)), ("Syn_Var", (12, 1))})
    # the two strengths-and-weaknesses changes span their field's ranges
    # (which mean goes with which deviation is the filler's choice)
    e.bound_cells("Diff_SSW", [(11, 2, 3)], mean=(0.809, 0.809), sd=(6.453, 6.453))
    e.bound_cells("Diff_SSW", [(11, 2, 4)], mean=(2.697, 2.697), sd=(12.303, 12.303))

    # deviations 0: 130 cells, 100 of them with mean 0
    zc_sd0(e, "Test_Res")                       # 89 zero places, 26 item counts
    e.sd0("Test_Res", [(7, 0, 5)], mean=100)    # a scale that every client answered at its top
    e.sd0("Test_Res", [(7, 1, 5)], mean=3)
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Var", [(6, 1)], mean=2)
    e.sd0("Syn_Var", [(11, 2)], mean=5)
    syn_sd0(e, "Syn_Diff", 8)

    # negative means: 381
    for idx in ((4, 0, 2), (4, 1, 2), (12, 0, 2), (12, 1, 2), (13, 0, 2), (13, 1, 2), (5, 0, 2)):
        e.sign("Test_Res", idx, "neg")
    for c in e.matching("Test_Res"):
        if (c.field, c.idx) not in e.signs and not c.mean_fixed and c.idx not in ((7, 0, 5), (7, 1, 5)):
            e.signs[(c.field, c.idx)] = "pos"
    pools = {"Test_SSW": 337, "Syn_Diff": 15, "Test_Res": 7, "Anam_Diff_RDQ": 6,
             "diff_prognose_vergleich_s": 6, "diff_prognose_vergleich_f": 4, "Syn_Var": 3,
             "Anam_Diff_RDQ_korr": 3}
    for field, n in pools.items():
        e.pool("neg", [field], n)
    no_other_negatives(e, list(pools))
    return e


def follow_counts(e, source, fields, less=()):
    """Every cell of fields takes the count of the source cell at its index
    (the RDQ and SSW cells of a test count the interviews of its result
    cell), one less at the cells of less ((field, idx) pairs)."""
    less = {(f, tuple(i)) for f, i in less}
    for field in fields:
        for c in e.matching(field):
            n = e.cell(source, *c.idx).n
            if n is None:
                raise ValueError(f"[{e.g},{e.k}] {source}{list(c.idx)} has no count")
            e.value(field, c.idx, n=n - 1 if (field, c.idx) in less else n)


def value_table(e, table):
    """Per field: mean range, deviation range (both ends reached), and the
    numbers of negative means."""
    for field, (mean, sd, negative) in table.items():
        e.bound(field, mean=mean, sd=sd)
        e.pool("neg", [field], negative)


def g7_k5():
    e = new_element(5, 2886, ("0-9, 11-21", "0-9, 11-19, 21", "0-9, 11-19, 21",
                              "0-9, 11-12, 14-15, 17-19, 21"))
    tests = [1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 14]
    two = {"Test_Res": "1", "Diff_Res": "1", "Test_RDQ": "1:0", "Diff_RDQ": "1:0",
           "Test_SSW": "1; 2:0", "Diff_SSW": "1; 2:0"}
    add_tests(e, STATUS_FIELDS, tests, without={4: two, 12: two})
    add_tests(e, CHANGE_TEST_FIELDS, tests, without={4: two, 12: two})
    one_index_fields(e, PROGNOSIS + DIFF_PROGNOSIS, "1-11")
    e.synopsis("Syn_Var", synopsis("11:1, 5; 16:9"))
    e.synopsis("Syn_Diff", synopsis("11:1, 5; 16:9; 2:6-7; 15:3"))
    by_construction(e)
    tell(e, [
        ("Anam_RDQ", (0,), 118.0, 8.246, 21), ("Test_Res", (1, 0, 0), 141.278, 28.182, 18),
        ("Test_RDQ", (14, 0, 6), 200.0, 0.0, 21), ("Diff_Res", (4, 3, 4), -30.0, 0.0, 12),
        ("prognose_vergleich_s", (10,), 47.369, 15.888, 21), ("Syn_Var", (5, 3), 0.3, 0.675, 10),
        ("Syn_Var", (9, 2), 6011.492, 9660.122, None), ("Syn_Var", (12, 1), 2017.789, 3.062, None),
        ("Syn_Diff", (9, 2), -3934.857, 16750.169, None)])
    e.value("Test_Res", (12, 0, 2), mean=-6.428)
    e.value("Test_Res", (12, 2, 2), mean=-0.846)

    # counts: Table 5 for the result fields; the RDQ and SSW cells follow them
    fixed_counts(e, ("Test_Res",), {
        1: [("*", 18), ("1, 3-4", 17), ("5", 16), ("6", 14)], 2: 11, 3: 17, 4: [("*", 16), ("2", 15)],
        7: 19, 8: 19, 9: 15, 10: [("*", 15), ("0-1,4:2", 14)], 11: [("*", 19), ("2:3-4,7; 4:0", 21)],
        12: [("*", 14), ("2", 13)], 14: 21})
    fixed_counts(e, ("Diff_Res",), {
        1: [("*", 17), ("1, 3-4", 16), ("5", 15), ("6", 11)], 2: 11, 3: 16, 4: [("*", 12), ("2", 11)],
        7: 19, 8: 14, 9: 12, 10: [("*", 13), ("0-1,4:2", 11)],
        11: [("*", 19), ("2:3-4; 4:0", 21), ("4:1-3", 16)], 12: [("*", 14), ("2", 13)], 14: 21})
    one_less = [(1, 7, 8), (1, 7, 9), (12, 3, 8), (12, 3, 9), (14, 0, 0), (14, 2, 0), (14, 2, 1),
                (14, 2, 2), (14, 2, 5), (14, 2, 6), (14, 3, 0)]
    follow_counts(e, "Test_Res", ("Test_RDQ", "Test_SSW"),
                  [("Test_RDQ", (10, 0, 2))] + [("Test_SSW", i) for i in one_less])
    follow_counts(e, "Diff_Res", ("Diff_RDQ", "Diff_SSW"), [("Diff_SSW", i) for i in one_less])
    e.n_all("prognose_vergleich_s", 21)
    for field in ("Syn_Var", "Syn_Diff"):
        for c in e.matching(field, "16"):
            e.value(field, c.idx, n=12)
        e.value(field, (5, 3), n=10)
    e.n_exactly(10, 2)
    e.n_range = (10, 21)
    for field in ANAM:
        e.bound(field, n=(15, 21))
    for field in PROGNOSIS[1:] + DIFF_PROGNOSIS:
        e.bound(field, n=(19, 21))
    for field in ("Syn_Var", "Syn_Diff"):
        e.bound(field, n=(10, 21))

    # deviations 0
    e.sd0("Test_Res", Z(e, "Test_Res"))                         # 83 zero places
    for idx, mean in C(e, "Test_Res", (2, 3, 7, 8, 9, 14)):
        e.sd0("Test_Res", [idx], mean=mean)
    e.sd0_among("Test_Res", 9, summary_places(e, "Test_Res"))
    e.sd0("Test_RDQ", [(2, 0, 10), (2, 0, 12)], mean=100)
    zc_sd0(e, "Diff_Res")                                       # 100 with mean 0
    syn_sd0(e, "Syn_Var", 12)
    syn_sd0(e, "Syn_Diff", 20)

    # means: the sample's value table
    value_table(e, {
        "Anam_RDQ": ((63.571, 157.9), (8.246, 53.371), 0),
        "Anam_RDQ_korr": ((63.0, 162.286), (12.071, 51.732), 0),
        "Anam_Diff_RDQ": ((-14.105, 96.9), (6.034, 66.562), 6),
        "Anam_Diff_RDQ_korr": ((-16.067, 99.667), (9.339, 68.887), 4),
        "Test_Res": ((-6.428, 247.5), (0.0, 46.529), 2),
        "Test_RDQ": ((50.111, 200.0), (0.0, 78.61), 0),
        "Test_SSW": ((-44.828, 203.209), (0.117, 48.652), 265),
        "Diff_Res": ((-30.0, 43.286), (0.0, 55.725), 367),
        "Diff_RDQ": ((-74.636, 55.375), (14.778, 112.992), 45),
        "Diff_SSW": ((-23.602, 27.023), (0.095, 45.599), 248),
        "prognose_vergleich_s": ((6.243, 49.773), (7.332, 17.376), 0),
        "prognose_vergleich_f": ((15.873, 55.655), (7.689, 20.376), 0),
        "diff_prognose_vergleich_s": ((-9.127, 3.947), (4.186, 13.766), 7),
        "diff_prognose_vergleich_f": ((-11.565, 4.934), (6.769, 18.755), 10),
        "Syn_Var": ((-13.19, 6011.492), (0.0, 9660.122), 3),
        "Syn_Diff": ((-3934.857, 304.095), (0.0, 16750.169), 94)})
    negative_candidates(e, "Test_Res", ())
    thousands_only(e, {("Syn_Var", (9, 2)), ("Syn_Var", (12, 1)), ("Syn_Diff", (9, 2))}, deviations=True)
    return e


def g7_k6():
    e = new_element(6, 2016, ("0-9, 11-21, 24", "0-9, 11-19, 21, 24", "0-9, 11-21",
                              "0-9, 11-12, 14-15, 17-19, 21"))
    add_tests(e, STATUS_FIELDS, [1, 11, 12, 14],
              only={1: {"Test_Res": "0, 2, 7-9:0-17", "Test_RDQ": "0:1-17; 2:0",
                        "Test_SSW": "0, 2:0-17; 7-8:0-7"}},
              without={11: {"Test_Res": "4:1-3"},
                       12: {"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0; 3:8-9"}})
    add_tests(e, CHANGE_TEST_FIELDS, [1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 14], without={
        4: {"Diff_Res": "1-2", "Diff_RDQ": "1-2:0", "Diff_SSW": "1-2"},
        10: {"Diff_Res": "0-1,4:2", "Diff_RDQ": "0:2", "Diff_SSW": "0-1:2"},
        12: {"Diff_Res": "1", "Diff_RDQ": "1:0", "Diff_SSW": "1; 2:0"}})
    one_index_fields(e, PROGNOSIS + DIFF_PROGNOSIS, "1-11")
    syn = synopsis("11:1, 5")
    e.synopsis("Syn_Var", syn)
    e.synopsis("Syn_Diff", syn)
    by_construction(e)
    tell(e, [
        ("Anam_RDQ", (0,), 109.867, 14.682, 30), ("prognose_vergleich_s", (10,), 54.202, 14.6, 30),
        ("Diff_Res", (4, 3, 3), -30.0, 0.0, 10), ("Syn_Var", (12, 1), 2017.999, 3.641, 30),
        ("Syn_Var", (9, 2), 9283.827, 11387.093, 27), ("Syn_Diff", (18, 16), 0.201, 20.814, 22),
        ("Syn_Diff", (9, 2), -2510.741, 13775.981, 27)])
    e.value("Test_Res", (12, 0, 2), mean=-4.286)
    e.value("Test_Res", (12, 2, 2), mean=-0.428)

    # counts: the test changes come from other interviews than the test
    # values (a termination interview carries the last difference over), so
    # no change count is bound to its value count
    e.change_counts(tests="free", others="free")
    fixed_counts(e, STATUS_FIELDS, {
        1: 10, 12: 14,
        11: [("*", 12), ({"Test_Res": "2:3-4,7; 4:0"}, 30), ({"Test_SSW": "2:3-4,7"}, 28)],
        14: [("*", 28), ({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 20)]})
    fixed_counts(e, CHANGE_TEST_FIELDS, {
        2: 10, 3: 13, 4: 10, 7: 17, 8: 14, 9: 10, 10: 12,
        1: [("0, 2, 7-9", 17), ("1, 3", 15), ("4:0-12", 15), ("4:13-17", 14), ("5", 16), ("6", 11),
            ({"Diff_SSW": "7:8-9"}, 15)],
        11: [("*", 19), ({"Diff_Res": "2:3-4; 4:0"}, 30), ({"Diff_Res": "4:1-3"}, 16),
             ({"Diff_SSW": "2:3-4"}, 28)],
        12: [("*", 17), ({"Diff_SSW": "3:8-9"}, 10)],
        14: [("*", 28), ({"Diff_SSW": "0:0; 2:0-2,5-6; 3:0"}, 26)]})
    e.n_range = (10, 30)

    # deviations 0 (mean 0 but for the item counts and two changes of test 4)
    e.sd0("Test_Res", Z(e, "Test_Res"))
    e.sd0("Test_Res", [(12, 3, 7)], mean=30)
    e.sd0("Test_Res", [(14, 2, 3), (14, 2, 4), (14, 2, 7)], mean=7)
    zc_sd0(e, "Diff_Res")
    e.sd0("Diff_Res", [(4, 3, 4)], mean=-30)
    syn_sd0(e, "Syn_Var", 5)
    syn_sd0(e, "Syn_Diff", 17)

    # Table 1 of the sample: counts, means and deviations per field, and
    # the numbers of negative means
    field_table(e, {
        "Anam_RDQ": ((20, 30), (61.621, 146.724), (14.682, 60.81)),
        "Anam_RDQ_korr": ((24, 30), (66.2, 144.828), (16.96, 63.262)),
        "Anam_Diff_RDQ": ((14, 30), (-13.893, 78.207), (7.677, 68.844)),
        "Anam_Diff_RDQ_korr": ((21, 29), (-20.545, 72.172), (7.38, 67.85)),
        "Test_Res": ((10, 30), (-4.286, 223.8), (0.0, 57.31)),
        "Test_RDQ": ((10, 28), (35.4, 190.464), (16.735, 68.902)),
        "Test_SSW": ((10, 28), (-49.143, 178.255), (0.144, 51.512)),
        "Diff_Res": ((10, 30), (-30.0, 39.647), (0.0, 68.388)),
        "Diff_RDQ": ((10, 28), (-32.462, 49.231), (12.808, 91.905)),
        "Diff_SSW": ((10, 28), (-22.389, 22.796), (0.11, 49.092)),
        "prognose_vergleich_s": ((24, 30), (6.42, 54.202), (7.881, 22.469)),
        "prognose_vergleich_f": ((26, 30), (20.029, 57.237), (9.22, 26.343)),
        "diff_prognose_vergleich_s": ((23, 30), (-7.144, 1.814), (3.658, 13.67)),
        "diff_prognose_vergleich_f": ((26, 30), (-11.006, 1.868), (5.33, 23.111)),
        "Syn_Var": ((10, 30), (-22.067, 9283.827), (0.0, 11387.093)),
        "Syn_Diff": ((10, 30), (-2510.741, 252.964), (0.0, 13775.981))})
    pools = {"Anam_Diff_RDQ": 7, "Anam_Diff_RDQ_korr": 4, "Diff_Res": 338, "Diff_RDQ": 57, "Diff_SSW": 242,
             "diff_prognose_vergleich_s": 10, "diff_prognose_vergleich_f": 8, "Syn_Diff": 91,
             "Test_SSW": 73, "Test_Res": 2, "Syn_Var": 4}
    for field, n in pools.items():
        e.pool("neg", [field], n)
    no_other_negatives(e, list(pools))
    negative_candidates(e, "Test_Res", ())
    thousands_only(e, {("Syn_Var", (9, 2)), ("Syn_Var", (12, 1)), ("Syn_Diff", (9, 2))}, deviations=True)
    return e


def g7_k7():
    e = new_element(7, 749, ("0-25", "0-19, 21-25", "0-22", "0-12, 14-19, 21-22"))
    add_tests(e, STATUS_FIELDS, [11, 14], without={11: {"Test_Res": "4:1-3"}})
    add_tests(e, CHANGE_TEST_FIELDS, [11, 14], without={11: {"Diff_Res": "4:1-3"}})
    one_index_fields(e, PROGNOSIS + DIFF_PROGNOSIS, "1-11")
    syn = synopsis("10:1-3; 16:9")
    e.synopsis("Syn_Var", syn)
    e.synopsis("Syn_Diff", syn)
    e.synopsis("MSI", msi())
    by_construction(e)
    for t in (11, 14):
        e.same("Test_Res", (t, 1, 0), "Test_Res", (t, 2, 6))
    tell(e, [
        ("Anam_RDQ", (0,), 106.185, 17.095, 65), ("Test_RDQ", (11, 1, 0), 137.45, 32.753, 20),
        ("Test_Res", (14, 2, 3), 7, 0, 48), ("Syn_Var", (9, 2), 17520.408, 25923.308, 49),
        ("MSI", (8, 1), 1, 2.108, 10), ("Syn_Var", (12, 1), 2019.722, 4.397, 58)])
    # the only synopsis change in the thousands holds the field's largest
    # mean and deviation
    e.value("Syn_Diff", (9, 2), mean=9440, sd=29887.805)

    # counts
    fixed_counts(e, STATUS_FIELDS, {
        11: [("*", 20), ({"Test_Res": "2:3-4,7; 4:0"}, 65), ({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 15),
             ({"Test_SSW": "2:3-4,7"}, 48)],
        14: [("*", 48), ({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 18)]})
    fixed_counts(e, CHANGE_TEST_FIELDS, {
        11: [("*", 19), ({"Diff_Res": "2:3-4; 4:0"}, 65), ({"Diff_SSW": "0:0; 2:0-2; 3:0"}, 14),
             ({"Diff_SSW": "2:3-4"}, 48)],
        14: [("*", 46), ({"Diff_SSW": "0:0; 2:0-2,5-6; 3:0"}, 17)]})
    rows = {1: ((59, 65), (59, 65)), 2: ((45, 65), (19, 53)), 3: ((58, 65), (55, 65)), 4: ((40, 57), (40, 47)),
            5: ((21, 59), (21, 54)), 6: ((60, 65), (57, 64)), 7: ((49, 62), (46, 61)), 8: ((59, 65), (59, 65)),
            9: ((49, 57), (41, 52)), 10: ((53, 65), (53, 65)), 11: ((11, 65), (11, 65)),
            12: ((37, 65), (19, 65)), 13: ((62, 65), (61, 65)), 14: ((57, 58), (55, 58)),
            15: ((47, 63), (21, 58))}
    for r, (var, diff) in rows.items():
        for field, band in (("Syn_Var", var), ("Syn_Diff", diff)):
            e.n_rule(e.matching(field, str(r)), band, True, f"{field} row {r}")
    for field in ("Syn_Var", "Syn_Diff"):
        for c in e.matching(field, "16"):
            e.value(field, c.idx, n=25)
        for c in e.matching(field, "17"):
            e.value(field, c.idx, n=38 if c.idx[1] <= 11 else 34)
        for c in e.matching(field, "18"):
            e.value(field, c.idx, n=18 if c.idx[1] == 11 else 38)
    for c in e.matching("MSI"):
        r, col = c.idx
        e.value("MSI", c.idx, n=(25 if col == 1 else 28) if r == 1 else 28 if r == 7 else 10 if r == 8 else 30)
    e.n_range = (10, 65)

    # deviations 0: the always-scored and item-count cells of both tests
    e.sd0("Test_Res", [(11, 4, 0), (14, 4, 0)])
    e.sd0("Test_Res", [(14, 2, 3), (14, 2, 4), (14, 2, 7)], mean=7)
    e.sd0("Diff_Res", [(11, 4, 0), (14, 2, 3), (14, 2, 4), (14, 2, 7), (14, 4, 0)])
    syn_sd0(e, "Syn_Var", 8)
    syn_sd0(e, "Syn_Diff", 11)

    field_table(e, {
        "Anam_RDQ": ((15, 65), (58.741, 159.541), (17.095, 61.515)),
        "Anam_RDQ_korr": ((15, 65), (58.018, 152.574), (19.036, 62.696)),
        "Anam_Diff_RDQ": ((13, 65), (-6.368, 90.662), (11.149, 63.532)),
        "Anam_Diff_RDQ_korr": ((13, 62), (-15.04, 90.77), (11.291, 62.952)),
        "Test_Res": ((20, 65), (0, 151.229), (0, 76.701)),
        "Test_RDQ": ((20, 48), (110.688, 190.271), (29.153, 60.745)),
        "Test_SSW": ((15, 48), (-24.295, 36.5), (0.591, 34.738)),
        "Diff_Res": ((19, 65), (-17.474, 57.895), (0, 80.791)),
        "Diff_RDQ": ((19, 46), (-17.474, 13.391), (32.246, 64.736)),
        "Diff_SSW": ((14, 48), (-29.99, 35.211), (0.406, 39.997)),
        "prognose_vergleich_s": ((51, 65), (11.77, 59.977), (8.934, 24.88)),
        "prognose_vergleich_f": ((57, 65), (20.417, 62.862), (8.094, 22.996)),
        "diff_prognose_vergleich_s": ((44, 65), (-8.931, 1.203), (4.601, 13.744)),
        "diff_prognose_vergleich_f": ((54, 65), (-19.899, 2.674), (7.184, 23.062)),
        "Syn_Var": ((11, 65), (-21.954, 17520.408), (0, 25923.308)),
        "Syn_Diff": ((11, 65), (-37.143, 9440), (0, 29887.805)),
        "MSI": ((10, 30), (0.067, 26.04), (0.365, 11.231))})
    e.sign("diff_prognose_vergleich_s", (3,), "pos")   # the field's largest mean is above 0
    e.pool("neg", ["Test_SSW"], 29)
    e.pool("neg", ["Syn_Var"], 1)
    no_other_negatives(e, ["Test_SSW", "Syn_Var"] + list(ANAM[2:] + CHANGE_TEST_FIELDS + DIFF_PROGNOSIS)
                       + ["Syn_Diff"])
    thousands_only(e, {("Syn_Var", (9, 2)), ("Syn_Var", (12, 1)), ("Syn_Diff", (9, 2))}, deviations=True)
    return e


def group7():
    return [g7_k1(), g7_k2(), g7_k3(), g7_k4(), g7_k5(), g7_k6(), g7_k7()]
