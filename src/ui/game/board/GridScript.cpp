/*
 * Connects the puzzle rules in `board_` with the view, the effects and the HUD. The level is
 * parsed during construction and the nodes are spawned in `onCreate`, but dots and bridges are
 * drawn when the tiles event arrives, which `onStart` publishes itself. Touches travel from the
 * view to the rules; the rules answer through signals that redraw lines, trigger effects and
 * inform the HUD. A level that cannot be parsed takes the same path with an empty board, but its
 * play tick never starts.
 */
#include "ui/game/board/GridScript.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/input/Touchable.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Box.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/levels/RunningLevel.h"
#include "ui/board/BoardView.h"
#include "ui/board/DotView.h"
#include "ui/game/board/BoardHud.h"
#include "ui/game/board/StrokeEffects.h"
#include "ui/kit/Look.h"
#include "ui/kit/Surface.h"

namespace pellow {
namespace {

constexpr int FirstShuffledLevel = 15;
constexpr Color TileBlueColor = kit::WellColor;
constexpr Color TileBorderBlueColor = kit::CardEdge;

/// The theme in force. The later levels shuffle the colours that they use, but never the grey at index 0.
Theme loadTheme(const Level& level, int levelNo) {
    // Works on a copy, so the shuffle does not leak into the global theme.
    Theme theme = uiGlobals().gameTheme;
    auto& colorsList = theme.gameDotColors;
    if (levelNo >= FirstShuffledLevel) {
        // Index 0 is skipped, so 5 lines use the indices 1 to 5 and `end` is 6. The minimum keeps
        // `i` inside the list when a level has more lines than the theme has colours.
        const int end = std::min(level.noOfLines + 1, static_cast<int>(colorsList.size()));
        for (int i = 1; i < end; ++i) {
            std::swap(colorsList[i], colorsList[gameRandom().range(1, end)]);
        }
    }
    return theme;
}

}  // namespace

GridScript::GridScript(BoardHud& hud)
    : hud_(hud),
      state_(RunningLevel::state()),
      board_(loadLevelData()),
      hints_(board_, state_.levelSolution),
      clock_(hud, state_.levelNo) {}

Level GridScript::loadLevelData() {
    try {
        return parseLevel(state_.levelDetail);
    } catch (const LevelFormatError& error) {
        logError("Level {} cannot be loaded: {}", state_.levelNo, error.what());
        // Runs while `board_` is being initialised. The flag keeps this value only because it is
        // declared before `board_`; declared after it, its own initialiser would set it back to
        // true.
        isLevelReadable_ = false;
        return {};
    }
}

void GridScript::onCreate() {
    tray_ = &node().spawn<Box>("BoardTray", kit::themedSurface().well, kit::Corner);
    kit::followTheme(tray_->node(), [tray = tray_](const kit::Surface& surface) { tray->setColor(surface.well); });
    view_ = &node().spawn<BoardView>("gamePanelRect", levelData(), loadTheme(levelData(), state_.levelNo));
    effects_ = &view_->node().spawn<StrokeEffects>("effects", *view_);
    touchBlockPanel_ = &node().spawn<Touchable>("touchBlockPanel").node().stretch().setActive(false);
    connectInput();
    connectRules();
    EventBusManager::subscribe(EvtType::ColorBlindSettingChange, *this, [this] { onColorBlindSettingChange(); });
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { onThemeChange(); });
    EventBusManager::subscribe(EvtType::OnTilesAnimCompletion, *this, [this] { onTilesAnimCompletion(); });
}

void GridScript::onStart() {
    const BoardHud::Bars bars = hud_.bars();
    // The offsets must be read before `setBoardSize`, which may move the bars. A missing bar
    // counts as an offset of zero.
    topBannerOffset_ = bars.topBanner ? bars.topBanner->offset() : Vec2{};
    bottomStripOffset_ = bars.bottomStrip ? bars.bottomStrip->offset() : Vec2{};
    setBoardSize();

    if (!isLevelReadable_) {
        // Before the event below, so that the HUD knows to show none of the level's own messages over this one.
        hud_.showUnplayableLevel();
    }
    // Also for a level that cannot be read: the HUD waits for it before it lets the player reach the back button.
    EventBusManager::publishEvent(EvtType::OnTilesAnimCompletion);
    hud_.showLevelNo(fmt::format("LEVEL {}", state_.levelNo));
    clock_.start();
    if (isLevelReadable_) {
        start(updateTime());
    }
}

void GridScript::connectInput() {
    view_->onCellDown.connect(*this, [this](int tileId) {
        board_.doMouseDown(tileId, Clock::instance().monotonic());
        // The rules see the press first, because only they know whether it began or picked up a
        // line. Without a current line there is no hover disc.
        if (const BoardLine* line = board_.currentLine()) {
            effects_->createHover(view_->theme().dotColor(board_.drawingOf(*line).colorNumber));
        }
        if (isDemo_) {
            hud_.mouseDown();
        }
    });
    view_->onCellEnter.connect(*this, [this](int tileId) {
        effects_->setHoverTransparency(board_.doMouseEnter(tileId, Clock::instance().monotonic()));
    });
    view_->onRelease.connect(*this, [this] {
        // While a hint draws, lifting a finger must not cut its stroke short. The demo still hears
        // of the lift.
        if (!isStrokeScripted_) {
            endStroke(false);
        }
        if (isDemo_) {
            hud_.mouseUp();
        }
    });
}

void GridScript::connectRules() {
    board_.onLineChanged.connect(*this, [this](const BoardLine& line) { onLineChanged(line); });
    board_.onLineCompletion.connect(*this, [this] { hud_.onLineCompletion(); });
    board_.onDotPicked.connect(*this, [this](const Dot& dot) { effects_->popUpPairingDots(dot); });
    board_.onLineTruncated.connect(*this, [] {
        if (globals().gameSettings.vibrate) {
            platform::device().pulse(platform::Haptic::LightImpact);
        }
    });
}

void GridScript::onTilesAnimCompletion() {
    // The drawing must happen once for a board, so the subscription ends with the first event.
    EventBusManager::unSubscribe(EvtType::OnTilesAnimCompletion, *this);
    drawLevel();
    // An unreadable level stops here. `startDotsGrowAnim` takes the front of this list and so
    // needs at least one dot.
    if (levelData().dots.empty()) {
        return;
    }
    start(startDotsGrowAnim());
    isDemo_ = hud_.isDemoLevel();
    if (isDemo_) {
        hud_.showDemo(*this);
    }
}

void GridScript::drawLevel() {
    view_->drawBridges(levelData().bridges);
    for (const Dot& dot : levelData().dots) {
        view_->drawDot(dot).node().setScale(0);
    }
}

// The dots start 25 ms apart and each grows for 0.7 seconds. With 10 dots the last starts after
// 225 ms and is full after 925 ms. Touches are freed at the start of that last growth, not at its
// end.
Routine GridScript::startDotsGrowAnim() {
    blockTouches(true);
    Tween growth;
    for (const Dot& dot : levelData().dots) {
        if (&dot != &levelData().dots.front()) {
            co_await wait(25ms);
        }
        growth = tween(view_->dot(dot.id)->node()).scaleTo(1, 0.7s).ease(Ease::OutBack);
    }
    // `growth` now holds the last dot's tween. All run equally long, so its end means that the
    // others are done.
    growth.onComplete([this] { onDotsGrowAnimCompletion(); });
    isStartAnimFinished_ = true;
    blockTouches(false);
}

void GridScript::onDotsGrowAnimCompletion() {
    // The letters wait until every dot has its full size.
    onColorBlindSettingChange();
}

void GridScript::onLineChanged(const BoardLine& line) {
    const LineDrawing drawing = board_.drawingOf(line);
    view_->drawLine(board_.indexOf(line), drawing);
    if (line.isCompAnimPending) {
        view_->fadeInHighlight(board_.indexOf(line));
    }
    // A line that has just been emptied is redrawn but does not sparkle.
    if (!line.points.empty()) {
        effects_->sparkle(view_->theme().dotColor(drawing.colorNumber));
    }
    updateSymbols();
}

void GridScript::onThemeChange() {
    view_->setTheme(uiGlobals().gameTheme);
}

void GridScript::onColorBlindSettingChange() {
    showsLetters_ = globals().gameSettings.colorBlind;
    updateSymbols();
}

void GridScript::updateSymbols() {
    using enum DotView::Symbol;
    for (const Dot& dot : levelData().dots) {
        // A settings change can arrive before the dots are drawn, hence the check for null.
        if (DotView* disc = view_->dot(dot.id)) {
            const bool isChecked = board_.tile(levelData().id(dot.position)).hasCheckMark;
            // A check mark takes precedence over the letter, also in colour-blind mode.
            disc->setSymbol(isChecked ? CheckMark : showsLetters_ ? Letters : None);
        }
    }
}

void GridScript::endStroke(bool isHint) {
    board_.doMouseUp(Clock::instance().monotonic(), isHint);
    effects_->endStroke();
}

void GridScript::blockTouches(bool block) {
    // A counter rather than a flag, so overlapping blocks work: after two blocks and one release
    // it stands at 1 and the panel stays up.
    touchBlocks_ += block ? 1 : -1;
    touchBlockPanel_->setActive(touchBlocks_ > 0);
}

void GridScript::resetLevel() {
    board_.reset();
    // A reset can come in the middle of a stroke, whose effects would otherwise outlive the line.
    effects_->endStroke();
}

void GridScript::SetTilesBlueColor() {
    // Starts from the view's theme rather than the global one, so the shuffled dot colours of this
    // level survive.
    Theme theme = view_->theme();
    theme.gameBoardColor = TileBlueColor;
    theme.gameGridColor = TileBorderBlueColor;
    view_->setTheme(theme);
}

void GridScript::showLinePoints(const BoardLine& line) const {
    view_->showLinePoints(line);
}

void GridScript::showVectorLinePoints(const BoardLine& line) const {
    view_->showVectorLinePoints(board_.indexOf(line));
}

}  // namespace pellow
