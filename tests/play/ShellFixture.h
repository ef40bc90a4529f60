#pragma once

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "play/PlayTest.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"

namespace pellow::test {

/// Runs the game in a bare scene of its own, so that the shell is tested apart from every feature.
class ShellTest : public PlayTest, public Owner {
protected:
    static constexpr int StageNumber = 99;

    void startOnStage(std::vector<std::string> settings = {}) {
        start("player", std::move(settings)).awaitStartUp();
        ScreenRegistry::instance().addScene(StageNumber, "Stage", [this](Node& scene) { stage_ = &scene; });
        game().load("Stage");
        game().wait(0.2s);
        listenToLog();
    }

    void listenToLog() {
        Log::instance().setEcho(false);
        Log::instance().setForced(true);
        Log::instance().onMessage.connect(*this, [this](LogLevel, const std::string& line) { log_ += line + "\n"; });
    }

    /// Opens a screen and lets it come to rest.
    void open(ScreenType type, std::any record = {}) {
        pushScreen(type, std::move(record));
        game().wait(1.2s);
    }

    /// A callback that adds its name, and whatever it is told, to `calls_`.
    template <class... Args>
    Callback<Args...> note(std::string name) {
        return {*this, [this, name](Args... args) { calls_.push_back((name + ... + fmt::format(" {}", args))); }};
    }
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    Node* stage_ = nullptr;
    std::string log_;
    std::vector<std::string> calls_;
};

}  // namespace pellow::test
