// Reads and writes the level text and the solution text. Both may come from another player, so nothing is trusted.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Numbers.h"
#include "puzzle/Level.h"
#include "puzzle/LevelSolution.h"

namespace pellow {
namespace {

/// A level of the largest size, with a dot in every cell, is about a tenth of this.
constexpr JsonLimits LevelLimits{.bytes = 2 << 20, .values = 200'000};

// Rethrows a JSON error as LevelFormatError, so that importDesign and readSolution, which catch
// that type alone, also cope with malformed text.
Json parseObject(std::string_view text) {
    try {
        Json json = parseJson(text, LevelLimits);
        if (!json.is_object()) {
            throw LevelFormatError("The text is not a JSON object");
        }
        return json;
    } catch (const JsonError& error) {
        throw LevelFormatError(error.what());
    }
}

// The result refers into the object, so the parsed document must outlive it. On a value that is
// not an object find gives end(), so a dot written as 7 is reported as missing its "color".
const Json& member(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw LevelFormatError(fmt::format("\"{}\" is missing", key));
    }
    return *found;
}

const Json& element(const Json& array, int index) {
    // The type is tested first because a plain number has size 1 and would let index 0 through.
    // Negative indices are not tested: callers must pass 0 or more.
    if (!array.is_array() || index >= std::ssize(array)) {
        throw LevelFormatError("A list is missing or too short");
    }
    return array[index];
}

int wholeNumber(const std::string& text) {
    if (const auto value = parseInt(text)) {
        return *value;
    }
    throw LevelFormatError(fmt::format("\"{}\" is not a whole number", text));
}

/// A number, cut towards zero, or a string of digits.
int number(const Json& json) {
    if (json.is_string()) {
        return wholeNumber(json.get<std::string>());
    }
    if (!json.is_number()) {
        throw LevelFormatError(fmt::format("A number was expected, not {}", json.type_name()));
    }
    return truncateToInt(json.get<double>());
}

int count(const Json& object, const std::string& key) {
    const int value = number(member(object, key));
    // Tested after the cut to a whole number, so -0.5 counts as 0 while -1 is refused.
    if (value < 0) {
        throw LevelFormatError(fmt::format("\"{}\" is negative", key));
    }
    return value;
}

GridPosition readPosition(const Json& owner) {
    const Json& position = member(owner, "position");
    // The list is [row, column], so [2, 5] gives y = 2 and x = 5. positionJson must keep the same
    // order.
    return {.x = number(element(position, 1)), .y = number(element(position, 0))};
}

Json positionJson(GridPosition position) {
    return Json::array({position.y, position.x});
}

Dot readDot(const std::string& name, const Json& json) {
    // A bare number is accepted too: 5 becomes "5". The number 307 becomes "307", whose odd length
    // getColorsList turns into an empty list, so validate refuses it.
    const Json& color = member(json, "color");
    Dot dot{.id = wholeNumber(name),
            .position = readPosition(json),
            .color = color.is_string() ? color.get<std::string>() : std::to_string(number(color)),
            .maxNoOfLines = count(json, "max_lines")};
    const Json& partners = member(json, "valid_line_ids");
    // Partners beyond max_lines are ignored and a list that is too short throws. With max_lines 2,
    // [4, 7, 9] gives the partners 4 and 7, and [4] fails at index 1.
    for (int i = 0; i < dot.maxNoOfLines; ++i) {
        dot.validLineIds.push_back(number(element(partners, i)));
    }
    return dot;
}

/// The elements of a solution's list; one that is missing or null has none.
const Json& optionalList(const Json& object, std::string_view key) {
    // Static because callers loop over the returned reference, which a local array would not
    // outlive.
    static const Json none = Json::array();
    const Json* list = findMember(object, key);
    if (!list || list->is_null()) {
        return none;
    }
    if (!list->is_array()) {
        throw LevelFormatError(fmt::format("\"{}\" is not a list", key));
    }
    return *list;
}

SolutionLine readSolutionLine(const Json& json, const Grid& grid) {
    if (!json.is_object()) {
        throw LevelFormatError("A solution line is not a JSON object");
    }
    const auto optionalNumber = [&](std::string_view key) {
        const Json* value = findMember(json, key);
        return value ? number(*value) : 0;
    };
    SolutionLine line{.id = optionalNumber("id"), .sub_id = optionalNumber("sub_id")};
    for (const Json& point : optionalList(json, "points")) {
        line.points.push_back(number(point));
        // Checked after each point, so a bad list is given up at its first wrong entry. On a 3 by
        // 3 grid that is a tile id outside 0 to 8, or the tenth point; on a grid without cells it
        // is the first point.
        if (!grid.contains(line.points.back()) || std::ssize(line.points) > grid.tileCount()) {
            throw LevelFormatError(fmt::format("The solution line of dot {} does not fit the grid", line.id));
        }
    }
    return line;
}

}  // namespace

Level parseLevel(std::string_view text) {
    Level level;
    if (text.empty()) {
        return level;
    }
    const Json json = parseObject(text);
    level.width = count(json, "width");
    level.height = count(json, "height");
    level.noOfLines = count(json, "no_of_lines");
    const int noOfDots = count(json, "no_of_dots");
    const int noOfBridges = count(json, "no_of_bridges");
    // Checked before the dots are read, since each one is compared with the others.
    validate(level);
    // Added in 64 bits because two large counts could overflow an int. Each dot and bridge needs a
    // cell of its own, so 4 dots and 6 bridges are too many for 9 cells.
    if (noOfDots + std::int64_t{noOfBridges} > level.tileCount()) {
        throw LevelFormatError("The level has more dots and bridges than cells");
    }

    const Json& dots = member(json, "dots");
    // The loop below stops at noOfDots and does not look for end(), so this check keeps it from
    // running past the last member. Surplus members are ignored.
    if (!dots.is_object() || std::ssize(dots) < noOfDots) {
        throw LevelFormatError("\"dots\" has too few members");
    }
    for (auto dot = dots.begin(); level.noOfDots() < noOfDots; ++dot) {
        level.dots.push_back(readDot(dot.key(), dot.value()));
    }
    for (int id = 0; id < noOfBridges; ++id) {
        // Bridges are looked up under the keys "0" to noOfBridges - 1. With a count of 0 the
        // "bridges" member is not touched and may be absent.
        level.bridges.push_back({id, readPosition(member(member(json, "bridges"), std::to_string(id)))});
    }
    // Repeated now that the lists are full, because a dot may name a partner that comes after it.
    validate(level);
    return level;
}

std::string levelText(const Level& level, int indent) {
    // Starts as an object so that a level without dots is written as {}. A default Json is null,
    // which parseLevel would refuse.
    Json dots = Json::object();
    for (const Dot& dot : level.dots) {
        dots[std::to_string(dot.id)] = {{"color", dot.color},
                                        {"position", positionJson(dot.position)},
                                        {"max_lines", dot.maxNoOfLines},
                                        {"valid_line_ids", dot.validLineIds}};
    }
    Json bridges = Json::object();
    for (int i = 0; i < level.noOfBridges(); ++i) {
        // The key is the index and not the bridge's own id. If a design drops bridge 0 of two, the
        // one left still has id 1, but parseLevel looks for "0".
        bridges[std::to_string(i)]["position"] = positionJson(level.bridges[i].position);
    }
    return jsonText({{"height", level.height},
                     {"width", level.width},
                     {"no_of_lines", level.noOfLines},
                     {"no_of_dots", level.noOfDots()},
                     {"no_of_bridges", level.noOfBridges()},
                     {"dots", dots},
                     {"bridges", bridges}},
                    indent);
}

// More lenient than parseLevel about gaps: a missing or null "solution" gives no lines. A single
// bad line still throws, and the lines read before it are lost with the result.
LevelSolution parseSolution(std::string_view text, const Grid& grid) {
    LevelSolution result;
    if (text.empty()) {
        return result;
    }
    const Json json = parseObject(text);
    for (const Json& line : optionalList(json, "solution")) {
        result.solution.push_back(readSolutionLine(line, grid));
    }
    return result;
}

std::string solutionText(const LevelSolution& solution, int indent) {
    Json lines = Json::array();
    for (const SolutionLine& line : solution.solution) {
        lines.push_back({{"id", line.id}, {"sub_id", line.sub_id}, {"points", line.points}});
    }
    return jsonText(Json::object({{"solution", lines}}), indent);
}

}  // namespace pellow
