/*
 * Checks the rules behind the completion screens as plain calls, with no engine or scene: the
 * dial's multipliers, the claim's states, text formats, banner height and the order of the
 * standings. The standings tests build rows from times, run one operation and compare the names
 * that remain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/completion/Actions.h"
#include "ui/completion/MultiplierDial.h"
#include "ui/completion/StageCompletionClaim.h"
#include "ui/completion/StageLayout.h"
#include "ui/completion/Standings.h"
#include "ui/kit/TimeText.h"

namespace pellow::completion {
namespace {

using ::testing::ElementsAre;

// Each row is named after its time, so an expected order can be read as a list of times.
std::vector<LeaderBoard> rowsOf(std::initializer_list<int> times) {
    std::vector<LeaderBoard> rows;
    for (const int time : times) {
        rows.push_back({.firstName = std::to_string(time), .score = time});
    }
    return rows;
}

std::vector<std::string> namesOf(const std::vector<LeaderBoard>& rows) {
    std::vector<std::string> names;
    std::ranges::transform(rows, std::back_inserter(names), &LeaderBoard::firstName);
    return names;
}

LeaderBoard you(int time) {
    return {.firstName = "You", .score = time};
}

TEST(CompletionRules, TheDialsBandsIncludeTheirOuterEdge) {
    // Angles wrap, so 338 stands for -22. An angle that is not a number gets the lowest
    // multiplier.
    const std::pair<float, int> cases[] = {{0, 5},  {22, 5},    {-22, 5}, {338, 5}, {22.5F, 3},
                                           {63, 3}, {63.5F, 2}, {-85, 2}, {NAN, 2}};
    for (const auto& [angle, multiplier] : cases) {
        EXPECT_EQ(MultiplierDial::multiplierAt(angle), multiplier) << angle;
    }
}

TEST(CompletionRules, AStageClaimPaysOnlyOnceAndOnlyWhenBegun) {
    StageCompletionClaim claim;
    claim.Reset(50);
    EXPECT_FALSE(claim.TryAward(1));
    ASSERT_TRUE(claim.TryBegin());
    EXPECT_FALSE(claim.TryBegin());
    // A refused multiplier does not use up the claim: the next call still pays 50 * 2 = 100.
    EXPECT_FALSE(claim.TryAward(3));
    EXPECT_EQ(claim.TryAward(2), 100);
    claim.Cancel();
    // A paid claim stays closed, even after Cancel, until the next Reset.
    EXPECT_FALSE(claim.TryBegin());
    EXPECT_FALSE(claim.TryAward(1));

    claim.Reset(-5);
    ASSERT_TRUE(claim.TryBegin());
    EXPECT_EQ(claim.TryAward(1), 0);
}

TEST(CompletionRules, TimesShowTotalMinutes) {
    EXPECT_EQ(kit::timeText(75), "1:15");
    EXPECT_EQ(kit::timeText(75, 2), "01:15");
    // Minutes run past 59 with no hours: 6000 / 60 = 100. The second argument is the least number
    // of minute digits.
    EXPECT_EQ(kit::timeText(6000, 2), "100:00");
    EXPECT_EQ(kit::timeText(-5), "0:00");
}

TEST(CompletionRules, ATabletKeepsMoreRoomForTheBanner) {
    EXPECT_EQ(StageLayout::bannerHeightPixels({1080, 1920}, 3), 150);
    EXPECT_EQ(StageLayout::bannerHeightPixels({1536, 2048}, 0.5F), 90);
}

TEST(CompletionRules, NamesAreCutAtTheBlankOrAtThirteenCharacters) {
    EXPECT_EQ(getFirstLimitedName("Ann Marie"), "Ann");
    // A blank at the start does not cut, as that would leave an empty name.
    EXPECT_EQ(getFirstLimitedName(" Ann Marie"), " Ann Marie");
    // Fourteen letters become thirteen, which take 26 bytes in UTF-8, so letters are counted and
    // not bytes.
    EXPECT_EQ(getFirstLimitedName("Константинович"), "Константинови");
}

TEST(CompletionRules, TheOwnRowTakesItsPlaceByTime) {
    auto rows = rowsOf({55, 40, 55});
    // On a tie the own row goes after its equals here, while placeOwnRow below puts it before
    // them.
    sortInOwnRow(rows, you(55));
    EXPECT_THAT(namesOf(rows), ElementsAre("40", "55", "55", "You"));

    rows = rowsOf({30, 50, 70, 90});
    // With four places taken, a slower time is refused and the rows stay as they were. A faster
    // one pushes out the last row.
    EXPECT_FALSE(placeOwnRow(rows, you(95), 4));
    EXPECT_THAT(namesOf(rows), ElementsAre("30", "50", "70", "90"));
    EXPECT_TRUE(placeOwnRow(rows, you(50), 4));
    EXPECT_THAT(namesOf(rows), ElementsAre("30", "You", "50", "70"));

    rows = rowsOf({1, 2, 3, 4, 5, 6});
    // Six rows cut to five lose the fifth, since the last one keeps its place.
    keepTopAndLast(rows, 5);
    EXPECT_THAT(namesOf(rows), ElementsAre("1", "2", "3", "4", "6"));
}

}  // namespace
}  // namespace pellow::completion
