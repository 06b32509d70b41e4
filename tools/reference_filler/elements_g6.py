"""Group 6 ("Sexualstraftäter"), time points 1 to 7.

The sexual offenders are the other part of the offender total sample
(group 4) beside the violent offenders (group 5): fill_reference_values.py
registers [5,k] and [6,k] as one set of disjoint parts of [4,k].  Group 6
answers every test of the offender patterns of layouts.py (the tests
related to sexual behaviour among them) and fills the MSI of anamnesis
topic 22.

The counts and values of the reference sample are copied where they are
known; the rest are bounds.  Where the sample leaves a count pattern open,
the bands below are the filler's own choice, marked "synthetic band".
"""

from elements_g4 import (CHANGE, COMPLETE_AT_INPATIENT_END, DIFF_PROGNOSIS, PROGNOSIS, STATUS,
                         SYN_DIFF_ZERO_OUTPATIENT, T11_ALWAYS_DIFF_RES, T11_ALWAYS_DIFF_SSW, T11_ALWAYS_RES,
                         T11_ALWAYS_SSW, TESTS_NO_15, element, field_counts, item_counts_sd0, item_places,
                         later_element, msi_counts, offender_counts, row_counts, tell, test_counts,
                         topic_counts)
from layouts import (MSI_CELLS, OFFENDER_TESTS, SYN_ALL_ROWS, SYN_ROW12_SHORT, SYN_ROW12_SHORT_16_NO_9,
                     item_count_mean, test_kind)
from model import joint_bound

# The strengths and weaknesses of test 15 that fewer interviews hold.
T15_FEWER_SSW = "2:1-2,6; 3:0"


def bounds(e, table):
    """{field: (n, mean, sd)}: the ranges of a field, both ends reached."""
    for field, (n, mean, sd) in table.items():
        e.bound(field, n=n, mean=mean, sd=sd)


def signs(e, field, cells, sign="neg"):
    for idx in cells:
        e.sign(field, tuple(idx), sign)


# ---------------------------------------------------------------------------


def g6_k1():
    e = element(1, 1942, ("0-23", "0-19, 21-23", None, None), OFFENDER_TESTS, (), SYN_ROW12_SHORT, g=6,
                msi=MSI_CELLS)
    tell(e, [
        ("Anam_RDQ", (0,), 105.14, 16.096, 420), ("Anam_RDQ", (23,), 61.63, 21.741, 81),
        ("Anam_RDQ", (20,), 132.806, 34.007, 170),
        ("Test_Res", (1, 0, 0), 122.833, 17.385, 383), ("Test_Res", (1, 7, 4), 246.6, 31.497, 385),
        ("Test_Res", (12, 0, 2), -17.308, 38.928, 276), ("Test_Res", (1, 7, 10), 0, 0, 385),
        ("Test_Res", (15, 2, 4), 36, 0, 49), ("Test_Res", (15, 0, 1), 26.633, 16.652, 49),
        ("Test_Res", (6, 2, 3), 11.993, 0.083, 146), ("Test_Res", (8, 2, 3), 6, 0, 207),
        ("Test_RDQ", (1, 0, 1), 85.161, 37.979, 385), ("Test_RDQ", (11, 1, 0), 146.979, 31.757, 334),
        ("Test_SSW", (11, 2, 4), -49.024, 26.597, 420), ("Test_SSW", (15, 2, 2), -0.231, 0.14, 40),
        ("prognose_vergleich_s", (10,), 55.649, 16.554, 418), ("prognose_vergleich_f", (10,), 48.29, 12.998, 423),
        ("Syn_Var", (9, 2), 31388.595, 41702.096, 247), ("Syn_Var", (17, 4), -3162.176, 13233.159, 244),
        ("Syn_Var", (3, 6), 0, 0, 424), ("MSI", (1, 0), 3.693, 4.324, 163), ("MSI", (8, 1), 2.623, 8.188, 53)])
    e.value("Syn_Var", (12, 1), mean=2013.148)
    e.value("Syn_Var", (16, 8), n=197)
    for field in ("Anam_RDQ", "Anam_RDQ_korr"):
        e.value(field, (8,), n=420)
    # the tests that every interview of the sample answered completely
    item_counts_sd0(e, [(8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (15, 2, 4), (15, 2, 7)])
    e.sd0("Syn_Var", [(16, 8)])
    signs(e, "Test_Res", [(12, 0, 2), (12, 1, 2), (12, 2, 2), (13, 0, 2), (13, 1, 2)])
    signs(e, "Syn_Var", [(10, 5), (16, 9), (17, 4)])
    for field, n in (("Test_Res", 5), ("Test_SSW", 360), ("Syn_Var", 3)):
        e.pool("neg", [field], n)

    e.n_range = (40, 424)
    e.change_counts()
    bounds(e, {
        "Anam_RDQ": ((81, 420), (43.167, 157.47), (16.096, 67.613)),
        "Anam_RDQ_korr": ((81, 420), (43.248, 158.208), (17.594, 69.853)),
        "Test_Res": ((49, 424), (-17.308, 246.6), (0, 51.316)),
        "Test_RDQ": ((138, 385), (51.123, 191.92), (16.178, 67.044)),
        "Test_SSW": ((40, 420), (-49.024, 186.133), (0.14, 38.936)),
        "prognose_vergleich_s": ((204, 423), (9.54, 61.217), (9.459, 19.883)),
        "prognose_vergleich_f": ((260, 424), (25.093, 67.455), (10.41, 31.289)),
        "Syn_Var": ((130, 424), (-3162.176, 31388.595), (0, 41702.096)),
        "MSI": ((53, 174), (0.134, 22.956), (0.418, 8.605))})
    test_counts(e, "Test_Res", {
        1: [("*", "377-385"), ("6", 206)], 2: "341-344", 3: "353-354", 4: "267-278", 5: "141-146", 6: 146,
        7: "225-226", 8: 207, 9: "218-220", 10: "139-141",
        11: [("*", 334), (T11_ALWAYS_RES, 424), ("4:1-3", 220)], 12: "269-276", 13: "190-201", 14: 303, 15: 49})
    test_counts(e, "Test_RDQ", {
        1: [("*", "377-385"), ("6:0", 206)], 2: "341-343", 3: "353-354", 4: "270-278", 5: "141-146", 6: 146,
        7: "225-226", 8: 207, 9: "218-220", 10: "138-141", 11: 334, 12: "269-276", 13: "190-201", 14: 303})
    test_counts(e, "Test_SSW", {
        1: [("*", "377-385"), ("6", 206)], 2: "341-344", 3: "353-354", 4: "264-278", 5: "141-146", 6: 146,
        7: "225-226", 8: 207, 9: "218-220", 10: "139-141", 11: [("*", 334), (T11_ALWAYS_SSW, 420)],
        12: "263-276", 13: "190-201", 14: "296-303", 15: [("*", 49), (T15_FEWER_SSW, 40)]})
    row_counts(e, "Syn_Var", {
        "1, 7": "243-424", 2: "153-334", 3: "310-424", "4, 5, 9": "138-373", 6: "327-424", 8: "380-424",
        "10, 18": "217-424", "11, 13": "301-424", 12: "285-404", 14: "285-315", 15: "155-360", 16: "130-197",
        17: "230-244"})
    e.n_rule(e.matching("MSI", "1-7"), "161-174", True, "MSI items 1-7")
    # synthetic bands from here on: the anamnesis topics below the three
    # cells of 420 and above topic 23, the prognosis scales near the top
    topic_counts(e, "Anam_RDQ", {"1-7, 9-19, 21-22": (300, 419)})
    topic_counts(e, "Anam_RDQ_korr", {"0-7, 9-19": (300, 419)})
    for field, low in (("prognose_vergleich_s", 204), ("prognose_vergleich_f", 260)):
        e.n_rule(e.matching(field, "1-9"), (380, 424), False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 10), False, f"{field} 11")
    return e


# The synopsis cells whose change count is below the count of the value at
# the inpatient middle (synthetic choice of the 55 that the sample has):
# the facets that a first interview leaves open more often.
SYN_DIFF_BELOW_K2 = "2, 4, 5, 9, 12, 14, 15; 7:1-3; 11:1-4,6; 17:1"


def g6_k2():
    anam = ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23")
    e = element(2, 3652, anam, TESTS_NO_15, TESTS_NO_15, SYN_ROW12_SHORT_16_NO_9, SYN_ROW12_SHORT_16_NO_9, g=6)
    tell(e, [
        ("Anam_RDQ", (0,), 113.951, 17.575, 203), ("Anam_Diff_RDQ", (23,), 5.3, 12.221, 10),
        ("Anam_Diff_RDQ", (8,), 134.941, 55.48, 203), ("Anam_Diff_RDQ_korr", (13,), -7.667, 19.186, 15),
        ("Test_Res", (1, 0, 0), 130.873, 18.096, 189), ("Test_Res", (1, 7, 4), 233.042, 18.112, 189),
        ("Test_Res", (2, 2, 3), 23, 0, 183), ("Test_Res", (12, 0, 2), -4.145, 39.32, 69),
        ("Test_Res", (1, 7, 10), 0, 0, 189), ("Test_Res", (5, 3, 6), 1, 1.464, 71),
        ("Test_SSW", (11, 2, 4), -55.426, 24.236, 203), ("Test_SSW", (8, 1, 3), 0.971, 1, 59),
        ("Diff_Res", (5, 4, 3), 0, 2.202, 67), ("Diff_RDQ", (3, 0, 2), 8.243, 87.786, 185),
        ("Syn_Var", (9, 2), 55281.704, 61368.337, 81), ("Syn_Var", (17, 4), -13754.512, 24688.603, 41),
        ("Syn_Var", (1, 2), 37.635, 25.399, 203), ("Syn_Var", (1, 1), 1.227, 0.786, 203),
        ("Syn_Diff", (1, 2), 0, 0, 203), ("MSI", (8, 1), 8.84, 10.314, 25)])
    e.value("Anam_Diff_RDQ_korr", (8,), mean=137.564)
    for field in ("Anam_RDQ", "Anam_RDQ_korr", "Anam_Diff_RDQ", "Anam_Diff_RDQ_korr"):
        e.value(field, (10,), n=13)
    for field in ("Syn_Var", "Syn_Diff"):
        e.value(field, (11, 5), n=13)
    for field, idx in (("Diff_Res", (7, 1, 1)), ("Diff_Res", (12, 1, 10)), ("Syn_Diff", (11, 3)),
                       ("Syn_Diff", (11, 6))):
        e.value(field, idx, mean=0)
    e.value("Test_Res", (12, 1, 3), mean=1)
    # the other anamnesis changes lie between the smallest and the next ones
    joint_bound([e], ["Anam_Diff_RDQ", "Anam_Diff_RDQ_korr"], mean=(-7.667, 41.643),
                but=[("Anam_Diff_RDQ", (8,)), ("Anam_Diff_RDQ_korr", (8,))])
    item_counts_sd0(e, [(t, 2, c) for t in (2, 3, 7, 8, 10, 13, 14) for c in (3, 4, 7)] + [(4, 3, 7), (12, 3, 7)])
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 3), (3, 2, 4), (3, 2, 7), (6, 2, 3), (6, 2, 4),
                        (7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3), (9, 2, 3), (9, 2, 4), (10, 2, 3), (12, 3, 7),
                        (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6)] + [(16, c) for c in (6, 7, 8, 13, 15, 17, 20, 22, 23)])
    e.sd0("Syn_Diff", [(1, 2), (1, 3), (1, 4), (3, 6), (7, 4), (11, 1), (13, 1), (13, 2), (13, 3), (15, 1),
                       (15, 2), (16, 7), (16, 8), (16, 13), (16, 20), (16, 22)])
    signs(e, "Test_Res", [(12, 0, 2), (12, 1, 2), (12, 2, 2)])
    signs(e, "Syn_Var", [(10, 5), (17, 4)])
    for field, n in (("Anam_Diff_RDQ", 5), ("Anam_Diff_RDQ_korr", 3), ("Test_Res", 3), ("Test_SSW", 341),
                     ("Diff_Res", 445), ("Diff_RDQ", 27), ("Diff_SSW", 313), ("diff_prognose_vergleich_s", 9),
                     ("diff_prognose_vergleich_f", 9), ("Syn_Var", 2), ("Syn_Diff", 102)):
        e.pool("neg", [field], n)

    e.n_range = (10, 203)
    e.n_exactly(10, 2)                              # Anam_Diff_RDQ[23] and its korr twin
    e.n_exactly(13, 6)                              # topic 10 of the anamnesis, synopsis [11,5]
    e.n_exactly(203, 90)
    below = {c.idx for c in e.matching("Syn_Diff", SYN_DIFF_BELOW_K2)}
    e.change_counts(fields={"Syn_Diff": "lt"},
                    equal=[("Syn_Diff", c.idx) for c in e.matching("Syn_Diff") if c.idx not in below])
    bounds(e, {
        "Anam_RDQ": ((13, 203), (52.464, 173.529), (17.575, 72.756)),
        "Anam_RDQ_korr": ((13, 202), (52.464, 175.889), (18.814, 74.27)),
        "Anam_Diff_RDQ": ((10, 203), (-5.85, 134.941), (7.612, 55.48)),
        "Anam_Diff_RDQ_korr": ((10, 193), (-7.667, 137.564), (11.362, 59.345)),
        "Test_Res": ((18, 203), (-4.145, 233.042), (0, 58.407)),
        "Test_RDQ": ((18, 189), (52.815, 193.514), (15.968, 72.29)),
        "Test_SSW": ((18, 203), (-55.426, 169.12), (0.099, 40.403)),
        "Diff_Res": ((18, 203), (-20.735, 24.603), (0, 51.531)),
        "Diff_RDQ": ((18, 189), (-15.688, 28.085), (16.003, 87.786)),
        "Diff_SSW": ((18, 203), (-17.453, 12.987), (0.136, 39.073)),
        "prognose_vergleich_s": ((81, 203), (9.71, 61.016), (8.552, 22.282)),
        "prognose_vergleich_f": ((80, 203), (22.662, 66.515), (7.855, 33.261)),
        "diff_prognose_vergleich_s": ((68, 203), (-9.497, 1.091), (3.938, 14.105)),
        "diff_prognose_vergleich_f": ((74, 203), (-10.882, 6.451), (5.386, 18.829)),
        "Syn_Var": ((13, 203), (-13754.512, 55281.704), (0, 61368.337)),
        "Syn_Diff": ((13, 203), (-12465.122, 150.222), (0, 34669.042)),
        "MSI": ((25, 84), (0.154, 23.12), (0.429, 10.314))})
    test_counts(e, "Test_Res", {
        1: [("*", 189), ("6", 35)], 2: 183, 3: 186, 4: [("*", 102), ("1", "57-58")], 5: "68-71", 6: "74-75",
        7: 72, 8: 59, 9: "58-59", 10: 27, 11: [("*", 176), (T11_ALWAYS_RES, 203), ("4:1-3", 71)],
        12: [("*", 69), ("1", "18-19")], 13: 39, 14: 106})
    test_counts(e, "Test_RDQ", {
        1: [("*", 189), ("6:0", 35)], 2: 183, 3: 186, 4: [("*", 102), ("1:0", 57)], 5: "68-71", 6: 74, 7: 72,
        8: 59, 9: "58-59", 10: 27, 11: 176, 12: [("*", 69), ("1:0", 18)], 13: 39, 14: 106})
    test_counts(e, "Test_SSW", {
        1: [("*", 189), ("6", 35)], 2: 183, 3: 186, 4: [("*", 102), ("1; 2:0", "57-58")], 5: "68-71",
        6: "74-75", 7: 72, 8: 59, 9: "58-59", 10: 27, 11: [("*", 176), (T11_ALWAYS_SSW, 203)],
        12: [("*", 69), ("1; 2:0", "18-19")], 13: 39, 14: [("*", 106), ("0:0; 2:0-2,5-6; 3:0", 103)]})
    # the change counts: the rows of the fewer situations as in the status fields
    change = {2: 178, 3: 185, 5: "66-69", 6: 70, 7: 58, 8: 43, 9: 48, 10: 18, 13: "36-38", 14: 106}
    for field, row6, row1 in zip(CHANGE, ("6", "6:0", "6"), ("1", "1:0", "1; 2:0")):
        table = {**change, 1: [("*", 189), (row6, 20)], 4: [("*", 102), (row1, 57)], 12: [("*", 68), (row1, 18)],
                 11: 172}
        if field == "Diff_Res":
            table[11] = [("*", 172), (T11_ALWAYS_DIFF_RES, 203), ("4:1-3", 61)]
        if field == "Diff_SSW":
            table[11] = [("*", 172), (T11_ALWAYS_DIFF_SSW, 203)]
            table[14] = [("*", 106), ("0:0; 2:0-2,5-6; 3:0", 103)]
        test_counts(e, field, table)
    msi_counts(e, "75-84", 25)
    # synthetic bands from here on: the anamnesis topics, the prognosis
    # scales (scale 11 the one filled least) and the synopsis rows, about a
    # quarter of the offender total sample's
    topic_counts(e, "Anam_RDQ", {"1-9, 11-23": (150, 203)})
    topic_counts(e, "Anam_RDQ_korr", {"0-9, 11-19, 21-23": (150, 202)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-7, 9, 11-22": (140, 203)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-9, 11-12, 14-19, 21-22": (130, 193)})
    for field, low in (("prognose_vergleich_s", 81), ("prognose_vergleich_f", 80),
                       ("diff_prognose_vergleich_s", 68), ("diff_prognose_vergleich_f", 74)):
        e.n_rule(e.matching(field, "1-10"), (180, 203), False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 8), False, f"{field} 11")
    syn = {1: (65, 203), 2: (50, 100), 3: (72, 203), 4: (61, 184), 5: (40, 68), 6: (105, 203), 7: (48, 200),
           8: (190, 203), 9: (57, 197), 10: (73, 203), "11:1-4,6": (60, 203), 12: (61, 202), 13: (86, 203),
           14: (53, 61), 15: (27, 200), 17: (30, 45), 18: (30, 44)}
    row_counts(e, "Syn_Var", syn, pin=False)
    row_counts(e, "Syn_Diff", {**syn, 2: (30, 99), 4: (50, 183), 5: (30, 67), 7: (38, 200), 9: (45, 196),
                               "11:1-4,6": (50, 202), 12: (50, 201), 14: (45, 60), 15: (20, 199), 17: (25, 45)},
               pin=False)
    e.n_rule(e.matching(("Syn_Var", "Syn_Diff"), "16"), 21, True, "synopsis row 16")
    return e


# The two synopsis facets whose values lie far outside those of the others
# at the inpatient end and the outpatient begin, negative in Syn_Var.
SYN_OUTLIERS = [(10, 5), (17, 4)]


def synopsis_bounds(e, var, diff, neg_diff):
    """var, diff: the (n, mean, sd) of Syn_Var and Syn_Diff over every cell
    but the two outliers; neg_diff the negative Syn_Diff means among them
    (the outliers negative in both fields besides)."""
    for field, (n, mean, sd) in (("Syn_Var", var), ("Syn_Diff", diff)):
        field_counts(e, {field: n})
        joint_bound([e], [field], mean=mean, sd=sd, but=[(field, c) for c in SYN_OUTLIERS])
        signs(e, field, SYN_OUTLIERS)
    e.pool("neg", ["Syn_Var"], len(SYN_OUTLIERS))
    e.pool("neg", ["Syn_Diff"], neg_diff + len(SYN_OUTLIERS))


def ssw_kinds(e, table):
    """{kind: (n, mean, sd)}: the ranges of the kinds of Test_SSW cells
    (layouts.test_kind), both ends reached."""
    for kind, (n, mean, sd) in table.items():
        joint_bound([e], ["Test_SSW"], mean=mean, sd=sd, where=test_kind(kind))
        e.n_rule(e.matching("Test_SSW", test_kind(kind)), n, True, f"Test_SSW {kind} counts")


def rdq_sections(e, table):
    """{section: (n, mean, sd)} for the four RDQ sections."""
    for section, (n, mean, sd) in table.items():
        e.bound(section, n=n, mean=mean, sd=sd)


def prognosis_signs(e):
    """Every prognosis change negative but that of scale 3."""
    for field in DIFF_PROGNOSIS:
        signs(e, field, [(k,) for k in range(1, 12) if k != 3])
        e.sign(field, (3,), "pos")
        e.pool("neg", [field], 10)


def situation_signs(e, negative):
    """The Diff_RDQ situation cells: negative at negative, positive elsewhere."""
    for c in e.matching("Diff_RDQ", lambda idx: idx[1] > 0):
        e.sign("Diff_RDQ", c.idx, "neg" if c.idx in negative else "pos")


# ---------------------------------------------------------------------------
# Inpatient end: a termination interview takes the difference of the
# interview before it, so a test change can count more interviews than its
# status cell.  The status counts of the tests are the filler's own choice
# (the sample gives the change counts): above the change counts in tests 3,
# 4, 6, 7, 10 and 14 and below them elsewhere, so that 505 of the Diff_Res
# and 366 of the Diff_SSW counts lie above their status counts.

K3_STATUS = {2: 173, 3: 180, 5: 53, 6: 60, 7: 85, 8: 68, 9: 56, 10: 46, 13: 57, 14: 135, 15: 15}


def g6_k3():
    anam = ("0-24", "0-19, 21-24", "0-23", "0-19, 21-23")
    e = element(3, 3715, anam, OFFENDER_TESTS, TESTS_NO_15, SYN_ROW12_SHORT, SYN_ROW12_SHORT, g=6)
    tell(e, [
        ("Anam_RDQ", (0,), 108.21, 18.438, 243), ("Anam_RDQ", (8,), 160, 55.398, 244),
        ("Anam_RDQ", (10,), 85.45, 25.916, 20), ("Anam_RDQ", (24,), 89.94, 33.232, 133),
        ("Anam_Diff_RDQ", (8,), 120.648, 63.847, 244), ("Anam_Diff_RDQ", (10,), -3.667, 11.204, 18),
        ("Anam_Diff_RDQ_korr", (10,), -3.882, 11.51, 17), ("Anam_Diff_RDQ_korr", (12,), 48.938, 63.388, 16),
        ("Anam_Diff_RDQ_korr", (23,), 2.048, 10.092, 21),
        ("prognose_vergleich_s", (1,), 42.222, 10.984, 243), ("prognose_vergleich_s", (10,), 47.003, 13.638, 243),
        ("prognose_vergleich_f", (10,), 48.196, 12.723, 245), ("prognose_vergleich_f", (6,), 38.959, 35.31, 237),
        ("diff_prognose_vergleich_f", (11,), -3.582, 11.628, 242),
        ("Test_Res", (1, 0, 0), 124.955, 20.406, 199), ("Test_Res", (1, 7, 4), 240.834, 27.762, 199),
        ("Test_Res", (2, 2, 3), 23, 0, 173), ("Test_Res", (6, 1, 0), 17, 13.232, 60),
        ("Test_Res", (11, 4, 0), 0, 0, 245), ("Test_Res", (12, 0, 2), -4.204, 41.393, 93),
        ("Test_Res", (13, 0, 2), 1.754, 51.968, 57), ("Test_Res", (15, 4, 6), 10.867, 9.746, 15),
        ("Test_RDQ", (1, 0, 1), 86.352, 40.543, 199), ("Test_RDQ", (7, 0, 2), 195.282, 17.787, 85),
        ("Test_RDQ", (1, 1, 0), 124.913, 23.716, 196), ("Test_RDQ", (12, 1, 0), 112.333, 25.978, 21),
        ("Diff_RDQ", (1, 0, 12), -13.131, 60.215, 206),
        ("Test_SSW", (1, 0, 0), -9.291, 11.258, 199), ("Test_SSW", (1, 7, 4), 173.931, 32.478, 199),
        ("Test_SSW", (11, 2, 4), -52.73, 33.13, 237), ("Test_SSW", (10, 2, 2), 0.198, 0.128, 46),
        ("Test_SSW", (15, 3, 6), -8.211, 9.999, 15),
        ("Diff_Res", (1, 0, 0), 4.311, 13.417, 206), ("Diff_Res", (14, 4, 7), -4.241, 20.166, 133),
        ("Diff_Res", (11, 2, 3), -0.424, 1.846, 245), ("Diff_Res", (12, 3, 4), -22.505, 13.18, 95),
        ("Diff_Res", (1, 9, 0), 0, 0, 206),
        ("Diff_SSW", (1, 0, 0), -0.506, 9.486, 206), ("Diff_SSW", (14, 3, 7), -0.247, 2.142, 133),
        ("Diff_SSW", (11, 2, 3), 4.348, 8.19, 237), ("Diff_SSW", (12, 3, 3), -15.594, 12.94, 95),
        ("Diff_SSW", (4, 1, 0), 0.439, 2.998, 41), ("Diff_SSW", (12, 1, 0), 0.595, 3.007, 21),
        ("Syn_Var", (1, 1), 1.208, 1.338, 245), ("Syn_Var", (3, 6), 0, 0, 245),
        ("Syn_Var", (9, 2), 38673.333, 52265.368, 108), ("Syn_Var", (14, 1), 104.68, 59.383, 147),
        ("Syn_Var", (16, 9), 0.385, 3.595, 13), ("Syn_Var", (18, 16), 65.089, 38.825, 75),
        ("Syn_Diff", (18, 16), -4.094, 21.115, 75),
        ("MSI", (1, 0), 3.159, 2.417, 69), ("MSI", (1, 1), 22.0, 7.984, 70), ("MSI", (2, 0), 10.068, 8.466, 73),
        ("MSI", (2, 5), 0.707, 1.217, 75), ("MSI", (4, 4), 0.096, 0.34, 73), ("MSI", (7, 0), 17.086, 3.775, 70),
        ("MSI", (8, 1), 4.678, 10.9, 28)])
    for field, idx, mean in (("Anam_Diff_RDQ_korr", (8,), 126.789), ("diff_prognose_vergleich_s", (3,), 1.021),
                             ("diff_prognose_vergleich_f", (3,), 8.042), ("Test_SSW", (4, 1, 0), 2.811),
                             ("Test_SSW", (12, 1, 0), 5.8), ("Diff_SSW", (4, 3, 8), 0),
                             ("Syn_Var", (9, 1), 617.446), ("Syn_Var", (12, 1), 2020.981),
                             ("Syn_Diff", (9, 2), -3934.881)):
        e.value(field, idx, mean=mean)
    for field, idx, mean, sd in (("Syn_Var", (6, 3), 261.066, 3846.266), ("Syn_Var", (15, 2), 220.371, 1984.107)):
        e.value(field, idx, mean=mean, sd=sd)
    e.value("Anam_RDQ", (20,), n=123)
    e.value("Anam_Diff_RDQ", (20,), n=77)
    e.value("Syn_Diff", (16, 9), n=13)
    # the fact check leaves the living situation at the time of the offence as it is
    e.same("Anam_RDQ", (10,), "Anam_RDQ_korr", (10,))
    item_counts_sd0(e, COMPLETE_AT_INPATIENT_END + [(2, 2, 3), (6, 2, 3)])
    e.sd0_among("Test_Res", 2, [(2, 2, 4), (2, 2, 7), (6, 2, 4), (6, 2, 7)], item_count_mean)
    item_counts_sd0(e, item_places([7, 8, 9, 14]), "Diff_Res")
    e.sd0_among("Diff_Res", 2, item_places([2, 3, 5, 6, 10, 12, 13]))
    e.sd0("Syn_Var", [(3, 6), (16, 6), (16, 7), (16, 8), (16, 13), (16, 17), (16, 20), (18, 6)])
    e.sd0("Syn_Diff", [(1, 2), (1, 3), (1, 4), (3, 6), (13, 1), (13, 2), (13, 3), (15, 1), (15, 2), (16, 7),
                       (16, 8), (16, 22)])
    signs(e, "Anam_Diff_RDQ", [(10,), (14,), (22,)])
    signs(e, "Anam_Diff_RDQ_korr", [(10,), (13,), (14,), (22,)])
    signs(e, "Test_Res", [(12, 0, 2), (12, 1, 2), (12, 2, 2), (12, 1, 7), (12, 2, 7)])
    situation_signs(e, [(10, 1, 0)])
    prognosis_signs(e)
    e.pool("zero", ["Diff_Res"], 104)
    for field, n in (("Anam_Diff_RDQ", 3), ("Anam_Diff_RDQ_korr", 4), ("Test_Res", 5), ("Test_SSW", 368),
                     ("Diff_Res", 416), ("Diff_RDQ", 38), ("Diff_SSW", 320)):
        e.pool("neg", [field], n)

    e.n_range = (13, 245)
    e.change_counts(tests="free", others="le")
    bounds(e, {
        "Anam_RDQ": ((20, 244), (63.034, 167.417), (18.438, 73.949)),
        "Anam_RDQ_korr": ((20, 240), (63.034, 167.959), (19.568, 75.034)),
        "Anam_Diff_RDQ": ((18, 244), (-10.406, 120.648), (10.005, 63.847)),
        "Anam_Diff_RDQ_korr": ((16, 228), (-10.624, 126.789), (10.092, 63.539)),
        "Test_Res": ((15, 245), (-4.204, 240.834), (0, 51.968)),
        "Test_SSW": ((15, 237), (-52.73, 173.931), (0.128, 38.601)),
        "Diff_Res": ((22, 245), (-22.505, 22.463), (0, 47.953)),
        "Diff_SSW": ((21, 237), (-15.594, 11.228), (0.152, 38.02)),
        "prognose_vergleich_s": ((102, 245), (8.101, 59.659), (9.534, 22.614)),
        "prognose_vergleich_f": ((121, 245), (23.679, 66.079), (9.49, 35.31)),
        "diff_prognose_vergleich_s": ((93, 244), (-9.201, 1.021), (3.709, 14.972)),
        "diff_prognose_vergleich_f": ((113, 245), (-10.472, 8.042), (5.669, 18.026)),
        "MSI": ((28, 75), (0.096, 22.0), (0.34, 10.9))})
    rdq_sections(e, {
        "Tests DIM RDQ": ((46, 199), (52.523, 195.282), (15.52, 69.519)),
        "Tests SIT RDQ": ((21, 199), (112.333, 177.929), (21.336, 40.218)),
        "Tests Diff DIM RDQ": ((40, 206), (-13.131, 23.442), (14.657, 65.772)),
        "Tests Diff SIT RDQ": ((22, 206), (-0.425, 12.086), (13.861, 36.634))})
    ssw_kinds(e, {
        "tableau": ((15, 199), (-4.343, 5.377), (0.616, 4.006)),
        "scale": ((15, 199), (-48.672, 41.464), (6.122, 38.601)),
        "situation": ((20, 199), (-5.8, 5.8), (3.85, 7.862)),
        "key": ((15, 237), (-52.73, 173.931), (0.128, 37.807)),
        "trait": ((15, 199), (-15.394, 16.455), (0.97, 18.178))})
    # the smallest change deviation in a key-value cell (synthetic place)
    e.value("Diff_SSW", (10, 2, 2), sd=0.152)
    synopsis_bounds(e, ((13, 245), (0, 38673.333), (0, 52265.368)),
                    ((13, 245), (-3934.881, 21.343), (0, 24514.572)), 90)
    e.n_rule(e.matching("MSI", "1"), (69, 72), True, "MSI item 1")
    e.n_rule(e.matching("MSI", "2"), (73, 75), True, "MSI item 2")

    # synthetic bands and status counts from here on
    status = {**K3_STATUS, 1: [("*", 199), ("6", 84)], 4: [("*", 104), ("1", 43)],
              11: [("*", 163), (T11_ALWAYS_RES, 245), ("4:1-3", 78)], 12: [("*", 93), ("1", 21)]}
    test_counts(e, "Test_Res", status)
    test_counts(e, "Test_RDQ", {
        **{t: v for t, v in K3_STATUS.items() if t != 15}, 1: [("*", 199), ("1-5:0", "194-199"), ("6:0", 84)],
        4: [("*", 104), ("1:0", 43)], 11: 163, 12: [("*", 93), ("1:0", 21)]})
    test_counts(e, "Test_SSW", {
        **status, 4: [("*", 104), ("1; 2:0", 43)], 11: [("*", 163), (T11_ALWAYS_SSW, 237)],
        12: [("*", 93), ("1", 21), ("1:0; 2:0", 20)]})
    change = {2: 178, 6: 57, 7: 82, 8: 70, 9: 58, 10: 40, 14: 133}
    test_counts(e, "Diff_Res", {
        **change, 1: [("*", 206), ("6", 72)], 3: [("*", 179), ("4", 177)], 4: [("*", 102), ("1", 41)],
        5: [("*", 57), ("1", 54)], 11: [("*", 165), (T11_ALWAYS_DIFF_RES, 245), ("4:1-3", 80)],
        12: [("*", 95), ("1", 22)], 13: [("*", 58), ("4:1-3", "55-56")]})
    test_counts(e, "Diff_RDQ", {
        **change, 1: [("*", 206), ("6:0", 72)], 3: 179, 4: [("*", 102), ("1:0", 41)], 5: 57, 11: 165,
        12: [("*", 95), ("1:0", 22)], 13: 58})
    test_counts(e, "Diff_SSW", {
        **change, 1: [("*", 206), ("6", 72)], 3: [("*", 179), ("1", 177)], 4: [("*", 102), ("1; 2:0", 41)],
        5: [("*", 57), ("1", 54)], 11: [("*", 165), (T11_ALWAYS_DIFF_SSW, 237)], 12: [("*", 95), ("1; 2:0", 21)],
        13: [("*", 58), ("0:0; 2:0", 56), ("3:1-2", 57)], 14: [("*", 133), ("0:0; 2:0-2,5-6; 3:0", 123)]})
    topic_counts(e, "Anam_RDQ", {"1-7, 9, 11-19, 21-23": (225, 243)})
    topic_counts(e, "Anam_RDQ_korr", {"0-9, 11-19, 21-23": (220, 240)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-7, 9, 11-19, 21-22": (200, 240)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-9, 11, 13-19, 21-22": (190, 228)})
    for field, main, low, at in (("prognose_vergleich_s", (230, 245), 102, 11),
                                 ("prognose_vergleich_f", (235, 245), 121, 2),
                                 ("diff_prognose_vergleich_s", (225, 244), 93, 11),
                                 ("diff_prognose_vergleich_f", (230, 245), 113, 2)):
        e.n_rule([c for c in e.matching(field) if c.idx[0] != at], main, False, field)
        e.n_rule(e.matching(field, str(at)), low, False, f"{field} {at}")
    syn = {1: (73, 245), 2: (48, 121), 3: (81, 245), 4: (69, 223), 5: (38, 82), 6: (117, 245), 7: (54, 242),
           8: (221, 245), 9: (56, 238), 10: (82, 245), 11: (61, 245), 12: (70, 244), 13: (96, 245), 14: (140, 150),
           15: (30, 241), 16: (13, 20), 17: (22, 34), 18: (70, 80)}
    for field in ("Syn_Var", "Syn_Diff"):
        row_counts(e, field, syn, pin=False)
    e.n_rule(e.matching("MSI", "3-6"), (70, 75), False, "MSI items 3-6")
    return e


# Outpatient begin: Syn_Diff without the offence and the last sentence,
# which too few clients have twice, and row 12 short.
SYN_DIFF_K4 = {**SYN_ROW12_SHORT, 11: "2-4, 6"}
# Many interviews here are first interviews: every change counts fewer than
# its status cell.  The status counts of the tests beyond the sample's
# given cells are the filler's own choice, above every change count.
K4_STATUS = {2: 499, 3: 505, 5: 190, 6: 190, 7: 250, 8: 200, 9: 210, 14: 540}


def g6_k4():
    anam = ("0-23", "0-19, 21-23", "0-9, 11-23", "0-9, 11-19, 21-23")
    e = element(4, 3768, anam, OFFENDER_TESTS, OFFENDER_TESTS, SYN_ALL_ROWS, SYN_DIFF_K4, g=6)
    tell(e, [
        ("Anam_RDQ", (0,), 112.153, 15.871, 641), ("Anam_Diff_RDQ_korr", (14,), -16.699, 56.247, 176),
        ("Anam_Diff_RDQ_korr", (23,), 5.864, 14.722, 59),
        ("prognose_vergleich_s", (1,), 39.224, 11.947, 643), ("prognose_vergleich_s", (10,), 47.491, 16.238, 641),
        ("prognose_vergleich_f", (10,), 45.967, 13.19, 646), ("prognose_vergleich_f", (4,), 26.828, 16.247, 649),
        ("diff_prognose_vergleich_f", (5,), -14.704, 18.206, 172),
        ("diff_prognose_vergleich_f", (11,), -5.59, 13.87, 207),
        ("Test_Res", (1, 0, 0), 124.674, 19.531, 546), ("Test_Res", (1, 7, 4), 248.08, 29.452, 546),
        ("Test_Res", (2, 2, 3), 22.918, 1.306, 499), ("Test_Res", (6, 1, 0), 19.21, 15.294, 190),
        ("Test_Res", (11, 4, 0), 0, 0, 649), ("Test_Res", (12, 0, 2), -16.357, 40.624, 471),
        ("Test_Res", (13, 0, 2), 5.137, 51.798, 263), ("Test_Res", (15, 4, 6), 13.143, 15.334, 91),
        ("Test_RDQ", (1, 0, 1), 88.13, 38.812, 546),
        ("Diff_RDQ", (12, 1, 0), -6.75, 18.538, 12), ("Diff_RDQ", (14, 1, 0), 13.006, 36.58, 171),
        ("Test_SSW", (1, 0, 0), -14.968, 11.22, 546), ("Test_SSW", (12, 0, 2), -52.091, 37.068, 471),
        ("Test_SSW", (11, 2, 3), -27.075, 10.002, 641), ("Test_SSW", (15, 3, 6), -6.512, 9.048, 91),
        ("Diff_Res", (1, 0, 0), 6.297, 16.311, 155), ("Diff_Res", (15, 4, 6), -2.3, 12.667, 10),
        ("Diff_Res", (12, 3, 3), -25.97, 10.877, 133),
        ("Diff_SSW", (1, 0, 0), -1.078, 10.939, 155), ("Diff_SSW", (15, 3, 6), 0.318, 9.213, 10),
        ("Diff_SSW", (15, 2, 2), -0.025, 0.113, 10), ("Diff_SSW", (13, 0, 0), 12.191, 42.251, 71),
        ("Diff_SSW", (4, 1, 0), 1.969, 5.803, 32), ("Diff_SSW", (12, 1, 0), 0.542, 4.712, 12),
        ("Syn_Var", (1, 1), 0.474, 0.896, 649), ("Syn_Var", (3, 6), 0, 0, 649),
        ("Syn_Var", (9, 2), 19212.487, 31369.443, 464), ("Syn_Var", (14, 1), 104.587, 56.377, 538),
        ("Syn_Var", (16, 9), 0.3, 3.403, 160), ("Syn_Var", (18, 16), 70.019, 34.102, 418),
        ("Syn_Diff", (1, 1), 1.478, 1.01, 208), ("Syn_Diff", (18, 16), -8.097, 22.16, 119),
        ("MSI", (1, 0), 3.175, 2.223, 217), ("MSI", (1, 1), 23.06, 6.879, 218), ("MSI", (2, 0), 9.647, 8.384, 241),
        ("MSI", (2, 5), 0.527, 0.985, 237), ("MSI", (4, 4), 0.136, 0.39, 235), ("MSI", (7, 0), 16.654, 3.117, 217),
        ("MSI", (8, 1), 2.245, 8.463, 98)])
    for field, idx, mean in (("Anam_Diff_RDQ", (8,), 108.262), ("Anam_Diff_RDQ_korr", (8,), 112.892),
                             ("diff_prognose_vergleich_s", (3,), 4.095), ("diff_prognose_vergleich_f", (3,), 9.689),
                             ("Test_SSW", (4, 1, 0), 2.333), ("Test_SSW", (12, 1, 0), 5.062),
                             ("Syn_Var", (9, 1), 949.588), ("Syn_Var", (12, 1), 2013.155),
                             ("Syn_Diff", (9, 2), -2203.291)):
        e.value(field, idx, mean=mean)
    for idx, mean, sd in (((6, 2), 102.29, 2320.484), ((6, 3), 96.04, 2322.279), ((15, 2), 439.872, 3570.563)):
        e.value("Syn_Var", idx, mean=mean, sd=sd)
    e.value("Anam_RDQ", (20,), n=368)
    e.value("Anam_Diff_RDQ", (20,), n=117)
    item_counts_sd0(e, [(8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    item_counts_sd0(e, item_places([7, 8, 14]), "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", [(1, 2), (1, 3), (1, 4), (3, 6), (13, 1), (13, 2), (13, 3), (15, 1), (15, 2), (16, 8)])
    signs(e, "Anam_Diff_RDQ", [(3,), (11,), (12,), (13,), (14,)])
    signs(e, "Anam_Diff_RDQ_korr", [(3,), (12,), (14,), (16,)])
    signs(e, "Test_Res", [(12, 0, 2), (12, 1, 2), (12, 2, 2)])
    situation_signs(e, [(2, 1, 0), (3, 1, 0), (10, 1, 0), (12, 1, 0)])
    prognosis_signs(e)
    e.pool("zero", ["Diff_Res"], 102)
    for field, n in (("Anam_Diff_RDQ", 5), ("Anam_Diff_RDQ_korr", 4), ("Test_Res", 3), ("Test_SSW", 364),
                     ("Diff_Res", 486), ("Diff_RDQ", 41), ("Diff_SSW", 316)):
        e.pool("neg", [field], n)

    e.n_range = (10, 649)
    e.change_counts(tests="lt", others="lt")
    bounds(e, {
        "Anam_RDQ": ((166, 641), (60.453, 156.524), (15.871, 67.868)),
        "Anam_RDQ_korr": ((166, 639), (61.223, 157.536), (18.111, 68.413)),
        "Anam_Diff_RDQ": ((59, 206), (-15.408, 108.262), (8.182, 58.27)),
        "Anam_Diff_RDQ_korr": ((25, 195), (-16.699, 112.892), (8.182, 62.54)),
        "Test_Res": ((91, 649), (-16.357, 248.08), (0, 51.798)),
        "Test_SSW": ((91, 641), (-52.091, 194.23), (0.138, 38.555)),
        "Diff_Res": ((10, 208), (-25.97, 26.159), (0, 59.907)),
        "Diff_SSW": ((10, 201), (-18.805, 12.191), (0.113, 42.251)),
        "prognose_vergleich_s": ((403, 647), (9.176, 59.353), (9.32, 21.202)),
        "prognose_vergleich_f": ((465, 649), (21.318, 63.15), (10.415, 25.429)),
        "diff_prognose_vergleich_s": ((140, 208), (-10.399, 4.095), (4.558, 17.309)),
        "diff_prognose_vergleich_f": ((149, 208), (-14.704, 9.689), (5.702, 18.23)),
        "MSI": ((98, 241), (0.136, 23.06), (0.39, 8.463))})
    rdq_sections(e, {
        "Tests DIM RDQ": ((181, 546), (55.883, 189.869), (19.915, 64.783)),
        "Tests SIT RDQ": ((177, 546), (110.857, 174.235), (21.541, 39.107)),
        "Tests Diff DIM RDQ": ((57, 171), (-16.638, 29.644), (20.047, 74.644)),
        "Tests Diff SIT RDQ": ((12, 171), (-6.75, 21.282), (17.13, 43.791))})
    ssw_kinds(e, {
        "tableau": ((91, 546), (-5.392, 5.409), (0.6, 3.862)),
        "scale": ((91, 546), (-52.091, 41.983), (7.728, 38.555)),
        "situation": ((176, 546), (-5.062, 5.062), (3.916, 8.228)),
        "key": ((92, 641), (-40.383, 194.23), (0.138, 33.36)),
        "trait": ((91, 546), (-13.647, 13.323), (0.94, 19.51))})
    # the most negative change in a key-value cell (synthetic place)
    e.value("Diff_SSW", (12, 3, 4), mean=-18.805)
    synopsis_bounds(e, ((160, 649), (0, 19212.487), (0, 31369.443)),
                    ((40, 208), (-2203.291, 382.353), (0, 27411.237)), 99)

    # synthetic bands and status counts from here on
    status = {**K4_STATUS, 1: [("*", 546), ("6", 316)], 4: [("*", 300), ("1", 180)], 10: 185,
              11: [("*", 538), (T11_ALWAYS_RES, 649), ("4:1-3", 180)], 12: [("*", 471), ("1", 180)],
              13: [("*", 280), ("0:2", 263)], 15: [("*", 91), ("2; 3:0", 92)]}
    test_counts(e, "Test_Res", status)
    test_counts(e, "Test_RDQ", {
        **K4_STATUS, 1: [("*", 546), ("1-5:0", "534-546"), ("6:0", 316)], 4: [("*", 300), ("1:0", 180)],
        10: [("*", 181), ("1:0", 185)], 11: 538, 12: [("*", 471), ("1:0", 177)],
        13: [("*", 280), ("0:2", 263), ("0:1", 257)]})
    test_counts(e, "Test_SSW", {
        **status, 4: [("*", 300), ("1; 2:0", 180)], 11: [("*", 538), (T11_ALWAYS_SSW, 641)],
        12: [("*", 471), ("1", 180), ("1:0; 2:0", 176)]})
    test_counts(e, "Diff_Res", {
        1: [("*", 157), ("0:0; 7:0", 155), ("6", 64)], 2: [("*", 137), ("4", 136)], 3: [("*", 143), ("4", 141)],
        4: [("*", 129), ("1", 31)], 5: [("*", 58), ("1", 54)], 6: 65, 7: [("*", 105), ("4", 104)], 8: 97,
        9: [("*", 82), ("4", 81)], 10: [("*", 58), ("4", 57)],
        11: [("*", 140), (T11_ALWAYS_DIFF_RES, 208), ("4:1-3", 101)], 12: [("*", 133), ("1", 12)],
        13: [("*", 71), ("4:1-3", 69)], 14: 171, 15: 10})
    test_counts(e, "Diff_RDQ", {
        1: [("*", 157), ("0:1-8", 155), ("6:0", 64)], 2: 137, 3: 143, 4: [("*", 129), ("1:0", 31)], 5: 58, 6: 65,
        7: 105, 8: 97, 9: 82, 10: [("*", 57), ("1:0", 58)], 11: 140, 12: [("*", 133), ("1:0", 12)], 13: 71,
        14: 171})
    test_counts(e, "Diff_SSW", {
        1: [("*", 157), ("0:0; 7:0", 155), ("6", 64)], 2: [("*", 137), ("1", 136)], 3: [("*", 143), ("1", 141)],
        4: [("*", 129), ("1", 31), ("1:0; 2:0", 32)], 5: [("*", 58), ("1", 54)], 6: 65,
        7: [("*", 105), ("1", 104)], 8: 97, 9: [("*", 82), ("1", 81)], 10: [("*", 58), ("1", 57)],
        11: [("*", 140), (T11_ALWAYS_DIFF_SSW, 201)], 12: [("*", 133), ("1; 2:0", 12)], 13: [("*", 71), ("1", 69)],
        14: [("*", 171), ("0:0; 2:0-2,5-6; 3:0", 159)], 15: 10})
    topic_counts(e, "Anam_RDQ", {"1-19, 21-22": (590, 640), "23": 166})
    topic_counts(e, "Anam_RDQ_korr", {"0-19": (585, 639)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-9, 11-19, 21-22": (170, 206)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-9, 11, 13-19, 21-22": (160, 195), "12": 25})
    # (the scales with a given count aside)
    for field, main, low, at, given in (("prognose_vergleich_s", (600, 647), 403, 11, ()),
                                        ("prognose_vergleich_f", (610, 649), 465, 11, ()),
                                        ("diff_prognose_vergleich_s", (190, 208), 140, 11, ()),
                                        ("diff_prognose_vergleich_f", (190, 208), 149, 2, (5, 11))):
        e.n_rule([c for c in e.matching(field) if c.idx[0] not in (at,) + given], main, False, field)
        e.n_rule(e.matching(field, str(at)), low, False, f"{field} {at}")
    row_counts(e, "Syn_Var", {
        1: (400, 649), 2: (200, 300), 3: (450, 649), 4: (350, 600), 5: (180, 250), 6: (500, 649), 7: (300, 640),
        8: (600, 649), 9: (300, 640), 10: (400, 649), 11: (450, 649), "12:1,5-7": (200, 645), "12:2-4": (160, 200),
        13: (450, 640), 14: (520, 545), 15: (200, 600), 16: (160, 170), 17: (200, 230), 18: (400, 420)}, pin=False)
    row_counts(e, "Syn_Diff", {
        1: (120, 208), 2: (40, 70), 3: (130, 208), 4: (100, 180), 5: (40, 80), 6: (150, 208), 7: (80, 200),
        8: (180, 208), 9: (100, 200), 10: (130, 208), 11: (120, 208), 12: (60, 200), 13: (130, 200), 14: (60, 80),
        15: (50, 180), 16: (40, 45), 17: (40, 55), 18: (110, 120)}, pin=False)
    e.n_rule(e.matching("MSI", "1"), (217, 220), False, "MSI item 1")
    e.n_rule(e.matching("MSI", "2"), (235, 241), False, "MSI item 2")
    e.n_rule(e.matching("MSI", "3-6"), (230, 240), False, "MSI items 3-6")
    return e


# ---------------------------------------------------------------------------
# Outpatient middle and end.  The status and change counts per test are the
# filler's own choice beside the few the sample gives, in the offender
# shape (fewer interviews in the last situation of test 1 and in its summary
# comparisons, in situation 1 of tests 4 and 12, in scale 2 of test 10),
# with room for the violent offenders inside group 4's counts.


def g6_k5():
    anam = ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23")
    e = later_element(5, 3719, anam, TESTS_NO_15, SYN_ALL_ROWS, g=6)
    tell(e, [
        ("Anam_RDQ", (0,), 116.8, 14.134, 710), ("Anam_RDQ", (10,), 77.353, 30.764, 85),
        ("Test_Res", (1, 0, 0), 128.16, 21.73, 662), ("Test_Res", (2, 2, 4), 45, 0, 632),
        ("Test_Res", (15, 4, 6), 14.532, 14.082, 47), ("Test_RDQ", (1, 0, 1), 86.546, 42.558, 663),
        ("Test_SSW", (1, 0, 0), -14.351, 11.244, 662), ("Diff_Res", (1, 0, 0), 7.691, 17.176, 654),
        ("Diff_Res", (1, 9, 0), 0, 0, 657), ("Diff_RDQ", (1, 0, 1), -5.236, 44.439, 657),
        ("Diff_SSW", (12, 1, 0), 0.136, 3.541, 59), ("prognose_vergleich_s", (10,), 43.509, 13.703, 711),
        ("prognose_vergleich_f", (10,), 46.565, 13.384, 711),
        ("Syn_Var", (9, 2), 19250.665, 29312.564, 463), ("Syn_Var", (3, 6), 0, 0, 712),
        ("Syn_Var", (16, 23), 0, 0, 193), ("MSI", (2, 0), 11.48, 9.02, 273), ("MSI", (8, 1), 0.832, 3.415, 101)])
    item_counts_sd0(e, [(2, 2, 4), (2, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7),
                        (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    e.sd0_among("Diff_Res", 9, item_places([2, 7, 8, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8), (16, 23)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    prognosis_signs(e)

    e.n_range = (47, 712)
    e.change_counts()
    bounds(e, {
        "Test_Res": ((47, 712), (-8.19, 239.445), (0, 55.017)),
        "Test_RDQ": ((64, 663), (58.412, 190.552), (18.276, 68.192)),
        "Test_SSW": ((47, 710), (-54.132, 185.538), (0.15, 41.259)),
        "Diff_Res": ((61, 712), (-24.986, 31.688), (0, 57.947)),
        "Diff_RDQ": ((61, 657), (-18.482, 33.402), (17.869, 79.418)),
        "Diff_SSW": ((59, 710), (-19.124, 12.856), (0.168, 42.055)),
        "prognose_vergleich_s": ((459, 712), (9.877, 61.304), (8.429, 19.955)),
        "prognose_vergleich_f": ((457, 712), (18.15, 64.65), (10.319, 21.486)),
        "diff_prognose_vergleich_s": ((334, 712), (-10.338, 1.69), (5.052, 18.087)),
        "diff_prognose_vergleich_f": ((389, 712), (-10.958, 7.002), (6.57, 22.394)),
        "MSI": ((101, 273), (0.156, 22.874), (0.471, 9.02))})
    field_counts(e, {"Anam_RDQ": (85, 710), "Anam_RDQ_korr": (82, 706), "Anam_Diff_RDQ": (80, 710),
                     "Anam_Diff_RDQ_korr": (77, 674)})
    e.bound("Syn_Var", n=(65, 712), sd=(0, 29312.564))
    e.bound("Syn_Diff", n=(58, 712), sd=(0, 19224.903))

    # synthetic bands from here on: topic 10 the smallest, as in group 4
    # the test RDQ of test 1 and its copy count a few interviews fewer than its scales
    offender_counts(e, STATUS, {
        1: 663, 2: 632, 3: 350, 4: 140, 5: 145, 6: 140, 7: 145, 8: 190, 9: 200, 10: 95, 11: 660, 12: 120,
        13: 170, 14: 420, 15: 47},
        t1=(560, 430, 330), t4=85, t10=64, t11=(712, 710, 240), t12=66,
        extra={1: [({"Test_Res": "0:0; 7:0", "Test_SSW": "0:0; 7:0"}, 662)]})
    offender_counts(e, CHANGE, {
        1: 657, 2: 600, 3: 345, 4: 135, 5: 140, 6: 135, 7: 140, 8: 185, 9: 195, 10: 90, 11: 650, 12: 115,
        13: 160, 14: 410},
        t1=(525, 420, 320), t4=80, t10=61, t11=(712, 710, 230), t12={"res": 63, "rdq": 63, "ssw": 62},
        extra={1: [({"Diff_Res": "0:0; 7:0", "Diff_SSW": "0:0; 7:0"}, 654)],
               12: [({"Diff_SSW": "1:0; 2:0"}, 59)]})
    # topic 22 (the sex-offence inventory) and topic 23 count fewer: the
    # offenders with and without a relapse together count no more there
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21": (680, 710), "22": (230, 240), "23": (520, 540)})
    topic_counts(e, "Anam_RDQ_korr", {"0-9, 11-19, 21": (670, 706), "10": 82, "22": (225, 235), "23": (520, 540)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-9, 11-19, 21": (660, 710), "10": 80, "20": (540, 560), "22": (220, 230),
                                      "23": (81, 86)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-9, 11-12, 14-19, 21": (640, 674), "10": 77, "13": (440, 470),
                                           "22": (215, 225)})
    # the therapist side counts least on scale 7, whose changes stay within
    # it; the others count least on scale 11
    for field, low in (("prognose_vergleich_s", 459), ("prognose_vergleich_f", 457),
                       ("diff_prognose_vergleich_s", 334), ("diff_prognose_vergleich_f", 389)):
        least = "7" if field == "prognose_vergleich_f" else "11"
        others = "1-6, 8, 10-11" if least == "7" else "1-10"
        if field == "diff_prognose_vergleich_f":
            others = "1-6, 8, 10"
            e.n_rule(e.matching(field, "7"), (390, 457), False, f"{field} 7")
        if field.endswith("_f"):
            # scale 9, where the offenders with a relapse count least
            e.n_rule(e.matching(field, "9"), (640, 655) if field in PROGNOSIS else (620, 640), False, f"{field} 9")
        e.n_rule(e.matching(field, others), (680 if field in PROGNOSIS else 660, 712), False, field)
        e.n_rule(e.matching(field, least), low, False, f"{field} {least}")
    # the rows reach far down: the offenders with and without a relapse
    # together count more at every cell
    bands = {1: (100, 712), 2: (100, 330), 3: (100, 712), 4: (100, 712), 5: (100, 300), 6: (100, 712),
             7: (100, 712), 8: (100, 680), 9: (100, 712), 10: (100, 712), 11: (100, 712), "12:1,5-7": (100, 712),
             "12:2-4": (65, 70), 13: (100, 712), 14: (200, 230), 15: (100, 712), 16: (100, 193), 17: (100, 190),
             18: (100, 200)}
    row_counts(e, "Syn_Var", bands, pin=False)
    row_counts(e, "Syn_Diff", {**bands, "12:2-4": (58, 62), 14: (180, 220)}, pin=False)
    # the treatment attitude (item 1) and the knowledge item 7 count fewer
    for where, band in (("1", (235, 248)), ("2-5", (260, 273)), ("6", (220, 273)), ("7", (250, 265))):
        e.n_rule(e.matching("MSI", where), band, False, f"MSI items {where}")
    e.value("MSI", (8, 1), n=101)
    return e


def g6_k6():
    e = later_element(6, 3777, ("0-24", "0-19, 21-24", "0-23", "0-19, 21-23"), OFFENDER_TESTS, SYN_ALL_ROWS, g=6)
    tell(e, [
        ("Anam_RDQ", (0,), 116.146, 16.165, 629), ("Anam_RDQ", (24,), 138.914, 30.537, 558),
        ("Anam_RDQ", (21,), 108.356, 36.183, 621),
        ("Test_Res", (1, 0, 0), 132, 21.814, 346), ("Test_Res", (2, 2, 3), 23, 0, 311),
        ("Test_RDQ", (1, 0, 1), 84.328, 44.269, 347), ("Test_RDQ", (11, 1, 0), 157.025, 32.968, 356),
        ("Test_SSW", (1, 0, 0), -12.766, 10.86, 346), ("Diff_Res", (1, 9, 0), 0, 0, 451),
        ("Diff_Res", (15, 1, 3), 0, 1.414, 23), ("Diff_RDQ", (1, 0, 1), -4.386, 47.23, 451),
        ("Diff_SSW", (15, 0, 4), -0.048, 8.351, 22), ("prognose_vergleich_s", (10,), 42.478, 14.461, 626),
        ("prognose_vergleich_f", (10,), 46.277, 14.631, 629),
        ("Syn_Var", (9, 2), 17245.603, 29485.241, 458), ("Syn_Var", (3, 6), 0, 0, 629),
        ("MSI", (2, 0), 9.37, 8.348, 189), ("MSI", (8, 1), 2.046, 7.306, 86)])
    item_counts_sd0(e, [(t, 2, c) for t in (2, 3, 7, 8, 10, 14) for c in (3, 4, 7)] + [(15, 2, 4), (15, 2, 7)])
    e.sd0_among("Diff_Res", 7, item_places([2, 7, 8, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    prognosis_signs(e)

    e.n_range = (22, 629)
    # a termination interview takes the previous interview's test difference
    e.change_counts(tests="free", others="le")
    bounds(e, {
        "Anam_RDQ": ((100, 629), (65.88, 153.664), (16.165, 67.804)),
        "Anam_RDQ_korr": ((101, 628), (66.713, 154.863), (18.068, 68.144)),
        "Anam_Diff_RDQ": ((98, 627), (-10.422, 95.314), (7.382, 58.248)),
        "Anam_Diff_RDQ_korr": ((98, 580), (-12.883, 96.6), (7.382, 60.126)),
        "Test_Res": ((41, 629), (-4.022, 243.522), (0, 74.506)),
        "Test_RDQ": ((42, 521), (61.465, 193.249), (17.594, 67.272)),
        "Test_SSW": ((40, 608), (-50.912, 188.438), (0.137, 55.288)),
        "Diff_Res": ((22, 629), (-25.926, 31.433), (0, 66.684)),
        "Diff_RDQ": ((55, 521), (-16.683, 28.699), (19.963, 74.407)),
        "Diff_SSW": ((22, 620), (-20.132, 18.035), (0.154, 48.779)),
        "prognose_vergleich_s": ((426, 628), (8.654, 55.793), (9.072, 21.014)),
        "prognose_vergleich_f": ((490, 629), (18.665, 60.314), (10.509, 25.516)),
        "diff_prognose_vergleich_s": ((362, 628), (-11.816, 1.363), (4.311, 18.682)),
        "diff_prognose_vergleich_f": ((463, 629), (-11.819, 7.564), (5.653, 19.338)),
        "MSI": ((86, 189), (0.114, 22.488), (0.367, 8.348))})
    e.bound("Syn_Var", n=(48, 629), sd=(0, 29485.241))
    e.bound("Syn_Diff", n=(47, 629), sd=(0, 24667.474))

    # synthetic bands from here on: topic 10 the smallest, as in group 4;
    # the test RDQ of test 1 counts one interview more than its copies; the
    # difference of test 15 the fewest interviews
    offender_counts(e, STATUS, {
        1: 347, 2: 311, 3: 250, 4: 142, 5: 100, 6: 110, 7: 130, 8: 135, 9: 125, 10: 132, 11: 356, 12: 125,
        13: 115, 14: 521, 15: 60},
        t1=(300, 230, 180), t4=75, t10=130, t11=(629, 608, 200), t12={"res": 41, "rdq": 42, "ssw": 40},
        extra={1: [({"Test_Res": "0:0; 7:0", "Test_SSW": "0:0; 7:0"}, 346)]})
    offender_counts(e, CHANGE, {
        1: 451, 2: 380, 3: 252, 4: 145, 5: 102, 6: 115, 7: 128, 8: 133, 9: 127, 10: 160, 11: 500, 12: 160,
        13: 120, 14: 521, 15: 25},
        t1=(250, 185, 140), t4=80, t10=135, t11=(629, 620, 220), t12={"res": 58, "rdq": 55, "ssw": 58},
        extra={15: [({"Diff_Res": "1", "Diff_SSW": "1"}, 23), ({"Diff_Res": "0", "Diff_SSW": "0"}, 22)]})
    topic_counts(e, "Anam_RDQ", {"1-9, 11-20, 22-23": (600, 629), "10": 100})
    topic_counts(e, "Anam_RDQ_korr", {"0-9, 11-19": (600, 628), "10": 101})
    topic_counts(e, "Anam_Diff_RDQ", {"0-9, 11-20": (600, 627), "21-22": (560, 580), "10": 98, "23": (99, 105)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-9, 11-19": (550, 580), "10": 98})
    for field, low in (("prognose_vergleich_s", 426), ("prognose_vergleich_f", 490),
                       ("diff_prognose_vergleich_s", 362), ("diff_prognose_vergleich_f", 463)):
        e.n_rule([c for c in e.matching(field, "1-9")], (610, 628), False, field)
        e.n_rule(e.matching(field, "11"), low, False, f"{field} 11")
    e.n_rule(e.matching(DIFF_PROGNOSIS, "10"), (610, 629), False, "prognosis changes 10")
    bands = {1: (450, 629), 2: (150, 250), 3: (500, 629), 4: (400, 629), 5: (200, 300), 6: (550, 629),
             7: (380, 629), 8: (600, 629), 9: (400, 629), 10: (450, 629), 11: (500, 629), "12:1,5-7": (380, 629),
             "12:2-4": (48, 55), 13: (500, 629), 14: (60, 85), 15: (300, 629), 16: (120, 150), 17: (150, 180),
             18: (150, 200)}
    row_counts(e, "Syn_Var", bands, pin=False)
    row_counts(e, "Syn_Diff", {**bands, "12:2-4": (47, 52)}, pin=False)
    msi_counts(e, (180, 189), 86, pin=False)
    return e


# The means of exactly 0 beside the constant cells at the follow-up: one the
# sample names, the others the filler's own choice among the change cells.
K7_ZERO_MEANS = [("Diff_SSW", (2, 0, 1)), ("Diff_Res", (5, 1, 3)), ("Diff_Res", (7, 0, 4)),
                 ("Diff_Res", (13, 1, 2)), ("Diff_RDQ", (3, 0, 9)), ("Diff_SSW", (9, 1, 2)),
                 ("Diff_SSW", (13, 2, 1))]
# The synopsis means beyond 1000 either way: income, debts and their change,
# the year of release, the treatment stage, the impression of [17,4] and its
# change (the filler's own values where the sample gives none).
K7_FAR_SYNOPSIS = [("Syn_Var", (9, 1), 1187.426), ("Syn_Diff", (9, 2), -2417.93), ("Syn_Var", (15, 2), 1093.518),
                   ("Syn_Diff", (17, 4), 1436.205)]
# The fields whose means may be negative at the follow-up, beside the scale
# of test 12 scored below 0 in Test_Res and four synopsis facets (the
# filler's choice among the facets that can fall below 0).
K7_SIGNED = ["Anam_Diff_RDQ", "Anam_Diff_RDQ_korr", "Test_SSW", "Diff_Res", "Diff_RDQ", "Diff_SSW",
             "diff_prognose_vergleich_s", "diff_prognose_vergleich_f", "Syn_Diff"]
K7_SYN_VAR_NEGATIVE = [(10, 5), (16, 9), (17, 4), (18, 11)]


def g6_k7():
    anam = ("0-25", "0-19, 21-25", "0-23", "0-19, 21-23")
    e = later_element(7, 3628, anam, tuple(t for t in TESTS_NO_15 if t != 10), SYN_ALL_ROWS,
                      status_tests=TESTS_NO_15, g=6)
    tell(e, [
        ("Anam_RDQ", (0,), 117.26, 16.57, 732), ("Test_Res", (1, 0, 0), 132.231, 19.061, 91),
        ("Test_Res", (2, 2, 3), 23, 0, 81), ("Test_RDQ", (1, 0, 1), 88.044, 41.75, 91),
        ("Test_RDQ", (1, 1, 0), 132.319, 19.734, 91), ("Test_SSW", (1, 7, 4), 183.328, 32.944, 91),
        ("Test_SSW", (1, 0, 0), -11.007, 10.207, 91), ("Test_SSW", (1, 8, 0), 0.272, 5, 91),
        ("Diff_Res", (11, 4, 0), 0, 0, 732), ("Diff_Res", (12, 1, 0), 1.2, 8.377, 10),
        ("Diff_Res", (1, 9, 0), 0, 0, 90), ("Diff_RDQ", (1, 1, 0), 11.867, 23.174, 90),
        ("Diff_SSW", (2, 0, 1), 0, 10.553, 80),
        ("diff_prognose_vergleich_f", (5,), -21.099, 17.488, 599),
        ("Syn_Var", (1, 1), 5.149, 2.783, 732), ("Syn_Diff", (1, 1), 5.149, 2.783, 732),
        ("Syn_Var", (3, 6), 0, 0, 732), ("Syn_Var", (16, 8), 0, 0, 230),
        ("Syn_Var", (9, 2), 13693.613, 23865.332, 501), ("Syn_Diff", (13, 1), 0, 0, 719),
        ("MSI", (1, 0), 3.563, 2.168, 199), ("MSI", (8, 1), 2.82, 6.188, 111)])
    e.value("Test_Res", (1, 7, 10), n=91)
    e.value("prognose_vergleich_s", (1,), n=732)
    e.value("MSI", (2, 0), n=232)
    e.value("MSI", (1, 1), mean=23.472)
    e.value("Syn_Var", (17, 4), mean=-7996.811)
    e.value("Syn_Diff", (9, 2), sd=39651.638)
    e.value("Test_SSW", (10, 2, 2), sd=0.128)
    e.value("Test_SSW", (11, 0, 1), sd=77.576)
    e.value("Test_SSW", (6, 2, 4), mean=-45.781)
    e.value("Diff_Res", (12, 3, 3), mean=-23.096)
    e.value("Diff_Res", (13, 0, 1), mean=26.973)
    e.value("Diff_Res", (11, 0, 1), sd=112.138)
    for field, idx in K7_ZERO_MEANS:
        e.value(field, idx, mean=0)
    for field, idx, mean in K7_FAR_SYNOPSIS:
        e.value(field, idx, mean=mean)
    # every client of the follow-up answered these tests completely
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 3), (3, 2, 4), (3, 2, 7), (8, 2, 3), (8, 2, 4),
                        (8, 2, 7), (12, 3, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    # (the item-count places without change: the filler's choice among those
    # the offender total sample allows)
    item_counts_sd0(e, item_places([2, 3, 14]) + [(8, 2, 3)], "Diff_Res")
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    signs(e, "Syn_Var", K7_SYN_VAR_NEGATIVE)
    e.pool("neg", ["Syn_Var"], len(K7_SYN_VAR_NEGATIVE))
    e.pool("neg", ["Test_Res"], 3)
    e.pool("neg", K7_SIGNED, 1244 - 3 - len(K7_SYN_VAR_NEGATIVE))
    e.bound("*", mean=(-7996.811, 13693.613), sd=(0, 39651.638))
    e.bound("Test_SSW", mean=(-45.781, 183.328), sd=(0.128, 77.576))
    e.bound("Diff_Res", mean=(-23.096, 26.973), sd=(0, 112.138))
    e.bound("MSI", mean=(0.001, 23.472), pin=False)

    e.n_range = (10, 732)
    e.n_exactly(732, 38)
    e.n_exactly(10, 24)                             # situation 1 of test 12 in the changes
    e.change_counts()
    field_counts(e, {
        "Anam_RDQ": (114, 732), "Anam_RDQ_korr": (113, 732), "Anam_Diff_RDQ": (98, 731),
        "Anam_Diff_RDQ_korr": (98, 694), "Test_Res": (12, 732), "Test_SSW": (12, 563), "Diff_Res": (10, 732),
        "Diff_SSW": (10, 562), "prognose_vergleich_s": (553, 732), "prognose_vergleich_f": (603, 732),
        "diff_prognose_vergleich_s": (449, 730), "diff_prognose_vergleich_f": (529, 732),
        "Syn_Var": (44, 732), "Syn_Diff": (44, 732), "MSI": (111, 232)})
    for section, band in (("Tests DIM RDQ", (21, 540)), ("Tests SIT RDQ", (12, 540)),
                          ("Tests Diff DIM RDQ", (16, 518)), ("Tests Diff SIT RDQ", (10, 518))):
        e.bound(section, n=band)

    # synthetic bands from here on: the test counts (test 1 and 2 as given,
    # the therapist's test 14 and test 11 the largest, test 10 the smallest
    # beside situation 1 of test 12), with room for the violent offenders
    # inside group 4's counts
    offender_counts(e, STATUS, {
        1: 91, 2: 81, 3: 85, 4: 25, 5: 60, 6: 55, 7: 100, 8: 95, 9: 90, 10: 21, 11: 540, 12: 60, 13: 70, 14: 540},
        t1=(80, 85, 80), t4=20, t10=None, t11=(732, 563, 250), t12=12)
    offender_counts(e, CHANGE, {
        1: 90, 2: 80, 3: 80, 4: 16, 5: 50, 6: 45, 7: 90, 8: 85, 9: 80, 11: 518, 12: 50, 13: 60, 14: 518},
        t1=(78, 82, 76), t4=14, t10=None, t11=(732, 562, 240), t12=10)
    topic_counts(e, "Anam_RDQ", {"1-9, 11-25": (690, 732), "10": (114, 114)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (690, 732), "10": (113, 113)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-9, 11-20": (650, 731), "21-22": (620, 694), "10": (100, 110),
                                      "23": (98, 98)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-9, 11-19": (620, 694), "10": (98, 110)})
    for field, where, band, low in (("prognose_vergleich_s", "1-10", (700, 732), 553),
                                    ("prognose_vergleich_f", "1-10", (700, 732), 603),
                                    ("diff_prognose_vergleich_s", "1-10", (680, 730), 449),
                                    ("diff_prognose_vergleich_f", "1-4, 6-10", (690, 732), 529)):
        e.n_rule(e.matching(field, where), band, False, field)
        e.n_rule(e.matching(field, "11"), low, False, f"{field} 11")
    bands = {1: (300, 732), 2: (100, 260), 3: (400, 732), 4: (200, 630), 5: (100, 270), 6: (400, 732),
             7: (200, 630), 8: (700, 732), 9: (200, 600), 10: (400, 732), 11: (400, 732), "12:1,5-7": (200, 650),
             "12:2-4": (44, 50), 13: (400, 732), 14: (150, 250), 15: (150, 550), 16: (150, 230), 17: (60, 90),
             18: (60, 90)}
    row_counts(e, "Syn_Var", bands, pin=False)
    row_counts(e, "Syn_Diff", {**bands, "12:2-4": (44, 48)}, pin=False)
    msi_counts(e, (190, 232), 111, pin=False)
    return e


def group6():
    return [g6_k1(), g6_k2(), g6_k3(), g6_k4(), g6_k5(), g6_k6(), g6_k7()]
