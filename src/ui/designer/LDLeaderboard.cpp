/*
 * Requests the best times of a level or a pack and lists them in the order received, with medals
 * for the first three. Init clears the page and starts the request behind a loader, and
 * getLDLeaderboardCallback fills the page with rows or with a message. The flag
 * waitingForResponse_ ties the two together: leaving the screen clears it, and a reply that
 * arrives later changes nothing on the page. Clicks on pictures lead to profiles, and the share
 * button sends a picture of the screen.
 */
#include "ui/designer/LDLeaderboard.h"

#include "base/Log.h"
#include "model/Utillites.h"
#include "platform/Device.h"
#include "ui/designer/LDSceneManager.h"
#include "ui/kit/TimeText.h"
#include "ui/shell/NativeShareOlder.h"

namespace pellow {
namespace {

// Indexed by the row's place, counted from 0. The size of this array decides how many rows get a
// medal.
constexpr std::string_view Medals[] = {"medal_gold", "medal_silver", "medal_bronze"};

// An empty id still gives the click sound but opens nothing. That is the creator's case until a
// reply has brought the pack's header.
void clickToProfile(const std::string& userId) {
    MusicController::playClickEffects();
    if (!userId.empty()) {
        designer::showProfile(userId);
    }
}

}  // namespace

void LDLeaderboard::build() {
    // The rows must keep the order in which they are added, because populateLVLeaderboard hands
    // out medals by position.
    const ListRowLayout rows{
        .rowIndex = true, .leftImage = true, .leftText2 = true, .rightImage = true, .rightText1 = true};
    page_ = &node().add<designer::ListPage>(
        Texts::ldPackLeaderboardTitle, rows, [this] { OnBtnBack(); }, ListViewZembra::Order::AsAdded);
    page_->addHeader({.leftImage = true, .leftText2 = true}, [this] { onCreatorImageClick(); });
    page_->addButton("onBtnShareClick", Texts::share, kit::Blue, [this] { onBtnShareClick(); });
    page_->list().onLeftImage1Click.connect(*this, [this](int index) { onListViewImageClick(index); });
}

void LDLeaderboard::Init(const LDLeaderboardData& data) {
    data_ = data;
    // Forgets the creator of the board shown before, so that a click on the header during loading
    // cannot open the wrong profile.
    creatorId_.clear();
    page_->clear();
    if (isOfLevel()) {
        loadLDLeaderboard(data.levelId);
    } else if (data.leaderboardType == DesignedLevelLeaderboardTypes::Pack_LB) {
        loadLDLeaderboard(data.packId);
    }
}

void LDLeaderboard::loadLDLeaderboard(const std::string& levelOrPackId) {
    // Cancelling the loader runs pop, which closes this screen too.
    designer::showLoader({*this, [this] { pop(); }});
    // Set before the request goes out, so that a reply is accepted however soon it comes.
    waitingForResponse_ = true;
    AppManager::instance().getDesignedLevelLeaderBoard(
        {*this, [this](int status, const auto& rows) { getLDLeaderboardCallback(status, rows); }}, levelOrPackId,
        data_.leaderboardType);
}

void LDLeaderboard::getLDLeaderboardCallback(int status, const std::vector<DesignedLevelLeaderBoard>& rows) {
    popScreen(ScreenType::Loader);
    // Reads and clears the flag in one step, so a reply counts once, and not at all after pop.
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    // A board with no rows, for whatever reason, says why where its rows would be.
    if (status != Constants::Success) {
        // The same failure is worded by whether the device is online.
        page_->showEmpty("cloud_off", Utillites::isInternetAvailable() ? Texts::serverBusyMsg : Texts::noInternetMsg);
    } else if (rows.empty()) {
        // Level boards show the header of the pack as well, so packId is needed for both kinds.
        // The id returned here is what onCreatorImageClick opens.
        creatorId_ = page_->showPackHeader(data_.packId);
        page_->showEmpty("leaderboard",
                         isOfLevel() ? Texts::ldNoFriendsPlayedLevelMsg : Texts::ldNoFriendsPlayedWholePackMsg);
    } else {
        creatorId_ = page_->showPackHeader(data_.packId);
        populateLVLeaderboard(rows);
        page_->setTitle(isOfLevel() ? Texts::ldLevelLeaderboardTitle : Texts::ldPackLeaderboardTitle);
    }
}

void LDLeaderboard::populateLVLeaderboard(const std::vector<DesignedLevelLeaderBoard>& leaderboardItems) {
    for (const DesignedLevelLeaderBoard& player : leaderboardItems) {
        // The number of rows already listed is the new row's place. The first gets 0 and gold; the
        // fourth gets 3, which is past the medals, and an empty picture.
        const std::size_t place = page_->list().Items().size();
        page_->add({.leftImage1Url = player.getImageUrl(),
                    .leftText1 = player.firstName,
                    .leftText2 = player.careerRank,
                    .rightText1 = kit::timeText(player.time),
                    .rightImage1Sprite = place < std::size(Medals) ? Picture::named(Medals[place]) : Picture{},
                    .hiddenField1 = player.userId});
    }
}

void LDLeaderboard::onCreatorImageClick() const {
    clickToProfile(creatorId_);
}

void LDLeaderboard::onListViewImageClick(int index) const {
    clickToProfile(page_->idAt(index));
}

void LDLeaderboard::onBtnShareClick() {
    MusicController::playClickEffects();
    const Picture picture = LDSceneManager::takeScreenshot();
    if (!picture) {
        designer::showInfo("", Texts::fbLoginFailMsg);
        return;
    }
    // A fixed name, so each share overwrites the last picture. LDSceneManager::deleteImageFiles
    // removes it when the designer's scene starts.
    const Path file = platform::device().dataDir() / "screenshot.jpg";
    picture.saveJpeg(file);
    // The text carries xxx where the name of the board belongs.
    const std::string text =
        replaceAll(Texts::ldLBShareText, "xxx", isOfLevel() ? Texts::ldLevelLeaderboard : Texts::ldPackLeaderboard);
    NativeShareOlder::imageShare(text + Constants::storeRedirectUrl() + "\n#Pellow\n#Puzzles", file);
}

void LDLeaderboard::OnBtnBack() {
    MusicController::playClickEffects();
    pop();
}

void LDLeaderboard::pop() {
    // Clearing the flag turns away a reply still on its way. onPop is called before close because
    // CleanUp empties it.
    waitingForResponse_ = false;
    data_.onPop();
    close();
}

}  // namespace pellow
