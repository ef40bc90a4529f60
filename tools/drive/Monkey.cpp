#include "drive/Monkey.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "ui/game/board/GridScript.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

constexpr std::array Typed = {"Ada", "Grace", "7", "-1", "99999999999", " ", "<b>é😀", "'; --", "../x"};
constexpr std::array Keys = {"Enter", "Enter", "Enter", "Backspace", "Delete", "Left", "Home"};
constexpr std::array WindowSizes = {Vec2{540, 960}, Vec2{432, 960}, Vec2{720, 960}, Vec2{1280, 720}};

template <class Choices>
auto anyOf(const Choices& choices, Random& random) {
    return choices[random.range(0, static_cast<int>(choices.size()))];
}

/// The numbered buttons of a list count as one.
std::string withoutDigits(std::string name) {
    std::erase_if(name, [](unsigned char letter) { return std::isdigit(letter) != 0; });
    return name;
}

/// A question is answered first: backing out of it, such as out of whether to leave a level, undoes the step that
/// asked it.
bool isQuestion(std::string_view place) {
    return place.starts_with("ChoiceDialog");
}

/// The engine of the running game. A gesture that outlives the game ends as a tap on it would.
Engine& runningEngine(const Driver& driver) {
    if (!driver.running()) {
        throw DriverError("The game has quit");
    }
    return engine();
}

/// The game may quit, or the board go away, in mid-gesture, as it may under a player's finger.
void attempt(const std::function<void()>& gesture) {
    // This developer's button throws on purpose.
    if (Node* button = engine().canvas().find("onBtnTestException")) {
        button->setActive(false);
    }
    try {
        gesture();
    } catch (const DriverError&) {
    }
}

}  // namespace

Monkey::Monkey(Driver& driver) : Monkey(driver, driver.running() ? gameRandom().next() : 0) {}

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

void Monkey::play(int actions) {
    for (int i = 0; i <= actions; ++i) {
        if (!driver_.running()) {
            driver_.restart();
        }
        if (i < actions) {
            // The deletion notice ends the game for good, so a long run goes on with a new player.
            if (ScreensManager::isGameBlocked()) {
                driver_.reinstall();
            }
            attempt([this] { act(); });
        }
    }
}

bool Monkey::findWayOut() {
    constexpr int Tries = 120;
    const auto isOut = [this] { return !driver_.running() || place() == "Home"; };
    std::map<std::string, int> visits;
    for (int i = 0; i < Tries && !isOut(); ++i) {
        const int visit = ++visits[place()];
        attempt([&] {
            if (place() == "Loader" && visit % 4 != 0) {
                // A loader often stands on the way out, and ends by itself.
                driver_.wait(1s);
            } else if (isQuestion(place()) ? visit % 2 == 0 : visit < 3 || visit % 2 == 1) {
                driver_.back();
            } else if (isOnOpenBoard() && visit % 10 == 0) {
                driver_.solve(Driver::FrameTime);
            } else {
                // A way out may be any of a dialog's numbered buttons.
                tapSomething(Numbered::Apart);
            }
            driver_.wait(0.7s);
        });
    }
    return isOut();
}

std::string Monkey::place() const {
    const auto screens = driver_.screens();
    return screens.empty() ? driver_.scene() : screens.back();
}

void Monkey::act() {
    const int roll = random_.range(0, 100);
    if (engine().keyboard().typing() && random_.chance(0.6)) {
        typeSomething();
    } else if (isOnOpenBoard() && random_.chance(0.15)) {
        driver_.solve(Driver::FrameTime);
    } else if (roll < 58) {
        tapSomething();
        // Mostly it looks at what came of the tap, but not always.
        driver_.wait(Seconds(random_.chance(0.7) ? 0.5F : 0));
    } else if (roll < 62) {
        tapTwice();
    } else if (roll < 65) {
        driver_.tapAt(anyPixel());
    } else if (roll < 73) {
        scribble();
    } else if (roll < 76) {
        const Vec2 pixel = anyPixel();
        driver_.wheel(pixel, random_.range(-20.0F, 10.0F));
    } else if (roll < 78) {
        interruptPress();
    } else if (roll < 85) {
        driver_.back();
    } else if (roll < 86) {
        driver_.background(Seconds(random_.chance(0.2) ? 90'000 : random_.range(1, 300)));
    } else if (roll < 87) {
        random_.chance(0.3) ? driver_.quit() : resizeWindow();
    } else {
        driver_.wait(Seconds(random_.chance(0.1) ? 6 : random_.range(0.05F, 1.0F)));
    }
}

void Monkey::typeSomething() {
    random_.chance(0.5) ? driver_.type(anyOf(Typed, random_)) : driver_.key(anyOf(Keys, random_));
}

void Monkey::tapSomething(Numbered numbered) {
    std::vector<SeenNode> seen = seenNodes();
    random_.shuffle(seen);
    const bool isCurious = random_.chance(0.8);
    const std::string here = place();
    int* fewestTaps = nullptr;
    for (const SeenNode& one : seen) {
        if (const auto point = one.tapPoint()) {
            const std::string name = numbered == Numbered::AsOne ? withoutDigits(one.name()) : one.name();
            int& taps = taps_[here + '/' + name];
            if (!fewestTaps || (isCurious && taps < *fewestTaps)) {
                fewestTaps = &taps;
                lastTap_ = *point;
            }
        }
    }
    if (!fewestTaps) {
        return driver_.wait(0.5s);
    }
    ++*fewestTaps;
    driver_.tapAt(lastTap_);
}

void Monkey::tapTwice() {
    tapSomething();
    driver_.tapAt(lastTap_);
}

void Monkey::scribble() {
    driver_.down(anyPixel());
    for (int turns = random_.range(1, 4); turns > 0; --turns) {
        const Engine& game = runningEngine(driver_);
        const Vec2 from = game.viewport().toPixel(game.pointer().position());
        const Vec2 to = anyPixel();
        for (int step = 1; step <= 5; ++step) {
            driver_.move(lerp(from, to, static_cast<float>(step) / 5));
        }
    }
    driver_.up();
}

void Monkey::interruptPress() {
    driver_.down(random_.chance(0.5) ? lastTap_ : anyPixel());
    random_.chance(0.7) ? driver_.back() : driver_.background(5s);
    driver_.wait(Seconds(random_.range(0.0F, 1.0F)));
    driver_.move(anyPixel());
    driver_.up();
}

void Monkey::resizeWindow() {
    driver_.resize(anyOf(WindowSizes, random_));
}

bool Monkey::isOnOpenBoard() const {
    const GridScript* grid = GridScript::find();
    return grid && !grid->isGameCompleted() && place() == "Game";
}

Vec2 Monkey::anyPixel() {
    return runningEngine(driver_).viewport().pixelRect().pointAt({random_.unit(), random_.unit()});
}

}  // namespace pellow
