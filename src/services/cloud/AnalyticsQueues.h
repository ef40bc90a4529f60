#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "services/cloud/AnalyticsParameters.h"

namespace pellow {

/// Sends analytics events and crash-report lines, and keeps them for as long as the cloud services are not ready.
class AnalyticsQueues : public Owner {
public:
    static constexpr std::size_t MaxAnalyticsParameters = 25;
    /// Beyond this the oldest is dropped.
    static constexpr std::size_t MaxPendingParameterizedEvents = 100;

    AnalyticsQueues();

    void logEvent(const std::string& name);
    void logEvent(const std::string& name, const AnalyticsParameters& parameters);
    void logCrashLine(const std::string& line);

private:
    void logFirebasePendingEvents();
    void FlushPendingParameterizedEvents();
    void logPendingCrashlyticsEvent();

    std::deque<std::pair<std::string, AnalyticsParameters>> pendingParameterizedEvents_;
    std::vector<std::string> crashlyticsPendingLog_;
};

}  // namespace pellow
