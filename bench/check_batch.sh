#!/bin/sh
# Times `vadivu-cli check` over a batch of 20,000 9 x 9 puzzles beside
# `qqwing --solve --count-solutions --one-line` on the same file, one after the other in one run.
# The batch is made from the fixture puzzles (9x9-mixed and 9x9-hard) under random symmetry
# transformations and relabellings, with a fixed seed; it is written to the build folder, not
# kept in git.
# Usage: bench/check_batch.sh [path/to/vadivu-cli] [count]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/release/src/vadivu-cli}
count=${2:-20000}
batch=$here/build/release/check-batch-$count.txt
python3 - "$here/tests/fixtures" "$count" "$batch" <<'PY'
import random, sys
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
PY
echo "batch: $batch ($count puzzles)"
python3 - "$cli" "$batch" "$count" <<'PY'
# Wall time and CPU time (user + system) of each program on the same batch, one after the other.
import resource, subprocess, sys, time
cli, batch, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
def run(name, args, out):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.time()
    with open(batch) as i, open(out, "w") as o:
        subprocess.run(args, stdin=i, stdout=o)
    wall = time.time() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    proper = sum(1 for l in open(out) if l.strip() == "one solution" or "unique" in l)
    print(f"{name:18} wall {wall:7.3f} s, CPU {cpu:7.3f} s = {n / cpu:10,.0f} puzzles/s of CPU, "
          f"{proper} with one solution")
    return cpu
ours = run("vadivu-cli check", [cli, "check", "-"], batch + ".vadivu")
theirs = run("qqwing", ["qqwing", "--solve", "--count-solutions", "--one-line"], batch + ".qqwing")
print(f"ratio (CPU): {theirs / ours:.1f} x")
PY
