/*
 * Holds the look-ups on a level, the rules that make it playable, and the conversion of colour
 * codes. The look-ups scan the lists in order and return the first match. validate builds on them
 * and on getColorsList, and throws at the first broken rule.
 */
#include "puzzle/Level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace pellow {
namespace {

// The pointer refers into the vector, so it goes stale once the vector grows or is reassigned.
template <class T, class Predicate>
const T* findFirst(const std::vector<T>& items, Predicate predicate) {
    const auto found = std::ranges::find_if(items, predicate);
    return found == items.end() ? nullptr : &*found;
}

void require(bool condition, std::string_view subject, std::string_view complaint) {
    if (!condition) {
        throw LevelFormatError(fmt::format("{} {}", subject, complaint));
    }
}

void validateDot(const Level& level, const Dot& dot, std::string_view name) {
    // Compares addresses: getDotById gives the first dot with this id, so a second one with the
    // same id fails. The dot must therefore be an element of level.dots and not a copy.
    require(level.getDotById(dot.id) == &dot, name, "appears twice");
    require(dot.id >= 0, name, "has a negative id");
    require(dot.maxNoOfLines >= 0 && dot.maxNoOfLines <= Level::MaxLinesOfDot, name, "has an impossible line count");
    require(std::ssize(dot.validLineIds) == dot.maxNoOfLines, name, "needs one partner for each line");
    for (const int partner : dot.validLineIds) {
        require(partner != dot.id && level.getDotById(partner), name, "names a partner that is no other dot");
    }

    const auto colors = getColorsList(dot.color);
    // Must precede the next line, since max needs a list that is not empty. A dot of two lines may
    // have "0307" but not "030712"; a dot of no lines still needs one colour.
    require(!colors.empty() && std::ssize(colors) <= std::max(dot.maxNoOfLines, 1), name, "has a bad colour code");
    require(std::ranges::max(colors) <= Level::MaxColorNumber, name, "has an unknown colour");
}

}  // namespace

bool Grid::isAdjacent(int tileId, int otherId) const {
    // Works on rows and columns because neighbouring ids can lie far apart: at width 5, tiles 4
    // and 5 give 1 + 4 = 5 and do not touch.
    return std::abs(row(tileId) - row(otherId)) + std::abs(col(tileId) - col(otherId)) == 1;
}

bool Dot::hasPartner(int dotId) const {
    return std::ranges::find(validLineIds, dotId) != validLineIds.end();
}

int Line::indexOf(int tileId) const {
    const auto found = std::ranges::find(points, tileId);
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

const Dot* Level::getDotById(int dotId) const {
    return findFirst(dots, [&](const Dot& dot) { return dot.id == dotId; });
}

const Dot* Level::getDotAtTile(int tileId) const {
    return findFirst(dots, [&](const Dot& dot) { return id(dot.position) == tileId; });
}

const Bridge* Level::getBridgeById(int bridgeId) const {
    return findFirst(bridges, [&](const Bridge& bridge) { return bridge.id == bridgeId; });
}

const Bridge* Level::getBridgeAtTile(int tileId) const {
    return findFirst(bridges, [&](const Bridge& bridge) { return id(bridge.position) == tileId; });
}

std::vector<const Dot*> Level::getDotsByIds(const std::vector<int>& dotIds) const {
    std::vector<const Dot*> found;
    // Looping over the dots and not the ids means that a repeated id gives its dot once and an
    // unknown id gives nothing.
    for (const Dot& dot : dots) {
        if (std::ranges::find(dotIds, dot.id) != dotIds.end()) {
            found.push_back(&dot);
        }
    }
    return found;
}

void validate(const Level& level) {
    const auto isSide = [](int side) { return side >= 1 && side <= Level::MaxSide; };
    // The size comes first because the tile count derived from it bounds the line count and sizes
    // the vector below.
    require(isSide(level.width) && isSide(level.height), "The level", "has an impossible size");
    require(level.noOfLines >= 0 && level.noOfLines <= 2 * level.tileCount(), "The level", "has a bad line count");

    std::vector<bool> taken(level.tileCount());
    const auto claim = [&](GridPosition position, std::string_view name) {
        // Must come before the cell is looked up: at width 5, x = 5 in row 0 would pass for tile
        // 5, the first cell of row 1. Dots and bridges share one record of taken cells, so a
        // bridge cannot lie on a dot either.
        require(level.contains(position), name, "lies outside the grid");
        require(!taken[level.id(position)], name, "shares its cell");
        taken[level.id(position)] = true;
    };
    for (const Dot& dot : level.dots) {
        const auto name = fmt::format("Dot {}", dot.id);
        claim(dot.position, name);
        validateDot(level, dot, name);
    }
    for (const Bridge& bridge : level.bridges) {
        claim(bridge.position, fmt::format("Bridge {}", bridge.id));
    }
}

std::vector<int> getColorsList(std::string_view colors) {
    if (colors.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    if (colors.size() == 1) {
        return {colors[0] - '0'};
    }
    std::vector<int> numbers;
    // An odd length above one gives an empty list, as does the empty text. "0307" is read in
    // pairs: 0 * 10 + 3 = 3, then 0 * 10 + 7 = 7.
    if (colors.size() % 2 == 0) {
        for (std::size_t i = 0; i < colors.size(); i += 2) {
            numbers.push_back((colors[i] - '0') * 10 + (colors[i + 1] - '0'));
        }
    }
    return numbers;
}

std::string colorCode(int colorNumber) {
    // The leading zero lets codes be joined: 3 and 7 become "03" and "07", and "0307" splits back
    // into the same numbers.
    return fmt::format("{:02}", colorNumber);
}

}  // namespace pellow
