#pragma once

#include <string>
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/Hints.h"

namespace pellow {

/// A level from a picture, top row first. '.' is an empty cell and '+' a bridge. Letter n of the alphabet is a dot of
/// colour n: in lower case it has id n, and its partner, in upper case, id n + 35.
inline Level levelOf(const std::vector<std::string>& rows) {
    Level level{{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())}};
    for (int tileId = 0; tileId < level.tileCount(); ++tileId) {
        const GridPosition at = level.position(tileId);
        const char mark = rows[level.height - 1 - at.y][at.x];
        if (mark == '+') {
            level.bridges.push_back({level.noOfBridges(), at});
        } else if (mark >= 'a') {
            const int n = mark - 'a' + 1;
            level.dots.push_back({n, at, colorCode(n), 1, {n + 35}});
            ++level.noOfLines;
        } else if (mark >= 'A') {
            const int n = mark - 'A' + 1;
            level.dots.push_back({n + 35, at, colorCode(n), 1, {n}});
        }
    }
    return level;
}

/// Makes the dot `keptId` take over the lines and colours of the dot `goneId`, which leaves the level.
inline void mergeDots(Level& level, int keptId, int goneId) {
    const Dot gone = *level.getDotById(goneId);
    std::erase(level.dots, gone);
    for (Dot& dot : level.dots) {
        std::ranges::replace(dot.validLineIds, goneId, keptId);
        if (dot.id == keptId) {
            dot.color += gone.color;
            dot.maxNoOfLines += gone.maxNoOfLines;
            dot.validLineIds.insert(dot.validLineIds.end(), gone.validLineIds.begin(), gone.validLineIds.end());
        }
    }
}

/// A finger on a board's rules. Unless told otherwise it is too slow for a line to be finished for it.
class Finger {
public:
    explicit Finger(Board& board) : board_(board) {}

    Seconds pace = 200ms;

    /// Presses on the first cell and drags through the others.
    void press(const std::vector<int>& cells) {
        board_.doMouseDown(cells.front(), tick());
        drag({cells.begin() + 1, cells.end()});
    }
    void drag(const std::vector<int>& cells) {
        for (const int cell : cells) {
            board_.doMouseEnter(cell, tick());
        }
    }
    void lift(bool isHint = false) { board_.doMouseUp(tick(), isHint); }
    void stroke(const std::vector<int>& cells, bool isHint = false) {
        press(cells);
        lift(isHint);
    }

    /// Draws hints until none is left, or at most `limit`. Gives how many it drew.
    int takeHints(Hints& hints, int limit) {
        int taken = 0;
        for (const SolutionLine* line; taken < limit && (line = hints.next()) && !line->points.empty(); ++taken) {
            stroke(line->points, true);
        }
        return taken;
    }

private:
    Seconds tick() { return now_ += pace; }

    Board& board_;
    Seconds now_{};
};

}  // namespace pellow
