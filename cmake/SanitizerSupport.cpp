// Linked into every sanitized program, so that the leak checker reports our leaks and not the system libraries'.
extern "C" {

/// What a graphics driver still holds would look leaked, and could not be named, once the driver is unloaded.
int dlclose(void*) {
    return 0;
}

/// The leak checker guesses the extent of a driver's thread-local storage, and now and then crashes on a wrong guess.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:_dri.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
