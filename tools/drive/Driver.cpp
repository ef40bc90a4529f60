/*
 * Runs the whole game inside the calling thread, one frame at a time, and turns each command into
 * pointer, keyboard or engine calls followed by frames. Time passes only through the virtual
 * clock: frame() moves it on by one FrameTime before the engine runs, and wait() and the until
 * family are loops around frame(). Looking goes through the nodes that Sight finds in view, so a
 * tap needs a target that a player could see. The game lives in application_, which is empty after
 * a quit; commands that need it throw DriverError then, while options_ and the error count outlive
 * it and carry over to the next start.
 */
#include "drive/Driver.h"

#include <map>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "drive/Sight.h"
#include "engine/draw/Graphics.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "model/Codes.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "model/records/Levels.h"
#include "model/records/Profile.h"
#include "platform/Settings.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalPlatform.h"
#include "puzzle/Level.h"
#include "puzzle/LevelSolution.h"
#include "services/AppManager.h"
#include "services/levels/LevelEnd.h"
#include "services/levels/LevelStart.h"
#include "store/Connection.h"
#include "store/DatabaseManager.h"
#include "ui/game/board/GridScript.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

/// Longer than any screen takes to come in.
constexpr Seconds LongestEntrance = 1.2s;

// Rounds to whole frames: 0.15 s is 9 frames at 60 a second. A length under half a frame gives 0,
// and a negative one gives a count that the callers' loops treat as nothing to do.
int framesIn(Seconds length) {
    return roundToInt(length / Driver::FrameTime);
}

// Lets a misspelt name fail at once, instead of after the full Patience of a wait that could not
// succeed.
ScreenType screenNamed(std::string_view name) {
    const auto type = ScreenRegistry::typeNamed(name);
    if (!type) {
        throw DriverError(fmt::format("There is no screen type '{}'", name));
    }
    return *type;
}

/// A node inside a scrolling view that has this name or text, in view or not.
const Node* findScrolled(const Node& node, std::string_view what) {
    // The node is tested before its children, so the outermost match in a branch wins. An inactive
    // child is passed over with everything below it.
    const Text* text = node.get<Text>();
    if (node.name() == what || (text && text->plainText() == what)) {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (const Node* match = child->active() ? findScrolled(*child, what) : nullptr) {
            return match;
        }
    }
    return nullptr;
}

// Looks up every cell before any is returned, so a stroke over a missing cell throws before the
// pointer goes down. Cell 7 is the node named "cell7".
std::vector<Vec2> cellCenters(const std::vector<int>& cells) {
    const auto seen = seenNodes();
    std::vector<Vec2> centers;
    for (const int cell : cells) {
        const std::string name = fmt::format("cell{}", cell);
        const auto match =
            std::find_if(seen.begin(), seen.end(), [&](const SeenNode& one) { return one.name() == name; });
        if (match == seen.end()) {
            throw DriverError(fmt::format("No cell {} is in view", cell));
        }
        centers.push_back(match->pixelRect().center());
    }
    return centers;
}

}  // namespace

Driver::Driver(ApplicationOptions options, DateTime utcNow) : options_(std::move(options)), clock_(utcNow) {
    restart();
}

// The game's life

void Driver::requireRunning() const {
    if (!running()) {
        throw DriverError("The game has quit");
    }
}

// Does nothing when the game has already quit, so restart() and reinstall() may call it freely.
void Driver::quit() {
    if (running()) {
        engine().shutDown();
        // Must come before the reset: errors() adds the running game's count to the earlier total
        // only while application_ holds a value. As the sum already includes the earlier total, it
        // is assigned and not added.
        earlierErrors_ = errors();
        application_.reset();
    }
}

void Driver::restart() {
    quit();
    // As the game starts.
    checkDatabaseAhead(options_);
    // Built from options_ as they stand now, which is how settings and window size changed by
    // set() and resize() reach the new run.
    application_.emplace(options_);
    // The next start must not make the same GUIDs again.
    ++options_.seed;
    frame();
}

void Driver::reinstall() {
    quit();
    const Path& folder = options_.dataDir;
    std::error_code ignored;
    // The database's side files go with it, for SQLite keeps recent writes in the -wal file and
    // they must not meet a new database.
    for (const std::string& name : {std::string(Constants::DatabaseName), std::string(Constants::DatabaseName) + "-wal",
                                    std::string(Constants::DatabaseName) + "-shm", std::string("prefs.json"),
                                    std::string("services/device.json")}) {
        // The error code keeps a file that was never written from throwing.
        std::filesystem::remove(folder / name, ignored);
    }
    restart();
}

int Driver::errors() const {
    return earlierErrors_ + (running() ? Log::instance().escapedExceptions() : 0);
}

// Time

void Driver::frame() {
    requireRunning();
    clock_.advance(FrameTime);
    // Comes before the engine's frame, so that a press on the ad's close button is there for this
    // same frame to handle.
    closeWatchedAd();
    engine().frame();
    // The game can therefore be gone when frame() returns. Loops that run several frames have to
    // check running() or let the next frame() throw.
    if (engine().quitRequested()) {
        quit();
    }
}

void Driver::closeWatchedAd() {
    const auto ad = platform::LocalPlatform::instance().localAds().openAd();
    // Counts on while an ad is open, even with watching off, and falls back to zero in a frame
    // without one. Watching that is turned on halfway through an ad thus counts the time already
    // shown.
    adShownFor_ = ad ? adShownFor_ + FrameTime : 0s;
    if (!watchesAds_ || !ad || adShownFor_ < (ad == platform::AdFormat::Rewarded ? 5.2s : 0.2s)) {
        return;
    }
    // Presses the pointer directly, because tap() would run a frame from within frame(). If the
    // button cannot be tapped yet, the time stays past the limit and the next frame tries again.
    if (const auto point = findTapPoint("closeAd")) {
        engine().pointer().press(*point);
        engine().pointer().release();
    }
}

void Driver::wait(Seconds length) {
    requireRunning();
    for (int left = framesIn(length); left > 0 && running(); --left) {
        frame();
    }
}

void Driver::until(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // Patience of 60 s allows 3600 frames, with a last test after the final one. This is game
    // time, not real time.
    for (int left = framesIn(Patience); !condition(); --left) {
        if (left == 0) {
            throw DriverError(fmt::format("Waited in vain for {}; the scene is {} and the screens are [{}]", what,
                                          scene(), join(screens(), ", ")));
        }
        frame();
    }
}

void Driver::untilScene(std::string_view name) {
    // The name alone is not enough, as the current scene may be about to be replaced.
    until([&] { return scene() == name && !engine().sceneChangePending(); }, fmt::format("the scene {}", name));
}

void Driver::untilScreen(std::string_view type) {
    // Called only for its throw on an unknown name.
    screenNamed(type);
    until([&] { return isOpen(type); }, fmt::format("the screen {}", type));
    // A screen is at rest when neither it nor its "Panel" is tweening and it stands at x 0. One
    // that is not found in the canvas counts as at rest, which ends the wait.
    const auto entering = [&] {
        const Node* screen = engine().canvas().find(type);
        const Node* panel = screen ? screen->find("Panel") : nullptr;
        return screen && (isTweening(*screen) || screen->position().x != 0 || (panel && isTweening(*panel)));
    };
    // At most 72 frames, and running out is no error, so a screen that never stops tweening does
    // not fail the command.
    for (int left = framesIn(LongestEntrance); left > 0 && isOpen(type) && entering(); --left) {
        frame();
    }
}

void Driver::untilText(std::string_view text) {
    until([&] { return shows(text); }, fmt::format("the text '{}'", text));
}

void Driver::untilTappable(std::string_view what) {
    until([&] { return canTap(what); }, fmt::format("'{}' to be tappable", what));
}

void Driver::background(Seconds length) {
    requireRunning();
    engine().setFocused(false);
    engine().setPaused(true);
    // The clock jumps in one step with no frames between, so three hours away cost no more than a
    // second. The frame at the end is the first in which the game can act on the time that passed.
    clock_.advance(length);
    engine().setPaused(false);
    engine().setFocused(true);
    frame();
}

// Looking

std::string Driver::scene() const {
    requireRunning();
    return engine().sceneName();
}

std::vector<std::string> Driver::screens() const {
    requireRunning();
    std::vector<std::string> names;
    // Without a manager the answer is an empty list, not an error.
    if (const ScreensManager* manager = ScreensManager::find()) {
        for (const ScreenType type : manager->openScreens()) {
            names.emplace_back(screenName(type));
        }
    }
    return names;
}

bool Driver::isOpen(std::string_view type) const {
    const auto open = screens();
    return std::find(open.begin(), open.end(), type) != open.end();
}

bool Driver::shows(std::string_view text) const {
    requireRunning();
    const auto seen = seenNodes();
    return std::any_of(seen.begin(), seen.end(), [&](const SeenNode& one) { return contains(one.text(), text); });
}

bool Driver::canTap(std::string_view what) const {
    requireRunning();
    return findTapPoint(what).has_value();
}

void Driver::shot(const Path& file) {
    requireRunning();
    Graphics::instance().screenshot().savePng(file);
}

// Input

void Driver::tap(std::string_view what) {
    requireRunning();
    const auto point = findTapPoint(what);
    if (!point) {
        throw DriverError(fmt::format("'{}' cannot be tapped; the scene is {} and the screens are [{}]", what, scene(),
                                      join(screens(), ", ")));
    }
    tapAt(*point);
}

void Driver::tapAt(Vec2 pixel) {
    requireRunning();
    engine().pointer().press(pixel);
    // Press and release fall before the same frame, unlike down() followed by up(), which gives
    // the press a frame of its own.
    up();
}

void Driver::down(Vec2 pixel) {
    requireRunning();
    engine().pointer().press(pixel);
    frame();
}

void Driver::move(Vec2 pixel) {
    requireRunning();
    engine().pointer().move(pixel);
    frame();
}

void Driver::up() {
    requireRunning();
    engine().pointer().release();
    frame();
}

void Driver::drag(Vec2 from, Vec2 to, Seconds length) {
    down(from);
    // At least one step, so that even a drag of no length moves to its end. The last step has a
    // share of exactly 1 and lands on `to`; 0.15 s gives 9 moves, between one frame for the press
    // and one for the release.
    const int steps = std::max(framesIn(length), 1);
    for (int step = 1; step <= steps; ++step) {
        move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    up();
}

void Driver::wheel(Vec2 pixel, float notches) {
    requireRunning();
    engine().pointer().wheel(pixel, notches);
    frame();
}

void Driver::scrollTo(std::string_view what) {
    requireRunning();
    const auto seen = seenNodes();
    // Goes from the last seen node back, so if two views hold the target, the one later in the
    // list is scrolled.
    for (auto one = seen.rbegin(); one != seen.rend(); ++one) {
        auto* view = one->node->get<ScrollView>();
        if (const Node* target = view ? findScrolled(view->content(), what) : nullptr) {
            view->scrollToNode(*target);
            return frame();
        }
    }
    throw DriverError(fmt::format("No list in view holds '{}'", what));
}

void Driver::stroke(const std::vector<int>& cells, Seconds step) {
    requireRunning();
    const auto centers = cellCenters(cells);
    for (std::size_t i = 0; i < centers.size(); ++i) {
        i == 0 ? down(centers[i]) : move(centers[i]);
        // down() and move() have already run one frame of the step: 0.15 s is that frame and 8
        // more. A step of one frame or less waits for nothing further.
        wait(step - FrameTime);
    }
    up();
}

void Driver::untilBoardReady() {
    const auto ready = [this] {
        // Once the game has quit this answers false, and the frame() that until() runs next throws
        // that it has quit.
        const GridScript* grid = running() ? GridScript::find() : nullptr;
        return grid && grid->isStartAnimFinished() && !grid->isGameCompleted() && !engine().sceneChangePending();
    };
    until(ready, "a board to play on");
}

void Driver::solve(Seconds step) {
    requireRunning();
    const auto state = globals().currentGameState;
    // Checked first, so that a scene without a board fails now and not after the wait below.
    if (scene() != "Game" || !state || state->levelSolution.empty()) {
        throw DriverError("No level with a stored solution is being played");
    }
    untilBoardReady();
    for (const SolutionLine& line : parseSolution(state->levelSolution, parseLevel(state->levelDetail)).solution) {
        stroke(line.points, step);
    }
}

void Driver::back() {
    requireRunning();
    engine().keyboard().pressBack();
    frame();
}

void Driver::type(const std::string& text) {
    requireRunning();
    if (!engine().keyboard().typing()) {
        throw DriverError("No input has the focus");
    }
    engine().keyboard().type(text);
    frame();
}

void Driver::key(std::string_view name) {
    static const std::map<std::string_view, Key> Keys = {
        {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Left", Key::Left},  {"Right", Key::Right},
        {"Home", Key::Home},           {"End", Key::End},       {"Enter", Key::Enter}};
    requireRunning();
    if (!Keys.contains(name)) {
        throw DriverError(fmt::format("There is no key '{}'", name));
    }
    engine().keyboard().press(Keys.at(name));
    frame();
}

// Short cuts

void Driver::set(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    // Only the first equals sign divides, so "a=b=c" sets a to "b=c".
    if (equals == std::string::npos) {
        throw DriverError("A setting is given as KEY=VALUE");
    }
    if (running()) {
        platform::LocalPlatform::instance().set(assignment.substr(0, equals), assignment.substr(equals + 1));
    } else {
        // Tried now, because a bad setting would make every later start fail.
        platform::Settings(packageDir() / "config/settings.json").assign(assignment);
    }
    // Reached only if nothing above threw, so a refused setting is not handed to later starts.
    options_.settings.push_back(assignment);
}

void Driver::resize(Vec2 windowSize) {
    requireRunning();
    // Kept in the options too, or a restart would go back to the earlier size.
    options_.windowSize = windowSize;
    engine().resize(windowSize);
    frame();
}

void Driver::load(std::string_view name) {
    requireRunning();
    engine().loadScene(name);
    // The load takes effect in a later frame, so a pending change is the sign that the name was
    // accepted. The test has to come before frame(), which may finish the change.
    if (!engine().sceneChangePending()) {
        throw DriverError(fmt::format("There is no scene '{}'", name));
    }
    frame();
}

void Driver::level(int levelNo) {
    if (levelNo < 1 || levelNo > Constants::MaxNormalGameLevelNo) {
        throw DriverError(fmt::format("There is no level {}", levelNo));
    }
    awaitStartUp();
    // As a player starts a level from the home screen.
    if (!startLevel({.levelNo = levelNo - 1, .orNext = true, .returnTo = "Home", .direct = true})) {
        throw DriverError(fmt::format("The database lacks level {}", levelNo));
    }
    frame();
}

void Driver::complete(int levels) {
    awaitStartUp();
    constexpr int SecondsALevel = 30;
    DatabaseManager& database = DatabaseManager::instance();
    // What a player's wins would leave behind, written through the store's own operations in one go.
    database.dbConn().transaction([&] {
        std::vector<GameLevel> solved;
        for (GameLevel& level : database.GetAllLevels()) {
            // Levels above the number keep their stored state, so a smaller number than before
            // takes nothing back.
            if (level.levelNo <= levels) {
                level.isLocked = Status::NO;
                level.status = GameLevelStatus::COMPLETED;
                level.time = SecondsALevel;
                level.score = 1'000'000 - SecondsALevel;
                level.stars = 3;
                solved.push_back(std::move(level));
            }
        }
        database.SaveGameLevels(solved);
        // Visits the last level of each whole stage: with 20 levels a stage and 124 completed, it
        // would run from 20 to 120. The stages must exist before the loop below looks them up.
        for (int levelEnd = Constants::LevelsPerStage; levelEnd <= levels; levelEnd += Constants::LevelsPerStage) {
            database.checkAndCreateStage(levelEnd);
        }
        for (const GameLevel& level : solved) {
            if (level.levelNo % Constants::LevelsPerStage != 0) {
                continue;
            }
            // A stage that is already complete is left alone, so calling this again does not clear
            // it twice.
            if (const auto stage = database.GetCurrentStage(level.id); stage && stage->isCompleted != Status::YES) {
                database.StageClear(*stage);
            }
        }
        database.UnlockLastUnPlayedGameLevel();
        // Saving the profile counts the stored levels and stages into it, and those move the islands on.
        AppManager::instance().editProfile([](UserProfile&) {});
        AppManager::instance().checkAndSetUnlockIsland();
    });
    LevelEnd::instance().copyStoredCounts();
}

void Driver::awaitStartUp() {
    until([this] { return scene() != "Splash" && scene() != "Empty" && !engine().sceneChangePending(); },
          "the game to start");
}

void Driver::open(std::string_view name) {
    // Looked up before the wait, so a wrong name does not first sit through the start.
    const ScreenType type = screenNamed(name);
    awaitStartUp();
    const ScreenRegistryRow& row = ScreenRegistry::instance().row(type);
    if (!row.sample) {
        throw DriverError(fmt::format("No feature has added the screen {}", name));
    }
    // The Game scene is entered through level(), so that a level is in play beneath the screen:
    // with 124 completed, level 125. A row without a scene opens over whatever is there.
    if (row.scene && engine().sceneNumber() != *row.scene) {
        *row.scene == GameScenes::Game ? level(globals().userProfile->normalGameLevelsCompleted + 1)
                                       : engine().loadScene(*row.scene);
        wait(LongestEntrance);
    }
    pushScreen(type, row.sample());
    frame();
    if (!isOpen(name)) {
        throw DriverError(fmt::format("The screen {} did not open", name));
    }
}

}  // namespace pellow
