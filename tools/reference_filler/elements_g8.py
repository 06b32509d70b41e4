"""Group 8 ("Rückfallfreie Täter"), time points 1 to 7.

The offenders without a relapse are a part of the offender total sample
(group 4) at every time point: fill_reference_values.py registers [8,k] as
a part of [4,k], so every cell here is a cell of group 4 with a count no
larger, and every cell with deviation 0 in group 4 has deviation 0 and the
same mean here.  The cells follow the offender patterns of layouts.py;
test 15 and a situation of test 12 drop out where too few clients answered
them.

Counts follow the style of the reference sample: one count per test in the
value fields and one in the change fields, the exceptions that the sample
shows (situation 6 of test 1, scale 2 of test 10, the subscales of test 11
and its always-scored cells at the element's largest count).  Where the
sample gives only a field's range, the test counts inside it are the
filler's own choice, kept below group 4's.  Every value not given is drawn
inside the stated bounds.
"""

from elements_g4 import (CHANGE, COMPLETE_AT_INPATIENT_END, STATUS, SYN_DIFF_ZERO_OUTPATIENT, SYN_DIFF_ZERO_TP2,
                         SYN_ROWS_TP1, SYN_VAR_ZERO_TP2, T11_ALWAYS_DIFF_RES, T11_ALWAYS_DIFF_SSW, T11_ALWAYS_RES,
                         T11_ALWAYS_SSW, TESTS_NO_15, element, item_counts_sd0, item_places, later_element,
                         msi_counts, row_counts, scaled, tell, test_counts, topic_counts)
from elements_g7 import no_other_negatives
from layouts import OFFENDER_TESTS, SYN_ALL_ROWS, SYN_ROW12_SHORT, drop_cells, item_count_mean, without_situation
from model import CHANGE_FIELDS
from layouts_g79 import C_CELLS, synopsis

ANAM = ("Anam_RDQ", "Anam_RDQ_korr", "Anam_Diff_RDQ", "Anam_Diff_RDQ_korr")


def per_test(values, exceptions=None):
    """The count table of one test field group: values {test: count} and
    exceptions {test: [(where, count), ...]} (where as for Element.n_lists)."""
    out = {t: [("*", n)] for t, n in values.items()}
    for t, rules in (exceptions or {}).items():
        out[t] += rules
    return out


def status_exceptions(row6, ssw7a, ssw7b, t10, always_res, always_ssw, t11_sub, t15_ssw=None, t1_quotient=None):
    """The count exceptions of the value fields: situation 6 of test 1 and its
    two summary comparisons, scale 2 of test 10, test 11 (its scored cells,
    its always-scored cells, its subscale row) and the few test 15 deviations
    that need two situations' items."""
    ex = {1: [("6", row6), ({"Test_SSW": "7:1-2,5"}, ssw7a), ({"Test_SSW": "7:8-9"}, ssw7b)],
          11: [({"Test_Res": T11_ALWAYS_RES}, always_res), ({"Test_SSW": T11_ALWAYS_SSW}, always_ssw),
               ({"Test_Res": "4:1-3"}, t11_sub)]}
    if t10 is not None:
        ex[10] = [({"Test_Res": "0-1,4:2", "Test_RDQ": "0:2", "Test_SSW": "0-1:2"}, t10)]
    if t15_ssw is not None:
        ex[15] = [({"Test_SSW": "2:1-2,6; 3:0"}, t15_ssw)]
    if t1_quotient is not None:
        ex[1].append(({"Test_Res": "0:0; 7:0", "Test_SSW": "0:0; 7:0"}, t1_quotient))
    return ex


def change_exceptions(row6, ssw7a, ssw7b, t10, always_res, always_ssw, t11_sub):
    ex = {1: [("6", row6), ({"Diff_SSW": "7:1-2,5"}, ssw7a), ({"Diff_SSW": "7:8-9"}, ssw7b)],
          11: [({"Diff_Res": T11_ALWAYS_DIFF_RES}, always_res), ({"Diff_SSW": T11_ALWAYS_DIFF_SSW}, always_ssw),
               ({"Diff_Res": "4:1-3"}, t11_sub)]}
    if t10 is not None:
        ex[10] = [({"Diff_Res": "0-1,4:2", "Diff_RDQ": "0:2", "Diff_SSW": "0-1:2"}, t10)]
    return ex


def synopsis_rows(factor, rows=None):
    """Synthetic row bands of a synopsis field: those of the offender total
    sample at its first interviews, scaled, rows {row or "12:1,5-7": band}
    taking the place of some."""
    out = scaled(SYN_ROWS_TP1, factor)
    out.update(rows or {})
    return out


def syn_counts(e, field, factor, rows=None, legal_status=None):
    bands = synopsis_rows(factor, rows)
    if 12 in bands and legal_status:
        bands["12:1,5-7"] = bands.pop(12)
    for where, band in bands.items():
        cells = e.matching(field, str(where))
        if cells:
            e.n_rule(cells, band, True, f"{field} row {where}")
    if legal_status:
        cells = e.matching(field, "12:2-4")
        if cells:
            e.n_rule(cells, legal_status, True, f"{field} legal status")


def same_ssw_15(e):
    """Test 15's deviations of its whole test repeat those of its last
    summary row (both compare the one situation with the norm)."""
    for field in ("Test_SSW", "Diff_SSW"):
        for c in range(1, 7):
            e.same(field, (15, 0, c), field, (15, 3, c))


def c_cells(tests=None, without=()):
    return [idx for idx in sorted(C_CELLS) if (tests is None or idx[0] in tests) and idx not in without]


# ---------------------------------------------------------------------------


def g8_k1():
    e = element(1, 1945, ("0-23", "0-19, 21-23", None, None), OFFENDER_TESTS, (), SYN_ALL_ROWS, g=8)
    tell(e, [
        ("Anam_RDQ", (0,), 103.151, 15.584, 1515), ("Anam_RDQ_korr", (0,), 111.558, 19.353, 1510),
        ("Anam_RDQ", (23,), 63.417, 22.032, 127), ("Test_Res", (1, 0, 0), 116.247, 16.991, 1443),
        ("Test_Res", (1, 9, 0), 0, 0, 1444), ("Test_Res", (12, 0, 2), -11.004, 38.86, 231),
        ("Test_RDQ", (1, 0, 1), 90.843, 32.174, 1444), ("Test_RDQ", (14, 1, 0), 151.356, 34.18, 559),
        ("Test_SSW", (1, 0, 0), -4.703, 9.131, 1443), ("prognose_vergleich_s", (10,), 55.82, 15.993, 1503),
        ("prognose_vergleich_f", (10,), 47.556, 11.568, 1517), ("Syn_Var", (2, 4), 0.524, 1.0, 617),
        ("Syn_Var", (14, 1), 95.111, 57.364, 551), ("MSI", (1, 0), 3.578, 4.666, 135),
        ("MSI", (8, 1), 2.872, 9.16, 39)])

    e.n_range = (11, 1518)
    # the test's quotient and its repeat count one interview fewer than the test
    test_counts(e, STATUS, per_test(
        {1: 1444, 2: 380, 3: 708, 4: 246, 5: 306, 6: 302, 7: 470, 8: 420, 9: 455, 10: 232, 11: 836,
         12: 225, 13: 395, 14: 559, 15: 172},
        {**status_exceptions(1270, 930, 728, 128, 1518, 1510, 452, 54, t1_quotient=1443),
         12: [({"Test_Res": "0:2"}, 231)]}))
    topic_counts(e, "Anam_RDQ", {"1-22": (1380, 1515)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19, 21-22": (1370, 1510)})
    for field, top, low in (("prognose_vergleich_s", (1380, 1503), (380, 460)),
                            ("prognose_vergleich_f", (1400, 1517), (480, 590))):
        e.n_rule(e.matching(field, "1-10"), top, False, field)
        e.n_rule(e.matching(field, "11"), low, False, f"{field} 11")
    syn_counts(e, "Syn_Var", 0.81, rows={2: (240, 617), 12: (13, 1370)}, legal_status=(11, 16))
    msi_counts(e, (120, 140), 39, pin=False)

    # deviations 0: the zero places (by construction), the item counts that
    # every interview of group 4 answered completely and two more
    taken = [(8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7)]
    item_counts_sd0(e, taken)
    e.sd0_among("Test_Res", 2, c_cells(without=taken), item_count_mean)
    e.sd0("Syn_Var", [(3, 6), (16, 8)])

    e.pool("neg", ["Test_SSW"], 346)
    for r in (0, 1, 2):
        e.sign("Test_Res", (12, r, 2), "neg")
    e.pool("neg", ["Test_Res"], 3)
    e.sign("Syn_Var", (18, 11), "neg")
    e.sign("Syn_Var", (17, 4), "neg")
    e.pool("neg", ["Syn_Var"], 2)
    no_other_negatives(e, ["Test_SSW", "Test_Res", "Syn_Var"])
    e.change_counts()
    return e


def g8_k2():
    anam = ("0-9, 11-23", "0-9, 11-19, 21-23")
    syn = synopsis("11:1, 5; 12:2-4")
    e = element(2, 3646, anam + anam, TESTS_NO_15, TESTS_NO_15, syn, syn, g=8)
    tell(e, [
        ("Anam_RDQ", (0,), 105.47, 17.401, 675), ("Anam_RDQ_korr", (0,), 114.378, 17.494, 670),
        ("Anam_Diff_RDQ", (0,), -0.687, 12.954, 675), ("Test_Res", (1, 0, 0), 118.709, 19.253, 640),
        ("Test_Res", (1, 9, 0), 0, 0, 640), ("Test_RDQ", (14, 1, 0), 160.841, 26.535, 208),
        ("Test_SSW", (1, 0, 0), -3.89, 7.553, 640), ("Diff_Res", (1, 0, 0), 4.708, 15.229, 637),
        ("Diff_RDQ", (1, 0, 1), 0.104, 37.72, 637), ("prognose_vergleich_s", (10,), 47.909, 11.411, 675),
        ("prognose_vergleich_f", (10,), 51.017, 10.724, 675),
        ("diff_prognose_vergleich_s", (10,), -11.676, 4.698, 675),
        ("Syn_Var", (14, 1), 102.85, 59.066, 180), ("Syn_Diff", (14, 1), 16.452, 59.417, 177),
        ("MSI", (8, 1), 4.778, 6.882, 18)])

    e.n_range = (12, 675)
    e.change_counts()
    two = {"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}
    two_d = {"Diff_Res": "1", "Diff_RDQ": "1:0", "Diff_SSW": "1; 2:0"}
    ex = status_exceptions(495, 495, 325, 26, 675, 673, 166)
    ex[4] = [(two, 50)]
    ex[12] = [(two, 12), ({"Test_SSW": "3:8-9"}, 57)]
    ex[14] = [({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 190)]
    test_counts(e, STATUS, per_test(
        {1: 640, 2: 188, 3: 322, 4: 96, 5: 135, 6: 133, 7: 167, 8: 142, 9: 133, 10: 63, 11: 480,
         12: 64, 13: 92, 14: 208}, ex))
    ex = change_exceptions(470, 415, 318, 16, 674, 673, 135)
    ex[4] = [(two_d, 48)]
    ex[12] = [(two_d, 12), ({"Diff_SSW": "3:8-9"}, 55)]
    ex[14] = [({"Diff_SSW": "0:0; 2:0-2,5-6; 3:0"}, 182)]
    test_counts(e, CHANGE, per_test(
        {1: 637, 2: 184, 3: 318, 4: 96, 5: 122, 6: 122, 7: 142, 8: 109, 9: 106, 10: 40, 11: 392,
         12: 62, 13: 82, 14: 200}, ex))
    topic_counts(e, "Anam_RDQ", {"1-9, 11-22": (640, 675), "23": (25, 30)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19, 21-22": (630, 670)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-22": (630, 672), "23": (20, 24)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19, 21-22": (620, 668)})
    for field, low in (("prognose_vergleich_s", (130, 155)), ("prognose_vergleich_f", (130, 155)),
                       ("diff_prognose_vergleich_s", (110, 135)), ("diff_prognose_vergleich_f", (110, 145))):
        e.n_rule(e.matching(field, "1-10"), (590, 675), False, field)
        e.n_rule(e.matching(field, "11"), low, False, f"{field} 11")
    row_counts(e, "Syn_Var", {
        1: (215, 675), 2: (130, 330), 3: (240, 675), 4: (200, 610), 5: (100, 225), 6: (300, 675),
        7: (150, 660), 8: (650, 675), 9: (150, 650), 10: (240, 675), 11: (24, 675), 12: (200, 670),
        13: (280, 675), 14: (175, 200), 15: (60, 660), 16: (12, 48), 17: (64, 92), 18: (78, 92)})
    row_counts(e, "Syn_Diff", {
        1: (215, 675), 2: (60, 325), 3: (238, 675), 4: (175, 595), 5: (85, 216), 6: (280, 675),
        7: (140, 660), 8: (645, 675), 9: (140, 642), 10: (238, 675), 11: (24, 675), 12: (193, 663),
        13: (275, 675), 14: (155, 195), 15: (60, 472), 16: (12, 48), 17: (62, 92), 18: (78, 92)})
    msi_counts(e, (55, 66), 18, pin=False)

    # deviations 0: those of group 4 and a few that only this group shows
    whole = [(4, 3, 7), (12, 3, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7),
             (8, 2, 3), (8, 2, 4), (8, 2, 7)]
    item_counts_sd0(e, whole)
    e.sd0_among("Test_Res", 3, c_cells(tests=TESTS_NO_15, without=whole), item_count_mean)
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (6, 2, 3), (6, 2, 4), (7, 2, 3), (7, 2, 4),
                        (7, 2, 7), (8, 2, 3), (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", SYN_VAR_ZERO_TP2)
    e.sd0_among("Syn_Var", 1, [(16, 5), (16, 10), (16, 12)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_TP2)
    e.sd0_among("Syn_Diff", 2, [(16, 6), (16, 13), (16, 17), (16, 22), (16, 23)])

    e.pool("neg", ["Test_SSW"], 341)
    no_other_negatives(e, ["Test_SSW"] + [f for f in CHANGE_FIELDS])
    return e


def g8_k3():
    e = later_element(3, 3715, ("0-24", "0-19, 21-24", "0-23", "0-19, 21-23"), TESTS_NO_15, SYN_ROW12_SHORT,
                      g=8)
    tell(e, [
        ("Anam_RDQ", (0,), 101.721, 15.813, 1285), ("Anam_RDQ_korr", (0,), 115.632, 18.778, 1280),
        ("Anam_RDQ", (24,), 79.312, 30.06, 1093), ("Anam_Diff_RDQ", (0,), -1.536, 8.918, 1282),
        ("Test_Res", (1, 0, 0), 116.012, 18.017, 1124), ("Test_Res", (1, 9, 0), 0, 0, 1124),
        ("Test_RDQ", (14, 1, 0), 154.812, 31.493, 335), ("Test_SSW", (1, 0, 0), -2.471, 7.032, 1124),
        ("Test_SSW", (5, 4, 1), 1.0, 2.499, 122), ("Diff_Res", (1, 0, 0), 1.823, 10.236, 1137),
        ("Diff_RDQ", (1, 0, 1), 0.098, 23.774, 1137), ("prognose_vergleich_s", (10,), 45.292, 13.436, 1275),
        ("diff_prognose_vergleich_s", (10,), -10.289, 5.806, 1271),
        ("Syn_Var", (14, 1), 104.462, 58.494, 316), ("MSI", (8, 1), 4.24, 11.244, 25)])

    e.n_range = (16, 1285)
    # a termination interview takes the previous interview's test difference
    e.change_counts(tests="free", others="le")
    two = {"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}
    two_d = {"Diff_Res": "1", "Diff_RDQ": "1:0", "Diff_SSW": "1; 2:0"}
    ex = status_exceptions(985, 730, 570, 55, 1285, 1280, 280)
    ex[4] = [(two, 106)]
    ex[12] = [(two, 16)]
    test_counts(e, STATUS, per_test(
        {1: 1124, 2: 385, 3: 615, 4: 186, 5: 122, 6: 255, 7: 338, 8: 290, 9: 280, 10: 146, 11: 785,
         12: 130, 13: 240, 14: 335, 15: 132}, ex))
    ex = change_exceptions(1000, 740, 580, 56, 1285, 1280, 284)
    ex[4] = [(two_d, 100)]
    ex[12] = [(two_d, 18)]
    test_counts(e, CHANGE, per_test(
        {1: 1137, 2: 392, 3: 625, 4: 190, 5: 126, 6: 258, 7: 342, 8: 294, 9: 284, 10: 148, 11: 795,
         12: 132, 13: 244, 14: 340}, ex))
    topic_counts(e, "Anam_RDQ", {"1-23": (1240, 1285)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19, 21-23": (1230, 1280)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-22": (1230, 1282), "23": (80, 90)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-19, 21-22": (1220, 1275)})
    for field, band in (("prognose_vergleich_s", (1240, 1275)), ("prognose_vergleich_f", (1250, 1285)),
                        ("diff_prognose_vergleich_s", (1230, 1271)), ("diff_prognose_vergleich_f", (1240, 1285))):
        e.n_rule(e.matching(field), band, False, field)
    syn_counts(e, "Syn_Var", 0.65, rows={12: (150, 1100), 14: (300, 340)})
    syn_counts(e, "Syn_Diff", 0.64, rows={12: (150, 1080), 14: (290, 330)})
    msi_counts(e, (55, 66), 25, pin=False)

    item_counts_sd0(e, COMPLETE_AT_INPATIENT_END)
    e.sd0_among("Diff_Res", 7, item_places([7, 8, 9, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0_among("Syn_Var", 3, [c for c in SYN_VAR_ZERO_TP2 if c not in ((3, 6), (16, 8))])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_TP2)
    e.sd0_among("Syn_Diff", 2, [(16, 6), (16, 13), (16, 17), (16, 22), (16, 23)])

    e.pool("neg", ["Test_SSW"], 356)
    del e.signs[("Syn_Var", (18, 11))]         # no synopsis mean below 0 here
    e.sign("Test_Res", (12, 0, 1), "neg")
    e.pool("neg", ["Test_Res"], 4)
    no_other_negatives(e, ["Test_SSW", "Test_Res"] + [f for f in CHANGE_FIELDS])
    return e


TWO = {"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}
TWO_D = {"Diff_Res": "1", "Diff_RDQ": "1:0", "Diff_SSW": "1; 2:0"}


def field_bounds(e, table):
    """The stated ranges per field: {field: (mean, sd, n)}, each end reached
    (None: not stated)."""
    for field, (mean, sd, n) in table.items():
        e.bound(field, mean=mean, sd=sd, n=n)


def large_synopsis(e, cells, sd_top):
    """The synopsis facets in Euro or years: only cells has deviations above
    1000; every other facet stays below."""
    e.bound_cells("Syn_Var", [c.idx for c in e.matching("Syn_Var") if c.idx not in cells], sd=(0, 999.999))
    e.bound_cells("Syn_Var", cells, sd=(1000.001, sd_top))


def other_changes(e, topic8, lo, hi):
    """The anamnesis changes: topic 8 with its stated means, every other
    topic within lo..hi."""
    for field, mean in zip(("Anam_Diff_RDQ", "Anam_Diff_RDQ_korr"), topic8):
        e.value(field, (8,), mean=mean)
        e.bound_cells(field, [c.idx for c in e.matching(field) if c.idx != (8,)], mean=(lo, hi))


def g8_k4():
    e = later_element(4, 3744, ("0-23", "0-19, 21-23", "0-9, 11-23", "0-9, 11-19, 21-23"), OFFENDER_TESTS,
                      SYN_ALL_ROWS, syn_diff=synopsis("11:1, 5; 12:2-4"), g=8, shape=shape_change_12)
    tell(e, [
        ("Anam_RDQ", (0,), 111.78, 15.944, 776), ("Anam_RDQ", (22,), 125.283, 34.1, 184),
        ("Anam_RDQ_korr", (0,), 113.687, 17.934, 777), ("Anam_Diff_RDQ", (0,), 8.833, 10.469, 287),
        ("Anam_Diff_RDQ", (8,), 110.339, 48.582, 286), ("Test_Res", (1, 0, 0), 125.056, 19.082, 646),
        ("Test_Res", (1, 7, 1), 0.813, 0.33, 646), ("Test_Res", (1, 7, 10), 0, 0, 646),
        ("Test_Res", (11, 2, 3), 2.857, 2.475, 782), ("Test_RDQ", (1, 0, 1), 87.34, 38.83, 646),
        ("Test_RDQ", (11, 1, 0), 148.126, 38.126, 632), ("Test_SSW", (1, 0, 0), -12.82, 10.954, 646),
        ("Test_SSW", (1, 7, 4), 196.252, 33.2, 646), ("Test_SSW", (12, 0, 2), -51.794, 36.492, 364),
        ("Diff_Res", (1, 0, 0), 6.166, 15.447, 211), ("Diff_RDQ", (1, 1, 0), 6.062, 23.218, 208),
        ("Diff_SSW", (1, 0, 0), -0.21, 10.959, 211), ("prognose_vergleich_s", (10,), 48.887, 16.496, 768),
        ("prognose_vergleich_f", (10,), 46.532, 13.299, 779),
        ("diff_prognose_vergleich_s", (10,), -11.185, 6.726, 289), ("Syn_Var", (3, 1), 38.114, 12.784, 782),
        ("Syn_Var", (9, 2), 22649.238, 52828.303, 527), ("Syn_Diff", (14, 1), 5.052, 33.475, 230),
        ("MSI", (1, 1), 23.231, 6.946, 169), ("MSI", (2, 0), 9.106, 8.049, 188),
        ("Test_RDQ", (14, 0, 4), 63.247, 106.684, 611)])
    e.value("Syn_Var", (17, 4), mean=-7277.537)
    same_ssw_15(e)

    e.n_range = (11, 782)
    # the first interviews of this time point have no change: every test
    # change counts 0.075 to 0.387 times its status cell
    e.change_counts()
    ex = status_exceptions(600, 580, 560, 80, 782, 771, 220, t1_quotient=None)
    ex[10] = [({"Test_Res": "0-1,4:2", "Test_SSW": "0-1:2"}, 80)]
    ex[4] = [({"Test_Res": "1", "Test_SSW": "1; 2:0"}, 150), ({"Test_RDQ": "1:0"}, 223)]
    ex[12] = [({"Test_Res": "1", "Test_SSW": "1; 2:0"}, 160), ({"Test_RDQ": "1:0"}, 224)]
    test_counts(e, STATUS, per_test(
        {1: 646, 2: 470, 3: 560, 4: 265, 5: 225, 6: 223, 7: 380, 8: 250, 9: 265, 10: 223, 11: 632,
         12: 364, 13: 310, 14: 611, 15: 120}, ex))
    ex = change_exceptions(190, 185, 180, 19, 289, 283, 80)
    ex[1].append(({"Diff_RDQ": "1:0"}, 208))
    ex[4] = [(TWO_D, 25)]
    test_counts(e, CHANGE, per_test(
        {1: 211, 2: 170, 3: 140, 4: 90, 5: 60, 6: 75, 7: 110, 8: 85, 9: 90, 10: 60, 11: 228, 12: 100,
         13: 80, 14: 210, 15: 11}, ex))
    topic_counts(e, "Anam_RDQ", {"1-21, 23": (700, 776)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19": (700, 777)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-7, 9, 11-21": (250, 287), "22": (150, 180), "23": (49, 60)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-18": (240, 270), "19": (35, 40)})
    row_counts(e, "Syn_Var", {
        1: (400, 782), 2: (163, 410), 3: (500, 782), 4: (380, 782), 5: (190, 370), 6: (560, 782),
        7: (300, 782), 8: (760, 782), 9: (320, 782), 10: (430, 782), 11: (520, 782), "12:1,5-7": (200, 782),
        "12:2-4": (163, 210), 13: (480, 782), 14: (600, 735), 15: (215, 782), 16: (163, 185),
        17: (230, 285), 18: (380, 470)})
    row_counts(e, "Syn_Diff", {
        1: (100, 289), 2: (54, 120), 3: (120, 289), 4: (100, 289), 5: (54, 110), 6: (150, 289),
        7: (95, 289), 8: (270, 289), 9: (95, 280), 10: (120, 289), 11: (150, 289), 12: (54, 289),
        13: (130, 289), 14: (100, 235), 15: (54, 289), 16: (54, 60), 17: (60, 80), 18: (70, 140)})
    msi_counts(e, (140, 188), 78)
    field_bounds(e, {
        "Anam_RDQ": ((63.867, 157.618), (15.944, 69.122), (184, 776)),
        "Anam_RDQ_korr": ((64.511, 158.447), (17.934, 70.864), (184, 777)),
        "Anam_Diff_RDQ": ((-14.901, 110.339), (9.365, 60.083), (49, 287)),
        "Anam_Diff_RDQ_korr": ((-17.257, 112.704), (9.365, 59.598), (35, 270)),
        "Test_Res": ((-13.459, 254.735), (0, 53.373), (80, 782)),
        "Test_RDQ": ((57.955, 186.79), (20.397, 106.684), (223, 646)),
        "Test_SSW": ((-51.794, 196.252), (0.139, 38.143), (80, 771)),
        "Diff_Res": ((-26.765, 28.24), (0, 57.638), (11, 289)),
        "Diff_RDQ": ((-14.602, 27.55), (15.883, 74.9), (19, 228)),
        "Diff_SSW": ((-20.241, 12.146), (0.108, 40.973), (11, 283)),
        "prognose_vergleich_s": ((9.123, 55.49), (9.498, 22.472), (462, 780)),
        "prognose_vergleich_f": ((20.395, 62.055), (10.909, 27.499), (556, 782)),
        "diff_prognose_vergleich_s": ((-11.185, 2.228), (3.79, 15.439), (195, 289)),
        "diff_prognose_vergleich_f": ((-10.397, 6.3), (5.746, 16.905), (208, 289)),
        "Syn_Var": ((-7277.537, 22649.238), (0, 52828.303), (163, 782)),
        "Syn_Diff": ((-7391.231, 442.644), (0, 24967.622), (54, 289)),
        "MSI": ((0.143, 23.231), (0.381, 8.932), (78, 188))})
    other_changes(e, (110.339, 112.704), -17.257, 25.951)
    large_synopsis(e, [(6, 2), (6, 3), (9, 2), (11, 4), (15, 2), (17, 4)], 52828.303)

    item_counts_sd0(e, [(8, 2, 4), (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    e.sd0_among("Diff_Res", 6, item_places([7, 8, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", [c for c in SYN_DIFF_ZERO_TP2 if c != (16, 7)])
    e.sign("diff_prognose_vergleich_s", (11,), "pos")
    return e


def shape_change_12(e):
    """Situation 1 of test 12 has too few changes: its row in the change
    fields goes, and with it the remaining situation's deviation."""
    drop_cells(e, CHANGE, 12, "1:0-10")
    e.drop("Diff_SSW", (12, 2, 0))


def g8_k5():
    e = later_element(5, 3719, ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23"), TESTS_NO_15, SYN_ALL_ROWS, g=8)
    tell(e, [
        ("Anam_RDQ", (0,), 117.692, 14.055, 616), ("Anam_RDQ", (22,), 124.808, 35.849, 177),
        ("Anam_RDQ_korr", (0,), 118.643, 16.724, 616), ("Anam_Diff_RDQ", (0,), 9.786, 10.142, 616),
        ("Anam_Diff_RDQ", (8,), 120.401, 51.22, 608), ("Test_Res", (1, 0, 0), 129.639, 21.865, 574),
        ("Test_Res", (1, 7, 1), 0.746, 0.311, 575), ("Test_Res", (1, 7, 10), 0, 0, 575),
        ("Test_Res", (11, 2, 3), 2.861, 2.469, 618), ("Test_RDQ", (1, 0, 1), 85.758, 43.007, 575),
        ("Test_RDQ", (11, 1, 0), 154.863, 31.935, 562), ("Test_SSW", (1, 0, 0), -12.746, 11.425, 574),
        ("Test_SSW", (1, 7, 4), 187.004, 34.245, 575), ("Test_SSW", (12, 0, 2), -54.164, 38.592, 295),
        ("Diff_Res", (1, 0, 0), 7.924, 17.258, 565), ("Diff_RDQ", (1, 1, 0), 7.709, 21.259, 560),
        ("Diff_SSW", (1, 0, 0), -1.463, 10.744, 565), ("prognose_vergleich_s", (10,), 41.65, 12.553, 616),
        ("prognose_vergleich_f", (10,), 44.45, 12.124, 617),
        ("diff_prognose_vergleich_s", (10,), -11.964, 7.888, 615), ("Syn_Var", (3, 1), 40.563, 11.912, 618),
        ("Syn_Var", (9, 2), 19786.583, 45774.716, 371), ("Syn_Diff", (14, 1), 23.174, 53.636, 368),
        ("MSI", (1, 1), 22.781, 7.403, 160), ("MSI", (2, 0), 11.045, 9.014, 179),
        ("Syn_Var", (12, 1), 1986.23, 246.8, None)])
    e.value("Syn_Var", (17, 4), mean=-7001.861)
    same_ssw_15(e)

    e.n_range = (14, 618)
    # every interview here has a first interview to differ from: the test
    # changes count 0.721 to 1 times their status cells
    e.change_counts()
    # situation 1 of test 12 counts least: the offenders with a relapse
    # complete it to the smallest count of the offender sample
    ex = status_exceptions(575, 470, 370, 40, 618, 616, 265, t1_quotient=574)
    ex[4] = [(TWO, 78)]
    ex[12] = [({"Test_Res": "1", "Test_RDQ": "1:0"}, 40), ({"Test_SSW": "1; 2:0"}, 38)]
    test_counts(e, STATUS, per_test(
        {1: 575, 2: 467, 3: 380, 4: 135, 5: 160, 6: 155, 7: 230, 8: 212, 9: 220, 10: 105, 11: 562,
         12: 295, 13: 185, 14: 460, 15: 47}, ex))
    ex = change_exceptions(567, 455, 360, 38, 618, 616, 255)
    ex[1] += [({"Diff_RDQ": "0:1-17"}, 567), ({"Diff_RDQ": "1:0"}, 560)]
    ex[10].append(({"Diff_SSW": "0-1:2"}, 36))
    ex[4] = [(TWO_D, 75)]
    ex[12] = [({"Diff_Res": "1", "Diff_RDQ": "1:0"}, 38), ({"Diff_SSW": "1; 2:0"}, 36)]
    test_counts(e, CHANGE, per_test(
        {1: 565, 2: 450, 3: 366, 4: 130, 5: 152, 6: 148, 7: 220, 8: 204, 9: 210, 10: 100, 11: 548,
         12: 285, 13: 178, 14: 445}, ex))
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21, 23": (560, 616), "10": (20, 25)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (560, 616)})
    e.value("Anam_RDQ_korr", (10,), n=20)
    topic_counts(e, "Anam_Diff_RDQ", {"1-7, 9, 11-21": (540, 616), "22": (150, 177), "23": (100, 115),
                                      "10": (18, 20)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (540, 599)})
    e.value("Anam_Diff_RDQ_korr", (10,), n=18)
    row_counts(e, "Syn_Var", {
        1: (250, 618), 2: (120, 330), 3: (300, 618), 4: (250, 618), 5: (130, 300), 6: (360, 618),
        7: (230, 618), 8: (600, 617), 9: (230, 618), 10: (290, 618), 11: (360, 618), "12:1,5-7": (100, 618),
        "12:2-4": (15, 47), 13: (300, 618), 14: (240, 390), 15: (120, 618), 16: (95, 170), 17: (180, 230),
        18: (170, 230)})
    row_counts(e, "Syn_Diff", {
        1: (245, 618), 2: (110, 320), 3: (290, 617), 4: (240, 610), 5: (120, 295), 6: (350, 618),
        7: (220, 610), 8: (590, 617), 9: (220, 610), 10: (280, 618), 11: (350, 618), "12:1,5-7": (90, 610),
        "12:2-4": (14, 39), 13: (290, 618), 14: (230, 380), 15: (115, 610), 16: (90, 170), 17: (170, 225),
        18: (160, 225)})
    msi_counts(e, (140, 179), 68)
    # the prognosis counts; with those of the offenders with a relapse they
    # add up to the offender sample's, its smallest and largest among them
    for field, counts in (("prognose_vergleich_s", (578, 616, 618, 618, 616, 618, 614, 612, 618, 616, 372)),
                          ("prognose_vergleich_f", (618, 612, 612, 618, 616, 611, 364, 614, 618, 617, 611)),
                          ("diff_prognose_vergleich_s", (578, 614, 618, 618, 607, 613, 614, 603, 608, 615, 276)),
                          ("diff_prognose_vergleich_f", (615, 605, 605, 618, 607, 603, 340, 609, 611, 614, 314))):
        for k, n in enumerate(counts, 1):
            e.value(field, (k,), n=n)
    field_bounds(e, {
        "Anam_RDQ": ((64.743, 172.379), (14.055, 73.828), (20, 616)),
        "Anam_RDQ_korr": ((65.685, 174.338), (16.724, 74.43), (20, 616)),
        "Anam_Diff_RDQ": ((-1.42, 120.401), (1.745, 59.872), (18, 616)),
        "Anam_Diff_RDQ_korr": ((-2.745, 122.563), (3.025, 65.609), (18, 599)),
        "Test_Res": ((-6.041, 244.708), (0, 59.308), (40, 618)),
        "Test_RDQ": ((60.953, 194.514), (18.896, 68.836), (40, 575)),
        "Test_SSW": ((-54.164, 187.004), (0.156, 44.574), (38, 616)),
        "Diff_Res": ((-25.542, 32.528), (0, 61.767), (38, 618)),
        "Diff_RDQ": ((-20.09, 33.06), (18.337, 79.518), (38, 567)),
        "Diff_SSW": ((-20.369, 13.352), (0.173, 45.493), (36, 616)),
        "prognose_vergleich_s": ((8.699, 57.989), (8.611, 22.274), (372, 618)),
        "prognose_vergleich_f": ((16.676, 62.678), (10.197, 22.391), (364, 618)),
        "diff_prognose_vergleich_s": ((-11.964, 1.381), (4.178, 17.04), (276, 618)),
        "diff_prognose_vergleich_f": ((-11.394, 5.836), (5.527, 21.65), (314, 618)),
        "Syn_Var": ((-7001.861, 19786.583), (0, 45774.716), (15, 618)),
        "Syn_Diff": ((-6046.278, 200.384), (0, 23926.798), (14, 618)),
        "MSI": ((0.191, 22.781), (0.528, 9.014), (68, 179))})
    other_changes(e, (120.401, 122.563), -2.745, 21.102)
    large_synopsis(e, [(9, 2), (11, 4), (15, 2), (17, 4)], 45774.716)

    item_counts_sd0(e, [(2, 2, 4), (2, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7),
                        (14, 2, 3), (14, 2, 4), (14, 2, 7), (15, 2, 4), (15, 2, 7)])
    e.sd0_among("Diff_Res", 9, item_places([2, 7, 8, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8), (16, 23)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    e.sd0_among("Syn_Diff", 3, [(1, 2), (16, 7), (16, 13), (16, 22)])
    e.sign("diff_prognose_vergleich_s", (11,), "pos")
    return e


def g8_k6():
    e = later_element(6, 3777, ("0-24", "0-19, 21-24", "0-23", "0-19, 21-23"), OFFENDER_TESTS, SYN_ALL_ROWS,
                      g=8)
    tell(e, [
        ("Anam_RDQ", (0,), 114.43, 17.014, 861), ("Anam_RDQ", (22,), 132.837, 36.212, 147),
        ("Anam_RDQ_korr", (0,), 116.081, 18.524, 860), ("Anam_Diff_RDQ", (0,), 7.611, 9.613, 858),
        ("Anam_Diff_RDQ", (8,), 99.205, 53.913, 819), ("Test_Res", (1, 0, 0), 129.648, 21.736, 437),
        ("Test_Res", (1, 7, 1), 0.758, 0.332, 438), ("Test_Res", (1, 7, 10), 0, 0, 438),
        ("Test_Res", (11, 2, 3), 1.548, 2.312, 862), ("Test_RDQ", (1, 0, 1), 83.416, 42.719, 438),
        ("Test_RDQ", (11, 1, 0), 151.913, 35.867, 448), ("Test_SSW", (1, 0, 0), -10.959, 10.662, 437),
        ("Test_SSW", (1, 7, 4), 188.931, 38.153, 438), ("Test_SSW", (12, 0, 2), -51.927, 38.149, 308),
        ("Diff_Res", (1, 0, 0), 6.62, 17.842, 582), ("Diff_RDQ", (1, 1, 0), 6.991, 22.673, 573),
        ("Diff_SSW", (1, 0, 0), -0.471, 10.473, 582), ("prognose_vergleich_s", (10,), 43.679, 14.355, 850),
        ("prognose_vergleich_f", (10,), 46.074, 13.642, 860),
        ("diff_prognose_vergleich_s", (10,), -10.225, 7.64, 847), ("Syn_Var", (3, 1), 38.914, 12.484, 862),
        ("Syn_Var", (9, 2), 23219.038, 61551.234, 608), ("Syn_Diff", (14, 1), 16.808, 42.415, 683),
        ("MSI", (1, 1), 22.794, 7.214, 126), ("MSI", (2, 0), 8.702, 8.399, 151)])
    e.value("Syn_Var", (17, 4), mean=-7497.274)
    same_ssw_15(e)

    e.n_range = (28, 862)
    # a termination interview without a test of its own carries the last
    # change over: most test changes count more than their status cells
    # (0.315 to 1.491 times), all but tests 8, 10 and 15 and the always
    # scored cells of test 11
    e.change_counts(tests="free", others="le")
    ex = status_exceptions(400, 330, 262, 140, 862, 819, 300, t1_quotient=437)
    ex[4] = [(TWO, 70)]
    ex[12] = [({"Test_Res": "1"}, 32), ({"Test_RDQ": "1:0"}, 33), ({"Test_SSW": "1; 2:0"}, 31)]
    ex[14] = [({"Test_RDQ": "0"}, 678)]
    test_counts(e, STATUS, per_test(
        {1: 438, 2: 560, 3: 370, 4: 130, 5: 150, 6: 140, 7: 215, 8: 195, 9: 185, 10: 170, 11: 448,
         12: 308, 13: 180, 14: 640, 15: 88}, ex))
    ex = change_exceptions(460, 340, 270, 130, 862, 840, 340)
    ex[1].append(({"Diff_RDQ": "1:0"}, 573))
    ex[4] = [(TWO_D, 75)]
    ex[12] = [({"Diff_Res": "1"}, 35), ({"Diff_RDQ": "1:0"}, 40), ({"Diff_SSW": "1; 2:0"}, 33)]
    test_counts(e, CHANGE, per_test(
        {1: 582, 2: 600, 3: 400, 4: 140, 5: 160, 6: 150, 7: 230, 8: 180, 9: 195, 10: 165, 11: 560,
         12: 330, 13: 190, 14: 670, 15: 28}, ex))
    topic_counts(e, "Anam_RDQ", {"1-9, 11-21, 23-24": (780, 861), "10": (73, 80)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (780, 860), "10": (78, 85)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-7, 9, 11-20": (760, 858), "21-22": (130, 147), "23": (120, 150),
                                      "10": (71, 73)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (700, 793), "10": (75, 78)})
    row_counts(e, "Syn_Var", {
        1: (300, 862), 2: (150, 420), 3: (380, 862), 4: (300, 862), 5: (160, 380), 6: (450, 862),
        7: (280, 862), 8: (800, 862), 9: (280, 862), 10: (360, 862), 11: (440, 862), "12:1,5-7": (100, 862),
        "12:2-4": (44, 95), 13: (380, 862), 14: (300, 700), 15: (150, 862), 16: (110, 210), 17: (220, 280),
        18: (200, 280)})
    row_counts(e, "Syn_Diff", {
        1: (295, 862), 2: (140, 410), 3: (370, 860), 4: (290, 855), 5: (150, 370), 6: (440, 860),
        7: (270, 855), 8: (790, 860), 9: (270, 855), 10: (350, 860), 11: (430, 860), "12:1,5-7": (95, 855),
        "12:2-4": (44, 90), 13: (370, 860), 14: (290, 690), 15: (145, 855), 16: (105, 205), 17: (210, 275),
        18: (190, 275)})
    msi_counts(e, (110, 151), 68)
    field_bounds(e, {
        "Anam_RDQ": ((68.568, 159.145), (17.014, 68.171), (73, 861)),
        "Anam_RDQ_korr": ((69.339, 160.51), (18.524, 69.426), (78, 860)),
        "Anam_Diff_RDQ": ((-7.256, 99.205), (7.839, 53.913), (71, 858)),
        "Anam_Diff_RDQ_korr": ((-9.084, 101.565), (7.839, 62.736), (75, 793)),
        "Test_Res": ((-2.263, 250.461), (0, 66.444), (32, 862)),
        "Test_RDQ": ((62.544, 191.712), (20.156, 67.865), (33, 678)),
        "Test_SSW": ((-51.927, 188.931), (0.14, 49.443), (31, 819)),
        "Diff_Res": ((-26.67, 33.654), (0, 58.97), (28, 862)),
        "Diff_RDQ": ((-14.034, 31.063), (18.792, 70.657), (40, 670)),
        "Diff_SSW": ((-20.397, 20.41), (0.154, 43.635), (28, 840)),
        "prognose_vergleich_s": ((9.302, 52.118), (9.784, 19.82), (548, 860)),
        "prognose_vergleich_f": ((16.26, 59.108), (10.67, 26.372), (605, 862)),
        "diff_prognose_vergleich_s": ((-10.225, 0.888), (3.988, 16.486), (477, 860)),
        "diff_prognose_vergleich_f": ((-8.518, 6.206), (4.822, 18.343), (578, 862)),
        "Syn_Var": ((-7497.274, 23219.038), (0, 61551.234), (44, 862)),
        "Syn_Diff": ((-3037.202, 269.611), (0, 23908.695), (44, 862)),
        "MSI": ((0.117, 22.794), (0.363, 8.399), (68, 151))})
    other_changes(e, (99.205, 101.565), -9.084, 19.562)
    large_synopsis(e, [(6, 2), (6, 3), (9, 2), (11, 4), (15, 2), (17, 3), (17, 4)], 61551.234)

    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 3), (3, 2, 4), (3, 2, 7), (7, 2, 3), (7, 2, 4),
                        (7, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7),
                        (15, 2, 4), (15, 2, 7)])
    e.sd0_among("Diff_Res", 7, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3),
                                (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    e.sd0_among("Syn_Diff", 1, [(1, 2), (16, 7), (16, 13)])
    e.sign("diff_prognose_vergleich_s", (11,), "pos")
    return e


def g8_k7():
    e = later_element(7, 3578, ("0-25", "0-19, 21-25", "0-23", "0-19, 21-23"),
                      [t for t in OFFENDER_TESTS if t not in (10, 15)], synopsis("11:5"),
                      status_tests=TESTS_NO_15, g=8, shape=lambda e: without_situation(e, 12, 1))
    tell(e, [
        ("Anam_RDQ", (0,), 117.997, 16.036, 906), ("Anam_Diff_RDQ_korr", (10,), 1.675, 12.719, 40),
        ("Anam_RDQ", (20,), 137.79, 27.784, 637),
        ("Test_Res", (1, 0, 0), 129.609, 21.104, 115), ("Test_Res", (2, 2, 3), 23, 0, 64),
        ("Test_Res", (10, 0, 2), 39.583, 29.586, 12), ("Test_Res", (11, 4, 0), 0, 0, 907),
        ("Test_RDQ", (1, 0, 1), 88.156, 39.27, 115), ("Test_RDQ", (1, 1, 0), 130.339, 19.77, 115),
        ("Test_SSW", (6, 2, 4), -48.916, 16.162, 36), ("Diff_Res", (1, 9, 0), 0, 0, 114),
        ("prognose_vergleich_s", (8,), 32.725, 9.605, 870), ("prognose_vergleich_s", (10,), 43.283, 14.195, 897),
        ("prognose_vergleich_f", (10,), 46.173, 14.068, 907),
        ("diff_prognose_vergleich_s", (10,), -10.94, 7.354, 892),
        ("Syn_Var", (9, 2), 14167.159, 39515.016, 546), ("Syn_Diff", (1, 2), 0, 0, 907),
        ("Syn_Var", (1, 2), 28.433, 19.664, 907), ("Syn_Var", (17, 4), -7236.717, 19065.446, None),
        ("MSI", (8, 1), 2.115, 4.794, 78)])
    for r in (0, 2):                    # test 12 scores no mean below 0 here
        del e.signs[("Test_Res", (12, r, 2))]

    e.n_range = (12, 907)
    e.change_counts()
    ex = status_exceptions(100, 80, 62, 12, 907, 693, 300)
    ex[4] = [(TWO, 14)]
    test_counts(e, STATUS, per_test(
        {1: 115, 2: 64, 3: 380, 4: 110, 5: 130, 6: 36, 7: 220, 8: 200, 9: 190, 10: 160, 11: 647,
         12: 100, 13: 165, 14: 560}, ex))
    ex = change_exceptions(99, 79, 61, None, 907, 693, 290)
    ex[4] = [(TWO_D, 13)]
    test_counts(e, CHANGE, per_test(
        {1: 114, 2: 60, 3: 370, 4: 105, 5: 125, 6: 34, 7: 212, 8: 195, 9: 185, 11: 611,
         12: 95, 13: 160, 14: 550}, ex))
    topic_counts(e, "Anam_RDQ", {"1-9, 11-19, 21-23": (850, 906), "24-25": (700, 800), "10": (41, 45)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (850, 907), "10": (41, 45)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-19": (840, 902), "20": (580, 630), "21-22": (780, 843),
                                      "23": (100, 150), "10": (41, 41)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (780, 843)})
    row_counts(e, "Syn_Var", {
        1: (350, 907), 2: (170, 480), 3: (420, 907), 4: (350, 907), 5: (190, 440), 6: (500, 907),
        7: (320, 907), 8: (880, 907), 9: (320, 907), 10: (400, 907), 11: (500, 907), "12:1,5-7": (100, 907),
        "12:2-4": (30, 78), 13: (430, 907), 14: (340, 430), 15: (170, 907), 16: (130, 240), 17: (250, 305),
        18: (230, 305)})
    row_counts(e, "Syn_Diff", {
        1: (345, 907), 2: (160, 470), 3: (410, 900), 4: (340, 900), 5: (180, 430), 6: (490, 900),
        7: (310, 900), 8: (870, 907), 9: (310, 900), 10: (390, 900), 11: (490, 900), "12:1,5-7": (95, 900),
        "12:2-4": (29, 75), 13: (420, 900), 14: (330, 425), 15: (160, 900), 16: (125, 235), 17: (240, 300),
        18: (220, 300)})
    msi_counts(e, (120, 153), 78)
    field_bounds(e, {
        "Anam_RDQ": ((67.756, 161.054), (16.036, 68.455), (41, 906)),
        "Anam_RDQ_korr": ((70.46, 163.399), (18.278, 71.189), (41, 907)),
        "Anam_Diff_RDQ": ((-7.464, 105.199), (11.401, 62.69), (41, 902)),
        "Anam_Diff_RDQ_korr": ((-10.725, 107.374), (11.804, 63.54), (40, 843)),
        "Test_Res": ((0, 250.826), (0, 94.844), (12, 907)),
        "Test_RDQ": ((68.656, 193.333), (10.842, 68.521), (12, 647)),
        "Test_SSW": ((-48.916, 183.971), (0.144, 70.832), (12, 693)),
        "Diff_Res": ((-23.318, 29.068), (0, 96.88), (13, 907)),
        "Diff_RDQ": ((-20.793, 33.907), (11.196, 79.433), (13, 611)),
        "Diff_SSW": ((-11.719, 38.078), (0.165, 71.268), (13, 693)),
        "prognose_vergleich_s": ((9.41, 49.595), (9.438, 18.018), (640, 905)),
        "prognose_vergleich_f": ((10.539, 55.785), (10.383, 24.327), (679, 907)),
        "diff_prognose_vergleich_s": ((-11.193, -0.272), (4.055, 16.388), (533, 905)),
        "diff_prognose_vergleich_f": ((-14.919, 5.401), (5.42, 22.658), (641, 907)),
        "Syn_Var": ((-7236.717, 14167.159), (0, 39515.016), (30, 907)),
        "Syn_Diff": ((-9346.902, 540.392), (0, 46202.855), (29, 907)),
        "MSI": ((0.087, 23.032), (0.306, 8.798), (78, 153))})

    # the item counts that group 4 may show with deviation 0, and seven more
    item_counts_sd0(e, [(2, 2, 3), (3, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (8, 2, 3), (8, 2, 4),
                        (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (12, 3, 7), (4, 3, 7), (6, 2, 3),
                        (6, 2, 4), (6, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7)])
    e.sd0_among("Diff_Res", 10, item_places([2, 3, 8, 12, 14]))
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    e.sd0_among("Syn_Diff", 1, [(16, 7), (16, 13)])
    e.pool("neg", ["Test_Res"], 0)
    e.sign("diff_prognose_vergleich_f", (11,), "pos")
    return e


def group8():
    return [g8_k1(), g8_k2(), g8_k3(), g8_k4(), g8_k5(), g8_k6(), g8_k7()]
