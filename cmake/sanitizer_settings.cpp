// Linked into every program of the sanitized build, so that it needs nothing from the environment.

extern "C" {

/// The leak check's own tracer crashed at exit, after its test had passed, on a stale record that it keeps of a
/// graphics driver's thread-local block; leaving the calls that hand out such blocks alone keeps it from making that
/// record.
const char* __asan_default_options() { return "detect_stack_use_after_return=1:intercept_tls_get_addr=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

/// SDL never shuts the desktop's message bus down.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Keeps the graphics and sound drivers loaded. Once unloaded, all that their globals still hold would look leaked.
int dlclose(void*) { return 0; }
}
