#pragma once

#include <any>
#include <optional>
#include <set>
#include <vector>

#include "base/DateTime.h"
#include "ui/home/BottomBarAnim.h"
#include "ui/home/HomeController.h"
#include "ui/home/HomePanels.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/ScreenType.h"

namespace pellow {

class IslandHomeUi;
class Text;

namespace kit {
class Badge;
class CoinCounter;
}  // namespace kit

/// The controller of the Home scene: it decides what the player sees first, runs the tab bar, and opens the screens and
/// scenes that Home leads to.
class HomeUIManager : public HomeController, public HomeLink {
public:
    // ---- Coming and going (HomeUIManager.cpp)

    void startHomeScreen();
    /// The panels stay away until `startHomeScreen`.
    void hideHomeScreen(std::function<void()> oncomplete);
    void SetUserLevelTxt() override;
    Node& homePanel() const override { return *homePanel_; }

    void onBtnFreePlayClick();
    void onBtnChallengesClick();
    void onBtnTournamentClick();
    void onBtnDesignLevelsClick();

    // ---- The tab bar (HomeTabs.cpp)

    /// `index` is a HomeTab.
    void OnBottomBarClick(int index);
    void ToogleBottomBar(bool visible) override;
    Node& bottomBar() const override { return bottomBar_->node(); }

    // ---- Screens over Home, and the badges (HomeButtons.cpp)

    void onBtnGiftsClick();
    void onBtnFriendStandingsClick();
    void onBtnDailyReward();
    void onBtnAchievements();
    void onBtnMoreGamesClick();
    void onBtnIslandClick();
    void onBtnVideoAdClick();
    void onBtnSOfferClick();
    void onBtnRateusClick();
    void onBtnInviteClick();

    void updateHomeScreen() override;
    /// Refreshes the badges and the video button.
    void setNotification();
    void onLBPop();
    /// For developers: puts the player at level 1400.
    static void test();

    /// A dialog of Home's own has been shown, so the tournament's notice stays away.
    bool isAnySmallDialogPresent() const { return isAnySmallDialogPresent_; }

    /// While false, no badge is refreshed.
    bool showMarkers = true;
    /// Keeps the gift badge out of `setNotification`, though not out of `updateHomeScreen`.
    bool hideGifts = true;

private:
    // HomeLayout.cpp
    void onCreate() override;
    Node& buildTitle();
    Node& buildLeftPanel();
    Node& buildRightPanel();
    void buildMainButtons(HomePanels::Parts& parts);
    Node& buildBottomPanel();

    // HomeUIManager.cpp
    void onEnable() override;
    void onStart() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    void checkColorRacePendingResult();
    bool privacyAndNewLevelsAlert();
    void ShowNewLevelsScreen();
    void HandleUserLoggedIn();
    void HandleUserLoggedOut();
    void showPlayer();
    void leaveFor(const std::string& scene) override;
    static void loadNextLevel(const std::string& nextLevel);

    // HomeTabs.cpp
    void Handle_AnyScreenOpenEvent(ScreenType type);
    void Handle_AnyScreenCloseEvent(ScreenType type);
    void openTab(int index);
    void pushUnderBottomBar(ScreenType type, std::any data);

    // HomeButtons.cpp
    /// A close callback that runs `startHomeScreen`.
    Callback<bool> restarter();
    Callback<bool> OnDailyRewardPop();
    void openIslands();
    void invite();
    void fbLogin();
    void checkAndStartFreeHintAnim();

    Node* homePanel_ = nullptr;
    HomePanels* panels_ = nullptr;
    Node* logo_ = nullptr;
    BottomBarAnim* bottomBar_ = nullptr;
    kit::Avatar* userImage_ = nullptr;
    kit::CoinCounter* coins_ = nullptr;
    Text* lblLvlTxt_ = nullptr;
    IslandHomeUi* islandHomeBtn_ = nullptr;
    Node* btnVideoAd_ = nullptr;
    Node* btnDesignLevels_ = nullptr;
    kit::Badge* dailyChlngNImage_ = nullptr;
    kit::Badge* dailyRewardNImage_ = nullptr;
    kit::Badge* giftNImage_ = nullptr;

    /// The open screens that a change of tab closes, oldest first.
    std::vector<ScreenType> activeScreenQueue_;
    std::set<ScreenType> openFooterOverlayScreens_;
    int selectedIndex_ = HomeTab::Home;
    bool isBottomBarSwitching_ = false;
    bool isAnySmallDialogPresent_ = false;
    /// The day whose rewards and challenges the badges count; none while they are hidden.
    std::optional<DateTime> badgesDay_;
    Owner achievementTimers_;
};

}  // namespace pellow
