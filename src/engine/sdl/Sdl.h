/*
 * Ties SDL's C interface to the engine's own types: bitmaps lent to SDL as surfaces, errors raised
 * as exceptions, and subsystems held by scope.
 */
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Handle.h"

namespace pellow {

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// The layout of a Color in memory.
inline constexpr Uint32 BitmapFormat = SDL_PIXELFORMAT_RGBA32;

[[noreturn]] inline void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Call it only once video has started, as SDL names no driver before that.
inline bool videoDriverHasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

inline int pitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Color));
}

/// A surface to read the bitmap's own pixels through.
inline SurfaceHandle viewOf(const Bitmap& bitmap) {
    // SDL copies no pixels here, so the bitmap must outlive the surface and keep its storage; the
    // const_cast holds only while nobody draws into the surface.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                            bitmap.height, 32, pitchOf(bitmap), BitmapFormat));
}

/// Keeps one part of SDL running, if it starts.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        // SDL counts starts of each subsystem, so a failed one must not be paired with a quit.
        if (started_) {
            SDL_QuitSubSystem(flag_);
        }
    }

    explicit operator bool() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

}  // namespace pellow
