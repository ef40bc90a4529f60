#include "services/account/Login.h"

#include "model/Globals.h"
#include "platform/SignIn.h"

namespace pellow {

bool isGuest(const BaseProfile& profile) {
    return profile.loginType.empty() || profile.loginType == LoginTypes::Non;
}

Login activeLogin() {
    constexpr std::size_t LongestPlaceholderId = 5;

    const UserProfile& profile = *globals().userProfile;
    // A sign-in that was cut short leaves the network logged in and the profile without its id. Signing out of that
    // would store the progress where no later sign-in finds it.
    if (platform::facebook().isLoggedIn() && !isNullOrEmpty(profile.facebookId)) {
        return Login::Facebook;
    }
    if (profile.emailId.size() <= LongestPlaceholderId) {
        return Login::Guest;
    }
    return profile.loginType == LoginTypes::Apple    ? Login::Apple
           : profile.loginType == LoginTypes::Google ? Login::Google
                                                     : Login::Guest;
}

}  // namespace pellow
