#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"
#include "base/Random.h"

namespace pellow {

class Driver;

/// Plays at random: taps, drags, back keys, typing, pauses and waits. It is curious, and favours the buttons that it
/// has tapped least, so that it gets to the far corners of the game.
class Monkey {
public:
    /// The game's seed decides what it does.
    explicit Monkey(Driver& driver);
    Monkey(Driver& driver, std::uint64_t seed);

    /// Starts the game again whenever it has quit.
    void play(int actions);

    /// Tries to get to Home with nothing open over it, as a lost player would: with the back key, and where that does
    /// not help, with the buttons or by solving the board. Tells whether it got there, or out of the game.
    bool findWayOut();

    /// The top screen, or the scene when none is open.
    std::string place() const;

private:
    /// Whether the numbered buttons of one place, such as a list's rows, count as one button or each as its own.
    enum class Numbered { AsOne, Apart };

    void act();
    void typeSomething();
    void tapSomething(Numbered numbered = Numbered::AsOne);
    void tapTwice();
    void scribble();
    void interruptPress();
    void resizeWindow();
    bool isOnOpenBoard() const;
    Vec2 anyPixel();

    Driver& driver_;
    Random random_;
    /// By place and button name.
    std::map<std::string, int> taps_;
    Vec2 lastTap_;
};

}  // namespace pellow
