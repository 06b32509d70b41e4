"""Checks every rule the element descriptions state, on the filled cells."""

from model import CHANGE_FIELDS, MISSING, TWIN


def decimals_ok(x):
    return abs(round(x, 3) - x) < 1e-9


def validate(e):
    errors, warnings = [], []
    cells = list(e.cells.values())
    tag = f"[{e.g},{e.k}]"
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
        if c.n != int(c.n) or c.n < 10:
            errors.append(f"{tag} {c}: count {c.n}")
        if c.sd < 0:
            errors.append(f"{tag} {c}: negative deviation")
        if c.sd == 0 and not c.sd_fixed:
            errors.append(f"{tag} {c}: deviation 0 where none is listed")
        b = e.bounds.get(c.section, {})
        if b.get("mean") and not (b["mean"][0] <= c.mean <= b["mean"][1]):
            errors.append(f"{tag} {c}: mean {c.mean} outside {b['mean']}")
        if b.get("sd") and c.sd != 0 and not (b["sd"][0] <= c.sd <= b["sd"][1]):
            errors.append(f"{tag} {c}: deviation {c.sd} outside {b['sd']}")
        if b.get("n") and not (b["n"][0] <= c.n <= b["n"][1]):
            errors.append(f"{tag} {c}: count {c.n} outside {b['n']}")
        if c.field in CHANGE_FIELDS:
            tw = e.cells.get((TWIN[c.field], c.idx))
            if tw is None:
                errors.append(f"{tag} {c}: change cell without status cell")
            elif c.n > tw.n:
                errors.append(f"{tag} {c}: count {c.n} above its status count {tw.n}")
        for other in e.ge_elements:
            oc = other.cells.get((c.field, c.idx))
            if oc is not None and c.n < oc.n:
                errors.append(f"{tag} {c}: count {c.n} below the subgroup's {oc.n}")
    for other in e.ge_elements:
        for key in other.cells:
            if key not in e.cells:
                errors.append(f"{tag} {key}: set in the subgroup [{other.g},{other.k}] only")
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
    for title, value, count in e.n_exact:
        have = sum(1 for c in cells if c.section == title and c.n == value)
        if have != count:
            errors.append(f"{tag} {title}: count {value} in {have} cells, expected {count}")
    for field, src, dfield, dst in e.repeats:
        a, b = e.cell(field, *src), e.cell(dfield, *dst)
        if a.n == b.n and (a.mean, a.sd) != (b.mean, b.sd):
            warnings.append(f"{tag} {a} and {b} differ although one repeats the other")
    for title, b in e.bounds.items():
        group = [c for c in cells if c.section == title]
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
                warnings.append(f"{tag} {title}: {what} runs {lo}..{max(vals)}, stated {rng}")
    warnings.extend(f"{tag} {n}" for n in e.notes)
    return errors, warnings
