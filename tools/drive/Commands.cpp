/*
 * Runs one line of text as a command to the driver and answers in JSON. The first word picks
 * either a report, state or look, or an entry of the Actions table, whose function takes the
 * remaining words from Arguments and calls the driver. Bad input is thrown as a DriverError from
 * wherever it is noticed, and runCommand turns it into an answer with its message. Arguments are
 * used up from left to right, so the order in which a function asks for them is the order in which
 * they are typed.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/Monkey.h"
#include "drive/Sight.h"

namespace pellow {
namespace {

/// What follows a command's name.
class Arguments {
public:
    // The text is kept trimmed here and in word(), so an empty `rest_` means that no argument is
    // left, not even blanks.
    explicit Arguments(std::string_view text) : rest_(trim(text)) {}

    bool empty() const { return rest_.empty(); }

    // Takes the text up to the first space or tab: "drag 10 20" gives "drag" and leaves "10 20".
    // It goes through rest(), so it throws when nothing is left.
    std::string word() {
        const std::string all = rest();
        const std::size_t end = std::min(all.find_first_of(" \t"), all.size());
        rest_ = trim(all.substr(end));
        return all.substr(0, end);
    }

    // Takes all that is left as one argument with its inner spaces, so a name such as "Play now"
    // needs no quotes. Afterwards nothing is left.
    std::string rest() {
        if (empty()) {
            throw DriverError("An argument is missing");
        }
        return std::exchange(rest_, {});
    }

    double number() {
        const std::string text = word();
        const auto value = parseDouble(text);
        // The comparison is negated so that it turns away NaN too, for which every comparison is
        // false.
        if (!value || !(std::abs(*value) < 1e9)) {
            throw DriverError(fmt::format("'{}' is not a usable number", text));
        }
        return *value;
    }

    int count() {
        const std::string text = word();
        const auto value = parseInt(text);
        if (!value || *value < 0) {
            throw DriverError(fmt::format("'{}' is not a whole number of 0 or more", text));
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

    // Braces evaluate from left to right, so x is read before y. The arguments of an ordinary
    // function call have no such order.
    Vec2 point() { return {number(), number()}; }

    // Counts on a copy, so the command still finds all its words. Only a surplus is caught here; a
    // missing word throws when the command asks for it.
    void requireAtMost(int words) const {
        Arguments ahead = *this;
        for (; words > 0 && !ahead.empty(); --words) {
            ahead.word();
        }
        if (!ahead.empty()) {
            throw DriverError(fmt::format("'{}' is more than the command takes", ahead.rest()));
        }
    }

private:
    std::string rest_;
};

void until(Driver& driver, Arguments& args) {
    // Each wait is a member function that takes the rest of the line, so "until text Play now"
    // waits for "Play now".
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
    // The body runs before the test, so a stroke without any cell throws for the missing argument
    // instead of reaching the driver empty.
    do {
        cells.push_back(args.count());
    } while (!args.empty());
    driver.stroke(cells);
}

void drag(Driver& driver, Arguments& args) {
    // Read in a statement of its own: with both points read inside the call, the compiler could
    // take the end first.
    const Vec2 from = args.point();
    driver.drag(from, args.point(), 0.3s);
}

void wheel(Driver& driver, Arguments& args) {
    const Vec2 at = args.point();
    driver.wheel(at, static_cast<float>(args.number()));
}

void ads(Driver& driver, Arguments& args) {
    const std::string choice = args.word();
    // Any other word is refused, as the comparison below would otherwise take a misspelt "watch"
    // for "leave".
    if (choice != "watch" && choice != "leave") {
        throw DriverError("Say 'ads watch' or 'ads leave'");
    }
    driver.watchAds(choice == "watch");
}

void gallery(Driver& driver, Arguments& args) {
    const Path folder = args.rest();
    // The faults are joined into one error, a line for each, so a single run reports them all.
    if (const auto faults = Gallery(driver).saveSheets(folder); !faults.empty()) {
        throw DriverError(join(faults, "\n"));
    }
}

// The full report: each seen node with its name, text, place and whether it can be tapped. The
// rectangle is x, y, width and height in whole pixels.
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

// The short report: texts and the names of what can be tapped, without places. A node with a text
// that can also be tapped adds to both lists. Unlike state, it includes the faults found in texts.
Json look(const Driver& driver) {
    Json answer = {{"ok", true}, {"scene", driver.scene()}, {"screens", driver.screens()}};
    // Set before the loop so that a screen without any texts answers with an empty list and not
    // with a missing key.
    answer["texts"] = Json::array();
    answer["tappable"] = Json::array();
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

// For commands whose argument may hold spaces, and for stroke, which takes as many cells as are
// given.
constexpr int AnyNumber = std::numeric_limits<int>::max();

// `mostArguments` counts words, so a point counts as two. `run` is a plain function pointer, which
// the table's lambdas convert to because they capture nothing.
struct Action {
    int mostArguments;
    void (*run)(Driver&, Arguments&);
};

// The limits are upper bounds only. "back now" is refused for the surplus word, while "tap" alone
// passes the limit and fails in rest(). With a limit of 1, rest() returns a single word.
const std::map<std::string, Action> Actions = {
    {"wait", {1, [](Driver& driver, Arguments& args) { driver.wait(args.seconds()); }}},
    {"until", {AnyNumber, until}},
    {"tap", {AnyNumber, [](Driver& driver, Arguments& args) { driver.tap(args.rest()); }}},
    {"down", {2, [](Driver& driver, Arguments& args) { driver.down(args.point()); }}},
    {"move", {2, [](Driver& driver, Arguments& args) { driver.move(args.point()); }}},
    {"up", {0, [](Driver& driver, Arguments&) { driver.up(); }}},
    {"drag", {4, drag}},
    {"wheel", {3, wheel}},
    {"scroll", {AnyNumber, [](Driver& driver, Arguments& args) { driver.scrollTo(args.rest()); }}},
    {"stroke", {AnyNumber, stroke}},
    {"solve", {0, [](Driver& driver, Arguments&) { driver.solve(); }}},
    {"back", {0, [](Driver& driver, Arguments&) { driver.back(); }}},
    {"type", {AnyNumber, [](Driver& driver, Arguments& args) { driver.type(args.rest()); }}},
    {"key", {1, [](Driver& driver, Arguments& args) { driver.key(args.rest()); }}},
    {"background", {1, [](Driver& driver, Arguments& args) { driver.background(args.seconds()); }}},
    {"set", {AnyNumber, [](Driver& driver, Arguments& args) { driver.set(args.rest()); }}},
    {"size", {1, [](Driver& driver, Arguments& args) { driver.resize(parseWindowSize(args.rest())); }}},
    {"load", {1, [](Driver& driver, Arguments& args) { driver.load(args.rest()); }}},
    {"level", {1, [](Driver& driver, Arguments& args) { driver.level(args.count()); }}},
    {"complete", {1, [](Driver& driver, Arguments& args) { driver.complete(args.count()); }}},
    {"ads", {1, ads}},
    {"open", {1, [](Driver& driver, Arguments& args) { driver.open(args.rest()); }}},
    {"shot", {AnyNumber, [](Driver& driver, Arguments& args) { driver.shot(args.rest()); }}},
    {"gallery", {AnyNumber, gallery}},
    {"restart", {0, [](Driver& driver, Arguments&) { driver.restart(); }}},
    {"monkey", {1, [](Driver& driver, Arguments& args) { Monkey(driver).play(args.count()); }}},
};

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
    // The line is parsed inside the try, so an empty one also gets an answer: its error says that
    // an argument is missing.
    try {
        Arguments args(line);
        const std::string name = args.word();
        // These two stand apart from the table because they answer with a report of their own,
        // where an action answers only that it went well.
        if (name == "state" || name == "look") {
            args.requireAtMost(0);
            return name == "state" ? state(driver) : look(driver);
        }
        const auto action = Actions.find(name);
        if (action == Actions.end()) {
            throw DriverError(fmt::format("There is no command '{}'", name));
        }
        // Checked before the action runs, so a line with too many words changes nothing.
        args.requireAtMost(action->second.mostArguments);
        action->second.run(driver, args);
        return {{"ok", true}};
    } catch (const std::exception& error) {
        // What the command did before it failed is not undone.
        return {{"ok", false}, {"error", error.what()}};
    }
}

Vec2 parseWindowSize(std::string_view text) {
    constexpr int LongestSide = 8192;
    const auto sides = split(text, "x");
    // A side that is not a number becomes 0 and so fails the check for at least 1 below.
    const int width = parseInt(sides.front()).value_or(0);
    const int height = parseInt(sides.back()).value_or(0);
    // The count is needed besides the range: for "1080" alone, front and back are the same piece
    // and both sides would pass.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > LongestSide) {
        throw DriverError(fmt::format("'{}' is not a size such as 1080x1920", text));
    }
    return {width, height};
}

}  // namespace pellow
