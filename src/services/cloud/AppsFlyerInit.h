#pragma once

#include <string>
#include <string_view>

#include "base/Instance.h"
#include "base/Lifetime.h"

namespace pellow {

/// Starts the install-attribution service and copies into the profile where the install came from.
class AppsFlyerInit : public Owner, public Instance<AppsFlyerInit> {
public:
    /// Only the first call does anything.
    void init();
    bool IsSdkStarted() const { return isSdkStarted_; }

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    void storeAttribution(const std::string& source, std::string_view logPrefix, const std::string& text);

    bool isInitialized_ = false;
    bool isSdkStarted_ = false;
};

}  // namespace pellow
