// What goes on without the player's finger: the tick that finds the win, and the strokes that are drawn for them.

#include <nlohmann/json.hpp>

#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/draw/Graphics.h"
#include "model/Codes.h"
#include "model/UIGlobals.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/AppManager.h"
#include "store/DatabaseManager.h"
#include "ui/board/BoardView.h"
#include "ui/game/board/BoardHud.h"
#include "ui/game/board/GridScript.h"
#include "ui/game/board/StrokeEffects.h"

namespace pellow {
namespace {

// Sets how often the board is looked at, not how time is measured: the clock adds the real span
// between ticks, so a late tick loses nothing.
constexpr Seconds TickInterval = 0.2s;

Seconds now() {
    return Clock::instance().monotonic();
}

/// Runs its callback when it goes out of scope, as a routine's locals do also when the routine is cut short.
class AtExit {
public:
    // It can't be copied, since every copy would run the action once more when it ends.
    explicit AtExit(Callback<> action) : action_(std::move(action)) {}
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    // An exception that leaves a destructor ends the program, so the action is run through guarded
    // and not called bare.
    ~AtExit() { guarded("the end of a routine", action_); }

private:
    Callback<> action_;
};

}  // namespace

// Time during a pause or under an open screen is dropped, not made up later. The loop ends by
// itself after the tick that finds the win.
Routine GridScript::updateTime() {
    while (!isGameCompleted_) {
        co_await wait(TickInterval);
        if (uiGlobals().testLevels) {
            // On test levels the stored solution is laid on the board before the check below, so
            // the same tick can find the win. A solution that can't be read leaves the board as it
            // is.
            if (const auto solution = readSolution(state_.levelSolution, levelData())) {
                board_.loadSolution(*solution);
            }
        }
        // Checked before the clock is touched: once the win is found isPlaying() is false, so that
        // tick's interval is skipped.
        checkForGameCompletion();
        if (isPlaying() && !hud_.isScreenOpen()) {
            clock_.countInterval();
        } else {
            clock_.skipInterval();
        }
    }
}

// Unlike updateTime(), this only adds the time up and shows it: neither ColorRace nor the ad break
// hears of it, and an open screen alone does not stop the clock.
Routine GridScript::updateScore() {
    while (!isGameCompleted_) {
        co_await wait(TickInterval);
        checkForGameCompletion();
        if (isPlaying()) {
            clock_.addInterval();
        } else {
            clock_.skipInterval();
        }
    }
}

bool GridScript::isPlaying() const {
    return isStartAnimFinished_ && !isGameCompleted_ && !hud_.isGamePaused();
}

void GridScript::initLevelTime() {
    const int levelTimeLimit = AppManager::instance().getLevelTimeLimit();
    logInfo("levelTimeLimit: {}", levelTimeLimit);
    hud_.showTime(LevelClock::text(static_cast<float>(levelTimeLimit)));
}

// Called on each tick of either loop. Setting isGameCompleted_ ends that loop, which keeps the win
// from being played twice. A board with enough lines but only 96 percent filled gets the message,
// once.
void GridScript::checkForGameCompletion() {
    if (board_.isSolved()) {
        runLevelCompAnimation();
        isGameCompleted_ = true;
        if (state_.gamePlayMode == GamePlayMode::OWN_DESIGNED_LEVELS) {
            saveLevelDesignSolution();
        }
    } else if (board_.hasEnoughLines() && board_.getGridFillPercentage() < 100 && !gridFillMessageDisplayedOnce_) {
        gridFillMessageDisplayedOnce_ = true;
        hud_.showGridFillMessage();
    }
}

void GridScript::runLevelCompAnimation() {
    blockTouches(true);
    start(hud_.onLevelCompletion(time(), board_.noOfMoves()));
    after(0.45s, [this] { blockTouches(false); });
}

// The player's open stroke is ended first, because the hint draws through the same board_. A
// request made while a scripted stroke runs is dropped, not queued.
void GridScript::showHint(bool isHelpHint) {
    if (!isStrokeScripted_) {
        endStroke(false);
        playHint(hints_.next(), isHelpHint);
    }
}

void GridScript::showHelpHint() {
    if (levelHelp && !isStrokeScripted_) {
        endStroke(false);
        playHint(hints_.nextOf(levelHelp->hintId1, levelHelp->hintId2), true);
    }
}

void GridScript::playHint(const SolutionLine* line, bool isHelpHint) {
    // A stroke needs two cells at least, one to press and one to enter.
    if (line && line->points.size() > 1) {
        start(animateHintLine(line->points, isHelpHint));
    }
}

// The points are taken by value, so that they live in the routine across its waits, whatever
// becomes of the caller's line.
Routine GridScript::animateHintLine(std::vector<int> points, bool isHelpHint) {
    isStrokeScripted_ = true;
    blockTouches(true);
    // Made right after the two flags are set, so that they are undone even if the routine is cut
    // short during a wait.
    const AtExit ending({*this, [this, isHelpHint] { endHintLine(isHelpHint); }});
    effects_->placeFinger(points.front());
    board_.doMouseDown(points.front(), now());
    // For the points 3, 4, 5 the finger presses 3, then enters 4 and 5. The wait follows each
    // entry, so the last cell is seen too before the stroke ends.
    for (std::size_t i = 1; i < points.size(); ++i) {
        effects_->placeFinger(points[i]);
        board_.doMouseEnter(points[i], now());
        co_await wait(Hints::stepDelay(static_cast<int>(points.size())));
    }
    endStroke(true);

    // Whether the line was accepted is worked out here, as the callback is made, and not half a
    // second later when the HUD hears of it.
    if (!isHelpHint) {
        // A designed level's solution may hold a line that the rules refuse, and the player must not pay for that.
        after(0.5s, [this, success = hints_.lineAlreadyExists(points)] { hud_.onHintApplied(success); });
    }
}

// Runs at both ends of animateHintLine(). After a full stroke the line is closed already and only
// the flags are reset, so the HUD is not told twice.
void GridScript::endHintLine(bool isHelpHint) {
    blockTouches(false);
    isStrokeScripted_ = false;
    // Only a hint that was cut short leaves its stroke open.
    if (board_.isDrawing()) {
        endStroke(false);
        if (!isHelpHint) {
            hud_.onHintApplied(false);
        }
    }
}

// Needs an open stroke, as glideToDot() starts from the last cell of the current line.
void GridScript::animateAutoCompletion(int nearDotTileId, bool isHint) {
    if (board_.isDrawing() && !isStrokeScripted_) {
        start(glideToDot(nearDotTileId, isHint));
    }
}

Routine GridScript::glideToDot(int nearDotTileId, bool isHint) {
    isStrokeScripted_ = true;
    blockTouches(true);
    const int lastTileId = board_.currentLine()->points.back();
    const Vec2 from = view_->cellCenter(lastTileId);
    logInfo("({}, {})", from.x, from.y);
    // The disc waits 0.3 s and glides for 0.5 s. The dot is entered at 0.55 s, halfway through the
    // glide, and the stroke ends at 0.8 s, as the disc arrives.
    effects_->glideHover(lastTileId, nearDotTileId, 0.3s, 0.5s);

    co_await wait(0.3s + 0.25s);
    board_.doMouseEnter(nearDotTileId, now());
    co_await wait(0.25s);
    endStroke(isHint);
    blockTouches(false);
    isStrokeScripted_ = false;
}

void GridScript::saveSolution() const {
    DatabaseManager::instance().SaveSolutionJson(state_.levelId, solutionText(board_.solution()));
    logInfo("Solution saved");
}

void GridScript::saveLevelDesignSolution() const {
    const std::string text = solutionText(board_.solution());
    DatabaseManager::instance().SaveSolutionJsonForDesignLevel(state_.levelUUID, text);
    logInfo("Solution saved: {}, sol: {}", state_.levelUUID, jsonText(parseJson(text).at("solution"), 2));
}

void GridScript::saveLevelScreenshotOnce() {
    // The exchange answers the old value, so only the first call starts a capture.
    if (!std::exchange(levelScreenshotCaptured_, true)) {
        start(captureLevelScreenshotAtFrameEnd());
    }
}

Routine GridScript::captureLevelScreenshotAtFrameEnd() {
    co_await waitRealtime(1s);
    // Named by the level's number alone, so a later capture of level 12 goes to the same
    // Level_12.png.
    const Path file = platform::device().dataDir() / "LevelsScreenshots" / fmt::format("Level_{}.png", state_.levelNo);
    replaceFile(file, Graphics::instance().screenshot().encodePng());
    logInfo("Level screenshot saved at: {}", file.string());
}

}  // namespace pellow
