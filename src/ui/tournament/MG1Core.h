#pragma once

#include <optional>

#include "base/Instance.h"
#include "puzzle/NumberGame.h"
#include "ui/kit/Buttons.h"

namespace pellow {

class MG1UIManager;

/// One tile of the number game. Its caption is its number.
class MG1Tile : public kit::ExButton {
public:
    using ExButton::ExButton;

    /// Readies a tile that has no number yet: it reads "0" and can be pressed.
    void init();
    /// A blank tile cannot be pressed.
    void set(int value, kit::Tone tone);
};

/// The board of the number-order game and its clock. The tiles fill its node as well as they can.
class MG1Core : public Component, public Instance<MG1Core> {
public:
    /// Three columns take the whole width of their card; fewer stop short of it, so that a tile stays a tile.
    static constexpr float MAX_TILE_SIZE = 300;

    explicit MG1Core(MG1UIManager& ui) : ui_(ui) {}

    /// Starts the game state's level. False when there is none that can be played.
    bool loadLevel();
    void unloadLevel();
    void onTileClick(int id);
    /// Shows the tiles again, in the theme in force.
    void refreshTiles();
    /// Null while no level is loaded.
    const NumberGame* game() const { return game_ ? &*game_ : nullptr; }

    /// Deals a new level, for authoring; nothing is stored.
    static MG1Level saveLevel(int rows, int cols, int pages);
    static void printListInt(const std::vector<int>& list);

private:
    void layout() override;
    void createTiles();
    void showTile(int id);
    Routine runTimer();

    MG1UIManager& ui_;
    std::optional<NumberGame> game_;
    std::vector<MG1Tile*> tiles_;
};

}  // namespace pellow
