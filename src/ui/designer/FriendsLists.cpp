/*
 * Fills and serves two lists: the players who have published packs, and the packs of one such
 * player. The first asks the cloud behind a loader, then reads its rows from the local store; the
 * second reads local packs at once and goes to the cloud when a pack is to be played. In both,
 * waitingForResponse_ decides whether an arriving answer still counts, and giving up the loader
 * clears it. Row clicks arrive as an index, which the page turns back into the id stored with the
 * row.
 */
#include "ui/designer/FriendsLists.h"

#include "base/Log.h"
#include "model/Utillites.h"
#include "services/designer/DesignedLevels.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"

namespace pellow {
namespace {

void onBtnMyPacks() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::MyPacks, MyPacksData{});
}

}  // namespace

// ---- FriendsHavingPacks

void FriendsHavingPacks::build() {
    const ListRowLayout rows{.rowIndex = true, .leftImage = true, .leftText2 = true, .button1 = true, .banner = true};
    page_ = &node().add<designer::ListPage>(Texts::friendsTitle, rows, [this] { OnBtnBack(); });
    page_->addButton("onBtnMyPacks", Texts::ldBtnMyPacks, kit::Blue, onBtnMyPacks);
    page_->onButton1(*this, &FriendsHavingPacks::onLVFriendsBtnViewClick);
    page_->list().onLeftImage1Click.connect(*this, [this](int index) { onLVFriendsImageClick(index); });
}

void FriendsHavingPacks::Init(const FriendsHavingPacksData& data) {
    onPop_ = data.onPop;
    // Build runs apart from Init, so rows of an earlier opening are removed before new ones are
    // added.
    page_->clear();
    if (data.fromLocalOnly) {
        loadFriendsFromLocal();
    } else {
        loadFriendsHavingPacks();
    }
}

void FriendsHavingPacks::loadFriendsHavingPacks() {
    // Giving up the loader closes the whole list, since there is nothing to show yet. pop() also
    // clears the flag, so an answer that comes later adds no rows.
    designer::showLoader({*this, [this] { pop(); }});
    waitingForResponse_ = true;
    // The status is dropped: whether or not the request worked, the list shows what the local
    // store holds.
    AppManager::instance().GetFriendsHavingLevelPacksFromCloud({*this, [this](int) { getFriendsListCallback(); }});
}

void FriendsHavingPacks::getFriendsListCallback() {
    popScreen(ScreenType::Loader);
    // Reads and clears the flag in one step, so one request fills the list at most once.
    if (std::exchange(waitingForResponse_, false)) {
        loadFriendsFromLocal();
    }
}

void FriendsHavingPacks::loadFriendsFromLocal() {
    const auto friendsList = AppManager::instance().GetFriendsHavingLevelPacksFromLocal();
    if (friendsList.empty()) {
        // The notice gives the likelier reason: offline, the missing rows are put down to the
        // connection. The call below then gets an empty list and adds nothing.
        page_->showEmpty("group",
                         Utillites::isInternetAvailable() ? Texts::fpNoFriendsHavingPacksMsg : Texts::noInternetMsg);
    }
    populateLVFriendsList(friendsList);
}

void FriendsHavingPacks::populateLVFriendsList(const std::vector<LevelDesignerFriends>& friendsList) {
    for (const LevelDesignerFriends& creator : friendsList) {
        designer::Row row{.leftImage1Url = socialThumbnailUrl(creator.facebookId),
                          .leftText1 = creator.firstName,
                          .leftText2 = creator.careerRank,
                          .buttonText = Texts::view,
                          .hiddenField1 = creator.creatorId};
        const bool fresh = AppManager::instance().isAllPackPlayedByMe(creator.creatorId, creator.updatedAt);
        designer::setNewBadge(row, creator.updatedAt, fresh);
        page_->add(std::move(row));
    }
}

void FriendsHavingPacks::onLVFriendsBtnViewClick(int index) {
    MusicController::playClickEffects();
    pushScreen(ScreenType::FriendsPacks, FriendsPacksData{.creatorId = page_->idAt(index)});
}

// ---- FriendsPacks

void FriendsPacks::build() {
    const ListRowLayout rows{
        .rowIndex = true, .leftText2 = true, .leftText3 = true, .button1 = true, .button2 = true, .banner = true};
    page_ = &node().add<designer::ListPage>(Texts::friendsPacksTitle, rows, [this] { OnBtnBack(); });
    page_->addHeader({.leftImage = true, .leftText2 = true, .leftText3 = true}, [this] { onCreatorImageClick(); });
    page_->onButton1(*this, &FriendsPacks::onLVFriendsPacksBtnLBClick);
    page_->onButton2(*this, &FriendsPacks::onLVFriendsPacksBtnPlayClick);
}

void FriendsPacks::Init(const FriendsPacksData& data) {
    onPop_ = data.onPop;
    creatorId_ = data.creatorId;
    page_->clear();
    loadFriendsPacks();
}

void FriendsPacks::loadFriendsPacks() {
    const auto packs = AppManager::instance().GetDesignedLevelPacksFromLocal(creatorId_);
    if (packs.empty()) {
        // Without packs there is no creator to show either, so the list closes together with this
        // message. The return also guards packs.front() below, which needs at least one pack.
        return designer::showNoInternet({*this, [this] { pop(); }});
    }
    populateLVFriendsPacks(packs);
    populateCreatorInfo(packs.front());
}

void FriendsPacks::populateLVFriendsPacks(const std::vector<DesignedLevelPack>& friendPacksList) {
    for (const DesignedLevelPack& pack : friendPacksList) {
        designer::Row row = designer::rankedRow(pack._id, pack.title, Texts::play);
        row.leftText2 = fmt::format("{}/{}", pack.played, pack.totalLevel);
        row.leftText3 = designer::datedText(Texts::updatedOn, pack.updatedAt);
        // The last argument is true while levels are left to play: 3 of 5 gives true, 5 of 5
        // false. The test for 0 matters only for a pack with no levels, where 0 of 0 would
        // otherwise count as finished.
        designer::setNewBadge(row, pack.updatedAt, pack.played == 0 || pack.played != pack.totalLevel);
        page_->add(std::move(row));
    }
}

void FriendsPacks::populateCreatorInfo(const DesignedLevelPack& pack) {
    page_->showHeader(
        {.leftImage1Url = socialThumbnailUrl(pack.facebookId.value_or("")),
         .leftText1 = pack.firstName,
         .leftText2 = pack.careerRank,
         // Alone, the count read as a stray figure under the rank.
         .leftText3 = fmt::format("{} {}", pack.totalLevel, pack.totalLevel == 1 ? Texts::level : Texts::levels)});
}

void FriendsPacks::onLVFriendsPacksBtnPlayClick(int index) {
    MusicController::playClickEffects();
    // The answer does not name its pack, so the choice is kept here until getPacksLevelsCallBack
    // reads it.
    selectedPackId_ = page_->idAt(index);
    waitingForResponse_ = true;
    // Giving up here only drops the answer and leaves the list open, unlike in FriendsHavingPacks,
    // as its rows are still of use.
    designer::showLoader({*this, [this] { waitingForResponse_ = false; }});
    AppManager::instance().GetDesignedLevelsFromCloud(selectedPackId_,
                                                      {*this, [this](int) { getPacksLevelsCallBack(); }});
}

void FriendsPacks::getPacksLevelsCallBack() {
    popScreen(ScreenType::Loader);
    // Without this check, an answer arriving after the player gave up would still take them away
    // to the level browser.
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    // A pack without levels ends here, before the navigation or the running level is changed, so
    // the player can simply choose another row.
    if (showPack(selectedPackId_).empty()) {
        return designer::showInfoUnlessOffline("", Texts::fpNoLevelInPackMsg);
    }
    // Target, way back, pack and play mode are all set before hopTo, because the browser's scene
    // takes over from there.
    Navigation::aimAt(GameScenes::Levels);
    designer::setPrevious(ScreenName::LDFriendsPacks);
    Navigation::choosePack(selectedPackId_, creatorId_);
    RunningLevel::choose({.gamePlayMode = GamePlayMode::FRIEND_DESIGNED_LEVELS, .packId = selectedPackId_});
    Navigation::hopTo("Levels", "Friends Levels");
}

void FriendsPacks::onLVFriendsPacksBtnLBClick(int index) {
    MusicController::playClickEffects();
    // The id is captured when the leaderboard opens. Read at closing time, it would be compared
    // with itself and a change of account would go unnoticed.
    const Callback<> onLeaderboardPop{
        *this, [currentUserId = designer::playerId()] { designer::reloadUnlessPlayerIs(currentUserId); }};
    // The first field stays empty, as this leaderboard belongs to a whole pack, named by the row's
    // id.
    pushScreen(ScreenType::LDLeaderboard,
               LDLeaderboardData{"", page_->idAt(index), DesignedLevelLeaderboardTypes::Pack_LB, onLeaderboardPop});
}

}  // namespace pellow
