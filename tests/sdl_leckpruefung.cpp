// Leak checking of the game host's tests under AddressSanitizer. The video
// driver that SDL loads for a window, and unloads again, keeps a few blocks for
// the life of the process; they are suppressed by SDL's library in their stack,
// which needs the full unwinder to be seen. Other builds ignore both hooks.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __asan_default_options();

extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
