/*
 * Runs a small window of its own, with just the clock, graphics and engine that a dialog needs. By
 * the time `main` calls it, the failed start has been unwound, so nothing of the Application is
 * relied on. The button, the back key and the time limit all end `run` by the same request to
 * quit.
 */
#include "app/StartFailure.h"

#include "base/Clock.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/Window.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

/// A start from a script has nobody to close the window.
constexpr Seconds LongestShown = 60s;

void buildMessage(Node& canvas, const std::string& reason) {
    const auto quit = [] { engine().requestQuit(); };
    kit::background(canvas);
    const kit::Dialog dialog = kit::dialog(canvas, "Pellow cannot start", kit::Red);
    kit::paragraph(dialog.body, reason, kit::TextSize::Body, kit::TextColor, Align::MiddleCenter, 1100);
    kit::button(dialog.body, "onBtnClose", "Close", kit::Green, quit);
    engine().keyboard().interceptBack(canvas, quit);
    after(canvas, LongestShown, quit);
}

}  // namespace

void showStartFailure(const std::string& reason) {
    // A failure in here is logged and goes no further, so `main` still returns its exit code.
    guarded("showing why the game cannot start", [&] {
        const SystemClock clock;
        Window window("Pellow cannot start");
        if (!window.canBeSeen()) {
            return;
        }
        Graphics graphics;
        Engine engine(window.pixelSize());
        buildMessage(engine.persistent().addChild("StartFailure").stretch(), reason);
        window.run(engine);
        // The scene ends while the graphics, window and clock, made before the engine, still
        // exist.
        engine.shutDown();
    });
}

}  // namespace pellow
