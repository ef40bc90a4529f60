#pragma once

#include <memory>
#include <string>

#include "engine/draw/DrawList.h"

struct SDL_Window;

namespace pellow {

/// Turns draw lists into pixels, on the graphics card where there is one.
class Renderer {
public:
    /// Draws only into bitmaps, and needs no display.
    Renderer();
    /// Draws into a portrait window of its own as well. Throws std::runtime_error when there is no display.
    explicit Renderer(const std::string& windowTitle);
    ~Renderer();

    Bitmap render(const DrawList& list);
    /// Shows the list in the window.
    void present(const DrawList& list);
    /// Forgets its copies of textures, after the graphics card has lost them.
    void forgetTextures();

    SDL_Window* window() const;
    Vec2 pixelSize() const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace pellow
