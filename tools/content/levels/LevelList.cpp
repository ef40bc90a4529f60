/*
 * Writes levels as text, one line each, and reads them back. levelListText and parseLevelList
 * share the format, so a change to one needs the matching change in the other. readLevelList feeds
 * a file to the parser.
 */
#include "content/levels/LevelList.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "base/Strings.h"
#include "content/Sources.h"

namespace pellow::content {

std::string levelListText(std::span<const ListedLevel> levels) {
    std::string text =
        "# Written by `pellow-content generate`. Results are stored by level number, so never renumber a level.\n"
        "# number, difficulty, columns x rows, then each line as its first tile and its steps | message\n";
    for (const ListedLevel& level : levels) {
        text += fmt::format("{} {} {}", level.levelNo, level.difficulty, level.blueprint.toText());
        text += level.message.empty() ? "\n" : fmt::format(" | {}\n", level.message);
    }
    return text;
}

std::vector<ListedLevel> parseLevelList(const std::string& text) {
    std::vector<ListedLevel> levels;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        ListedLevel& level = levels.emplace_back();
        std::istringstream in(line);
        // The new level is already in the list, so the third one must carry the number 3.
        if (!(in >> level.levelNo >> level.difficulty) || level.levelNo != std::ssize(levels)) {
            throw std::runtime_error(fmt::format("Expected level {} but found \"{}\"", levels.size(), line));
        }
        std::string blueprint;
        // Without a "|" this takes the rest of the line, and the next getline fails and leaves the
        // message empty. Only the first "|" splits, so a message may contain more.
        std::getline(in, blueprint, '|');
        level.blueprint = Blueprint::parse(blueprint);
        std::getline(in, level.message);
        level.message = trim(level.message);
    }
    return levels;
}

std::vector<ListedLevel> readLevelList(const Path& file) {
    return parseLevelList(readSource(file));
}

}  // namespace pellow::content
