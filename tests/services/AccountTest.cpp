/*
 * Drives sign-in, sign-out, the cloud copy of the profile and granted restores through app(), on
 * top of the local document store, HTTP and providers. A test starts a device, acts, lets pending
 * work finish with run() or statusOf(), and then compares the profile in memory, the database, the
 * preferences and the cloud document. Devices keep separate local data but share the cloud, which
 * is how a tablet meets an account made on a phone. Settings such as online or cloud.fail inject
 * faults, and clock_ is advanced to make writes due or documents expire.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "model/EventBusManager.h"
#include "platform/Http.h"
#include "platform/SignIn.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalHttp.h"
#include "services/ServicesFixture.h"
#include "services/account/GoogleSignInManager.h"
#include "store/Connection.h"

namespace pellow {
namespace {

using Constants::Failure;
using Constants::Success;

class AccountTest : public test::ServicesFixture {
protected:
    // An absent document comes back as null JSON, so tests can ask is_null() after a deletion or
    // an expiry.
    static Json document(const std::string& userId, const char* collection = "UserProfile") {
        const auto found = local().localDocuments().read(collection, userId);
        return found.exists() ? *found.data : Json();
    }

    // Takes the ordinary update path, which is held to one cloud write a day; upload() takes the
    // direct save, which also writes on the same day.
    void setCoins(int coins) {
        profile().coins = coins;
        app().updateUserProfile(globals().userProfile);
        run();
    }

    void upload() { app().saveUserProfile(globals().userProfile, UserUpdateEndPoint::LB); }

    /// Places a grant in the cloud and tells whether the game finds it.
    bool offer(const Json& grant) {
        local().localDocuments().write("UserDataRestore", profile().userId, grant);
        return grantIsWaiting();
    }

    // The callback writes to a local variable, so run() has to deliver the answer before the
    // method returns. No answer counts as no grant.
    bool grantIsWaiting() {
        bool waiting = false;
        app().GetDataRestoreStatus({*this, [&](bool answer) { waiting = answer; }});
        run();
        return waiting;
    }

    // Google takes two steps: the manager yields a result, and onGoogleLogin finishes with the
    // account in it. The inner callback holds a copy of done because it may run after the
    // surrounding lambda has returned.
    int signIn(std::string_view loginType) {
        return statusOf([&](StatusCallBackDelegate done) {
            if (loginType == LoginTypes::Facebook) {
                app().linkFacebookUser(done);
            } else if (loginType == LoginTypes::Apple) {
                app().linkAppleAccount(done);
            } else {
                GoogleSignInManager::instance().signInWithGoogle({*this, [done](const platform::SignInResult& result) {
                                                                      app().onGoogleLogin(&result.account, done);
                                                                  }});
            }
        });
    }

    // FacebookLogout ends the session of whichever provider was used; tests below call it for
    // guests, Apple and Google too.
    int signOut() {
        return statusOf([](auto done) { app().FacebookLogout(done); });
    }
};

TEST_F(AccountTest, TheCloudCopyFollowsOnceADayAndHoldsNoTokens) {
    start();
    EXPECT_EQ(document(profile().userId)["coins"], 100);
    profile().pushDeviceToken = "push";
    profile().fbAccessToken = "token";
    setCoins(7);
    EXPECT_EQ(document(profile().userId)["coins"], 100);

    clock_.advance(25h);
    // A write that is due waits for the foreground, and the attempt in the background does not use
    // it up: 8 does not arrive, 9 does at once.
    globals().IsAppInFG = false;
    setCoins(8);
    EXPECT_EQ(document(profile().userId)["coins"], 100);
    globals().IsAppInFG = true;
    setCoins(9);
    const Json copy = document(profile().userId);
    EXPECT_EQ(copy["coins"], 9);
    EXPECT_EQ(copy["fbAccessToken"], "");
    // copy is const, and [] on a const object must not be given an absent key, so contains() asks
    // instead.
    EXPECT_FALSE(copy.contains("pushDeviceToken"));

    clock_.advance(24h * 15);
    EXPECT_TRUE(document(profile().userId).is_null());
}

TEST_F(AccountTest, AnotherPlayersProfileIsReadFromTheCloud) {
    start();
    local().localDocuments().write("UserProfile", "ann", {{"userId", "ann"}, {"firstName", "Ann"}});
    std::vector<std::string> names;
    for (const char* id : {"ann", "nobody"}) {
        app().getPlayerProfile(id, {*this, [&](int status, const UserProfilePtr& player) {
                                        names.push_back(status == Success ? player->firstName : "failed");
                                    }});
    }
    run();
    EXPECT_THAT(names, testing::ElementsAre("Ann", "failed"));
}

TEST_F(AccountTest, ADeletedDocumentStaysDeleted) {
    start();
    // Saves while the removal may still be under way, since such a save could bring the document
    // back.
    const auto remove = [](auto done) {
        app().removeMyData(done);
        app().saveUserProfile(globals().userProfile, UserUpdateEndPoint::LB);
    };
    local().set("online", "false");
    EXPECT_EQ(statusOf(remove), Failure);
    local().set("online", "true");
    // After a failed removal the profile must stay savable; after a successful one even a due
    // write leaves the cloud empty.
    profile().coins = 5;
    upload();
    EXPECT_EQ(document(profile().userId)["coins"], 5);

    EXPECT_EQ(statusOf(remove), Success);
    clock_.advance(25h);
    setCoins(6);
    EXPECT_TRUE(document(profile().userId).is_null());
    EXPECT_EQ(logged("analytics", "Remove Me"), 1);
}

TEST_F(AccountTest, HidingReachesTheCloudAtOnceOrWithTheNextSave) {
    start();
    app().updateHideMeStatus(Status::YES);
    EXPECT_EQ(document(profile().userId)["hideMe"], Status::YES);

    local().set("cloud.fail", "true");
    app().updateHideMeStatus(Status::NO);
    run();
    local().set("cloud.fail", "false");
    // The failed change stays pending: this save carries it up although the day's write has been
    // used.
    setCoins(1);
    EXPECT_EQ(document(profile().userId)["hideMe"], Status::NO);
    EXPECT_EQ(logged("analytics", "Hide_Me"), 1);
}

TEST_F(AccountTest, TheLocationDecidesWhetherPrivacyChoicesApply) {
    start({"online=false"});
    const auto locate = [](const char* body) {
        app().getIPLocationCallback({.status = 200, .body = body});
        return app().isPrivacyApplied();
    };
    // Both bodies are tried, since || goes on after a false. A lookup that failed and a text that
    // is not JSON leave the country unknown.
    EXPECT_FALSE(locate(R"({"status":"fail"})") || locate("<html>"));
    EXPECT_EQ(profile().country, "UnKnown");
    EXPECT_TRUE(locate(R"({"country":"France"})"));
    EXPECT_FALSE(locate(R"({"country":"United States","regionName":"Texas"})"));
    // Within the United States the region decides.
    EXPECT_TRUE(locate(R"({"country":"United States","regionName":"Virginia"})"));
}

TEST_F(AccountTest, OneLocationRequestAtATimeAndOnlyAWithdrawnConsentIsCounted) {
    start({"location.country=Kenya"});
    // Forgets what start() may have found, so Kenya must come from the request below. That one is
    // still open at the second call, which therefore adds none.
    profile().country = Constants::UnknownCountry;
    const int requests = local().localHttp().requestCount();
    app().getIPLocation();
    app().getIPLocation();
    EXPECT_EQ(local().localHttp().requestCount(), requests + 1);
    run();
    EXPECT_EQ(database().GetUserProfile()->country, "Kenya");

    app().updateConsentStatus(Status::YES);
    // Granting consent logs nothing; withdrawing it brings the sum over both logs to 2.
    EXPECT_EQ(logged("analytics", "ADC_OFF") + logged("attribution", "ADC_OFF"), 0);
    app().updateConsentStatus(Status::NO);
    EXPECT_EQ(database().GetUserProfile()->adConsent, Status::NO);
    EXPECT_EQ(logged("analytics", "ADC_OFF") + logged("attribution", "ADC_OFF"), 2);
}

TEST_F(AccountTest, FacebookIdsAreStoredEncryptedNeverLoggedAndDamagedOnesReadAsEmpty) {
    start();
    std::vector<std::string> lines;
    Owner listening;
    Log::instance().onMessage.connect(listening,
                                      [&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    ASSERT_EQ(signIn(LoginTypes::Facebook), Success);
    const std::string clearId = platform::facebook().account()->id;
    EXPECT_THAT(*database().GetUserProfile()->facebookId, testing::EndsWith("=="));
    EXPECT_EQ(app().getFacebookId(profile().facebookId), clearId);
    const std::string scopedId = prefs().getString("App_Scoped_id");
    EXPECT_THAT(scopedId, testing::EndsWith("=="));
    EXPECT_EQ(app().getFacebookId(scopedId), clearId);
    EXPECT_THAT(readFile(folder_ / "phone" / "prefs.json").value(), testing::Not(testing::HasSubstr(clearId)));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr(clearId))));
    // A plain number passes through unchanged, while text that has the cipher's ending but cannot
    // be decrypted gives an empty id.
    EXPECT_EQ(app().getFacebookId("12345"), "12345");
    EXPECT_EQ(app().getFacebookId("not a cipher=="), "");

    // As an older version left it.
    prefs().setString("App_Scoped_id", "12345");
    app().checkAndSetAppScopeId();
    EXPECT_EQ(app().getFacebookId(prefs().getString("App_Scoped_id")), "12345");
}

TEST_F(AccountTest, SigningOutStartsOverAndSigningInBringsEverythingBack) {
    start();
    signIn(LoginTypes::Facebook);
    completeLevels(35);
    // Set after the sign-in, so sign-out has to bring the coins to the cloud before it starts over
    // with a new guest.
    setCoins(777);
    const std::string account = profile().userId;
    int loggedOut = 0;
    EventBusManager::subscribe(EvtType::UserLoggedOut, *this, [&] { ++loggedOut; });
    globals().currentGameState->levelNo = 35;

    EXPECT_EQ(signOut(), Success);
    EXPECT_EQ(globals().currentGameState->levelNo, 0) << "the level belonged to the account";
    EXPECT_NE(profile().userId, account);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 0);
    EXPECT_FALSE(platform::facebook().isLoggedIn());
    EXPECT_EQ(loggedOut, 1);

    EXPECT_EQ(signIn(LoginTypes::Facebook), Success);
    EXPECT_EQ(profile().userId, account);
    EXPECT_EQ(profile().coins, 777);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 35);
    EXPECT_EQ(prefs().getInt("FBRewardReceived"), 100);
}

TEST_F(AccountTest, NothingIsWipedUnlessTheCloudHasTheProfile) {
    start();
    signIn(LoginTypes::Facebook);
    completeLevels(35);
    // A sign-out replaces the profile with a new guest, so it has to fail before it touches the
    // database or the Facebook session.
    for (const char* trouble : {"online=false", "cloud.fail=true", "cloud.available=false"}) {
        start({trouble});
        EXPECT_EQ(signOut(), Failure) << trouble;
        EXPECT_EQ(database().GetUserProfile()->normalGameLevelsCompleted, 35);
        EXPECT_TRUE(platform::facebook().isLoggedIn());
    }
}

TEST_F(AccountTest, AnAppleAccountThatWasRevokedBecomesAGuestAtTheNextStart) {
    start();
    EXPECT_EQ(signIn(LoginTypes::Apple), Failure) << "Android has no Sign in with Apple";
    start({"device.android=false"});
    ASSERT_EQ(signIn(LoginTypes::Apple), Success);
    start({"device.android=false"});
    EXPECT_EQ(profile().loginType, LoginTypes::Apple);

    // launch() comes first so that the account can be revoked before start() finds out about it.
    launch({"device.android=false"});
    platform::apple().disconnect();
    start({"device.android=false"});
    EXPECT_EQ(profile().loginType, LoginTypes::Non);
}

TEST_F(AccountTest, AGrantIsAppliedOnceAndHeldToTheLevelsThatExist) {
    start();
    EXPECT_FALSE(grantIsWaiting());
    ASSERT_TRUE(offer({{"coins", 500}}));
    local().set("cloud.fail", "true");
    EXPECT_TRUE(grantIsWaiting()) << "A grant once found is not asked for again";
    local().set("cloud.fail", "false");
    app().ApplyDataRestore();
    // The second call must add nothing: 100 + 500 = 600, not 1100.
    app().ApplyDataRestore();
    EXPECT_EQ(profile().coins, 600);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 0);
    EXPECT_FALSE(grantIsWaiting());

    // A new grant for the same player is found although an earlier one was applied, and its 9000
    // levels are cut to the highest that exists.
    ASSERT_TRUE(offer({{"normalLevelsPlayed", 9000}}));
    app().ApplyDataRestore();
    EXPECT_EQ(profile().normalGameLevelsCompleted, Constants::MaxNormalGameLevelNo);
}

TEST_F(AccountTest, AGameRestoreRaisesTheProgressOfAPlayerWhoHasSome) {
    start();
    completeLevels(3);
    // 60 is the level to reach, not a number to add: 3 completed levels become 60, not 63.
    app().generateSaveGame(60, 4);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 60);
    EXPECT_EQ(profile().dailyChallengeCompleted, 4);
}

TEST_F(AccountTest, AGrantDoesNotPassToTheNextPlayer) {
    start();
    const std::string account = profile().userId;
    ASSERT_TRUE(offer({{"coins", 500}}));
    ASSERT_EQ(signOut(), Success);
    app().ApplyDataRestore();
    EXPECT_FALSE(grantIsWaiting());
    EXPECT_EQ(profile().coins, 100);
    // The grant stays in the cloud under the old id, unapplied and whole.
    EXPECT_EQ(document(account, "UserDataRestore")["coins"], 500);
}

/// What holds for each of the three providers.
class SignInTest : public AccountTest, public testing::WithParamInterface<std::string> {
protected:
    // Not Android, because Apple sign-in fails there. A test can put one fault in the place of the
    // default setting.
    void startOn(const std::string& device, const char* setting = "online=true") {
        start({"device.android=false", setting}, device);
    }

    /// Makes the account on a phone, with this many levels, and gives its id.
    std::string createAccount(int levels) {
        startOn("phone");
        completeLevels(levels);
        setCoins(777);
        EXPECT_EQ(signIn(GetParam()), Success);
        return profile().userId;
    }
};

TEST_P(SignInTest, TheFirstSignInMakesTheGuestTheAccount) {
    startOn("phone");
    const std::string guest = profile().userId;
    int loggedIn = 0;
    EventBusManager::subscribe(EvtType::UserLoggedIn, *this, [&] { ++loggedIn; });

    EXPECT_EQ(signIn(GetParam()), Success);

    // No cloud account exists yet, so the guest's id becomes the account's and nothing is
    // replaced.
    EXPECT_EQ(profile().userId, guest);
    EXPECT_EQ(profile().firstName, "Player");
    EXPECT_EQ(document(guest)["loginType"], GetParam());
    EXPECT_EQ(globals().fbLoginProgressPercentage, 100);
    EXPECT_FALSE(prefs().hasKey("FBRewardReceived"));
    EXPECT_EQ(loggedIn, 1);

    // The social network's own id for the player goes with a social account only.
    prefs().setString("App_Scoped_id", "scoped");
    upload();
    run();
    EXPECT_EQ(app().getFacebookId(document(guest).value("FbScopedId", "")),
              GetParam() == LoginTypes::Facebook ? "scoped" : "");
}

TEST_P(SignInTest, ASecondDeviceFindsTheProgressEvenWhenItsDailyWriteIsDue) {
    const std::string account = createAccount(120);
    startOn("tablet");
    // The cloud copy holds no device token, so taking over the account must not leave this device
    // without one.
    profile().pushDeviceToken = globals().PushDeviceToken = "tablet token";
    completeLevels(40);
    // Makes the tablet's daily write due. If the guest were written under the provider's login
    // type, the query at the end would find two documents.
    clock_.advance(25h);

    EXPECT_EQ(signIn(GetParam()), Success);

    EXPECT_EQ(profile().userId, account);
    EXPECT_EQ(profile().coins, 777);
    EXPECT_FALSE(isNullOrEmpty(profile().pushDeviceToken));
    EXPECT_EQ(database().GetLastCompletedGameLevel()->levelNo, 120);
    EXPECT_EQ(
        local().localDocuments().select(platform::Query{"UserProfile"}.whereEqual("loginType", GetParam())).size(), 1u);
}

TEST_P(SignInTest, APlayerWhoIsBackAfterAMonthHasEverythingAndACloudCopyAgain) {
    const std::string account = createAccount(120);
    clock_.advance(30 * 24h);
    ASSERT_TRUE(document(account).is_null());

    // The cloud document is gone, so the phone's own data has to restore it when the app starts.
    startOn("phone");
    run(2s);

    EXPECT_EQ(profile().userId, account);
    EXPECT_EQ(profile().loginType, GetParam());
    EXPECT_EQ(profile().coins, 777);
    EXPECT_EQ(document(account)["normalGameLevelsCompleted"], 120);
}

TEST_P(SignInTest, AnAccountMadeWhileTheDocumentHadExpiredDoesNotHideTheRealOne) {
    const std::string account = createAccount(120);
    Json twin = document(account);
    twin["userId"] = "0";  // The store gives it first.
    twin["normalGameLevelsCompleted"] = 2;
    local().localDocuments().write("UserProfile", "0", twin);
    ASSERT_EQ(signOut(), Success);

    // Taking the first match would give the twin's 2 levels.
    EXPECT_EQ(signIn(GetParam()), Success);

    EXPECT_EQ(profile().userId, account);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 120);
}

TEST_P(SignInTest, AGuestWhoIsNotBehindKeepsTheirProgressExceptWithGoogle) {
    const std::string account = createAccount(40);
    startOn("tablet");
    // Both sides now have 40 levels. On such a tie Google takes the cloud's 777 coins and the
    // others keep the tablet's 100, but all take over the account's id.
    completeLevels(40);
    EXPECT_EQ(signIn(GetParam()), Success);
    EXPECT_EQ(profile().userId, account);
    EXPECT_EQ(profile().coins, GetParam() == LoginTypes::Google ? 777 : 100);
}

TEST_P(SignInTest, TheSameAccountCatchesUpWithItsOtherDevice) {
    createAccount(10);
    startOn("tablet");
    signIn(GetParam());
    completeLevels(90);
    upload();

    startOn("phone");
    EXPECT_EQ(signIn(GetParam()), Success);
    EXPECT_EQ(profile().normalGameLevelsCompleted, 90);
}

TEST_P(SignInTest, AFailureLeavesTheGuestAsTheyWere) {
    createAccount(120);
    // Looks at the database as well as memory, since a half-finished takeover could survive there
    // until the next start.
    const auto expectGuestAfterFailure = [&] {
        const std::string guest = profile().userId;
        EXPECT_EQ(signIn(GetParam()), Failure);
        EXPECT_EQ(database().GetUserProfile()->userId, guest);
        EXPECT_EQ(database().GetUserProfile()->loginType, LoginTypes::Non);
        EXPECT_EQ(profile().emailId, "NA");
        EXPECT_FALSE(platform::facebook().isLoggedIn() || platform::google().isLoggedIn());
    };
    for (const char* trouble : {"online=false", "signIn.fail=true", "cloud.fail=true", "cloud.available=false"}) {
        SCOPED_TRACE(trouble);
        startOn("tablet", trouble);
        expectGuestAfterFailure();
    }
    startOn("tablet");
    // Here the cloud works and the fault lies in the device's own database. This case comes last,
    // as the table stays gone afterwards.
    database().dbConn().execute("DROP TABLE Stages");
    expectGuestAfterFailure();
}

TEST_P(SignInTest, TheLoginIsCountedAsEachProviderReportsIt) {
    struct Counts {
        std::string_view loginType;
        const char* provider;
        int atSuccess;
        int atFailedLookup;
    };
    // Facebook counts when it knows the player, Apple once the account is merged, Google at both ends of the lookup.
    constexpr Counts table[] = {{LoginTypes::Facebook, "Facebook", 1, 1},
                                {LoginTypes::Apple, "Apple", 1, 0},
                                {LoginTypes::Google, "Google", 2, 2}};
    // The row is found by its loginType. A provider added to the suite needs a row here, or the
    // end of the table is dereferenced.
    const Counts& expected = *std::ranges::find(table, GetParam(), &Counts::loginType);
    const auto logins = [&] { return logged("attribution", expected.provider); };

    startOn("phone");
    local().set("cloud.fail", "true");
    EXPECT_EQ(signIn(GetParam()), Failure);
    EXPECT_EQ(logins(), expected.atFailedLookup);

    local().set("cloud.fail", "false");
    EXPECT_EQ(signIn(GetParam()), Success);
    // Counts add up over both attempts: Facebook 1 + 1, Apple 0 + 1, Google 2 + 2.
    EXPECT_EQ(logins(), expected.atFailedLookup + expected.atSuccess);
}

// The login type becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(Providers, SignInTest,
                         testing::Values(LoginTypes::Facebook, LoginTypes::Apple, LoginTypes::Google),
                         [](const auto& provider) { return provider.param; });

}  // namespace
}  // namespace pellow
