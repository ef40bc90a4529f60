#pragma once

#include <vector>

#include "base/DateTime.h"
#include "ui/home/HomeController.h"

namespace pellow {

class Box;
class Icon;
class Text;

namespace kit {
class Badge;
class ExButton;
class ProgressBar;
}  // namespace kit

/// The other controller that the Home scene can carry: a banner with the player's coins, lives and level in place of
/// the tab bar and the moving panels.
class NewHomeUIManager : public HomeController {
public:
    void onBtnLevelBrowserClick();
    /// Goes straight into the latest level, until the player has met the level browser.
    void onBtnFreePlayClick();

    void onBtnDailyReward();
    void onBtnLifeClick();
    void onBtnVideoAdClick();
    void onBtnProfileClick();
    void onBtnSettingsClick();
    void onBtnShopClick();

    void updateHomeScreen() override;
    /// Shrinks the banner in a window narrower than 9:16.
    void setTopBannerSize();
    /// For developers: plays the level with this id.
    static void testLevelloader(int id);

private:
    // NewHomeLayout.cpp
    void onCreate() override;
    void buildTopBanner();
    void buildMiddle();
    void buildBottomBanner();
    void applyTheme();

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void leaveFor(const std::string& scene) override;
    void setNotification();
    void setVideoBtnStatus();
    void showDailyReward();
    void showProgress();
    void showLives();
    Routine playHighlight();
    Routine timeCounter1Second();
    void countDownDailyReward();
    void countDownLife();
    void onLifeBuyScreenPop();
    void onProfilePop(const std::string& userId);

    Node* topBanner_ = nullptr;
    kit::Avatar* userImage_ = nullptr;
    Text* userCoins_ = nullptr;
    Text* userLifesQty_ = nullptr;
    Text* userLifesStatus_ = nullptr;
    Text* userLevel_ = nullptr;
    kit::ProgressBar* levelBarImage_ = nullptr;
    Text* txtDailyChlngCount_ = nullptr;
    kit::ProgressBar* dailyChlgBarImage_ = nullptr;
    kit::Badge* dailyRewardNImage_ = nullptr;
    Text* dailyRewardProgText_ = nullptr;
    /// The day whose reward and challenges are on show.
    DateTime countedDay_;
    Node* btnFreePlay_ = nullptr;
    kit::ExButton* btnVideoAd_ = nullptr;
    Node* btnDesignLevels_ = nullptr;
    Icon* btnInvite_ = nullptr;

    // What takes the theme's colours.
    Box* themeBackground_ = nullptr;
    std::vector<Box*> bottomImages_;
    std::vector<Icon*> btnsImages_;
    std::vector<Text*> themeTextList_;

    bool doUpdateDRTime_ = false;
    bool doUpdateLifeTime_ = false;
};

}  // namespace pellow
