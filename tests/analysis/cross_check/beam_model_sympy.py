#!/usr/bin/python3
"""The general beam's exact analysis against sympy's beam solver.

Makes 200 seeded random problems spread over the four support arrangements
(simply supported, overhanging, clamped at the left, clamped at the right)
and every load kind (forces, couples, uniform, triangular both ways,
trapezoidal and sign-changing linear loads, some meeting at one point),
runs the dump program (its path is the one argument) on them, solves each
again with sympy.physics.continuum_mechanics.beam.Beam in exact rational
arithmetic and compares: the reactions, where the sections are and why,
Q and M on both sides of each, the segment polynomials, the points where
Q = 0 with their M, and the largest |Q| and |M|, to 1e-6 relative.
Exit status 0 when all agree, 1 otherwise.

sympy's signs: loads positive downward, moments positive counter-clockwise,
reactions reported as loads (an upward force is negative); its shear force
and bending moment have the program's signs.
"""

import json
import random
import subprocess
import sys

from sympy import Add, Poly, Rational, symbols
from sympy.functions.special.singularity_functions import SingularityFunction
from sympy.physics.continuum_mechanics.beam import Beam

PROBLEMS = 200
SEED = 24
RELATIVE = Rational(1, 10**6)
FLOOR = Rational(1, 10**9)  # times the problem's scale, for values near 0
ARRANGEMENTS = ("simple", "overhang", "clamp_left", "clamp_right")


def decimal(text):
    return Rational(text)


def typed(value):
    """A place from the dump as the decimal it prints as: 0.3 is 3/10, so that
    a section at a force's point is taken on the side the dump means."""
    return Rational(repr(value))


def random_problem(rng, arrangement):
    """A problem in the file's form, its numbers as decimal texts."""
    length = rng.randint(10, 120) / 10

    def place():
        r = rng.random()
        if r < 0.1:
            return 0.0
        if r < 0.2:
            return length
        return rng.randint(0, round(length * 100)) / 100

    def value():
        return rng.randint(-60, 60) / 2

    if arrangement == "simple":
        supports = {"pin_m": 0.0, "roller_m": length}
    elif arrangement == "overhang":
        a, b = sorted(rng.sample(range(0, round(length * 10) + 1), 2))
        if a == 0 and b == round(length * 10):
            a = 1
        supports = {"pin_m": a / 10, "roller_m": b / 10}
    else:
        supports = {"clamp": "left" if arrangement == "clamp_left" else "right"}
    forces = [{"kn": value(), "x_m": place()} for _ in range(rng.randint(0, 3))]
    couples = [{"knm": value(), "x_m": place()} for _ in range(rng.randint(0, 2))]
    loads = []
    for _ in range(rng.randint(0, 3)):
        start, end = sorted([place(), place()])
        if start == end:
            end = length
            start = 0.0 if start == length else start
        kind = rng.choice(("uniform", "rising", "falling", "trapezoid", "sign change"))
        qa, qb = value(), value()
        if kind == "uniform":
            qb = qa
        elif kind == "rising":
            qa = 0.0
        elif kind == "falling":
            qb = 0.0
        elif kind == "sign change":
            qb = -qa if qa else 5.0
        loads.append({"start_m": start, "end_m": end, "kn_per_m_start": qa, "kn_per_m_end": qb})
    # Now and then a force and a load's end at one point.
    if loads and rng.random() < 0.3:
        forces.append({"kn": value(), "x_m": loads[0]["end_m"]})
    return {"length_m": length, "supports": supports, "forces": forces, "couples": couples,
            "loads": loads}


class Problem:
    """A problem in exact rationals, from the decimals it was written with."""

    def __init__(self, p):
        self.length = decimal(repr(p["length_m"]))
        s = p["supports"]
        self.clamp = s.get("clamp")
        if not self.clamp:
            self.pin, self.roller = decimal(repr(s["pin_m"])), decimal(repr(s["roller_m"]))
        self.forces = [(decimal(repr(f["kn"])), decimal(repr(f["x_m"]))) for f in p["forces"]]
        self.forces = [f for f in self.forces if f[0] != 0]
        self.couples = [(decimal(repr(c["knm"])), decimal(repr(c["x_m"]))) for c in p["couples"]]
        self.couples = [c for c in self.couples if c[0] != 0]
        self.loads = []
        for q in p["loads"]:
            a, b = decimal(repr(q["start_m"])), decimal(repr(q["end_m"]))
            qa, qb = decimal(repr(q["kn_per_m_start"])), decimal(repr(q["kn_per_m_end"]))
            if a < b and (qa != 0 or qb != 0):
                self.loads.append((a, b, qa, qb))
        self.scale = (sum(abs(f) for f, _ in self.forces) * self.length +
                      sum((abs(qa) + abs(qb)) * (b - a) for a, b, qa, qb in self.loads) *
                      self.length + sum(abs(c) for c, _ in self.couples) + 1)

    def support_points(self):
        if self.clamp:
            return [0 if self.clamp == "left" else self.length]
        return [self.pin, self.roller]


def solve(pr):
    """sympy's beam: (reactions as the program states them, shear, moment, x)."""
    r1, r2, m1 = symbols("R1 R2 M1")
    beam = Beam(pr.length, 1, 1)
    if pr.clamp:
        at = pr.support_points()[0]
        beam.apply_load(r1, at, -1)
        beam.apply_load(m1, at, -2)
        unknowns = (r1, m1)
    else:
        beam.apply_load(r1, pr.pin, -1)
        beam.apply_load(r2, pr.roller, -1)
        unknowns = (r1, r2)
    for force, x in pr.forces:
        beam.apply_load(force, x, -1)
    for couple, x in pr.couples:
        beam.apply_load(couple, x, -2)
    for a, b, qa, qb in pr.loads:
        if qa != 0:
            beam.apply_load(qa, a, 0, end=b)
        if qa != qb:
            beam.apply_load((qb - qa) / (b - a), a, 1, end=b)
    beam.solve_for_reaction_loads(*unknowns)
    got = beam.reaction_loads
    if pr.clamp:
        # sympy's moment load M1 turns counter-clockwise, as the program's clamp moment.
        reactions = [(pr.support_points()[0], -got[r1], got[m1])]
    else:
        reactions = [(pr.pin, -got[r1], 0), (pr.roller, -got[r2], 0)]
    return reactions, beam.shear_force(), beam.bending_moment(), beam.variable


def local_polynomial(expr, x, s, t):
    """The expression just right of s, as a polynomial in t = x - s."""
    total = Rational(0)
    for term in Add.make_args(expr.expand()):
        if term == 0:
            continue
        coeff, sf = term.as_independent(x)
        assert isinstance(sf, SingularityFunction), term
        a, n = sf.args[1], sf.args[2]
        if n >= 0 and a <= s:
            total += coeff * (s + t - a) ** n
    return total.expand()


def limit_at(expr, x, s, side):
    """The one-sided limit at s of a sum of singularity functions."""
    total = Rational(0)
    for term in Add.make_args(expr.expand()):
        if term == 0:
            continue
        coeff, sf = term.as_independent(x)
        a, n = sf.args[1], sf.args[2]
        if n < 0:
            continue
        if a < s:
            total += coeff * (s - a) ** n
        elif a == s and side == "right" and n == 0:
            total += coeff
    return total


def sign_changing_roots(poly, t, length):
    """The real roots inside (0, length) where the polynomial changes sign."""
    if poly.free_symbols == set():
        return []
    roots = sorted({r for r in Poly(poly, t).real_roots() if 0 < r < length})
    found = []
    edges = [Rational(0)] + roots + [length]
    for i, r in enumerate(roots):
        before = poly.subs(t, (edges[i] + r) / 2)
        after = poly.subs(t, (r + edges[i + 2]) / 2)
        if before * after < 0:
            found.append(r)
    return found


def expected_sections(pr, shear, moment, x):
    """Every section and its reasons, and the Q = 0 points, exactly."""
    marks = {0: {"end"}, pr.length: {"end"}}
    for s in pr.support_points():
        marks.setdefault(s, set()).add("support")
    for _, at in pr.forces:
        marks.setdefault(at, set()).add("force")
    for _, at in pr.couples:
        marks.setdefault(at, set()).add("couple")
    for a, b, _, _ in pr.loads:
        marks.setdefault(a, set()).add("load_start")
        marks.setdefault(b, set()).add("load_end")
    t = symbols("t")
    points = sorted(marks)
    shear_zeros, moment_zeros = [], []
    for s0, s1 in zip(points, points[1:]):
        q = local_polynomial(shear, x, s0, t)
        m = local_polynomial(moment, x, s0, t)
        if q.free_symbols:  # under a load: Q varies
            if q.subs(t, 0) == 0:
                shear_zeros.append(s0)
            if q.subs(t, s1 - s0) == 0:
                shear_zeros.append(s1)
            shear_zeros += [s0 + r for r in sign_changing_roots(q, t, s1 - s0)]
        moment_zeros += [s0 + r for r in sign_changing_roots(m, t, s1 - s0)]
    for i in range(1, len(points) - 1):
        s = points[i]
        if limit_at(moment, x, s, "left") == 0 and limit_at(moment, x, s, "right") == 0:
            before = limit_at(moment, x, points[i - 1], "right")
            after = limit_at(moment, x, points[i + 1], "left")
            if before * after < 0:
                moment_zeros.append(s)
    for z in shear_zeros:
        marks.setdefault(z, set()).add("shear_zero")
    for z in moment_zeros:
        if z in marks and "shear_zero" in marks[z]:
            continue
        marks.setdefault(z, set()).add("moment_zero")
    return marks, sorted(set(shear_zeros))


class Checker:
    def __init__(self):
        self.failures, self.checks = [], 0

    def close(self, got, want, scale, what):
        self.checks += 1
        if got is None or want is None:
            ok = got is None and want is None
        else:
            ok = abs(Rational(got) - want) <= RELATIVE * abs(want) + FLOOR * scale
        if not ok:
            self.failures.append(f"{what}: got {got}, sympy "
                                 f"{float(want) if want is not None else None}")

    def equal(self, got, want, what):
        self.checks += 1
        if got != want:
            self.failures.append(f"{what}: got {got}, expected {want}")


def check_sections(c, pr, dump, shear, moment, x):
    marks, shear_zeros = expected_sections(pr, shear, moment, x)
    points = sorted(marks)
    c.equal(len(dump["sections"]), len(points), "section count")
    if len(dump["sections"]) != len(points):
        c.failures.append(f"  sections {[s['x_m'] for s in dump['sections']]}, "
                          f"sympy {[float(p) for p in points]}")
        return
    last = len(points) - 1
    for i, (s, want_x) in enumerate(zip(dump["sections"], points)):
        where = f"section {i} (x = {float(want_x):g})"
        c.close(s["x_m"], want_x, pr.length, where + " x")
        c.equal(set(s["reasons"]), marks[want_x], where + " reasons")
        for side, exists in (("left", i > 0), ("right", i < last)):
            c.close(s[f"shear_{side}_kn"], limit_at(shear, x, want_x, side) if exists else None,
                    pr.scale, f"{where} Q {side}")
            c.close(s[f"moment_{side}_knm"],
                    limit_at(moment, x, want_x, side) if exists else None, pr.scale,
                    f"{where} M {side}")
    places = sorted({got["x_m"] for got in dump["stationary"]})
    c.equal(len(places), len(shear_zeros), "stationary count")
    for got in dump["stationary"]:
        root = min(shear_zeros, key=lambda r: abs(typed(got["x_m"]) - r), default=None)
        if root is None:
            break
        c.close(got["x_m"], root, pr.length, "stationary x")
        sides = ["left", "right"] if got["side"] == "both" else [got["side"]]
        for side in sides:
            if (side == "left" and root == 0) or (side == "right" and root == pr.length):
                continue
            c.close(got["moment_knm"], limit_at(moment, x, root, side), pr.scale,
                    f"stationary M {side} at {float(root):g}")


def check_segments(c, pr, dump, shear, moment, x):
    for k, seg in enumerate(dump["segments"]):
        s0 = typed(dump["sections"][seg["start_section"]]["x_m"])
        s1 = typed(dump["sections"][seg["end_section"]]["x_m"])
        for share in (Rational(1, 3), Rational(2, 3)):
            at = s0 + share * (s1 - s0)
            xf = float(at)
            q = sum(c_ * xf ** i for i, c_ in enumerate(seg["shear"]))
            m = sum(c_ * xf ** i for i, c_ in enumerate(seg["moment"]))
            c.close(q, limit_at(shear, x, at, "right"), pr.scale, f"segment {k} Q({xf:g})")
            c.close(m, limit_at(moment, x, at, "right"), pr.scale, f"segment {k} M({xf:g})")


def shear_vertices(pr, shear, moment, x):
    """|Q| where a linear load's intensity passes through 0 between two
    sections: Q's own vertex, a candidate for the largest |Q|."""
    t = symbols("t")
    points = sorted(expected_sections(pr, shear, moment, x)[0])
    values = []
    for s0, s1 in zip(points, points[1:]):
        q = local_polynomial(shear, x, s0, t)
        if not q.free_symbols or Poly(q, t).degree() < 2:
            continue
        slope = Poly(q, t).all_coeffs()  # a t^2 + b t + c: the vertex at -b / 2a
        r = -slope[1] / (2 * slope[0])
        if 0 < r < s1 - s0:
            values.append(abs(q.subs(t, r)))
    return values


def check_extreme(c, pr, dump, key, expr, x, moment=None):
    sections = dump["sections"]
    largest = max(abs(limit_at(expr, x, typed(s["x_m"]), side))
                  for i, s in enumerate(sections)
                  for side, exists in (("left", i > 0), ("right", i < len(sections) - 1))
                  if exists)
    if key == "max_shear":
        largest = max([largest] + shear_vertices(pr, expr, moment, x))
    c.close(abs(dump[key]["value"]), largest, pr.scale, f"{key} magnitude")


def check(problem, dump):
    c = Checker()
    pr = Problem(problem)
    c.equal(dump["solved"], True, "solved")
    reactions, shear, moment, x = solve(pr)
    c.equal(len(dump["reactions"]), len(reactions), "reaction count")
    for got, (rx, force, couple) in zip(dump["reactions"], reactions):
        c.close(got["x_m"], rx, pr.length, "reaction x")
        c.close(got["force_kn"], force, pr.scale, f"reaction force at {float(rx):g}")
        c.close(got["moment_knm"], couple, pr.scale, f"reaction moment at {float(rx):g}")
    check_sections(c, pr, dump, shear, moment, x)
    check_segments(c, pr, dump, shear, moment, x)
    check_extreme(c, pr, dump, "max_shear", shear, x, moment)
    check_extreme(c, pr, dump, "max_moment", moment, x)
    return c


def main():
    if len(sys.argv) != 2:
        print("usage: beam_model_sympy.py BEAM_MODEL_DUMP", file=sys.stderr)
        return 2
    rng = random.Random(SEED)
    problems = [random_problem(rng, ARRANGEMENTS[i % 4]) for i in range(PROBLEMS)]
    lines = [json.dumps(p) for p in problems]
    run = subprocess.run([sys.argv[1]], input="\n".join(lines) + "\n", capture_output=True,
                         text=True, check=True)
    dumps = [json.loads(out) for out in run.stdout.splitlines()]
    if len(dumps) != len(lines):
        print(f"beam_model_sympy: {len(lines)} problems, {len(dumps)} answers", file=sys.stderr)
        return 1
    failed, checks = 0, 0
    for line, problem, dump in zip(lines, problems, dumps):
        if "error" in dump:
            print(f"{line}: {dump['error']}")
            failed += 1
            continue
        c = check(problem, dump)
        checks += c.checks
        if c.failures:
            failed += 1
            print(f"problem {line}:")
            for f in c.failures:
                print(f"  {f}")
    print(f"beam_model_sympy: {len(lines)} problems over {', '.join(ARRANGEMENTS)}, "
          f"{checks} checks, {failed} problems disagree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
