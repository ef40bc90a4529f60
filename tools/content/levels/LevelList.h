#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Files.h"
#include "content/levels/Blueprint.h"

namespace pellow::content {

/// One numbered level.
struct ListedLevel {
    int levelNo = 0;
    /// See measureDifficulty.
    int difficulty = 0;
    Blueprint blueprint;
    /// Shown above the board; empty for all but the lessons.
    std::string message;

    bool operator==(const ListedLevel&) const = default;
};

/// One level a line: its number, its difficulty, its blueprint, and after a "|" its message.
std::string levelListText(std::span<const ListedLevel> levels);
/// Skips lines that begin with "#". Throws std::runtime_error, also when the levels are not numbered 1, 2, 3 and on.
std::vector<ListedLevel> parseLevelList(const std::string& text);
std::vector<ListedLevel> readLevelList(const Path& file);

}  // namespace pellow::content
