#pragma once

#include <memory>
#include <optional>

#include "base/Instance.h"
#include "engine/scene/Component.h"
#include "model/records/Levels.h"
#include "puzzle/Board.h"
#include "puzzle/Hints.h"
#include "ui/game/board/LevelClock.h"

namespace pellow {

class BoardHud;
class BoardView;
class Box;
class StrokeEffects;

/// The board of the Game scene: it lays out the current game state's level, hands touches to the rules, shows what they
/// decide, plays hints and finds the win. A board plays one level; the next comes with a new scene.
///
/// Add it to a node that covers the canvas, behind the HUD. It reads the level at once, and shows it when it starts.
class GridScript : public Component, public Instance<GridScript> {
public:
    explicit GridScript(BoardHud& hud);

    /// The rules and the state of play. A level that could not be read has no cells.
    const Board& board() const { return board_; }
    const Level& levelData() const { return board_.level(); }
    /// `view().cell(tileId)` is a cell's node.
    BoardView& view() const { return *view_; }

    /// Seconds of play.
    float time() const { return clock_.time(); }
    bool isStartAnimFinished() const { return isStartAnimFinished_; }
    bool isGameCompleted() const { return isGameCompleted_; }
    /// Also true between the winning stroke and the tick that finds the win.
    bool IsLevelCompleteOrJustFinished() const { return isGameCompleted_ || board_.isSolved(); }

    /// Removes every line and forgets the moves; the time runs on.
    void resetLevel();
    /// Keeps the time since the clock's last tick out of the level's time.
    void updateTimeForPause() { clock_.skipInterval(); }
    /// Shows the level's time limit in place of the time.
    void initLevelTime();
    /// A plainer tick, to run in place of the board's own: it ignores open screens, ColorRace and ad breaks.
    Routine updateScore();

    /// Draws the shortest missing line of the stored solution and then calls the HUD's `onHintApplied`, unless it is a
    /// help hint. Nothing happens without a missing line, or while another hint is being drawn.
    void showHint(bool isHelpHint = false);
    /// Draws one of the lines that `levelHelp` names, as a help hint.
    void showHelpHint();
    /// Moves the hover disc from the current line's end onto a neighbouring dot and ends the stroke there.
    void animateAutoCompletion(int nearDotTileId, bool isHint);

    /// Stores the player's lines as the numbered level's solution.
    void saveSolution() const;
    /// Saves a picture of the window a second from now, once for a board.
    void saveLevelScreenshotOnce();
    /// Paints the cells for the HUD's blue skin.
    void SetTilesBlueColor();
    /// Another way to lay the board out: as the square that fits between the HUD's bars.
    void setBoardSize_test();
    /// Log a line's cells, and the points of its stroke.
    void showLinePoints(const BoardLine& line) const;
    void showVectorLinePoints(const BoardLine& line) const;

    std::optional<HintHelperDef> levelHelp;

private:
    void onCreate() override;
    void onStart() override;
    void onResize() override { setBoardSize(); }
    void onPause(bool) override { updateTimeForPause(); }

    Level loadLevelData();
    void connectInput();
    void connectRules();
    void onTilesAnimCompletion();
    void drawLevel();
    Routine startDotsGrowAnim();
    void onDotsGrowAnimCompletion();
    void onLineChanged(const BoardLine& line);
    void onThemeChange();
    void onColorBlindSettingChange();
    void updateSymbols();
    void endStroke(bool isHint);
    /// Calls come in pairs, and may overlap.
    void blockTouches(bool block);

    // GridScriptLayout.cpp.
    void setBoardSize();
    /// Spreads the tray over the column between the bars and centres the fitted board in it, so that the boosters
    /// stand right under the tray however tall the screen.
    void placeOnTray(const Node& banner, const Node& strip);
    /// The height that the board may take between the bars, and at least `least`.
    float roomDown(float least) const;

    // GridScriptPlay.cpp.
    Routine updateTime();
    bool isPlaying() const;
    void checkForGameCompletion();
    void runLevelCompAnimation();
    void playHint(const SolutionLine* line, bool isHelpHint);
    Routine animateHintLine(std::vector<int> points, bool isHelpHint);
    /// Frees the board after a hint, also after one that was cut short.
    void endHintLine(bool isHelpHint);
    Routine glideToDot(int nearDotTileId, bool isHint);
    void saveLevelDesignSolution() const;
    Routine captureLevelScreenshotAtFrameEnd();

    BoardHud& hud_;
    /// A copy, since the game state moves on to the next level as soon as this one is won.
    const GameState state_;
    bool isLevelReadable_ = true;
    Board board_;
    Hints hints_;
    LevelClock clock_;

    /// The play area behind the board.
    Box* tray_ = nullptr;
    BoardView* view_ = nullptr;
    StrokeEffects* effects_ = nullptr;
    Node* touchBlockPanel_ = nullptr;
    int touchBlocks_ = 0;
    /// The bars' own offsets, from before a tall screen moved them.
    Vec2 topBannerOffset_;
    Vec2 bottomStripOffset_;

    bool isStartAnimFinished_ = false;
    bool isDemo_ = false;
    bool showsLetters_ = false;
    /// A hint or an animation holds the stroke, not the player's finger.
    bool isStrokeScripted_ = false;
    bool isGameCompleted_ = false;
    bool gridFillMessageDisplayedOnce_ = false;
    bool levelScreenshotCaptured_ = false;
};

}  // namespace pellow
