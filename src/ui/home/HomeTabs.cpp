// Home's tabs, and when their bar shows.
#include <algorithm>

#include "model/Globals.h"
#include "ui/home/HomeUIManager.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Settings.h"
#include "ui/shell/records/Social.h"

namespace pellow {
namespace {

using enum ScreenType;

/// A change of tab leaves these alone, and they do not keep a tab selected.
constexpr ScreenType footerDisableScreens[] = {FbLoader,
                                               FBScreen,
                                               VideoAd,
                                               Loader,
                                               ReviewUsScreen,
                                               InfoDialogSmall,
                                               MetaDisplayScreenNew,
                                               DailyRewardScreen,
                                               DailyRewardManager,
                                               MoreGamesScreen,
                                               InfoDialog,
                                               InputDialogSmall,
                                               ChoiceDialogSmall,
                                               ChoiceDialogSmallSingleBtn,
                                               ChoiceDialogTallTwoBtns,
                                               NameAndAvatarSelectionScreen,
                                               ColorRaceOptInScreen,
                                               ColorRaceMainScreen,
                                               ColorRaceResultScreen};

/// The bar stays away for as long as one of these is open.
constexpr ScreenType footerOverlayScreens[] = {MoreGamesScreen, ColorRaceOptInScreen, ColorRaceMainScreen,
                                               ColorRaceResultScreen};

/// Holds a flag up until the end of a scope.
class Raised {
public:
    // The flag is held by reference, so it must outlive this object. It drops to false at the end
    // whatever it was before, so two of these must not be nested on one flag.
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

// A request to show the bar while an overlay screen is open becomes a slide out, so callers may
// ask for it without checking. A request to hide it is carried out in either case.
void HomeUIManager::ToogleBottomBar(bool visible) {
    panels_->slideBottomPanel(visible && openFooterOverlayScreens_.empty());
}

void HomeUIManager::Handle_AnyScreenOpenEvent(ScreenType type) {
    // Screens kept out of the queue are neither counted when a tab click closes screens nor able
    // to hold back the return to the Home tab.
    if (std::ranges::count(footerDisableScreens, type) == 0) {
        activeScreenQueue_.push_back(type);
    }
    // The insertion succeeds only for a type that is not in the set yet, so a repeated open event
    // does not slide the bar out again.
    if (std::ranges::count(footerOverlayScreens, type) > 0 && openFooterOverlayScreens_.insert(type).second) {
        ToogleBottomBar(false);
    }
}

void HomeUIManager::Handle_AnyScreenCloseEvent(ScreenType type) {
    showPlayer();
    std::erase(activeScreenQueue_, type);
    // The type has to leave the set before the bar is asked for, because `ToogleBottomBar` reads
    // that set. With MoreGamesScreen and ColorRaceMainScreen both open, closing one leaves the bar
    // away and closing the other brings it back.
    if (openFooterOverlayScreens_.erase(type) > 0 && openFooterOverlayScreens_.empty()) {
        ToogleBottomBar(true);
    }
    // During a tab click the queue can run empty before the new tab's screen opens. Without the
    // flag, a close event at that moment would throw the selection back to Home.
    if (!isBottomBarSwitching_ && activeScreenQueue_.empty() && selectedIndex_ != HomeTab::Home) {
        selectedIndex_ = HomeTab::Home;
        bottomBar_->ApplyInstantEffect(selectedIndex_);
    }
}

void HomeUIManager::OnBottomBarClick(int index) {
    if (index == selectedIndex_ || ScreensManager::instance().isScreenLocked) {
        return;
    }
    MusicController::playClickEffects();
    selectedIndex_ = index;
    bottomBar_->MoveToIndex(index);

    // Stays up to the end of the method, so it covers both the closing of the old screens and the
    // opening of the new tab.
    const Raised switching(isBottomBarSwitching_);
    // The number of pops is fixed before the first one, since `Handle_AnyScreenCloseEvent` takes
    // entries out of the same queue.
    for (std::size_t open = activeScreenQueue_.size(); open > 0; --open) {
        ScreensManager::instance().PopActiveScreen();
    }
    openTab(index);
}

void HomeUIManager::openTab(int index) {
    switch (index) {
        case HomeTab::Profile:
            return pushUnderBottomBar(Profile, ProfileData{.isfromHome = true,
                                                           .userId = globals().userProfile->userId,
                                                           .onPop = {*this, [this] { setNotification(); }}});
        case HomeTab::Settings:
            return pushUnderBottomBar(SettingScreen, SettingsData{.isfromHome = true});
        case HomeTab::Shop:
            return pushUnderBottomBar(ShopManager, NewShopManagerData{.onPop = updater(), .isFromHome = true});
        case HomeTab::Rank:
            return pushUnderBottomBar(
                NormalLeaderBoard,
                NormalLBData{.onPop = updater(), .type = NormalLBData::LeaderBoardType::All, .fromHome = true});
        // The Home tab ends up here: it has no screen of its own, and closing the others has
        // already uncovered it.
        default:
            return;
    }
}

// The bar goes to the front before the screen's index is read, because taking it from below the
// screen shifts that index. With the bar at 3 and the screen at 5, the screen drops to 4 and the
// bar then lands at 5, directly above it.
void HomeUIManager::pushUnderBottomBar(ScreenType type, std::any data) {
    pushScreen(type, std::move(data));
    if (const IScreen* opened = ScreensManager::instance().screen(type)) {
        // Only just over it: the screen may have opened a loader already.
        bottomBar().bringToFront().setSiblingIndex(opened->node().siblingIndex() + 1);
    }
}

}  // namespace pellow
