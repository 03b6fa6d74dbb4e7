// Linked into every program of the sanitizer build, to make it get along with the graphics driver.

/// The leak checker crashes on the thread-local storage of the driver's threads unless it is told not to track it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Once the driver is unloaded, what its static variables hold looks leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// The desktop's message bus, which the window library connects to, never frees its error text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
