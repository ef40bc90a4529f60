/*
 * Opens a level with a chosen purse and lets a test stand in for the screens around it. The
 * profile is prepared before the level opens, and the accessors fetch the live singletons anew at
 * each call. A blanked screen is built empty and files the record it was given under its type;
 * recordOf reads that record back, and answer runs its callback before closing the screen, so the
 * screen must have opened before either is used.
 */
#pragma once

#include <map>

#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "ui/game/GameUIManager.h"
#include "ui/game/board/GridScript.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {

/// Plays in the Game scene. Other features' screens can be swapped for blank ones that keep the record they were given.
class GameTest : public PlayTest {
protected:
    void startAt(int levelNo, int coins = 1000) {
        start().complete(levelNo - 1);
        editProfile([=](UserProfile& player) { player.coins = coins; });
        openLevel(levelNo);
    }

    static void editProfile(const std::function<void(UserProfile&)>& edit) {
        edit(*globals().userProfile);
        AppManager::instance().updateUserProfile(globals().userProfile);
    }
    static UserProfile& profile() { return *globals().userProfile; }
    static GameState& state() { return *globals().currentGameState; }
    static GridScript& grid() { return GridScript::instance(); }
    static GameUIManager& hud() { return GameUIManager::instance(); }

    static std::vector<int> solutionLine(int index) {
        // The parsed solution is a temporary, so the points are returned as a copy.
        return parseSolution(state().levelSolution, grid().levelData()).solution.at(index).points;
    }
    void win() {
        game().solve(0.03s);
        game().wait(0.6s);
    }
    bool clockRuns() {
        game().wait(0.3s);
        const float before = grid().time();
        game().wait(0.5s);
        return grid().time() > before;
    }

    void blank(std::initializer_list<ScreenType> types) {
        for (const ScreenType type : types) {
            // A std::map keeps references to its entries valid while others are added, so each
            // Blank can hold on to its own.
            ScreenRegistry::instance().row(type).obj = [this, type] { return std::make_unique<Blank>(records_[type]); };
        }
    }
    template <class Data>
    Data recordOf(ScreenType type) {
        return std::any_cast<Data>(records_.at(type));
    }
    /// Closes a blank screen as the real one would, with this answer.
    template <class Data, class... Answer>
    void answer(ScreenType type, Answer... answer) {
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(isScreenOpen(type));
        recordOf<Data>(type).onPop(answer...);
        popScreen(type);
        game().wait(0.4s);
    }

private:
    class Blank : public IScreen {
    public:
        explicit Blank(std::any& record) : record_(record) {}
        void Init(const std::any& data) override { record_ = data; }

    private:
        void build() override {}
        std::any& record_;
    };

    std::map<ScreenType, std::any> records_;
};

}  // namespace pellow::test
