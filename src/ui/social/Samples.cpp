/*
 * Fills three social screens with made-up players. Each sample function schedules its answer, then
 * returns a default init record for the screen to open with. The answer runs afterwards, through
 * the screen's own public methods, so the screen handles it with the code that it has for such
 * data.
 */
#include "ui/social/Samples.h"

#include "services/AppManager.h"
#include "ui/shell/ScreensManager.h"
#include "ui/social/FriendsLeagueScreen.h"
#include "ui/social/GiftsManager.h"
#include "ui/social/TourLB.h"

namespace pellow::social {
namespace {

struct SamplePlayer {
    const char* name;
    const char* careerRank;
    const char* avatar;
    int seconds;
    int levels;
};

// Ordered by rising seconds and falling levels, because answerTimes gives out ranks by position.
constexpr SamplePlayer Players[] = {
    {"Ann Marie", "Commodore", "1", 131, 912}, {"Tomasz", "Skipper", "4", 164, 640},
    {"Yuki", "Helmsman", "7", 178, 587},       {"Amara", "Deckhand", "2", 205, 351},
    {"Mateo", "Rigger", "5", 240, 298},        {"Ingrid", "Splicer", "8", 266, 124},
    {"Ravi", "Apprentice", "3", 319, 77},      {"Noor", "Trainee", "6", 402, 45},
};

// The delay of 0s puts the answer off until after the sample has returned its record, as the
// screen is not yet open by then. The answer is dropped, with no second try, when the screen is
// absent, closed or not a T. T follows from the parameter of the function passed in.
template <class T>
void onceOpen(ScreenType type, void (*answer)(T&)) {
    ScreensManager& screens = ScreensManager::instance();
    after(screens, 0s, [&screens, type, answer] {
        if (auto* screen = dynamic_cast<T*>(screens.screen(type)); screen && screen->isOpen()) {
            answer(*screen);
        }
    });
}

void answerTimes(TourLB& screen) {
    std::vector<LeaderBoard> rows;
    for (const SamplePlayer& player : Players) {
        // The record is built before it is appended, so size() + 1 gives the first player rank 1
        // and the eighth rank 8. The name doubles as the id, which works because the names differ.
        rows.push_back({.userId = player.name,
                        .firstName = player.name,
                        .avatar = player.avatar,
                        .score = player.seconds,
                        .rank = static_cast<int>(rows.size()) + 1,
                        .careerRank = player.careerRank});
    }
    // The rows go first, since this callback hides the own row and sets the last rank shown.
    screen.getLeaderBoardCallback(Status::YES, rows);
    // Rank 23 lies well past the 8 rows, so the mark for the ranks between shows as well; 754
    // seconds read 12:34.
    const LeaderBoard own{.score = 754, .rank = 23};
    screen.getPlayerLeaderBoardRankCallback(Status::YES, &own);
}

void answerFriends(FriendsLeagueScreen& screen) {
    std::vector<UserProfile> friends;
    for (const SamplePlayer& player : Players) {
        UserProfile& profile = friends.emplace_back();
        profile.userId = profile.firstName = player.name;
        profile.avatar = player.avatar;
        profile.careerRank = player.careerRank;
        profile.normalGameLevelsCompleted = player.levels;
    }
    // By now the screen is asking for a sign-in, or reporting that its request has failed.
    popScreen(ScreenType::FBScreen);
    popScreen(ScreenType::InfoDialog);
    screen.populateFriendsList(std::move(friends));
}

void answerGifts(GiftsManager& screen) {
    // Without a gift definition the rows carry the defaults of an empty one.
    const GiftDef gift = AppManager::instance().GetGiftDef().value_or(GiftDef{});
    std::vector<UserGift> inbox;
    for (const SamplePlayer& player : Players) {
        // The inbox's size before the append is the row's index, so indexes 2 and 5 become
        // requests and the other six are gifts.
        inbox.push_back({.fromUserId = player.name,
                         .fromUserName = player.name,
                         .qty = gift.qty,
                         .recDesc = gift.recDesc,
                         .accDesc = gift.accDesc,
                         .status = inbox.size() % 3 == 2 ? GiftStatus::GIFT_REQUEST_SENT : GiftStatus::GIFT_SENT});
    }
    // The inbox is local, so the pointer is good for the length of this call and no longer.
    screen.getUserGiftsFromCloudCallback(Status::YES, &inbox);
}

}  // namespace

std::any sampleTimes() {
    onceOpen(ScreenType::TourLB, answerTimes);
    return TourLBData{};
}

std::any sampleFriends() {
    onceOpen(ScreenType::FriendsLeagueScreen, answerFriends);
    return FriendLeagueData{};
}

std::any sampleGifts() {
    onceOpen(ScreenType::GiftsManager, answerGifts);
    return GiftData{};
}

}  // namespace pellow::social
