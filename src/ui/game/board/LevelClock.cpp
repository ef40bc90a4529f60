/*
 * Turns the board's ticks into a running time of play. lastTime_ marks where the last interval
 * ended: counting adds the span since then and moves the mark, while skipping only moves it.
 * Reports to ColorRace and the wait for an ad break both build on the counted time.
 */
#include "ui/game/board/LevelClock.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "services/race/ColorRaceBootstrap.h"
#include "ui/game/board/BoardHud.h"
#include "ui/kit/TimeText.h"

namespace pellow {
namespace {

constexpr float ColorRaceReportInterval = 1;
constexpr float AdBreakInterval = 10;

}  // namespace

void LevelClock::start() {
    ColorRaceBootstrap::ClearLevelProgress();
    skipInterval();
    hud_.showTime(text(time_));
}

float LevelClock::addInterval() {
    const Seconds now = Clock::instance().monotonic();
    const auto interval = static_cast<float>((now - std::exchange(lastTime_, now)).count());
    time_ += interval;
    hud_.showTime(text(time_));
    return interval;
}

void LevelClock::countInterval() {
    const float interval = addInterval();
    if (time_ - lastColorRaceReport_ >= ColorRaceReportInterval) {
        lastColorRaceReport_ = time_;
        ColorRaceBootstrap::ReportLevelProgress(levelNo_, time_);
    }
    // While a break is due the timer stands still, so that time does not count towards the next
    // one.
    if (!hud_.isAdBreakDue()) {
        adBreakTimer_ += interval;
        if (adBreakTimer_ >= AdBreakInterval) {
            adBreakTimer_ = 0;
            hud_.checkForAdBreak();
        }
    }
}

void LevelClock::skipInterval() {
    lastTime_ = Clock::instance().monotonic();
}

std::string LevelClock::text(float seconds) {
    // Rounded to milliseconds, then cut to whole seconds: 74.9 gives 74, but 74.9996 gives 75.
    return kit::timeText(roundToInt64(seconds * 1000.0) / 1000);
}

}  // namespace pellow
