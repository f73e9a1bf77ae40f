#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `vadivu-cli solve --guess` (every grid finished, as qqwing does) with and without the
# step log (--json), beside `qqwing --solve --one-line` on the same batch, one after the other
# in one run, each on one core; then ten-trial gradings on the first 3,000 puzzles, and the
# batch's wall time with --jobs 1 and --jobs 2 (same output required).
# Usage: bench/solve_batch.sh BATCH [path/to/vadivu-cli]
#   BATCH: one 9 x 9 puzzle per line ('.' or '0' for an empty cell), for instance the batch
#   that bench/make_batch.py writes.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
batch=$1
cli=${2:-$here/build/release/src/cli/vadivu-cli}
python3 - "$cli" "$batch" <<'PY'
import os, resource, subprocess, sys, tempfile, time
cli, batch = sys.argv[1], sys.argv[2]
out = tempfile.mkdtemp(prefix="vadivu-bench-")
n = sum(1 for _ in open(batch))

system = {}

def run(args, name, source=batch, core="1"):
    # CPU time (user + system) and wall time of one program, output to a new file. The system
    # time is mostly the kernel taking the output; it varies with what else writes to the disk,
    # so it is also kept apart (system[name]).
    pin = ["taskset", "-c", core] if core else []
    path = os.path.join(out, name)
    if os.path.exists(path):
        os.remove(path)
    os.sync()
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.time()
    with open(source) as i, open(path, "w") as o:
        subprocess.run(pin + args, stdin=i, stdout=o, check=False)
    wall = time.time() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    system[name] = after.ru_stime - before.ru_stime
    return (after.ru_utime - before.ru_utime) + system[name], wall

def lines(name):
    return open(os.path.join(out, name)).read().splitlines()

print("load average before:", os.getloadavg())
qq, _ = run(["qqwing", "--solve", "--one-line"], "qqwing")
plain, _ = run([cli, "solve", "--guess", "--jobs", "1", "-"], "plain")
js, _ = run([cli, "solve", "--guess", "--json", "--jobs", "1", "-"], "json")
done = sum(1 for l in lines("plain") if "0" not in l)
print(f"qqwing --solve            CPU {qq:6.3f} s (sys {system['qqwing']:.3f}; "
      f"{sum(1 for l in lines('qqwing') if l)} of {n})")
print(f"solve --guess             CPU {plain:6.3f} s (sys {system['plain']:.3f}; "
      f"{done} of {n} finished): {qq / plain:.2f} x qqwing")
print(f"solve --guess --json      CPU {js:6.3f} s (sys {system['json']:.3f}; "
      f"{len(lines('json'))} lines): {qq / js:.2f} x qqwing")

first = os.path.join(out, "first3000")
with open(first, "w") as f:
    f.writelines(open(batch).readlines()[:3000])
m = sum(1 for _ in open(first))
grade, _ = run([cli, "grade", "--mode", "2", "--seed", "1", "--jobs", "1", "-"], "grade", first)
print(f"grade --mode 2 (10 trials) CPU {grade:6.3f} s for {m}: {m / grade:,.0f} gradings/s")

_, one = run([cli, "grade", "--mode", "2", "--seed", "1", "--jobs", "1", "-"], "jobs1", first, None)
_, two = run([cli, "grade", "--mode", "2", "--seed", "1", "--jobs", "2", "-"], "jobs2", first, None)
same = lines("jobs1") == lines("jobs2")
print(f"grade --jobs 1 wall {one:6.3f} s, --jobs 2 wall {two:6.3f} s: {one / two:.2f} x, "
      f"output {'identical' if same else 'DIFFERENT'}")
print("load average after:", os.getloadavg())
PY
