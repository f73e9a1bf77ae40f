#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A batch split into chunks by GNU parallel (as across several machines) gives byte for byte the
# output of one run: output order and results do not depend on how the input is cut. (The
# error lines on standard error name a line of the chunk, so only standard output is compared.)
# Arguments: the built vadivu-cli, the fixtures folder. Exit 77 (skipped) without parallel.
set -euo pipefail
cli=$1 fixtures=$2
if ! command -v parallel >/dev/null 2>&1; then
  echo "GNU parallel is not installed (package parallel): the split batch is not tried"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
cat "$fixtures/9x9-mixed.txt" "$fixtures/9x9-hard.txt" "$fixtures/16x16.txt" >"$work/batch.txt"

split_run() {  # chunk size, command...
  local n=$1
  shift
  parallel --will-cite --pipe --keep-order -N "$n" -j 2 "$cli" "$@" --jobs 1 - <"$work/batch.txt"
}
for command in "solve --guess --json" "check --json" "solve --log"; do
  # shellcheck disable=SC2086
  "$cli" $command - <"$work/batch.txt" >"$work/one.out" 2>/dev/null || true
  for n in 7 50; do
    # shellcheck disable=SC2086
    split_run "$n" $command >"$work/split.out" 2>/dev/null || true
    if ! cmp -s "$work/one.out" "$work/split.out"; then
      echo "FAILED: '$command' split in chunks of $n lines differs from one run:"
      diff "$work/one.out" "$work/split.out" | head -n 5
      failed=1
    fi
  done
  [ -s "$work/one.out" ] || { echo "FAILED: '$command' wrote nothing"; failed=1; }
done
exit $failed
