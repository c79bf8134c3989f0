#!/usr/bin/python3
"""The exact beam analysis against sympy's beam solver.

Runs the dump program (its path is the one argument) on the textbook cases
and on seeded random valid problems of both beam types, solves each problem
again with sympy.physics.continuum_mechanics.beam.Beam in exact rational
arithmetic, and compares reactions, sections (where, why, both sides), the
segment polynomials, the points where Q = 0 and the extremes to 1e-6
relative. Exit status 0 when all agree, 1 otherwise.

sympy's signs: load values positive downward, moments positive
counter-clockwise, reactions reported as loads (so an upward force is
negative); its shear force and bending moment have the signs the program
shows (Q clockwise positive, M sagging positive).
"""

import json
import random
import subprocess
import sys

from sympy import Add, Rational, symbols
from sympy import solve as solve_equation
from sympy.functions.special.singularity_functions import SingularityFunction
from sympy.physics.continuum_mechanics.beam import Beam

RANDOM_PROBLEMS = 40
SEED = 13
RELATIVE = Rational(1, 10**6)
FLOOR = Rational(1, 10**9)  # times the problem's scale, for values near 0

# type L P xP q a b M0 xM
TEXTBOOK = [
    "2 6 20 5 10 0 4 40 6",      # default, simply supported
    "1 6 20 5 10 0 4 40 6",      # default, cantilever
    "2 6 0 0 10 0 6 0 0",        # qL^2/8
    "2 6 -20 5 -10 0 4 -40 6",   # negative loads
    "2 6 0 0 0 0 0 40 2",        # lone couple
    "1 6 0 0 0 0 0 40 2",
    "2 6 20 3 10 3 3 0 1",       # load of zero length
    "2 6 20 0 10 4 6 -30 6",     # loads at the ends
    "1 6 20 6 0 0 0 40 0",
    "2 6 20 6 0 0 0 0 0",        # lone force on support B
    "2 6 0 0 10 0 4 80 6",       # Q = 0 at the load's end
    "2 6 0 0 10 0 6 -180 3",     # Q = 0 at support A: R_A = 0
    "1 2.9 0 99 7 0.5 2.9 0 -5",  # zero loads anywhere
    "2 4 0 0 10 0 4 40 3",        # a couple at the Q = 0 point: M on each side
    "2 0.6 20 0.5 100 0 0.2 0 0",  # Q = 0 at the load's end, at a decimal place
    "2 0.9 30 0.8 50 0.1 0.5 -15 0.1",  # R_A = 0: Q = 0 from the load's start
    "2 6 20 3 5 0 6 0 0",         # Q changes sign under the force
]


def random_problem(rng, beam_type):
    length = rng.randint(5, 200) / 10

    def magnitude():
        return 0 if rng.random() < 0.15 else rng.randint(-100, 100)

    def point():
        r = rng.random()
        if r < 0.15:
            return 0.0
        if r < 0.3:
            return length
        return rng.randint(0, round(length * 100)) / 100

    a, b = sorted([point(), point()])
    values = [beam_type, length, magnitude(), point(), magnitude(), a, b, magnitude(), point()]
    return " ".join(f"{v:g}" if isinstance(v, int) else f"{v:.2f}" for v in values)


def problems():
    rng = random.Random(SEED)
    return TEXTBOOK + [random_problem(rng, 1 + i % 2) for i in range(RANDOM_PROBLEMS)]


def exact(value):
    return Rational(value)  # a double, read exactly


def typed(value):
    return Rational(repr(value))  # the decimal the double was read from: 0.1 is 1/10


class Problem:
    """The problem as the user typed it, in exact rationals."""

    def __init__(self, p):
        self.beam_type = p["beam_type"]
        self.length = typed(p["length_m"])
        self.force, self.force_x = p["force_kn"], typed(p["force_x_m"])
        self.load, self.start, self.end = (p["load_kn_per_m"], typed(p["load_start_m"]),
                                           typed(p["load_end_m"]))
        self.couple, self.couple_x = p["moment_knm"], typed(p["moment_x_m"])
        self.has_load = self.load != 0 and self.start < self.end
        self.scale = (abs(self.force) * self.length + abs(self.load) * (self.end - self.start) *
                      self.length + abs(self.couple) + 1)


def solve(pr):
    """sympy's beam: (reactions as the program states them, shear, moment, x)."""
    r1, r2, m1 = symbols("R1 R2 M1")
    beam = Beam(pr.length, 1, 1)
    beam.apply_load(r1, 0, -1)
    if pr.beam_type == 2:
        beam.apply_load(r2, pr.length, -1)
    else:
        beam.apply_load(m1, 0, -2)
    if pr.force:
        beam.apply_load(pr.force, pr.force_x, -1)
    if pr.has_load:
        beam.apply_load(pr.load, pr.start, 0, end=pr.end)
    if pr.couple:
        beam.apply_load(pr.couple, pr.couple_x, -2)
    unknowns = (r1, r2) if pr.beam_type == 2 else (r1, m1)
    beam.solve_for_reaction_loads(*unknowns)
    got = beam.reaction_loads
    if pr.beam_type == 2:
        reactions = [(0, -got[r1], 0), (pr.length, -got[r2], 0)]
    else:
        reactions = [(0, -got[r1], got[m1])]
    return reactions, beam.shear_force(), beam.bending_moment(), beam.variable


def limit_at(expr, x, s, side):
    """The one-sided limit at s of a sum of singularity functions."""
    total = Rational(0)
    for term in Add.make_args(expr.expand()):
        if term == 0:
            continue  # a beam with no loads at all
        coeff, sf = term.as_independent(x)
        assert isinstance(sf, SingularityFunction), term
        a, n = sf.args[1], sf.args[2]
        if n < 0:
            continue
        if a < s:
            total += coeff * (s - a) ** n
        elif a == s and side == "right" and n == 0:
            total += coeff
    return total


def expected_sections(pr):
    marks = {0: {"end", "support"}, pr.length: {"end"}}
    if pr.beam_type == 2:
        marks[pr.length].add("support")
    if pr.force:
        marks.setdefault(pr.force_x, set()).add("force")
    if pr.couple:
        marks.setdefault(pr.couple_x, set()).add("couple")
    if pr.has_load:
        marks.setdefault(pr.start, set()).add("load_start")
        marks.setdefault(pr.end, set()).add("load_end")
    return marks


def add_shear_zeros(pr, marks, shear, x):
    """Q is linear under the load: its zero between two sections, exactly."""
    points = sorted(marks)
    roots = []
    for s0, s1 in zip(points, points[1:]):
        if not (pr.has_load and pr.start <= s0 and s1 <= pr.end):
            continue
        q0, q1 = limit_at(shear, x, s0, "right"), limit_at(shear, x, s1, "left")
        if q0 * q1 > 0 or q0 == q1:
            continue
        root = s0 + q0 * (s1 - s0) / (q0 - q1)
        if not roots or roots[-1][0] != root:  # Q = 0 on both sides of a section: once
            roots.append((root, "left" if root == s1 else "right"))
    for root, _ in roots:
        marks.setdefault(root, set()).add("shear_zero")
    return roots


def add_moment_zeros(pr, marks, shear, moment, x):
    """Where M crosses 0 inside the span: a root strictly inside a stretch
    between two listed points, or a listed point with M = 0 on both sides
    between neighbours of opposite signs."""
    points = sorted(marks)
    t = symbols("t")
    found = []
    for s0, s1 in zip(points, points[1:]):
        under = pr.has_load and pr.start <= s0 and s1 <= pr.end
        q = pr.load if under else 0
        m0, v0 = limit_at(moment, x, s0, "right"), limit_at(shear, x, s0, "right")
        local = m0 + v0 * t - Rational(q, 2) * t**2
        if local.expand() == 0:
            continue
        for r in solve_equation(local, t):
            if r.is_real and 0 < r < s1 - s0:
                m_before = local.subs(t, r / 2)
                m_after = local.subs(t, (r + (s1 - s0)) / 2)
                if m_before * m_after < 0:
                    found.append(s0 + r)
    for i in range(1, len(points) - 1):
        s = points[i]
        if limit_at(moment, x, s, "left") == 0 and limit_at(moment, x, s, "right") == 0:
            before = limit_at(moment, x, points[i - 1], "right")
            after = limit_at(moment, x, points[i + 1], "left")
            if before * after < 0:
                found.append(s)
    for root in found:
        marks.setdefault(root, set()).add("moment_zero")


class Checker:
    def __init__(self, name):
        self.name, self.failures, self.checks = name, [], 0

    def close(self, got, want, scale, what):
        self.checks += 1
        if got is None or want is None:
            ok = got is None and want is None
        else:
            ok = abs(exact(got) - want) <= RELATIVE * abs(want) + FLOOR * scale
        if not ok:
            self.failures.append(f"{what}: got {got}, sympy {float(want) if want is not None else None}")

    def equal(self, got, want, what):
        self.checks += 1
        if got != want:
            self.failures.append(f"{what}: got {got}, expected {want}")


def check_sections(c, pr, dump, shear, moment, x):
    marks = expected_sections(pr)
    roots = add_shear_zeros(pr, marks, shear, x)
    add_moment_zeros(pr, marks, shear, moment, x)
    points = sorted(marks)
    c.equal(len(dump["sections"]), len(points), "section count")
    if len(dump["sections"]) != len(points):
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
    # A couple at a Q = 0 point gives one entry per side, each with its own M.
    places = []
    for got in dump["stationary"]:
        if not places or places[-1] != got["x_m"]:
            places.append(got["x_m"])
    c.equal(len(places), len(roots), "stationary count")
    for got in dump["stationary"]:
        root = min((r for r, _ in roots), key=lambda r: abs(typed(got["x_m"]) - r), default=None)
        if root is None:
            break
        c.close(got["x_m"], root, pr.length, "stationary x")
        sides = ["left", "right"] if got["side"] == "both" else [got["side"]]
        for side in sides:
            if (side == "left" and root == 0) or (side == "right" and root == pr.length):
                continue
            c.close(got["moment_knm"], limit_at(moment, x, root, side), pr.scale,
                    f"stationary M {side}")


def check_segments(c, pr, dump, shear, moment, x):
    for k, seg in enumerate(dump["segments"]):
        s0 = typed(dump["sections"][seg["start_section"]]["x_m"])
        s1 = typed(dump["sections"][seg["end_section"]]["x_m"])
        for t in (Rational(1, 3), Rational(2, 3)):
            at = s0 + t * (s1 - s0)
            xf = float(at)
            q = seg["shear"][0] + seg["shear"][1] * xf
            m = seg["moment"][0] + seg["moment"][1] * xf + seg["moment"][2] * xf * xf
            c.close(q, limit_at(shear, x, at, "right"), pr.scale, f"segment {k} Q({xf:g})")
            c.close(m, limit_at(moment, x, at, "right"), pr.scale, f"segment {k} M({xf:g})")


def check_extreme(c, pr, dump, key, quantity, expr, x):
    """The largest magnitude over every section's sides, and that the value
    stands at the x and side the dump names."""
    largest = max(abs(limit_at(expr, x, typed(s["x_m"]), side))
                  for i, s in enumerate(dump["sections"])
                  for side, exists in (("left", i > 0), ("right", i < len(dump["sections"]) - 1))
                  if exists)
    got = dump[key]
    c.close(abs(got["value"]), largest, pr.scale, f"{key} magnitude")
    wanted_sides = ["left", "right"] if got["side"] == "both" else [got["side"]]
    for side in wanted_sides:
        c.close(got["value"], limit_at(expr, x, typed(got["x_m"]), side), pr.scale,
                f"{key} value at its x, {side}")


def check(line, dump):
    c = Checker(line)
    pr = Problem(dump["problem"])
    c.equal(dump["solved"], True, "solved")
    reactions, shear, moment, x = solve(pr)
    c.equal(len(dump["reactions"]), len(reactions), "reaction count")
    for got, (rx, force, couple) in zip(dump["reactions"], reactions):
        c.close(got["x_m"], rx, pr.length, "reaction x")
        c.close(got["force_kn"], force, pr.scale, f"reaction force at {float(rx):g}")
        c.close(got["moment_knm"], couple, pr.scale, f"reaction moment at {float(rx):g}")
    c.checks += 1
    if abs(dump["residual_knm"]) > 1e-9 * max(dump["scale_knm"], 1):
        c.failures.append(f"equilibrium residual {dump['residual_knm']}")
    check_sections(c, pr, dump, shear, moment, x)
    check_segments(c, pr, dump, shear, moment, x)
    check_extreme(c, pr, dump, "max_shear", "shear", shear, x)
    check_extreme(c, pr, dump, "max_moment", "moment", moment, x)
    return c


def main():
    if len(sys.argv) != 2:
        print("usage: exact_beam_sympy.py EXACT_BEAM_DUMP", file=sys.stderr)
        return 2
    lines = problems()
    run = subprocess.run([sys.argv[1]], input="\n".join(lines) + "\n", capture_output=True,
                         text=True, check=True)
    dumps = [json.loads(out) for out in run.stdout.splitlines()]
    if len(dumps) != len(lines):
        print(f"exact_beam_sympy: {len(lines)} problems, {len(dumps)} answers", file=sys.stderr)
        return 1
    failed, checks = 0, 0
    for line, dump in zip(lines, dumps):
        if "error" in dump:
            print(f"{line}: {dump['error']}")
            failed += 1
            continue
        c = check(line, dump)
        checks += c.checks
        if c.failures:
            failed += 1
            print(f"problem '{line}':")
            for f in c.failures:
                print(f"  {f}")
    print(f"exact_beam_sympy: {len(lines)} problems ({len(TEXTBOOK)} textbook, {RANDOM_PROBLEMS} "
          f"random), {checks} checks, {failed} problems disagree")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
