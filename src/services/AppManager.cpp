/*
 * Builds the service objects that the game's facade owns, and hands its functions to the layers
 * below. Those layers call up through hooks in the globals and the database. The hooks are set
 * last in the constructor, once the members they may need exist.
 */
#include "services/AppManager.h"

#include "base/Log.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "platform/Cipher.h"
#include "platform/Settings.h"
#include "platform/SignIn.h"
#include "services/account/AccountLinker.h"
#include "services/account/CloudProfile.h"
#include "services/account/DataRestore.h"
#include "services/cloud/AnalyticsQueues.h"
#include "services/levels/RunningLevel.h"
#include "store/DatabaseManager.h"

namespace pellow {

// The linker is built from *cloudProfile_, so cloudProfile_ must stay declared before accounts_.
AppManager::AppManager()
    : cipherSalt_(setting("EncryptionSalt")),
      analytics_(std::make_unique<AnalyticsQueues>()),
      cloudProfile_(std::make_unique<CloudProfile>()),
      accounts_(std::make_unique<AccountLinker>(*cloudProfile_)),
      dataRestore_(std::make_unique<DataRestore>()),
      levelEnd_(std::make_unique<LevelEnd>()) {
    if (Log* log = Log::find()) {
        log->setEnabled(settingFlag("developmentEnvironment"));
    }
    connectLowerLayers();
}

// Defaulted here because unique_ptr needs the full type to delete, and the header only
// forward-declares several of the owned classes.
AppManager::~AppManager() = default;

LevelEnding AppManager::levelCompleted(LevelStats levelStats, const CallBackDelegate& callBackMethod, bool skipUsed,
                                       std::optional<int> skipPrice) {
    return RunningLevel::end(levelStats, callBackMethod, skipUsed, skipPrice);
}

void AppManager::connectLowerLayers() {
    // Replaces the id in place; a damaged one becomes empty.
    globals().decryptFacebookId = {*this, [this](std::string& id) { id = getFacebookId(id); }};
    uiGlobals().findTheme = {
        *this, [](int id, std::optional<Theme>& theme) { theme = DatabaseManager::instance().GetTheme(id); }};

    DatabaseManager& database = DatabaseManager::instance();
    // Looks the instance up at each call, so the hook holds no pointer to this object.
    database.encrypt = [](const std::string& id) { return instance().Encrypt(id); };
    database.isFacebookLoggedIn = [] { return platform::facebook().isLoggedIn(); };
    database.onCrashReport.connect(*this, [this](const std::string& line, const std::exception& error) {
        logOnCrashlytics(line);
        logExceptionOnCrashlytics(error);
    });
}

}  // namespace pellow
