/*
 * Tests the levels and packs that players design: numbering within a pack, the test account, and
 * whether a friend's packs offer something new. Saving hands out the ids, so a pack is saved
 * before the levels that refer to it.
 */
#include "services/designer/DesignedLevels.h"

#include "model/records/Designer.h"
#include "services/ServicesFixture.h"
#include "store/DatabaseManager.h"

namespace pellow::test {
namespace {

class DesignedLevelsTest : public ServicesFixture {
protected:
    void SetUp() override { start(); }

    DesignedLevel saveInto(const std::string& packId) {
        DesignedLevel level{.packId = packId};
        return app().SaveDesignedLevel(level);
    }
};

TEST_F(DesignedLevelsTest, LevelsJoinTheEndOfTheirPackAndAreListedWithoutGaps) {
    EXPECT_TRUE(app().isFirstDesign());
    DesignedLevelPack pack{.title = "Mine"};
    app().SaveDesignedLevelPack(pack);
    EXPECT_FALSE(app().isFirstDesign());

    saveInto(pack._id);
    DesignedLevel second = saveInto(pack._id);
    // Saving an existing level again moves it to the end as number 3. Listing then closes the gap,
    // so the numbers 1 and 3 read as 1 and 2.
    EXPECT_EQ(app().SaveDesignedLevel(second).levelNo, 3);
    EXPECT_EQ(app().GetDesignedLevelsFromLocal(pack._id).at(1).levelNo, 2);

    const DesignedLevelPack stored = app().GetDesignedLevelPacksFromLocal(profile().userId).at(0);
    EXPECT_EQ(stored.totalLevel, 2);
    // The suffix is part of the stored text, and packAge reads dates with or without it.
    EXPECT_TRUE(stored.updatedAt.ends_with(" SSS"));
}

TEST_F(DesignedLevelsTest, TheTestAccountStoresNothing) {
    profile().userId = Constants::TestUserID();
    DesignedLevelPack pack{.title = "Mine"};
    EXPECT_EQ(app().SaveDesignedLevelPack(pack)._id, "");
    EXPECT_EQ(saveInto("")._id, "");
    EXPECT_TRUE(app().GetDesignedLevelsFromLocal("").empty());
}

TEST_F(DesignedLevelsTest, AFriendHasNewsWhileAYoungPackIsUnplayed) {
    const auto daysAgo = [](int days) { return DateTime::now().addDays(-days).format(); };
    EXPECT_EQ(packAge(daysAgo(1) + " SSS"), PackAge::New);
    EXPECT_EQ(packAge(daysAgo(3)), PackAge::Recent);
    EXPECT_EQ(packAge(daysAgo(5)), PackAge::Old);
    // A date that cannot be read counts as old, so it never announces news.
    EXPECT_EQ(packAge("soon"), PackAge::Old);

    database().SaveDesignedLevelPack(
        {._id = "p", .creatorId = "ada", .updatedAt = "then", .status = FriendLevelsPackStatus::Published});
    database().SaveDesignedLevel({._id = "l", .packId = "p"});
    // True means there is something left to play. The time is compared as plain text, which is why
    // "then" works, and one that differs from the stored text also gives true, as "later" shows.
    EXPECT_TRUE(app().isAllPackPlayedByMe("ada", "then"));
    // The same id replaces the level instead of adding a second.
    database().SaveDesignedLevel({._id = "l", .packId = "p", .status = GameLevelStatus::COMPLETED});
    EXPECT_FALSE(app().isAllPackPlayedByMe("ada", "then"));
    EXPECT_TRUE(app().isAllPackPlayedByMe("ada", "later"));
}

}  // namespace
}  // namespace pellow::test
