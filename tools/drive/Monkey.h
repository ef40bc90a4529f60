#pragma once

#include "base/Geometry.h"
#include "base/Random.h"

namespace pellow {

class Driver;

/// Plays at random: taps, drags, back keys, typing, pauses and waits. The game's seed decides what it does.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Starts the game again whenever it has quit.
    void play(int actions);

private:
    void act();
    void tapSomething();
    Vec2 anyPixel();

    Driver& driver_;
    Random random_;
};

}  // namespace pellow
