"""RuleFiller: fills an element by the rules of the offender groups.

Every cell count is a domain of allowed values (sorted (lo, hi) intervals)
made of what the description says of the cell: a given count, the count
rules (Element.n_rule, n_lists), the ranges of its section, field and
element.  Cells that hold the same triplet by construction (Element.same)
are filled as one group; a group's mean may appear negated in some members
(the two situation cells of a two-situation test).  The filler then works in
two passes, the status cells first and the change cells second, so that a
change count can be kept at, below or away from the count of its status twin
as the element's change-count rule says (Element.change_counts):

1. counts: exact counts ("count c in exactly m cells"), then the values that
   must occur (listed counts, range ends), the most narrowly scoped first,
   then every other group from the top of its domain;
2. values: given values, deviation-0 cells of a whole in its parts, the
   pooled triplets where a whole counts exactly its parts, the deviation-0
   cells chosen among candidates, the numbers of negative or zero means, the
   free draws inside the stated bounds near what the cell holds (typical.py),
   and last the stated extremes, each reached by one cell.

Parts (Element.add_parts) are filled before their whole: a part's count is
capped by the whole's largest allowed count less the other parts' smallest,
and a part takes deviation 0 and the mean where the whole has them; the
whole then counts from the sum of its parts upward.  A part set that covers
its whole (Element.add_parts) fixes the whole's count at the parts' sum: its
parts keep that sum inside the whole's allowed counts (whole_floor and the
caps), reach the counts the whole must show (reserve_for_covered_wholes) and
keep the pooled triplet clear of a mean of 0 or 1; the whole's other part
sets stay below that sum (whole_top).
"""

import math
import random

from model import CHANGE_FIELDS, MISSING, TWIN, r3
from typical import typical

INF = 10 ** 6
STATUS_OF_CHANGE = dict(TWIN)
CHANGE_OF_STATUS = {s: c for c, s in TWIN.items()}


# ---------------------------------------------------------------------------
# Count domains: sorted lists of inclusive (lo, hi) intervals

def d_and(a, b):
    out = []
    i = j = 0
    while i < len(a) and j < len(b):
        lo, hi = max(a[i][0], b[j][0]), min(a[i][1], b[j][1])
        if lo <= hi:
            out.append((lo, hi))
        if a[i][1] < b[j][1]:
            i += 1
        else:
            j += 1
    return out


def d_clip(d, lo, hi):
    return d_and(d, [(lo, hi)]) if lo <= hi else []


def d_has(d, v):
    return any(lo <= v <= hi for lo, hi in d)


def fmt_domain(d):
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in d) or "nothing"


def count_domains(e):
    """The allowed counts of every cell of e, from its description alone."""
    cached = getattr(e, "_count_domains", None)
    if cached is not None:
        return cached
    by_key = {}
    for c in e.cells.values():
        d = [(max(10, c.n_lo), min(INF, c.n_hi))]
        if c.n_fixed:
            d = d_and(d, [(c.n, c.n)]) or [(c.n, c.n)]   # a given count below 10 is reported by the validator
        for key in (c.section, c.field, "*", (c.field, c.idx)):
            b = e.bounds.get(key, {}).get("n")
            if b:
                d = d_clip(d, b[0], b[1])
        if e.n_range:
            d = d_clip(d, *e.n_range)
        by_key[(c.field, c.idx)] = d
    for rule in e.n_rules:
        for k in rule.keys:
            by_key[k] = d_and(by_key[k], rule.domain)
    e._count_domains = by_key
    return by_key


def whole_requirements(w):
    """The counts that element w must show, as (cell keys, the counts
    ascending, label): the listed counts of each count rule, the ends of
    each pinned count range and of the element's."""
    out = []
    for rule in w.n_rules:
        if rule.required:
            out.append((rule.keys, sorted(set(rule.required)), rule.label))
    for key, b in w.bounds.items():
        pin = b.get("pin", True)
        if b.get("n") and (pin is True or (pin is not False and "n" in pin)):
            keys = [k for k, c in w.cells.items() if key == "*" or c.field == key or c.section == key]
            if keys:
                out.append((keys, sorted(set(b["n"])), f"{key} counts"))
    if w.n_range:
        out.append((list(w.cells), sorted(set(w.n_range)), "the element's counts"))
    return out


def stated_counts(e):
    """The cells whose count the description states, not as a band of the
    filler's own choice: a given count, or a single value that a stated
    range or count list leaves."""
    out = {}
    for key, c in e.cells.items():
        if c.n_fixed:
            out[key] = c.n
    doms = {}
    for rule in e.n_rules:
        if rule.required:                        # a stated list, not a synthetic band
            for k in rule.keys:
                doms[k] = d_and(doms.get(k, [(10, INF)]), rule.domain)
    for k, d in doms.items():
        if k not in out and len(d) == 1 and d[0][0] == d[0][1]:
            out[k] = d[0][0]
    return out


def pooled(triplets):
    """Mean and sample deviation of the union of samples given as (mean, sd, n)."""
    n = sum(t[2] for t in triplets)
    mean = sum(t[0] * t[2] for t in triplets) / n
    ss = sum((t[2] - 1) * t[1] ** 2 + t[2] * t[0] ** 2 for t in triplets)
    var = (ss - n * mean ** 2) / (n - 1)
    return mean, math.sqrt(max(var, 0.0))


class Group:
    """Cells that share one triplet: members (Cell, sign of the mean)."""
    __slots__ = ("members", "change", "domain", "n", "excl", "mean", "sd", "mean_given", "sd_given",
                 "n_given", "sign", "zero", "pinned", "ruled", "pooled", "to_status", "to_change", "mean_dom",
                 "sd_dom")

    def __init__(self, members):
        self.members = members
        self.change = all(c.field in CHANGE_FIELDS for c, _ in members)
        self.n = None
        self.excl = set()
        self.mean = self.sd = None
        self.mean_given = self.sd_given = self.n_given = False
        self.sign = None
        self.zero = False
        self.pinned = False     # set to a stated extreme or by a rule: not moved again
        self.ruled = False      # mean and deviation set by a rule of parts or a chosen deviation 0
        self.pooled = False     # mean and deviation pooled from a set of parts
        self.to_status = []     # (status group, relation, ratio) for the change members
        self.to_change = []     # (change group, relation, ratio) for the status members

    @property
    def rep(self):
        return self.members[0][0]

    def __repr__(self):
        return "=".join(repr(c) for c, _ in self.members)


class RuleFiller:
    def __init__(self, element, seed):
        self.e = element
        self.rng = random.Random(seed)

    def fail(self, what):
        raise ValueError(f"[{self.e.g},{self.e.k}] {what}")

    def run(self):
        self.build_groups()
        self.fill_counts()
        self.fill_values()
        self.write_back()
        self.e.filled = True
        return self.e

    # ---- groups ------------------------------------------------------------
    def choose_above(self):
        """The seeded choice of the change cells that count above their twin."""
        e = self.e
        e.above = set()
        for field, count, candidates in e.above_rules:
            cand = [c.idx for c in e.matching(field) if (STATUS_OF_CHANGE[field], c.idx) in e.cells
                    and (candidates is None or c.idx in candidates)]
            if len(cand) < count:
                self.fail(f"{field}: {count} changes above their twin wanted, {len(cand)} can be")
            e.above |= {(field, idx) for idx in self.rng.sample(cand, count)}

    def build_groups(self):
        e = self.e
        self.choose_above()
        parent = {}

        def find(k):
            s = 1
            while k in parent:
                k, step = parent[k]
                s *= step
            return k, s

        links = [(f, i, f2, i2, s) for f, i, f2, i2, s in e.hard_repeats]
        links += [(f, i, f2, i2, 1) for f, i, f2, i2 in e.repeats]
        for f, i, f2, i2, sign in links:
            a, b = (f, i), (f2, i2)
            ra, sa = find(a)
            rb, sb = find(b)
            if ra == rb:
                if sb != sign * sa:
                    self.fail(f"{f}{list(i)} and {f2}{list(i2)}: repeats contradict each other")
                continue
            parent[rb] = (ra, sb * sign * sa)
        members = {}
        for key, c in e.cells.items():
            root, s = find(key)
            members.setdefault(root, []).append((c, s))
        self.groups = []
        self.group_of = {}
        for lst in members.values():
            lst.sort(key=lambda cs: cs[0].sort_key())
            rep_sign = lst[0][1]
            g = Group([(c, s * rep_sign) for c, s in lst])
            self.groups.append(g)
            for c, _ in g.members:
                self.group_of[(c.field, c.idx)] = g
        self.groups.sort(key=lambda g: g.rep.sort_key())
        # twins
        for g in self.groups:
            for c, _ in g.members:
                if c.field not in CHANGE_FIELDS:
                    continue
                tw = e.cells.get((STATUS_OF_CHANGE[c.field], c.idx))
                if tw is None:
                    if e.change_relation(c.field, c.idx) == "free":
                        continue
                    self.fail(f"{c}: change cell without status cell")
                gs = self.group_of[(tw.field, tw.idx)]
                if gs is g:
                    continue
                rel, ratio = e.change_relation(c.field, c.idx), e.change_ratio(c.field, c.idx)
                g.to_status.append((gs, rel, ratio))
                gs.to_change.append((g, rel, ratio))

    # ---- counts ------------------------------------------------------------
    def whole_caps(self, key, outside=False):
        """The largest count a part may take at key: for every whole, its
        largest allowed count less the other parts' counts (their smallest
        allowed while they are not filled; reserve_for_siblings keeps them
        room for the larger counts they must show).  Where the whole's
        triplet is given, the parts may count exactly its cases only if the
        part filled last has a free triplet that completes it
        (take_from_wholes).  With outside, a whole with cases beside a part
        set keeps at least one of them (Element.add_parts)."""
        cap = INF
        for w in self.e.wholes:
            wd = count_domains(w).get(key)
            if wd is None:
                self.fail(f"{key[0]}{list(key[1])} is no cell of its whole [{w.g},{w.k}]")
            if not wd:
                self.fail(f"{key[0]}{list(key[1])}: the whole [{w.g},{w.k}] allows no count")
            wc = w.cells[key]
            given = wc.n_fixed and wc.mean_fixed and wc.sd_fixed
            for parts in w.part_sets:
                if self.e not in parts:
                    continue
                others, last = self.siblings_count(parts, key, (self.e,)), self.e
                for p in parts:
                    if p is not self.e and key in p.cells and not getattr(p, "filled", False):
                        last = p
                room = self.whole_top(w, key, parts) - others
                lc = last.cells[key]
                alone = sum(1 for p in parts if key in p.cells) == 1
                same = alone and lc.mean_fixed and lc.sd_fixed and (lc.mean, lc.sd) == (wc.mean, wc.sd)
                if given and not same:
                    same = self.given_parts_pool(wc, parts, key) or self.completes_given(parts, key)
                covered = any(parts is c for c in w.covering_sets)
                if (given and (lc.mean_fixed or lc.sd_fixed) and not same and not covered
                        or outside and any(parts is o for o in w.outside_sets)):
                    room -= 1
                cap = min(cap, room)
        return cap

    def whole_top(self, w, key, parts):
        """The largest count the whole w may take at key, as the part set
        parts sees it: its largest allowed count, and no more than the
        largest sum of a part set that covers it (where parts is another
        set)."""
        top = count_domains(w)[key][-1][1]
        for cover in w.covering_sets:
            if cover is not parts and any(key in p.cells for p in cover):
                top = min(top, self.siblings_top(cover, key, ()))
        return top

    @staticmethod
    def given_parts_pool(wc, parts, key):
        """Whether the parts' triplets at key pool to the whole's given one: a
        constant whole whose parts take its constant, or given (or already
        filled) triplets with counts adding up to the whole's and mean and
        deviation pooling to it within the rounding of three decimals."""
        present = [p.cells[key] for p in parts if key in p.cells]
        if not present:
            return False
        if wc.sd == 0:
            # the parts take the whole's constant (fill_values), which pools
            # to it at any counts; a part given something else does not
            return all((c.mean if c.mean_fixed else wc.mean, c.sd if c.sd_fixed else 0) == (wc.mean, 0)
                       for c in present)
        known = [p.cells[key] for p in parts if key in p.cells and (getattr(p, "filled", False) or (
            p.cells[key].n_fixed and p.cells[key].mean_fixed and p.cells[key].sd_fixed))]
        if len(known) != len(present):
            return False
        if sum(c.n for c in present) != wc.n:
            return False
        m, sd = pooled([(c.mean, c.sd, c.n) for c in present])
        return abs(m - wc.mean) <= 0.0015 and abs(sd - wc.sd) <= 0.002

    def completes_given(self, parts, key):
        """Whether this part, free at key, completes its whole's given triplet
        from its siblings' given ones (take_from_wholes)."""
        own = self.e.cells[key]
        if own.mean_fixed or own.sd_fixed:
            return False
        others = [p.cells[key] for p in parts if p is not self.e and key in p.cells]
        return bool(others) and all(c.n_fixed and c.mean_fixed and c.sd_fixed for c in others)

    @staticmethod
    def siblings_count(parts, key, without):
        """The parts' counts at key but those of without: a filled part's
        count, an unfilled part's smallest allowed count."""
        n = 0
        for p in parts:
            if p in without or key not in p.cells:
                continue
            n += p.cells[key].n if getattr(p, "filled", False) else count_domains(p)[key][0][0]
        return n

    @staticmethod
    def siblings_top(parts, key, without):
        """The parts' largest counts at key but those of without: a filled
        part's count, an unfilled part's largest allowed count."""
        n = 0
        for p in parts:
            if p in without or key not in p.cells:
                continue
            if getattr(p, "filled", False):
                n += p.cells[key].n
                continue
            d = count_domains(p)[key]
            if not d:
                raise ValueError(f"[{p.g},{p.k}] {key[0]}{list(key[1])}: no count allowed")
            n += d[-1][1]
        return n

    def whole_floor(self, key):
        """The smallest count this part may take at key so that the sum of a
        part set covering a whole stays inside the whole's allowed counts:
        the whole's smallest allowed count, or one more than a filled part
        set with cases beside it counts (the count of a filled covering
        one), less the other parts' largest counts."""
        floor = 10
        for w in self.e.wholes:
            for parts in w.covering_sets:
                if self.e not in parts:
                    continue
                low = count_domains(w)[key][0][0]
                for other in w.part_sets:
                    if other is parts or not any(key in p.cells for p in other) or not all(
                            getattr(p, "filled", False) for p in other):
                        continue
                    n = self.siblings_count(other, key, ())
                    wc = w.cells[key]
                    # a given count of the whole that the other set holds alone
                    beside = any(other is o for o in w.outside_sets) and not (wc.n_fixed and wc.n == n)
                    low = max(low, n + int(beside))
                floor = max(floor, low - self.siblings_top(parts, key, (self.e,)))
        return floor

    def reserve_for_siblings(self):
        """Every count that an unfilled sibling part must show (the ends of
        its pinned ranges, its listed counts) needs a cell where the whole's
        largest count leaves it room beside this part: this part keeps such
        a cell for each of them, one cell per count, lowering its domain at
        the cell where that costs least (the most room above the sibling's
        count)."""
        e = self.e
        for w in e.wholes:
            wdom = count_domains(w)
            for parts in w.part_sets:
                if e not in parts:
                    continue
                for p in parts:
                    if p is e or getattr(p, "filled", False):
                        continue
                    pdom = count_domains(p)
                    slack = int(any(parts is o for o in w.outside_sets))
                    for keys, values, label in whole_requirements(p):
                        used = set()
                        for v in reversed(values):
                            # the whole's own case beside the parts where it fits, else none
                            key = self.sibling_room(parts, p, pdom, wdom, keys, used, v, slack, w)
                            if key is None and slack:
                                key = self.sibling_room(parts, p, pdom, wdom, keys, used, v, 0, w)
                            if key is None:
                                self.fail(f"no cell leaves the part [{p.g},{p.k}] room for its count {v} ({label})")
                            used.add(key)

    def sibling_room(self, parts, p, pdom, wdom, keys, used, v, slack, w):
        """The cell that leaves the sibling p room for its count v (its domain
        lowered if need be), or None."""
        best = None
        for key in keys:
            if key in used or key not in wdom or not d_has(pdom[key], v):
                continue
            room = self.whole_top(w, key, parts) - v - self.siblings_count(parts, key, (self.e, p)) - slack
            if key not in self.e.cells:
                if room >= 0:
                    return key
                continue
            g = self.group_of[key]
            if g.domain[-1][1] <= room:
                return key
            if d_clip(g.domain, 10, room) and (best is None or room > best[0]):
                best = (room, key, g)
        if best is None:
            return None
        room, key, g = best
        g.domain = d_clip(g.domain, 10, room)
        return key

    def reserve_for_wholes(self):
        """Every count that a whole must show (the ends of its pinned ranges,
        its listed counts) needs a cell of its own where the parts together
        count no more.  This part keeps such a cell for each of them, the
        smallest first: a cell that it does not have or whose domain is low
        enough already, or else the cell where the other parts count least
        (their smallest allowed count while they are not filled), whose
        domain it lowers; a cell that alone can hold a count which this part
        must show itself is lowered only if no other cell will do."""
        e = self.e
        own = {}
        for keys, values, _ in whole_requirements(e):
            for key in keys:
                own.setdefault(key, []).extend((keys, v) for v in values)

        def steals(key, g, room):
            for keys, v in own.get(key, ()):
                if v > room and d_has(g.domain, v) and not any(
                        self.group_of[k] is not g and d_has(self.group_of[k].domain, v) for k in keys):
                    return True
            return False
        for w in e.wholes:
            for parts in w.part_sets:
                if e not in parts or any(parts is c for c in w.covering_sets):
                    continue
                others_of = {}

                def others(key):
                    if key not in others_of:
                        others_of[key] = self.siblings_count(parts, key, (e,))
                    return others_of[key]
                beside = [ps for ps in w.part_sets
                          if ps is not parts and all(getattr(p, "filled", False) for p in ps)]
                for keys, values, label in whole_requirements(w):
                    used = set()
                    for v in values:
                        done, cand = None, []
                        for key in keys:
                            if key in used:
                                continue
                            # a cell where another part set already counts more
                            # cannot hold the whole's count
                            taken = [self.siblings_count(ps, key, ()) for ps in beside]
                            if any(n > v for n in taken):
                                continue
                            # where another set counts exactly v the whole pools
                            # that set, so this one stays below, unless this set
                            # pools to the whole's given triplet as well (given
                            # triplets, or this part free to complete them)
                            wc = w.cells.get(key)
                            agreed = (wc is not None and wc.n_fixed and wc.mean_fixed and wc.sd_fixed
                                      and (self.given_parts_pool(wc, parts, key)
                                           or key in e.cells and self.completes_given(parts, key)))
                            # a covering set beside this one reaches v alone, so
                            # this set stays below it
                            slack = int(bool(w.covering_sets) and any(parts is o for o in w.outside_sets)
                                        and not (wc is not None and wc.n_fixed and wc.mean_fixed and wc.sd_fixed
                                                 and self.given_parts_pool(wc, parts, key)))
                            room = v - others(key) - max(int(v in taken and not agreed), slack)
                            if key not in e.cells:
                                if room >= 0:
                                    done = key
                                    break
                                continue
                            g = self.group_of[key]
                            if g.domain[-1][1] <= room:
                                done = key
                                break
                            if d_clip(g.domain, 10, room):
                                cand.append((others(key), key, g, room))
                        if done is not None:
                            used.add(done)
                            continue
                        if not cand:
                            self.fail(f"no cell leaves the whole [{w.g},{w.k}] room for its count {v} ({label})")
                        cand.sort(key=lambda x: x[:2])
                        _, key, g, room = next((x for x in cand if not steals(*x[1:])), cand[0])
                        g.domain = d_clip(g.domain, 10, room)
                        used.add(key)

    def reserve_for_covered_wholes(self):
        """Every count that a whole must show, where a part set with this part
        covers it, needs a cell where the parts' counts add up to it: this
        part keeps its count at such a cell between that count less the
        other parts' largest and less their smallest (the part filled last:
        exactly what is left), the cell where that cuts least from the top
        of its domain, a cell that alone can hold a count this part must
        show itself only if no other cell will do."""
        e = self.e
        own = {}
        for keys, values, _ in whole_requirements(e):
            for key in keys:
                own.setdefault(key, []).extend((keys, v) for v in values)

        def steals(key, g, clipped):
            for keys, v in own.get(key, ()):
                if not d_has(clipped, v) and d_has(g.domain, v) and not any(
                        self.group_of[k] is not g and d_has(self.group_of[k].domain, v) for k in keys):
                    return True
            return False
        for w in e.wholes:
            for parts in w.covering_sets:
                if e not in parts:
                    continue
                beside = [ps for ps in w.part_sets
                          if ps is not parts and all(getattr(p, "filled", False) for p in ps)]
                for keys, values, label in whole_requirements(w):
                    used = set()
                    for v in values:
                        done, cand = None, []
                        for key in keys:
                            if key in used or not any(key in p.cells for p in parts):
                                continue
                            # a part set beside with as many cases leaves the whole more
                            wc = w.cells.get(key)
                            given = wc is not None and wc.n_fixed and wc.mean_fixed and wc.sd_fixed
                            if any(self.siblings_count(ps, key, ()) > v or self.siblings_count(ps, key, ()) == v
                                   and not (given and self.given_parts_pool(wc, ps, key))
                                   for ps in beside if any(key in p.cells for p in ps)):
                                continue
                            lo = v - self.siblings_top(parts, key, (e,))
                            hi = v - self.siblings_count(parts, key, (e,))
                            if key not in e.cells:
                                if lo <= 0 <= hi:
                                    done = key
                                    break
                                continue
                            g = self.group_of[key]
                            if lo <= g.domain[0][0] and g.domain[-1][1] <= hi:
                                done = key
                                break
                            clipped = d_clip(g.domain, max(lo, 10), hi)
                            if clipped:
                                cand.append((g.domain[-1][1] - clipped[-1][1], g.rep.sort_key(), key, g, clipped))
                        if done is not None:
                            used.add(done)
                            continue
                        if not cand:
                            self.fail(f"no cell lets the parts add up to the count {v} of the whole [{w.g},{w.k}] "
                                      f"({label})")
                        cand.sort(key=lambda x: x[:2])
                        _, _, key, g, clipped = next((x for x in cand if not steals(*x[2:])), cand[0])
                        g.domain = clipped
                        used.add(key)

    def covering_sum(self, key):
        """The sum of a covering part set at key (None: no such set holds it)."""
        for parts in self.e.covering_sets:
            present = [p for p in parts if key in p.cells]
            if present:
                for p in present:
                    if not getattr(p, "filled", False):
                        self.fail(f"the part [{p.g},{p.k}] is not filled before its whole")
                return sum(p.cells[key].n for p in present)
        return None

    def tied_part_sets(self, key):
        """True where two part sets that hold key reach the same largest sum."""
        sums = [sum(p.cells[key].n for p in parts if key in p.cells)
                for parts in self.e.part_sets if any(key in p.cells for p in parts)]
        return len(sums) > 1 and sums.count(max(sums)) > 1

    def parts_sum(self, key):
        best = 0
        for parts in self.e.part_sets:
            total = 0
            for p in parts:
                if key in p.cells:
                    if not getattr(p, "filled", False):
                        self.fail(f"the part [{p.g},{p.k}] is not filled before its whole")
                    total += p.cells[key].n
            best = max(best, total)
        return best

    def init_domains(self):
        doms = count_domains(self.e)
        stated = stated_counts(self.e)
        for g in self.groups:
            d = [(10, INF)]
            for c, _ in g.members:
                key = (c.field, c.idx)
                d = d_and(d, doms[key])
                if self.e.wholes:
                    own = d
                    d = d_clip(d, 10, self.whole_caps(key, True)) or d_clip(d, 10, self.whole_caps(key))
                    if not d:
                        self.fail(f"{c}: its counts {fmt_domain(own)} lie above what its wholes leave "
                                  f"({self.whole_caps(key)})")
                    floor = self.whole_floor(key)
                    if not d_clip(d, floor, INF):
                        self.fail(f"{c}: no count from {floor} up, which the whole needs ({fmt_domain(d)})")
                    d = d_clip(d, floor, INF)
                if self.e.part_sets:
                    d = d_clip(d, self.parts_sum(key), INF)
                    cover = self.covering_sum(key)
                    if cover is not None:
                        if not d_has(d, cover):
                            self.fail(f"{c}: the parts count {cover}, outside {fmt_domain(d)}")
                        d = [(cover, cover)]
                    elif self.tied_part_sets(key):
                        # two part sets with the same sum: the whole cannot
                        # hold both pooled triplets, so it counts one more
                        d = d_clip(d, self.parts_sum(key) + 1, INF) or d
            if not d:
                self.fail(f"{g}: no count allowed")
            g.domain = d
            g.n_given = any((c.field, c.idx) in stated for c, _ in g.members)
            if d[0][0] == d[-1][1]:
                g.n = d[0][0]

    def feasible(self, g):
        """The counts g may take now, given its twins."""
        d = g.domain
        for gs, rel, ratio in g.to_status:
            if gs.n is not None:
                if rel == "gt":
                    d = d_clip(d, gs.n + 1, INF)
                elif rel != "free":
                    top = gs.n - 1 if rel == "lt" else gs.n
                    d = d_clip(d, gs.n if rel == "eq" else 10, top)
                if ratio:
                    d = d_clip(d, -(-ratio[0] * gs.n // 100), ratio[1] * gs.n // 100)
        for gc, rel, ratio in g.to_change:
            if rel == "gt":
                top = gc.n if gc.n is not None else gc.domain[-1][1]
                d = d_clip(d, 10, top - 1)
                continue
            if gc.n is not None:
                if rel != "free":
                    low = gc.n + 1 if rel == "lt" else gc.n
                    d = d_clip(d, low, gc.n if rel == "eq" else INF)
                if ratio:
                    d = d_clip(d, -(-gc.n * 100 // ratio[1]), gc.n * 100 // ratio[0])
            else:
                if rel == "eq":
                    d = d_and(d, gc.domain)
                elif rel != "free":
                    room = gc.domain[0][0] + (1 if rel == "lt" else 0)
                    d = d_clip(d, room, INF)
                if ratio:
                    # the change cell must still find a count of at least 10
                    # and within its domain
                    d = d_clip(d, -(-gc.domain[0][0] * 100 // ratio[1]), gc.domain[-1][1] * 100 // ratio[0]
                               if gc.domain[-1][1] < INF else INF)
        return d

    def allowed(self, g, v):
        return v not in g.excl and d_has(self.feasible(g), v)

    def scope_groups(self, keys):
        seen, out = set(), []
        for k in keys:
            g = self.group_of[k]
            if id(g) not in seen:
                seen.add(id(g))
                out.append(g)
        return out

    def fill_counts(self):
        e, rng = self.e, self.rng
        self.init_domains()
        self.reserve_for_wholes()
        self.reserve_for_covered_wholes()
        self.reserve_for_siblings()
        all_keys = list(e.cells)
        # exact counts: (keys, value, count)
        exact = []
        for scope, value, count in e.n_exact:
            keys = [k for k in all_keys if scope is None or e.cells[k].field == scope
                    or e.cells[k].section == scope]
            exact.append((keys, value, count))
        # the narrowest scope first: a field's share of the element's count
        exact.sort(key=lambda x: len(x[0]))
        # values that must occur: (keys, value, label)
        required = []
        for rule in e.n_rules:
            for v in rule.required:
                required.append((rule.keys, v, rule.label))
        for key, b in e.bounds.items():
            if b.get("n") and self.pins(b, "n"):
                keys = [k for k in all_keys if key == "*" or e.cells[k].field == key
                        or e.cells[k].section == key]
                if keys:
                    for v in sorted(set(b["n"])):
                        required.append((keys, v, f"{key} counts"))
        if e.n_range:
            for v in sorted(set(e.n_range)):
                required.append((all_keys, v, "the element's counts"))
        required.sort(key=lambda r: len(r[0]))
        for phase_change in (False, True):
            for keys, value, count in exact:
                have = sum(1 for k in keys if self.group_of[k].n == value)
                groups = self.scope_groups(keys)
                inside = {}
                keyset = set(keys)
                for g in groups:
                    inside[id(g)] = sum(1 for c, _ in g.members if (c.field, c.idx) in keyset)
                cand = [g for g in groups if g.n is None and g.change == phase_change and self.allowed(g, value)]
                rng.shuffle(cand)
                # a change cell that must equal a status cell of this count comes first
                cand.sort(key=lambda g: self.feasible(g) != [(value, value)])
                # first one cell of every scope that must hold this count as well
                # (a field's smallest count that is also the element's rare one)
                first = []
                for rkeys, rvalue, _ in required:
                    if rvalue != value or any(self.group_of[k].n == value for k in rkeys):
                        continue
                    inscope = {id(self.group_of[k]) for k in rkeys}
                    pick = next((g for g in cand if id(g) in inscope and g not in first), None)
                    if pick is not None:
                        first.append(pick)
                cand = first + [g for g in cand if g not in first]
                # the status phase leaves a cell for every scope of change
                # cells alone that must hold this count too (the largest
                # count of a change field, which needs its twins')
                target = count
                if not phase_change:
                    for rkeys, rvalue, _ in required:
                        if rvalue == value and set(rkeys) <= keyset and all(
                                self.group_of[k].change for k in rkeys) and not any(
                                self.group_of[k].n == value for k in rkeys):
                            target -= 1
                # a status cell taken brings along the change cells that equal it
                pending = set()

                def cost(g):
                    return inside[id(g)] + sum(inside.get(id(gc), 0) for gc, rel, _ in g.to_change
                                               if rel == "eq" and gc.n is None and id(gc) not in pending)
                for g in cand:
                    if have >= target:
                        break
                    if cost(g) <= target - have:
                        have += cost(g)
                        g.n = value
                        pending |= {id(gc) for gc, rel, _ in g.to_change if rel == "eq" and gc.n is None}
                if have > count:
                    self.fail(f"count {value} in {have} cells, wanted {count}")
                for g in groups:
                    if g.n is None and id(g) not in pending and (have == count or g.change == phase_change):
                        g.excl.add(value)
                if phase_change and have != count:
                    self.fail(f"count {value} in {have} cells, wanted {count}")
            for keys, value, label in required:
                if any(self.group_of[k].n == value for k in keys):
                    continue
                cand = [g for g in self.scope_groups(keys)
                        if g.n is None and g.change == phase_change and self.allowed(g, value)]
                if not cand:
                    if phase_change:
                        self.fail(f"{label}: no cell can take the count {value}")
                    continue
                if phase_change:
                    # the change cell whose status count lies nearest above, of
                    # those the one that can take the least more
                    cand.sort(key=lambda g: (self.pools_parts(g, value),
                                             min((gs.n for gs, _, _ in g.to_status if gs.n is not None),
                                                 default=INF) - value, self.feasible(g)[-1][1], g.rep.sort_key()))
                    pick = cand[0]
                else:
                    # a whole keeps a triplet of its own where it can
                    own = [g for g in cand if not self.pools_parts(g, value)]
                    pick = rng.choice(own or cand)
                pick.n = value
            for g in self.groups:
                if g.n is None and g.change == phase_change:
                    g.n = self.draw_count(g)
        for g in self.groups:
            if g.n is None:
                self.fail(f"{g}: no count")

    def pools_parts(self, g, value):
        """Whether the count value would make g count exactly the cases of
        a set of its parts (and so hold their pooled triplet)."""
        for parts in self.e.part_sets:
            for c, _ in g.members:
                key = (c.field, c.idx)
                present = [p.cells[key].n for p in parts if key in p.cells]
                if present and sum(present) == value:
                    return True
        return False

    def pools_out_of_bounds(self, g, value):
        """Whether the count value would make g hold the pooled triplet of a
        filled part set that lies outside g's own bounds."""
        for parts in self.e.part_sets:
            for c, sign in g.members:
                key = (c.field, c.idx)
                present = [p.cells[key] for p in parts if key in p.cells]
                if not present or sum(pc.n for pc in present) != value or any(pc.mean is None for pc in present):
                    continue
                m, sd = pooled([(pc.mean, pc.sd, pc.n) for pc in present])
                mlo, mhi = self.member_bounds(c, "mean")
                slo, shi = self.member_bounds(c, "sd")
                if not (mlo - 5e-4 <= sign * m <= mhi + 5e-4 and slo - 5e-4 <= sd <= shi + 5e-4):
                    return True
        return False

    def draw_count(self, g):
        d = self.feasible(g)
        if not d:
            self.fail(f"{g}: no count in {fmt_domain(g.domain)} beside its twins")
        lo, hi = d[0][0], d[-1][1]
        if hi >= INF:
            self.fail(f"{g}: no count bound")
        top = max(lo, hi - int((hi - lo) * 0.03))       # most cells lie near the top of their range
        choices = [v for a, b in d_clip(d, top, hi) for v in range(a, b + 1) if v not in g.excl]
        if self.e.part_sets and choices:
            # a count that would make the whole hold a pooled triplet outside
            # its own bounds is taken only if nothing else is left
            choices = [v for v in choices if not self.pools_out_of_bounds(g, v)] or choices
        if not choices:
            choices = [v for a, b in reversed(d) for v in range(b, a - 1, -1) if v not in g.excl][:1]
        if not choices:
            self.fail(f"{g}: every count of {fmt_domain(d)} is excluded")
        return self.rng.choice(choices)

    @staticmethod
    def pins(bound, what):
        p = bound.get("pin", True)
        return p is True or (p is not False and what in p)

    # ---- values ------------------------------------------------------------
    def member_bounds(self, c, what, e=None):
        e = e or self.e
        lo, hi = -1e12, 1e12
        for key in (c.section, c.field, "*", (c.field, c.idx)):
            b = e.bounds.get(key, {}).get(what)
            if b:
                lo, hi = max(lo, b[0]), min(hi, b[1])
        for jb in e.joint_bounds:
            b = getattr(jb, what)
            if b and jb.covers(c):
                lo, hi = max(lo, b[0]), min(hi, b[1])
        if e is self.e:
            lo, hi = self.pooled_bounds(c, what, lo, hi)
        return lo, hi

    def pooled_bounds(self, c, what, lo, hi):
        """A part filled last where a whole counts exactly the parts' cases
        (the whole then holds their pooled triplet): its mean keeps the
        pooled mean inside the whole's bounds; alone in the whole, its
        deviation keeps inside them too."""
        key = (c.field, c.idx)
        n = self.group_of[key].n
        for w in self.e.wholes:
            wd = count_domains(w)[key]
            for parts in w.part_sets:
                if self.e not in parts:
                    continue
                others = [p.cells[key] for p in parts if p is not self.e and key in p.cells]
                if any(o.n is None or o.mean is None for o in others):
                    continue
                total = n + sum(o.n for o in others)
                if wd[-1][1] != total and not any(parts is cs for cs in w.covering_sets):
                    continue
                wlo, whi = self.member_bounds(w.cells[key], what, w)
                if what == "sd":
                    if not others:
                        lo, hi = max(lo, wlo), min(hi, whi)
                    continue
                rest = sum(o.n * o.mean for o in others)
                lo, hi = max(lo, (total * wlo - rest) / n), min(hi, (total * whi - rest) / n)
        return lo, hi

    def set_mean(self, g, x, given=False, why=""):
        if g.mean is not None and g.mean != x:
            self.fail(f"{g}: mean {g.mean} and {x}{why}")
        g.mean = x
        g.mean_given = g.mean_given or given

    def set_sd(self, g, x, given=False, why=""):
        if g.sd is not None and g.sd != x:
            self.fail(f"{g}: deviation {g.sd} and {x}{why}")
        g.sd = x
        g.sd_given = g.sd_given or given

    def fill_values(self):
        e, rng = self.e, self.rng
        for g in self.groups:
            for c, s in g.members:
                if c.mean_fixed:
                    self.set_mean(g, s * c.mean, True)
                if c.sd_fixed:
                    self.set_sd(g, c.sd, True)
        self.take_from_wholes()
        self.take_pooled_parts()
        self.choose_sd0()
        for g in self.groups:
            lo, hi, slo, shi = -1e12, 1e12, 0.0, 1e12
            for c, s in g.members:
                a, b = self.member_bounds(c, "mean")
                if s < 0:
                    a, b = -b, -a
                lo, hi = max(lo, a), min(hi, b)
                a, b = self.member_bounds(c, "sd")
                slo, shi = max(slo, a), min(shi, b)
            g.mean_dom, g.sd_dom = (lo, hi), (slo, shi)
            for c, s in g.members:
                want = e.signs.get((c.field, c.idx))
                if want:
                    g.sign = want if s > 0 else ("pos" if want == "neg" else "neg")
            if g.sign is None and g.mean is None:
                if hi < 0:
                    g.sign = "neg"
                elif lo > 0:
                    g.sign = "pos"
        self.apply_pools()
        for g in self.groups:
            self.draw_values(g)
        self.reach_extremes()

    def take_from_wholes(self):
        """A part takes deviation 0 and the mean where a whole has them."""
        for w in self.e.wholes:
            for key, wc in w.cells.items():
                if wc.sd_fixed and wc.sd == 0 and key in self.e.cells:
                    g = self.group_of[key]
                    s = dict((id(c), s) for c, s in g.members)[id(self.e.cells[key])]
                    self.set_sd(g, 0.0, True, f" (deviation 0 in the whole [{w.g},{w.k}])")
                    self.set_mean(g, s * wc.mean, True, f" (mean of the whole [{w.g},{w.k}])")
            # a part completing a given triplet of its whole takes what is left
            for parts in w.part_sets:
                if self.e not in parts:
                    continue
                for key, wc in w.cells.items():
                    if key not in self.e.cells or not (wc.n_fixed and wc.mean_fixed and wc.sd_fixed):
                        continue
                    others = [p.cells[key] for p in parts if p is not self.e and key in p.cells]
                    later = [p for p in parts if p is not self.e and key in p.cells and not getattr(p, "filled", False)]
                    if later and self.completes_given(parts, key):
                        later = []      # the siblings' given triplets are known already
                    if later:
                        left = wc.n - self.group_of[key].n - sum(o.n for o in others if o.n is not None)
                        if len(later) == 1 and d_has(count_domains(later[0])[key], left):
                            self.near_whole(key, wc)
                        continue
                    g = self.group_of[key]
                    if g.n + sum(o.n for o in others) != wc.n or self.given_parts_pool(wc, parts, key):
                        continue
                    s = dict((id(c), s) for c, s in g.members)[id(self.e.cells[key])]
                    n = g.n
                    m = (wc.n * wc.mean - sum(o.n * o.mean for o in others)) / n
                    ss = (wc.n - 1) * wc.sd ** 2 + wc.n * wc.mean ** 2
                    ss -= sum((o.n - 1) * o.sd ** 2 + o.n * o.mean ** 2 for o in others)
                    var = (ss - n * m * m) / (n - 1)
                    if var < 0:
                        self.fail(f"{key[0]}{list(key[1])}: the whole's triplet leaves no deviation")
                    self.set_mean(g, s * r3(m), False, " (left by the whole)")
                    self.set_sd(g, r3(math.sqrt(var)), False, " (left by the whole)")
                    g.pinned = g.ruled = True

    def near_whole(self, key, wc):
        """A part filled before a sibling that may complete a given triplet of
        their whole (take_from_wholes) keeps near that triplet: the same mean
        within a twentieth of the deviation and a slightly smaller deviation,
        so that what the whole leaves to the sibling still has a deviation."""
        g = self.group_of[key]
        if g.mean is not None or g.sd is not None:
            return
        c = self.e.cells[key]
        s = dict((id(m), s) for m, s in g.members)[id(c)]
        rng = self.rng
        lo, hi = self.member_bounds(c, "mean")
        slo, shi = self.member_bounds(c, "sd")
        m = min(max(wc.mean + wc.sd * rng.uniform(-0.05, 0.05), lo), hi)
        sd = min(max(wc.sd * rng.uniform(0.9, 0.98), slo), shi)
        self.set_mean(g, s * r3(m), False, " (near the whole)")
        self.set_sd(g, r3(sd), False, " (near the whole)")
        g.ruled = True

    def take_pooled_parts(self):
        """Where a whole counts exactly the cases of a set of parts it holds
        their pooled mean and deviation."""
        for parts in self.e.part_sets:
            for g in self.groups:
                for c, s in g.members:
                    key = (c.field, c.idx)
                    present = [p.cells[key] for p in parts if key in p.cells]
                    if not present or g.n != sum(p.n for p in present):
                        continue
                    m, sd = pooled([(p.mean, p.sd, p.n) for p in present])
                    if (g.mean_given and g.sd_given and abs(s * m - g.mean) <= 0.0015
                            and abs(sd - g.sd) <= 0.002):
                        break           # a given triplet that the given parts pool to
                    self.set_mean(g, s * r3(m), False, " (pooled from the parts)")
                    self.set_sd(g, r3(sd), False, " (pooled from the parts)")
                    g.pinned = g.ruled = True
                    g.pooled = any(parts is c for c in self.e.covering_sets)
                    break

    def allowed_by_parts(self, key, mean):
        for parts in self.e.part_sets:
            for p in parts:
                pc = p.cells.get(key)
                if pc is not None and (pc.sd != 0 or pc.mean != mean):
                    return False
        return True

    def agrees_with_other_sets(self, key, mean):
        """True where no filled part of another part set of a whole of this
        element holds key with a deviation other than 0 or another mean."""
        for w in self.e.wholes:
            for parts in w.part_sets:
                if self.e in parts:
                    continue
                for p in parts:
                    pc = p.cells.get(key)
                    if getattr(p, "filled", False) and pc is not None and (pc.sd != 0 or pc.mean != mean):
                        return False
        return True

    def choose_sd0(self):
        for field, k, cand, means in self.e.sd0_choices:
            # a pooled deviation 0 of the parts is one of the chosen cells
            pooled0 = sum(1 for idx in cand if self.group_of[(field, idx)].pooled and self.group_of[(field, idx)].sd == 0)
            if pooled0 > k:
                self.fail(f"{field}: {pooled0} pooled deviations 0, {k} wanted")
            k -= pooled0
            options = []
            for idx in cand:
                mean = means(*idx) if callable(means) else means
                g = self.group_of[(field, idx)]
                if g.mean is not None or g.sd is not None:
                    continue
                if self.allowed_by_parts((field, idx), mean):
                    options.append((idx, mean))
            if len(options) < k:
                self.fail(f"{field}: {k} deviation-0 cells wanted, {len(options)} allowed")
            # a part of a whole with a second part set takes the cells that the
            # filled parts of that set have with deviation 0 first, so that the
            # whole can choose among them too
            agreed = [o for o in options if self.agrees_with_other_sets((field, o[0]), o[1])]
            if len(agreed) >= k:
                chosen = self.rng.sample(agreed, k)
            elif len(agreed) < len(options):
                rest = [o for o in options if o not in agreed]
                chosen = agreed + self.rng.sample(rest, k - len(agreed))
            else:
                chosen = self.rng.sample(options, k)
            for idx, mean in chosen:
                g = self.group_of[(field, idx)]
                s = dict((c.idx, s) for c, s in g.members if c.field == field)[idx]
                self.set_sd(g, 0.0)
                self.set_mean(g, s * mean)
                g.pinned = g.ruled = True

    def apply_pools(self):
        """Exact numbers of negative (or zero) means over some fields."""
        e, rng = self.e, self.rng
        for kind, fields, target in e.pools:
            have, free = 0, []
            for g in self.groups:
                plus = sum(1 for c, s in g.members if c.field in fields and s > 0)
                minus = sum(1 for c, s in g.members if c.field in fields and s < 0)
                if plus + minus == 0:
                    continue
                if g.mean is not None:
                    if kind == "neg":
                        have += plus if g.mean < 0 else minus if g.mean > 0 else 0
                    else:
                        have += (plus + minus) if g.mean == 0 else 0
                    continue
                if kind == "neg":
                    if g.sign == "neg" or g.zero:
                        have += 0 if g.zero else plus
                    elif g.sign == "pos":
                        have += minus
                    elif g.mean_dom[0] < 0 < g.mean_dom[1]:
                        have += minus        # as if positive; choosing it negative adds plus - minus
                        if plus != minus:
                            free.append((g, plus - minus))
                else:
                    if g.zero:
                        have += plus + minus
                    elif g.sign is None and g.mean_dom[0] <= 0 <= g.mean_dom[1] and all(
                            c.field in fields for c, _ in g.members):
                        # a repeat in another field would hold a 0 that no pool counts
                        free.append((g, plus + minus))
            need = target - have
            rng.shuffle(free)
            free.sort(key=lambda gw: -gw[1])
            chosen = []
            for g, w in free:
                if 0 < w <= need:
                    chosen.append(g)
                    need -= w
            if need != 0:
                self.fail(f"pool {kind} {sorted(fields)}: {need} left over (have {have})")
            for g in chosen:
                if kind == "neg":
                    g.sign = "neg"
                else:
                    g.zero = True
            if kind == "neg":
                for g, _ in free:
                    if g.sign is None:
                        g.sign = "pos"

    def draw(self, lo, hi, typ, sign, avoid):
        tlo, thi = typ
        if sign == "neg" and tlo > 0:
            tlo, thi = -thi, -tlo
        elif sign == "pos" and thi < 0:
            tlo, thi = -thi, -tlo
        a, b = max(lo, tlo), min(hi, thi)
        if sign == "neg":
            a, b = a, min(b, -0.001)
        elif sign == "pos":
            a, b = max(a, 0.001), b
        if a > b:
            a, b = lo, hi
            if sign == "neg":
                b = min(b, -0.001)
            elif sign == "pos":
                a = max(a, 0.001)
        for _ in range(200):
            v = r3(self.rng.uniform(a, b))
            if lo <= v <= hi and v not in avoid and (sign != "neg" or v < 0) and (sign != "pos" or v > 0):
                return v
        raise ValueError(f"[{self.e.g},{self.e.k}] cannot draw in {lo}..{hi} ({sign})")

    def pools_to_zero_or_one(self, g, mean, sd):
        """Whether the triplet (mean, sd) of g, the part filled last of a set
        covering a whole, would give the whole a pooled mean of 0 or 1 or a
        pooled deviation of 1 (values the whole has only by a rule)."""
        for c, s in g.members:
            key = (c.field, c.idx)
            for w in self.e.wholes:
                for parts in w.covering_sets:
                    if self.e not in parts:
                        continue
                    others = [p.cells[key] for p in parts if p is not self.e and key in p.cells]
                    if not all(getattr(p, "filled", False) for p in parts if p is not self.e):
                        continue
                    m, d = pooled([(o.mean, o.sd, o.n) for o in others] + [(r3(s * mean), sd, g.n)])
                    if r3(m) in (0.0, 1.0) or r3(d) == 1.0:
                        return True
        return False

    def draw_values(self, g):
        rep = g.rep
        typ_mean, typ_sd = typical(rep, offender=True)
        signs = {s for _, s in g.members}
        sd_free, mean_free = g.sd is None, g.mean is None and not g.zero
        if g.sd is None:
            lo, hi = g.sd_dom
            g.sd = self.draw(max(lo, 0.001), hi, typ_sd, None, {0.0, 1.0})
        if g.mean is None:
            if g.zero:
                g.mean = 0.0
            else:
                lo, hi = g.mean_dom
                avoid = {0.0} | {float(s) for s in signs}      # no member mean of 0 or 1
                g.mean = self.draw(lo, hi, typ_mean, g.sign, avoid)
        # a whole covered by this part and its filled siblings keeps clear of
        # a pooled mean of 0 or 1 and a pooled deviation of 1
        for _ in range(50):
            if not (sd_free or mean_free) or not self.pools_to_zero_or_one(g, g.mean, g.sd):
                break
            if mean_free:
                g.mean = self.draw(*g.mean_dom, typ_mean, g.sign, {0.0} | {float(s) for s in signs})
            else:
                g.sd = self.draw(max(g.sd_dom[0], 0.001), g.sd_dom[1], typ_sd, None, {0.0, 1.0})

    def reach_extremes(self):
        """Every stated range of means and deviations is reached at both ends."""
        e, rng = self.e, self.rng
        targets = []
        for key, b in e.bounds.items():
            for what in ("mean", "sd"):
                if b.get(what) and self.pins(b, what):
                    keys = [k for k, c in e.cells.items() if key == "*" or c.field == key or c.section == key]
                    targets.append((key, what, b[what], keys, [e]))
        for jb in e.joint_bounds:
            if jb.reach_in is not None and jb.reach_in is not e:
                continue
            if jb.reach_in is None and any(o is not e and not getattr(o, "filled", False) for o in jb.elements):
                continue            # the last element of the bound reaches what the others did not
            keys = [k for k, c in e.cells.items() if jb.covers(c)]
            for what in ("mean", "sd"):
                if getattr(jb, what):
                    targets.append(("/".join(sorted(jb.fields)), what, getattr(jb, what), keys, jb.elements))
        for label, what, (lo, hi), keys, elements in targets:
            for target in (lo, hi):
                if what == "sd" and target == 0:
                    continue
                if self.reached(elements, keys, what, target):
                    continue
                cand = []
                for k in keys:
                    g = self.group_of[k]
                    if g.pinned or g.zero or getattr(g, what + "_given") or (what == "sd" and g.sd == 0):
                        continue
                    if what == "mean" and g.mean == 0:
                        continue
                    s = dict((id(c), s) for c, s in g.members)[id(e.cells[k])]
                    x = s * target
                    if what == "mean":
                        dlo, dhi = g.mean_dom
                        if not (dlo <= x <= dhi) or (x < 0) != (g.mean < 0):
                            continue
                    else:
                        dlo, dhi = g.sd_dom
                        if not (dlo <= x <= dhi):
                            continue
                    cand.append((g, x))
                if not cand:
                    e.notes.append(f"{label}: {what} extreme {target} not reached")
                    continue
                g, x = rng.choice(cand)
                g.pinned = True
                setattr(g, what, x)

    def reached(self, elements, keys, what, target):
        for k in keys:
            g = self.group_of[k]
            v = getattr(g, what)
            if what == "mean":
                v = dict((id(c), s) for c, s in g.members)[id(self.e.cells[k])] * v
            if v == target:
                return True
        if len(elements) > 1:
            fields = {self.e.cells[k].field for k in keys}
            for o in elements:
                if o is not self.e and getattr(o, "filled", False):
                    if any(c.field in fields and getattr(c, what) == target for c in o.cells.values()):
                        return True
        return False

    def write_back(self):
        """Writes the groups into their cells.  e.rule_values records for each
        cell whether a rule set its mean and its deviation rather than a free
        draw (a given value, a part's or a whole's value, a chosen deviation
        0, a zero mean of a pool): the validator allows 0 and 1 only there."""
        self.e.rule_values = {}
        for g in self.groups:
            synthetic = not (g.mean_given and g.sd_given and g.n_given)
            mean_ruled = g.mean_given or g.ruled or g.zero
            sd_ruled = g.sd_given or g.ruled
            for c, s in g.members:
                self.e.rule_values[(c.field, c.idx)] = (mean_ruled, sd_ruled)
                c.n = g.n
                c.sd = g.sd
                m = r3(s * g.mean)
                c.mean = 0.0 if m == 0 else m
                c.synthetic = synthetic
                if c.mean == MISSING or c.sd == MISSING:
                    raise ValueError(f"[{self.e.g},{self.e.k}] {c}: the missing value drawn")


__all__ = ["RuleFiller", "count_domains", "pooled", "stated_counts"]
