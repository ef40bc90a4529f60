#include "engine/sdl/QuietLibraries.h"

#include <dlfcn.h>

#include <cstdarg>

namespace pellow {
namespace {

// The two libraries' own declarations, so that the game needs neither's headers to build.
using SoundErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                   ...);
using SetSoundErrorHandler = int (*)(SoundErrorHandler handler);
using DisplayLogHandler = void (*)(const char* format, va_list arguments);
using SetDisplayLogHandler = void (*)(DisplayLogHandler handler);

void ignoreSoundError(const char*, int, const char*, int, const char*, ...) {}
void ignoreDisplayLog(const char*, va_list) {}

/// SDL opens the same library later and so shares its settings. The library stays loaded, as it would with SDL.
void* symbolIn(const char* library, const char* symbol) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    return handle ? dlsym(handle, symbol) : nullptr;
}

}  // namespace

void quietSoundLibrary() {
    if (auto set = reinterpret_cast<SetSoundErrorHandler>(symbolIn("libasound.so.2", "snd_lib_error_set_handler"))) {
        set(ignoreSoundError);
    }
}

void quietDisplayLibrary() {
    if (auto set =
            reinterpret_cast<SetDisplayLogHandler>(symbolIn("libwayland-client.so.0", "wl_log_set_handler_client"))) {
        set(ignoreDisplayLog);
    }
}

}  // namespace pellow
