// Linked into every program of the sanitize preset.

/// SDL unloads the graphics driver when it is done with it. The leak check would then report all that the driver's
/// globals held, so nothing is unloaded. None of its leaks has to be suppressed.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
