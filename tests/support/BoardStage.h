/*
 * Drives a real GridScript inside an Engine on virtual time, with a HUD that notes the board's
 * calls for a test to check. A level's text goes into the shared game state, then the "Game" scene
 * is loaded and frames are run. Strokes are turned into pixels through the viewport and fed to the
 * engine's pointer. Time moves when run() advances the clock, so a test decides how much of it
 * passes between two actions.
 */
#pragma once

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "model/Model.h"
#include "platform/local/LocalPlatform.h"
#include "support/TempDir.h"
#include "ui/board/BoardView.h"
#include "ui/game/board/BoardHud.h"
#include "ui/game/board/GridScript.h"

namespace pellow {

/// A HUD that writes down what the board tells it.
struct RecordingHud final : BoardHud {
    struct Win {
        float time;
        int moves;
    };

    Bars bars() override { return hudBars; }
    void showLevelNo(const std::string& text) override { levelText = text; }
    void showTime(const std::string& text) override { timeText = text; }
    bool isGamePaused() const override { return paused; }
    bool isScreenOpen() const override { return screenOpen; }
    bool isAdBreakDue() const override { return adBreakDue; }
    void checkForAdBreak() override { ++adBreakChecks; }
    void onLineCompletion() override { ++linesCompleted; }
    void showGridFillMessage() override { ++fillNotices; }
    void showUnplayableLevel() override { ++unplayableNotices; }
    void onHintApplied(bool success) override { hintResults.push_back(success); }
    Routine onLevelCompletion(float time, int noOfMoves) override {
        // The level identity in the shared game state changes as well, so a win leaves a mark
        // there beside the entry in wins. The co_return makes this a coroutine, which has no wait
        // of its own.
        wins.push_back({time, noOfMoves});
        globals().currentGameState->levelUUID = "the next level";
        co_return;
    }
    bool isDemoLevel() override { return demo; }
    // The three demo calls append to one string, so their order can be checked too: show, down, up
    // gives "show down up ", with the blank at the end.
    void showDemo(const GridScript&) override { demoCalls += "show "; }
    void mouseDown() override { demoCalls += "down "; }
    void mouseUp() override { demoCalls += "up "; }

    Bars hudBars;
    bool paused = false;
    bool screenOpen = false;
    bool adBreakDue = false;
    bool demo = false;

    std::string levelText;
    std::string timeText;
    std::string demoCalls;
    int adBreakChecks = 0;
    int linesCompleted = 0;
    int fillNotices = 0;
    int unplayableNotices = 0;
    std::vector<bool> hintResults;
    std::vector<Win> wins;
};

/// The board alone on a running engine, with a finger to play it.
struct BoardStage {
    static constexpr Seconds FrameLength = 20ms;

    BoardStage() {
        log.setEcho(false);
        theEngine.addScene(0, "Game", [this](Node& canvas) {
            engine().setBackground(uiGlobals().gameTheme.gameBackgroundColor);
            // Set again whenever the scene is built, so a pointer kept from before a reload must
            // not be used.
            grid = &canvas.addChild("board").stretch().add<GridScript>(hud);
        });
    }

    /// Runs the first frame of a level.
    void open(const std::string& levelDetail, const std::string& levelSolution = {}) {
        // Both texts must be in the state before the scene loads, since the scene's builder is not
        // handed them.
        state().levelDetail = levelDetail;
        state().levelSolution = levelSolution;
        theEngine.loadScene("Game");
        run(FrameLength);
    }
    /// Opens a level and waits until its dots have grown.
    void play(const Level& level, const LevelSolution& solution = {}) {
        open(levelText(level), solutionText(solution));
        // For 10 dots this is 800 + 400 = 1200 ms, or 60 frames, after the one that open() ran.
        run(800ms + 40ms * level.noOfDots());
    }
    void run(Seconds length) {
        // Rounds to whole frames: 160 ms gives 8, and a length under half a frame gives none.
        for (long frames = std::lround(length / FrameLength); frames > 0; --frames) {
            clock.advance(FrameLength);
            theEngine.frame();
        }
    }

    // Needs an opened level, since grid is null before the scene is built.
    Vec2 pixelOf(int tileId) const { return theEngine.viewport().toPixel(grid->view().cell(tileId).worldPosition()); }
    // Needs at least one cell. Time passes before a move and not after the last one, so stroke()
    // releases with no frame in between.
    void press(const std::vector<int>& cells, Seconds pace = 160ms) {
        theEngine.pointer().press(pixelOf(cells.front()));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            run(pace);
            theEngine.pointer().move(pixelOf(cells[i]));
        }
    }
    void stroke(const std::vector<int>& cells, Seconds pace = 160ms) {
        press(cells, pace);
        theEngine.pointer().release();
    }

    static GameState& state() { return *globals().currentGameState; }

    // Members are destroyed from the last to the first, so the folder outlives the platform that
    // has its data directory in it, and the HUD outlives the engine.
    test::TempDir folder;
    VirtualClock clock;
    Log log;
    GameRandom random{1};
    platform::LocalPlatform local{{.dataDir = folder / "data", .recordOnly = true}};
    Model model;
    Audio audio;
    Graphics graphics;
    RecordingHud hud;
    Engine theEngine;
    GridScript* grid = nullptr;
};

}  // namespace pellow
