// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration library (and, under a real X server, the D-Bus library) keeps caches for
// the life of the process that LeakSanitizer would report at exit; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus-1\n";
}
