#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "model/Delegates.h"
#include "model/Globals.h"
#include "platform/Prefs.h"
#include "platform/local/LocalPlatform.h"
#include "services/AppManager.h"
#include "store/DatabaseManager.h"
#include "support/TempDir.h"

namespace pellow::test {

/// The game without its screens: a virtual clock (2 March 2026, 09:00 UTC), the engine, the local platform, the model
/// and the services, on the packaged data and a fresh folder. A test fails if an exception escapes a callback.
class ServicesFixture : public testing::Test, public Owner {
protected:
    ServicesFixture();
    ~ServicesFixture() override;

    /// Ends the running process, if any, and begins another. Each setting is "key=value". Devices have data folders of
    /// their own and share the cloud.
    void launch(std::vector<std::string> settings = {}, const std::string& device = "phone");
    /// Launches, runs the start-up sequence and waits until the cloud services are ready.
    void start(std::vector<std::string> settings = {}, const std::string& device = "phone");
    /// Runs frames. The default is long enough for a chain of cloud answers.
    void run(Seconds length = 0.5s);
    /// Makes an empty scene with this GameScenes number the active one.
    void enterScene(int number);

    /// Runs an operation that takes a status callback, and gives its one answer: 0 when there was none.
    int statusOf(const std::function<void(StatusCallBackDelegate)>& operation);
    /// How often the journal ("analytics", "attribution" or "crashes") holds this text as a whole JSON string.
    int logged(std::string_view journal, std::string_view text) const;
    /// Marks levels 1 to `count` as completed and saves the profile.
    void completeLevels(int count);

    static AppManager& app() { return AppManager::instance(); }
    static DatabaseManager& database() { return DatabaseManager::instance(); }
    static platform::LocalPlatform& local() { return platform::LocalPlatform::instance(); }
    /// Replaced by every save: do not keep the reference.
    static UserProfile& profile() { return *globals().userProfile; }

    TempDir folder_;
    Log log_;
    VirtualClock clock_;
    GameRandom random_{1};
    int expectedEscapes_ = 0;

private:
    struct Process;
    std::unique_ptr<Process> process_;
};

}  // namespace pellow::test
