#!/usr/bin/python3
"""The program's own problems, through the general model, give what they
gave before it: 400 seeded problems of both beam types (whole-number
loads, places in tenths and hundredths, loads of 0) are analysed with
--type and again given the general way (--supports 0,L or --clamp left).
Both ways must print the same text report (labels and worked solution
included) and the same JSON; the JSON's numbers (all of it but the problem
key, whose form changed, and the worked solution's words) must hash to the
committed digests, made by the program before the general model. A change
to the wording alone leaves the digests as they are; a change to a number
of the analysis needs them made anew on purpose (--write).

Usage: own_kind_sweep.py VERGO DIGESTS         check (exit 1 on a difference)
       own_kind_sweep.py VERGO DIGESTS --write  make the digests anew
"""

import hashlib
import json
import random
import subprocess
import sys

PROBLEMS = 400
SEED = 2024


def problems():
    rng = random.Random(SEED)
    out = []
    for i in range(PROBLEMS):
        beam_type = 1 + i % 2
        length = rng.randint(5, 120) / 10
        step = 100 if i % 3 == 0 else 10

        def place():
            return rng.randint(0, round(length * step)) / step

        def load():
            return 0 if rng.random() < 0.15 else rng.randint(-60, 60)

        a, b = sorted([place(), place()])
        out.append({"type": beam_type, "length": length, "force": (load(), place()),
                    "load": (load(), a, b), "moment": (load(), place())})
    return out


def type_way(p):
    """A load of 0 is written bare: it keeps the default place, as a load
    the general way leaves out does (its place would move the grid keys)."""
    f, l, m = p["force"], p["load"], p["moment"]
    return ["--type", str(p["type"]), "--length", f"{p['length']:g}",
            "--force", f"{f[0]}@{f[1]:g}" if f[0] else "0",
            "--load", f"{l[0]}@{l[1]:g}..{l[2]:g}" if l[0] else "0",
            "--moment", f"{m[0]}@{m[1]:g}" if m[0] else "0"]


def model_way(p):
    f, l, m = p["force"], p["load"], p["moment"]
    length = f"{p['length']:g}"
    args = ["--length", length]
    args += ["--supports", f"0,{length}"] if p["type"] == 2 else ["--clamp", "left"]
    if f[0]:
        args += ["--force", f"{f[0]}@{f[1]:g}"]
    if l[0]:
        args += ["--load", f"{l[0]}@{l[1]:g}..{l[2]:g}"]
    if m[0]:
        args += ["--moment", f"{m[0]}@{m[1]:g}"]
    return args


def outputs(vergo, args):
    """The text report and the JSON, each with its status."""
    common = ["--grid", "120", "--lang", "en"]
    text = subprocess.run([vergo, "analyze", *args, *common, "--labels", "--steps"],
                          capture_output=True, text=True)
    out = subprocess.run([vergo, "analyze", *args, *common, "--json", "--points", "--steps"],
                         capture_output=True, text=True)
    return (text.returncode, text.stdout + text.stderr), (out.returncode, out.stdout + out.stderr)


def digest(json_output):
    status, out = json_output
    body = json.loads(out) if status == 0 else {"status": status}
    body.pop("problem", None)
    body.pop("steps", None)
    return hashlib.sha256(json.dumps(body, sort_keys=True).encode()).hexdigest()


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    vergo, digests = sys.argv[1], sys.argv[2]
    if len(sys.argv) == 4:
        with open(digests, "w", encoding="utf-8") as out:
            for p in problems():
                out.write(digest(outputs(vergo, type_way(p))[1]) + "\n")
        return 0
    with open(digests, encoding="utf-8") as f:
        expected = f.read().split()
    failed = 0
    for p, want in zip(problems(), expected):
        old_way, new_way = outputs(vergo, type_way(p)), outputs(vergo, model_way(p))
        if digest(old_way[1]) != want:
            failed += 1
            print("numbers differ from before: vergo analyze " + " ".join(type_way(p)))
        if new_way != old_way:
            failed += 1
            print("the general way prints otherwise: vergo analyze " + " ".join(model_way(p)))
    print(f"own_kind_sweep: {PROBLEMS} problems, each two ways, {failed} differ")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
