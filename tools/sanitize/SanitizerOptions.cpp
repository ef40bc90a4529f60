// Linked into every program of the sanitize preset.

/// Options that every sanitized program starts with; ASAN_OPTIONS in the environment still goes over them.
///
/// intercept_tls_get_addr=0: the runtime of GCC up to 13 (Debian 12 ships 12) takes a thread's dynamic TLS block for
/// one with the header of glibc 2.18 and older whenever the block happens to start 16 bytes into a page. It then reads
/// the two words before the block as an address and a length, and LeakSanitizer's tracer dies on them at exit
/// ("Tracer caught signal 11"), after a test has passed. Where the block lands is chance, and a loaded machine makes it
/// likelier. Leaks are still checked; only the blocks of dynamic TLS are no longer scanned for pointers. Remove this
/// once the sanitize preset is built with GCC 14 or later, whose runtime no longer guesses.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Leaks that are not the game's. SDL's video driver opens the desktop's message bus, and leaves it open when it quits,
/// since closing it could pull it from under another user in the process; a buffer that the bus's library made for it
/// is then found unreachable at exit, in the tests that open a real window.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
