/*
 * Hands one registry to every feature's registering function in turn, the shell first and the race
 * last. Application makes this call once its parts exist and just before it loads the splash, so
 * the registry is filled by the time the first scene is asked for. A new feature needs both its
 * header and its call here; the header alone registers nothing.
 */
#include "app/Features.h"

#include "ui/ads/Feature.h"
#include "ui/completion/Feature.h"
#include "ui/daily/Feature.h"
#include "ui/designer/Feature.h"
#include "ui/dev/Feature.h"
#include "ui/game/Feature.h"
#include "ui/home/Feature.h"
#include "ui/islands/Feature.h"
#include "ui/levels/Feature.h"
#include "ui/profile/Feature.h"
#include "ui/race/Feature.h"
#include "ui/rewards/Feature.h"
#include "ui/settings/Feature.h"
#include "ui/shell/Feature.h"
#include "ui/social/Feature.h"
#include "ui/splash/Feature.h"
#include "ui/tournament/Feature.h"

namespace pellow {

void addFeatures(ScreenRegistry& registry) {
    addShellScreens(registry);
    addDevScreens(registry);
    addTournamentScreens(registry);
    addAdsScreens(registry);
    addLevelsScreens(registry);
    addSplashScreens(registry);
    addHomeScreens(registry);
    addSettingsScreens(registry);
    addProfileScreens(registry);
    addSocialScreens(registry);
    addDailyScreens(registry);
    addGameScreens(registry);
    addDesignerScreens(registry);
    addCompletionScreens(registry);
    addRewardScreens(registry);
    addIslandScreens(registry);
    addRaceScreens(registry);
}

}  // namespace pellow
