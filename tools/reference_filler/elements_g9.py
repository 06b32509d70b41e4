"""Group 9 ("Rückfalltäter"), time points 1 to 7.

The offenders with a relapse complete the offenders without one (group 8)
to a second set of disjoint parts of the offender total sample (group 4):
fill_reference_values.py registers [8,k] and [9,k] together as parts of
[4,k], so every cell here is a cell of group 4, the two groups' counts
together stay within group 4's, and every cell with deviation 0 in group 4
has deviation 0 and the same mean here.  Group 9 is the smaller of the two
(at most a few hundred interviews), so its tests lose cells and whole tests
more often.

Counts follow the style of the reference sample as for group 8: one count
per test in the value fields and one in the change fields, with the
exceptions the sample shows; where only a field's range is given, the test
counts inside it are the filler's own choice, kept within the room that
groups 4 and 8 leave.
"""

from elements_g4 import (CHANGE, COMPLETE_AT_INPATIENT_END, OFFENDER_TESTS, STATUS, SYN_DIFF_ZERO_OUTPATIENT,
                         SYN_DIFF_ZERO_TP2, SYN_ROWS_TP1, SYN_VAR_ZERO_TP2, TESTS_NO_15, element, item_counts_sd0, item_places,
                         later_element, msi_counts, scaled, tell, test_counts, topic_counts)
from elements_g7 import SYN_ZERO_CANDIDATES
from elements_g8 import (TWO, TWO_D, c_cells, change_exceptions, field_bounds, per_test, same_ssw_15,
                         shape_change_12, status_exceptions, syn_counts)
from layouts import SITUATIONS, SYN_ALL_ROWS, drop_cells, item_count_mean, without_situation
from layouts_g79 import msi, synopsis


def g9_k1():
    e = element(1, 1882, ("0-23", "0-19, 21-23", None, None), TESTS_NO_15, (), synopsis("12:2-4"), g=9,
                msi=msi("8"))
    tell(e, [
        ("Anam_RDQ", (0,), 96.382, 16.442, 149), ("Anam_RDQ", (23,), 61.12, 20.555, 25),
        ("Test_Res", (1, 0, 0), 118.872, 17.67, 133), ("Test_Res", (2, 2, 4), 45, 0, 61),
        ("Test_Res", (12, 0, 2), -23.435, 43.027, 62), ("Test_RDQ", (1, 0, 1), 88.657, 31.793, 134),
        ("Test_RDQ", (10, 0, 2), 169, 40.491, 10), ("Test_SSW", (1, 7, 4), 192.416, 35.087, 134),
        ("prognose_vergleich_s", (8,), 42, 8.992, 145), ("prognose_vergleich_s", (10,), 61.006, 15.924, 148),
        ("prognose_vergleich_f", (10,), 52.889, 14.41, 149), ("Syn_Var", (9, 2), 68548.924, 276085.393, 105),
        ("Syn_Var", (16, 10), 1, 1.435, 68), ("MSI", (7, 0), 16, 3.611, 28),
        ("Anam_RDQ", (20,), 129.825, 27.977, 40), ("Syn_Var", (3, 6), 0, 0, 149)])
    e.value("Syn_Var", (17, 4), mean=-5513.592, sd=17046.789)
    e.value("Test_Res", (7, 1, 1), mean=1)

    e.n_range = (10, 149)
    e.n_exactly(10, 6)                  # scale 2 of test 10, the smallest count
    ex = status_exceptions(120, 100, 80, 10, 149, 148, 50, t1_quotient=133)
    test_counts(e, STATUS, per_test(
        {1: 134, 2: 61, 3: 85, 4: 30, 5: 40, 6: 40, 7: 60, 8: 50, 9: 55, 10: 25, 11: 100, 12: 62, 13: 45,
         14: 110}, ex))
    topic_counts(e, "Anam_RDQ", {"1-19, 21-22": (100, 149)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19": (100, 146)})
    for field, top, low in (("prognose_vergleich_s", (130, 149), (76, 80)),
                            ("prognose_vergleich_f", (130, 149), (96, 100))):
        e.n_rule(e.matching(field, "1-10"), top, False, field)
        e.n_rule(e.matching(field, "11"), low, False, f"{field} 11")
    for where, band in {1: (51, 149), 2: (33, 60), 3: (60, 149), 4: (49, 128), 5: (33, 55), 6: (71, 149),
                        7: (45, 131), 8: (127, 149), 9: (45, 127), 10: (57, 149), 11: (70, 149), 12: (40, 135),
                        13: (61, 148), 14: (33, 56), 15: (33, 121), 16: (33, 70), 17: (36, 40),
                        18: (33, 40)}.items():
        e.n_rule(e.matching("Syn_Var", str(where)), band, True, f"Syn_Var row {where}")
    e.n_rule(e.matching("MSI"), (27, 32), True, "MSI")
    field_bounds(e, {
        "Anam_RDQ": ((51.48, 149.126), (16.442, 62.993), (25, 149)),
        "Anam_RDQ_korr": ((51.329, 150.113), (17.282, 64.536), (25, 146)),
        "Test_Res": ((-23.435, 252.321), (0, 50.488), (10, 149)),
        "Test_RDQ": ((55.421, 187.82), (17.455, 66.844), (10, 134)),
        "Test_SSW": ((-48.337, 192.416), (0.136, 36.921), (10, 148)),
        "prognose_vergleich_s": ((8.078, 61.006), (8.992, 22.836), (76, 149)),
        "prognose_vergleich_f": ((25.489, 64.223), (9.945, 25.491), (96, 149)),
        "Syn_Var": ((-5513.592, 68548.924), (0, 276085.393), (33, 149)),
        "MSI": ((0.312, 24.63), (0.693, 9.534), (27, 32))})

    # deviations 0: the zero places, the item counts that every interview of
    # group 4 answered completely, the one given and eleven more
    taken = [(8, 2, 3), (8, 2, 4), (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (2, 2, 4)]
    item_counts_sd0(e, taken)
    e.sd0_among("Test_Res", 11, c_cells(tests=TESTS_NO_15, without=taken), item_count_mean)
    e.sd0("Syn_Var", [(16, 8)])
    for r in (0, 1, 2):
        e.sign("Test_Res", (12, r, 2), "neg")
    e.sign("Syn_Var", (17, 4), "neg")
    e.change_counts()
    return e


def g9_k4():
    e = later_element(4, 3596, ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23"),
                      [t for t in TESTS_NO_15 if t != 10], SYN_ALL_ROWS, status_tests=TESTS_NO_15,
                      syn_diff=synopsis("12:2-4; 16:9"), g=9, shape=shape_change_12)
    tell(e, [
        ("Anam_RDQ", (0,), 103.602, 16.813, 191), ("Anam_RDQ", (23,), 83.107, 17.095, 56),
        ("Anam_RDQ_korr", (19,), 105.803, 33.132, 132), ("Anam_Diff_RDQ", (18,), -11.412, 33.944, 68),
        ("Anam_Diff_RDQ", (22,), 0, 0, 17), ("Anam_Diff_RDQ_korr", (12,), -11.154, 75.886, 13),
        ("Test_Res", (1, 0, 0), 123.105, 20.512, 162), ("Test_Res", (10, 0, 0), 158.674, 31.862, 46),
        ("Test_Res", (12, 0, 2), -20.959, 45.965, 97), ("Test_Res", (12, 1, 0), 32.884, 13.836, 69),
        ("Test_Res", (14, 1, 7), 1, 1.031, 176), ("Test_Res", (2, 2, 4), 45, 0, 116),
        ("Test_Res", (6, 4, 0), 0, 0, 63), ("Test_Res", (11, 2, 3), 3.057, 2.444, 193),
        ("Test_RDQ", (1, 0, 1), 89.031, 37.07, 162), ("Test_RDQ", (10, 0, 2), 164.618, 36.242, 34),
        ("Test_RDQ", (12, 1, 0), 112.594, 33.637, 69), ("Test_SSW", (1, 0, 0), -12.404, 12.1, 162),
        ("Test_SSW", (1, 7, 4), 197.077, 28.804, 162), ("Test_SSW", (11, 2, 3), -25.782, 10.417, 191),
        ("Diff_Res", (1, 0, 0), 7.492, 20.398, 65), ("Diff_Res", (1, 9, 0), 0, 0, 66),
        ("Diff_Res", (12, 0, 8), 29.059, 43.698, 34), ("Diff_RDQ", (1, 0, 1), -1.333, 38.505, 66),
        ("Diff_RDQ", (3, 0, 5), 0.615, 83.284, 65), ("Diff_SSW", (1, 0, 0), -0.554, 11.778, 65),
        ("Diff_SSW", (4, 1, 0), 2.375, 2.837, 12), ("prognose_vergleich_s", (10,), 52.408, 16.807, 192),
        ("prognose_vergleich_f", (10,), 53.318, 14.492, 192),
        ("diff_prognose_vergleich_s", (10,), -10.159, 9.583, 84),
        ("diff_prognose_vergleich_f", (10,), 1.246, 10.58, 83),
        ("Syn_Var", (9, 2), 37189.937, 172576.726, 143), ("Syn_Var", (3, 6), 0, 0, 193),
        ("Syn_Var", (16, 9), 0, 3.352, 48), ("Syn_Diff", (17, 4), -14197.036, 25038.698, 28),
        ("MSI", (1, 0), 3.481, 2.397, 52), ("MSI", (8, 1), 1.684, 6.634, 19)])

    e.n_range = (11, 193)
    e.change_counts()
    two = {"Test_Res": "1", "Test_RDQ": "1:0", "Test_SSW": "1; 2:0"}
    ex = status_exceptions(140, 140, 120, 34, 193, 191, 36, t1_quotient=None)
    ex[4] = [({"Test_Res": "1", "Test_SSW": "1; 2:0"}, 34), ({"Test_RDQ": "1:0"}, 36)]
    ex[12] = [(two, 69)]
    test_counts(e, STATUS, per_test(
        {1: 162, 2: 116, 3: 90, 4: 38, 5: 34, 6: 63, 7: 70, 8: 38, 9: 38, 10: 46, 11: 100, 12: 97, 13: 50,
         14: 176}, ex))
    ex = change_exceptions(60, 50, 40, None, 84, 82, 36)
    ex[1] += [({"Diff_Res": "0:0; 7:0", "Diff_SSW": "0:0; 7:0"}, 65)]
    ex[4] = [({"Diff_Res": "1", "Diff_RDQ": "1:0", "Diff_SSW": "1; 2:0"}, 12)]
    test_counts(e, CHANGE, per_test(
        {1: 66, 2: 14, 3: 65, 4: 30, 5: 25, 6: 20, 7: 70, 8: 38, 9: 30, 11: 50, 12: 34, 13: 25, 14: 60}, ex))
    topic_counts(e, "Anam_RDQ", {"1-22": (150, 191)})
    topic_counts(e, "Anam_RDQ_korr", {"1-18": (150, 186)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-17, 19, 21": (40, 83), "20": (11, 15), "23": (12, 20)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-11, 13-19": (30, 69)})
    for field, band in (("prognose_vergleich_s", (119, 193)), ("prognose_vergleich_f", (127, 193)),
                        ("diff_prognose_vergleich_s", (44, 84)), ("diff_prognose_vergleich_f", (48, 84))):
        e.n_rule(e.matching(field), band, False, field)
    for field, rows in (("Syn_Var", {1: (80, 193), 2: (48, 90), 3: (100, 193), 4: (70, 193), 5: (48, 90),
                                     6: (110, 193), 7: (60, 193), 8: (150, 193), 9: (60, 193), 10: (90, 193),
                                     11: (100, 193), 12: (48, 160), 13: (90, 193), 14: (60, 120),
                                     15: (48, 150), 16: (48, 50), 17: (48, 55), 18: (48, 90)}),
                        ("Syn_Diff", {1: (40, 84), 2: (12, 30), 3: (40, 84), 4: (30, 84), 5: (12, 30),
                                      6: (40, 84), 7: (30, 84), 8: (40, 84), 9: (30, 84), 10: (40, 84),
                                      11: (40, 84), 12: (12, 84), 13: (40, 84), 14: (20, 40), 15: (12, 84),
                                      16: (12, 16), 17: (12, 30), 18: (12, 30)})):
        for where, band in rows.items():
            e.n_rule(e.matching(field, str(where)), band, False, f"{field} row {where}")
    e.n_rule(e.matching("MSI", "1-7"), (40, 57), False, "MSI items")
    field_bounds(e, {
        "Anam_RDQ": ((50.836, 147.402), (16.813, 63.183), (56, 191)),
        "Anam_RDQ_korr": ((51.957, 149.906), (17.095, 62.75), (56, 186)),
        "Anam_Diff_RDQ": ((-11.412, 96.349), (0, 62.715), (11, 83)),
        "Anam_Diff_RDQ_korr": ((-11.154, 104.87), (0, 75.886), (12, 69)),
        "Test_Res": ((-20.959, 250.71), (0, 53.456), (34, 193)),
        "Test_RDQ": ((61.259, 188.316), (20.636, 71.059), (34, 176)),
        "Test_SSW": ((-48.152, 197.077), (0.16, 41.635), (34, 191)),
        "Diff_Res": ((-22.176, 29.059), (0, 55.619), (12, 84)),
        "Diff_RDQ": ((-25.723, 34.059), (12.458, 83.284), (12, 70)),
        "Diff_SSW": ((-15.614, 13.491), (0.19, 40.661), (12, 82)),
        "prognose_vergleich_s": ((10.41, 57.955), (9.724, 25.348), (119, 193)),
        "prognose_vergleich_f": ((29.068, 64.652), (11.378, 23.311), (127, 193)),
        "diff_prognose_vergleich_s": ((-10.159, 2.458), (5.433, 14.037), (44, 84)),
        "diff_prognose_vergleich_f": ((-8.547, 11), (6.365, 22.491), (48, 84)),
        "Syn_Var": ((-11382.521, 37189.937), (0, 172576.726), (48, 193)),
        "Syn_Diff": ((-14197.036, 1371.186), (0, 25038.698), (12, 84)),
        "MSI": ((0.123, 22.17), (0.426, 9.32), (19, 57))})

    item_counts_sd0(e, [(8, 2, 4), (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    e.sd0_among("Test_Res", 12, c_cells(tests=TESTS_NO_15, without=[(8, 2, 4), (14, 2, 3), (14, 2, 4), (14, 2, 7),
                                                                     (2, 2, 4)]), item_count_mean)
    item_counts_sd0(e, item_places([7, 8, 14]), "Diff_Res")
    e.sd0_among("Diff_Res", 8, [c for c in item_places([1, 2, 3, 4, 5, 6, 9, 11, 12, 13]) if e.has("Diff_Res", *c)])
    for idx in [(5, 0, 1), (13, 0, 2)]:
        e.value("Diff_Res", idx, mean=0)
    e.value("Diff_RDQ", (2, 0, 3), mean=0)
    e.sd0("Syn_Var", [(16, 8)])
    e.sd0("Syn_Diff", [c for c in SYN_DIFF_ZERO_TP2 if c != (16, 7)] + [(16, 7)])
    e.value("Syn_Diff", (6, 1), mean=0)
    e.value("Syn_Diff", (7, 2), mean=0)
    e.sign("diff_prognose_vergleich_s", (11,), "pos")
    return e

# The constant item counts of the offender total sample in the middle of the
# inpatient treatment, in its results and in its changes.
WHOLE_ITEM_COUNTS_TP2 = [(4, 3, 7), (12, 3, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (14, 2, 3), (14, 2, 4),
                         (14, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7)]
WHOLE_CHANGE_ITEM_COUNTS_TP2 = [(2, 2, 3), (2, 2, 4), (2, 2, 7), (6, 2, 3), (6, 2, 4), (7, 2, 3), (7, 2, 4),
                                (7, 2, 7), (8, 2, 3), (14, 2, 3), (14, 2, 4), (14, 2, 7)]


def g9_k2():
    tests = [t for t in TESTS_NO_15 if t != 10]
    syn = synopsis("12:2-4; 15:7-12; 16; 17; 18")
    syn_diff = synopsis("2:6-7; 12:2-4; 15:3, 7-12; 16; 17; 18")
    e = element(2, 3429, ("0-23", "0-19, 21-23", "0-19, 21, 22", "0-11, 14-19, 21, 22"), tests, tests, syn,
                syn_diff, g=9, msi=msi("8"))
    tell(e, [
        ("Anam_RDQ", (0,), 104.493, 16.981, 75), ("Anam_Diff_RDQ", (22,), 0, 0, 13),
        ("Test_Res", (1, 0, 0), 128.632, 17.056, 68), ("Test_Res", (2, 2, 3), 23, 0, 33),
        ("Test_Res", (12, 1, 0), 34.364, 10.81, 11), ("Test_RDQ", (1, 0, 1), 86.309, 34.439, 68),
        ("Test_SSW", (11, 2, 4), -51.77, 31.316, 75), ("Diff_Res", (11, 4, 0), 0, 0, 75),
        ("Diff_Res", (12, 1, 0), -0.4, 8.154, 10), ("Diff_RDQ", (1, 0, 1), -8.303, 33.814, 66),
        ("prognose_vergleich_s", (8,), 38.919, 7.839, 74), ("prognose_vergleich_s", (10,), 56.586, 14.346, 75),
        ("prognose_vergleich_f", (10,), 57.036, 13.864, 75),
        ("diff_prognose_vergleich_s", (10,), -5.928, 10.554, 75), ("Syn_Var", (6, 1), 2, 0, 75),
        ("Syn_Var", (9, 2), 128129, 406080.712, 47), ("Syn_Diff", (9, 2), -38913.043, 265432.714, 46),
        ("MSI", (7, 0), 15.667, 3.792, 15)])
    for field, idx in (("Test_Res", (7, 3, 8)), ("Test_Res", (13, 2, 1)), ("Test_Res", (14, 1, 4)),
                       ("Diff_Res", (1, 0, 14)), ("Diff_Res", (4, 1, 7))):
        e.value(field, idx, mean=1)

    e.n_range = (10, 75)
    e.change_counts()
    ex = status_exceptions(50, 53, 35, None, 75, 75, 17)
    ex[1] += [({"Test_Res": "2-3", "Test_RDQ": "2-3:0", "Test_SSW": "2-3"}, 65),
              ({"Test_Res": "7:4", "Test_RDQ": "0:2-17; 1:0; 4-5:0"}, 67)]
    ex[4] = [(TWO, 12)]
    ex[12] = [(TWO, 11), ({"Test_SSW": "3:8-9"}, 11)]
    ex[14] = [({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 48)]
    test_counts(e, STATUS, per_test(
        {1: 68, 2: 33, 3: 33, 4: 11, 5: 12, 6: 14, 7: 18, 8: 15, 9: 13, 11: 52, 12: 12, 13: 12, 14: 51}, ex))
    ex = change_exceptions(47, 42, 34, None, 75, 75, 14)
    ex[1] += [({"Diff_Res": "0:0; 7:0", "Diff_SSW": "0:0; 7:0"}, 63),
              ({"Diff_Res": "2-3", "Diff_RDQ": "2-3:0", "Diff_SSW": "2-3"}, 59),
              ({"Diff_RDQ": "0:2-17; 1:0; 4-5:0"}, 65)]
    ex[4] = [(TWO_D, 12)]
    ex[12] = [(TWO_D, 10), ({"Diff_SSW": "3:8-9"}, 11)]
    ex[14] = [({"Diff_SSW": "0:0; 2:0-2,5-6; 3:0"}, 48)]
    test_counts(e, CHANGE, per_test(
        {1: 66, 2: 18, 3: 33, 4: 10, 5: 12, 6: 13, 7: 15, 8: 11, 9: 11, 11: 43, 12: 11, 13: 11, 14: 50}, ex))
    topic_counts(e, "Anam_RDQ", {"1-9, 11-22": (55, 75), "23": (16, 20), "10": (16, 25)})
    topic_counts(e, "Anam_RDQ_korr", {"0-9, 11-19": (55, 75), "10": (16, 25)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-9, 11-19, 21": (40, 75), "10": (13, 25)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-9, 11, 14-19": (40, 73), "10": (13, 25)})
    for field, low in (("prognose_vergleich_s", (43, 50)), ("prognose_vergleich_f", (38, 45)),
                       ("diff_prognose_vergleich_s", (34, 40)), ("diff_prognose_vergleich_f", (31, 38))):
        e.n_rule(e.matching(field, "1-10"), (60, 75), False, field)
        e.n_rule(e.matching(field, "11"), low, False, f"{field} 11")
    for field, rows in (("Syn_Var", {1: (23, 75), 2: (23, 30), 3: (23, 75), 4: (23, 70), 5: (23, 27),
                                     6: (23, 75), 7: (23, 28), 8: (70, 75), 9: (30, 70), 10: (23, 75),
                                     11: (23, 75), 12: (23, 27), 13: (23, 75), 14: (23, 40), 15: (23, 70)}),
                        ("Syn_Diff", {1: (20, 75), 2: (20, 30), 3: (20, 75), 4: (20, 70), 5: (20, 25),
                                      6: (20, 75), 7: (20, 27), 8: (68, 75), 9: (28, 70), 10: (20, 75),
                                      11: (20, 75), 12: (20, 24), 13: (20, 75), 14: (20, 24), 15: (20, 60)})):
        for where, band in rows.items():
            e.n_rule(e.matching(field, str(where)), band, False, f"{field} row {where}")
    field_bounds(e, {
        "Anam_RDQ": ((50, 156.484), (15.297, 70.076), (16, 75)),
        "Anam_RDQ_korr": ((50, 157.625), (15.297, 70.074), (16, 75)),
        "Anam_Diff_RDQ": ((-3.956, 80.907), (0, 75.506), (13, 75)),
        "Anam_Diff_RDQ_korr": ((-3.121, 80.233), (0, 75.871), (13, 73)),
        "Test_Res": ((-11.417, 254.118), (0, 53.192), (11, 75)),
        "Test_RDQ": ((43.735, 194.163), (13.153, 76.924), (11, 68)),
        "Test_SSW": ((-51.77, 188.959), (0.155, 44.355), (11, 75)),
        "Diff_Res": ((-15.652, 23.13), (0, 52.68), (10, 75)),
        "Diff_RDQ": ((-30.704, 26.609), (14.122, 78.548), (10, 66)),
        "Diff_SSW": ((-15.562, 13.387), (0.116, 49.82), (10, 75)),
        "prognose_vergleich_s": ((7.22, 58.628), (7.839, 24.595), (43, 75)),
        "prognose_vergleich_f": ((23.623, 67.264), (9.908, 27.21), (38, 75)),
        "diff_prognose_vergleich_s": ((-5.928, 3.81), (4.407, 11.777), (34, 75)),
        "diff_prognose_vergleich_f": ((-7.476, 3.282), (4.861, 27.334), (31, 75)),
        "Syn_Var": ((-46.053, 128129), (0, 406080.712), (23, 75)),
        "Syn_Diff": ((-38913.043, 43.821), (0, 265432.714), (20, 75)),
        "MSI": ((0.125, 20.533), (0.479, 10.85), (15, 17))})

    # deviations 0: those of group 4, the given one and a few more
    item_counts_sd0(e, WHOLE_ITEM_COUNTS_TP2)
    e.sd0_among("Test_Res", 8, c_cells(tests=tests, without=WHOLE_ITEM_COUNTS_TP2 + [(2, 2, 3)]), item_count_mean)
    item_counts_sd0(e, WHOLE_CHANGE_ITEM_COUNTS_TP2, "Diff_Res")
    e.sd0_among("Diff_Res", 7, [c for c in item_places([1, 3, 4, 5, 9, 11, 12, 13])
                                if e.has("Diff_Res", *c) and c not in WHOLE_CHANGE_ITEM_COUNTS_TP2])
    e.sd0("Syn_Var", [(3, 6)])
    e.sd0("Syn_Diff", [c for c in SYN_DIFF_ZERO_TP2 if c[0] != 16])
    e.sign("Test_Res", (12, 0, 2), "neg")
    e.sign("Syn_Var", (13, 4), "neg")
    e.sign("Anam_Diff_RDQ_korr", (5,), "neg")
    e.sign("diff_prognose_vergleich_s", (11,), "pos")
    e.sd0_among("Syn_Diff", 1, [(11, 2), (11, 3), (12, 5)])
    return e


def shape_follow_up(e):
    """Situation 1 of test 12 is never answered at the follow-up; situation 1
    of test 4 has too few changes, so its change row goes, and with it the
    remaining situation's deviation."""
    without_situation(e, 12, 1)
    drop_cells(e, CHANGE, 4, "1:0-10")
    e.drop("Diff_SSW", (4, 2, 0))


# The item counts that groups 4 and 8 show with deviation 0 at the follow-up.
ITEM_COUNTS_FOLLOW_UP = [(2, 2, 3), (3, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (8, 2, 3), (8, 2, 4),
                         (8, 2, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (12, 3, 7)]


def g9_k7():
    e = later_element(7, 3311, ("0-25", "0-19, 21-25", "0-23", "0-19, 21-23"),
                      [t for t in TESTS_NO_15 if t not in (5, 6, 10)], SYN_ALL_ROWS,
                      status_tests=TESTS_NO_15, g=9, shape=shape_follow_up)
    tell(e, [
        ("Anam_RDQ", (0,), 105.592, 18.556, 355), ("Anam_RDQ", (1,), 86.69, 33.858, 336),
        ("Test_Res", (1, 0, 0), 130.49, 20.217, 53), ("Test_Res", (1, 7, 10), 0, 0, 53),
        ("Test_RDQ", (1, 0, 1), 92.868, 34.961, 53), ("Test_SSW", (1, 0, 0), -10.018, 10.843, 53),
        ("Diff_Res", (1, 0, 0), 10.286, 20.81, 49), ("prognose_vergleich_s", (10,), 54.968, 15.902, 355),
        ("prognose_vergleich_f", (10,), 59.951, 16.076, 355),
        ("diff_prognose_vergleich_s", (10,), -5.369, 11.107, 354), ("Syn_Var", (1, 1), 5.701, 3.114, 355),
        ("MSI", (1, 0), 4.355, 2.164, 76), ("MSI", (8, 1), 4.485, 8.5, 33)])

    e.n_range = (11, 355)
    e.change_counts()
    ex = status_exceptions(38, 28, 22, 11, 355, 260, 30)
    ex[4] = [(TWO, 12)]
    test_counts(e, STATUS, per_test(
        {1: 53, 2: 150, 3: 35, 4: 16, 5: 18, 6: 40, 7: 18, 8: 18, 9: 18, 10: 18, 11: 250, 12: 18, 13: 14,
         14: 38}, ex))
    ex = change_exceptions(36, 26, 21, None, 355, 255, 28)
    test_counts(e, CHANGE, per_test(
        {1: 49, 2: 140, 3: 33, 4: 14, 7: 16, 8: 11, 9: 15, 11: 230, 12: 15, 13: 12, 14: 33}, ex))
    topic_counts(e, "Anam_RDQ", {"1-9, 11-23": (290, 354), "24-25": (290, 354), "10": (80, 85)})
    topic_counts(e, "Anam_RDQ_korr", {"1-9, 11-19": (290, 354), "10": (80, 85)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-9, 11-20": (250, 285), "21-22": (250, 285), "23": (11, 19),
                                      "10": (60, 75)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-9, 11-19": (250, 285), "10": (60, 75)})
    for field, band in (("prognose_vergleich_s", (200, 355)), ("prognose_vergleich_f", (250, 355)),
                        ("diff_prognose_vergleich_s", (150, 354)), ("diff_prognose_vergleich_f", (200, 354))):
        e.n_rule(e.matching(field), band, False, field)
    for field, factor in (("Syn_Var", 355), ("Syn_Diff", 340)):
        for r, (lo, hi) in scaled(SYN_ROWS_TP1, factor / SYN_ROWS_TP1[1][1]).items():
            where = "12:1,5-7" if r == 12 else str(r)
            e.n_rule(e.matching(field, where), (max(lo // 3, 11), hi if r != 1 else 355), False, f"{field} row {r}")
        e.n_rule(e.matching(field, "12:2-4"), (11, 18), False, f"{field} legal status")
    msi_counts(e, (60, 80), 33)
    e.bound("Anam_RDQ", n=(80, 355))
    e.bound("MSI", n=(33, 80))

    # deviations 0: the zero places, the item counts of groups 4 and 8 and
    # nine more; the change fields' item places of the same tests and more
    item_counts_sd0(e, ITEM_COUNTS_FOLLOW_UP)
    e.sd0_among("Test_Res", 9, c_cells(tests=TESTS_NO_15, without=ITEM_COUNTS_FOLLOW_UP), item_count_mean)
    same = [c for c in item_places([2, 3, 8, 12, 14]) if e.has("Diff_Res", *c)]
    item_counts_sd0(e, same, "Diff_Res")
    e.sd0_among("Diff_Res", 16 - len(same), [c for c in item_places([1, 4, 7, 9, 11, 13]) if e.has("Diff_Res", *c)])
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0_among("Syn_Var", 1, [(16, 6), (16, 23)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT)
    return e


def shape_inpatient_end(e):
    """Situation 1 of test 12 has too few results at the end of the inpatient
    treatment, though enough changes; scale 6 and 10 of test 5 and the
    fifth subscale of test 11 give no quotient or no result."""
    drop_cells(e, ("Test_Res", "Test_SSW"), 12, "1:0-10")
    e.drop("Test_RDQ", (12, 1, 0))
    for field in ("Test_SSW", "Diff_SSW"):
        e.drop(field, (12, 2, 0))
    e.drop("Diff_SSW", (12, 1, 0))
    for field in ("Test_Res", "Diff_Res"):
        e.drop(field, (11, 4, 4))
    for field in ("Test_RDQ", "Diff_RDQ"):
        for d in (6, 10):
            e.drop(field, (5, 0, d))


def g9_k3():
    tests = [t for t in TESTS_NO_15 if t != 10]
    syn = synopsis("12:2-4; 16:9")
    e = element(3, 3522, ("0-24", "0-19, 21-24", "0-21", "0-12, 14-19, 21"), tests, tests, syn, syn, g=9,
                msi=msi("1; 2:8; 5-8"), shape=shape_inpatient_end)
    tell(e, [
        ("Anam_RDQ", (0,), 101.369, 15.072, 84), ("Anam_RDQ", (22,), 108.4, 45.152, 10),
        ("Anam_RDQ", (24,), 89.756, 36.923, 41), ("Anam_RDQ_korr", (0,), 106.815, 16.834, 81),
        ("Anam_Diff_RDQ", (4,), -5.587, 35.528, 75), ("Anam_Diff_RDQ_korr", (12,), 27.5, 71.151, 10),
        ("Test_Res", (1, 0, 0), 123.78, 19.71, 59), ("Test_Res", (1, 7, 4), 251.695, 26.581, 59),
        ("Test_Res", (12, 0, 2), -11.68, 35.463, 25), ("Test_Res", (5, 5, 10), 1, 1.696, 17),
        ("Test_Res", (2, 2, 3), 23, 0, 30), ("Test_Res", (3, 4, 0), 0, 0, 52),
        ("Test_Res", (11, 2, 3), 2.195, 2.486, 87), ("Test_RDQ", (1, 0, 1), 89.661, 38.276, 59),
        ("Test_RDQ", (7, 0, 7), 191.25, 27.474, 40), ("Test_RDQ", (11, 1, 0), 150.527, 34.298, 55),
        ("Test_SSW", (1, 0, 0), -8.922, 10.188, 59), ("Test_SSW", (7, 3, 5), 1, 1.504, 40),
        ("Test_SSW", (12, 0, 2), -44.116, 25.532, 25), ("Diff_Res", (1, 0, 0), 4.716, 15.67, 67),
        ("Diff_Res", (1, 9, 0), 0, 0, 67), ("Diff_Res", (12, 1, 0), -0.9, 4.654, 10),
        ("Diff_RDQ", (1, 0, 1), -2.552, 35.024, 67), ("Diff_RDQ", (12, 1, 0), 4.5, 11.385, 10),
        ("Diff_SSW", (1, 0, 0), -0.811, 9.662, 67), ("Diff_SSW", (9, 0, 4), 1, 20.517, 40),
        ("prognose_vergleich_s", (10,), 57.863, 15.82, 86), ("prognose_vergleich_f", (10,), 54.192, 14.154, 87),
        ("diff_prognose_vergleich_s", (10,), -2.985, 10.352, 86),
        ("diff_prognose_vergleich_f", (10,), 3.072, 10.297, 87),
        ("Syn_Var", (9, 2), 67573.302, 272544.98, 53), ("Syn_Var", (3, 6), 0, 0, 87),
        ("Syn_Var", (12, 1), 2018.414, 3.47, 56), ("Syn_Diff", (17, 4), -10648.625, 22892.037, 16),
        ("MSI", (2, 0), 11.9, 9.994, 10), ("MSI", (4, 4), 0.4, 0.843, 10)])
    e.value("Diff_Res", (7, 0, 7), mean=0, sd=29.295, n=40)
    e.value("diff_prognose_vergleich_s", (3,), mean=1.887)

    e.n_range = (10, 87)
    # a termination interview takes the previous interview's test difference
    e.change_counts(tests="free", others="le")
    ex = status_exceptions(50, 38, 30, None, 87, 83, 15)
    ex[1].append(({"Test_RDQ": "1:0"}, 54))
    test_counts(e, STATUS, per_test(
        {1: 59, 2: 30, 3: 52, 4: 15, 5: 17, 6: 18, 7: 40, 8: 15, 9: 15, 11: 55, 12: 25, 13: 15, 14: 61}, ex))
    ex = change_exceptions(50, 38, 28, None, 87, 83, 12)
    ex[12] = [(TWO_D, 10)]
    test_counts(e, CHANGE, per_test(
        {1: 67, 2: 20, 3: 40, 4: 12, 5: 17, 6: 15, 7: 40, 8: 12, 9: 40, 11: 40, 12: 12, 13: 14, 14: 55}, ex))
    topic_counts(e, "Anam_RDQ", {"1-21, 23": (40, 85)})
    topic_counts(e, "Anam_RDQ_korr", {"1-19": (40, 81)})
    topic_counts(e, "Anam_Diff_RDQ", {"0-3, 5-21": (16, 85)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"0-11, 14-19, 21": (30, 79)})
    for field, band in (("prognose_vergleich_s", (44, 87)), ("prognose_vergleich_f", (49, 87)),
                        ("diff_prognose_vergleich_s", (35, 87)), ("diff_prognose_vergleich_f", (41, 87))):
        e.n_rule(e.matching(field), band, False, field)
    syn_counts(e, "Syn_Var", 87 / SYN_ROWS_TP1[1][1], legal_status=None)
    syn_counts(e, "Syn_Diff", 87 / SYN_ROWS_TP1[1][1], rows={17: (12, 23)})
    e.n_rule(e.matching("MSI"), 10, True, "MSI")
    field_bounds(e, {
        "Anam_RDQ": ((60.059, 152.957), (15.072, 63.811), (10, 85)),
        "Anam_RDQ_korr": ((56.72, 150.91), (16.834, 64.51), (10, 81)),
        "Anam_Diff_RDQ": ((-5.587, 50.212), (10.709, 69.66), (16, 85)),
        "Anam_Diff_RDQ_korr": ((-5.892, 55.633), (12.767, 71.151), (10, 79)),
        "Test_Res": ((-11.68, 251.695), (0, 48.89), (15, 87)),
        "Test_RDQ": ((56.797, 191.25), (17.055, 70.866), (15, 61)),
        "Test_SSW": ((-44.116, 186.948), (0.145, 39.329), (15, 83)),
        "Diff_Res": ((-20.053, 21.52), (0, 55.323), (10, 87)),
        "Diff_RDQ": ((-20.263, 23.64), (11.385, 67.782), (10, 67)),
        "Diff_SSW": ((-11.924, 13.498), (0.148, 44.709), (10, 83)),
        "prognose_vergleich_s": ((6.429, 57.863), (8.342, 24), (44, 87)),
        "prognose_vergleich_f": ((20.343, 64.074), (10.43, 28.406), (49, 87)),
        "diff_prognose_vergleich_s": ((-2.985, 1.887), (5.4, 10.352), (35, 87)),
        "diff_prognose_vergleich_f": ((-7.398, 3.072), (5.722, 25.511), (41, 87)),
        "Syn_Var": ((-10549.125, 67573.302), (0, 272544.98), (10, 87)),
        "Syn_Diff": ((-10648.625, 423.746), (0, 22892.037), (10, 87)),
        "MSI": ((0.2, 11.9), (0.422, 9.994), (10, 10))})

    # deviations 0: the zero places, the item counts that every interview of
    # group 4 answered completely, the given one and twelve more of the 26;
    # in the changes those of the same four tests and ten more
    complete = [c for c in COMPLETE_AT_INPATIENT_END if c[0] != 15]
    item_counts_sd0(e, complete)
    e.sd0_among("Test_Res", 12, c_cells(tests=tests, without=complete + [(2, 2, 3)]), item_count_mean)
    same = [c for c in item_places([7, 8, 9, 14]) if e.has("Diff_Res", *c)]
    item_counts_sd0(e, same, "Diff_Res")
    e.sd0_among("Diff_Res", 19 - len(same), [c for c in item_places([1, 2, 3, 4, 5, 6, 11, 12, 13])
                                             if e.has("Diff_Res", *c)])
    for idx in [(2, 0, 5), (3, 1, 4), (5, 2, 3), (6, 0, 2), (9, 0, 1), (11, 1, 2), (13, 0, 3), (14, 0, 5)]:
        e.value("Diff_Res", idx, mean=0)
    e.value("Diff_RDQ", (2, 0, 3), mean=0)
    e.value("Diff_SSW", (3, 0, 2), mean=0)
    e.sd0("Syn_Var", SYN_VAR_ZERO_TP2)
    e.sd0_among("Syn_Var", 2, [c for c in SYN_ZERO_CANDIDATES if c not in SYN_VAR_ZERO_TP2])
    e.value("Syn_Var", (16, 10), mean=1)
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_TP2)
    e.sd0_among("Syn_Diff", 4, [c for c in SYN_ZERO_CANDIDATES if c not in SYN_DIFF_ZERO_TP2])
    e.value("Syn_Diff", (6, 1), mean=0)
    for idx in [(3, 2), (4, 1)]:
        e.value("MSI", idx, mean=1)
    return e


def tests_1_to_3_domains(e):
    """In tests 1 to 3 the domains "DIS", "ANT", "ENT", "ANA" and "PSY" each
    gather one scale, so row S+2 columns 3, 4, 5, 6, 7 repeat the deficit
    shares of scales 3, 5, 6, 12 and 4 in row S+3."""
    for t in (1, 2, 3):
        s = SITUATIONS[t]
        for d, scale in zip((3, 4, 5, 6, 7), (3, 5, 6, 12, 4)):
            e.same("Test_Res", (t, s + 2, d), "Test_Res", (t, s + 3, scale))


def test_15_rows(e):
    """Test 15 has one situation and its six scales are the six domains:
    columns 1 to 6 of its rows 0, 3 and 4 hold the same deficit shares."""
    for c in range(1, 7):
        e.same("Test_Res", (15, 0, c), "Test_Res", (15, 3, c))
        e.same("Test_Res", (15, 0, c), "Test_Res", (15, 4, c))
    same_ssw_15(e)


NEGATED = (4, 6, 7, 8, 9, 10, 12, 13, 14)


def value_kinds(e, res, ssw):
    """The mean ranges of the test fields by kind of cell: res and ssw
    {kind: ((lo, hi), ends)}, ends the two cells that take lo and hi."""
    def res_kind(t, r, c):
        s = SITUATIONS[t]
        if r == 0:
            return "rdq" if c == 0 else "scale negated" if t in NEGATED else "scale"
        if r <= s:
            return "situation share" if c == 0 else "situation negated" if t in NEGATED else "situation"
        if r == s + 1:
            return {1: "mean answer", 2: "answer deviation", 5: "resource share", 6: "deficit share"}.get(c)
        if r == s + 2 and t not in (9, 10):
            return "domain" if 1 <= c <= 7 else "grade" if c == 8 else None
        return "scale deficit" if r == s + 3 and c >= 1 else None

    def ssw_kind(t, r, c):
        s = SITUATIONS[t]
        if r == 0:
            return "scale" if c >= 1 else None
        if r <= s:
            return "situation share" if c == 0 else "situation"
        if r == s + 1:
            return "item counts" if c in (3, 4) else "summary"
        return "domain" if c >= 1 else None
    for field, kind_of, table in (("Test_Res", res_kind, res), ("Test_SSW", ssw_kind, ssw)):
        kinds = {}
        for c in e.matching(field):
            kinds.setdefault(kind_of(*c.idx), []).append(c.idx)
        for kind, ((lo, hi), ends) in table.items():
            e.bound_cells(field, kinds[kind], mean=(lo, hi))
            for idx, m in zip(ends, (lo, hi)):
                if idx is not None:
                    e.value(field, idx, mean=m)


# The synopsis facets that count every interview of the outpatient middle.
ALL_INTERVIEWS_TP5 = [(1, 1), (3, 1), (3, 6), (3, 7), (3, 8), (6, 1), (8, 1), (10, 4), (10, 5), (12, 5)] + \
    [(10, c) for c in range(8, 17)] + [(13, 4), (13, 6)]


def g9_k5():
    e = element(5, 3719, ("0-23", "0-19, 21-23", "0-23", "0-19, 21-23"), OFFENDER_TESTS, TESTS_NO_15,
                SYN_ALL_ROWS, SYN_ALL_ROWS, g=9, rdq_repeat_except=(9,))
    e.sign("Syn_Var", (18, 11), "neg")
    tell(e, [
        ("Anam_RDQ", (0,), 112.72, 14.358, 272), ("Anam_RDQ_korr", (0,), 113.069, 15.466, 260),
        ("Anam_Diff_RDQ", (0,), 9.584, 13.181, 272), ("Anam_Diff_RDQ_korr", (0,), 12.418, 13.813, 237),
        ("Anam_RDQ", (8,), 128.974, 62.273, 266), ("Anam_RDQ_korr", (8,), 133.264, 61.242, 257),
        ("Anam_Diff_RDQ", (8,), 74.767, 71.812, 266), ("Anam_Diff_RDQ_korr", (8,), 78.61, 68.599, 223),
        ("Anam_RDQ", (20,), 139.028, 26.205, 245), ("Anam_Diff_RDQ", (20,), 3.095, 26.887, 95),
        ("Anam_RDQ", (23,), 87.221, 15.555, 86), ("Anam_RDQ_korr", (23,), 87.221, 15.555, 86),
        ("Anam_Diff_RDQ", (23,), 11.406, 23.118, 32), ("Anam_Diff_RDQ_korr", (23,), 11.406, 23.118, 32),
        ("prognose_vergleich_s", (1,), 39.838, 10.958, 273), ("prognose_vergleich_s", (10,), 49.667, 15.462, 273),
        ("prognose_vergleich_f", (1,), 39.835, 11.045, 270), ("prognose_vergleich_f", (11,), 66.143, 18.739, 269),
        ("diff_prognose_vergleich_s", (5,), -8.916, 17.753, 243),
        ("diff_prognose_vergleich_f", (1,), -4.346, 8.058, 273),
        ("diff_prognose_vergleich_f", (5,), -10.48, 17.232, 205),
        ("MSI", (1, 1), 22.778, 7.351, 90), ("MSI", (2, 0), 11.98, 9.028, 98), ("MSI", (4, 4), 0.071, 0.329, 98),
        ("MSI", (8, 1), 1.03, 5.04, 33), ("MSI", (7, 0), 14.91, 3.025, 89), ("MSI", (3, 5), 0.48, 0.828, 98),
        ("Test_Res", (1, 7, 0), 125.838, 19.36, 247), ("Test_Res", (1, 7, 1), 0.782, 0.356, 247),
        ("Test_Res", (1, 7, 2), 0.801, 0.189, 247), ("Test_Res", (1, 7, 3), 124.777, 12.646, 247),
        ("Test_Res", (1, 7, 4), 244.13, 24.742, 247), ("Test_Res", (1, 7, 5), 33.887, 11.329, 247),
        ("Test_Res", (1, 7, 6), 22.048, 13.229, 247), ("Test_Res", (1, 7, 7), 20.769, 22.479, 247),
        ("Test_Res", (1, 7, 8), 21.529, 11.122, 247), ("Test_Res", (1, 7, 9), 17.012, 5.652, 247),
        ("Test_Res", (1, 7, 10), 0, 0, 247), ("Test_Res", (1, 0, 0), 125.838, 19.36, 247),
        ("Test_Res", (1, 8, 0), 22.048, 13.229, 247),
        ("Test_Res", (6, 3, 0), 16.896, 13.042, 87), ("Test_Res", (6, 3, 1), 17.552, 13.558, 87),
        ("Test_Res", (6, 3, 2), 17.414, 13.37, 87), ("Test_Res", (6, 3, 3), 19.908, 16.073, 87),
        ("Test_Res", (6, 3, 4), 19.816, 16.784, 87), ("Test_Res", (6, 3, 5), 19.713, 16.686, 87),
        ("Test_Res", (6, 3, 6), 14.931, 12.268, 87), ("Test_Res", (6, 3, 7), 19.966, 15.509, 87),
        ("Test_Res", (6, 3, 8), 1.448, 1.469, 87),
        ("Test_Res", (11, 2, 0), 155.428, 39.1, 250), ("Test_Res", (11, 2, 1), 0.852, 0.377, 250),
        ("Test_Res", (11, 2, 2), 1.3, 0.779, 250), ("Test_Res", (11, 2, 3), 3.535, 2.28, 273),
        ("Test_Res", (11, 2, 4), 10.604, 6.84, 273), ("Test_Res", (11, 2, 5), 64.476, 23.635, 250),
        ("Test_Res", (11, 2, 6), 16.388, 16.357, 250), ("Test_Res", (11, 2, 7), 10.604, 6.84, 273),
        ("Test_Res", (11, 4, 0), 0, 0, 273), ("Test_Res", (11, 4, 3), 15.072, 17.272, 193),
        ("Test_Res", (15, 0, 1), 27.928, 22.916, 14), ("Test_Res", (2, 2, 3), 23, 0, 207),
        ("Test_Res", (6, 2, 3), 11.804, 1.302, 87), ("Test_Res", (9, 0, 0), 174.692, 28.763, 169),
        ("Test_RDQ", (1, 0, 1), 88.611, 39.076, 247), ("Test_RDQ", (1, 0, 13), 56.575, 47.839, 247),
        ("Test_RDQ", (7, 0, 7), 192.741, 27.731, 193), ("Test_RDQ", (12, 1, 0), 115.034, 24.533, 29),
        ("Test_RDQ", (12, 2, 0), 154.521, 23.377, 165), ("Test_RDQ", (11, 1, 0), 155.428, 39.1, 250),
        ("Test_RDQ", (4, 1, 0), 149.476, 28.503, 63), ("Test_RDQ", (5, 0, 5), 116.035, 22.649, 85),
        ("Test_RDQ", (5, 0, 7), 120.329, 28.399, 85), ("Test_RDQ", (9, 1, 0), 174.841, 28.744, 170),
        ("Test_SSW", (1, 0, 0), -15.993, 9.538, 247), ("Test_SSW", (1, 1, 1), -0.05, 2.063, 245),
        ("Test_SSW", (1, 7, 4), 192.698, 27.879, 247), ("Test_SSW", (12, 0, 2), -54.445, 44.659, 165),
        ("Test_SSW", (4, 1, 0), 3.847, 5.487, 62), ("Test_SSW", (4, 2, 0), -3.847, 5.487, 62),
        ("Test_SSW", (15, 0, 1), 7.167, 16.5, 14), ("Test_SSW", (9, 3, 0), -7.886, 12.429, 169),
        ("Test_SSW", (2, 2, 8), -6.777, 4.247, 207), ("Test_SSW", (13, 1, 3), 1, 1.998, 85),
        ("Diff_Res", (1, 0, 0), 5.512, 15.801, 246), ("Diff_Res", (1, 0, 1), -2.36, 14.576, 247),
        ("Diff_Res", (1, 0, 2), -2.599, 13.573, 247), ("Diff_Res", (1, 0, 3), -4.263, 13.727, 247),
        ("Diff_Res", (1, 0, 4), -3.287, 13.88, 247),
        ("Diff_Res", (1, 7, 10), 0, 0, 247), ("Diff_Res", (11, 2, 3), 0.348, 2.531, 273),
        ("Diff_Res", (13, 1, 2), 1, 3.916, 79), ("Diff_Res", (11, 4, 3), -0.736, 17.858, 148),
        ("Diff_Res", (9, 2, 2), 0, 0.388, 131), ("Diff_Res", (12, 1, 10), 0, 2.16, 28),
        ("Diff_RDQ", (1, 0, 1), -2.822, 40.011, 247), ("Diff_RDQ", (1, 0, 2), -5.518, 50.415, 247),
        ("Diff_RDQ", (1, 0, 3), -5.02, 45.987, 247), ("Diff_RDQ", (1, 0, 4), 1.105, 46.054, 247),
        ("Diff_RDQ", (1, 1, 0), 3.767, 21.683, 245), ("Diff_RDQ", (1, 2, 0), 4.89, 20.445, 246),
        ("Diff_RDQ", (1, 3, 0), 6.605, 26.557, 243), ("Diff_RDQ", (1, 4, 0), 6.98, 20.349, 244),
        ("Diff_RDQ", (1, 5, 0), 8.176, 23.069, 244), ("Diff_RDQ", (1, 6, 0), 1.876, 22.013, 81),
        ("Diff_RDQ", (11, 1, 0), 12.324, 35.149, 241),
        ("Diff_SSW", (4, 3, 0), 2.49, 19.242, 176), ("Diff_SSW", (4, 3, 1), -0.014, 0.237, 176),
        ("Diff_SSW", (4, 3, 2), 0.018, 0.168, 176), ("Diff_SSW", (4, 3, 3), -14.611, 13.408, 176),
        ("Diff_SSW", (4, 3, 4), -15.111, 14.678, 176), ("Diff_SSW", (4, 3, 5), -0.241, 13.216, 176),
        ("Diff_SSW", (4, 3, 6), -1.81, 9.568, 176), ("Diff_SSW", (4, 3, 7), -0.602, 3.792, 176),
        ("Diff_SSW", (4, 3, 8), 1, 4.59, 176), ("Diff_SSW", (4, 3, 9), 0.974, 2.817, 176),
        ("Diff_SSW", (4, 1, 0), 1.905, 5.538, 58), ("Diff_SSW", (4, 2, 0), -1.905, 5.538, 58),
        ("Syn_Var", (1, 1), 2.594, 1.72, 273), ("Syn_Var", (3, 1), 40.636, 11.3, 273),
        ("Syn_Var", (9, 2), 61328.857, 273241.316, 210), ("Syn_Var", (10, 5), -31.579, 18.776, 273),
        ("Syn_Var", (14, 1), 87.787, 60.514, 202), ("Syn_Var", (14, 8), 102.194, 57.973, 186),
        ("Syn_Var", (16, 9), -0.366, 3.176, 41), ("Syn_Var", (11, 6), 2.317, 0.755, 126),
        ("Syn_Var", (3, 6), 0, 0, 273), ("Syn_Var", (16, 23), 0, 0, 66),
        ("Syn_Var", (18, 16), 59.346, 39.532, 86),
        ("Syn_Diff", (1, 1), 2.594, 1.72, 273), ("Syn_Diff", (3, 1), 2.594, 1.72, 273),
        ("Syn_Diff", (13, 1), 0, 0, 268), ("Syn_Diff", (14, 1), 8.228, 59.343, 175),
        ("Syn_Diff", (15, 7), -53.06, 35.456, 83), ("Syn_Diff", (3, 4), 0, 0.362, 214),
        ("Syn_Diff", (18, 16), -7.16, 27.398, 86)])
    # the extremes that the ranges name by their cells
    e.value("Anam_RDQ", (17,), mean=49.338)
    e.value("Anam_RDQ", (5,), mean=151.098)
    e.value("Anam_Diff_RDQ", (12,), mean=-4.5)
    e.value("Anam_Diff_RDQ_korr", (13,), mean=-4.185, n=27)
    e.value("Anam_Diff_RDQ_korr", (3,), n=240)
    e.value("Anam_RDQ_korr", (3,), n=270)
    e.value("Test_Res", (12, 0, 2), mean=-11.497)
    e.value("Syn_Var", (18, 4), mean=175.372)
    e.value("Syn_Var", (15, 2), sd=769.245)
    e.value("Syn_Diff", (9, 2), mean=2712.648, sd=20434.89)
    e.value("Syn_Diff", (10, 5), mean=-13.469)
    e.value("Syn_Diff", (18, 3), mean=36.332)
    e.value("Syn_Diff", (16, 2), sd=56.045)
    e.same("Syn_Var", (1, 1), "Syn_Diff", (3, 1))
    tests_1_to_3_domains(e)
    test_15_rows(e)

    e.n_range = (13, 273)
    # every count of a change stays within its status cell, but the
    # therapist-side prognosis changes of scales 1 and 2
    e.change_counts(free=[("diff_prognose_vergleich_f", (1,)), ("diff_prognose_vergleich_f", (2,))])
    # where a test's counts spread over a few interviews, its strengths and
    # weaknesses take the lower ones: a deviation needs the tableau value
    # it is formed from, so it never counts more than that cell
    ex = status_exceptions(114, 245, 244, 68, 273, 273, 193)
    ex[1] = [({"Test_SSW": "*"}, 244)] + ex[1] + [({"Test_SSW": "0:0; 7:0,4"}, 247), ({"Test_SSW": "1:1"}, 245)]
    ex[4] = [({"Test_Res": "*", "Test_RDQ": "*"}, (181, 182)), ({"Test_SSW": "*"}, (180, 181)),
             ({"Test_Res": "5:1-10"}, 180),
             ({"Test_Res": "0:0; 3:0", "Test_SSW": "0:0; 3:0"}, 182),
             ({"Test_Res": "1:0-5"}, 63), ({"Test_Res": "1:6-10"}, 64), ({"Test_RDQ": "1:0"}, 63),
             ({"Test_SSW": "1:1-5"}, (62, 63)), ({"Test_SSW": "1:6-10"}, (62, 64)), ({"Test_SSW": "1:0; 2:0"}, 62)]
    ex[5] = [({"Test_Res": "*"}, (84, 85)), ({"Test_RDQ": "*"}, (83, 85)), ({"Test_SSW": "*"}, (83, 84)), ({"Test_Res": "8:1-10"}, 83),
             ({"Test_Res": "0:5,7", "Test_SSW": "0:5,7"}, 85)]
    ex[6] = [({"Test_Res": "*"}, (86, 87)), ({"Test_RDQ": "*"}, (85, 87)), ({"Test_SSW": "*"}, (85, 86)),
             ({"Test_Res": "4:1-4"}, 85),
             ({"Test_SSW": "2:6; 3"}, 87)]
    ex[9] = [({"Test_Res": "*"}, (169, 170)), ({"Test_RDQ": "*"}, (169, 170)), ({"Test_SSW": "*"}, 169),
             ({"Test_Res": "1", "Test_SSW": "1"}, 170), ({"Test_RDQ": "1:0"}, 170)]
    ex[12] = [(TWO, 29)]
    ex[3] = [({"Test_SSW": "*"}, (238, 239))]
    ex[13] = [({"Test_Res": "*"}, (86, 90)), ({"Test_RDQ": "*"}, (85, 90)), ({"Test_SSW": "*"}, (85, 86)),
              ({"Test_Res": "4:1-4"}, 85),
              ({"Test_Res": "2:6; 3:0", "Test_SSW": "2:6; 3:0"}, 90)]
    ex[14] = [({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 242)]
    ex[15] = [({"Test_SSW": "*"}, 13), ({"Test_SSW": "0:1; 3:1"}, 14)]
    test_counts(e, STATUS, per_test(
        {1: (244, 247), 2: 207, 3: 239, 4: 181, 5: 84, 6: 86, 7: 193, 8: 182, 9: 170,
         10: 76, 11: 250, 12: 165, 13: 86, 14: 246, 15: (13, 14)}, ex))
    e.value("Test_Res", (1, 1, 1), n=246)
    ex = change_exceptions(81, 244, 243, 33, 273, 273, 148)
    # each change field reaches the ends of its test's counts
    for t, band in ((1, (243, 247)), (5, (71, 74)), (6, (74, 75)), (9, (130, 131)), (10, (33, 39)),
                    (12, (157, 158)), (13, (78, 82))):
        ex[t] = [({"Diff_RDQ": "*"}, band), ({"Diff_SSW": "*"}, band)] + ex.get(t, [])
    ex[4] = [({"Diff_SSW": "*"}, (173, 176)), ({"Diff_RDQ": "*"}, (174, 176)), ({"Diff_Res": "1"}, (59, 60)), ({"Diff_RDQ": "1:0"}, 59),
             ({"Diff_SSW": "1"}, (58, 60)), ({"Diff_SSW": "2:0"}, 58)]
    ex[3] = [({"Diff_SSW": "*"}, (229, 230))]
    ex[12] += [(TWO_D, 28), ({"Diff_SSW": "3:8-9"}, 146)]
    ex[14] = [({"Diff_SSW": "*"}, (240, 244))]
    test_counts(e, CHANGE, per_test(
        {1: (243, 247), 2: 200, 3: 230, 4: (173, 176), 5: (71, 74), 6: (74, 75), 7: 153, 8: 107, 9: (130, 131),
         10: (34, 39), 11: 241, 12: (157, 158), 13: (78, 82), 14: 244}, ex))
    # topic 10: with the few offenders without a relapse who fill it, the
    # smallest counts of the offender sample
    topic_counts(e, "Anam_RDQ", {"1-7, 9, 11-19, 21": (230, 271), "22": (95, 100), "10": (87, 100)})
    topic_counts(e, "Anam_RDQ_korr", {"1-2, 4-7, 9, 11-19": (220, 269), "10": (87, 100)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-7, 9, 11-19": (200, 262), "21": (150, 230), "22": (60, 90),
                                      "10": (40, 100)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-2, 4-7, 9, 11-12, 14-19": (150, 239), "10": (40, 100)})
    # the prognosis counts: the two sides agree on scales 4 and 10 only; with
    # those of the offenders without a relapse they add up to the offender
    # sample's, its smallest and largest among them
    for field, counts in (("prognose_vergleich_s", (273, 265, 267, 273, 250, 225, 255, 260, 203, 273, 210)),
                          ("prognose_vergleich_f", (270, 270, 243, 273, 255, 268, 204, 262, 183, 273, 269)),
                          ("diff_prognose_vergleich_s", (270, 262, 260, 273, 243, 220, 250, 255, 200, 273, 146)),
                          ("diff_prognose_vergleich_f", (273, 273, 240, 273, 205, 265, 170, 258, 175, 271, 150))):
        for k, n in enumerate(counts, 1):
            e.value(field, (k,), n=n)
    e.n_rule([c for c in e.matching("Syn_Var") if c.idx in ALL_INTERVIEWS_TP5], 273, True, "Syn_Var all interviews")
    e.n_rule([c for c in e.matching("Syn_Var", "1; 3; 6; 8; 10; 11; 13") if c.idx not in ALL_INTERVIEWS_TP5],
             (42, 272), False, "Syn_Var beside them")
    for field in ("Syn_Var", "Syn_Diff"):
        # the legal status (row 12 columns 2 to 4): the offenders with a
        # relapse make up most of the offender sample's few counts there
        legal = (42, 75) if field == "Syn_Var" else (42, 68)
        for where, band in (("2", (42, 100)), ("4", (42, 150)), ("5", (42, 100)), ("7", (42, 200)),
                            ("9", (42, 215)), ("12:1-4,6-7", (42, 200)), ("12:2-4", legal),
                            ("13:1-3", (42, 272)), ("15:1-6", (42, 160)), ("17", (42, 50))):
            e.n_rule(e.matching(field, where), band, False, f"{field} row {where}")
    for where, n in (("14:1-7", "202-203"), ("14:8-14", (183, 186)), ("15:7-12", 83), ("16:1-8,10-24", 66),
                     ("16:9", 41), ("18:1-10,12-16", 86), ("18:11", 78)):
        e.n_rule(e.matching("Syn_Var", where), n, True, f"Syn_Var {where}")
    for where, band in (("14", (150, 183)), ("15:7-12", (60, 83)), ("16:1-8,10-24", (50, 66)),
                        ("18:1-10,12-16", (70, 86)), ("18:11", (60, 78))):
        e.n_rule(e.matching("Syn_Diff", where), band, False, f"Syn_Diff {where}")
    e.n_rule(e.matching("Syn_Diff", "16:9"), 41, True, "Syn_Diff [16,9]")
    msi_n = {"1": (81, 90), "2-5": 98, "6:0,4": 97, "6:1-3": 98, "7:0": 89, "8:1": 33}
    for where, n in msi_n.items():
        e.n_rule(e.matching("MSI", where), n, True, f"MSI {where}")
    field_bounds(e, {
        "Anam_RDQ": ((49.338, 151.098), (14.358, 63.441), (86, 272)),
        "Anam_RDQ_korr": ((50.158, 151.323), (15.466, 63.997), (86, 270)),
        "Anam_Diff_RDQ": ((-4.5, 74.767), (6.354, 71.812), (32, 272)),
        "Anam_Diff_RDQ_korr": ((-4.185, 78.61), (6.354, 68.599), (27, 240)),
        "Test_Res": ((-11.497, 244.13), (0, 52.129), (13, 273)),
        "Test_RDQ": ((56.575, 192.741), (16.433, 65.261), (29, 250)),
        "Test_SSW": ((-54.445, 192.698), (0.137, 44.659), (13, 273)),
        "Diff_Res": ((-23.164, 29.329), (0, 57.185), (28, 273)),
        "Diff_RDQ": ((-18.78, 34.234), (16.264, 81.367), (28, 247)),
        "Diff_SSW": ((-16.351, 13.37), (0.134, 39.261), (28, 273)),
        "prognose_vergleich_s": ((12.621, 61.406), (8.519, 22.349), (203, 273)),
        "prognose_vergleich_f": ((19.709, 66.143), (10.009, 21.788), (183, 273)),
        "diff_prognose_vergleich_s": ((-8.916, 3.411), (6.207, 19.041), (146, 273)),
        "diff_prognose_vergleich_f": ((-10.48, 7.552), (7.918, 23.654), (150, 273)),
        "Syn_Var": ((-31.579, 61328.857), (0, 273241.316), (41, 273)),
        "Syn_Diff": ((-53.06, 2712.648), (0, 20434.89), (41, 273)),
        "MSI": ((0.071, 22.778), (0.329, 9.028), (33, 98))})
    # the synopsis rows by group: the Good-Lives-Model scales, and the
    # course rows 15, 16 and 18 with their small deviations
    rows = {"1-13": lambda i: i[0] <= 13, "14": lambda i: i[0] == 14, "15-18": lambda i: i[0] in (15, 16, 18)}
    for field, ranges in (("Syn_Var", {"1-13": dict(mean=(-31.579, 61328.857)),
                                       "14": dict(mean=(60.025, 166.739), sd=(35.379, 77.185)),
                                       "15-18": dict(mean=(-0.366, 175.372), sd=(0, 769.245))}),
                          ("Syn_Diff", {"1-13": dict(mean=(-13.469, 2712.648)),
                                        "14": dict(mean=(-14.463, 45.881), sd=(28.331, 87.876)),
                                        "15-18": dict(mean=(-53.06, 36.332), sd=(0, 56.045))})):
        for where, r in ranges.items():
            e.bound_cells(field, [c.idx for c in e.matching(field, rows[where])], **r)
    e.value("Syn_Var", (14, 5), mean=60.025)
    e.value("Syn_Var", (14, 11), mean=166.739)
    e.value("Syn_Var", (14, 3), sd=35.379)
    e.value("Syn_Var", (14, 13), sd=77.185)
    e.value("Syn_Diff", (14, 6), mean=-14.463)
    e.value("Syn_Diff", (14, 12), mean=45.881)
    e.value("Syn_Diff", (14, 4), sd=28.331)
    e.value("Syn_Diff", (14, 9), sd=87.876)

    value_kinds(e, {
        "rdq": ((110.762, 179.358), [(3, 0, 0), (13, 0, 0)]),
        "scale": ((7.356, 64.824), [(2, 0, 3), (3, 0, 9)]),
        "scale negated": ((-11.497, 81.544), [None, (7, 0, 3)]),
        "situation share": ((9.502, 33.724), [(14, 1, 0), (1, 4, 0)]),
        "situation": ((0.847, 9.668), [(2, 1, 4), (3, 1, 6)]),
        "situation negated": ((-2.586, 7.525), [(4, 1, 2), (7, 1, 3)]),
        "mean answer": ((0.616, 1.299), [(8, 2, 1), (13, 2, 1)]),
        "answer deviation": ((0.736, 1.3), [(9, 2, 2), None]),
        "resource share": ((30.908, 72.15), [(12, 3, 5), (14, 2, 5)]),
        "deficit share": ((9.502, 29.958), [(14, 2, 6), (5, 6, 6)]),
        "domain": ((7.971, 37.321), [(2, 3, 1), (12, 4, 5)]),
        "grade": ((0.752, 2.365), [(13, 3, 8), (5, 7, 8)]),
        "scale deficit": ((1.891, 69.164), [(2, 4, 8), (5, 8, 10)])}, {
        "situation": ((-4.923, 5.406), [(5, 2, 3), (1, 3, 7)]),
        "scale": ((-54.445, 36.039), [None, (3, 0, 4)]),
        "situation share": ((-5.259, 5.259), [(12, 2, 0), (12, 1, 0)]),
        "domain": ((-12.028, 12.953), [(4, 4, 2), (14, 3, 5)]),
        "item counts": ((-39.252, 192.698), [(6, 2, 3), None]),
        "summary": ((-31.518, 33.6), [(10, 2, 6), (2, 2, 5)])})

    # the situation quotients lie within the range of the test quotients
    e.bound_cells("Test_RDQ", [c.idx for c in e.matching("Test_RDQ", lambda i: i[1] >= 1)], mean=(110.762, 179.358))

    # deviations 0: the items every interview answered completely, in the
    # results and (as change 0) in the changes
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7),
                        (8, 2, 3), (8, 2, 4), (8, 2, 7), (12, 3, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7)])
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7),
                        (8, 2, 3), (10, 2, 3), (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 6), (16, 8), (16, 23)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT + [(16, 6)])
    e.sign("diff_prognose_vergleich_s", (11,), "pos")
    return e


def g9_k6():
    e = later_element(6, 3721, ("0-24", "0-19, 21-24", "0-23", "0-19, 21-23"), TESTS_NO_15, SYN_ALL_ROWS,
                      status_tests=OFFENDER_TESTS, g=9)
    tell(e, [
        ("Anam_RDQ", (0,), 105.706, 18.137, 218), ("Anam_RDQ_korr", (0,), 104.72, 20.478, 218),
        ("Anam_Diff_RDQ", (0,), 6.569, 11.06, 218), ("Anam_Diff_RDQ_korr", (0,), 6.38, 12.092, 192),
        ("Anam_RDQ", (8,), 122.829, 61.182, 211), ("Anam_RDQ_korr", (8,), 121.908, 61.16, 217),
        ("Anam_Diff_RDQ", (8,), 64.033, 68.904, 211), ("Anam_Diff_RDQ_korr", (8,), 60.1, 65.497, 200),
        ("Anam_RDQ", (22,), 126.667, 34.653, 42), ("Anam_RDQ_korr", (22,), 126.667, 34.653, 42),
        ("Anam_Diff_RDQ", (22,), 0.875, 4.95, 32), ("Anam_Diff_RDQ_korr", (22,), 0.875, 4.95, 32),
        ("Anam_RDQ", (24,), 125.31, 31.138, 203), ("Anam_RDQ_korr", (24,), 125.31, 31.138, 203),
        ("prognose_vergleich_s", (1,), 44.184, 12.758, 216), ("prognose_vergleich_s", (10,), 51.975, 16.733, 217),
        ("prognose_vergleich_f", (10,), 58.82, 17.706, 218), ("prognose_vergleich_f", (1,), 44.69, 12.667, 217),
        ("diff_prognose_vergleich_s", (7,), -2.682, 11.026, 118),
        ("diff_prognose_vergleich_f", (10,), 6.044, 12.166, 218),
        ("diff_prognose_vergleich_f", (1,), -3.266, 7.264, 217),
        ("Test_Res", (1, 7, 0), 130.116, 21.045, 95), ("Test_Res", (1, 7, 1), 0.71, 0.3, 95),
        ("Test_Res", (1, 7, 2), 0.824, 0.195, 95), ("Test_Res", (1, 7, 3), 128.516, 12.495, 95),
        ("Test_Res", (1, 7, 4), 251.547, 24.139, 95), ("Test_Res", (1, 7, 5), 32.842, 10.613, 95),
        ("Test_Res", (1, 7, 6), 19, 11.238, 95), ("Test_Res", (1, 7, 7), 28.421, 21.822, 95),
        ("Test_Res", (1, 7, 8), 19.505, 10.412, 95), ("Test_Res", (1, 7, 9), 15.686, 5.96, 95),
        ("Test_Res", (1, 7, 10), 0, 0, 95),
        ("Test_Res", (11, 2, 0), 155.576, 35.185, 99), ("Test_Res", (11, 2, 1), 0.89, 0.463, 99),
        ("Test_Res", (11, 2, 2), 1.449, 0.954, 99), ("Test_Res", (11, 2, 3), 1.582, 2.331, 218),
        ("Test_Res", (11, 2, 4), 4.748, 6.993, 218), ("Test_Res", (11, 2, 5), 65.414, 23.504, 99),
        ("Test_Res", (11, 2, 6), 17.758, 19.16, 99), ("Test_Res", (11, 2, 7), 4.748, 6.993, 218),
        ("Test_Res", (11, 4, 0), 0, 0, 218), ("Test_Res", (15, 0, 1), 24.083, 14.419, 12),
        ("Test_Res", (6, 2, 3), 12, 0, 36), ("Test_Res", (15, 3, 8), 1.833, 0.835, 12),
        ("Test_Res", (15, 2, 4), 36, 0, 12),
        ("Test_RDQ", (1, 0, 1), 88.032, 42.422, 95), ("Test_RDQ", (1, 0, 13), 51.463, 48.526, 95),
        ("Test_RDQ", (4, 0, 8), 197.509, 7.446, 55), ("Test_RDQ", (12, 1, 0), 106.077, 32.801, 13),
        ("Test_RDQ", (12, 2, 0), 149.488, 29.18, 82), ("Test_RDQ", (14, 0, 1), 102.306, 57.564, 193),
        ("Test_RDQ", (4, 1, 0), 165.214, 27.904, 14),
        ("Test_SSW", (1, 0, 0), -12.987, 10.616, 95), ("Test_SSW", (1, 1, 1), -0.033, 1.924, 95),
        ("Test_SSW", (1, 7, 4), 198.771, 28.356, 95), ("Test_SSW", (12, 0, 2), -46.544, 41.44, 82),
        ("Test_SSW", (12, 1, 0), 6.538, 4.901, 13), ("Test_SSW", (12, 2, 0), -6.538, 4.901, 13),
        ("Test_SSW", (13, 1, 3), 1.015, 2.278, 60), ("Test_SSW", (3, 1, 1), 0, 2.493, 92),
        ("Diff_Res", (1, 0, 0), 7.578, 18.04, 147), ("Diff_Res", (1, 0, 1), -4.309, 14.232, 149),
        ("Diff_Res", (1, 0, 2), -4.369, 14.553, 149), ("Diff_Res", (1, 0, 3), -4.584, 14.802, 149),
        ("Diff_Res", (1, 0, 4), -4.342, 13.041, 149),
        ("Diff_Res", (6, 2, 3), -0.143, 1, 49), ("Diff_Res", (6, 2, 4), -0.143, 1, 49),
        ("Diff_Res", (11, 2, 3), -1.628, 3.034, 218), ("Diff_Res", (11, 4, 3), 0.39, 16.38, 100),
        ("Diff_Res", (3, 2, 3), 0, 0, 141),
        ("Diff_Res", (4, 1, 8), 0, 2, 20), ("Diff_Res", (5, 3, 7), 0, 3.95, 46), ("Diff_Res", (5, 5, 8), 0, 2.17, 46),
        ("Diff_RDQ", (1, 0, 1), -3.872, 41.244, 149), ("Diff_RDQ", (1, 0, 2), -5.349, 56.934, 149),
        ("Diff_RDQ", (1, 0, 3), -7.141, 52.562, 149), ("Diff_RDQ", (1, 0, 4), 2.181, 43.453, 149),
        ("Diff_RDQ", (1, 1, 0), 6.75, 23.622, 148), ("Diff_RDQ", (1, 2, 0), 7.306, 20.026, 147),
        ("Diff_RDQ", (1, 3, 0), 8.808, 25.882, 146), ("Diff_RDQ", (1, 4, 0), 4.903, 28.803, 144),
        ("Diff_RDQ", (1, 5, 0), 8.166, 26.795, 145), ("Diff_RDQ", (1, 6, 0), 6.333, 22.053, 84),
        ("Diff_RDQ", (11, 1, 0), 10.252, 31.482, 143),
        ("Diff_SSW", (3, 2, 0), -7.996, 26.409, 141), ("Diff_SSW", (3, 2, 1), 0.027, 0.4, 141),
        ("Diff_SSW", (3, 2, 2), 0, 0.268, 141), ("Diff_SSW", (3, 2, 3), 3.511, 6.06, 141),
        ("Diff_SSW", (3, 2, 4), 2.878, 10.55, 141), ("Diff_SSW", (3, 2, 5), -3.422, 17.15, 141),
        ("Diff_SSW", (3, 2, 6), 4.403, 15.165, 141), ("Diff_SSW", (3, 2, 7), -0.354, 2.462, 141),
        ("Diff_SSW", (3, 2, 8), -0.195, 6.561, 139), ("Diff_SSW", (3, 2, 9), 0.857, 4.558, 139),
        ("Diff_SSW", (4, 1, 0), 1.75, 4.865, 20), ("Diff_SSW", (4, 2, 0), -1.75, 4.865, 20),
        ("Syn_Var", (1, 1), 2.582, 1.877, 218), ("Syn_Diff", (1, 1), 2.582, 1.877, 218),
        ("Syn_Diff", (3, 1), 2.582, 1.877, 218), ("Syn_Var", (3, 6), 0, 0, 218), ("Syn_Var", (16, 8), 0, 0, 92),
        ("Syn_Var", (18, 16), 61.653, 40.678, 106), ("Syn_Diff", (18, 16), 1.414, 23.038, 105),
        ("Syn_Var", (16, 23), 0.206, 0.655, 92), ("Syn_Diff", (2, 6), 0, 0.603, 67),
        ("Syn_Diff", (12, 2), 0, 0.286, 99),
        ("MSI", (2, 0), 10.619, 8, 42), ("MSI", (8, 1), 3.588, 9.579, 17)])

    e.n_range = (12, 218)
    # a termination interview without a test of its own carries the last
    # change over, so a change cell may count more than its status cell
    e.change_counts(tests="free", others="le")
    ex = status_exceptions(60, 93, 92, 33, 218, 203, 69)
    ex[4] = [({"Test_Res": "1", "Test_RDQ": "1:0"}, 14), ({"Test_SSW": "1; 2:0"}, 13)]
    ex[12] = [(TWO, 13)]
    ex[3] = [({"Test_SSW": "*"}, (90, 92))]
    ex[14] = [({"Test_SSW": "0:0; 2:0-2,5-6; 3:0"}, 146)]
    test_counts(e, STATUS, per_test(
        {1: (92, 95), 2: 69, 3: 92, 4: (54, 55), 5: (33, 34), 6: 36, 7: 71, 8: 68, 9: 55, 10: 37, 11: 99,
         12: 82, 13: (57, 62), 14: 193, 15: 12}, ex))
    ex = change_exceptions(84, 142, 142, 28, 218, 213, 100)
    # scale 2 of test 10 counts fewer changes than the others, but its
    # strengths and weaknesses, carried over like the rest, more than their
    # status cells: only the changes of test 10 at the count of their status
    # cells and the two summary comparisons of test 12 count no more
    ex[10] = [({"Diff_Res": "0-1,4:2", "Diff_RDQ": "0:2"}, 28), ({"Diff_SSW": "0-1:2"}, (34, 37)),
              ({"Diff_SSW": "0:0; 2:0"}, 28)]
    ex[4] = [(TWO_D, 20)]
    ex[3] = [({"Diff_SSW": "*"}, (139, 141))]
    ex[12] = [(TWO_D, 18), ({"Diff_SSW": "3:8-9"}, 70)]
    ex[14] = [({"Diff_SSW": "*"}, (178, 197))]
    test_counts(e, CHANGE, per_test(
        {1: (142, 149), 2: 89, 3: 141, 4: (82, 84), 5: (46, 48), 6: (48, 49), 7: 101, 8: 81, 9: 82, 10: (28, 37),
         11: 143, 12: (94, 96), 13: (66, 71), 14: 197}, ex))
    topic_counts(e, "Anam_RDQ", {"1-7, 9, 11-21, 23": (150, 200), "10": (42, 90)})
    topic_counts(e, "Anam_RDQ_korr", {"1-7, 9, 11-19, 21, 23": (150, 200), "10": (42, 90)})
    topic_counts(e, "Anam_Diff_RDQ", {"1-7, 9, 11-21": (150, 200), "10": (32, 80), "23": (32, 40)})
    topic_counts(e, "Anam_Diff_RDQ_korr", {"1-7, 9, 11-19, 21": (120, 190), "10": (32, 80), "23": (32, 40)})
    for field in ("Syn_Var", "Syn_Diff"):
        e.n_rule([c for c in e.matching(field) if c.idx in [(1, 1), (3, 1), (3, 6), (3, 7), (3, 8), (6, 1), (8, 1),
                                                            (10, 4), (10, 5), (12, 5), (13, 4), (13, 5), (13, 6)]],
                 218, True, f"{field} all interviews")
    for field in ("Syn_Var", "Syn_Diff"):
        for where, band in (("2", (38, 70)), ("4", (38, 60)), ("5", (38, 60)), ("7", (38, 80)), ("9", (38, 55)),
                            ("12:1-4,6-7", (38, 110)), ("12:4", (38, 50)), ("13:1-3", (38, 200)), ("15:1-6", (38, 124)),
                            ("17", (38, 50))):
            e.n_rule(e.matching(field, where), band, False, f"{field} row {where}")
    e.n_rule(e.matching("Syn_Diff", "16:9"), 37, True, "Syn_Diff [16,9]")
    e.n_rule(e.matching("Syn_Var", "10:8-16"), 206, True, "Syn_Var ICD facets")
    e.n_rule(e.matching("Syn_Var", "10:1-3"), 95, True, "Syn_Var row 10 first facets")
    for where, n in (("14:1", 191), ("14:2-7", 185), ("14:8", 187), ("14:9-14", 179), ("15:7-12", 124),
                     ("16:1-8,10-24", 92), ("16:9", 38), ("18:1-10,12-16", 106), ("18:11", 92)):
        e.n_rule(e.matching("Syn_Var", where), n, True, f"Syn_Var {where}")
    # the prognosis counts: the two sides agree on scale 8 only, no change
    # counts more than its share
    for field, counts in (("prognose_vergleich_s", (216, 218, 211, 205, 198, 190, 192, 209, 202, 217, 152)),
                          ("prognose_vergleich_f", (217, 215, 170, 207, 200, 195, 193, 209, 204, 218, 172)),
                          ("diff_prognose_vergleich_s", (210, 218, 200, 190, 180, 185, 118, 200, 190, 210, 119)),
                          ("diff_prognose_vergleich_f", (217, 210, 165, 200, 190, 190, 185, 200, 195, 218, 149))):
        for k, n in enumerate(counts, 1):
            e.value(field, (k,), n=n)
    msi_n = {"1": (35, 37), "2-5": 42, "6:0,4": 41, "6:1-3": 42, "7:0": 36, "8:1": 17}
    for where, n in msi_n.items():
        e.n_rule(e.matching("MSI", where), n, True, f"MSI {where}")
    field_bounds(e, {
        "Anam_RDQ": ((52.694, 143.53), (18.137, 63.424), (42, 218)),
        "Anam_RDQ_korr": ((52.681, 144.356), (19.651, 64.24), (42, 218)),
        "Anam_Diff_RDQ": ((-7.317, 64.033), (4.95, 68.904), (32, 218)),
        "Anam_Diff_RDQ_korr": ((-7.201, 60.1), (4.95, 65.497), (32, 200)),
        "Test_Res": ((-7.927, 251.547), (0, 51.868), (12, 218)),
        "Test_RDQ": ((51.463, 197.509), (7.446, 72.32), (13, 193)),
        "Test_SSW": ((-46.544, 198.771), (0.127, 41.44), (12, 203)),
        "Diff_Res": ((-22.854, 24.875), (0, 56.599), (18, 218)),
        "Diff_RDQ": ((-17.876, 28.405), (16.372, 83.47), (18, 197)),
        "Diff_SSW": ((-17.824, 22.168), (0.158, 39.104), (18, 213)),
        "prognose_vergleich_s": ((11.198, 54.146), (9.322, 20.371), (152, 218)),
        "prognose_vergleich_f": ((21.652, 61.71), (11.013, 23.732), (170, 218)),
        "diff_prognose_vergleich_s": ((-8.52, 1.904), (6.245, 16.042), (118, 218)),
        "diff_prognose_vergleich_f": ((-7.572, 6.044), (7.264, 23.847), (149, 218)),
        "Syn_Var": ((-28.514, 37066.959), (0, 162903.277), (38, 218)),
        "Syn_Diff": ((-1401.464, 198.13), (0, 17181.936), (37, 218)),
        "MSI": ((0.095, 21.444), (0.37, 9.579), (17, 42))})

    # deviations 0: the items every interview answered completely, in the
    # results and (as change 0) in the changes
    item_counts_sd0(e, [(2, 2, 3), (3, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 4), (3, 2, 7), (6, 2, 3), (6, 2, 4),
                        (6, 2, 7), (7, 2, 3), (7, 2, 4), (7, 2, 7), (8, 2, 3), (8, 2, 4), (8, 2, 7), (9, 2, 3),
                        (9, 2, 4), (9, 2, 7), (12, 3, 7), (14, 2, 3), (14, 2, 4), (14, 2, 7), (15, 2, 4),
                        (15, 2, 7)])
    item_counts_sd0(e, [(2, 2, 3), (2, 2, 4), (2, 2, 7), (3, 2, 3), (3, 2, 4), (3, 2, 7), (7, 2, 3), (7, 2, 4),
                        (7, 2, 7), (8, 2, 3), (10, 2, 3), (14, 2, 3), (14, 2, 4), (14, 2, 7)], "Diff_Res")
    e.sd0("Syn_Var", [(3, 6), (16, 8)])
    e.sd0("Syn_Diff", SYN_DIFF_ZERO_OUTPATIENT + [(16, 6)])
    e.sign("diff_prognose_vergleich_s", (11,), "pos")
    return e


def group9():
    return [g9_k1(), g9_k2(), g9_k3(), g9_k4(), g9_k5(), g9_k6(), g9_k7()]
