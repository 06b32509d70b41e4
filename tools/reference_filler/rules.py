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
whole then counts from the sum of its parts upward.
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
        for key in (c.section, c.field, "*"):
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
                 "n_given", "sign", "zero", "pinned", "ruled", "to_status", "to_change", "mean_dom", "sd_dom")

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
        self.to_status = []     # (status group, relation) for the change members
        self.to_change = []     # (change group, relation) for the status members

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
    def build_groups(self):
        e = self.e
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
                    self.fail(f"{c}: change cell without status cell")
                gs = self.group_of[(tw.field, tw.idx)]
                if gs is g:
                    continue
                rel = e.change_relation(c.field, c.idx)
                g.to_status.append((gs, rel))
                gs.to_change.append((g, rel))

    # ---- counts ------------------------------------------------------------
    def whole_caps(self, key):
        """The largest count a part may take at key: for every whole, its
        largest allowed count less the other parts' counts (their smallest
        allowed count while they are not filled)."""
        cap = INF
        for w in self.e.wholes:
            wd = count_domains(w).get(key)
            if wd is None:
                self.fail(f"{key[0]}{list(key[1])} is no cell of its whole [{w.g},{w.k}]")
            if not wd:
                self.fail(f"{key[0]}{list(key[1])}: the whole [{w.g},{w.k}] allows no count")
            for parts in w.part_sets:
                if self.e not in parts:
                    continue
                others = 0
                for p in parts:
                    if p is self.e or key not in p.cells:
                        continue
                    if getattr(p, "filled", False):
                        others += p.cells[key].n
                    else:
                        others += count_domains(p)[key][0][0]
                cap = min(cap, wd[-1][1] - others)
        return cap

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
                    d = d_clip(d, 10, self.whole_caps(key))
                if self.e.part_sets:
                    d = d_clip(d, self.parts_sum(key), INF)
            if not d:
                self.fail(f"{g}: no count allowed")
            g.domain = d
            g.n_given = any((c.field, c.idx) in stated for c, _ in g.members)
            if d[0][0] == d[-1][1]:
                g.n = d[0][0]

    def feasible(self, g):
        """The counts g may take now, given its twins."""
        d = g.domain
        for gs, rel in g.to_status:
            if rel == "free":
                continue
            if gs.n is not None:
                top = gs.n - 1 if rel == "lt" else gs.n
                d = d_clip(d, gs.n if rel == "eq" else 10, top)
        for gc, rel in g.to_change:
            if rel == "free":
                continue
            if gc.n is not None:
                low = gc.n + 1 if rel == "lt" else gc.n
                d = d_clip(d, low, gc.n if rel == "eq" else INF)
            else:
                room = gc.domain[0][0] + (1 if rel == "lt" else 0)
                d = d_clip(d, room, INF)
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
        all_keys = list(e.cells)
        # exact counts: (keys, value, count)
        exact = []
        for scope, value, count in e.n_exact:
            keys = [k for k in all_keys if scope is None or e.cells[k].field == scope
                    or e.cells[k].section == scope]
            exact.append((keys, value, count))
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
                for g in cand:
                    if have >= count:
                        break
                    if inside[id(g)] <= count - have:
                        g.n = value
                        have += inside[id(g)]
                if have > count:
                    self.fail(f"count {value} in {have} cells, wanted {count}")
                for g in groups:
                    if g.n is None and (have == count or g.change == phase_change):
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
                    # the change cell whose status count lies nearest above
                    cand.sort(key=lambda g: (min((gs.n for gs, _ in g.to_status if gs.n is not None),
                                                 default=INF) - value, g.rep.sort_key()))
                    pick = cand[0]
                else:
                    pick = rng.choice(cand)
                pick.n = value
            for g in self.groups:
                if g.n is None and g.change == phase_change:
                    g.n = self.draw_count(g)
        for g in self.groups:
            if g.n is None:
                self.fail(f"{g}: no count")

    def draw_count(self, g):
        d = self.feasible(g)
        if not d:
            self.fail(f"{g}: no count in {fmt_domain(g.domain)} beside its twins")
        lo, hi = d[0][0], d[-1][1]
        if hi >= INF:
            self.fail(f"{g}: no count bound")
        top = max(lo, hi - int((hi - lo) * 0.03))       # most cells lie near the top of their range
        choices = [v for a, b in d_clip(d, top, hi) for v in range(a, b + 1) if v not in g.excl]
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
    def member_bounds(self, c, what):
        lo, hi = -1e12, 1e12
        for key in (c.section, c.field, "*"):
            b = self.e.bounds.get(key, {}).get(what)
            if b:
                lo, hi = max(lo, b[0]), min(hi, b[1])
        for jb in self.e.joint_bounds:
            b = getattr(jb, what)
            if b and c.field in jb.fields:
                lo, hi = max(lo, b[0]), min(hi, b[1])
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
                    if any(not getattr(p, "filled", False) for p in parts if p is not self.e and key in p.cells):
                        continue
                    g = self.group_of[key]
                    if g.n + sum(o.n for o in others) != wc.n:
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
                    self.set_mean(g, s * r3(m), False, " (pooled from the parts)")
                    self.set_sd(g, r3(sd), False, " (pooled from the parts)")
                    g.pinned = g.ruled = True
                    break

    def allowed_by_parts(self, key, mean):
        for parts in self.e.part_sets:
            for p in parts:
                pc = p.cells.get(key)
                if pc is not None and (pc.sd != 0 or pc.mean != mean):
                    return False
        return True

    def choose_sd0(self):
        for field, k, cand, means in self.e.sd0_choices:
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
            for idx, mean in self.rng.sample(options, k):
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
                    elif g.sign is None and g.mean_dom[0] <= 0 <= g.mean_dom[1]:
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

    def draw_values(self, g):
        rep = g.rep
        typ_mean, typ_sd = typical(rep, offender=True)
        signs = {s for _, s in g.members}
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
            keys = [k for k, c in e.cells.items() if c.field in jb.fields]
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
