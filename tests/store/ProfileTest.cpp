/*
 * Checks what happens to the player's profile and the data around it: saving, merging with a
 * server copy, signing in and out, rewards, configuration rows and inbox messages. Tests change
 * the profile held in the globals or call the store, then compare that object, the database rows
 * and the preferences. These three places have to agree, above all when an operation fails
 * halfway. The later suites are aliases of the same fixture and differ just in the name they
 * report.
 */
#include "StoreFixture.h"
#include "model/records/Challenges.h"
#include "model/records/Results.h"
#include "model/records/Rewards.h"
#include "model/records/Social.h"
#include "model/records/Theme.h"
#include "platform/Prefs.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

class Profile : public StoreTest {
protected:
    Profile() { startWithProfile(); }

    // Saving puts a new profile object into the globals, so a check has to read through them
    // again. A reference kept across a save could belong to the old object.
    static const UserProfile& current() { return *globals().userProfile; }

    static UserProfilePtr cloudProfile(int levelsCompleted) {
        const auto profile = std::make_shared<UserProfile>();
        profile->userId = "cloud";
        profile->normalGameLevelsCompleted = levelsCompleted;
        return profile;
    }

    // Makes updates of stages fail, so that an operation on several tables breaks off partway.
    // ABORT undoes just the failing statement; earlier changes go back only if the store rolls
    // back its transaction.
    void breakStages() {
        sql().executeScript("CREATE TRIGGER fault BEFORE UPDATE ON Stages BEGIN SELECT raise(ABORT, 'full'); END");
    }
};

TEST_F(Profile, SaveDerivesProgressAndCountsAdsOnce) {
    solveUpTo(95);
    globals().bnr = 4;
    const auto before = globals().userProfile;
    db->SaveUserProfile(before);
    // The second save passes the new object and must not add the pending bnr count again: the
    // result is 4, not 8. The 95 solved levels hold three full stages of 30.
    db->SaveUserProfile(globals().userProfile);

    EXPECT_NE(globals().userProfile, before);
    EXPECT_EQ(current().normalGameLevelsCompleted, 95);
    EXPECT_EQ(current().normalGameStagesCompleted, 3);
    EXPECT_EQ(current().careerRank, "Apprentice");
    EXPECT_EQ(current().bnr, 4);
}

TEST_F(Profile, FacebookIdIsStoredEncryptedOnce) {
    // Three characters are left as they are, and four are encrypted. An id that already ends in ==
    // counts as encrypted, so repeated saves do not wrap it again.
    for (const auto& [given, stored] : {std::pair{"123", "123"}, {"1234", "<1234>=="}, {"abcd==", "abcd=="}}) {
        globals().userProfile->facebookId = given;
        db->SaveUserProfile(globals().userProfile);
        EXPECT_EQ(current().facebookId, stored);
    }
}

TEST_F(Profile, WithoutTheEncryptionLibraryProgressIsSavedAndTheIdKeptAsItWas) {
    db->encrypt = [](const std::string&) -> std::string { throw std::runtime_error("no encryption library"); };
    solveUpTo(7);
    globals().userProfile->facebookId = "1234";
    db->SaveUserProfile(globals().userProfile);
    EXPECT_EQ(current().normalGameLevelsCompleted, 7);
    EXPECT_EQ(current().facebookId, "1234");
}

TEST_F(Profile, ServerMergeKeepsAnOptOutAndNeedsARow) {
    globals().userProfile->adConsent = Status::NO;
    globals().userProfile->hideMe = Status::YES;
    globals().userProfile->tourCount = 5;
    db->SaveUserProfile(globals().userProfile);
    // The server copy sets days but none of the fields checked after it. Their local values must
    // survive the merge, above all the two consent choices.
    const auto fromServer = cloudProfile(0);
    fromServer->days = 9;
    db->UpdateUserProfile(*fromServer);
    EXPECT_EQ(current().days, 9);
    EXPECT_EQ(current().tourCount, 5);
    EXPECT_EQ(current().adConsent, Status::NO);
    EXPECT_EQ(current().hideMe, Status::YES);

    // With the row gone, the merge must not create a new one from the server copy.
    db->cleanUpDB();
    db->UpdateUserProfile(*fromServer);
    EXPECT_FALSE(db->GetUserProfile());
}

TEST_F(Profile, SigningInToASmallerAccountReopensLevelsAndStages) {
    solveUpTo(95);
    db->UnlockPreviousLevels();
    // The account has 30 levels against 95 on the device. Level 30 keeps its time, while 31 loses
    // its result, and the last unlocked level goes back to 30.
    ASSERT_TRUE(db->SyncUserDetailAsPerCloudProfile(cloudProfile(30)));

    EXPECT_EQ(current().userId, "cloud");
    EXPECT_EQ(db->GetLastUnlockedGameLevel({}), 30);
    EXPECT_EQ(db->GetLevelByNo(30)->time, 10);
    EXPECT_EQ(db->GetLevelByNo(31)->time, 0);
    EXPECT_EQ(db->GetLastCompletedStage()->stageId, "stage-1");
}

TEST_F(Profile, FailedSignInOrSignOutChangesNothing) {
    solveUpTo(40);
    prefs().setInt("music", 1);
    breakStages();
    // Signing in reports the failure by its result, signing out by an exception. Both the profile
    // in memory and the one in the file must stay. Preferences are outside the database
    // transaction, so clearing them before the database work has succeeded would fail the last
    // check.
    EXPECT_FALSE(db->SyncUserDetailAsPerCloudProfile(cloudProfile(30)));
    EXPECT_THROW(db->CleanLocalDataBaseOnFBLogout(), DatabaseError);

    EXPECT_EQ(current().userId, "me");
    EXPECT_EQ(db->GetUserProfile()->userId, "me");
    EXPECT_EQ(db->GetLevelByNo(40)->time, 10);
    EXPECT_EQ(prefs().getInt("music"), 1);
}

TEST_F(Profile, SignOutWipesTheAccountButNotTheInstallation) {
    solveUpTo(40);
    db->SaveFeaturesConfig({.type = 202603});
    prefs().setString("bucketId", "3");
    prefs().setInt("PrivacyDone", 1);
    prefs().setInt("CurrentIslandIndex", 4);
    globals().setColorRaceABTest(1);
    int resets = 0;
    db->onProfileReset.connect(*this, [&] { ++resets; });
    // Level progress, the configuration row and the island index go with the account. The bucket
    // and the colour race choice stay, and PrivacyDone is kept as a key but changes from 1 to 100.
    db->CleanLocalDataBaseOnFBLogout();

    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(db->GetUserProfile());
    EXPECT_EQ(db->GetLastUnlockedGameLevel({}), 1);
    EXPECT_EQ(db->GetLevelOffset().Offset, 0);
    EXPECT_THAT(sql().texts("SELECT type FROM FeaturesConfig"), ElementsAre("0"));
    EXPECT_FALSE(prefs().hasKey("CurrentIslandIndex"));
    EXPECT_EQ(prefs().getString("isFirstLaunch"), "No");
    EXPECT_EQ(prefs().getString("bucketId"), "3");
    EXPECT_EQ(prefs().getInt("PrivacyDone"), 100);
    EXPECT_EQ(globals().ColorRaceABTest(), 1);
}

TEST_F(Profile, SignInForgetsTheOldAccountsCachesButNotItsProgress) {
    solveUpTo(40);
    db->SaveFeaturesConfig({.type = 202603, .dt = "638000000000000000"});
    db->SaveFeaturesConfig({.type = 201599, .dt = "638000000000000000"});
    db->SaveLevelBestScorer({.levelId = idOf(1), .levelNo = 1, .type = LevelBestScorerTypes::GLOBAL});
    db->SaveDailyRewardDef({{.id = 20260304, .monthNo = 3, .year = 2026, .itemOrder = 4, .isAvailed = Status::YES}});
    db->SaveDailyChallenges_Firestore({{.challengeId = "2026-03-04", .levels = "10001", .dayOfWeek = "Wednesday"}});
    prefs().setInt("isUserDailyRewardSyncedToLocalFirstTime", 1);
    db->CleanLocalDataBaseOnFBLogin();

    // Type 202603 is dropped, while 201599 stays with its date set back to the earliest value.
    // Signing in clears such cached data but, unlike signing out, keeps the profile and solved
    // levels.
    EXPECT_THAT(sql().texts("SELECT type || ' ' || dt FROM FeaturesConfig ORDER BY type"),
                ElementsAre("0 0001-01-01 00:00:00", "201599 0001-01-01 00:00:00"));
    EXPECT_TRUE(db->GetLevelBestScorer(idOf(1)).empty());
    EXPECT_FALSE(db->GetDailyRewardById(20260304));
    EXPECT_TRUE(db->GetDailyChallenges_Firestore().empty());
    EXPECT_TRUE(db->GetDailyChallengeLevels("2026-03-04").empty());
    EXPECT_FALSE(prefs().hasKey("isUserDailyRewardSyncedToLocalFirstTime"));
    EXPECT_EQ(db->GetUserProfile()->userId, "me");
    EXPECT_EQ(db->GetLevelByNo(40)->time, 10);
}

using Rewards = Profile;

TEST_F(Rewards, GiveRewardPaysCoins) {
    db->GiveReward(50, 2);
    EXPECT_EQ(current().coins, 150);
    EXPECT_EQ(current().remainingHints, 1);
    EXPECT_EQ(current().remainingPauses, 3);
}

TEST_F(Rewards, ProfileStampMarksItsDayAsTaken) {
    db->SaveDailyRewardDef({{.id = 20260304, .monthNo = 3, .year = 2026, .itemOrder = 4, .isAvailed = Status::NO}});
    // The id alone does not mark the reward as taken. Once the profile has a time as well, the
    // reward row of that day takes it over.
    globals().userProfile->lastDRAvailedID = 20260304;
    db->UpdateDailyRewardsWithAsUserProfile();
    EXPECT_FALSE(db->GetAvailedDailyRewardToday());

    globals().userProfile->lastDRAvailedDT = "2026-03-04 08:00:00";
    db->UpdateDailyRewardsWithAsUserProfile();
    EXPECT_EQ(db->GetAvailedDailyRewardToday().value().availedDt, "2026-03-04 08:00:00");
}

TEST_F(Rewards, FirstOpenAchievementOfEachTypeIsUnlocked) {
    // Ids 1 and 2 are of type 10, the others of type 20. Since 3 is completed, the first open one
    // of its type is 4. The next achievement is sought within a type, so 2 has none although 3
    // follows it.
    for (const int id : {1, 2, 3, 4, 5}) {
        db->updateAchievement({.id = id,
                               .isLocked = Status::YES,
                               .isCompleted = id == 3 ? Status::YES : Status::NO,
                               .isAvailed = Status::NO,
                               .type = id <= 2 ? 10 : 20});
    }
    db->UnlockDefaultAchievements();
    EXPECT_THAT(column(db->GetUnLockedAchievements(), &Achievement::id), ElementsAre(1, 4));
    EXPECT_THAT(column(db->GetUnAvailedAchievements(), &Achievement::id), ElementsAre(3));
    EXPECT_EQ(db->GetNextAchievement(*db->GetAchievementById(1))->id, 2);
    EXPECT_FALSE(db->GetNextAchievement(*db->GetAchievementById(2)));
}

using Configuration = Profile;

TEST_F(Configuration, RowsForALaterVersionOrDateAreLeftOut) {
    // The clock stands at 09:00 on 4 March, so this row is dated 23 hours ahead and still counts.
    // The next row is 25 hours ahead and also asks for a higher version.
    db->SaveFeaturesConfig({.type = 5, .updatedAt = "2026-03-05 08:00:00", .minVersion = 257});
    db->SaveFeaturesConfig({.type = 6, .updatedAt = "2026-03-05 10:00:00", .minVersion = 258});
    EXPECT_TRUE(db->GetFeaturesConfig(5));
    EXPECT_FALSE(db->GetFeaturesConfig(6));
    EXPECT_EQ(db->GetFeaturesConfigMaxTs()->type, 5);
    EXPECT_FALSE(db->validateDB());
}

TEST_F(Configuration, ErrorGoesToTheCrashReporter) {
    std::vector<std::string> reports;
    db->onCrashReport.connect(*this, [&](const std::string& line, const auto&) { reports.push_back(line); });
    globals().isFirebaseInit = true;
    sql().dropTable<FeaturesConfig>();
    EXPECT_FALSE(db->GetFeaturesConfig(5));
    // A missing table must not throw out of either call; the reports carry the method name and,
    // for the lookup, its argument.
    db->SaveFeaturesConfig({});
    EXPECT_THAT(reports, ElementsAre("GetFeaturesConfig 5", "SaveFeaturesConfig"));

    // This makes the table usable again, so the following save and lookup succeed.
    db->deleteFCOnPlateformSwitch();
    db->SaveFeaturesConfig({.type = 5});
    EXPECT_TRUE(db->GetFeaturesConfig(5));
}

TEST_F(Configuration, ThemeNeedsJson) {
    db->SaveFeaturesConfig({.type = 701, .status = 100, .tag1 = R"({"gameGridColor":{"r":9}})"});
    db->SaveFeaturesConfig({.type = 702, .tag1 = "blue"});
    EXPECT_EQ(db->GetThemes().size(), 1u);
    EXPECT_TRUE(db->GetTheme(701));
    EXPECT_FALSE(db->GetTheme(702));
}

TEST_F(Configuration, NewVersionIsAnOptionalAndroidOne) {
    db->SaveAppVersions({.ver = "2.5.8", .os = "android", .isFUReq = Status::NO});
    db->SaveAppVersions({.ver = "2.5.9", .os = "android", .isFUReq = Status::YES});
    db->SaveAppVersions({.ver = "2.6.0", .os = "ios", .isFUReq = Status::NO});
    // Of the later versions, 2.5.9 is marked as required and 2.6.0 is for another system. From
    // 2.5.8 on, nothing is left to offer.
    EXPECT_EQ(db->GetNewAppVersion("2.5.7")->ver, "2.5.8");
    EXPECT_FALSE(db->GetNewAppVersion("2.5.8"));
}

using Inbox = Profile;

TEST_F(Inbox, MessagesAreNumberedAndStopAtAKnownId) {
    // Messages without an id get the next number. The fourth carries the id 1, which is taken by
    // then, and ends the call: the earlier messages stay stored, and the fifth is not reached.
    EXPECT_THROW(db->SaveUserInboxMessages({{.userId = "me", .updatedAt = "2020", .isRead = Status::YES},
                                            {.userId = "me", .updatedAt = "2021"},
                                            {.userId = "other"},
                                            {.id = 1},
                                            {.userId = "me"}}),
                 DatabaseError);
    EXPECT_THAT(column(db->GetUserInboxMessages(), &UserInbox::id), ElementsAre(2, 1));
    EXPECT_EQ(db->GetUnreadMsgCount(), 2);
    db->UpdateUserInboxMessageStatus();
    EXPECT_EQ(db->GetUnreadMsgCount(), 0);
}

}  // namespace
}  // namespace pellow::test
