// The font configuration library keeps caches for the life of the process that LeakSanitizer would
// report at exit; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
