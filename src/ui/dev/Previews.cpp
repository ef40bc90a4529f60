/*
 * Makes the buttons with which the developer menu opens dialogs, game screens and prompts for a
 * look. A button's action either pushes a record that was made together with the list, or calls a
 * function that gathers its data at the press. The level completion previews are of the second
 * kind: they read RunningLevel::state(), so they show the level last played and not a fixed
 * sample. withClick() adds the click effect to an action that has none of its own.
 */
#include "ui/dev/Previews.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "services/levels/RunningLevel.h"
#include "ui/shell/InAppReviewAndroid.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"
#include "ui/shell/records/Ads.h"
#include "ui/shell/records/Completion.h"
#include "ui/shell/records/Game.h"
#include "ui/shell/records/Islands.h"

namespace pellow::dev {
namespace {

// The time is taken off this, so a time of 40 gives a score of 999,960.
constexpr int PerfectScore = 1'000'000;

kit::ButtonDef preview(std::string name, std::string text, kit::Action open) {
    return {std::move(name), std::move(text), kit::Slate, std::move(open)};
}

// The record is kept in the action and passed on unchanged, so each press opens the screen with
// the same data.
kit::ButtonDef preview(std::string name, std::string text, ScreenType type, std::any record) {
    return preview(std::move(name), std::move(text), [type, record = std::move(record)] { pushScreen(type, record); });
}

// Moves the old action into a new one, which plays the click first and then calls it.
kit::ButtonDef withClick(kit::ButtonDef button) {
    button.action = [action = std::move(button.action)] {
        MusicController::playClickEffects();
        action();
    };
    return button;
}

/// As if the level last played had just been solved.
std::optional<LevelStats> sampleResult(int stars) {
    // The figures come from the running level's state, except the stars, which the caller chooses,
    // and the score, which is worked out from the time. The status is YES whatever the level's own
    // outcome was.
    const GameState& state = RunningLevel::state();
    return LevelStats{.levelId = state.levelId,
                      .levelUUID = state.levelUUID,
                      .levelNo = state.levelNo,
                      .tourId = state.tourId,
                      .challengeId = state.challengeId,
                      .score = PerfectScore - state.time,
                      .preScore = state.preScore,
                      .time = state.time,
                      .preTime = state.preTime,
                      .moves = state.moves,
                      .preMoves = state.preMoves,
                      .stars = stars,
                      .preStars = state.preStars,
                      .status = Status::YES,
                      .gamePlayMode = state.gamePlayMode,
                      .hintUsed = state.hintUsed,
                      .hintPurchased = state.hintPurchased,
                      .RVShown = state.RVShown};
}

/// What Next starts after that: the same level, while it has one.
std::optional<LevelChoice> sampleNext() {
    // An empty levelDetail means that there is no level to start again, and the completion record
    // then goes out without a next one.
    const GameState& state = RunningLevel::state();
    return state.levelDetail.empty() ? std::nullopt : std::optional(choiceOf(state));
}

void showStageCompletion(int stars) {
    if (const auto result = sampleResult(stars)) {
        pushScreen(ScreenType::StageCompletion, StageCompletionData{.levelstats = *result, .next = sampleNext()});
    }
}

void onBtnLevelCompleteNormal() {
    // The stars stand in the result and in the record itself, so the two numbers must be changed
    // together.
    if (const auto result = sampleResult(2)) {
        pushScreen(ScreenType::DailyChallengeLevelCompletion,
                   LevelCompletionData{.levelstats = *result, .stars = 2, .next = sampleNext()});
    }
}

void onBtnMetaVerseScreen() {
    // The definitions and paths below come from the download, so without it the press only leaves
    // a warning in the log.
    if (!MetaislandDownloader::IsIslandDataDownloaded()) {
        logWarning("DevMenu.onBtnMetaVerseScreen: the island data are not downloaded");
        return;
    }
    const auto& islands = MetaislandDownloader::instance();
    // The highest level is read from the user's profile, which must be loaded by then.
    pushScreen(ScreenType::MetaVerseManager,
               MetaVerseScreenData{.fromDevMenu = true,
                                   .islandsDefs = islands.islandsData(),
                                   .localFolderPath = islands.GetLocalExtractionPath(),
                                   .jsonFolderLocalPath = islands.GetLocalJsonFilePath(),
                                   .maxLevelNo = globals().userProfile->normalGameLevelsCompleted});
}

template <class Record>
void showRating(ScreenType type) {
    // Works for a record that declares isNative before popupObj, since designated initializers
    // must follow the order of declaration. isNative is true when InAppReviewAndroid::find() gives
    // an object.
    pushScreen(type, Record{.isNative = InAppReviewAndroid::find() != nullptr,
                            .popupObj = AppManager::instance().getRatePopUp()});
}

void onBtnAdsPopup_2() {
    // This changes the stored preference itself, not a sample: after the preview the app finds
    // lastPopUpDt one day back.
    prefs().setDate("lastPopUpDt", DateTime::now().addDays(-1));
    // These texts are the fallback. A configured APP_REVIEW feature replaces the title and
    // message, while both button texts stay as they are here.
    PopUp popup{.PopUpType = PopUpType::APP_REVIEW,
                .Title = "Rate Us",
                .Message = "If you like Pellow, please take the time to give us a 5 star review, it really helps.",
                .BtnOkText = "Rate 5 stars",
                .BtnCancelText = "Cancel"};
    const auto configured = AppManager::instance().GetFeaturesConfig(FeaturesTypes::APP_REVIEW);
    if (configured) {
        popup.Title = configured->tag4;
        popup.Message = configured->tag5;
    }
    pushScreen(ScreenType::AdsPopup, AdsPopupData{.popupObj = popup});
}

// All five arguments are plain strings, so the compiler does not notice when two are swapped; the
// accepting button's text comes before the refusing one's.
AdsPopupData prompt(const char* type, const char* title, const char* message, const char* ok, const char* cancel) {
    return {.popupObj = {.PopUpType = type,
                         .Title = title,
                         .Message = message,
                         .BtnOkText = ok,
                         .BtnCancelText = cancel,
                         .PanelType = PopUpPanelType::Custom}};
}

template <class Record>
Record yesOrNo(const char* title, const char* message) {
    Record record{title, message, {"Yes", "No"}, {ButtonColor::Red, ButtonColor::Green}};
    // Gives each button text a callback slot, here two, so that an index valid for one list is
    // valid for the other. The slots stay empty, as a preview does nothing with the answer.
    record.buttonCallbacks.resize(record.buttonTexts.size());
    return record;
}

}  // namespace

// These records are made once, when the list is built, and the actions hold them from then on.
std::vector<kit::ButtonDef> dialogPreviews() {
    return {
        preview("onBtnInfoDialog", "Info", ScreenType::InfoDialog,
                InfoData{"Info Dialog", "This is Test Info Dialog."}),
        preview("onBtnInfoDialogSmall", "Info, Small", ScreenType::InfoDialogSmall,
                InfoData{"Info Dialog Small", "This is small info dialog"}),
        preview("onBtnChoiceDialog", "Choice", ScreenType::ChoiceDialog,
                yesOrNo<ChoiceDialogData>("CHOICE DIALOG", "This is a choice dialog with two buttons.")),
        preview("onBtnChoiceDialogSmall", "Choice, Small", ScreenType::ChoiceDialogSmall,
                ChoiceDialogSmallData{"Choice Dialog Small",
                                      "Thank you for playing Pellow.\nThis is choice small dialog", "OK"}),
        preview("onBtnChoiceDialogSmallSingleBtn", "Video Offer", ScreenType::ChoiceDialogSmallSingleBtn,
                ChoiceDialogSmallSingleBtnData{.isVideoAd = true,
                                               .title = "More Reward",
                                               .message = "Want more Hints?\nWatch a video for 2 free Hints.",
                                               .buttonText = "Watch Ad"}),
        preview("onBtnChoiceDialogTallTwoBtn", "Choice, Tall", ScreenType::ChoiceDialogTallTwoBtns,
                yesOrNo<ChoiceDialogSmallTwoBtnsData>("Choice Dialog Tall",
                                                      "This is test choice dialog tall with two buttons")),
        preview("onBtnLoader", "Loader", ScreenType::Loader, LoaderData{}),
        preview("onBtnFBLoader", "Facebook Loader", ScreenType::FbLoader, FbLoaderData{.title = "FB Login"}),
        preview("onBtnFBScreen", "Facebook Login", ScreenType::FBScreen,
                FBScreenData{Texts::fbLoginTitle, Texts::lbFbLoginMsg, FBAction::LoginDialog}),
        preview("onBtnHelp", "Help", ScreenType::Help, HelpData{Texts::helpTitle, Texts::ldHelpText}),
    };
}

// The stage and challenge level entries are functions because a record made here would keep the
// level state of the moment when the menu was built.
std::vector<kit::ButtonDef> gamePreviews() {
    return {
        preview("onBtnPause", "Pause", ScreenType::PauseScreen, PauseScreenData{}),
        preview("onBtnMetaVerseScreen", "Island Piece", onBtnMetaVerseScreen),
        preview("onBtnLevelComplete", "Stage, 2 Stars", [] { showStageCompletion(2); }),
        withClick(preview("onBtnStage", "Stage, No Stars", [] { showStageCompletion(0); })),
        preview("onBtnLevelCompleteNormal", "Challenge Level", onBtnLevelCompleteNormal),
        withClick(preview("OnBtnDCStage", "Challenge Stage", ScreenType::DCstageCompletionScreen,
                          DCstageCompletionData{.stars = 3})),
        withClick(preview("onBtnNewLevelsDialog", "New Levels", ScreenType::NewLevelsScreen, NewLevelsScreenData{})),
    };
}

// The rating entries fetch their pop-up or its configured texts when pressed, while the sync and
// share prompts hold fixed texts made with the list. The two share prompts open the same screen
// and differ in type, APP_SHARE or APP_SHARE_WOH, and in their texts.
std::vector<kit::ButtonDef> promptPreviews() {
    return {
        preview("onBtnRateUS", "Rate Us", [] { showRating<AdsPopupData>(ScreenType::RateUsScreen); }),
        withClick(preview("OnBtnNativeRate", "Review Us",
                          [] { showRating<ReviewUsScreenData>(ScreenType::ReviewUsScreen); })),
        preview("onBtnAdsPopup_2", "Rate Prompt", onBtnAdsPopup_2),
        preview("onBtnAdsPopup_3", "Sync Prompt", ScreenType::AdsPopup,
                prompt(PopUpType::FB_LOGIN_POPUP, "SYNC YOUR PROGRESS",
                       "Please link with Facebook to save your progress.", "Connect", "Not Now")),
        preview("onBtnAdsPopup_4", "Share for Coins", ScreenType::AdsPopup,
                prompt(PopUpType::APP_SHARE, "Share", "50 FREE COINS!\n\nShare with your Friends & get \n50 FREE coins",
                       "Share", "Cancel")),
        preview(
            "onBtnAdsPopup_5", "Share Prompt", ScreenType::AdsPopup,
            prompt(PopUpType::APP_SHARE_WOH, "Share With F&F",
                   "If you like Pellow, Help us by Sharing Game with your friends & family.", "Share NOW", "Cancel")),
    };
}

}  // namespace pellow::dev
