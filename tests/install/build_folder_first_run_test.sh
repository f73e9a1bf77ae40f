#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first run from a build folder, as scripts/start.sh starts the program: the real program in
# src/cli/ of a build folder whose share/vadivu/ holds the starter book the build made, a user
# whose home is empty. The first request for a puzzle hands one out from a copy of that book
# beside the program (the portable layout), and nothing is written into the home.
# Arguments: the built vadivu-cli.
set -euo pipefail
program=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

mkdir -p "$tree/build/src/cli" "$tree/build/share/vadivu" "$tree/home"
: >"$tree/build/CMakeCache.txt"
cp "$program" "$tree/build/src/cli/vadivu-cli"
# One Easy puzzle in the book's storage code (symbol i as the letter H + i - 1, empty as x).
puzzle=302095100005086023001000004000040002000000000040012060650800900004000000018000050
stored=$(tr '0123456789' 'xHIJKLMNOP' <<<"$puzzle")
printf '[3Easy]\r\n1=%s\r\n' "$stored" >"$tree/build/share/vadivu/Vadivubook.sbk"

out=$(cd "$tree" && env -u XDG_DATA_HOME HOME="$tree/home" build/src/cli/vadivu-cli book get \
        --level Easy --seed 1) || fail "book get exited with $?"
[[ "$out" =~ ^[0-9]{81}$ ]] || fail "no puzzle handed out: '$out'"
[ "$(tr -cd 0 <<<"$out" | wc -c)" = "$(tr -cd 0 <<<"$puzzle" | wc -c)" ] ||
  fail "the puzzle handed out is not a copy of the starter book's: $out"
cmp -s "$tree/build/src/cli/Vadivubook.sbk" "$tree/build/share/vadivu/Vadivubook.sbk" ||
  fail "the book beside the program is not the starter book"
[ -z "$(ls -A "$tree/home")" ] || fail "the run wrote into the home: $(ls -A "$tree/home")"
exit $failed
