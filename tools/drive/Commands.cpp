#include "drive/Commands.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Sight.h"

namespace pellow {
namespace {

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(trim(text)) {}

    bool empty() const { return rest_.empty(); }

    std::string word() {
        const std::string all = rest();
        const std::size_t end = std::min(all.find_first_of(" \t"), all.size());
        rest_ = trim(all.substr(end));
        return all.substr(0, end);
    }

    std::string rest() {
        if (empty()) {
            throw DriverError("An argument is missing");
        }
        return std::exchange(rest_, {});
    }

    double number() {
        const std::string text = word();
        const auto value = parseDouble(text);
        if (!value || !(std::abs(*value) < 1e9)) {
            throw DriverError(fmt::format("'{}' is not a usable number", text));
        }
        return *value;
    }

    Seconds seconds() {
        const Seconds length(number());
        if (length < 0s) {
            throw DriverError("Time cannot run backwards");
        }
        return length;
    }

    Vec2 point() { return {number(), number()}; }

private:
    std::string rest_;
};

void until(Driver& driver, Arguments& args) {
    static const std::map<std::string, void (Driver::*)(std::string_view)> Waits = {
        {"scene", &Driver::untilScene},
        {"screen", &Driver::untilScreen},
        {"text", &Driver::untilText},
        {"tappable", &Driver::untilTappable}};
    const auto wait = Waits.find(args.word());
    if (wait == Waits.end()) {
        throw DriverError("Wait until a scene, screen, text or tappable");
    }
    (driver.*wait->second)(args.rest());
}

void stroke(Driver& driver, Arguments& args) {
    std::vector<int> cells;
    do {
        cells.push_back(roundToInt(args.number()));
    } while (!args.empty());
    driver.stroke(cells);
}

void drag(Driver& driver, Arguments& args) {
    const Vec2 from = args.point();
    driver.drag(from, args.point(), 0.3s);
}

void wheel(Driver& driver, Arguments& args) {
    const Vec2 at = args.point();
    driver.wheel(at, static_cast<float>(args.number()));
}

Json state(const Driver& driver) {
    Json answer = {{"ok", true}, {"scene", driver.scene()}, {"screens", driver.screens()}, {"nodes", Json::array()}};
    for (const SeenNode& seen : seenNodes()) {
        const Rect rect = seen.pixelRect();
        answer["nodes"].push_back(
            {{"name", seen.name()},
             {"text", seen.text()},
             {"rect", {roundToInt(rect.x), roundToInt(rect.y), roundToInt(rect.width), roundToInt(rect.height)}},
             {"tappable", seen.tapPoint().has_value()}});
    }
    answer["errors"] = driver.errors();
    return answer;
}

Json look(const Driver& driver) {
    Json answer = {{"ok", true}, {"scene", driver.scene()}, {"screens", driver.screens()}};
    for (const SeenNode& seen : seenNodes()) {
        if (!seen.text().empty()) {
            answer["texts"].push_back(seen.text());
        }
        if (seen.tapPoint()) {
            answer["tappable"].push_back(seen.name());
        }
    }
    answer["faults"] = textFaults();
    answer["errors"] = driver.errors();
    return answer;
}

using Action = void (*)(Driver&, Arguments&);

const std::map<std::string, Action> Actions = {
    {"wait", [](Driver& driver, Arguments& args) { driver.wait(args.seconds()); }},
    {"until", until},
    {"tap", [](Driver& driver, Arguments& args) { driver.tap(args.rest()); }},
    {"down", [](Driver& driver, Arguments& args) { driver.down(args.point()); }},
    {"move", [](Driver& driver, Arguments& args) { driver.move(args.point()); }},
    {"up", [](Driver& driver, Arguments&) { driver.up(); }},
    {"drag", drag},
    {"wheel", wheel},
    {"scroll", [](Driver& driver, Arguments& args) { driver.scrollTo(args.rest()); }},
    {"stroke", stroke},
    {"solve", [](Driver& driver, Arguments&) { driver.solve(); }},
    {"back", [](Driver& driver, Arguments&) { driver.back(); }},
    {"type", [](Driver& driver, Arguments& args) { driver.type(args.rest()); }},
    {"key", [](Driver& driver, Arguments& args) { driver.key(args.rest()); }},
    {"background", [](Driver& driver, Arguments& args) { driver.background(args.seconds()); }},
    {"set", [](Driver& driver, Arguments& args) { driver.set(args.rest()); }},
    {"size", [](Driver& driver, Arguments& args) { driver.resize(parseWindowSize(args.rest())); }},
    {"load", [](Driver& driver, Arguments& args) { driver.load(args.rest()); }},
    {"level", [](Driver& driver, Arguments& args) { driver.level(roundToInt(args.number())); }},
    {"complete", [](Driver& driver, Arguments& args) { driver.complete(roundToInt(args.number())); }},
    {"ads", [](Driver& driver, Arguments& args) { driver.watchAds(args.word() == "watch"); }},
    {"open", [](Driver& driver, Arguments& args) { driver.open(args.rest()); }},
    {"shot", [](Driver& driver, Arguments& args) { driver.shot(args.rest()); }},
    {"restart", [](Driver& driver, Arguments&) { driver.restart(); }},
    {"monkey", [](Driver& driver, Arguments& args) { Monkey(driver).play(roundToInt(args.number())); }},
};

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
    try {
        Arguments args(line);
        const std::string name = args.word();
        if (name == "state" || name == "look") {
            return name == "state" ? state(driver) : look(driver);
        }
        const auto action = Actions.find(name);
        if (action == Actions.end()) {
            throw DriverError(fmt::format("There is no command '{}'", name));
        }
        action->second(driver, args);
        return {{"ok", true}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Vec2 parseWindowSize(std::string_view text) {
    constexpr int LongestSide = 8192;
    const auto sides = split(text, "x");
    const int width = parseInt(sides.front()).value_or(0);
    const int height = parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > LongestSide) {
        throw DriverError(fmt::format("'{}' is not a size such as 1080x1920", text));
    }
    return {width, height};
}

}  // namespace pellow
