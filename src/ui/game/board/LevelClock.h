#pragma once

#include <string>

#include "base/Time.h"

namespace pellow {

class BoardHud;

/// Adds up a level's time of play, shows it, and tells ColorRace and the ad break how it goes.
///
/// At each tick the board has it count or skip the whole interval since the tick before. It reads the monotonic clock,
/// so changing the device's date does not change a score.
class LevelClock {
public:
    LevelClock(BoardHud& hud, int levelNo) : hud_(hud), levelNo_(levelNo) {}

    void start();
    void countInterval();
    /// Counts and shows it, but tells nobody. Answers its length in seconds.
    float addInterval();
    void skipInterval();

    /// In seconds.
    float time() const { return time_; }
    /// Whole minutes and seconds: "1:15".
    static std::string text(float seconds);

private:
    BoardHud& hud_;
    int levelNo_;
    Seconds lastTime_{};
    float time_ = 0;
    float lastColorRaceReport_ = 0;
    float adBreakTimer_ = 0;
};

}  // namespace pellow
