/*
 * Enters the profile screens in the registry, each under its own ScreenType. Four of the five come
 * with a function that makes data for them; PublicPolicy goes without. The functions that read
 * globals() do so when they are called, so the id or name they hand over is the one current then,
 * not the one at registration.
 */
#include "ui/profile/Feature.h"

#include "model/Globals.h"
#include "model/Texts.h"
#include "ui/profile/FBScreen.h"
#include "ui/profile/FbLoader.h"
#include "ui/profile/NameAndAvatarSelectionScreen.h"
#include "ui/profile/Profile.h"
#include "ui/profile/PublicPolicy.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {

void addProfileScreens(ScreenRegistry& registry) {
    registry.add<Profile>(ScreenType::Profile, [] { return ProfileData{.userId = globals().userProfile->userId}; });
    registry.add<PublicPolicy>(ScreenType::PublicPolicy);
    registry.add<NameAndAvatarSelectionScreen>(ScreenType::NameAndAvatarSelectionScreen, [] {
        return NameAndAvatarSelectionScreenData{
            .minCharLimit = 3, .maxCharLimit = 25, .inputFieldText = globals().userProfile->firstName};
    });
    registry.add<FBScreen>(ScreenType::FBScreen, [] {
        return FBScreenData{"Leaderboards", "Sign in to keep your progress safe and to play against your friends.",
                            FBAction::LoginDialog};
    });
    registry.add<FbLoader>(ScreenType::FbLoader, [] { return FbLoaderData{.title = "FB Login"}; });
}

}  // namespace pellow
