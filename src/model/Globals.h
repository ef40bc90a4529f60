#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Instance.h"
#include "base/Signal.h"
#include "model/Codes.h"
#include "model/Constants.h"
#include "model/records/Config.h"
#include "model/records/Levels.h"
#include "model/records/Profile.h"
#include "model/records/Session.h"

namespace pellow {

struct DesignedLevel;
struct LevelData;
struct Tournament;
struct UserDailyReward;

/// The state that the whole game shares, reached as `globals()`. Only the main thread touches it.
struct Globals : Instance<Globals> {
    static constexpr auto ColorRaceABTestPref = "Color_Race_AB_Test";
    /// The stored-settings key of the time of the last interstitial.
    static constexpr auto interstialDtKey = "interstialDtKey";

    Globals();
    ~Globals();

    // Values that live in the stored settings. Only SetAfLevelEventLogged writes them to disk at once.
    bool UseServerDateTime() const;
    void setUseServerDateTime(bool use);
    /// 0 or 1, whatever is stored.
    int GameLevelsABTest() const;
    void setGameLevelsABTest(int group);
    /// -1 until a group is stored.
    int ColorRaceABTest() const;
    void setColorRaceABTest(int group);
    /// Whether the attribution event of this level has been sent.
    bool IsAfLevelEventLogged(int levelNo) const;
    void SetAfLevelEventLogged(int levelNo);

    // Versions, device and identity.
    std::string AppVersion;
    int AppVersionNumeric = 0;
    int FirstInstallVersion = 0;
    DateTime installDt = DateTime::now();
    std::string os = "android";
    bool isDeveloper = false;
    std::vector<std::string> developerIds;
    NullableText PushDeviceToken;
    bool IsAppInFG = true;
    bool firstTimeSession = true;
    bool isFirebaseInit = false;
    std::vector<std::string> firebasePendingEvtList;
    bool waitingForLocationResp = false;
    bool isAbTestEnable = false;
    bool isMemoryWarning = false;
    bool GameLevelVersioning = false;
    std::string FBUserName;
    int fbLoginProgressPercentage = 0;
    /// Turns a stored Facebook id into the clear one, in place. The account service provides it.
    Callback<std::string&> decryptFacebookId;

    // The player, the level and the session.
    /// Replaces the player's profile, and tells whatever shows a part of it.
    void setUserProfile(UserProfilePtr profile);
    UserProfilePtr userProfile;  ///< Null until start-up; replaced by every save, through `setUserProfile`.
    /// Raised whenever the profile is replaced: by a save, by taking a save back, at start-up and on a sign-in or out.
    Signal<> profileChanged;
    std::shared_ptr<GameState> currentGameState = std::make_shared<GameState>();
    GameSettings gameSettings;
    UserSession userSession;
    std::vector<FeaturesConfig> fc;  ///< The cache of the configuration rows.
    std::vector<DesignedLevel> designedLevels;
    std::shared_ptr<DesignedLevelNode> designedLevelsLinkedList;
    std::shared_ptr<Tournament> tourObj;
    std::shared_ptr<LevelData> ldata;  ///< The maze being played.
    std::vector<HintsStats> hintsStats;
    std::vector<std::string> levelEndMsg;
    bool isNewLevelUnlocked = false;
    TimeSpan lifeUnlockTime{};

    // Daily rewards, gifts and notifications.
    TimeSpan TimeToNextDailyReward{};
    bool NewDailyRewardAvailableForToday = false;
    std::vector<UserDailyReward> DailyRewards;
    bool isDrRvAbTestActive = false;
    DateTime LocalDailyRewardExpireDt{2001, 1, 1};
    int GiftHint = 0;
    int GiftInboxCount = 0;  ///< The gifts waiting, which the badges show; the gifts' service counts them.
    int CurrentGiftFetchType = 0;
    std::optional<InAppNotification> CurInAppNotification;

    // Navigation. An empty text means none.
    std::string CurrentScene;
    std::string previousScene;
    std::string nextScene;
    std::string targetScene;
    std::string targetPanel;
    std::string panelParam1;
    UINavigationInfo uiTarget;
    UINavigationInfo uiPrevious;

    // Costs in coins, and limits. The feature configuration may replace them at start-up. A hint and a skip cost these
    // only past the levels that `AppManager::hintPrice` and `levelSkipPrice` price by the level.
    int userMaxLives = 5;
    int lifeUnlockInterval = 10;  ///< Minutes.
    int lifeCost = 20;
    int hintCost = 100;
    int levelSkipCost = 200;
    int freezeCost = 20;
    int timeExtendedCost = 20;
    int extraMovesCost = 20;
    int extraMovesValue = 10;
    float movesMultiplier = 2;  ///< The move limit for each line of a level.
    int totalLevels = Constants::MaxNormalGameLevelNo;
    int NormalGameLevelBrowserLimit = 300;
    int showIslandAfterLevels = 5;

    // Advertising.
    bool isBannerActive = true;
    bool isAdaptivebanner = true;
    /// Set while the game itself sends the player away (to share, mail or sign in), a screen that no advert may
    /// interrupt is up or a full-screen advert shows, so that coming back shows no advert. AdsManager writes it.
    bool blockInterstitialAds = false;
    DateTime lastIntShownDT = DateTime::now();
    bool doShowIntAfterIstLevelOnSessionStart = false;
    int rvShownSinceLastINT = 0;
    int bnr = 0;  ///< Banners since the last profile save, which adds these three to the profile.
    int rv = 0;
    int ints = 0;
    bool IS_INT_REQUESTED = false;
    bool IS_RV_REQUESTED = false;
    /// AdState::FAILED once a rewarded video that the player asked for did not come. AdsManager writes it, and
    /// nothing reads it.
    int rvState = AdState::REQUESTED;
    DateTime INT_REQUEST_DT = longAgo();
    DateTime RV_REQUEST_DT = longAgo();
    DateTime INT_LOAD_DT;
    DateTime RV_LOAD_DT;
    DateTime INT_EXPIRE_DT;
    bool isAmazonInit = false;

    // Time.
    DateTime ServerDateTime = DateTime::now().addDays(-1);
    DateTime lastAPISchRunDT = longAgo();
    DateTime appBGDT = longAgo();
    DateTime gamePlayStartDt = DateTime::now();

    // The board, the maze and number abbreviation.
    bool endCapArrowSet = false;
    bool endCapDefined = false;
    bool isNewBlockTextAbbreviation = true;
    bool blockNumberCorrection = false;

private:
    static DateTime longAgo() { return DateTime::now().addDays(-30); }
};

inline Globals& globals() {
    return Globals::instance();
}

}  // namespace pellow
