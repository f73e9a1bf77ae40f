#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch commands side by side in one run, on a Release build: every command with --jobs 1,
# --jobs 2 and the default (one worker per core), wall time beside user and system CPU time,
# the speed-ups, whether the outputs are identical, and qqwing on the same puzzles. Run it on a
# machine as quiet as you can get: the load average before and after is printed.
#
# Rows: check (20,000 scrambled 9 x 9 puzzles), solve --guess, solve --guess --json,
# grade --mode 2 --seed 1 (the first 3,000), generate --count 200, book fill of an empty
# 9 x 9 book, one puzzle's run (start-up included, mean of 50), and qqwing --solve
# --count-solutions / --solve on the same 20,000.
# Then, per core, the one-worker runs and qqwing pinned to that core.
# Every figure is the run of median wall time out of `runs` (3 by default), the commands of a row
# taking turns run by run, with the load average (one minute) just before that run beside it: on
# a shared machine a figure taken under load says so.
# Usage: bench/batch_table.sh [path/to/vadivu-cli] [count] [runs]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/release/src/cli/vadivu-cli}
count=${2:-20000}
runs=${3:-3}
# The batch and the outputs live in memory (tmpfs where there is one): on a disk, the page cache
# may be reclaimed between runs, and a read that waits for the disk is counted as the program's.
shm=/dev/shm
[ -d "$shm" ] && [ -w "$shm" ] || shm=${TMPDIR:-/tmp}
work=$(mktemp -d "$shm/vadivu-batch-table-XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$here/bench/make_batch.py" "$here/tests/fixtures" "$count" "$work/batch"
head -n 3000 "$work/batch" >"$work/first3000"
python3 - "$cli" "$work" "$count" "$runs" <<'PY'
import os, resource, subprocess, sys, time
cli, work, n, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
batch, first = os.path.join(work, "batch"), os.path.join(work, "first3000")

def run_once(args, source, name, core=None):
    """Wall, user and system time of one program (on the one core `core` when given), its
    output kept in a file, and the load average (one minute) just before it."""
    # Written-back earlier outputs (250 MB for solve --json) would otherwise throttle this run.
    os.sync()
    load = os.getloadavg()[0]
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(source) if source else open(os.devnull) as i, open(os.path.join(work, name), "w") as o:
        # taskset rather than a preexec_fn, which would make Python fork itself: slower to
        # start, and counted in the wall time.
        pin = ["taskset", "-c", str(core)] if core is not None else []
        code = subprocess.run(pin + args, stdin=i, stdout=o,
                              stderr=subprocess.DEVNULL).returncode
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, after.ru_utime - before.ru_utime, after.ru_stime - before.ru_stime, code, load

def run_side_by_side(commands, core=None):
    """Each (args, source, name) `runs` times, the commands taking turns in every round so that
    a machine whose speed drifts weighs on all alike; for each, the run of median wall time. A
    book to fill is made afresh for each run."""
    results = [[] for _ in commands]
    for _ in range(runs):
        for k, (args, source, name) in enumerate(commands):
            for arg in args:
                if arg.endswith(".sbk") and os.path.exists(arg):
                    os.remove(arg)
            results[k].append(run_once(args, source, name, core))
    return [sorted(r)[len(r) // 2] for r in results]

def run(args, source, name, core=None):
    return run_side_by_side([(args, source, name)], core)[0]

def output(name):
    with open(os.path.join(work, name), "rb") as f:
        return f.read()

def cell(t):
    return f"{t[0]:7.3f} s (u {t[1]:.3f} s {t[2]:.3f} load {t[4]:.2f})"

rows = [
    ("check FILE", ["check", "-"], batch, None),
    ("solve --guess FILE", ["solve", "--guess", "-"], batch, None),
    ("solve --guess --json FILE", ["solve", "--guess", "--json", "-"], batch, None),
    ("grade --mode 2 --seed 1 (3,000)", ["grade", "--mode", "2", "--seed", "1", "-"], first, None),
    ("generate --count 200", ["generate", "--level", "Moderate", "--count", "200", "--seed", "1"],
     None, None),
    ("book fill (empty 9 x 9)", ["book", "fill", "--size", "9", "--seed", "1", "--book"], None,
     "book"),
]
print(f"load average before: {os.getloadavg()}; {os.cpu_count()} cores; {n:,} puzzles")
head = f"{'command':34} {'--jobs 1':38} {'--jobs 2':38} {'2 vs 1':>7} {'default':38} {'dflt vs 1':>9}  output"
print(head)
print("-" * len(head))
times = {}
for label, args, source, book in rows:
    commands, outputs = [], {}
    for jobs in ("1", "2", "default"):
        name = f"{label}-{jobs}".replace(" ", "_").replace("/", "_")
        extra = [] if jobs == "default" else ["--jobs", jobs]
        full = [cli] + args
        if book:
            path = os.path.join(work, name + ".sbk")
            full = full + [path]
        commands.append((full + extra, source, name))
        outputs[jobs] = (lambda name=name, path=path if book else None:
                         open(path, "rb").read() if path else output(name))
    results = dict(zip(("1", "2", "default"), run_side_by_side(commands)))
    outs = {jobs: read() for jobs, read in outputs.items()}
    one, two, dflt = results["1"], results["2"], results["default"]
    same = outs["1"] == outs["2"] == outs["default"] and one[3] == two[3] == dflt[3]
    times[label] = results
    print(f"{label:34} {cell(one):38} {cell(two):38} {one[0] / two[0]:6.2f}x {cell(dflt):38} "
          f"{one[0] / dflt[0]:8.2f}x  {'same' if same else 'DIFFERENT'} (exit {one[3]})")

qc = run(["qqwing", "--solve", "--count-solutions", "--one-line"], batch, "qqwing-count")
qs = run(["qqwing", "--solve", "--one-line"], batch, "qqwing-solve")
print(f"{'qqwing --solve --count-solutions':34} {cell(qc):38}")
print(f"{'qqwing --solve --one-line':34} {cell(qs):38}")
check = times["check FILE"]
print(f"check vs qqwing's counter (wall): --jobs 1 {qc[0] / check['1'][0]:.1f}x, "
      f"--jobs 2 {qc[0] / check['2'][0]:.1f}x, default {qc[0] / check['default'][0]:.1f}x")
solve = times["solve --guess FILE"]
json = times["solve --guess --json FILE"]
print(f"solve --guess vs qqwing --solve (CPU, one core): {(qs[1] + qs[2]) / (solve['1'][1] + solve['1'][2]):.2f}x; "
      f"with --json {(qs[1] + qs[2]) / (json['1'][1] + json['1'][2]):.2f}x")

# The cores of a virtual machine need not be equally fast (one may share its host core or take
# the interrupts), so an unpinned one-worker run's speed depends on the core it lands on. Per
# core, both programs pinned to it: the fair one-core comparison.
def cpu(t):
    return t[1] + t[2]

for core in sorted(os.sched_getaffinity(0)):
    ours, ours_json, ours_check, theirs = run_side_by_side([
        ([cli, "solve", "--guess", "--jobs", "1", "-"], batch, "pinned-solve"),
        ([cli, "solve", "--guess", "--json", "--jobs", "1", "-"], batch, "pinned-json"),
        ([cli, "check", "--jobs", "1", "-"], batch, "pinned-check"),
        (["qqwing", "--solve", "--one-line"], batch, "pinned-qqwing")], core)
    print(f"core {core}: check --jobs 1 {ours_check[0]:.3f} s (--jobs 2 above: "
          f"{ours_check[0] / check['2'][0]:.2f}x); solve --guess vs qqwing --solve (CPU) "
          f"{cpu(theirs) / cpu(ours):.2f}x, with --json {cpu(theirs) / cpu(ours_json):.2f}x")

# One puzzle's run, start-up included: the default against --jobs 1.
puzzle = open(batch).readline().strip()
for extra in ([], ["--jobs", "1"]):
    start = time.perf_counter()
    for _ in range(50):
        subprocess.run([cli, "solve", "--guess", puzzle] + extra, stdout=subprocess.DEVNULL)
    each = (time.perf_counter() - start) / 50
    print(f"one puzzle, solve --guess {' '.join(extra) or '(default)':10} {each * 1000:6.2f} ms a run")
print(f"load average after: {os.getloadavg()}")
PY
