/*
 * Gives tests of the social screens the local cloud, the player's profile and the open screens,
 * and turns the leaderboard on top into plain text. The readers look that leaderboard up anew
 * through ranking(), so their result belongs to the moment of the call.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "model/Globals.h"
#include "platform/SignIn.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalPlatform.h"
#include "play/PlayTest.h"
#include "ui/shell/ScreensManager.h"
#include "ui/social/RankingView.h"

namespace pellow::test {

/// For the screens that show other players.
class SocialFixture : public PlayTest, public Owner {
protected:
    using Lines = std::vector<std::string>;

    static platform::LocalDocumentStore& cloud() { return platform::LocalPlatform::instance().localDocuments(); }
    static UserProfile& profile() { return *globals().userProfile; }

    // The screen must be open, since its pointer is dereferenced. If it is not a T, the cast
    // throws std::bad_cast.
    template <class T = IScreen>
    static T& screen(ScreenType type) {
        return dynamic_cast<T&>(*ScreensManager::instance().screen(type));
    }

    void signInToFacebook() {
        // The answer is ignored, as isLoggedIn() decides below. The request needs an owner, which
        // the fixture itself is.
        platform::facebook().signIn({*this, [](const auto&) {}});
        play("wait 0.5\n type Robin\n key Enter\n wait 0.5");
        ASSERT_TRUE(platform::facebook().isLoggedIn());
    }

    // What the leaderboard on top shows. A row reads "rank name score".

    static RankingView& ranking() {
        const auto open = ScreensManager::instance().openScreens();
        // Goes from the end of the list, so that the topmost leaderboard wins when several are
        // open.
        for (auto type = open.rbegin(); type != open.rend(); ++type) {
            if (auto* view = screen(*type).node().getInChildren<RankingView>()) {
                return *view;
            }
        }
        throw DriverError("No leaderboard is open");
    }

    static std::string textOf(const ListviewItem& row) {
        return row.indexText->text() + " " + row.leftText1->text() + " " + row.rightText1->text();
    }

    static Lines listed() {
        Lines rows;
        for (const ListviewItem* row : ranking().list().itemList()) {
            // The list can hold rows that are switched off, which the player does not see.
            if (row->node().active()) {
                rows.push_back(textOf(*row));
            }
        }
        return rows;
    }

    /// The names.
    static Lines podium() {
        Lines names;
        for (const char* place : {"firstPlace", "secondPlace", "thirdPlace"}) {
            // An empty place is left out, so there can be fewer than three names.
            if (const Node& slot = *ranking().node().find(place); slot.active()) {
                names.push_back(slot.child(1).get<Text>()->text());
            }
        }
        return names;
    }

    /// "rank score"; empty while it is parked.
    static std::string ownRow() {
        const ListviewItem& row = ranking().userLb();
        return row.node().active() ? row.indexText->text() + " " + row.rightText1->text() : "";
    }
};

}  // namespace pellow::test
