#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads every #include of src/ and fails on one that src/include_arrows.txt does not allow:
# an include into a higher layer, Qt outside the Qt layers, or a relative include (which would
# slip past this check). Quoted includes are written from src/, e.g. "solver/step.h".
set -euo pipefail
top=${1:?usage: include_arrows_test.sh SOURCE_DIR}
cd "$top/src"
awk '
  FNR == NR {
    sub(/#.*/, "")
    if (split($0, part, ":") < 2) next
    gsub(/[ \t]/, "", part[1])
    allowed[part[1]] = " " part[1] " " part[2] " "
    next
  }
  FNR == 1 { split(FILENAME, path, "/"); layer = path[1] }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    match($0, /"[^"]*"/)
    target = substr($0, RSTART + 1, RLENGTH - 2)
    where = FILENAME ":" FNR
    if (target !~ /\// || target ~ /(^|\/)\.\.?\//) {
      print where ": \"" target "\" is relative; write includes from src/"; bad++; next
    }
    if ((getline probe < target) < 0) {
      print where ": \"" target "\" is no file of src/"; bad++; next
    }
    close(target)
    split(target, to, "/")
    if (!(layer in allowed)) { print where ": the layer " layer " is not in the table"; bad++; next }
    if (index(allowed[layer], " " to[1] " ") == 0) {
      print where ": " layer " may not include " target; bad++
    }
    next
  }
  /^[ \t]*#[ \t]*include[ \t]*<Q/ {
    if (index(allowed["qt"], " " layer " ") == 0) {
      print FILENAME ":" FNR ": " layer " may not use Qt"; bad++
    }
  }
  END { if (bad) { print bad " include(s) against src/include_arrows.txt"; exit 1 } }
' include_arrows.txt $(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)
