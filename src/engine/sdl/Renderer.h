#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/DrawList.h"

struct SDL_Window;

namespace pellow {

/// Turns draw lists into pixels, on the graphics card where there is one.
class Renderer {
public:
    /// The least window a player can make: 0.4 pixels a unit of the canvas, at which a text of 30 units is 12 pixels
    /// high and a target of 110 units is 44 pixels wide, the least that reads and the least that a finger hits.
    static constexpr Vec2 MinimumWindowSize{432, 768};

    /// Draws only into bitmaps, and needs no display.
    Renderer();
    /// Draws into a portrait window of its own as well. Throws std::runtime_error when there is no display.
    /// `onDisplayOpen` runs once the display is open, before the window is made.
    explicit Renderer(const std::string& windowTitle, const std::function<void()>& onDisplayOpen = {});
    ~Renderer();

    Bitmap render(const DrawList& list);
    /// Shows the list in the window. The renderer keeps the frame that it showed last, and draws again only the areas
    /// that the list says have changed; when none have, it shows nothing new.
    void present(const DrawList& list);
    /// The frame kept from the last `present`, read back.
    Bitmap keptFrame() const;
    /// What the window shows, at the size of the last `present`, read back from the display; empty where it cannot
    /// be.
    Bitmap shownFrame() const;
    /// Forgets its copies of textures, and the kept frame, after the graphics card has lost them.
    void forgetTextures();
    /// Draws the next frame whole, after the graphics card has lost the kept one.
    void forgetFrame();
    /// Has a rasteriser on the processor let go of what it sorted for the last frame, which it would otherwise keep
    /// until the next one: a still screen needs none of it. Nothing shown changes. Call it once frames have stopped.
    /// True when a large part of the window was drawn since it was last called, which leaves memory to hand back.
    bool rest();

    SDL_Window* window() const;
    Vec2 pixelSize() const;
    /// Shows the window at a size in points, as a desktop would.
    void showWindow(Vec2 size);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace pellow
