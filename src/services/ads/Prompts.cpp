// AppManager's rules for when the game asks the player to review it, share it or sign in.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "model/Globals.h"
#include "platform/Analytics.h"
#include "platform/DocumentStore.h"
#include "platform/Prefs.h"
#include "platform/Sharing.h"
#include "platform/SignIn.h"
#include "services/AppManager.h"
#include "store/DatabaseManager.h"

namespace pellow {

namespace {

constexpr TimeSpan PromptSpacing = 24h;
// The limit itself is still too early: with 30, the first prompt can come at 31 completed levels.
constexpr int LevelsBeforePrompts = 30;
// Compared with the count stored under the kind's own name. The review prompt is not held to it
// and ends through "isReview" instead.
constexpr int MaxPromptsOfAKind = 10;

constexpr int LevelsBeforeRating = 17;
constexpr TimeSpan QuietAfterReviewPrompt = 10min;
constexpr int DaysAfterFiveStars = 40;
constexpr int DaysAfterFewerStars = 12;
constexpr int DaysAfterDismissal = 7;

// Leaves `doShow` alone. `getPopUp` and `getRatePopUp` set it once they have decided to show the
// result.
PopUp prompt(std::string type, std::string title, std::string message, std::string ok, std::string cancel) {
    return {.PopUpType = std::move(type),
            .Title = std::move(title),
            .Message = std::move(message),
            .BtnOkText = std::move(ok),
            .BtnCancelText = std::move(cancel),
            .PanelType = PopUpPanelType::Custom};
}

PopUp noPrompt() {
    return {.PanelType = PopUpPanelType::Custom};
}

std::optional<FeaturesConfig> reviewRow() {
    return DatabaseManager::instance().GetFeaturesConfig(FeaturesTypes::APP_REVIEW);
}

// A title ending in "on the Store?" becomes "on the Play Store?". Only the rating pop-up passes
// through here; `reviewPrompt` shows the row's title as it stands.
std::string reviewTitle(const FeaturesConfig& row) {
    return replaceAll(row.tag4, "Store?", "Play Store?");
}

PopUp reviewPrompt() {
    const auto row = reviewRow();
    return prompt(
        PopUpType::APP_REVIEW, row ? row->tag4 : "Rate Us",
        row ? row->tag5 : "If you like Pellow, please take the time to give us a 5 star review, it really helps.",
        "Rate 5 stars", "Cancel");
}

// Either sign is enough, a live Facebook session or a login type in the profile. Without a profile
// only the session counts.
bool isSignedIn() {
    const UserProfilePtr profile = globals().userProfile;
    return platform::facebook().isLoggedIn() ||
           (profile && !profile->loginType.empty() && profile->loginType != LoginTypes::Non);
}

/// In the order in which they take turns.
std::vector<std::string> eligibleKinds() {
    const auto hasTurnsLeft = [](const char* kind) { return prefs().getInt(kind) < MaxPromptsOfAKind; };
    std::vector<std::string> kinds;
    if (prefs().getInt("isReview") == 0) {
        kinds.emplace_back(PopUpType::APP_REVIEW);
    }
    // The mere presence of the key ends the share prompt, whatever value it holds.
    if (!prefs().hasKey("gameShareForHints") && hasTurnsLeft(PopUpType::APP_SHARE)) {
        kinds.emplace_back(PopUpType::APP_SHARE);
    }
    if (!isSignedIn() && hasTurnsLeft(PopUpType::FB_LOGIN_POPUP)) {
        kinds.emplace_back(PopUpType::FB_LOGIN_POPUP);
    }
    return kinds;
}

// These three values are the memory of the turn-taking: the date spaces the prompts, the type
// decides whose turn is next, and the count ends a kind's turns.
void stamp(const std::string& type, int count) {
    prefs().setDate("lastPopUpDt", DateTime::now());
    prefs().setString("lastPopUpType", type);
    prefs().setInt(type, count);
}

// The date goes into the member, which `doShowRatePopUp` reads, and into the preferences. The
// stamp also makes the rating pop-up count as the latest prompt, so `getPopUp` stays silent for
// the next 24 hours.
void postponeRating(AppManager& app, const PopUp& popUp, int days) {
    app.NativeRatePopupDt = DateTime::now().addDays(days);
    prefs().setDate("NativeRatePopupDt", app.NativeRatePopupDt);
    stamp(popUp.PopUpType, popUp.popupCount + 1);
    prefs().save();
}

}  // namespace

// Every gate has to pass before a kind is picked, and nothing is written until a pop-up has been
// found. A refused call therefore uses up no turn and does not restart the spacing.
PopUp AppManager::getPopUp(const std::string& sceneType) {
    const bool atLevelEnd = sceneType == SceneTypes::GAME_UI || sceneType == SceneTypes::DAILY_CHALLENGE;
    const UserProfilePtr profile = globals().userProfile;
    // A player who was never prompted is treated as last prompted thirty days ago, so the spacing
    // does not hold back the first prompt.
    const DateTime lastPrompt = prefs().getDate("lastPopUpDt").value_or(DateTime::now().addDays(-30));
    if (!globals().currentGameState || !atLevelEnd || DateTime::now() - lastPrompt <= PromptSpacing || !profile ||
        profile->normalGameLevelsCompleted <= LevelsBeforePrompts) {
        return noPrompt();
    }
    const auto type = getNextPopUpType(lastPrompt);
    auto popUp = type ? getPopUpByType(*type) : std::nullopt;
    if (!popUp) {
        return noPrompt();
    }
    const int count = prefs().addInt(popUp->PopUpType);
    stamp(popUp->PopUpType, count);
    // Restarts the counter that `UpdatePlayerPrefsOnLevelEnd` raises after each level.
    prefs().setInt("levelSincePopUp", 0);
    popUp->doShow = true;
    logInfo("{} Count:{}", popUp->PopUpType, count);
    return *popUp;
}

// Goes round the eligible kinds, starting after the one shown last. The list is built anew each
// time, so a kind that has dropped out is passed over.
std::optional<std::string> AppManager::getNextPopUpType(DateTime lastPopUpDt) {
    const auto kinds = eligibleKinds();
    const std::string lastKind = prefs().getString("lastPopUpType");
    logInfo("popupList Count:{}", kinds.size());
    logInfo("lastPopUpType:{}", lastKind);
    // With one or two kinds the same prompt would soon return, so the spacing is checked here too
    // for whatever date the caller passes. `getPopUp` only passes dates that lie further back.
    if (kinds.size() <= 2 && DateTime::now() - lastPopUpDt < PromptSpacing) {
        logInfo("Popup List Count is <=2 and with in hours");
        return std::nullopt;
    }
    if (kinds.empty()) {
        return std::nullopt;
    }
    // With three kinds, a last kind at position 1 gives 2, and one at position 2 gives 3, which
    // wraps to the first. A kind that is not in the list gives 4 and also starts at the first. The
    // list must not be empty here, as position 0 is then read.
    const std::size_t afterLast = std::ranges::find(kinds, lastKind) - kinds.begin() + 1;
    const std::string& next = kinds[afterLast < kinds.size() ? afterLast : 0];
    logInfo("Next Pop Up:{}", next);
    return next;
}

// Knows more kinds than `eligibleKinds` puts forward, so the sharing variant and the gift are
// reached only by asking for them by name. An unknown type gives nothing, which `getPopUp` turns
// into no prompt.
std::optional<PopUp> AppManager::getPopUpByType(const std::string& type) {
    if (type == PopUpType::APP_REVIEW) {
        return reviewPrompt();
    }
    if (type == PopUpType::APP_SHARE) {
        return prompt(type, "Share", "50 FREE COINS!\n\nShare with your Friends & get \n50 FREE coins", "Share",
                      "Cancel");
    }
    if (type == PopUpType::APP_SHARE_WOH) {
        return prompt(type, "Share With F&F", "If you like Pellow, Help us by Sharing Game with your friends & family.",
                      "Share NOW", "Cancel");
    }
    if (type == PopUpType::FB_LOGIN_POPUP) {
        return prompt(type, "SYNC YOUR PROGRESS", "Please link with Facebook to save your progress.", "Connect",
                      "Not Now");
    }
    if (type == PopUpType::GIFT_POPUP) {
        return prompt(type, "", "", "", "");
    }
    return std::nullopt;
}

void AppManager::performActionOnPopUp(const PopUp& popUp) {
    if (popUp.PopUpType == PopUpType::APP_REVIEW && popUp.BtnOkPressed) {
        // Accepting the prompt is what counts: the review is taken as given when the store page is
        // opened, and the review prompt leaves the rotation.
        setUserReview();
        platform::sharing().openUrl(Constants::playStoreAppUrl());
        logAnalyticsEvents("AR_Click", true);
    }
}

void AppManager::setUserReview() {
    prefs().setInt("isReview", 1);
}

// Unlike `reviewPrompt` it has no texts of its own to fall back on, so without the row there is no
// pop-up.
PopUp AppManager::getRatePopUp() {
    const auto row = reviewRow();
    if (!row) {
        return noPrompt();
    }
    PopUp popUp = prompt(PopUpType::APP_REVIEW, reviewTitle(*row), row->tag5, "Rate 5 Star", "");
    logInfo("Popup Title: {}", popUp.Title);
    popUp.doShow = true;
    return popUp;
}

bool AppManager::doShowRatePopUp() {
    const auto state = globals().currentGameState;
    // Whole days are compared. A pop-up put off for 7 days on the evening of the 1st may come at
    // any hour of the 8th.
    if (!state || state->levelNo <= LevelsBeforeRating || DateTime::today() < NativeRatePopupDt.date()) {
        return false;
    }
    const auto lastPrompt = prefs().getDate("lastPopUpDt");
    // The date is checked first because the last line reads it. Only a review prompt imposes the
    // ten quiet minutes; after a share or login prompt the rating may follow at once.
    const bool afterReviewPrompt = lastPrompt && prefs().getString("lastPopUpType") == PopUpType::APP_REVIEW;
    return !afterReviewPrompt || DateTime::now() - *lastPrompt >= QuietAfterReviewPrompt;
}

void AppManager::onNativeRatePopUpShown(const PopUp& popUp, int stars) {
    prefs().setInt("RatePopUp", 2);
    // Only a player who gave four stars may yet be won over by the review prompt.
    if (stars != 4) {
        setUserReview();
    }
    // Five stars wait 40 days and four or fewer wait 12.
    postponeRating(*this, popUp, stars >= 5 ? DaysAfterFiveStars : DaysAfterFewerStars);
}

// Does not touch "isReview", so a player who dismisses the rating can still get the review prompt.
void AppManager::onNativeRatePopUpCancel(const PopUp& popUp) {
    LogNativeRateEvent("NativeRate_Cancel");
    postponeRating(*this, popUp, DaysAfterDismissal);
}

// The document is named after the user, so a later review goes to the same document. The
// attribution event is sent whether or not Firebase is up.
void AppManager::logUserReview(const std::string& review, int stars) {
    if (globals().isFirebaseInit) {
        const UserProfilePtr profile = globals().userProfile;
        platform::documents().set(
            "UserFeedback", profile->userId,
            {{"Review", review}, {"stars", stars}, {"country", profile->country}, {"os", globals().os}});
    }
    auto values = CreateAppsFlyerProfileEvent(true);
    values.emplace_back("stars", std::to_string(stars));
    values.emplace_back("Review", review);
    platform::attribution().sendEvent("UserFeedback", values);
}

}  // namespace pellow
