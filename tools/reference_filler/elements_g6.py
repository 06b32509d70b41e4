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

from elements_g4 import (CHANGE, STATUS, T11_ALWAYS_DIFF_RES, T11_ALWAYS_DIFF_SSW, T11_ALWAYS_RES, T11_ALWAYS_SSW,
                         TESTS_NO_15, element, item_counts_sd0, msi_counts, row_counts, tell, test_counts,
                         topic_counts)
from layouts import MSI_CELLS, OFFENDER_TESTS, SYN_ROW12_SHORT, SYN_ROW12_SHORT_16_NO_9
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


def group6():
    return [g6_k1(), g6_k2()]
