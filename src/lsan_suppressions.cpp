// The leak checker's suppressions for the sanitizer build, compiled into
// the game and the tests alike, so that a clean exit of either prints no
// report. The X11 video driver opens a D-Bus link, and the D-Bus library
// keeps its global data to the end of the process by design (SDL leaves
// shutting it down to the program). The sanitizer build must not call that a
// leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// What was suppressed is no news at every exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
