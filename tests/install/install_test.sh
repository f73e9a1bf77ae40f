#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder (DESTDIR), checks the file list, runs the validators
# of the desktop files and man pages, and starts the installed command-line tool as a new user
# with an empty home: its book goes to the user's data folder (a copy of the starter book when
# one was built), never into bin.
# Arguments: build folder, version, starter book built (0/1), desktop program built (0/1), the
# icon's PNG sizes built (0/1).
set -euo pipefail
build=$1 version=$2 starter=$3 desktop=$4 icon_pngs=${5:-0}
id=io.github.vadivu.Vadivu
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

DESTDIR=$stage/root cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/root/usr

expected=(
  bin/vadivu-cli
  share/applications/$id.desktop
  share/doc/vadivu/changelog.gz
  share/doc/vadivu/copyright
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/16x16/apps/$id.svg
  share/icons/hicolor/24x24/apps/$id.svg
  share/man/man1/vadivu-cli.1.gz
  share/man/man6/vadivu.6.gz
  share/metainfo/$id.metainfo.xml
  share/mime/packages/$id.xml
  share/vadivu/SudHelp.rtf
)
[ "$desktop" = 1 ] && expected+=(bin/vadivu libexec/vadivu/vadivu-cli-pdf)
[ "$starter" = 1 ] && expected+=(share/vadivu/Vadivubook.sbk)
png_sizes=(32 48 64 128 256)
if [ "$icon_pngs" = 1 ]; then
  for size in "${png_sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
fi
if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) \
             <(cd "$usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort); then
  fail "the installed files differ from the list (- expected, + installed)"
fi

# The validators; a missing one is reported, not counted as a failure.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
else
  echo "SKIPPED: desktop-file-validate is not installed (package desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
else
  echo "SKIPPED: appstreamcli is not installed (package appstream)"
fi
if command -v update-mime-database >/dev/null; then
  mkdir -p "$stage/mime/packages"
  cp "$usr/share/mime/packages/$id.xml" "$stage/mime/packages/"
  warnings=$(XDG_DATA_HOME=$stage update-mime-database "$stage/mime" 2>&1)
  [ -z "$warnings" ] || fail "update-mime-database: $warnings"
  grep -q '<glob pattern="\*.sud"/>' "$stage/mime/application/x-vadivu-puzzle.xml" ||
    fail "the MIME type application/x-vadivu-puzzle does not claim *.sud"
else
  echo "SKIPPED: update-mime-database is not installed (package shared-mime-info)"
fi
if command -v man >/dev/null; then
  for page in "$usr"/share/man/man*/*.gz; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
  done
else
  echo "SKIPPED: man is not installed (package man-db)"
fi

# The licence: GPL-3.0-or-later for the program, CC0-1.0 for the metainfo, in the machine-readable
# copyright file (DEP-5) and the metainfo alike.
copyright=$usr/share/doc/vadivu/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the DEP-5 format"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright file names no GPL-3.0-or-later"
grep -qx 'License: CC0-1.0' "$copyright" || fail "the copyright file names no CC0-1.0 for the metainfo"
if grep -qi 'not chosen a license' "$copyright"; then fail "the copyright file says no licence was chosen"; fi
metainfo=$usr/share/metainfo/$id.metainfo.xml
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo's project_license is not GPL-3.0-or-later"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" ||
  fail "the metainfo's metadata_license is not CC0-1.0"

# The icons: the small drawings are SVG of their own size, the PNGs (when built) of theirs.
for size in 16 24; do
  grep -q "width=\"$size\" height=\"$size\"" "$usr/share/icons/hicolor/${size}x$size/apps/$id.svg" ||
    fail "the ${size} x ${size} icon is not drawn at that size"
done
if [ "$icon_pngs" = 1 ]; then
  for size in "${png_sizes[@]}"; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    # The PNG header: the signature, then IHDR with the width and height as 4-byte numbers.
    [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
      fail "$png is not $size x $size"
  done
else
  echo "The icon's PNG sizes were not built (VADIVU_ICON_PNGS off): their checks are left out"
fi

# The installed programs tell their version and licence without a display.
# Arguments: the program's name, then the command that runs it with --version.
version_text() {
  local name=$1 out
  shift
  out=$("$@") || { echo "exit code $?"; return; }
  [ "$(head -1 <<<"$out")" = "$name $version" ] || echo "first line: $(head -1 <<<"$out")"
  grep -q '^Licence GPL-3.0-or-later: ' <<<"$out" || echo "no licence line"
}
problem=$(version_text vadivu-cli "$usr/bin/vadivu-cli" --version)
[ -z "$problem" ] || fail "vadivu-cli --version: $problem"
if [ "$desktop" = 1 ]; then
  problem=$(version_text vadivu env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$usr/bin/vadivu" --version)
  [ -z "$problem" ] || fail "vadivu --version: $problem"
fi

# A new user: empty home, no XDG_DATA_HOME.
home=$stage/home
mkdir "$home"
bin_before=$(ls -A "$usr/bin")
book=$home/.local/share/vadivu/Vadivubook.sbk
# Commands that do not use the book, and a book named with --book, leave the data folder alone.
env -u XDG_DATA_HOME HOME="$home" "$usr/bin/vadivu-cli" generate --level Easy --seed 1 >/dev/null ||
  fail "generate in a new home"
env -u XDG_DATA_HOME HOME="$home" "$usr/bin/vadivu-cli" book list --book "$stage/other.sbk" \
  >/dev/null 2>&1
[ -z "$(ls -A "$home")" ] || fail "a run that did not use the user's book wrote into the home"
# vadivu-cli starts without Qt; its print command hands over to the installed print helper.
if ldd "$usr/bin/vadivu-cli" | grep -q libQt; then fail "vadivu-cli loads Qt"; fi
if [ "$desktop" = 1 ]; then
  easy=302095100005086023001000004000040002000000000040012060650800900004000000018000050
  out=$(env -u XDG_DATA_HOME HOME="$home" "$usr/bin/vadivu-cli" print --pdf "$stage/one.pdf" \
          "$easy" 2>&1) || fail "print --pdf with the installed helper: $out"
  [ "$(head -c 5 "$stage/one.pdf" 2>/dev/null)" = "%PDF-" ] || fail "print --pdf wrote no PDF"
fi
listed=$(env -u XDG_DATA_HOME HOME="$home" "$usr/bin/vadivu-cli" book list --json 2>/dev/null)
case $listed in
  "{\"book\":\"$book\","*) ;;
  *) fail "the installed book list names another book: $listed" ;;
esac
if [ "$starter" = 1 ]; then
  cmp -s "$book" "$usr/share/vadivu/Vadivubook.sbk" || fail "the user's book is not the starter book"
  for size in 9 16; do
    puzzle=$(env -u XDG_DATA_HOME HOME="$home" "$usr/bin/vadivu-cli" book get --level Easy \
               --size "$size" 2>&1) || fail "book get --level Easy --size $size: $puzzle"
    [ ${#puzzle} -eq $((size * size)) ] || fail "book get --size $size handed out: $puzzle"
  done
  listed=$(env -u XDG_DATA_HOME HOME="$home" "$usr/bin/vadivu-cli" book list)
  [ "$(awk '$2 >= 15' <<<"$listed" | wc -l)" = 14 ] ||
    fail "the starter book has not 15 puzzles of every level: $listed"
else
  echo "The starter book was not built (VADIVU_STARTER_BOOK off): its checks are left out"
fi
[ "$(ls -A "$usr/bin")" = "$bin_before" ] || fail "something was written into bin"

exit $failed
