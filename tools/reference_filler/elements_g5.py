"""Group 5 ("Gewaltstraftäter"), time points 1 to 7.

The violent offenders are a part of the offender total sample (group 4) at
every time point: fill_reference_values.py registers [5,k] as a part of
[4,k], so every cell here is a cell of group 4 with a count no larger, and
every cell with deviation 0 in group 4 has deviation 0 and the same mean
here.  The cells follow the offender patterns of layouts.py, with what the
violent offenders leave empty:

- scale 2 of test 10, which they never answer (without_scale); its item
  counts are those of the other two scales (G5_ITEM_COUNTS);
- situation 1 of test 12 from the end of the inpatient treatment on;
- at the outpatient middle, test 4 without its situations.

The counts and values of the reference sample are copied where they are
known; the rest are bounds.  Where the sample leaves a count pattern open,
the bands below are the filler's own choice, marked "synthetic band": they
leave the sexual offenders (group 6) the room that their own counts need
inside group 4's.
"""

from elements_g4 import (CHANGE, COMPLETE_AT_INPATIENT_END, DIFF_PROGNOSIS, PROGNOSIS, STATUS,
                         SYN_DIFF_ZERO_OUTPATIENT, SYN_DIFF_ZERO_TP2, SYN_VAR_ZERO_TP2, T11_ALWAYS_DIFF_RES,
                         T11_ALWAYS_DIFF_SSW, T11_ALWAYS_RES, T11_ALWAYS_SSW,
                         TESTS_NO_15, element, field_counts, item_counts_sd0, item_places, later_element,
                         offender_counts, row_counts, tell, test_counts, topic_counts)
from layouts import (ITEM_COUNTS, OFFENDER_TESTS, SYN_ALL_ROWS, SYN_ROW12_SHORT, SYN_ROW12_SHORT_16_NO_9, drop_cells,
                     item_count_mean, item_counts_without_scales, without_scale, without_situation)

# Item counts of a fully answered test as group 5 answers them.
G5_ITEM_COUNTS = {**ITEM_COUNTS, 10: item_counts_without_scales(10, [2])}


def g5_item_mean(t, r, c):
    return item_count_mean(t, r, c, table=G5_ITEM_COUNTS)


def shape_k1(e):
    without_scale(e, 10, 2)


# ---------------------------------------------------------------------------


def g5_k1():
    e = element(1, 1898, ("0-21, 23", "0-19, 21, 23", None, None), OFFENDER_TESTS, (), SYN_ALL_ROWS,
                g=5, msi={2: "0"}, shape=shape_k1)
    tell(e, [
        ("Anam_RDQ", (0,), 101.333, 15.972, 909), ("Anam_RDQ", (1,), 91.756, 44.032, 807),
        ("Anam_RDQ", (2,), 99.85, 42.318, 632), ("Anam_RDQ", (3,), 105.163, 38.034, 815),
        ("Anam_RDQ_korr", (0,), 108.494, 19.698, 899), ("Test_Res", (1, 0, 0), 115.455, 17.27, 798),
        ("Test_RDQ", (1, 0, 1), 91.741, 31.081, 798), ("Test_RDQ", (1, 1, 0), 116.181, 18.939, 797),
        ("Test_SSW", (1, 0, 0), -4.268, 8.645, 798), ("prognose_vergleich_s", (1,), 50.519, 12.064, 880),
        ("prognose_vergleich_f", (1,), 53.586, 12.509, 889), ("Syn_Var", (1, 1), 0.005, 0.072, 915),
        ("Syn_Var", (9, 2), 50428.751, 185450.721, 281), ("MSI", (2, 0), 5.8, 12.173, 10)])
    # the item counts that every interview of group 4 answered completely,
    # and those of test 10, which every violent offender answered in full
    item_counts_sd0(e, [(8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7),
                        (10, 2, 3), (10, 2, 4), (10, 2, 7)], table=G5_ITEM_COUNTS)
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.pool("neg", ["Test_SSW"], 356)

    e.n_range = (10, 915)
    for field, n in (("Anam_RDQ", (69, 909)), ("Anam_RDQ_korr", (69, 901)), ("Test_Res", (12, 915)),
                     ("Test_RDQ", (12, 798)), ("Test_SSW", (12, 910)), ("prognose_vergleich_s", (233, 915)),
                     ("prognose_vergleich_f", (275, 915)), ("Syn_Var", (10, 915))):
        e.bound(field, n=n)
    e.change_counts()
    # synthetic bands from here on; topic 23 (the transition) and scale 11
    # (CPORT) are the ones that the violent offenders fill least
    e.n_rule(e.matching("Anam_RDQ", "4-21"), (600, 905), False, "Anam_RDQ topics 4-21")
    e.n_rule(e.matching("Anam_RDQ", "23"), (69, 75), False, "Anam_RDQ topic 23")
    e.n_rule(e.matching("Anam_RDQ_korr", "1-19"), (600, 901), False, "Anam_RDQ_korr topics 1-19")
    e.n_rule(e.matching("prognose_vergleich_s", "2-10"), (820, 915), False, "prognose_vergleich_s")
    e.n_rule(e.matching("prognose_vergleich_s", "11"), (233, 260), False, "prognose_vergleich_s 11")
    e.n_rule(e.matching("prognose_vergleich_f", "2-10"), (830, 915), False, "prognose_vergleich_f")
    e.n_rule(e.matching("prognose_vergleich_f", "11"), (275, 300), False, "prognose_vergleich_f 11")
    row_counts(e, "Syn_Var", {
        1: (210, 915), 2: (60, 418), 3: (326, 915), 4: (244, 915), 5: (60, 313), 6: (464, 915),
        7: (140, 915), 8: (800, 915), 9: (191, 915), 10: (289, 915), 11: (457, 915), "12:1,5-7": (200, 915),
        13: (338, 915), 14: (284, 390), 15: (60, 915), 16: (40, 185), 17: (202, 255), 18: (150, 239)}, pin=False)
    e.n_rule(e.matching("Syn_Var", "12:2-4"), (10, 14), True, "Syn_Var legal status")
    offender_counts(e, STATUS, {
        1: (790, 798), 2: (95, 100), 3: (440, 446), 4: (12, 13), 5: (195, 202), 6: (192, 198), 7: (300, 308),
        8: (262, 269), 9: (288, 295), 10: (115, 122), 11: (600, 614), 12: (12, 16), 13: (236, 244),
        14: (370, 380), 15: (140, 146)},
        t1=((700, 706), (600, 610), (430, 440)), t4=None, t10=None, t11=(915, 910, (285, 293)), t12=None,
        extra={15: [({"Test_SSW": "2:1-2,6; 3:0"}, (15, 20))]})
    return e


TESTS_K2 = tuple(t for t in TESTS_NO_15 if t not in (4, 12))
# Test 4 is answered by too few violent offenders but at the outpatient middle.
TESTS_NO_4 = tuple(t for t in OFFENDER_TESTS if t != 4)
TESTS_NO_4_15 = tuple(t for t in TESTS_NO_15 if t != 4)


def g5_k2():
    anam = ("0-21, 23", "0-19, 21, 23", "0-21, 23", "0-19, 21, 23")
    e = element(2, 3080, anam, TESTS_K2, TESTS_K2, SYN_ROW12_SHORT_16_NO_9, SYN_ROW12_SHORT_16_NO_9, g=5, msi=None,
                shape=shape_k1)
    tell(e, [
        ("Anam_RDQ", (0,), 103.64, 16.45, 405), ("Anam_RDQ_korr", (0,), 111.577, 17.787, 404),
        ("Anam_Diff_RDQ", (0,), -1.207, 13.102, 405), ("Anam_Diff_RDQ_korr", (0,), 2.731, 10.785, 387),
        ("Test_Res", (1, 0, 0), 117.392, 18.196, 380), ("Test_RDQ", (1, 0, 1), 92.221, 31.178, 380),
        ("Test_RDQ", (1, 1, 0), 119.005, 19.71, 380), ("Test_SSW", (1, 0, 0), -3.623, 7.311, 380),
        ("Diff_Res", (1, 0, 0), 5.453, 15.156, 375), ("Diff_RDQ", (1, 0, 1), -2.224, 35.277, 375),
        ("Diff_RDQ", (1, 1, 0), 6.112, 18.869, 375), ("Diff_SSW", (1, 0, 0), -1.134, 6.506, 375),
        ("prognose_vergleich_s", (1,), 47.426, 11.238, 404), ("prognose_vergleich_f", (1,), 51.7, 13.128, 403),
        ("diff_prognose_vergleich_s", (1,), -2.838, 4.906, 404),
        ("diff_prognose_vergleich_f", (1,), -2.843, 5.153, 404),
        ("Syn_Var", (1, 1), 1.046, 1.111, 405), ("Syn_Diff", (18, 16), -13.562, 33.363, 54),
        ("Syn_Var", (9, 2), 92122.991, 303548.282, 113)])
    e.value("Syn_Diff", (9, 2), mean=-25973.532)
    # the item counts that every interview of group 4 answered completely
    item_counts_sd0(e, [(7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4),
                        (14, 2, 7)], table=G5_ITEM_COUNTS)
    # and the changes of item counts that group 4 keeps constant, with two more
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (6, 2, 3), (6, 2, 4), (7, 2, 3), (7, 2, 4), (7, 2, 7),
                        (8, 2, 3), (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0_among("Diff_Res", 2, item_places([3, 9, 10, 13]))
    e.sd0("Syn_Var", SYN_VAR_ZERO_TP2)
    e.sd0_among("Syn_Var", 4, [(16, c) for c in (10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 24)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_TP2)
    e.sd0_among("Syn_Diff", 2, [(7, 4), (11, 1), (16, 6), (16, 13), (16, 17), (16, 20), (16, 22), (16, 23)])
    e.pool("neg", ["Test_SSW"], 290)
    e.pool("neg", ["Diff_Res"], 328)
    e.pool("neg", ["Diff_SSW"], 252)

    e.n_range = (11, 405)
    e.n_exactly(11, 2)                              # Anam_Diff_RDQ[23] and its korr twin, the smallest
    # the sample's given counts: 404 changes of prognosis scale 1 beside 403 values
    e.change_counts(free=[("diff_prognose_vergleich_f", (1,))])
    field_counts(e, {
        "Anam_RDQ": (19, 405), "Anam_RDQ_korr": (20, 405), "Anam_Diff_RDQ": (11, 405),
        "Anam_Diff_RDQ_korr": (11, 392), "Test_Res": (33, 405), "Test_RDQ": (33, 380), "Test_SSW": (33, 404),
        "Diff_Res": (20, 405), "Diff_RDQ": (20, 375), "Diff_SSW": (20, 404),
        "prognose_vergleich_s": (103, 405), "prognose_vergleich_f": (97, 405),
        "diff_prognose_vergleich_s": (88, 405), "diff_prognose_vergleich_f": (91, 405),
        "Syn_Var": (14, 405), "Syn_Diff": (14, 405)})
    # synthetic bands from here on: topic 10 and scale 11 are the ones that
    # the violent offenders fill least, row 11 column 5 and row 16 the
    # synopsis facets
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21, 23": (330, 405), "10": 19})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (330, 405), "10": 20})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-21": (320, 405), "10": (14, 18), "23": 11})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (310, 392), "10": (14, 18)})
    for field, band, low in (("prognose_vergleich_s", (360, 405), 103), ("prognose_vergleich_f", (360, 405), 97),
                             ("diff_prognose_vergleich_s", (340, 405), 88),
                             ("diff_prognose_vergleich_f", (340, 405), 91)):
        e.n_rule(e.matching(field, "1-10"), band, False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 6), False, f"{field} 11")
    row_counts(e, "Syn_Var", {
        1: (121, 405), 2: (80, 200), 3: (134, 405), 4: (114, 368), 5: (64, 136), 6: (194, 405), 7: (89, 400),
        8: (365, 405), 9: (105, 393), 10: (135, 405), "11:1-4,6": (100, 405), "11:5": 14,
        "12": (113, 403), 13: (159, 405), 14: (99, 121), 15: (50, 399), 16: (14, 33), 17: (36, 56),
        18: (44, 58)}, pin=False)
    row_counts(e, "Syn_Diff", {
        1: (121, 405), 2: (45, 198), 3: (134, 405), 4: (98, 360), 5: (55, 131), 6: (178, 405), 7: (83, 400),
        8: (361, 405), 9: (99, 390), 10: (134, 405), "11:1-4,6": (100, 405), "11:5": 14,
        "12": (108, 402), 13: (159, 405), 14: (89, 118), 15: (50, 287), 16: (14, 33), 17: (36, 56),
        18: (44, 58)}, pin=False)
    offender_counts(e, STATUS, {
        1: (372, 380), 2: (33, 39), 3: (165, 171), 5: (74, 78), 6: (70, 73), 7: (108, 114), 8: (94, 99),
        9: (84, 88), 10: (38, 43), 11: (350, 357), 13: (60, 66), 14: (148, 154)},
        t1=((300, 340), (330, 355), (150, 170)), t4=None, t10=None, t11=(405, 404, (105, 113)), t12=None,
        extra={14: [({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, (128, 134))]})
    offender_counts(e, CHANGE, {
        1: (368, 375), 2: (20, 26), 3: (160, 169), 5: (64, 69), 6: (60, 66), 7: (95, 100), 8: (72, 78),
        9: (64, 70), 10: (20, 26), 11: (255, 264), 13: (52, 58), 14: (140, 145)},
        t1=((280, 300), (240, 265), (140, 160)), t4=None, t10=None, t11=(405, 404, (80, 89)), t12=None,
        extra={14: [({"Diff_SSW": "0:0; 2:0-2,5-6; 3:0"}, (120, 126))]})
    return e


def shape_inpatient_end(e):
    """Time point 3: test 12 without situation 1, and the change of its
    summary comparisons ([12,3,8-9]), which too few clients have twice."""
    without_scale(e, 10, 2)
    without_situation(e, 12, 1)
    drop_cells(e, "Diff_SSW", 12, "3:8-9")


def g5_k3():
    e = later_element(3, 3351, ("0-21, 23-24", "0-19, 21, 23-24", "0-21, 23", "0-19, 21, 23"), TESTS_NO_4_15,
                      SYN_ROW12_SHORT, status_tests=TESTS_NO_4, g=5, msi=None, shape=shape_inpatient_end)
    tell(e, [
        ("Anam_RDQ", (0,), 101.504, 15.751, 700), ("Anam_RDQ_korr", (0,), 113.652, 18.551, 695),
        ("Anam_Diff_RDQ", (0,), -0.653, 9.88, 697), ("Anam_Diff_RDQ_korr", (0,), 2.718, 8.413, 660),
        ("Anam_RDQ", (24,), 84.462, 33.806, 589), ("Anam_RDQ_korr", (24,), 84.462, 33.806, 589),
        ("Test_Res", (1, 0, 0), 116.076, 18.178, 578), ("Test_RDQ", (1, 0, 1), 91.839, 31.66, 578),
        ("Test_RDQ", (1, 1, 0), 117.021, 20.348, 576), ("Test_SSW", (1, 0, 0), -2.15, 6.364, 578),
        ("Diff_Res", (1, 0, 0), 2.497, 10.986, 590), ("Diff_RDQ", (1, 0, 1), -1.137, 23.89, 590),
        ("Diff_RDQ", (1, 1, 0), 2.65, 13.46, 588), ("Diff_SSW", (1, 0, 0), -0.221, 4.89, 590),
        ("prognose_vergleich_s", (1,), 47.907, 11.666, 686), ("prognose_vergleich_f", (1,), 52.058, 12.909, 687),
        ("diff_prognose_vergleich_s", (1,), -1.87, 4.182, 684),
        ("diff_prognose_vergleich_f", (1,), -2.008, 4.872, 690),
        ("Syn_Var", (1, 1), 0.668, 1.204, 701), ("Syn_Diff", (1, 1), 0.668, 1.204, 701),
        ("Syn_Diff", (18, 16), -0.108, 19.056, 98), ("Syn_Var", (9, 2), 61871.222, 211628.87, 167)])
    e.value("Test_Res", (12, 0, 2), mean=-8.428)
    e.value("Test_SSW", (12, 3, 8), n=10)
    e.value("Diff_Res", (12, 0, 0), n=10)
    e.sd0("Diff_RDQ", [(12, 0, 7), (12, 0, 10)], n=10)
    # the 14 item counts that every interview of group 4 answered
    # completely, and 4 more that every violent offender did
    item_counts_sd0(e, COMPLETE_AT_INPATIENT_END, table=G5_ITEM_COUNTS)
    e.sd0_among("Test_Res", 4, item_places([2, 3, 6, 13], "Test_Res"), g5_item_mean)
    # the item-count changes of the four tests among which group 4 chooses
    # its seven, and seven more
    item_counts_sd0(e, item_places([7, 8, 9, 14]), "Diff_Res")
    e.sd0_among("Diff_Res", 7, item_places([2, 3, 5, 6, 10, 12, 13]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0_among("Syn_Var", 4, [c for c in SYN_VAR_ZERO_TP2 if c not in ((3, 6), (16, 8))])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_TP2)
    e.sd0_among("Syn_Diff", 1, [(16, 6), (16, 13), (16, 17), (16, 22), (16, 23)])

    e.n_range = (10, 701)
    # a termination interview takes the previous interview's test
    # difference; the sample's given counts: 690 changes of prognosis
    # scale 1 beside 687 values
    e.change_counts(tests="free", others="le", free=[("diff_prognose_vergleich_f", (1,))])
    field_counts(e, {
        "Anam_RDQ": (38, 700), "Anam_RDQ_korr": (36, 697), "Anam_Diff_RDQ": (25, 697),
        "Anam_Diff_RDQ_korr": (25, 676), "Test_Res": (11, 701), "Test_RDQ": (14, 578), "Test_SSW": (10, 685),
        "Diff_Res": (10, 701), "Diff_RDQ": (10, 590), "Diff_SSW": (10, 688),
        "prognose_vergleich_s": (148, 701), "prognose_vergleich_f": (156, 701),
        "diff_prognose_vergleich_s": (135, 701), "diff_prognose_vergleich_f": (143, 701),
        "Syn_Var": (16, 701), "Syn_Diff": (16, 701)})
    # synthetic bands from here on: topic 10, prognosis scale 11, test 12
    # and the synopsis facets of row 16 are what the violent offenders fill
    # least, as at time points 1 and 2
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21, 23": (620, 700), "10": (38, 40)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (620, 697), "10": (36, 38)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-21": (600, 697), "10": (25, 28), "23": (40, 50)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (590, 676), "10": (25, 28)})
    for field, low in (("prognose_vergleich_s", 148), ("prognose_vergleich_f", 156),
                       ("diff_prognose_vergleich_s", 135), ("diff_prognose_vergleich_f", 143)):
        e.n_rule(e.matching(field, "1-10"), (670, 701), False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 7), False, f"{field} 11")
    for field in ("Syn_Var", "Syn_Diff"):
        row_counts(e, field, {
            1: (210, 701), 2: (138, 346), 3: (232, 701), 4: (197, 637), 5: (110, 235), 6: (335, 701),
            7: (154, 692), 8: (632, 701), 9: (160, 680), 10: (233, 701), 11: (173, 701), 12: (16, 697),
            13: (275, 701), 14: (171, 209), 15: (86, 690), 16: (16, 57), 17: (62, 97), 18: (76, 100)}, pin=False)
    offender_counts(e, STATUS, {
        1: (570, 578), 2: (196, 200), 3: (315, 320), 5: (130, 135), 6: (130, 134), 7: (170, 175),
        8: (146, 150), 9: (140, 145), 10: (72, 76), 11: (400, 405), 12: (10, 15), 13: (122, 126),
        14: (190, 195), 15: (68, 72)},
        t1=((505, 510), (374, 378), (292, 296)), t4=None, t10=None, t11=(701, 685, (142, 146)), t12=None,
        extra={12: [({"Test_RDQ": "*"}, (14, 15))]})
    offender_counts(e, CHANGE, {
        1: (584, 590), 2: (200, 204), 3: (321, 326), 5: (133, 138), 6: (133, 137), 7: (173, 178),
        8: (149, 153), 9: (143, 148), 10: (74, 78), 11: (408, 413), 12: (10, 12), 13: (125, 129),
        14: (194, 199)},
        t1=((515, 520), (382, 386), (298, 302)), t4=None, t10=None, t11=(701, 688, (145, 149)), t12=None)
    return e


# Outpatient begin: Syn_Diff without the facets that no client has twice.
SYN_DIFF_K4 = {**SYN_ALL_ROWS, 11: "1-4, 6", 12: "1, 5-7"}
TESTS_NO_4_12_15 = tuple(t for t in TESTS_NO_4_15 if t != 12)


def shape_without_12_1(e):
    without_scale(e, 10, 2)
    without_situation(e, 12, 1)


def g5_k4():
    e = later_element(4, 3246, ("0-21, 23", "0-19, 21, 23", "0-9, 11-21, 23", "0-9, 11-19, 21, 23"),
                      TESTS_NO_4_12_15, SYN_ALL_ROWS, status_tests=TESTS_NO_4, syn_diff=SYN_DIFF_K4, g=5,
                      msi=None, shape=shape_without_12_1)
    tell(e, [
        ("Anam_RDQ", (0,), 106.444, 17.833, 338), ("Anam_Diff_RDQ", (8,), 104.281, 51.614, 153),
        ("Test_Res", (1, 0, 0), 125.225, 18.858, 262), ("Test_Res", (11, 2, 3), 2.707, 2.493, 345),
        ("Test_Res", (1, 9, 0), 0, 0, 263), ("Test_RDQ", (7, 0, 2), 188.932, 30.752, 192),
        ("Test_SSW", (1, 0, 0), -9.319, 10.205, 262), ("Diff_Res", (1, 0, 0), 6, 16.142, 113),
        ("Diff_SSW", (1, 0, 0), 0.46, 11.087, 113), ("prognose_vergleich_s", (10,), 54.779, 16.124, 331),
        ("diff_prognose_vergleich_f", (8,), -10.846, 8.198, 140),
        ("Syn_Var", (9, 2), 37326.569, 153963.783, 218), ("Syn_Var", (14, 1), 92.151, 61.328, 245),
        ("Syn_Diff", (14, 1), 3.862, 38.893, 116)])
    e.value("prognose_vergleich_f", (4,), n=345)
    item_counts_sd0(e, [(7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (8, 2, 4),
                        (12, 3, 7), (15, 2, 4), (15, 2, 7)], table=G5_ITEM_COUNTS)
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3), (9, 2, 3),
                        (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 6), (16, 8)])
    e.sd0("Syn_Diff", [c for c in SYN_DIFF_ZERO_TP2 if c != (16, 7)])

    e.n_range = (12, 345)
    # Test_Res[11,2,3-4,7], [11,4,0], prognose_vergleich_f[4] and eight Syn_Var cells
    e.n_exactly(345, 13)
    # first interviews count here and have no differences
    e.change_counts(tests="lt", others="lt", ratio=(29, 47))
    field_counts(e, {
        "Anam_RDQ": (85, 338), "Anam_RDQ_korr": (85, 334), "Anam_Diff_RDQ": (33, 153),
        "Anam_Diff_RDQ_korr": (20, 137), "Test_Res": (18, 345), "Test_RDQ": (18, 263), "Test_SSW": (15, 344),
        "Diff_Res": (21, 154), "Diff_RDQ": (21, 122), "Diff_SSW": (21, 154),
        "prognose_vergleich_s": (188, 344), "prognose_vergleich_f": (199, 345),
        "diff_prognose_vergleich_s": (94, 154), "diff_prognose_vergleich_f": (99, 154),
        "Syn_Var": (53, 345), "Syn_Diff": (12, 154)})
    # synthetic bands from here on: topic 23 and prognosis scale 11 the
    # smallest, as at the first interview
    topic_counts(e, "Anam_RDQ", {"1-21": (300, 338), "23": (85, 90)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19": (300, 334)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-7, 9, 11-21": (120, 150), "23": (33, 36)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-18": (100, 137), "19": (20, 25)})
    for field, band, low in (("prognose_vergleich_s", (320, 344), 188), ("prognose_vergleich_f", (325, 344), 199),
                             ("diff_prognose_vergleich_s", (138, 154), 94),
                             ("diff_prognose_vergleich_f", (130, 154), 99)):
        e.n_rule([c for c in e.matching(field, "1-10") if c.idx != (4,) or field != "prognose_vergleich_f"],
                 band, False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 7), False, f"{field} 11")
    row_counts(e, "Syn_Var", {
        1: (80, 345), 2: (53, 158), 3: (123, 345), 4: (92, 345), 5: (53, 118), 6: (175, 345), 7: (53, 345),
        8: (300, 345), 9: (72, 345), 10: (109, 345), 11: (172, 345), "12:1,5-7": (75, 345), "12:2-4": (53, 60),
        13: (127, 345), 14: (200, 250), 15: (53, 345), 16: (53, 70), 17: (76, 96), 18: (57, 90)}, pin=False)
    row_counts(e, "Syn_Diff", {
        1: (35, 154), 2: (20, 70), 3: (54, 154), 4: (40, 154), 5: (20, 52), 6: (77, 154), 7: (20, 154),
        8: (132, 154), 9: (30, 154), 10: (48, 154), 11: (75, 154), 12: (33, 154), 13: (56, 154),
        14: (100, 120), 15: (20, 154), 16: (12, 25), 17: (30, 42), 18: (25, 40)}, pin=False)
    offender_counts(e, STATUS, {
        1: (262, 263), 2: (95, 99), 3: (140, 145), 5: (62, 66), 6: (60, 64), 7: (190, 192), 8: (85, 88),
        9: (88, 92), 10: (45, 48), 11: (190, 195), 12: (15, 22), 13: (75, 78), 14: (250, 255), 15: (40, 45)},
        t1=((228, 232), (170, 174), (130, 134)), t4=None, t10=None, t11=(345, 344, (75, 80)), t12=None,
        extra={12: [({"Test_Res": "*", "Test_RDQ": "*"}, (18, 22))]})
    offender_counts(e, CHANGE, {
        1: (110, 113), 2: (40, 43), 3: (60, 64), 5: (27, 29), 6: (26, 28), 7: (80, 84), 8: (36, 38),
        9: (38, 40), 10: (21, 22), 11: (82, 86), 13: (32, 35), 14: (108, 112)},
        t1=((96, 100), (72, 76), (56, 60)), t4=None, t10=None, t11=(154, 154, (30, 34)), t12=None,
        extra={1: [({"Diff_RDQ": "0"}, (113, 122))]})
    return e


def shape_outpatient_middle(e):
    """Time point 5 adds test 4, without its situations: its whole-test
    rows only, and no summary comparison of situations in Test_SSW."""
    shape_without_12_1(e)
    without_situation(e, 4, 1)
    without_situation(e, 4, 2)
    drop_cells(e, "Test_SSW", 4, "3:8-9")


def g5_k5():
    e = later_element(5, 3333, ("0-21, 23", "0-19, 21, 23", "0-21, 23", "0-19, 21, 23"), TESTS_NO_4_12_15,
                      SYN_ALL_ROWS, g=5, msi=None, shape=shape_outpatient_middle)
    tell(e, [
        ("Anam_RDQ", (0,), 113.259, 14.444, 158), ("Anam_Diff_RDQ", (8,), 100.826, 63.879, 155),
        ("Test_Res", (1, 0, 0), 129.704, 18.169, 142), ("Test_Res", (11, 2, 3), 3.327, 2.361, 159),
        ("Test_Res", (1, 9, 0), 0, 0, 142), ("Test_RDQ", (7, 0, 2), 190.633, 27.773, 109),
        ("Test_SSW", (1, 0, 0), -11.405, 8.782, 142), ("Diff_Res", (1, 0, 0), 4.278, 15.202, 140),
        ("Diff_SSW", (1, 0, 0), -3.905, 11.077, 140), ("prognose_vergleich_s", (10,), 47.78, 13.84, 158),
        ("diff_prognose_vergleich_f", (8,), -11.181, 8.177, 145),
        ("Syn_Var", (9, 2), 91846.768, 377733.343, 108), ("Syn_Var", (14, 1), 80, 66.007, 111),
        ("Syn_Diff", (14, 1), 18.476, 58.814, 84)])
    item_counts_sd0(e, [(2, 2, 3), (3, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (6, 2, 3), (6, 2, 4),
                        (6, 2, 7), (9, 2, 3), (7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7),
                        (8, 2, 3), (8, 2, 4), (8, 2, 7), (12, 3, 7), (15, 2, 4), (15, 2, 7)], table=G5_ITEM_COUNTS)
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 3), (3, 2, 4), (3, 2, 7), (7, 2, 3), (7, 2, 4),
                        (7, 2, 7), (8, 2, 3), (10, 2, 3), (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 6), (16, 8), (16, 17), (16, 22), (16, 23)])
    e.sd0("Syn_Diff", [c for c in SYN_DIFF_ZERO_TP2 if c != (16, 7)] + [(16, 6)])

    e.n_range = (10, 159)
    # the always-scored cells of test 11, two cells of each prognosis field
    # and 21 of each synopsis field
    e.n_exactly(159, 62)
    for field in PROGNOSIS + DIFF_PROGNOSIS:
        e.n_exactly(159, 2, field)
    for field in ("Syn_Var", "Syn_Diff"):
        e.n_exactly(159, 21, field)
    e.change_counts(ratio=(50, 100))
    field_counts(e, {
        "Anam_RDQ": (30, 158), "Anam_RDQ_korr": (31, 156), "Anam_Diff_RDQ": (22, 158),
        "Anam_Diff_RDQ_korr": (22, 145), "Test_Res": (10, 159), "Test_RDQ": (10, 142), "Test_SSW": (10, 159),
        "Diff_Res": (18, 159), "Diff_RDQ": (18, 140), "Diff_SSW": (18, 159),
        "prognose_vergleich_s": (105, 159), "prognose_vergleich_f": (86, 159),
        "diff_prognose_vergleich_s": (80, 159), "diff_prognose_vergleich_f": (67, 159),
        "Syn_Var": (17, 159), "Syn_Diff": (17, 159)})
    # synthetic bands from here on: topic 10 the smallest, as in group 4
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21, 23": (140, 158), "10": (30, 32)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (140, 156), "10": (31, 33)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-21": (130, 158), "10": (22, 24), "23": (40, 50)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (125, 145), "10": (22, 24)})
    # scale 7 of the therapist side, and its change, count fewer here: the
    # offender sample counts least there
    for field, low in (("prognose_vergleich_s", 105), ("prognose_vergleich_f", 86),
                       ("diff_prognose_vergleich_s", 80), ("diff_prognose_vergleich_f", 67)):
        others = "1-10"
        if field in ("prognose_vergleich_f", "diff_prognose_vergleich_f"):
            others = "1-6, 8-10"
            e.n_rule(e.matching(field, "7"), (92, 105) if field in PROGNOSIS else (73, 91), False, f"{field} 7")
        e.n_rule(e.matching(field, others), (140, 159), False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 5), False, f"{field} 11")
    bands = {1: (40, 159), 2: (25, 75), 3: (57, 159), 4: (42, 159), 5: (25, 55), 6: (80, 159), 7: (25, 159),
             8: (140, 159), 9: (33, 159), 10: (50, 159), 11: (80, 159), "12:1,5-7": (35, 159), "12:2-4": (17, 22),
             13: (58, 159), 14: (100, 115), 15: (25, 159), 16: (20, 32), 17: (35, 44), 18: (26, 41)}
    row_counts(e, "Syn_Var", bands, pin=False)
    row_counts(e, "Syn_Diff", {**bands, 14: (80, 100)}, pin=False)
    # few violent offenders answer test 2 here: group 4's count of [2,2,4]
    # leaves them little beside the sexual offenders'
    offender_counts(e, STATUS, {
        1: (140, 142), 2: (36, 40), 3: (74, 78), 4: 10, 5: (30, 34), 6: (30, 33), 7: (105, 109), 8: (42, 46),
        9: (44, 48), 10: (20, 24), 11: (140, 144), 12: (25, 29), 13: (36, 40), 14: (92, 96), 15: (10, 14)},
        t1=((122, 126), (92, 96), (72, 76)), t4=None, t10=None, t11=(159, 159, (52, 56)), t12=None)
    offender_counts(e, CHANGE, {
        1: (138, 140), 2: (34, 38), 3: (70, 74), 5: (28, 32), 6: (28, 31), 7: (100, 105), 8: (40, 44),
        9: (42, 46), 10: (18, 22), 11: (135, 140), 13: (34, 38), 14: (88, 92)},
        t1=((115, 120), (88, 92), (68, 72)), t4=None, t10=None, t11=(159, 159, (50, 54)), t12=None)
    return e


def shape_outpatient_end(e):
    """Time points 6 and 7: test 12 without situation 1 and without the
    summary comparisons [12,3,8-9] in Test_SSW."""
    shape_without_12_1(e)
    drop_cells(e, "Test_SSW", 12, "3:8-9")


def g5_k6():
    e = later_element(6, 3252, ("0-21, 23-24", "0-19, 21, 23-24", "0-21, 23", "0-19, 21, 23"), TESTS_NO_4_12_15,
                      SYN_ALL_ROWS, status_tests=TESTS_NO_4, g=5, msi=None, shape=shape_outpatient_end)
    tell(e, [
        ("Anam_RDQ", (0,), 107.946, 18.234, 387), ("Anam_Diff_RDQ", (8,), 89.562, 59.432, 372),
        ("Test_Res", (1, 0, 0), 127.092, 20.199, 153), ("Test_Res", (11, 2, 3), 1.272, 2.181, 389),
        ("Test_Res", (1, 9, 0), 0, 0, 153), ("Test_RDQ", (7, 0, 2), 192.97, 28.485, 102),
        ("Test_SSW", (1, 0, 0), -9.624, 9.616, 153), ("Diff_Res", (1, 0, 0), 5.602, 16.586, 239),
        ("Diff_SSW", (1, 0, 0), -0.911, 9.882, 239), ("prognose_vergleich_s", (10,), 50.776, 14.89, 380),
        ("diff_prognose_vergleich_f", (8,), -8.613, 8.01, 364),
        ("Syn_Var", (9, 2), 37783.098, 144823.538, 286), ("Syn_Var", (14, 1), 103.667, 59.949, 312),
        ("Syn_Diff", (14, 1), 11.361, 39.854, 291)])
    for field in ("prognose_vergleich_f", "diff_prognose_vergleich_f"):
        for scale in (4, 10):
            e.value(field, (scale,), n=389)
    e.value("Test_Res", (9, 2, 4), sd=1)
    e.value("Test_Res", (9, 2, 7), sd=1)
    item_counts_sd0(e, [(2, 2, 3), (3, 2, 3), (5, 6, 7), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (6, 2, 3),
                        (6, 2, 4), (6, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7),
                        (8, 2, 3), (8, 2, 4), (8, 2, 7), (15, 2, 4), (15, 2, 7)], table=G5_ITEM_COUNTS)
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3), (14, 2, 3),
                        (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT + [(1, 2)])

    e.n_range = (16, 389)
    # Test_Res[11,2,3-4,7], [11,4,0], Diff_Res[11,2,3-4], [11,4,0], the two
    # scales of each self-rating prognosis field and 12 + 8 synopsis cells
    e.n_exactly(389, 31)
    e.n_exactly(389, 12, "Syn_Var")
    e.n_exactly(389, 8, "Syn_Diff")
    # termination interviews take the previous interview's test values
    e.change_counts(tests="free", others="le", ratio=(88, 167))
    field_counts(e, {
        "Anam_RDQ": (59, 387), "Anam_RDQ_korr": (66, 387), "Anam_Diff_RDQ": (54, 386),
        "Anam_Diff_RDQ_korr": (60, 355), "Test_Res": (16, 389), "Test_RDQ": (16, 312), "Test_SSW": (16, 359),
        "Diff_Res": (35, 389), "Diff_RDQ": (35, 311), "Diff_SSW": (35, 375),
        "prognose_vergleich_s": (247, 388), "prognose_vergleich_f": (255, 389),
        "diff_prognose_vergleich_s": (211, 388), "diff_prognose_vergleich_f": (226, 389),
        "Syn_Var": (44, 389), "Syn_Diff": (44, 389)})
    # synthetic bands from here on: topic 10 and prognosis scale 11 the
    # smallest, test 6 the test with the fewest changes
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21, 23": (360, 387), "10": (59, 62), "24": (330, 360)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (360, 387), "10": (66, 69)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-21": (340, 386), "10": (54, 57), "23": (58, 66)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (330, 355), "10": (60, 63)})
    for field, low in (("prognose_vergleich_s", 247), ("prognose_vergleich_f", 255),
                       ("diff_prognose_vergleich_s", 211), ("diff_prognose_vergleich_f", 226)):
        e.n_rule(e.matching(field, "1-3, 5-9" if field.endswith("_f") else "1-10"), (355, 388), False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 5), False, f"{field} 11")
    bands = {1: (90, 389), 2: (60, 178), 3: (139, 389), 4: (104, 389), 5: (60, 133), 6: (197, 389),
             7: (60, 389), 8: (340, 389), 9: (81, 389), 10: (123, 389), 11: (194, 389), "12:1,5-7": (85, 389),
             "12:2-4": (44, 50), 13: (143, 389), 14: (290, 320), 15: (60, 389), 16: (60, 79), 17: (86, 108),
             18: (64, 101)}
    row_counts(e, "Syn_Var", bands, pin=False)
    row_counts(e, "Syn_Diff", {**bands, 14: (280, 300)}, pin=False)
    offender_counts(e, STATUS, {
        1: (150, 153), 2: (215, 219), 3: (144, 147), 5: (57, 60), 6: (38, 39), 7: (100, 102), 8: (75, 78),
        9: (72, 75), 10: (74, 77), 11: (305, 312), 12: (16, 20), 13: (68, 71), 14: (200, 204), 15: (34, 37)},
        t1=((132, 136), (100, 104), (78, 82)), t4=None, t10=None, t11=(389, 359, (122, 126)), t12=None)
    offender_counts(e, CHANGE, {
        1: (235, 239), 2: (220, 226), 3: (150, 155), 5: (60, 64), 6: (35, 40), 7: (104, 108), 8: (78, 82),
        9: (75, 79), 10: (76, 80), 11: (300, 311), 13: (70, 74), 14: (206, 210)},
        t1=((200, 210), (150, 160), (120, 128)), t4=None, t10=None, t11=(389, 375, (125, 130)), t12=None)
    return e


# The follow-up: no difference cell of tests 2, 10 and 12.
TESTS_K7 = tuple(t for t in TESTS_NO_4_15 if t != 15)
DIFF_TESTS_K7 = tuple(t for t in TESTS_K7 if t not in (2, 10, 12))
# The comparisons of test 11 and 14 with the whole test and the deficit
# shares, which fewer interviews of the follow-up hold.
SSW_SUMMARY = "0:0; 2:0-2,5-6; 3:0"


def g5_k7():
    e = later_element(7, 3004, ("0-21, 23-25", "0-19, 21, 23-25", "0-21, 23", "0-19, 21, 23"), DIFF_TESTS_K7,
                      SYN_ALL_ROWS, status_tests=TESTS_K7, g=5, msi=None, shape=shape_outpatient_end)
    # no mean of the follow-up is negative in Test_Res
    for r in (0, 2):
        e.signs.pop(("Test_Res", (12, r, 2)))
    tell(e, [
        ("Anam_RDQ", (0,), 110.678, 18.302, 481), ("Anam_Diff_RDQ", (18,), -4.564, 34.739, 422),
        ("Anam_RDQ", (25,), 142.5, 37.039, 464),
        ("Test_Res", (1, 0, 0), 127.797, 22.699, 69), ("Test_Res", (2, 2, 3), 23, 0, 16),
        ("Test_Res", (1, 9, 0), 0, 0, 69), ("Test_Res", (10, 0, 0), 152.571, 31.095, 14),
        ("Test_Res", (11, 0, 0), 138.633, 37.792, 109), ("Test_Res", (14, 0, 0), 158.404, 35.256, 337),
        ("Test_Res", (14, 3, 0), 13.852, 12.621, 337),
        ("Test_RDQ", (14, 0, 7), 164.917, 52.641, 337), ("Test_RDQ", (1, 1, 0), 127.797, 21.762, 69),
        ("Test_SSW", (6, 2, 4), -50.896, 17.929, 26), ("Diff_Res", (1, 3, 8), 0, 2.092, 65),
        ("Diff_Res", (1, 9, 0), 0, 0, 65),
        ("Syn_Var", (9, 2), 65840.746, 285196.409, 252), ("Syn_Var", (17, 4), -8918.618, 20800.105, 233),
        ("Syn_Diff", (18, 16), 13.291, 29.876, 233)])
    # the means of exactly 0 and 1 and the deviations of exactly 1 that the
    # sample shows beside the constant cells
    for field, idx in (("Test_Res", (9, 0, 3)), ("Test_Res", (9, 1, 3)), ("Diff_RDQ", (3, 0, 14)),
                       ("Diff_SSW", (9, 1, 1))):
        e.value(field, idx, mean=0)
    for field, idx in (("Test_Res", (2, 1, 1)), ("Test_Res", (2, 1, 9)), ("Test_Res", (2, 1, 15)),
                       ("Diff_Res", (5, 1, 7))):
        e.value(field, idx, mean=1)
    e.value("Test_SSW", (8, 1, 3), sd=1)
    e.value("Diff_SSW", (7, 3, 4), sd=1)
    # every client of the follow-up answered these tests completely
    item_counts_sd0(e, item_places([2, 3, 5, 6, 7, 8, 9, 10, 13, 14], "Test_Res") + [(12, 3, 7)],
                    table=G5_ITEM_COUNTS)
    item_counts_sd0(e, [(3, 2, 3), (3, 2, 4), (3, 2, 7), (5, 6, 3), (5, 6, 4), (5, 6, 7), (7, 2, 3), (7, 2, 4),
                        (7, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (9, 2, 3), (9, 2, 4), (13, 2, 3),
                        (13, 2, 4), (8, 2, 3)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT + [(1, 2)])
    e.pool("zero", ["Diff_Res"], 80)
    for field, n in (("Test_SSW", 315), ("Diff_Res", 291), ("Diff_RDQ", 33), ("Diff_SSW", 209), ("Syn_Diff", 92),
                     ("Anam_Diff_RDQ", 5), ("Anam_Diff_RDQ_korr", 3)):
        e.pool("neg", [field], n)
    for field, topics in (("Anam_Diff_RDQ", (1, 10, 14, 15, 18)), ("Anam_Diff_RDQ_korr", (1, 14, 18))):
        for topic in topics:
            e.sign(field, (topic,), "neg")
    for scale in range(1, 12):
        e.sign("diff_prognose_vergleich_s", (scale,), "pos" if scale == 6 else "neg")
        e.sign("diff_prognose_vergleich_f", (scale,), "pos" if scale in (3, 10) else "neg")

    e.n_range = (14, 482)
    e.n_exactly(14, 38)                             # every cell of test 10
    e.n_exactly(482, 32)
    e.change_counts()
    for field, n, mean, sd in (
            ("Anam_RDQ", (82, 481), (57.671, 145.916), (18.302, 69.791)),
            ("Anam_RDQ_korr", (87, 482), (58.034, 146.894), (20.012, 71.67)),
            ("Anam_Diff_RDQ", (61, 478), (-4.564, 88.406), (12.704, 64.65)),
            ("Anam_Diff_RDQ_korr", (61, 432), (-6.519, 90.883), (14.39, 68.137)),
            ("Test_Res", (14, 482), (0, 265.406), (0, 58.752)),
            ("Test_RDQ", (14, 337), (59.375, 191.438), (10.024, 67.502)),
            ("Test_SSW", (14, 361), (-50.896, 197.221), (0.144, 42.924)),
            ("Diff_Res", (17, 482), (-24.529, 19), (0, 53.488)),
            ("Diff_RDQ", (17, 309), (-26.412, 23.235), (8.625, 73.094)),
            ("Diff_SSW", (17, 361), (-17.172, 36.435), (0.185, 37.692)),
            ("prognose_vergleich_s", (327, 482), (2.244, 50.818), (7.002, 16.851)),
            ("prognose_vergleich_f", (346, 482), (2.806, 55.567), (8.358, 26.168)),
            ("diff_prognose_vergleich_s", (261, 482), (-10.306, 0.358), (5.531, 17.191)),
            ("diff_prognose_vergleich_f", (299, 482), (-11.885, 2.99), (6.665, 25.362)),
            ("Syn_Var", (33, 482), (-8918.618, 65840.746), (0, 285196.409)),
            ("Syn_Diff", (32, 482), (-4160.603, 3232.426), (0, 81237.217))):
        e.bound(field, mean=mean, sd=sd, n=n)
    test_counts(e, "Test_Res", {
        1: [("*", 69), ("5", 68), ("6", 63), ("6:17", 62)], 2: 16, 3: 69, 5: 23, 6: 26, 7: 37, 8: 30, 9: 31,
        10: 14, 11: [("*", 109), ("4:1-3", 38), (T11_ALWAYS_RES, 482)], 12: 16, 13: 54, 14: 337})
    test_counts(e, "Test_RDQ", {
        1: [("*", 69), ("5:0", 68), ("6:0", 63)], 2: 16, 3: 69, 5: 23, 6: 26, 7: 37, 8: 30, 9: 31, 10: 14,
        11: 109, 12: 16, 13: 54, 14: 337})
    test_counts(e, "Test_SSW", {
        1: "62-69", 2: 16, 3: "66-69", 5: 23, 6: 26, 7: 37, 8: 30, 9: 31, 10: 14,
        11: [("*", 109), (SSW_SUMMARY, 83), (T11_ALWAYS_SSW, 361)], 12: 16, 13: 54,
        14: [("*", 337), (SSW_SUMMARY, 101)]})
    test_counts(e, "Diff_Res", {
        1: "57-65", 3: 61, 5: 17, 6: "17-18", 7: 28, 8: 17, 9: 19,
        11: [("*", 101), ("4:1-3", 26), (T11_ALWAYS_DIFF_RES, 482)], 13: 36, 14: 309})
    # synthetic bands from here on: within the stated ranges, situations 5
    # and 6 of test 1 and its summary comparisons count fewer interviews, as
    # in the status fields; the changes of RDQ and strengths and weaknesses
    # count as many interviews as the changes of the results
    test_counts(e, "Test_SSW", {1: [("*", 69), ("5", 68), ("6", 63), ("6:17", 62), ("7:1-2,5", (64, 66)),
                                    ("7:8-9", 62)], 3: [("*", 69), ("2:8-9", 66)]}, pin=False)
    test_counts(e, "Diff_Res", {1: [("*", 65), ("5", 62), ("6", 57)]}, pin=False)
    test_counts(e, "Diff_RDQ", {
        1: [("*", 65), ("5:0", 62), ("6:0", 57)], 3: 61, 5: 17, 6: (17, 18), 7: 28, 8: 17, 9: 19, 11: 101,
        13: 36, 14: 309}, pin=False)
    test_counts(e, "Diff_SSW", {
        1: [("*", 65), ("5", 62), ("6", 57), ("7:1-2,5", (58, 62)), ("7:8-9", (55, 57))],
        3: [("*", 61), ("2:8-9", (58, 60))], 5: 17, 6: (17, 18), 7: 28, 8: 17, 9: 19,
        11: [("*", 101), (SSW_SUMMARY, (76, 80)), (T11_ALWAYS_DIFF_SSW, 361)], 13: 36,
        14: [("*", 309), (SSW_SUMMARY, (95, 100))]}, pin=False)
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21, 23-24": (440, 481), "10": (82, 86)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (440, 482), "10": (87, 90)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-21": (400, 478), "10": (61, 64), "23": (61, 70)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (380, 432), "10": (61, 64)})
    for field, band, low in (("prognose_vergleich_s", (460, 482), 327), ("prognose_vergleich_f", (465, 482), 346),
                             ("diff_prognose_vergleich_s", (440, 482), 261),
                             ("diff_prognose_vergleich_f", (445, 482), 299)):
        e.n_rule(e.matching(field, "1-10"), band, False, field)
        e.n_rule(e.matching(field, "11"), (low, low + 6), False, f"{field} 11")
    bands = {1: (160, 482), 2: (80, 240), 3: (170, 482), 4: (140, 440), 5: (80, 180), 6: (230, 482),
             7: (120, 470), 8: (450, 482), 9: (140, 460), 10: (180, 482), 11: (220, 482), "12:1,5-7": (150, 480),
             "12:2-4": (33, 40), 13: (200, 482), 14: (150, 190), 15: (80, 470), 16: (60, 100), 17: (225, 240),
             18: (230, 240)}
    row_counts(e, "Syn_Var", bands, pin=False)
    row_counts(e, "Syn_Diff", {**bands, "12:2-4": (32, 38)}, pin=False)
    return e


def group5():
    return [g5_k1(), g5_k2(), g5_k3(), g5_k4(), g5_k5(), g5_k6(), g5_k7()]
