/*
 * Carries out what Home's two controllers have in common: the checks made as Home opens, the
 * handlers of its buttons, and two test methods. Most handlers fill a data record and push it with
 * its screen type. Where that record carries `updater()`, closing the screen leads back to
 * `updateHomeScreen`, which the derived controller supplies. Handlers that leave Home first set
 * what the next scene is to start with, then call `leaveFor`, which the derived controller
 * supplies too. The player's profile and settings are read from `globals()`, so they must be in
 * place before the methods that use them run.
 */
#include "ui/home/HomeController.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/UIGlobals.h"
#include "model/Utillites.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinManager.h"
#include "services/cloud/ImageCacheManager.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Gauges.h"
#include "ui/shell/NativeShareOlder.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Rewards.h"
#include "ui/shell/records/Settings.h"
#include "ui/shell/records/Social.h"

namespace pellow {
namespace {

constexpr Seconds PushPopUpDelay = 1s;
// Cases 0 to 4 and the default in `testDialogs` make six. A case added there without raising this
// would leave the default out of the cycle.
constexpr int TestDialogCount = 6;

void logShareFailure(const std::exception& error) {
    logError("Exception in Share: {}", error.what());
}

void showPopUp(PopUp popUp) {
    pushScreen(ScreenType::AdsPopup, AdsPopupData{.popupObj = std::move(popUp)});
}

}  // namespace

// ---- Opening

void HomeController::checkNLoadLandingScreen() {
    const std::string& scene = Navigation::landingScene();
    // Both a scene and a panel are needed; with either one empty, Home opens as usual.
    if (scene.empty() || globals().targetPanel.empty()) {
        return;
    }
    // The landing is asked for by the name of the current scene. An empty result means that
    // nothing is to be opened here, so the landing's scene is loaded and no panel is pushed.
    const auto landing = Navigation::takeLanding(engine().sceneName());
    if (!landing) {
        engine().loadScene(scene);
        return;
    }
    const std::string& panel = landing->panel;
    const std::string& stageLevelId = landing->parameter;

    if (panel == "gifts") {
        loadGiftsPanel();
    } else if (panel == "daily_reward") {
        openDailyReward(updater());
    } else if ((panel == "Stage_LB" || panel == "Level_LB") && !stageLevelId.empty()) {
        using Type = NormalLBData::LeaderBoardType;
        // Both leaderboards use one screen, and the panel's name decides how the id is read:
        // "Level_LB" with the parameter "12" asks for level 12, "Stage_LB" for stage 12. Without
        // an id, or with an unknown panel, nothing opens.
        pushScreen(ScreenType::NormalLeaderBoard,
                   NormalLBData{.onPop = updater(),
                                .stageLevelId = stageLevelId,
                                .type = panel == "Stage_LB" ? Type::Stage : Type::Level});
    }
}

void HomeController::announceHome() {
    AppManager::instance().currentScene(SceneTypes::HOME);
    // The threshold is multiplied by the viewport's scale, so that a drag takes the same distance
    // in layout units on different screens: at a scale of 1.5, a threshold of 10 becomes 15.
    engine().pointer().setDragThreshold(roundToInt(engine().viewport().scaleFactor() * Constants::dragThreshold));
    MusicController::setupMusic();
}

void HomeController::checkForShareImage() {
    try {
        // A standard exception ends here in the log, so a picture that can't be written doesn't
        // stop Home from opening.
        NativeShareOlder::sharePictureFile();
    } catch (const std::exception& error) {
        logShareFailure(error);
    }
}

void HomeController::checkForPopUp() {
    const PopUp popUp = AppManager::instance().getPopUp(SceneTypes::HOME);
    if (!popUp.doShow) {
        return;
    }
    if (popUp.PopUpType == PopUpType::PUSH_POPUP && popUp.PanelType != AdvertPanelTypes::INVITE) {
        // The lambda holds its own copy of the prompt, because the local one is gone when the
        // delay ends. Invitations and prompts of other types skip the delay.
        after(PushPopUpDelay, [popUp] { showPopUp(popUp); });
    } else {
        showPopUp(popUp);
    }
}

void HomeController::loadAndSetGlobalTheme(int fallbackThemeId) {
    const std::optional<Theme> theme = AppManager::instance().getGameTheme(globals().gameSettings.selectedThemeId);
    // The theme is set even when the selected id matches none: the default theme stands in, and
    // then the fallback id is selected and stored.
    uiGlobals().gameTheme = theme ? *theme : UIGlobals::defaultTheme();
    if (!theme) {
        Utillites::selectTheme(fallbackThemeId, /*store=*/true);
    }
}

void HomeController::setUserImage(kit::Avatar& userImage) {
    // Renewed before anything else, so that a picture still loading from an earlier call can't
    // replace what this call sets.
    pictureLoad_.renew();
    const UserProfile& profile = *globals().userProfile;
    // The chosen avatar goes in first and stays if there is no social id or no picture arrives.
    // Text that isn't a number gives avatar 0.
    userImage.setAvatar(parseInt(profile.avatar).value_or(0));
    if (const std::string id = AppManager::instance().getFacebookId(profile.facebookId); !id.empty()) {
        // The callback keeps a reference to `userImage`, so the avatar must live for as long as
        // `pictureLoad_` may still deliver to it.
        ImageCacheManager::instance().getImage(
            ImageCacheManager::socialPictureUrl(id, 128),
            {pictureLoad_, [&userImage](const Picture& picture) { userImage.setPicture(picture); }});
    }
}

// ---- Buttons

Callback<bool> HomeController::updater() {
    // The screen's result is ignored: Home is refreshed whichever way the screen closed.
    return {*this, [this](bool) { updateHomeScreen(); }};
}

void HomeController::loadGiftsPanel() {
    pushScreen(ScreenType::GiftsManager, GiftData{.onPop = updater()});
}

void HomeController::openDailyReward(const Callback<bool>& onPop) {
    if (AppManager::instance().doShowNewDailyReward()) {
        pushScreen(ScreenType::DailyRewardScreen, DailyRewardScreenData{.onPop = onPop});
    } else {
        pushScreen(ScreenType::DailyRewardManager, DailyRewardData{.onPop = onPop});
    }
}

void HomeController::openVideoAd(Callback<bool> onPop) {
    pushScreen(ScreenType::VideoAd, VideoAdData{.onPop = std::move(onPop),
                                                .rewardType = RewardTypes::VIDEOAD,
                                                .placement = AdPlacements::OnHomeScreen});
}

void HomeController::onBtnAboutClick() {
    MusicController::playClickEffects();
    AdsManager::screenUp();
    pushScreen(ScreenType::AboutScreen, AboutData{updater()});
}

void HomeController::onBtnShareClick() {
    NativeShareOlder::shareGameLink();
}

void HomeController::showPrivacySettings() {
    pushScreen(ScreenType::PublicPolicy, PublicPolicyData{.title = "PRIVACY"});
}

void HomeController::onAndroidBack() {
    // Going back only opens the dialog; the request to quit comes from its Confirm button.
    const auto onConfirmExit = [] { engine().requestQuit(); };
    pushScreen(ScreenType::ChoiceDialogSmall,
               ChoiceDialogSmallData{.title = "EXIT",
                                     .message = "Are you sure?\nThere are still many more puzzles to be solved.",
                                     .buttonText = "Confirm",
                                     .buttonCallback = {*this, onConfirmExit}});
}

// ---- Leaving

void HomeController::onBtnDailyChallengesClick() {
    MusicController::playClickEffects();
    // The mode has to be chosen before `leaveFor`, which hands over to the next scene.
    startNewGameState(GamePlayMode::DAILY_CHALLENGE);
    leaveFor("DailyChallenges");
}

void HomeController::onBtnDesignerClick() {
    MusicController::playClickEffects();
    aimAtDesigner(ScreenName::LDMenu);
    leaveFor("LevelDesigner");
}

void HomeController::startNewGameState(int playMode) {
    // Only the mode is named, so the other fields of the choice take their defaults.
    RunningLevel::choose({.gamePlayMode = playMode});
}

void HomeController::aimAtDesigner(int screen) {
    Navigation::aimAt({.sceneIndex = GameScenes::LevelDesigner, .screen = screen}, {.sceneIndex = GameScenes::Home});
}

void HomeController::logFirstPlayClick() {
    // Completing a level ends this, not clicking: a player who clicks three times before finishing
    // one passes here three times.
    if (levelsCompleted() == 0) {
        AppManager::instance().logAnalyticsEvents("NU_Play_Click", true);
    }
}

int HomeController::levelsCompleted() {
    return globals().userProfile->normalGameLevelsCompleted;
}

// ---- For developers

void HomeController::testDialogs() {
    // `exchange` gives the present number and stores the next, so the first call shows dialog 0,
    // the sixth shows 5, and (5 + 1) % 6 brings the seventh back to 0.
    switch (std::exchange(dialogNo_, (dialogNo_ + 1) % TestDialogCount)) {
        case 0:
            return pushScreen(ScreenType::GDPRScreen, GDPRScreenData{{*this, onPrivatePolicyAccept}});
        case 1:
            return pushScreen(
                ScreenType::ChoiceDialogSmallSingleBtn,
                ChoiceDialogSmallSingleBtnData{.isVideoAd = true,
                                               .title = "More Reward",
                                               .message = "Want more Hints?\nWatch a video for 2 free Hints.",
                                               .buttonText = "Watch Ad"});
        case 2:
            return pushScreen(ScreenType::InfoDialogSmall,
                              InfoData{.title = "Reward", .infoText = "this is only for editor.\n 50 hint rewarded"});
        case 3:
            return pushScreen(ScreenType::ChoiceDialogSmall,
                              ChoiceDialogSmallData{.title = "Free Hints",
                                                    .message = "Facebook login to save your progress.",
                                                    .buttonText = "FB Login",
                                                    .buttonColor = ButtonColor::Facebook});
        case 4:
            return showPopUp({.Title = "Login", .Message = "Fb login"});
        default:
            return showPopUp({.Title = "test", .Message = "test msg"});
    }
}

void HomeController::testPopUp() {
    showPopUp({.PopUpType = PopUpType::APP_REVIEW,
               .Message = "A journey of a thousand miles begins with a single step.\n\nLao Tzu",
               .BtnOkText = "Collect"});
}

void HomeController::onPrivatePolicyAccept() {
    popScreen(ScreenType::GDPRScreen);
    // Stored before the consent is updated, so that the update finds the new answer if it reads
    // it.
    prefs().setInt("PrivacyDone", Status::YES);
    ApplovinManager::instance().updateApplovinConsent();
}

}  // namespace pellow
