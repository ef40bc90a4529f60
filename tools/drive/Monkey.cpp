#include "drive/Monkey.h"

#include <array>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Engine.h"

namespace pellow {
namespace {

constexpr std::array Typed = {"Ada", "7", "-1", "99999999999", " ", "<b>é😀", "'; --", "../x"};

}  // namespace

Monkey::Monkey(Driver& driver) : driver_(driver), random_(driver.running() ? gameRandom().next() : 0) {}

void Monkey::play(int actions) {
    for (int i = 0; i <= actions; ++i) {
        if (!driver_.running()) {
            driver_.restart();
        }
        try {
            if (i < actions) {
                act();
            }
        } catch (const DriverError&) {
            // The game quit or the board went away in mid-gesture, as it may under a player's finger.
        }
    }
}

void Monkey::act() {
    const int roll = random_.range(0, 100);
    if (engine().keyboard().typing() && roll < 50) {
        driver_.type(Typed[random_.range(0, static_cast<int>(Typed.size()))]);
    } else if (roll < 52) {
        tapSomething();
    } else if (roll < 57) {
        driver_.tapAt(anyPixel());
    } else if (roll < 67) {
        const Vec2 from = anyPixel();
        driver_.drag(from, anyPixel(), 0.1s);
    } else if (roll < 70) {
        driver_.solve(Driver::FrameTime);
    } else if (roll < 79) {
        driver_.back();
    } else if (roll < 80) {
        driver_.background(Seconds(random_.chance(0.1) ? 90'000 : random_.range(1, 300)));
    } else {
        driver_.wait(Seconds(random_.chance(0.05) ? 6 : random_.range(0.05F, 1.0F)));
    }
}

void Monkey::tapSomething() {
    std::vector<SeenNode> seen = seenNodes();
    random_.shuffle(seen);
    for (const SeenNode& one : seen) {
        if (const auto point = one.tapPoint()) {
            return driver_.tapAt(*point);
        }
    }
    driver_.wait(0.5s);
}

Vec2 Monkey::anyPixel() {
    return engine().viewport().pixelRect().pointAt({random_.unit(), random_.unit()});
}

}  // namespace pellow
