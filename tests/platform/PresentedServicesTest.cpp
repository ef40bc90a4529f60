/*
 * Plays both sides of the services that put something before the player: a test makes a request
 * and then answers it as the player would. The request leaves its answer function in `player`
 * (choose, reply or closeAd), and the test takes it out and calls it, so the request has to come
 * first. Settings changed with local->set bring about failures, missing ads or a lost connection,
 * and stay in force until they are set again. restart() begins the platform anew, to check what
 * outlasts it or to apply changed options.
 */
#include "platform/PlatformTest.h"
#include "platform/SignIn.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalSharing.h"

namespace pellow::platform {
namespace {

using testing::ElementsAre;

class SignInTest : public PlatformTest {
protected:
    SignInResult signInAs(SignIn& provider, std::optional<std::string> name) {
        return await<SignInResult>([&](auto& done) {
            provider.signIn(done);
            // Emptied as it is called, so that a later sign-in cannot be answered with this one's
            // function. No name means that the player cancels.
            std::exchange(player.choose, nullptr)(name);
        });
    }
};

TEST_F(SignInTest, ALoginOutlastsARestartAndANameAlwaysGivesTheSameAccount) {
    const Account ada = signInAs(facebook(), "Ada").account;
    restart();
    const auto me = await<Result<std::string>>([](auto& done) { facebook().graph("me?fields=name", done); });
    EXPECT_EQ(parseJson(me.value), Json({{"name", "Ada"}, {"id", ada.id}}));
    EXPECT_FALSE(google().isLoggedIn());

    facebook().signOut();
    EXPECT_FALSE(facebook().isLoggedIn());
    EXPECT_NE(signInAs(facebook(), "Bo").account.id, ada.id);
    // Bo's dialog offered the one name used before it. Checked ahead of the next sign-in, which
    // asks for a name again.
    EXPECT_THAT(player.offeredNames, ElementsAre("Ada"));
    // Neither case nor surrounding spaces make another account.
    EXPECT_EQ(signInAs(facebook(), " ada ").account.id, ada.id);
}

TEST_F(SignInTest, CancelAndFailureLeaveThePlayerSignedOut) {
    EXPECT_EQ(signInAs(google(), std::nullopt).completion, Completion::Cancelled);
    // Fails although a name is given; the next test sets device.android to false first and gets an
    // account from the same call.
    EXPECT_EQ(signInAs(apple(), "Ada").completion, Completion::Failed);
    local->set("signIn.fail", "true");
    EXPECT_EQ(signInAs(google(), "Ada").completion, Completion::Failed);
    EXPECT_FALSE(google().isLoggedIn() || apple().isLoggedIn());
}

TEST_F(SignInTest, DisconnectingRevokesTheCredential) {
    local->set("device.android", "false");
    const auto stateOf = [&](const std::string& id) {
        return await<Result<CredentialState>>([&](auto& done) { apple().credentialState(id, done); }).value;
    };
    const std::string id = signInAs(apple(), "Ada").account.id;
    EXPECT_EQ(stateOf(id), CredentialState::Authorized);
    apple().disconnect();
    // The id stays known after the disconnect: it is Revoked, while an id that never signed in is
    // NotFound.
    EXPECT_EQ(stateOf(id), CredentialState::Revoked);
    EXPECT_EQ(stateOf("unknown"), CredentialState::NotFound);
}

TEST_F(SignInTest, ALinkShareIsDoneCancelledOrFailed) {
    const auto share = [&](bool reply) {
        return await<LinkShareResult>([&](auto& done) {
                   facebook().shareLink({"https://example.org"}, done);
                   std::exchange(player.reply, nullptr)(reply);
               })
            .completion;
    };
    EXPECT_EQ(share(true), Completion::Done);
    EXPECT_EQ(share(false), Completion::Cancelled);
    local->set("online", "false");
    // Offline, the share fails even though the player's reply is yes.
    EXPECT_EQ(share(true), Completion::Failed);
}

class AdsTest : public PlatformTest {
protected:
    AdsTest() {
        AdEvents& events = ads().events(AdFormat::Rewarded);
        const auto note = [&](auto& signal, const char* name) {
            // The connection outlives the constructor, so `name` is captured by value; a reference
            // to note's parameter would dangle.
            signal.connect(player, [this, name](const auto&) { heard.emplace_back(name); });
        };
        note(events.loadFailed, "loadFailed");
        note(events.displayed, "displayed");
        note(events.displayFailed, "displayFailed");
        note(events.rewardReceived, "reward");
        note(events.hidden, "hidden");
        // Comes after the connections, so that no event of the start is missed.
        ads().initialize({});
    }

    /// What the game hears of a video that the player closes after this long.
    std::vector<std::string> watchFor(Seconds length) {
        ads().load(AdFormat::Rewarded, "unit");
        // Lets the load finish, or fail, before the ad is shown.
        run();
        ads().show(AdFormat::Rewarded);
        run(length);
        std::exchange(player.closeAd, nullptr)();
        run();
        // One load serves one showing, whether it succeeded or not.
        EXPECT_FALSE(ads().isReady(AdFormat::Rewarded));
        // Empties the list too, so that each call answers its own events alone.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    EXPECT_THAT(watchFor(4.8s), ElementsAre("displayed", "hidden"));
    EXPECT_THAT(watchFor(30s), ElementsAre("displayed", "reward", "hidden"));
    local->set("ads.fail", "true");
    EXPECT_THAT(watchFor(6s), ElementsAre("displayFailed"));
    // ads.fail is still true here. Without a fill the load fails as well, and showing what was
    // never loaded adds the second event.
    local->set("ads.fill", "false");
    EXPECT_THAT(watchFor(6s), ElementsAre("loadFailed", "displayFailed"));
}

TEST_F(AdsTest, TheBannerShowsOnceItIsWantedAndFilled) {
    local->set("ads.fill", "false");
    ads().createBanner("unit");
    ads().setBannerVisible(true);
    run();
    EXPECT_FALSE(player.bannerVisible);
    local->set("ads.fill", "true");
    // Nothing asks for the banner again, so it has to retry by itself within these 11 seconds.
    run(11s);
    EXPECT_TRUE(player.bannerVisible);
    // Offline, a banner that was shown has no fill.
    local->set("online", "false");
    run();
    EXPECT_FALSE(player.bannerVisible);
    local->set("online", "true");
    run();
    EXPECT_TRUE(player.bannerVisible);
    ads().setBannerVisible(false);
    run();
    EXPECT_FALSE(player.bannerVisible);
}

TEST_F(PlatformTest, OnlyRealWebAndMailLinksReachTheDesktop) {
    std::vector<std::string> opened;
    // Records the link and reports success: emplace_back returns the new string, which is not
    // empty.
    options.openUrl = [&](const std::string& url) { return !opened.emplace_back(url).empty(); };
    // The list is kept over both passes. The first adds the two real links, and the second, which
    // only records, must add nothing to them.
    for (const bool recordOnly : {false, true}) {
        options.recordOnly = recordOnly;
        restart();
        for (const char* url : {"https://example.org/a", "mailto:a@example.org?subject=x", "file:///etc/passwd",
                                "fb://page/1", "https://pellow.invalid/terms", "mailto:a@pellow.invalid?subject=x"}) {
            sharing().openUrl(url);
        }
        EXPECT_THAT(opened, ElementsAre("https://example.org/a", "mailto:a@example.org?subject=x"));
        EXPECT_EQ(std::exchange(player.toasts, {}).size(), 2u);
        // All six are recorded, also those held back, and the record starts empty after a restart:
        // 6 in the second pass, not 12.
        EXPECT_EQ(local->localSharing().openedUrls().size(), 6u);
    }
}

TEST_F(PlatformTest, TheShareSheetKeepsItsOwnCopyOfThePicture) {
    replaceFile(folder / "shareImage.jpg", "first");
    sharing().share({.text = "Look", .file = folder / "shareImage.jpg"});
    replaceFile(folder / "shareImage.jpg", "second");
    EXPECT_EQ(readFile(player.sheets.at(0).file), "first");
    EXPECT_EQ(player.sheets.at(0).text, "Look");
}

TEST_F(PlatformTest, AReviewTicketServesOneLaunch) {
    const std::string ticket = await<Result<std::string>>([](auto& done) { review().request(done); }).value;
    const auto launch = [&] {
        return await<Outcome>([&](auto& done) {
            review().launch(ticket, done);
            std::exchange(player.reply, nullptr)(true);
        });
    };
    EXPECT_TRUE(launch().ok());
    // The same ticket fails the second time, though the player replies yes again.
    EXPECT_FALSE(launch().ok());
}

}  // namespace
}  // namespace pellow::platform
