#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# How far `vadivu-cli explain` gets without a guess on hard puzzles: the puzzles of the given
# files and COUNT generated at the hardest level (seeds 1 to COUNT), kept when they have one
# solution and the classic methods cannot finish them without guessing. Prints how many
# explain finishes and how often each advanced technique fired.
# Usage: bench/explain_figures.sh COUNT [FILE...]   (VADIVU_CLI: the vadivu-cli to run)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${VADIVU_CLI:-$here/build/release/src/cli/vadivu-cli}
count=$1
shift
python3 - "$cli" "$count" "$@" <<'PY'
import collections, json, subprocess, sys
cli, count, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
# The kinds of the classic steps, as solve --steps names them.
CLASSIC = {"SetCell", "PeerLeftSingle", "HiddenSingle", "LineBlock", "LineBlockStrike",
           "BlockLine", "BlockLineStrike", "HiddenSubset", "Square", "NakedPair",
           "NakedPairStrike", "Forcing"}

def run(args, text=None):
    return subprocess.run([cli] + args, input=text, capture_output=True, text=True).stdout

puzzles = []
for name in files:
    puzzles += [l.strip() for l in open(name) if len(l.strip()) in (81, 256)]
for seed in range(1, count + 1):
    puzzles += run(["generate", "--level", "Hardest", "--seed", str(seed)]).split()[:1]
batch = "\n".join(puzzles) + "\n"
unique = [json.loads(l)["solutions"] == 1 for l in run(["check", "--json", "-"], batch).splitlines()]
classic = [json.loads(l)["CellsToGo"] == 0 for l in run(["solve", "--json", "-"], batch).splitlines()]
hard = [p for p, u, c in zip(puzzles, unique, classic) if u and not c]
fired = collections.Counter()
finished = 0
for line in run(["explain", "--json", "-"], "\n".join(hard) + "\n").splitlines():
    path = json.loads(line)
    finished += path["solved"]
    steps = path["steps"]
    for step in steps:
        if step["technique"] not in CLASSIC:
            fired[step["technique"]] += 1
print(f"{len(puzzles)} puzzles, {len(hard)} with one solution that the classic methods cannot finish")
print(f"explain finishes {finished} of them ({100.0 * finished / max(1, len(hard)):.1f} %) without a guess")
for name, n in fired.most_common():
    print(f"  {name:30} {n}")
PY
