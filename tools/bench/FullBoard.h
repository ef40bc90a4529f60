#pragma once

#include <vector>

#include "puzzle/LevelSolution.h"

namespace pellow {

/// A level of the largest size, 10 x 12, whose 15 lines fill it and turn in nearly every cell.
struct FullBoard {
    FullBoard() {
        for (int row = 0; row < level.height; row += 4) {
            for (int col = 0; col < level.width; col += 2) {
                addZigzag(row, col);
            }
        }
        // To and fro across every line of the lowest band, cutting each and giving it back.
        for (int col = 0; col < level.width; ++col) {
            sweep.push_back(level.id(1, col));
        }
        for (int col = level.width - 2; col > 0; --col) {
            sweep.push_back(level.id(1, col));
        }
    }

    Level level{{10, 12}};
    LevelSolution solution;
    /// The cells of a drag that can be repeated for ever. It begins on a line.
    std::vector<int> sweep;

private:
    void addZigzag(int row, int col) {
        const int id = level.noOfLines++;
        SolutionLine line{id};
        for (int step = 0; step < 8; ++step) {
            line.points.push_back(level.id(row + step / 2, col + (step + 1) / 2 % 2));
        }
        level.dots.push_back({id, level.position(line.points.front()), colorCode(id + 1), 1, {id + 35}});
        level.dots.push_back({id + 35, level.position(line.points.back()), colorCode(id + 1), 1, {id}});
        solution.solution.push_back(line);
    }
};

}  // namespace pellow
