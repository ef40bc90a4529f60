/*
 * Loads a number level, lays out its tiles and passes presses on to the game. A tile's id is its
 * index in tiles_ and its place in the game alike, so the two are built and dropped together.
 * loadLevel() clears the old board before it fills the new one, and the timer routine runs from
 * then until the level is completed or unloaded. The scene behind ui_ keeps the play time and
 * shows the results.
 */
#include "ui/tournament/MG1Core.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Surface.h"
#include "ui/kit/TimeText.h"
#include "ui/tournament/MG1UIManager.h"

namespace pellow {
namespace {

constexpr float TileGap = 15;
constexpr Seconds TimerStep = 0.2s;
constexpr Color colorPool[] = {kit::Blue.face, kit::Violet.face, kit::Green.face, kit::Red.face, kit::Gold.face};

// Drops the fraction: 59.9 seconds count as 59.
int wholeSeconds(Seconds time) {
    return static_cast<int>(time.count());
}

}  // namespace

void MG1Tile::init() {
    setText("0");
    setInteractable(true);
}

void MG1Tile::set(int value, kit::Tone tone) {
    const bool isIntractable = value != NumberGame::Blank;
    setTone(tone).setText(isIntractable ? std::to_string(value) : "");
    label().setColor(kit::inkOn(tone.face));
    setInteractable(isIntractable);
}

bool MG1Core::loadLevel() {
    const std::string& levelDetail = RunningLevel::state().levelDetail;
    if (levelDetail.empty()) {
        return false;
    }
    try {
        // Parsing comes before unloadLevel(), so text that cannot be read leaves the present board
        // standing.
        MG1Level levelData = parseNumberLevel(levelDetail);
        unloadLevel();
        game_.emplace(std::move(levelData));
    } catch (const LevelFormatError& error) {
        logError("Exception loading MiniGame level : {}", error.what());
        return false;
    }
    ui_.showLevelNo(RunningLevel::state().levelNo);
    ui_.restartClock();
    createTiles();
    start(runTimer());
    return true;
}

void MG1Core::unloadLevel() {
    // Without this, the old timer would go on writing the time, and a second one would join it
    // after the next load.
    stopRoutines();
    ui_.showTime(kit::timeText(0));
    ui_.showLevelNo(0);
    node().destroyChildren();
    // These are plain pointers to the children destroyed above, so they must go too.
    tiles_.clear();
    game_.reset();
    ui_.frameBoard({}, 0);
}

void MG1Core::createTiles() {
    for (int id = 0; id < game_->level().grid().tileCount(); ++id) {
        tiles_.push_back(
            &node().spawn<MG1Tile>("tile" + std::to_string(id), kit::Blue, [this, id] { onTileClick(id); }));
    }
    refreshTiles();
    layout();
}

void MG1Core::layout() {
    if (!game_) {
        return;
    }
    const int cols = game_->level().cols;
    const Vec2 grid{cols, game_->level().rows};
    // In a room of 900 by 1200, a grid of 2 by 2 gets min(450, 600, 300) = 300 and leaves (1200 -
    // 600) / 2 = 300 above it.
    const float side = std::min({node().width() / grid.x, node().height() / grid.y, MAX_TILE_SIZE});
    // The tiles stand in the middle of their room, and the message that heads them comes down with them, so that both
    // stand in the middle of the card, as a board stands in its tray.
    const float above = std::max(node().height() - grid.y * side, 0.0F) / 2;
    for (int id = 0; id < std::ssize(tiles_); ++id) {
        // Ids run along the rows: with 3 columns, id 5 is column 2 of row 1. In a grid of 3 by 3
        // its centre lies at (4 + 1 - 3) * side / 2, one side from the middle across, and at 0 in
        // the other direction.
        const Vec2 cell{id % cols, id / cols};
        tiles_[id]->setTextSize(side * 0.4F).setRadius(side * 0.18F);
        tiles_[id]
            ->node()
            .setSize({side - TileGap, side - TileGap})
            .setPosition((cell * 2 + Vec2{1, 1} - grid) * side / 2);
    }
    ui_.frameBoard(grid * side, above);
}

void MG1Core::refreshTiles() {
    for (int id = 0; id < std::ssize(tiles_); ++id) {
        showTile(id);
    }
}

void MG1Core::showTile(int id) {
    const int value = game_->value(id);
    // A page's colour is drawn in the kit's tone nearest to it, so that the tiles match the buttons around them.
    const kit::Tone tone = value == NumberGame::Blank ? kit::Tone::of(uiGlobals().gameTheme.gameBackgroundColor)
                                                      : kit::nearestTone(Color(game_->level().colors[game_->page(id)]));
    tiles_[id]->set(value, tone);
}

void MG1Core::onTileClick(int id) {
    // A press the game turns down changes nothing on the board.
    if (!game_->onTileClick(id)) {
        return;
    }
    showTile(id);
    if (game_->isGameCompleted()) {
        stopRoutines();
        ui_.onLevelCompletion(wholeSeconds(ui_.playTime()), game_->moves());
    }
}

Routine MG1Core::runTimer() {
    // The loop has no end of its own; stopRoutines() ends it.
    for (;;) {
        co_await wait(TimerStep);
        ui_.showTime(kit::timeText(wholeSeconds(ui_.playTime())));
    }
}

MG1Level MG1Core::saveLevel(int rows, int cols, int pages) {
    return generateNumberLevel(rows, cols, pages, colorPool, gameRandom());
}

void MG1Core::printListInt(const std::vector<int>& list) {
    logInfo("{}", listText(list));
}

}  // namespace pellow
