/*
 * Builds a complete game process without screens inside a test, and moves it forward one frame at
 * a time. launch replaces the process, start also runs the start-up sequence, and run advances
 * clock, engine and platform together. Everything that answers later needs run before its result
 * can be checked.
 */
#include "services/ServicesFixture.h"

#include "engine/scene/Engine.h"
#include "model/Model.h"
#include "services/Services.h"

namespace pellow::test {

// The members are destroyed in reverse order, the services first and the platform last. The engine
// is shut down before that, while all of them still exist.
struct ServicesFixture::Process {
    explicit Process(platform::LocalOptions options) : platform(std::move(options)) {}
    ~Process() { engine.shutDown(); }

    platform::LocalPlatform platform;
    Engine engine;
    Model model;
    Services services;
};

ServicesFixture::ServicesFixture() {
    log_.setEcho(false);
}

ServicesFixture::~ServicesFixture() {
    // Compares for equality, so a test that throws on purpose has to state the exact number.
    EXPECT_EQ(log_.escapedExceptions(), expectedEscapes_);
}

void ServicesFixture::launch(std::vector<std::string> settings, const std::string& device) {
    // The old process must be gone before the new one is built, since the parts are reached
    // through a single instance() each.
    process_.reset();
    settings.push_back("services.dir=" + (folder_ / "cloud").string());
    process_ = std::make_unique<Process>(
        platform::LocalOptions{.dataDir = folder_ / device, .settings = std::move(settings), .recordOnly = true});
}

void ServicesFixture::start(std::vector<std::string> settings, const std::string& device) {
    launch(std::move(settings), device);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(statusOf([](auto done) { app().appStartUp(done); }), Constants::Success);
}

void ServicesFixture::run(Seconds length) {
    constexpr Seconds Frame = 25ms;
    // Rounded, so that an inexact quotient cannot lose a frame: 0.5 s / 25 ms gives 20.
    for (long frames = std::lround(length / Frame); frames > 0; --frames) {
        clock_.advance(Frame);
        process_->engine.frame();
        process_->platform.update();
    }
}

void ServicesFixture::enterScene(int number) {
    constexpr std::array Names{"Splash", "Home",       "Levels",   "Game",     "DailyChallenges",
                               "Empty",  "Tournament", "MiniGame", "MazeGame", "LevelDesigner"};
    // The number is the index into Names, and at() throws for one outside 0 to 9.
    engine().addScene(number, Names.at(number), [](Node&) {});
    engine().loadScene(number);
    run(25ms);
}

int ServicesFixture::statusOf(const std::function<void(StatusCallBackDelegate)>& operation) {
    const Owner waiting;
    std::vector<int> answers;
    operation({waiting, [&](int status) { answers.push_back(status); }});
    run();
    EXPECT_LE(answers.size(), 1u) << "answered more than once";
    return answers.empty() ? 0 : answers.front();
}

int ServicesFixture::logged(std::string_view journal, std::string_view text) const {
    // With the quotes, "event1" does not also match "event100". Lines are counted, not occurrences
    // within a line.
    const std::string quoted = fmt::format("\"{}\"", text);
    return static_cast<int>(std::ranges::count_if(local().journal(journal),
                                                  [&](const std::string& line) { return contains(line, quoted); }));
}

void ServicesFixture::completeLevels(int count) {
    database().unlockLevels(count);
    app().updateUserProfile(globals().userProfile);
}

}  // namespace pellow::test
