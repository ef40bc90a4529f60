#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/Signal.h"
#include "platform/Platform.h"

namespace pellow::platform {

using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
    /// Goes to the engine's own statistics, which need no cloud services.
    virtual void logEngineEvent(const std::string& name) = 0;
};

/// Collects what helps to explain a failure.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    virtual void setUserId(const std::string& id) = 0;
    virtual void setCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void log(const std::string& line) = 0;
    virtual void logException(const std::string& description) = 0;
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double amount = 0;
    TextParameters extra;
};

/// Tells which advertisement brought a player, and what that player went on to do.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void setCustomerUserId(const std::string& id) = 0;
    virtual void setDebug(bool debug) = 0;
    /// Leads to `onConversionData` or `onConversionDataFail`.
    virtual void start() = 0;
    virtual std::string installationId() = 0;
    virtual void setUninstallToken(const std::string& token) = 0;
    virtual void sendEvent(const std::string& name, const TextParameters& values = {}) = 0;
    virtual void logAdRevenue(const AdRevenue& revenue) = 0;
    /// The service's own log.
    virtual void log(const std::string& source, const std::string& text) = 0;

    /// Where the install came from, as a JSON object.
    Signal<const std::string&> onConversionData;
    Signal<const std::string&> onConversionDataFail;
    /// Where the link that opened the game came from, as a JSON object.
    Signal<const std::string&> onAppOpenAttribution;
    Signal<const std::string&> onAppOpenAttributionFailure;
};

}  // namespace pellow::platform
