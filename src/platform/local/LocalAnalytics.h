#pragma once

#include "base/Files.h"
#include "base/Json.h"
#include "platform/Analytics.h"

namespace pellow::platform {

class LocalContext;

/// A file in the services' folder with one JSON object a line. When it is full it becomes "<file>.old", and a new one
/// starts.
class Journal {
public:
    static constexpr std::uintmax_t MaxBytes = 512 << 10;

    Journal(const LocalContext& context, std::string_view name);

    /// Writes the time, the user, the kind and the members of `details`. A failure is not worth troubling the game
    /// with.
    void append(std::string_view kind, const Json& details) const;
    std::vector<std::string> lines() const;
    /// Removes the lines, also of the full file, that hold any of these texts.
    void forget(const std::vector<std::string>& texts) const;

    std::string userId;

private:
    Path file_;
};

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(const LocalContext& context) : journal_(context, "analytics") {}

    void setUserId(const std::string& id) override { journal_.userId = id; }
    void setUserProperty(const std::string& name, const std::string& value) override;
    void logEvent(const std::string& name, const EventParameters& parameters) override;
    void logEngineEvent(const std::string& name) override;

private:
    Journal journal_;
};

class LocalCrashReports final : public CrashReports {
public:
    explicit LocalCrashReports(const LocalContext& context) : journal_(context, "crashes") {}

    void setUserId(const std::string& id) override { journal_.userId = id; }
    void setCustomKey(const std::string& key, const std::string& value) override;
    void log(const std::string& line) override;
    void logException(const std::string& description) override;

private:
    Journal journal_;
};

/// Reports the setting "attribution.data" as the source of the install, and "attribution.openData" as that of the link
/// that opened the game.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(LocalContext& context) : context_(context), journal_(context, "attribution") {}

    void initialize(const std::string& developerKey, const std::string& appId) override;
    void setCustomerUserId(const std::string& id) override { journal_.userId = id; }
    void setDebug(bool debug) override { debug_ = debug; }
    void start() override;
    std::string installationId() override;
    void setUninstallToken(const std::string& token) override;
    void sendEvent(const std::string& name, const TextParameters& values) override;
    void logAdRevenue(const AdRevenue& revenue) override;
    void log(const std::string& source, const std::string& text) override;

private:
    LocalContext& context_;
    Journal journal_;
    std::string appId_;
    bool debug_ = false;
};

}  // namespace pellow::platform
