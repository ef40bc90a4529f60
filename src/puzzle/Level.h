#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellow {

/// A level text or a solution text cannot be played.
struct LevelFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A cell's place: x is the column and y the row. Row 0 is the bottom row. The texts write it as [row, column].
struct GridPosition {
    int x = 0;
    int y = 0;

    bool operator==(const GridPosition&) const = default;
};

/// The size of a board and the numbering of its cells: a tile id is row * width + column.
struct Grid {
    int width = 0;
    int height = 0;

    int tileCount() const { return width * height; }
    int row(int tileId) const { return tileId / width; }
    int col(int tileId) const { return tileId % width; }
    int id(int row, int col) const { return col + row * width; }
    int id(GridPosition position) const { return id(position.y, position.x); }
    GridPosition position(int tileId) const { return {col(tileId), row(tileId)}; }
    bool contains(int tileId) const { return tileId >= 0 && tileId < tileCount(); }
    bool contains(GridPosition at) const { return at.x >= 0 && at.x < width && at.y >= 0 && at.y < height; }
    /// Whether the two cells share an edge.
    bool isAdjacent(int tileId, int otherId) const;

    bool operator==(const Grid&) const = default;
};

/// An end of one line, or of two or three.
struct Dot {
    int id = 0;
    GridPosition position;
    /// One colour number ("5", "05"), or on a multi-line dot several of two digits each ("0307").
    std::string color;
    int maxNoOfLines = 1;
    /// The ids of the partner dots, one for each line.
    std::vector<int> validLineIds;

    bool isMultiLine() const { return maxNoOfLines > 1; }
    bool hasPartner(int dotId) const;

    bool operator==(const Dot&) const = default;
};

/// A cell that carries one horizontal and one vertical line.
struct Bridge {
    int id = 0;
    GridPosition position;

    bool operator==(const Bridge&) const = default;
};

/// One possible line, from a dot to one of its partners.
struct Line {
    /// The dot where the line starts.
    int id = 0;
    /// The partner's index in that dot's `validLineIds`.
    int subId = 0;
    /// The tile ids of the path in drawing order; empty while the line is not drawn.
    std::vector<int> points;

    bool holds(int tileId) const { return indexOf(tileId) >= 0; }
    /// -1 when the path does not hold the tile.
    int indexOf(int tileId) const;
};

/// One puzzle, as the board and the level designer share it.
struct Level : Grid {
    static constexpr int MaxSide = 50;
    static constexpr int MaxLinesOfDot = 3;
    /// The designer writes colour numbers up to this one, which is beyond the end of most palettes.
    static constexpr int MaxColorNumber = 35;

    /// How many lines must be complete for a win.
    int noOfLines = 0;
    /// Their order is the order of the lines and of the entrance, and decides every first-match look-up.
    std::vector<Dot> dots;
    std::vector<Bridge> bridges;

    int noOfDots() const { return static_cast<int>(dots.size()); }
    int noOfBridges() const { return static_cast<int>(bridges.size()); }

    /// The look-ups give null when there is none.
    const Dot* getDotById(int dotId) const;
    const Dot* getDotAtTile(int tileId) const;
    const Bridge* getBridgeById(int bridgeId) const;
    const Bridge* getBridgeAtTile(int tileId) const;
    /// In the level's order.
    std::vector<const Dot*> getDotsByIds(const std::vector<int>& dotIds) const;

    bool operator==(const Level&) const = default;
};

/// Reads and validates a level text. The empty text gives a level without cells. Throws LevelFormatError.
Level parseLevel(std::string_view text);
/// Throws LevelFormatError unless every size, position, colour and partner is one that the board can play.
void validate(const Level& level);
/// Indented by `indent` spaces; -1 gives the compact form.
std::string levelText(const Level& level, int indent = 2);

/// The colour numbers of a colour code: "5" and "05" give 5, "0307" gives 3 and 7. Empty for any other text.
std::vector<int> getColorsList(std::string_view colors);
/// A colour number in the two digits that a colour code gives it.
std::string colorCode(int colorNumber);

}  // namespace pellow
