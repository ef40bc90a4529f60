#include "engine/sdl/Window.h"

#include <algorithm>
#include <cmath>

#include "base/Callback.h"
#include "base/Clock.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Sdl.h"

namespace pellow {
namespace {

/// Just under a sixtieth of a second, so that a display at that rate sets the pace.
constexpr Uint64 FrameMilliseconds = 16;
constexpr Uint64 PausedMilliseconds = 250;
/// While nothing is drawn, frames come only when something waits for one, but at least this often: what follows
/// other work without a time of its own, such as a look at the date, is still seen to. Below the longest frame that
/// game time follows, so that it keeps pace with the clock.
constexpr Uint64 LongestSleepMilliseconds = 250;
/// While only ambient loops change the screen, it is drawn at 10 frames a second, and the frames wait for it; down to
/// 6 a second while what they move goes slowly enough that each frame still moves it no farther than `AmbientStep`.
constexpr Uint64 AmbientMilliseconds = 100;
constexpr Uint64 SlowAmbientMilliseconds = 167;
/// In pixels.
constexpr float AmbientStep = 8;
/// How long the window draws nothing before the renderer lets go of what it kept for drawing: longer than any wait
/// between ambient frames, and shorter than a clock's second, so that a screen with a countdown rests between its
/// ticks.
constexpr Uint64 RestMilliseconds = 500;
constexpr int IconSize = 128;

constexpr std::pair<SDL_Keycode, Key> EditingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
};

/// Sleeps until an event comes or the deadline passes; false when there is none.
bool nextEvent(SDL_Event& event, Uint64 deadline) {
    const Uint64 now = SDL_GetTicks64();
    return now < deadline ? SDL_WaitEventTimeout(&event, static_cast<int>(deadline - now)) : SDL_PollEvent(&event);
}

/// The ticks by which a frame meets this time on the clock's monotonic time, a quarter of a second away at most. A
/// millisecond late rather than early, as the ticks drop the fraction of a millisecond: a frame that comes just before
/// the time finds nothing due, and would have the next one wait a whole frame.
Uint64 ticksAt(Seconds due) {
    const Uint64 now = SDL_GetTicks64();
    const double wait = (due - Clock::instance().monotonic()) / 1ms;
    return now +
           static_cast<Uint64>(std::clamp(std::ceil(wait) + 1, 0.0, static_cast<double>(LongestSleepMilliseconds)));
}

/// Input methods and on-screen keyboards are to show only while an input has the focus.
void setTyping(bool typing) {
    if (typing && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!typing && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

}  // namespace

Window::Window(const std::string& title, const std::function<void()>& onDisplayOpen)
    : renderer_(std::make_unique<Renderer>(title, onDisplayOpen)) {}

Window::~Window() = default;

void Window::setIcon(const Picture& icon) {
    const Bitmap pixels = icon.pixels(IconSize, IconSize);
    if (!pixels.empty()) {
        SDL_SetWindowIcon(renderer_->window(), viewOf(pixels).get());
    }
}

Vec2 Window::pixelSize() const {
    return renderer_->pixelSize();
}

bool Window::canBeSeen() const {
    return videoDriverHasDisplay();
}

void Window::run(Engine& engine) {
    engine.keyboard().onCopy.connect(*this, [this](const std::string& text) { setClipboardText(text); });
    SDL_ShowWindow(renderer_->window());
    engine.resize(pixelSize());
    while (!engine.quitRequested()) {
        const Uint64 soonest = SDL_GetTicks64() + (engine.paused() ? PausedMilliseconds : FrameMilliseconds);
        Uint64 deadline = soonest;
        if (!engine.paused()) {
            engine.frame();
            const bool ambient = engine.onlyAmbientChanged();
            if (ambient && SDL_GetTicks64() < lastDrawn_ + ambientWait_) {
                // The frame waits for the ambient pace, but what a routine, a timer or a part waits for comes first.
                deadline = std::max(deadline, std::min(lastDrawn_ + ambientWait_, ticksAt(engine.nextTimeDue())));
            } else if (!drawFrame(engine) || ambient) {
                // Nothing changed, or only what loops while the screen waits: the next frame comes when it is due.
                deadline = restUntil(engine, soonest);
            }
            setTyping(engine.keyboard().typing());
        }
        if (!rested_ && SDL_GetTicks64() >= lastDrawn_ + RestMilliseconds) {
            rested_ = true;
            if (renderer_->rest()) {
                onRest.emit();
            }
        }
        // Input brings the next frame at the usual pace.
        bool handled = false;
        for (SDL_Event event; !engine.quitRequested() && nextEvent(event, handled ? soonest : deadline);) {
            handle(event, engine);
            handled = true;
        }
    }
}

Uint64 Window::restUntil(const Engine& engine, Uint64 soonest) const {
    Uint64 due = std::max(soonest, ticksAt(engine.nextFrameDue()));
    if (!rested_) {
        due = std::min(due, std::max(soonest, lastDrawn_ + RestMilliseconds));
    }
    // A rough frame asks for a sharper one, which waits as long as an ambient frame.
    return engine.needsRedraw() ? std::min(due, std::max(soonest, lastDrawn_ + ambientWait_)) : due;
}

bool Window::drawFrame(Engine& engine) {
    if (!engine.needsRedraw()) {
        return false;
    }
    const bool ambient = engine.onlyAmbientChanged();
    engine.markDrawn();
    const Uint64 now = SDL_GetTicks64();
    Graphics& graphics = Graphics::instance();
    const DrawList& list = graphics.buildFrame();
    if (!guarded("showing a frame", [&] { renderer_->present(list); })) {
        // What the renderer keeps may be drawn in part, so the next frame is drawn whole.
        renderer_->forgetFrame();
    }
    // What moved this far since the last frame will likely go on at the same pace.
    ambientWait_ = AmbientMilliseconds;
    if (ambient && now > lastDrawn_ && list.motion < AmbientStep) {
        const float pixelsPerMillisecond = list.motion / static_cast<float>(now - lastDrawn_);
        const float wait = pixelsPerMillisecond > 0 ? AmbientStep / pixelsPerMillisecond : SlowAmbientMilliseconds;
        ambientWait_ = std::clamp(static_cast<Uint64>(wait), AmbientMilliseconds, SlowAmbientMilliseconds);
    }
    lastDrawn_ = now;
    rested_ = false;
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        onFirstFrame.emit();
    }
    if (graphics.frameWasRough()) {
        // A sharper frame can wait as long as an ambient one.
        const Engine::AmbientChanges sharpening(engine);
        engine.requestRedraw();
    }
    return true;
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            engine.requestQuit();
            break;
        case SDL_APP_LOWMEMORY:
            onLowMemory.emit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, engine);
            break;
        case SDL_KEYDOWN:
            handleKey(event, engine);
            break;
        case SDL_TEXTINPUT:
            engine.keyboard().type(event.text.text);
            break;
        case SDL_RENDER_DEVICE_RESET:
            renderer_->forgetTextures();
            Graphics::instance().dropPictures();
            engine.requestRedraw();
            break;
        case SDL_RENDER_TARGETS_RESET:
            renderer_->forgetFrame();
            engine.requestRedraw();
            break;
        default:
            handleMouse(event, engine);
    }
}

void Window::handleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            engine.resize(pixelSize());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine.setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            engine.setPaused(false);
            Graphics::instance().redrawWhole();
            engine.requestRedraw();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Graphics::instance().redrawWhole();
            engine.requestRedraw();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.setFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
    }
}

void Window::handleKey(const SDL_Event& event, Engine& engine) {
    const SDL_Keysym& pressed = event.key.keysym;
    if ((pressed.sym == SDLK_ESCAPE || pressed.sym == SDLK_AC_BACK) && !event.key.repeat) {
        engine.keyboard().pressBack();
    } else if (pressed.sym == SDLK_v && (pressed.mod & (KMOD_CTRL | KMOD_GUI))) {
        engine.keyboard().type(clipboardText());
    }
    for (const auto& [code, key] : EditingKeys) {
        if (code == pressed.sym) {
            engine.keyboard().press(key);
        }
    }
}

/// SDL reports the first finger on a touch screen as the mouse.
void Window::handleMouse(const SDL_Event& event, Engine& engine) {
    Pointer& pointer = engine.pointer();
    if (event.type == SDL_MOUSEMOTION) {
        pointer.move(toPixels(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        pointer.press(toPixels(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        pointer.release();
    } else if (event.type == SDL_MOUSEWHEEL) {
        pointer.wheel(toPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    }
}

/// On a dense display, a point of the window covers several pixels.
Vec2 Window::toPixels(int x, int y) const {
    SDL_Point points{};
    SDL_GetWindowSize(renderer_->window(), &points.x, &points.y);
    return Vec2{x, y} * (pixelSize().x / static_cast<float>(std::max(points.x, 1)));
}

std::string Window::clipboardText() const {
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool Window::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace pellow
