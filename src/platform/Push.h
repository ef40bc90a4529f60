#pragma once

#include <string>

#include "base/Signal.h"
#include "platform/Platform.h"
#include "platform/Result.h"

namespace pellow::platform {

struct PushMessage {
    std::string from;
    std::string text;
};

enum class Permission { Granted, Denied, DeniedForGood };

/// Messages that the maker sends to this device, and the player's permission to show them.
class Push {
public:
    virtual ~Push() = default;

    /// From now on the signals are raised, first with the present token.
    virtual void start() = 0;
    virtual void requestToken(Callback<const Result<std::string>&> done) = 0;
    virtual bool hasPermission() const = 0;
    virtual void requestPermission(Callback<Permission> done) = 0;

    Signal<const std::string&> onToken;
    Signal<const PushMessage&> onMessage;
};

}  // namespace pellow::platform
