/*
 * Holds the managers by value in one hidden struct, so the header needs none of their headers.
 * Members are built from top to bottom and destroyed from bottom to top, which makes their order
 * in the struct matter. They are all made with Services and end with it.
 */
#include "services/Services.h"

#include "colorrace/ColorRaceCore.h"
#include "platform/Device.h"
#include "services/AppManager.h"
#include "services/MusicController.h"
#include "services/SchedulerManager.h"
#include "services/account/AppleSigninManager.h"
#include "services/account/GoogleSignInManager.h"
#include "services/account/NativeEventManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinManager.h"
#include "services/challenges/ChallengeManager.h"
#include "services/cloud/AppsFlyerInit.h"
#include "services/cloud/FirebaseManager.h"
#include "services/cloud/ImageCacheManager.h"
#include "services/cloud/PushNotificationsManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRaceEventManager.h"
#include "services/race/ColorRaceMobileClock.h"
#include "store/DatabaseManager.h"

namespace pellow {

/// While it is being made, a manager may use those above it.
struct Services::Managers {
    Managers(const Path& packageDir, DatabaseCheck* check)
        : database(platform::device().dataDir(), packageDir, check) {}

    // Comes first, so it is ready before the others are made and outlives them. If it throws, none
    // of them is built.
    DatabaseManager database;
    // Stays above the music controller, which queues its settings reload here when an ad closes.
    SchedulerManager scheduler;
    FirebaseManager firebase;
    AppManager app;
    MetaislandDownloader islands;
    MusicController music;
    ChallengeManager challenges;

    AppleSigninManager appleSignIn;
    GoogleSignInManager googleSignIn;
    NativeEventManager nativeEvents;
    MemoryManager memory;

    ImageCacheManager images;
    PushNotificationsManager push;
    AppsFlyerInit attribution;
    ApplovinManager adMediation;
    AdsManager ads;

    ColorRaceCore raceCore;
    ColorRaceMobileClock raceClock;
    ColorRaceBootstrap raceBootstrap;
    ColorRaceEventManager raceEvents;
};

Services::Services(const Path& packageDir, DatabaseCheck* check)
    : managers_(std::make_unique<Managers>(packageDir, check)) {}

// Defaulted here because the unique_ptr needs the complete Managers type to delete it.
Services::~Services() = default;

}  // namespace pellow
