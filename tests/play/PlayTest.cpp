/*
 * Holds at most one running game and gives tests short ways to steer it and read its screen. A
 * start first stops the earlier game, which checks its error count and hands its true time on, so
 * the next player begins at the date the last one reached. The folder belongs to the test and
 * outlasts the drivers, so a player who is started again finds the same data.
 */
#include "play/PlayTest.h"

#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "drive/Bands.h"
#include "drive/Commands.h"
#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {

PlayTest::~PlayTest() {
    stop();
}

// Does nothing when no game runs, so a start and the destructor can both call it freely.
void PlayTest::stop() {
    if (driver_) {
        driver_->quit();
        EXPECT_EQ(driver_->errors(), 0) << "An exception escaped inside the game; its log line is above";
        // Read before the reset, which destroys the driver together with its clock.
        now_ = driver_->clock().trueUtcNow();
        driver_.reset();
    }
}

Driver& PlayTest::start(const std::string& player, std::vector<std::string> settings) {
    stop();
    // Goes in front, so the caller's own settings follow it.
    settings.insert(settings.begin(), "services.dir=" + (folder_ / "services").string());
    // Far apart, because the driver counts the seed up at each restart.
    const std::uint64_t seed = seed_.value_or(1000 * ++starts_);
    driver_.emplace(
        ApplicationOptions{
            .dataDir = dataDir(player), .windowSize = {540, 960}, .seed = seed, .settings = std::move(settings)},
        now_);
    game().watchAds(true);
    return game();
}

Driver& PlayTest::startOnHome(int levelsCompleted, const std::string& player, std::vector<std::string> settings) {
    start(player, std::move(settings)).complete(levelsCompleted);
    game().load("Home");
    game().wait(1.5s);
    for (const ScreenType type : ScreensManager::instance().openScreens()) {
        popScreen(type);
    }
    game().wait(0.5s);
    return game();
}

void PlayTest::openLevel(int levelNo) {
    game().level(levelNo);
    game().untilBoardReady();
}

std::vector<std::string> PlayTest::tallWindowFaults() {
    constexpr float MostBand = 120;
    std::vector<std::string> faults = Gallery::widenedGaps(game());
    BandFaults bands = bandFaults(MostBand, Gallery::addedHeight());
    std::ranges::move(bands.between, std::back_inserter(faults));
    std::ranges::move(bands.atFoot, std::back_inserter(faults));
    return faults;
}

std::vector<std::string> PlayTest::textsIn(std::string_view name) {
    const std::vector<SeenNode> seen = seenNodes();
    // Searches from the back, because nodes come in drawing order and the last match lies in
    // front.
    const auto holder =
        std::ranges::find_if(seen.rbegin(), seen.rend(), [&](const SeenNode& s) { return s.name() == name; });
    std::vector<std::string> texts;
    for (const SeenNode& node : seen) {
        bool inside = false;
        // Climbs from the node itself, so the holder's own text counts too. Without a holder the
        // loop never runs and the result stays empty.
        for (const Node* up = node.node; up && !inside && holder != seen.rend(); up = up->parent()) {
            inside = up == holder->node;
        }
        if (inside && !node.text().empty()) {
            texts.push_back(node.text());
        }
    }
    return texts;
}

void PlayTest::tap(std::string_view what) {
    game().untilTappable(what);
    game().tap(what);
}

void PlayTest::play(std::string_view commands) {
    for (const std::string& line : split(commands, "\n")) {
        if (trim(line).empty()) {
            continue;
        }
        const Json answer = runCommand(game(), line);
        // The first command that fails ends the script, and the exception names it.
        if (!answer["ok"].get<bool>()) {
            throw DriverError(trim(line) + ": " + answer["error"].get<std::string>());
        }
    }
}

}  // namespace pellow::test
