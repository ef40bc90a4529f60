#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "base/Instance.h"
#include "base/Lifetime.h"
#include "base/Signal.h"

union SDL_Event;

namespace pellow {

class Engine;
class Picture;
class Renderer;

/// The real window and its main loop. Under the driver and in tests there is none, and `Window::find()` is null.
class Window : public Owner, public Instance<Window> {
public:
    /// Opens a portrait window that fits the desktop. Throws std::runtime_error when there is no display.
    /// `onDisplayOpen` runs once the display is open, before the window and its graphics driver are made, which take
    /// the longest: work that the start does beside them on another thread is best started there. Until then the
    /// process has one thread, and the display library reads its files a character at a time, which takes several
    /// times as long once a second thread exists.
    explicit Window(const std::string& title, const std::function<void()>& onDisplayOpen = {});
    ~Window();

    void setIcon(const Picture& icon);
    Vec2 pixelSize() const;
    /// False under the video drivers that show nothing.
    bool canBeSeen() const;

    /// Feeds the engine input and frames until it is asked to quit; the caller then shuts it down. A frame in which
    /// nothing changed is not drawn, and the loop sleeps between frames. While all that changes is ambient, frames
    /// come at a lower rate until input or another change comes, but no later than what the engine's routines,
    /// timers and parts wait for (`Engine::nextTimeDue`). After a frame that drew nothing, the loop sleeps until
    /// the engine's next frame is due (`Engine::nextFrameDue`), a quarter of a second at most, or until input comes.
    void run(Engine& engine);

    std::string clipboardText() const;
    void setClipboardText(const std::string& text);
    /// Hands a link to the desktop's browser or mail program; false when that fails.
    bool openUrl(const std::string& url);

    Renderer& renderer() { return *renderer_; }

    /// The system is short of memory.
    Signal<> onLowMemory;
    /// Raised once, when the first frame has been shown. Work that the start need not wait for, and that would slow the
    /// first frame down, can wait for this.
    Signal<> onFirstFrame;
    /// Raised when the window has drawn no frame for a while after drawing a large part of itself, once the renderer
    /// has let go of what it kept for drawing: what was freed can go back to the system.
    Signal<> onRest;

private:
    /// Draws the frame if anything changed; false when nothing did.
    bool drawFrame(Engine& engine);
    /// When the next frame is to come after one that drew nothing.
    std::uint64_t restUntil(const Engine& engine, std::uint64_t soonest) const;
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindowEvent(const SDL_Event& event, Engine& engine);
    void handleKey(const SDL_Event& event, Engine& engine);
    void handleMouse(const SDL_Event& event, Engine& engine);
    Vec2 toPixels(int x, int y) const;

    std::unique_ptr<Renderer> renderer_;
    std::uint64_t lastDrawn_ = 0;
    /// How long after the last frame the next one waits while only ambient loops change the screen.
    std::uint64_t ambientWait_ = 0;
    bool firstFrameShown_ = false;
    /// Whether the renderer has been told that frames stopped since the last one was drawn.
    bool rested_ = true;
};

}  // namespace pellow
