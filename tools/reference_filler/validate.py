"""Checks every rule the element descriptions state, on the filled cells."""

from model import CHANGE_FIELDS, MISSING, TWIN
from rules import d_has, fmt_domain, pooled


def decimals_ok(x):
    return abs(round(x, 3) - x) < 1e-9


def bounds_of(e, c):
    """The stated bounds that apply to a cell: its section's, its field's, the element's and its own."""
    for key in (c.section, c.field, "*", (c.field, c.idx)):
        b = e.bounds.get(key)
        if b:
            yield key, b


def validate(e):
    errors, warnings = [], []
    cells = list(e.cells.values())
    tag = f"[{e.g},{e.k}]"
    rules = e.filler == "rules"
    if e.total is not None and len(cells) != e.total:
        errors.append(f"{tag} {len(cells)} cells, expected {e.total}")
    for c in cells:
        for name in ("mean", "sd", "n"):
            v = getattr(c, name)
            if v is None:
                errors.append(f"{tag} {c}: {name} not set")
                continue
            if v == MISSING:
                errors.append(f"{tag} {c}: {name} is the missing value")
            if not decimals_ok(v):
                errors.append(f"{tag} {c}: {name} {v} has more than three decimals")
        if c.n is None or c.sd is None or c.mean is None:
            continue
        key = (c.field, c.idx)
        if c.n != int(c.n) or c.n < 10:
            errors.append(f"{tag} {c}: count {c.n}")
        if c.sd < 0:
            errors.append(f"{tag} {c}: negative deviation")
        if rules:
            mean_ruled, sd_ruled = e.rule_values.get(key, (False, False))
            if c.mean in (0, 1) and not mean_ruled:
                errors.append(f"{tag} {c}: a mean of {c.mean:g} that no rule gives")
            if c.sd in (0, 1) and not sd_ruled:
                errors.append(f"{tag} {c}: a deviation of {c.sd:g} that no rule gives")
        elif c.sd == 0 and not c.sd_fixed:
            errors.append(f"{tag} {c}: deviation 0 where none is listed")
        for title, b in bounds_of(e, c):
            if b.get("mean") and not (b["mean"][0] <= c.mean <= b["mean"][1]):
                errors.append(f"{tag} {c}: mean {c.mean} outside {title} {b['mean']}")
            if b.get("sd") and c.sd != 0 and not (b["sd"][0] <= c.sd <= b["sd"][1]):
                errors.append(f"{tag} {c}: deviation {c.sd} outside {title} {b['sd']}")
            if b.get("n") and not (b["n"][0] <= c.n <= b["n"][1]):
                errors.append(f"{tag} {c}: count {c.n} outside {title} {b['n']}")
        if e.n_range and not (e.n_range[0] <= c.n <= e.n_range[1]):
            errors.append(f"{tag} {c}: count {c.n} outside the element's {e.n_range}")
        if c.field in CHANGE_FIELDS:
            tw = e.cells.get((TWIN[c.field], c.idx))
            if tw is None:
                if e.change_relation(c.field, c.idx) != "free":
                    errors.append(f"{tag} {c}: change cell without status cell")
            else:
                rel = e.change_relation(c.field, c.idx)
                if rel == "le" and c.n > tw.n:
                    errors.append(f"{tag} {c}: count {c.n} above its status count {tw.n}")
                elif rel == "lt" and c.n >= tw.n:
                    errors.append(f"{tag} {c}: count {c.n} not below its status count {tw.n}")
                elif rel == "eq" and c.n != tw.n:
                    errors.append(f"{tag} {c}: count {c.n} unlike its status count {tw.n}")
                elif rel == "gt" and c.n <= tw.n:
                    errors.append(f"{tag} {c}: count {c.n} not above its status count {tw.n}")
                ratio = e.change_ratio(c.field, c.idx)
                if ratio and not (ratio[0] * tw.n <= 100 * c.n <= ratio[1] * tw.n):
                    errors.append(f"{tag} {c}: count {c.n} not {ratio[0]} to {ratio[1]} % of its status "
                                  f"count {tw.n}")
        want = e.signs.get(key)
        if (want == "neg" and not c.mean < 0) or (want == "pos" and not c.mean > 0):
            errors.append(f"{tag} {c}: mean {c.mean} is not {want}")
    for f in ("prognose_vergleich_s", "prognose_vergleich_f"):
        c = e.cells.get((f, (10,)))
        if c is not None and c.sd is not None and c.sd <= 0:
            errors.append(f"{tag} {c}: the risk-load cell needs a deviation above 0")
    errors += check_parts(e, tag)
    for field, count, _ in getattr(e, "above_rules", ()):
        have = sum(1 for c in cells if c.field == field and (TWIN[field], c.idx) in e.cells
                   and c.n > e.cells[(TWIN[field], c.idx)].n)
        if have != count:
            errors.append(f"{tag} {field}: {have} changes above their status count, expected {count}")
    for kind, fields, target in e.pools:
        have = sum(1 for c in cells if c.field in fields and
                   ((kind == "neg" and c.mean < 0) or (kind == "zero" and c.mean == 0)))
        if have != target:
            errors.append(f"{tag} {kind} means in {sorted(fields)}: {have}, expected {target}")
    if e.twin_equal is not None:
        eq = sum(1 for c in cells if c.field in CHANGE_FIELDS and
                 e.cells[(TWIN[c.field], c.idx)].n == c.n)
        if eq != e.twin_equal:
            errors.append(f"{tag} change counts equal to status: {eq}, expected {e.twin_equal}")
    if e.n_histogram:
        for value, count in e.n_histogram.items():
            have = sum(1 for c in cells if c.n == value)
            if have != count:
                errors.append(f"{tag} count {value} in {have} cells, expected {count}")
        if sum(e.n_histogram.values()) != len(cells):
            errors.append(f"{tag} count histogram does not cover every cell")
    for scope, value, count in e.n_exact:
        have = sum(1 for c in cells if (scope is None or c.section == scope or c.field == scope) and c.n == value)
        if have != count:
            errors.append(f"{tag} {scope or 'element'}: count {value} in {have} cells, expected {count}")
    for rule in e.n_rules:
        ns = [e.cells[k].n for k in rule.keys]
        for k, n in zip(rule.keys, ns):
            if not d_has(rule.domain, n):
                errors.append(f"{tag} {k[0]}{list(k[1])}: count {n} outside {fmt_domain(rule.domain)} ({rule.label})")
        for v in rule.required:
            if v not in ns:
                errors.append(f"{tag} {rule.label}: no cell with the count {v}")
    if e.n_range:
        ns = {c.n for c in cells}
        for v in e.n_range:
            if v not in ns:
                errors.append(f"{tag} no cell with the element's count {v}")
    for field, k, cand, means in e.sd0_choices:
        zero = [i for i in cand if e.cells[(field, i)].sd == 0]
        if len(zero) != k:
            errors.append(f"{tag} {field}: deviation 0 at {len(zero)} of the candidates, expected {k}")
        for i in zero:
            m = means(*i) if callable(means) else means
            if e.cells[(field, i)].mean != m:
                errors.append(f"{tag} {field}{list(i)}: deviation 0 with mean {e.cells[(field, i)].mean}, not {m}")
    for field, src, dfield, dst, sign in e.hard_repeats:
        a, b = e.cell(field, *src), e.cell(dfield, *dst)
        if (a.n, a.sd) != (b.n, b.sd) or a.mean * sign != b.mean:
            errors.append(f"{tag} {b} does not repeat {a}" + (" negated" if sign < 0 else ""))
    for field, src, dfield, dst in e.repeats:
        a, b = e.cell(field, *src), e.cell(dfield, *dst)
        if a.n == b.n and (a.mean, a.sd) != (b.mean, b.sd):
            warnings.append(f"{tag} {a} and {b} differ although one repeats the other")
    for title, b in e.bounds.items():
        group = [c for c in cells if title == "*" or c.section == title or c.field == title]
        if not group:
            continue
        for what in ("mean", "sd", "n"):
            rng = b.get(what)
            pins = b.get("pin", True)
            if not rng or not (pins is True or (pins is not False and what in pins)):
                continue
            vals = [getattr(c, what) for c in group]
            lo = min(v for v in vals if what != "sd" or v != 0 or rng[0] == 0)
            if lo != rng[0] or max(vals) != rng[1]:
                (errors if rules else warnings).append(
                    f"{tag} {title}: {what} runs {lo}..{max(vals)}, stated {rng}")
    warnings.extend(f"{tag} {n}" for n in e.notes)
    return errors, warnings


def check_parts(e, tag):
    """The rules of Element.add_parts, on a whole and its filled parts."""
    errors = []
    for parts in e.part_sets:
        names = "+".join(f"[{p.g},{p.k}]" for p in parts)
        for p in parts:
            for key in p.cells:
                if key not in e.cells:
                    errors.append(f"{tag} {key[0]}{list(key[1])}: set in the part [{p.g},{p.k}] only")
        for key, c in e.cells.items():
            present = [p.cells[key] for p in parts if key in p.cells]
            if not present:
                continue
            total = sum(pc.n for pc in present)
            if c.n < total:
                errors.append(f"{tag} {c}: count {c.n} below the parts' {total} ({names})")
            elif c.n != total and any(parts is cs for cs in e.covering_sets):
                errors.append(f"{tag} {c}: count {c.n} above the parts' {total}, which hold all of it ({names})")
            if c.sd == 0:
                for p, pc in ((p, p.cells[key]) for p in parts if key in p.cells):
                    if pc.sd != 0 or pc.mean != c.mean:
                        errors.append(f"{tag} {c}: deviation 0 with mean {c.mean}, "
                                      f"but [{p.g},{p.k}] holds {pc.mean} / {pc.sd}")
            if c.n == total:
                m, sd = pooled([(pc.mean, pc.sd, pc.n) for pc in present])
                if abs(m - c.mean) > 0.0015 + 1e-7 * abs(m) or abs(sd - c.sd) > 0.002 + 1e-7 * sd:
                    errors.append(f"{tag} {c}: {c.mean} / {c.sd} where the parts pool to "
                                  f"{round(m, 3)} / {round(sd, 3)} ({names})")
    return errors


def validate_across(elements):
    """The bounds stated over several elements together: every value inside,
    each end reached in one of them."""
    errors = []
    seen = set()
    for e in elements:
        for jb in e.joint_bounds:
            if id(jb) in seen:
                continue
            seen.add(id(jb))
            tag = "+".join(f"[{o.g},{o.k}]" for o in jb.elements)
            label = f"{tag} {'/'.join(sorted(jb.fields))}"
            for what in ("mean", "sd"):
                rng = getattr(jb, what)
                if not rng:
                    continue
                vals = [getattr(c, what) for _, c in jb.cells()]
                inside = [v for v in vals if what != "sd" or v != 0]
                for v in inside:
                    if not rng[0] <= v <= rng[1]:
                        errors.append(f"{label}: {what} {v} outside {rng}")
                for end in rng:
                    if (what != "sd" or end != 0) and end not in vals:
                        errors.append(f"{label}: no {what} of {end}")
    return errors
