// Leak checking in the test programs (linked into each of them; AddressSanitizer's leak check runs
// when a test program exits).

// The suppressions: allocations made inside system libraries that are not ours to free. Every run of a
// test program reads them, from ctest, scripts/test or by hand.
//
// The leak check does not follow the libraries' dynamic thread-local blocks. It finds their sizes by
// a guess at a header in front of each block (this compiler's sanitizer knows no other way with this
// C library); a block that happens to start 16 bytes into a page is read as such a header, and the
// check then scans a range of garbage and dies ("Tracer caught signal 11") after every test passed.
// Where the guess does not fire the blocks get no size and are not scanned anyway.
const char* __lsan_default_options(void) {
    return "suppressions=" SK_LSAN_SUPPRESSIONS ":print_suppressions=0:intercept_tls_get_addr=0";
}

// Test programs keep every shared library they load until they exit.
//
// The GL driver is loaded and unloaded again with every display a test opens. Once unloaded, what it
// allocated and kept in its own globals looks leaked (nothing points at it any more), and the report
// cannot even name the driver ("<unknown module>": the driver keeps no frame pointers), so nothing
// would tell it from a leak of ours. With unloading turned into a no-op the driver's globals still
// point at its memory. The libraries never notice: a later load finds them still there, as it would
// while any other user held them.
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
