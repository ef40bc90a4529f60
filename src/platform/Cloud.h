#pragma once

#include <map>
#include <string>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "platform/Platform.h"
#include "platform/Result.h"

namespace pellow::platform {

/// What the document store, the remote configuration, analytics, crash reports and push messages have in common.
class Cloud {
public:
    virtual ~Cloud() = default;

    /// Tells whether the device can use the cloud services at all. It needs no network.
    virtual void checkDependencies(Callback<const Outcome&> done) = 0;
    /// Why the cloud services cannot be used on this device for a cause other than the network, in a line for the
    /// player; empty when they can.
    virtual std::string unusableReason() const { return ""; }
};

/// Named texts that the maker can change without a new version of the game.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void setDefaults(std::map<std::string, std::string> defaults) = 0;
    /// Always asks the server. On success the fetched values are in use by the time of the answer.
    virtual void fetchAndActivate(Callback<const Outcome&> done) = 0;
    /// The fetched value, else the default, else empty.
    virtual std::string value(const std::string& key) const = 0;
    /// In UTC.
    virtual DateTime lastFetchTime() const = 0;
};

}  // namespace pellow::platform
