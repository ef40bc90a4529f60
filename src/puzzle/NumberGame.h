#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Random.h"
#include "base/Record.h"
#include "puzzle/Level.h"

namespace pellow {

/// The colour of the tiles that show one page.
struct PageColor : Color {
    void fields(Fields& field) {
        field("r", r);
        field("g", g);
        field("b", b);
        field("a", a);
    }
};

/// A level of the number-order game: a grid of tiles, each of which shows one number after another. A tile's id is
/// column + row * cols, and row 0 is the bottom row.
struct MG1Level {
    static constexpr int MaxSide = 50;

    std::string levelMsg;
    int rows = 0;
    int cols = 0;
    int pages = 0;
    /// Page by page, and within a page by tile id.
    std::vector<int> values;
    std::vector<PageColor> colors;

    Grid grid() const { return {cols, rows}; }
    int lastValue() const { return rows * cols * pages; }
    int valueAt(int id, int page) const { return values[id + page * rows * cols]; }

    void fields(Fields& field) {
        field("levelMsg", levelMsg);
        field("rows", rows);
        field("cols", cols);
        field("pages", pages);
        field("values", values);
        field("colors", colors);
    }
};

/// Throws LevelFormatError unless the level can be finished: it has a colour for each page and each number once, and
/// every tile's numbers rise.
MG1Level parseNumberLevel(std::string_view text);

/// Deals each page its own run of numbers, in random order. The pages take the pool's colours in turn; the pool must
/// not be empty.
MG1Level generateNumberLevel(int rows, int cols, int pages, std::span<const Color> colorPool, Random& random);

/// The tap rule of the number-order game: 1, 2, 3 and on, each right tap turning its tile to the next page.
class NumberGame {
public:
    static constexpr int Blank = -1;

    /// The level must be one that parseNumberLevel accepts.
    explicit NumberGame(MG1Level level);

    const MG1Level& level() const { return level_; }
    /// Equal to the level's `pages` once the tile is blank.
    int page(int id) const { return pages_[id]; }
    /// The number that the tile shows, or Blank.
    int value(int id) const;
    int expectedValue() const { return expectedValue_; }
    int moves() const { return moves_; }
    bool isGameCompleted() const { return expectedValue_ > level_.lastValue(); }

    /// Whether it was the right tile. A wrong tap counts as a move too; a blank tile takes no taps.
    bool onTileClick(int id);

private:
    MG1Level level_;
    std::vector<int> pages_;
    int expectedValue_ = 1;
    int moves_ = 0;
};

}  // namespace pellow
