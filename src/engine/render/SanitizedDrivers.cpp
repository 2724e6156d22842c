#ifdef __SANITIZE_ADDRESS__

/// SDL unloads the graphics drivers with its last window, and what their statics point to would
/// then pass for leaks. Under the sanitizer they stay loaded instead, so nothing has to be
/// suppressed.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// libdbus, which SDL starts, loses a buffer when there is no desktop session to find.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

#endif
