/*
 * Fills the player's list of packs and the list of levels in one pack, and opens a level to play.
 * Both read the local store; MyLevels can first fetch the pack from the cloud behind a loader and
 * then reads the same store. An empty result leads to the dialog that offers a new level. Rows
 * keep the order in which they were added, so a row's index is also the place of its level in
 * globals().designedLevels.
 */
#include "ui/designer/OwnLists.h"

#include "base/Log.h"
#include "services/designer/DesignedLevels.h"
#include "services/levels/Navigation.h"
#include "store/DatabaseManager.h"

namespace pellow {

// ---- MyPacks

void MyPacks::build() {
    buildPage(Texts::myPacksTitle,
              {.rowIndex = true, .leftText2 = true, .leftText3 = true, .button1 = true, .button2 = true});
    page_->onButton1(*this, &MyPacks::onLVMyPacksBtnLeaderboardClick);
    page_->onButton2(*this, &MyPacks::onLVMyPacksBtnViewClick);
}

void MyPacks::loadMyPacks() {
    page_->clear();
    const auto myPacks = AppManager::instance().GetDesignedLevelPacksFromLocal(designer::playerId());
    if (myPacks.empty()) {
        // The dialog replaces the list, so neither rows nor the owner's header are filled.
        return showNoPackError();
    }
    logInfo("My Packs count: {}", myPacks.size());
    populateLVMyPacks(myPacks);
    populateMyInfo();
}

void MyPacks::populateLVMyPacks(const std::vector<DesignedLevelPack>& myPacks) {
    for (const DesignedLevelPack& pack : myPacks) {
        designer::Row row = designer::rankedRow(pack._id, pack.title, Texts::view);
        // Singular for exactly 1; a pack with 0 or 5 levels takes the plural.
        row.leftText2 = fmt::format("{} {}", pack.totalLevel, pack.totalLevel == 1 ? Texts::level : Texts::levels);
        row.leftText3 = designer::datedText(Texts::updatedOn, pack.updatedAt);
        page_->add(std::move(row));
    }
}

void MyPacks::populateMyInfo() {
    const UserProfile& player = *globals().userProfile;
    page_->showHeader({.leftImage1Url = socialThumbnailUrl(player.facebookId.value_or("")),
                       .leftText1 = player.firstName,
                       .leftText2 = player.careerRank},
                      designer::playerAvatar());
}

void MyPacks::onLVMyPacksBtnViewClick(int index) {
    MusicController::playClickEffects();
    // The levels are taken from the local store, without a request to the cloud.
    pushScreen(ScreenType::MyLevels, MyLevelsData{.myPackId = page_->idAt(index), .fromLocalOnly = true});
}

void MyPacks::onLVMyPacksBtnLeaderboardClick(int index) {
    // The empty level id goes with the type for a whole pack; MyLevels passes both ids.
    showLeaderboard("", page_->idAt(index), DesignedLevelLeaderboardTypes::Pack_LB);
}

void MyPacks::publishPackCallBack(int status) {
    // The loader is popped before the flag is read, and a callback that nobody waits for any more
    // changes nothing else.
    popScreen(ScreenType::Loader);
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    if (status == Constants::Success) {
        loadMyPacks();
    } else {
        designer::showNoInternet();
    }
}

// ---- MyLevels

void MyLevels::build() {
    buildPage(Texts::myLevelsTitle, {.rowIndex = true, .leftText2 = true, .button1 = true, .button2 = true});
    page_->onButton1(*this, &MyLevels::onLVMyLevelsBtnLBClick);
    page_->onButton2(*this, &MyLevels::onLVMyLevelsBtnPlayClick);
}

// The pack id is stored first, because both ways of loading read it from myPackId_. The old rows
// go at once, so they do not stand under the loader.
void MyLevels::Init(const MyLevelsData& data) {
    myPackId_ = data.myPackId;
    page_->clear();
    logInfo("selected pack id: {}, fromLocalOnly: {}", myPackId_, data.fromLocalOnly ? "True" : "False");
    if (data.fromLocalOnly) {
        loadMyPackLevelsFromLocal();
    } else {
        loadMyPackLevels();
    }
}

void MyLevels::loadMyPackLevels() {
    waitingForResponse_ = true;
    designer::showLoader({*this, [this] { waitingForResponse_ = false; }});
    AppManager::instance().GetDesignedLevelsFromCloud(myPackId_,
                                                      {*this, [this](int) { getMyLevelsFromCloudCallback(); }});
}

// The status is not passed on: whatever the request brought, the list shows what the local store
// holds.
void MyLevels::getMyLevelsFromCloudCallback() {
    popScreen(ScreenType::Loader);
    if (std::exchange(waitingForResponse_, false)) {
        loadMyPackLevelsFromLocal();
    }
}

void MyLevels::loadMyPackLevelsFromLocal() {
    if (readLevels()) {
        populateLVMyLevels();
        page_->showPackHeader(myPackId_);
    }
}

// Runs when the list is filled and again before a level is played. The answer comes from
// globals().designedLevels, so callers may read that list only after a true.
bool MyLevels::readLevels() {
    if (showPack(myPackId_).empty()) {
        showNoLevelError();
    }
    return !globals().designedLevels.empty();
}

void MyLevels::populateLVMyLevels() {
    for (const DesignedLevel& level : globals().designedLevels) {
        designer::Row row =
            designer::rankedRow(level._id, fmt::format("{} {}", Texts::level, level.levelNo), Texts::play);
        row.leftText2 = designer::datedText(Texts::createdOn, level.createdAt);
        page_->add(std::move(row));
    }
}

// Besides the screen, the pack must be noted, since this list cannot be filled without one.
void MyLevels::markAsPrevious() {
    designer::setPrevious(ScreenName::LDMyLevels);
    Navigation::choosePack(myPackId_);
}

void MyLevels::onLVMyLevelsBtnLBClick(int index) {
    showLeaderboard(page_->idAt(index), myPackId_, DesignedLevelLeaderboardTypes::Level_LB);
}

void MyLevels::onLVMyLevelsBtnPlayClick(int index) {
    MusicController::playClickEffects();
    // The levels are read anew on a tap, so the index is checked against the present count: with 3
    // levels, 0 to 2 pass and 3 is refused.
    if (!readLevels() || index >= std::ssize(globals().designedLevels)) {
        return;
    }
    markAsPrevious();
    Navigation::aimAt(GameScenes::Game);
    auto chosen = linkShownPack();
    // Follows next once per index: index 0 stays on the first level, index 2 ends on the third.
    // The check above keeps the walk inside the list.
    for (int i = 0; i < index; ++i) {
        chosen = chosen->next;
    }
    // The list holds no texts.
    const auto level = DatabaseManager::instance().GetDesignedLevelToPlay(chosen->value._id);
    // If the database has no such level, the entry from the list is played instead.
    designer::playLevel(GamePlayMode::OWN_DESIGNED_LEVELS, level.value_or(chosen->value));
}

}  // namespace pellow
