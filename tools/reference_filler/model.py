"""Cell model, pattern parser, the element vocabulary and the filler of groups 1 to 3.

The element descriptions (which cells exist, their counts, the values that
are known and the bounds of the rest) live in elements_g<g>.py.  An element
is filled by one of two fillers:

- Filler (below) assigns counts greedily, with the count histograms and
  equal-count totals that the descriptions of groups 1 to 3 use;
- RuleFiller (rules.py) treats every count as a domain of allowed values and
  knows the rules of the offender groups: parts of an element, the
  change-count rule, hard repeats, count lists, exact counts, deviation 0 at
  cells chosen among candidates and bounds over several elements.  An
  element that sets filler = "rules" is filled by it.
"""

import random

MISSING = 56789

# Situations per test (1..15); tests 16..20 are unused.
SITUATIONS = {1: 6, 2: 1, 3: 1, 4: 2, 5: 5, 6: 1, 7: 1, 8: 1, 9: 1, 10: 1,
              11: 1, 12: 2, 13: 1, 14: 1, 15: 1}
SCALES = {1: 17, 2: 17, 3: 17, 4: 10, 5: 10, 6: 4, 7: 7, 8: 3, 9: 4, 10: 3,
          11: 4, 12: 10, 13: 4, 14: 7, 15: 6}

# The 19 sections in the order the reference-source generator writes them.
SECTIONS = [
    ("Anam RDQ", "Anam_RDQ"),
    ("Anam RDQ korr", "Anam_RDQ_korr"),
    ("Anam DIFF RDQ", "Anam_Diff_RDQ"),
    ("Anam DIFF RDQ korr", "Anam_Diff_RDQ_korr"),
    ("Tests RES", "Test_Res"),
    ("Tests DIM RDQ", "Test_RDQ"),
    ("Tests SIT RDQ", "Test_RDQ"),
    ("Tests SSW", "Test_SSW"),
    ("Tests Diff RES", "Diff_Res"),
    ("Tests Diff DIM RDQ", "Diff_RDQ"),
    ("Tests Diff SIT RDQ", "Diff_RDQ"),
    ("Tests Diff SSW", "Diff_SSW"),
    ("Prognosen SB", "prognose_vergleich_s"),
    ("Prognosen FB", "prognose_vergleich_f"),
    ("Prognosen Diff SB", "diff_prognose_vergleich_s"),
    ("Prognosen Diff FB", "diff_prognose_vergleich_f"),
    ("Synopse Var", "Syn_Var"),
    ("Synopse Diff", "Syn_Diff"),
    ("MSI", "MSI"),
]

TEST_FIELDS = {"Test_Res", "Test_RDQ", "Test_SSW", "Diff_Res", "Diff_RDQ", "Diff_SSW"}
SYN_FIELDS = {"Syn_Var", "Syn_Diff"}
CHANGE_FIELDS = {"Anam_Diff_RDQ", "Anam_Diff_RDQ_korr", "Diff_Res", "Diff_RDQ",
                 "Diff_SSW", "diff_prognose_vergleich_s", "diff_prognose_vergleich_f",
                 "Syn_Diff"}
TWIN = {"Anam_Diff_RDQ": "Anam_RDQ", "Anam_Diff_RDQ_korr": "Anam_RDQ_korr",
        "Diff_Res": "Test_Res", "Diff_RDQ": "Test_RDQ", "Diff_SSW": "Test_SSW",
        "diff_prognose_vergleich_s": "prognose_vergleich_s",
        "diff_prognose_vergleich_f": "prognose_vergleich_f", "Syn_Diff": "Syn_Var"}

# Where free values are drawn from (intersected with the stated bounds).
TYPICAL_MEAN = {
    "Anam_RDQ": (60, 200), "Anam_RDQ_korr": (60, 200),
    "Anam_Diff_RDQ": (-4, 4), "Anam_Diff_RDQ_korr": (-4, 4),
    "Test_Res": (0, 60), "Test_RDQ": (70, 160), "Test_SSW": (-12, 12),
    "Diff_Res": (-3, 3), "Diff_RDQ": (-8, 8), "Diff_SSW": (-3, 3),
    "prognose_vergleich_s": (2, 35), "prognose_vergleich_f": (2, 35),
    "diff_prognose_vergleich_s": (-1.5, 1), "diff_prognose_vergleich_f": (-1, 1),
    "Syn_Var": (0, 8), "Syn_Diff": (-0.8, 0.8), "MSI": (0, 5),
}
TYPICAL_SD = {
    "Anam_RDQ": (8, 60), "Anam_RDQ_korr": (8, 60),
    "Anam_Diff_RDQ": (2, 18), "Anam_Diff_RDQ_korr": (2, 18),
    "Test_Res": (1, 22), "Test_RDQ": (12, 45), "Test_SSW": (1, 18),
    "Diff_Res": (1, 14), "Diff_RDQ": (8, 35), "Diff_SSW": (1, 12),
    "prognose_vergleich_s": (4, 16), "prognose_vergleich_f": (4, 16),
    "diff_prognose_vergleich_s": (0.8, 6), "diff_prognose_vergleich_f": (0.8, 6),
    "Syn_Var": (0.1, 4), "Syn_Diff": (0.1, 3), "MSI": (0.5, 3),
}


def parse_list(text):
    """'0-9, 11, 13-14' -> [0..9, 11, 13, 14]; '*' -> None (all)."""
    text = text.strip()
    if text == "*":
        return None
    out = []
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-", 1)
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def parse_grid(text):
    """'0-9:0-17; 2:1-4,6-7' -> list of (row, col) in row, column order."""
    cells = []
    for entry in text.split(";"):
        entry = entry.strip()
        if not entry:
            continue
        rows, cols = entry.split(":")
        for r in parse_list(rows):
            for c in parse_list(cols):
                cells.append((r, c))
    return sorted(set(cells))


def grid_matcher(text):
    """A predicate over (row, col) for an N override pattern; '*' is any."""
    entries = []
    for entry in text.split(";"):
        entry = entry.strip()
        if not entry:
            continue
        if ":" in entry:
            rows, cols = entry.split(":")
        else:
            rows, cols = entry, "*"
        entries.append((parse_list(rows), parse_list(cols)))

    def match(rc):
        r, c = rc
        for rows, cols in entries:
            if (rows is None or r in rows) and (cols is None or c in cols):
                return True
        return False
    return match


def index_matcher(text):
    """A predicate over a cell's index tuple: entries separated by ";", each
    the lists of its leading indexes separated by ":" ("1:6" is row 6 of
    test 1, "12" synopsis row 12, "*" or a missing list any index)."""
    entries = []
    for entry in str(text).split(";"):
        entry = entry.strip()
        if entry:
            entries.append([parse_list(p) for p in entry.split(":")])

    def match(idx):
        for lists in entries:
            if all(lst is None or (i < len(idx) and idx[i] in lst) for i, lst in enumerate(lists)):
                return True
        return False
    return match


def parse_counts(values):
    """A count, a (lo, hi) range or a list like "546-548, 706-708" ->
    (domain, required): the allowed counts as sorted (lo, hi) intervals, and
    the counts that must occur (each single value, both ends of each range)."""
    if isinstance(values, int):
        return [(values, values)], (values,)
    if isinstance(values, tuple):
        lo, hi = values
        return [(lo, hi)], tuple(sorted({lo, hi}))
    domain, required = [], []
    for part in str(values).split(","):
        part = part.strip()
        if "-" in part:
            a, b = (int(x) for x in part.split("-", 1))
        else:
            a = b = int(part)
        domain.append((a, b))
        required += [a, b]
    return sorted(domain), tuple(sorted(set(required)))


class NRule:
    """Counts of a scope of cells: allowed values and values that must occur."""
    __slots__ = ("keys", "domain", "required", "label")

    def __init__(self, keys, domain, required, label):
        self.keys = keys
        self.domain = domain
        self.required = required
        self.label = label


class JointBound:
    """Bounds of the means and deviations of some fields stated over several
    elements together (or over some fields of one element but a few named
    cells): every value lies inside, and each end is reached in one of the
    elements."""

    def __init__(self, elements, fields, mean=None, sd=None, reach_in=None, but=(), where=None):
        self.elements = list(elements)
        self.fields = set(fields)
        self.mean = mean
        self.sd = sd
        self.reach_in = reach_in    # the element that reaches the ends (default: the last filled)
        self.but = {(f, tuple(i)) for f, i in but}
        self.where = where if callable(where) or where is None else index_matcher(where)

    def covers(self, c):
        return (c.field in self.fields and (c.field, c.idx) not in self.but
                and (self.where is None or self.where(c.idx)))

    def cells(self):
        for e in self.elements:
            for c in e.cells.values():
                if self.covers(c):
                    yield e, c


def joint_bound(elements, fields, mean=None, sd=None, reach_in=None, but=(), where=None):
    """Bounds of the means (and deviations) of fields over several elements
    together, the cells in but ((field, idx) pairs) left out and, with where
    (an index pattern or a predicate over the index), only the cells it
    matches (a kind of cell of a field, layouts.test_kind); reach_in names
    the element whose cells reach the ends that the given values leave open
    (default: the one filled last)."""
    jb = JointBound(elements, fields, mean, sd, reach_in, but, where)
    for e in elements:
        e.joint_bounds.append(jb)
    return jb


SECTION_OF_FIELD = {f: title for title, f in reversed(SECTIONS)}


def section_of(field, idx):
    if field == "Test_RDQ":
        return "Tests DIM RDQ" if idx[1] == 0 else "Tests SIT RDQ"
    if field == "Diff_RDQ":
        return "Tests Diff DIM RDQ" if idx[1] == 0 else "Tests Diff SIT RDQ"
    return SECTION_OF_FIELD[field]


SECTION_INDEX = {title: i for i, (title, _) in enumerate(SECTIONS)}


class Cell:
    __slots__ = ("field", "idx", "mean", "sd", "n", "n_lo", "n_hi",
                 "mean_fixed", "sd_fixed", "n_fixed", "synthetic", "section", "_key")

    def __init__(self, field, idx):
        self.field = field
        self.idx = idx
        self.section = section_of(field, idx)
        self._key = None
        self.mean = None
        self.sd = None
        self.n = None
        self.n_lo = 10
        self.n_hi = 10 ** 6
        self.mean_fixed = False
        self.sd_fixed = False
        self.n_fixed = False
        self.synthetic = False

    def sort_key(self):
        if self._key is None:
            self._key = (SECTION_INDEX[self.section],) + tuple(self.idx)
        return self._key

    def __repr__(self):
        return f"{self.field}{list(self.idx)}"


class Element:
    """One group and time point: its cells and what is known about them."""

    def __init__(self, g, k, total=None):
        self.g = g
        self.k = k
        self.total = total
        self.cells = {}
        self.bounds = {}        # section title -> dict(mean=(lo,hi), sd=(lo,hi), n=(lo,hi))
        self.pools = []         # (kind, fields, target)
        self.repeats = []       # (field, source idx, target idx)
        self.n_pins = []        # (field, test or None, lo, hi)
        self.n_histogram = None
        self.twin_equal = None  # number of change cells whose N equals the status twin's
        # (scope, N, number of cells of the scope with this N); the scope is a
        # section title, a field name or None for the whole element
        self.n_exact = []
        # Sets of disjoint parts: elements whose cases are cases of this one
        # (the men of the general comparison group, the violent offenders of
        # the offender sample).  See add_parts.
        self.part_sets = []
        self.outside_sets = []  # the part sets beside which the whole has cases of its own
        self.covering_sets = []  # the part sets that hold every case of the whole
        self.wholes = []        # the elements this one is a part of
        self.notes = []
        # What RuleFiller reads (rules.py); the landed Filler ignores them.
        self.filler = "landed"
        self.hard_repeats = []  # (field, idx, field, idx, sign): identical triplets by construction
        self.change_rule = None
        self.above_rules = []   # (field, count, candidates): exactly count change cells above their twin
        self.above = set()      # (field, idx): the change cells chosen to count above their twin
        self.n_rules = []       # NRule: a scope of cells, its allowed counts, the counts that must occur
        self.n_range = None     # (lo, hi) over every cell, both reached
        self.sd0_choices = []   # (field, k, candidate indexes, means)
        self.signs = {}         # (field, idx) -> "neg" or "pos"
        self.joint_bounds = []

    # ---- presence ----
    def add(self, field, idx):
        key = (field, tuple(idx))
        if key in self.cells:
            raise ValueError(f"[{self.g},{self.k}] {field}{idx} listed twice")
        self.cells[key] = Cell(field, tuple(idx))

    def drop(self, field, idx):
        """Takes the cell field[idx] out again, where it is present (a
        layout that a sample leaves partly empty)."""
        self.cells.pop((field, tuple(idx)), None)

    def one_index(self, field, indexes):
        for i in parse_list(indexes):
            self.add(field, (i,))

    def tests(self, field, per_test):
        for t, pattern in per_test.items():
            for r, c in parse_grid(pattern):
                self.add(field, (t, r, c))

    def synopsis(self, field, per_row):
        for r, cols in per_row.items():
            for c in parse_list(cols):
                self.add(field, (r, c))

    def cell(self, field, *idx):
        return self.cells[(field, tuple(idx))]

    def has(self, field, *idx):
        return (field, tuple(idx)) in self.cells

    # ---- known values ----
    def value(self, field, idx, mean=None, sd=None, n=None):
        c = self.cell(field, *idx)
        for name, v in (("mean", mean), ("sd", sd), ("n", n)):
            if v is None:
                continue
            old = getattr(c, name)
            if getattr(c, name + "_fixed") and old != v:
                raise ValueError(f"[{self.g},{self.k}] {c}: {name} {old} vs {v}")
            setattr(c, name, v)
            setattr(c, name + "_fixed", True)

    def table(self, field, rows):
        """rows: (index, mean, sd, n) with a one-element index."""
        for i, m, s, n in rows:
            self.value(field, (i,), m, s, n)

    def tell(self, field, idx, mean, sd, n):
        self.value(field, tuple(idx), mean, sd, n)

    def sd0(self, field, cells, mean=0, n=None):
        """cells: list of index tuples, or a per-test dict of patterns."""
        if isinstance(cells, dict):
            lst = []
            for t, pattern in cells.items():
                lst.extend((t, r, c) for r, c in parse_grid(pattern))
            cells = lst
        for idx in cells:
            self.value(field, tuple(idx), mean, 0, n)

    def n_by_test(self, field, per_test):
        """per_test: {test: [(pattern or '*', N or (lo, hi)), ...]} later wins."""
        for t, rules in per_test.items():
            cells = [c for c in self.cells.values() if c.field == field and c.idx[0] == t]
            if not cells:
                raise ValueError(f"[{self.g},{self.k}] {field} test {t}: no cells")
            for pattern, n in rules:
                match = grid_matcher(pattern) if pattern != "*" else (lambda rc: True)
                hit = False
                for c in cells:
                    if match(c.idx[1:]):
                        hit = True
                        if isinstance(n, tuple):
                            c.n_lo, c.n_hi = n
                            c.n_fixed = False
                            c.n = None
                        else:
                            c.n = n
                            c.n_fixed = True
                if not hit:
                    raise ValueError(f"[{self.g},{self.k}] {field} test {t}: '{pattern}' hits nothing")
            for pattern, n in rules:
                if isinstance(n, tuple):
                    self.n_pins.append((field, t, n[0], n[1]))
                    break

    def n_cells(self, field, cells, n):
        for idx in cells:
            self.value(field, tuple(idx), n=n)

    def n_all(self, field, n):
        for c in self.cells.values():
            if c.field == field and not c.n_fixed:
                c.n = n
                c.n_fixed = True

    def bound(self, section, mean=None, sd=None, n=None, pin=True):
        """Ranges of the means, deviations and counts of a section, a field
        or ("*") the whole element.  With pin (True, or the names of some of
        mean, sd and n) the values reach both ends of the ranges named.  A
        second call for the same section adds its ranges to the first."""
        given = {w: r for w, r in (("mean", mean), ("sd", sd), ("n", n)) if r is not None}
        old = self.bounds.get(section)
        if old is None:
            self.bounds[section] = dict(mean=mean, sd=sd, n=n, pin=pin)
            return
        for w in given:
            if old[w] is not None:
                raise ValueError(f"[{self.g},{self.k}] {section}: two {w} ranges")
        pins = {w for w in ("mean", "sd", "n") if old[w] is not None and Filler.pins(old, w)}
        pins |= {w for w in given if pin is True or (pin is not False and w in pin)}
        old.update(given)
        old["pin"] = tuple(sorted(pins))

    def bound_cells(self, field, cells, mean=None, sd=None, n=None):
        """Ranges of single cells (index tuples), never pinned: a facet whose
        values stay below what its field allows elsewhere."""
        for idx in cells:
            self.cell(field, *idx)
            key = (field, tuple(idx))
            b = self.bounds.setdefault(key, dict(mean=None, sd=None, n=None, pin=False))
            for what, r in (("mean", mean), ("sd", sd), ("n", n)):
                if r is not None:
                    if b[what] is not None:
                        raise ValueError(f"[{self.g},{self.k}] {field}{list(idx)}: two {what} ranges")
                    b[what] = r

    def pool(self, kind, fields, target):
        self.pools.append((kind, set(fields), target))

    def repeat(self, field, source, target, target_field=None):
        target_field = target_field or field
        if self.has(field, *source) and self.has(target_field, *target):
            self.repeats.append((field, tuple(source), target_field, tuple(target)))

    def summary_repeats(self):
        """The test scoring repeats a few figures inside a test block."""
        tests = {c.idx[0] for c in self.cells.values() if c.field in TEST_FIELDS}
        for t in tests:
            s = SITUATIONS[t]
            for f in ("Test_Res", "Diff_Res"):
                self.repeat(f, (t, 0, 0), (t, s + 1, 0))
                self.repeat(f, (t, s + 1, 6), (t, s + 2, 0))
            for f in ("Test_SSW", "Diff_SSW"):
                self.repeat(f, (t, s + 1, 0), (t, 0, 0))
                self.repeat(f, (t, s + 1, 6), (t, s + 2, 0))


    # ---- parts -------------------------------------------------------------
    def add_parts(self, parts, outside=False, covering=False):
        """Registers one set of disjoint parts of this element: every case of a
        part is a case of this element, and no case is in two parts of the set
        (the violent and the sexual offenders of the offender total sample at
        the same time point).  A whole may have several such sets.  For each
        set the filler and the validator hold:

        - every cell of a part is a cell of the whole;
        - the whole's count is at least the sum of the parts' counts, an
          absent part cell counting 0;
        - a cell with deviation 0 in the whole has deviation 0 and the same
          mean in every part that has it;
        - where the whole's count equals that sum, the whole holds the pooled
          mean and deviation of the parts (with one part present, its triplet).

        Parts are filled before their whole (fill_reference_values.py orders
        the elements so): each part's count is capped by the whole's largest
        allowed count less the other parts' smallest, and the whole counts
        from the parts' sum upward.  With outside, the whole holds further
        cases beside the parts' (offenders who are neither violent nor sexual
        offenders): the parts then leave it at least one case more than
        their sum wherever their own counts allow, so that the whole keeps
        a triplet of its own instead of the pooled one.

        With covering, the parts hold every case of the whole (the offenders
        with and without a relapse in the middle of the outpatient
        treatment): at every cell that a part holds, the whole counts exactly
        the parts' sum and holds their pooled triplet.  The parts then keep
        their sum inside the whole's allowed counts (the part filled first
        leaves the last one room above and below), reach the counts the
        whole must show, and complete the whole's given triplets."""
        if outside and covering:
            raise ValueError(f"[{self.g},{self.k}]: a part set cannot both cover the whole and leave cases beside it")
        parts = list(parts)
        self.part_sets.append(parts)
        if outside:
            self.outside_sets.append(parts)
        if covering:
            self.covering_sets.append(parts)
        for p in parts:
            if p.k != self.k:
                raise ValueError(f"[{p.g},{p.k}] cannot be a part of [{self.g},{self.k}]")
            p.wholes.append(self)

    # ---- the rules of RuleFiller -------------------------------------------
    def same(self, field, idx, field2, idx2, sign=1):
        """The cell field2[idx2] holds the triplet of field[idx] (its mean times
        sign) in every sample, because the scoring writes the same value twice.
        Ignored where either cell is absent.  RuleFiller fills both as one and
        the validator reports a difference as an error."""
        if self.has(field, *idx) and self.has(field2, *idx2):
            self.hard_repeats.append((field, tuple(idx), field2, tuple(idx2), sign))

    def change_counts(self, tests="le", others="le", equal=(), free=(), ratio=None, fields=None):
        """How the count of a change cell relates to the count of its status
        twin (the same index of the status field):

        - "le": at most the status count;
        - "lt": below it, except at the cells in equal ((field, idx) pairs),
          where the two are equal;
        - "free": unrelated: at the end of a setting a termination interview
          takes the previous interview's test difference, so a test change
          may count more interviews than its status cell.

        tests applies to Diff_Res, Diff_RDQ and Diff_SSW, others to the
        anamnesis, prognosis and synopsis changes; the cells in free are
        unrelated to their twins whatever the rule (a pair of given counts
        that breaks it).  ratio (lo, hi), whole percentages, bounds every
        test change count to lo % to hi % of its status count, both included
        (the share of the interviews that have an earlier one to differ
        from), beside the relation; fields {field: relation} overrides tests
        and others for the change fields named.  Without this rule an element
        keeps the landed one: never above the status count.  Where the
        relation is "free" a change cell may lack its status twin (a test
        that only the termination interviews carry over)."""
        for rel in (tests, others) + tuple((fields or {}).values()):
            if rel not in ("le", "lt", "free"):
                raise ValueError(f"change-count relation {rel}")
        for f in fields or {}:
            if f not in CHANGE_FIELDS:
                raise ValueError(f"{f} is no change field")
        if ratio is not None and not (0 < ratio[0] <= ratio[1]):
            raise ValueError(f"change-count ratio {ratio}")
        self.change_rule = dict(tests=tests, others=others,
                                equal={(f, tuple(i)) for f, i in equal},
                                free={(f, tuple(i)) for f, i in free}, ratio=ratio, fields=dict(fields or {}))

    def change_above(self, field, count, candidates=None):
        """Exactly count cells of the change field count more interviews than
        their status twin (a termination interview carries the previous
        difference over), the others no more than it; candidates (index
        tuples) narrows where the filler may choose them.  RuleFiller makes
        the seeded choice before it fills the counts."""
        if field not in CHANGE_FIELDS:
            raise ValueError(f"{field} is no change field")
        self.above_rules.append((field, count, None if candidates is None else [tuple(i) for i in candidates]))

    def change_relation(self, field, idx):
        if (field, tuple(idx)) in self.above:
            return "gt"
        if any(f == field for f, _, _ in self.above_rules):
            return "le"
        if self.change_rule is None:
            return "le"
        if (field, tuple(idx)) in self.change_rule["equal"]:
            return "eq"
        if (field, tuple(idx)) in self.change_rule["free"]:
            return "free"
        if field in self.change_rule["fields"]:
            return self.change_rule["fields"][field]
        return self.change_rule["tests" if field in TEST_FIELDS else "others"]

    def change_ratio(self, field, idx):
        """(lo, hi) in percent of the status count for the test change cell
        field[idx], or None (see change_counts)."""
        rule = self.change_rule
        if rule is None or field not in TEST_FIELDS or (field, tuple(idx)) in rule["equal"] | rule["free"]:
            return None
        return rule["ratio"]

    def matching(self, fields, where="*"):
        """The cells of fields (a name or several) whose index matches where,
        an index pattern (see index_matcher) or a callable."""
        if isinstance(fields, str):
            fields = (fields,)
        match = where if callable(where) else index_matcher(where)
        return sorted((c for c in self.cells.values() if c.field in fields and match(c.idx)), key=Cell.sort_key)

    def n_rule(self, cells, values, pin=True, label=""):
        """The counts of cells (Cell objects) lie in values: a count, a string
        like "546-548, 706-708" or a (lo, hi) range.  With pin, each single
        value listed occurs among the cells and each range reaches both ends."""
        if not cells:
            raise ValueError(f"[{self.g},{self.k}] count rule {label or values}: no cells")
        domain, required = parse_counts(values)
        self.n_rules.append(NRule([(c.field, c.idx) for c in cells], domain,
                                  required if pin else (), label or str(values)))

    def n_lists(self, fields, per_test, pin=True):
        """The counts of one test in the fields named, as the count tables of
        the reference sample give them: per_test {test: [(where, values), ...]}
        with values as for n_rule.  where is "*", a row:column pattern of the
        test ("6", "7:1-2,5", "0:0; 2:0-2") or {field: pattern} for some of
        the fields only.  A later entry takes the cells it names from the
        entries before it; each entry is then one n_rule over what it kept,
        so each value it lists occurs and each range reaches both ends there
        (unless pin is False: bands of the filler's own choice)."""
        if isinstance(fields, str):
            fields = (fields,)
        for t, rules in per_test.items():
            owner = {}
            order = []
            for i, (where, values) in enumerate(rules):
                if isinstance(where, dict):
                    sel = [(f, grid_matcher(p) if p != "*" else None) for f, p in where.items()]
                else:
                    sel = [(f, grid_matcher(where) if where != "*" else None) for f in fields]
                hit = False
                for f, m in sel:
                    for c in self.cells.values():
                        if c.field == f and c.idx[0] == t and (m is None or m(c.idx[1:])):
                            owner[(c.field, c.idx)] = i
                            hit = True
                if not hit:
                    raise ValueError(f"[{self.g},{self.k}] {fields} test {t}: '{where}' hits nothing")
                order.append(values)
            for i, values in enumerate(order):
                cells = [self.cells[k] for k, j in sorted(owner.items()) if j == i]
                if cells:
                    self.n_rule(cells, values, pin, f"{'/'.join(fields)} test {t}: {values}")

    def n_exactly(self, value, count, scope=None):
        """Exactly count cells of scope (a section title, a field, or None for
        the whole element) have the count value."""
        self.n_exact.append((scope, value, count))

    def sd0_among(self, field, k, candidates, means=0):
        """Deviation 0 at exactly k of the candidate cells (index tuples), the
        filler's seeded choice; means is one mean for all or a function of the
        index (item_count_mean for constant item counts).  RuleFiller chooses
        only candidates that every filled part allows (deviation 0 there too)."""
        cand = [tuple(i) for i in candidates if self.has(field, *i)]
        if len(cand) < k:
            raise ValueError(f"[{self.g},{self.k}] {field}: {k} deviation-0 cells among {len(cand)}")
        self.sd0_choices.append((field, k, cand, means))

    def sign(self, field, idx, sign):
        """The mean of field[idx] is negative ("neg") or positive ("pos")."""
        self.cell(field, *idx)
        self.signs[(field, tuple(idx))] = sign

    def sorted_cells(self):
        return sorted(self.cells.values(), key=Cell.sort_key)


# ---------------------------------------------------------------------------
# Filling


def r3(x):
    v = round(x + 0.0, 3)
    if v == 0:
        v = 0.0
    return v


def fmt(x):
    if float(x).is_integer():
        return str(int(x))
    s = f"{x:.3f}".rstrip("0").rstrip(".")
    return s


class Filler:
    def __init__(self, element, seed):
        self.e = element
        self.rng = random.Random(seed)

    def mean_bounds(self, c):
        b = self.e.bounds.get(c.section, {}).get("mean")
        return b if b else (-1e9, 1e9)

    def sd_bounds(self, c):
        b = self.e.bounds.get(c.section, {}).get("sd")
        return b if b else (0, 1e9)

    def n_bounds(self, c):
        lo, hi = c.n_lo, c.n_hi
        b = self.e.bounds.get(c.section, {}).get("n")
        if b:
            lo, hi = max(lo, b[0]), min(hi, b[1])
        return max(lo, 10), hi

    @staticmethod
    def pins(bound, what):
        p = bound.get("pin", True)
        return p is True or (p is not False and what in p)

    def run(self):
        self.excluded = {}
        self.n_pinned = set()
        self.link_repeats()
        self.fill_counts()
        self.fill_values()
        self.copy_repeats()
        return self.e

    # -- repeats: the fixed side of a pair wins; otherwise source drives target
    def link_repeats(self):
        e = self.e
        self.derived = {}
        for field, src, dfield, dst in e.repeats:
            a, b = e.cell(field, *src), e.cell(dfield, *dst)
            if (a.n_fixed and b.n_fixed and a.n != b.n):
                continue
            if a.mean_fixed and b.mean_fixed:
                continue
            if b.mean_fixed:
                a, b = b, a
            # a drives b
            if a.n_fixed and not b.n_fixed:
                b.n, b.n_fixed = a.n, True
            if b.n_fixed and not a.n_fixed:
                a.n, a.n_fixed = b.n, True
            self.derived[id(b)] = a
            a.n_lo, a.n_hi = max(a.n_lo, b.n_lo), min(a.n_hi, b.n_hi)

    def copy_repeats(self):
        for c in self.e.cells.values():
            src = self.derived.get(id(c))
            if src is None:
                continue
            if not c.mean_fixed:
                c.mean = src.mean
                c.synthetic = c.synthetic or src.synthetic
            if not c.sd_fixed:
                c.sd = src.sd
            if not c.n_fixed:
                c.n = src.n

    def twin_of(self, c):
        if c.field not in TWIN:
            return None
        key = (TWIN[c.field], c.idx)
        return self.e.cells.get(key)

    def change_of(self, c):
        for ch, st in TWIN.items():
            if st == c.field:
                return self.e.cells.get((ch, c.idx))
        return None

    def fill_counts(self):
        e, rng = self.e, self.rng
        status = [c for c in e.cells.values() if c.field not in CHANGE_FIELDS]
        change = [c for c in e.cells.values() if c.field in CHANGE_FIELDS]
        histogram = dict(e.n_histogram or {})
        if histogram:
            for c in e.cells.values():
                if c.n_fixed:
                    histogram[c.n] = histogram.get(c.n, 0) - 1
            self.assign_histogram(histogram)
            histogram = {}
        # lower bounds from the parts: a whole counts at least the cases of its parts
        for c in status + change:
            for parts in e.part_sets:
                total = sum(p.cells[(c.field, c.idx)].n for p in parts if (c.field, c.idx) in p.cells)
                c.n_lo = max(c.n_lo, total)
        # status cells: at least the count of their change twin when that is fixed
        for c in status:
            if c.n_fixed or id(c) in self.derived:
                continue
            lo, hi = self.n_bounds(c)
            ch = self.change_of(c)
            if ch is not None and ch.n_fixed:
                lo = max(lo, ch.n)
                if lo <= hi:
                    hi = lo          # a known change count is most likely the status count too
            c.n_lo, c.n_hi = lo, hi
        self.assign_free_n(status, histogram)
        for c in change:
            if c.n_fixed or id(c) in self.derived:
                continue
            lo, hi = self.n_bounds(c)
            tw = self.twin_of(c)
            if tw is not None:
                hi = min(hi, tw.n)
            c.n_lo, c.n_hi = lo, hi
        self.assign_free_n(change, histogram, twins=True)
        for c in e.cells.values():
            src = self.derived.get(id(c))
            if src is not None and not c.n_fixed:
                c.n = src.n
        if histogram and any(v != 0 for v in histogram.values()):
            raise ValueError(f"[{e.g},{e.k}] count histogram left over: {histogram}")

    def assign_histogram(self, histogram):
        """Counts fixed by a histogram: a status cell and its free change twin
        take the same count, the most frequent count fills the rest."""
        e, rng = self.e, self.rng
        free = [c for c in e.sorted_cells() if not c.n_fixed and id(c) not in self.derived]
        units = []
        taken = set()
        for c in free:
            if id(c) in taken:
                continue
            unit = [c]
            taken.add(id(c))
            ch = self.change_of(c)
            if ch is not None and not ch.n_fixed and id(ch) not in taken:
                unit.append(ch)
                taken.add(id(ch))
            units.append(unit)
        rng.shuffle(units)
        mode = max(histogram, key=lambda v: histogram[v])
        for value in sorted(histogram, reverse=True):
            if value == mode:
                continue
            left = histogram[value]
            for unit in sorted(units, key=len, reverse=True):
                if left <= 0:
                    break
                if unit[0].n is not None or len(unit) > left:
                    continue
                ok = all(self.n_bounds(c)[0] <= value <= self.n_bounds(c)[1] for c in unit)
                tw = self.twin_of(unit[0])
                if tw is not None and tw.n_fixed and value > tw.n:
                    ok = False
                if ok:
                    for c in unit:
                        c.n = value
                    left -= len(unit)
            if left != 0:
                raise ValueError(f"[{e.g},{e.k}] count {value}: {left} cells left")
            histogram[value] = 0
        for unit in units:
            for c in unit:
                if c.n is None:
                    c.n = mode
        for c in e.cells.values():
            src = self.derived.get(id(c))
            if src is not None and not c.n_fixed:
                c.n = src.n

    def assign_free_n(self, cells, histogram, twins=False):
        e, rng = self.e, self.rng
        free = [c for c in cells if not c.n_fixed and id(c) not in self.derived]
        free.sort(key=Cell.sort_key)
        for c in free:
            if c.n_lo > c.n_hi:
                raise ValueError(f"[{e.g},{e.k}] {c}: no count in {c.n_lo}..{c.n_hi}")
        # exact histogram entries first
        for value, left in sorted(histogram.items()):
            for _ in range(max(0, left)):
                cand = [c for c in free if c.n is None and c.n_lo <= value <= c.n_hi]
                if not cand:
                    raise ValueError(f"[{e.g},{e.k}] no cell can take count {value}")
                rng.choice(cand).n = value
                histogram[value] -= 1
        mode = max(histogram, key=lambda v: v) if histogram else None
        for title, value, count in e.n_exact:
            section = [c for c in e.cells.values() if c.section == title]
            if not any(c in cells for c in section):
                continue
            left = count - sum(1 for c in section if c.n == value)
            for _ in range(left):
                cand = [c for c in section if c in free and c.n is None and c.n_lo <= value <= c.n_hi]
                if not cand:
                    raise ValueError(f"[{e.g},{e.k}] {title}: no cell can take count {value}")
                forced = [c for c in cand if c.n_lo == c.n_hi]
                rng.choice(forced or cand).n = value
            for c in section:
                if c in free and c.n is None:
                    self.excluded.setdefault(id(c), set()).add(value)
        # pins of stated ranges (per test or per section)
        pins = [(f, t, lo, hi) for f, t, lo, hi in e.n_pins]
        for title, b in e.bounds.items():
            if b.get("n") and self.pins(b, "n"):
                pins.append((title, None, b["n"][0], b["n"][1]))
        for f, t, lo, hi in pins:
            group = [c for c in cells if (c.field == f or c.section == f) and (t is None or c.idx[0] == t)]
            if not group:
                continue
            for target in (lo, hi):
                if any(c.n == target for c in group):
                    continue
                cand = [c for c in group if c in free and c.n is None and c.n_lo <= target <= c.n_hi
                        and target not in self.excluded.get(id(c), set())]
                if cand:
                    pick = rng.choice(cand)
                    if twins:
                        # the change cell whose status count lies nearest
                        pick = min(cand, key=lambda c: (abs(self.twin_of(c).n - target), c.sort_key()))
                    pick.n = target
                    self.n_pinned.add(id(pick))
        equal_target = e.twin_equal if twins else None
        for c in free:
            if c.n is not None:
                continue
            if histogram:
                c.n = mode
                if not (c.n_lo <= c.n <= c.n_hi):
                    raise ValueError(f"[{e.g},{e.k}] {c}: histogram count {mode} out of {c.n_lo}..{c.n_hi}")
                continue
            tw = self.twin_of(c) if twins else None
            excl = self.excluded.get(id(c), set())
            if tw is not None and c.n_hi not in excl:
                c.n = c.n_hi           # equal to the status count where allowed
            else:
                hi = c.n_hi
                lo = c.n_lo
                # most cells lie near the largest count of their section
                top = min(hi, max(lo, int(lo + (hi - lo) * 0.97)))
                excl = self.excluded.get(id(c), set())
                if hi >= 10 ** 6:
                    raise ValueError(f"[{e.g},{e.k}] {c}: no count bound")
                choices = [v for v in range(max(lo, min(top, hi)), hi + 1) if v not in excl]
                if not choices:
                    choices = [v for v in range(lo, hi + 1) if v not in excl]
                if not choices:
                    raise ValueError(f"[{e.g},{e.k}] {c}: no count in {lo}..{hi} outside {sorted(excl)}")
                c.n = rng.choice(choices)
        if equal_target is not None:
            self.adjust_twin_equality(cells, equal_target)

    def eff_n(self, c):
        src = self.derived.get(id(c))
        return src.n if src is not None else c.n

    def count_equal(self, pairs):
        return sum(1 for c, t in pairs if t is not None and self.eff_n(c) == self.eff_n(t))

    def adjust_twin_equality(self, change, target):
        e, rng = self.e, self.rng
        pairs = [(c, self.twin_of(c)) for c in change]
        free = lambda x: (not x.n_fixed and id(x) not in self.derived and id(x) not in self.n_pinned)
        cand = [(c, t) for c, t in pairs if t is not None and id(c) not in self.derived]
        rng.shuffle(cand)
        for c, t in cand:
            equal = self.count_equal(pairs)
            if equal == target:
                break
            if equal > target and c.n == t.n and free(c):
                excl = self.excluded.get(id(c), set())
                options = [v for v in range(max(c.n_lo, c.n - 2), c.n) if v not in excl]
                if options:
                    c.n = rng.choice(options)
            elif equal < target and c.n != t.n:
                if free(c) and c.n < t.n <= c.n_hi and t.n not in self.excluded.get(id(c), set()):
                    c.n = t.n
                elif free(t) and t.n_lo <= c.n <= t.n_hi and c.n < t.n:
                    t.n = c.n
        equal = self.count_equal(pairs)
        if equal != target:
            raise ValueError(f"[{e.g},{e.k}] twin-equal counts {equal}, wanted {target}")

    # -- values
    def draw(self, lo, hi, typ, sign=None, nonzero=True):
        tlo, thi = typ
        if sign == "neg" and tlo > 0:
            tlo, thi = -thi, -tlo       # a value below the average of its kind
        elif sign == "pos" and thi < 0:
            tlo, thi = -thi, -tlo
        a, b = max(lo, tlo), min(hi, thi)
        if sign == "neg":
            b = min(b, -0.001) if b > -0.001 else b
            a = min(a, b)
            if a > -0.001:
                a, b = lo, min(hi, -0.001)
        elif sign == "pos":
            a = max(a, 0.001)
            if a > b:
                a, b = max(lo, 0.001), hi
        if a > b:
            a, b = lo, hi
        for _ in range(100):
            v = r3(self.rng.uniform(a, b))
            if lo <= v <= hi and (not nonzero or v != 0) and v != 1 and \
               (sign != "neg" or v < 0) and (sign != "pos" or v > 0):
                return v
        raise ValueError(f"cannot draw in {lo}..{hi} sign {sign}")

    def fill_values(self):
        from typical import typical   # typical.py builds on the tables of this module
        e, rng = self.e, self.rng
        free = [c for c in e.sorted_cells() if id(c) not in self.derived]
        weight = {}
        for c in e.cells.values():
            src = self.derived.get(id(c))
            if src is not None:
                weight[id(src)] = weight.get(id(src), 1) + 1
        sign = {}
        zero = set()
        # pools: exact numbers of negative or zero means
        for kind, fields, target in e.pools:
            members = [c for c in e.cells.values() if c.field in fields]
            have = 0
            cand = []
            for c in members:
                src = self.derived.get(id(c))
                ref = src if src is not None else c
                if ref.mean_fixed:
                    if (kind == "neg" and ref.mean < 0) or (kind == "zero" and ref.mean == 0):
                        have += 1
                elif src is None:
                    lo, hi = self.mean_bounds(c)
                    if kind == "neg":
                        if hi <= 0:
                            have += weight.get(id(c), 1)
                            sign[id(c)] = "neg"
                        elif lo < 0 and id(c) not in sign and id(c) not in zero:
                            cand.append(c)
                    else:
                        if lo <= 0 <= hi and id(c) not in sign and id(c) not in zero:
                            cand.append(c)
            need = target - have
            rng.shuffle(cand)
            cand.sort(key=lambda c: -weight.get(id(c), 1))
            chosen = []
            for c in cand:
                w = weight.get(id(c), 1)
                if need >= w:
                    chosen.append(c)
                    need -= w
            if need != 0:
                raise ValueError(f"[{e.g},{e.k}] pool {kind} {sorted(fields)}: {need} left (have {have})")
            for c in chosen:
                if kind == "neg":
                    sign[id(c)] = "neg"
                else:
                    zero.add(id(c))
            for c in cand:
                if c not in chosen and kind == "neg":
                    sign.setdefault(id(c), "pos")
        # free draws
        for c in free:
            if not c.sd_fixed:
                c.synthetic = True
                lo, hi = self.sd_bounds(c)
                c.sd = self.draw(max(lo, 0.001), hi, typical(c)[1])
            if not c.mean_fixed:
                c.synthetic = True
                lo, hi = self.mean_bounds(c)
                if id(c) in zero:
                    c.mean = 0.0
                else:
                    c.mean = self.draw(lo, hi, typical(c)[0], sign.get(id(c)))
            if not c.n_fixed:
                c.synthetic = True
        # the stated extremes of every section are reached by some cell
        pinned = set()
        for title, b in e.bounds.items():
            group = [c for c in free if c.section == title]
            for what in ("mean", "sd"):
                rng_ = b.get(what)
                if not rng_ or not self.pins(b, what):
                    continue
                for target, pick in ((rng_[0], min), (rng_[1], max)):
                    if what == "sd" and target == 0:
                        continue
                    vals = [getattr(c, what) for c in e.cells.values() if c.section == title]
                    if target in vals:
                        continue
                    cand = [c for c in group if not getattr(c, what + "_fixed")
                            and not (what == "mean" and (id(c) in zero))]
                    if what == "mean":
                        cand = [c for c in cand if (target < 0) == (c.mean < 0) and (target == 0) == (c.mean == 0)]
                    if what == "sd":
                        cand = [c for c in cand if c.sd != 0]
                    cand = [c for c in cand if id(c) not in pinned]
                    if not cand:
                        e.notes.append(f"{title}: {what} extreme {target} not reached")
                        continue
                    pick_c = rng.choice(cand)
                    pinned.add(id(pick_c))
                    setattr(pick_c, what, target)
