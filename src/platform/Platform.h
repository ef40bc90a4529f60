#pragma once

#include <string>
#include <vector>

#include "base/Instance.h"

namespace pellow::platform {

class Ads;
class Analytics;
class Attribution;
class Cloud;
class CrashReports;
class Device;
class DocumentStore;
class HeaderBidding;
class Http;
class Prefs;
class Push;
class RemoteConfig;
class Review;
class Settings;
class Sharing;
class SignIn;
class SocialNetwork;
class Tournaments;

/// Everything outside the game, as one small interface for each service. A port to another machine or to a real cloud
/// implements this class and nothing else.
///
/// A service that takes a callback answers it exactly once, on the main thread, on a later frame. Its signals are
/// raised in the same way.
class Platform : public Instance<Platform> {
public:
    virtual ~Platform() = default;

    virtual Settings& settings() = 0;
    virtual Prefs& prefs() = 0;
    virtual Device& device() = 0;
    virtual Http& http() = 0;

    virtual Cloud& cloud() = 0;
    virtual DocumentStore& documents() = 0;
    virtual RemoteConfig& remoteConfig() = 0;
    virtual Analytics& analytics() = 0;
    virtual CrashReports& crashReports() = 0;
    virtual Attribution& attribution() = 0;
    virtual Push& push() = 0;
    virtual Tournaments& tournaments() = 0;

    virtual SocialNetwork& facebook() = 0;
    virtual SignIn& apple() = 0;
    virtual SignIn& google() = 0;

    virtual Ads& ads() = 0;
    virtual HeaderBidding& bidding() = 0;
    virtual Sharing& sharing() = 0;
    virtual Review& review() = 0;

    /// After the player's data has been deleted: the analytics, crash reports and attribution drop what they hold on
    /// this device under any of these ids and name no one from now on, and the device forgets its logins, tokens and
    /// ids. Throws when any of it could not be done; doing it again is harmless.
    virtual void forgetPlayer(const std::vector<std::string>& ids) = 0;
};

inline Device& device() {
    return Platform::instance().device();
}

inline Http& http() {
    return Platform::instance().http();
}

inline Cloud& cloud() {
    return Platform::instance().cloud();
}

inline DocumentStore& documents() {
    return Platform::instance().documents();
}

inline RemoteConfig& remoteConfig() {
    return Platform::instance().remoteConfig();
}

inline Analytics& analytics() {
    return Platform::instance().analytics();
}

inline CrashReports& crashReports() {
    return Platform::instance().crashReports();
}

inline Attribution& attribution() {
    return Platform::instance().attribution();
}

inline Push& push() {
    return Platform::instance().push();
}

inline SocialNetwork& facebook() {
    return Platform::instance().facebook();
}

inline SignIn& apple() {
    return Platform::instance().apple();
}

inline SignIn& google() {
    return Platform::instance().google();
}

inline Ads& ads() {
    return Platform::instance().ads();
}

inline HeaderBidding& bidding() {
    return Platform::instance().bidding();
}

inline Sharing& sharing() {
    return Platform::instance().sharing();
}

inline Review& review() {
    return Platform::instance().review();
}

}  // namespace pellow::platform
