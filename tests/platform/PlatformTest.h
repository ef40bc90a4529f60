/*
 * Gives platform tests a LocalPlatform on a temporary folder, a virtual clock and a player who
 * answers only when told to. Time stands still until run moves it frame by frame, and await builds
 * on run to turn a callback into a returned value through Answers. PatientPlayer keeps the
 * callbacks it is handed, so a test ends an ad or a question by calling the stored one.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/Callback.h"
#include "base/Clock.h"
#include "base/Json.h"
#include "base/Random.h"
#include "platform/local/LocalPlatform.h"
#include "platform/local/Presenter.h"
#include "support/TempDir.h"

namespace pellow::platform {

/// A player who leaves everything open until the test answers for them.
struct PatientPlayer final : Presenter {
    void setBannerVisible(bool visible) override { bannerVisible = visible; }
    // Kept and not called; a second ad replaces the callback of the first.
    void showAd(const FullScreenAd&, Callback<> closed) override { closeAd = closed; }
    void chooseAccount(const std::string&, const std::vector<std::string>& names,
                       Callback<std::optional<std::string>> chosen) override {
        offeredNames = names;
        choose = chosen;
    }
    void showShareSheet(const SharedItem& item) override { sheets.push_back(item); }
    void ask(const Question&, Callback<bool> answered) override { reply = answered; }
    void toast(const std::string& text) override { toasts.push_back(text); }

    bool bannerVisible = false;
    Callback<> closeAd;
    std::vector<std::string> offeredNames;
    Callback<std::optional<std::string>> choose;
    std::vector<SharedItem> sheets;
    Callback<bool> reply;
    std::vector<std::string> toasts;
};

/// Collects the answers to one callback.
template <class T>
struct Answers : Owner {
    template <class Argument>
    operator Callback<Argument>() {
        // The callback holds a pointer to this collector, which must therefore stay in place while
        // answers may come.
        return {*this, [this](const T& value) { all.push_back(value); }};
    }

    std::vector<T> all;
};

class PlatformTest : public testing::Test {
protected:
    PlatformTest() { restart(); }

    void restart() {
        local.reset();
        local.emplace(options);
        // Set again each time, since the platform that knew the player is gone.
        local->setPresenter(player);
    }

    void run(Seconds length = 0.2s) {
        for (Seconds done{}; done < length; done += 20ms) {
            clock.advance(20ms);
            local->update();
        }
    }

    /// Makes a call and gives its answer, which must come later and only once.
    template <class T>
    T await(const std::function<void(Answers<T>&)>& call) {
        Answers<T> answers;
        call(answers);
        local->update();
        EXPECT_TRUE(answers.all.empty()) << "answered within the frame";
        run();
        EXPECT_EQ(answers.all.size(), 1u);
        return answers.all.at(0);
    }

    // Members are destroyed in reverse order, so the platform goes before the player, the clock
    // and the folder.
    test::TempDir folder;
    VirtualClock clock;
    GameRandom random{1};
    PatientPlayer player;
    LocalOptions options{.dataDir = folder / "data"};
    std::optional<LocalPlatform> local;
};

}  // namespace pellow::platform
