#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a batch of 9 x 9 puzzles for the batch benchmarks: the fixture puzzles (9x9-mixed and
# 9x9-hard) under random symmetry transformations and relabellings, with a fixed seed.
# Usage: bench/make_batch.py FIXTURES_DIR COUNT OUTPUT
import random
import sys

fixtures, count, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
puzzles = []
for name in ("9x9-mixed.txt", "9x9-hard.txt"):
    puzzles += [l.strip() for l in open(f"{fixtures}/{name}") if len(l.strip()) == 81]
rnd = random.Random(2026)


def transform(p):
    bands = rnd.sample(range(3), 3)
    stacks = rnd.sample(range(3), 3)
    rows = [b * 3 + r for b in bands for r in rnd.sample(range(3), 3)]
    cols = [s * 3 + c for s in stacks for c in rnd.sample(range(3), 3)]
    digits = rnd.sample("123456789", 9)
    flip = rnd.random() < 0.5
    cells = []
    for r in rows:
        for c in cols:
            ch = p[c * 9 + r] if flip else p[r * 9 + c]
            cells.append("0" if ch == "0" else digits[int(ch) - 1])
    return "".join(cells)


with open(out, "w") as f:
    for i in range(count):
        f.write(transform(puzzles[i % len(puzzles)]) + "\n")
