"""Where a free value is drawn from: the typical range of what the cell holds.

The stated bounds of a section always win; these ranges only keep drawn
values near what the cell means (an answer level between 0 and 3, a share in
percent, a number of answered items, an amount in Euro).
"""

from model import SITUATIONS, SCALES, TYPICAL_MEAN, TYPICAL_SD

ITEMS_PER_SCALE = {1: 4, 2: 4, 3: 4, 4: 6, 5: 4, 6: 6, 7: 2, 8: 4, 9: 8, 10: 8, 11: 5,
                   12: 6, 13: 6, 14: 2, 15: 6}


def _test_res(t, r, c):
    s, d, items = SITUATIONS[t], SCALES[t], ITEMS_PER_SCALE[t]
    total = s * d * items
    if r == 0 and c == 0:
        return (95, 150), (10, 25)                  # the test's RDQ
    if r == 0:
        return (10, 65), (10, 30)                   # dimension value in percent
    if r <= s:
        if c == 0:
            return (15, 60), (8, 25)                # deficit share of a situation
        return (0.5, 2.0 * items), (0.8, max(1.0, 0.9 * items))   # tableau value
    if r == s + 1:
        return {
            1: ((0.8, 1.8), (0.2, 0.5)),            # answer level
            2: ((0.7, 1.2), (0.1, 0.3)),            # answer differentiation
            3: ((0.3 * total, 0.45 * total), (0.03 * total, 0.12 * total)),
            4: ((0.55 * total, 0.7 * total), (0.03 * total, 0.12 * total)),
            5: ((25, 60), (8, 20)), 6: ((25, 60), (8, 20)),
            7: ((0.55 * total / s, 0.7 * total / s), (0.03 * total / s, 0.12 * total / s)),
            8: ((5, 50), (10, 30)), 9: ((5, 50), (10, 30)),
        }.get(c, ((0, 5), (0.5, 3)))
    if r == s + 2:
        if c == 8:
            return (0.2, 2.5), (0.3, 1.2)           # severity grade
        return (10, 60), (8, 25)                    # domain deficit shares
    return (10, 70), (10, 30)                       # deficit share of a scale


def _test_ssw(t, r, c):
    s, items = SITUATIONS[t], ITEMS_PER_SCALE[t]
    many = SITUATIONS[t] * SCALES[t] * items >= 100
    if r == s + 1 and c in (3, 4, 7):
        return ((20, 120) if many else (-45, -5)), (2, 15)
    if r == s + 1 and c in (1, 2):
        return (-0.3, 0.3), (0.1, 0.4)
    if 1 <= r <= s and c > 0:
        return (-0.4 * items, 0.4 * items), (0.5, max(0.8, 0.6 * items))
    return (-12, 12), (2, 15)


def _test_rdq(t, r, c):
    if r == 0:
        return (60, 160), (15, 45)
    return (100, 150), (12, 30)


SYN_VAR = {
    (1, 1): ((0.1, 2.5), (0.1, 1.5)), (1, 2): ((3, 40), (3, 30)),
    (3, 1): ((28, 48), (8, 14)), (3, 3): ((0.8, 2.5), (0.8, 1.8)), (3, 4): ((1, 2.5), (0.6, 1.4)),
    (4, 1): ((1, 4), (1, 3)), (4, 3): ((1, 8), (1, 6)), (5, 1): ((0.5, 2), (0.5, 1.5)),
    (7, 4): ((3, 30), (5, 30)), (8, 1): ((1, 3), (0.8, 2)),
    (9, 1): ((700, 1600), (500, 1000)), (9, 2): ((1000, 6000), (2000, 5000)), (9, 3): ((0.5, 3), (0.5, 1.5)),
    (10, 1): ((90, 140), (20, 40)), (10, 2): ((20, 80), (10, 30)), (10, 3): ((20, 80), (10, 30)),
    (14, 1): ((80, 150), (30, 70)), (14, 8): ((80, 150), (30, 70)),
}
for c in range(8, 17):
    SYN_VAR[(10, c)] = ((10, 50), (8, 20))


# The offender groups: the synopsis facets in their own units, where they
# differ from the general comparison groups above.
OFFENDER_SYN_VAR = {
    **SYN_VAR,
    (1, 1): ((0.3, 2.5), (0.3, 1.5)),                 # years in treatment
    (1, 2): ((5, 45), (5, 35)), (1, 3): ((0.2, 3), (0.5, 3)), (1, 4): ((1, 4), (0.5, 2)),
    (2, 5): ((1, 2.5), (0.5, 1.2)), (2, 6): ((0.5, 2), (0.5, 1.2)), (2, 7): ((1, 4), (0.5, 2)),
    (6, 1): ((1, 4), (0.8, 2)), (6, 2): ((1, 5), (1, 4)), (6, 3): ((0.5, 3), (0.8, 3)),
    (7, 1): ((1, 4), (0.8, 1.5)), (7, 2): ((0.5, 2), (0.5, 1.2)),
    (9, 1): ((450, 1400), (450, 1000)),               # income in Euro
    (9, 2): ((12000, 45000), (50000, 150000)),        # debts in Euro
    (10, 4): ((0.3, 2), (0.5, 1.2)), (10, 5): ((0.5, 3), (0.5, 1.5)),
    (11, 1): ((2, 8), (1, 3)), (11, 3): ((2, 8), (2, 6)), (11, 4): ((1, 4), (1, 3)),
    (11, 5): ((12, 48), (10, 30)),                    # months of the last sentence
    (12, 1): ((2016, 2021), (2.5, 12)),               # year of release
    (12, 3): ((1, 5), (1, 3)), (12, 4): ((1.5, 4.5), (0.6, 1.6)), (12, 7): ((10, 40), (5, 15)),
    (13, 6): ((1, 4), (0.8, 1.5)),
    (15, 1): ((2, 8), (1, 4)), (15, 2): ((20, 70), (10, 30)), (15, 7): ((5, 60), (5, 40)),
    (17, 4): ((-9000, -2500), (4000, 20000)),         # in the thousands below 0
    (18, 11): ((-15, -1.5), (5, 25)),                 # RDQ trend, falling
}
for _c in range(8, 13):
    OFFENDER_SYN_VAR[(15, _c)] = ((1, 20), (2, 15))   # contacts by kind
# Changes since the first interview where the status unit would mislead.
OFFENDER_SYN_DIFF = {
    (1, 1): ((0.3, 2.5), (0.3, 1.5)),
    (9, 1): ((-120, 120), (150, 600)), (9, 2): ((-9000, 6000), (20000, 90000)),
    (12, 1): ((-1.5, 1.5), (0.5, 5)), (17, 4): ((-900, 900), (1000, 6000)),
}
OFFENDER_TYPICAL = {
    "prognose_vergleich_s": ((15, 60), (8, 18)), "prognose_vergleich_f": ((15, 60), (8, 18)),
    "diff_prognose_vergleich_s": ((-6, -0.5), (2, 8)), "diff_prognose_vergleich_f": ((-3, 2), (2, 8)),
    "Anam_Diff_RDQ": ((-5, 12), (6, 25)), "Anam_Diff_RDQ_korr": ((-5, 12), (6, 25)),
    "MSI": ((0.5, 8), (0.8, 6)),
}


def typical(c, offender=False):
    """(mean range, deviation range) for a free cell; offender selects the
    ranges of the offender groups where they differ."""
    f, idx = c.field, c.idx
    if offender:
        if f == "Syn_Diff" and idx in OFFENDER_SYN_DIFF:
            return OFFENDER_SYN_DIFF[idx]
        if f in OFFENDER_TYPICAL:
            return OFFENDER_TYPICAL[f]
    status = {"Diff_Res": "Test_Res", "Diff_RDQ": "Test_RDQ", "Diff_SSW": "Test_SSW",
              "Syn_Diff": "Syn_Var"}.get(f)
    base = status or f
    if base == "Test_Res":
        m, s = _test_res(*idx)
    elif base == "Test_SSW":
        m, s = _test_ssw(*idx)
    elif base == "Test_RDQ":
        m, s = _test_rdq(*idx)
    elif base == "Syn_Var":
        m, s = (OFFENDER_SYN_VAR if offender else SYN_VAR).get(idx, ((0.2, 3), (0.2, 1.5)))
    else:
        return TYPICAL_MEAN[f], TYPICAL_SD[f]
    if status:
        w = 0.05 * (m[1] - m[0]) + 0.05 * abs(m[1])
        return (-w, w), (0.4 * s[0], 0.8 * s[1])
    return m, s
