#pragma once

#include <string>

#include "base/Color.h"
#include "base/Signal.h"
#include "platform/Platform.h"
#include "platform/Result.h"

namespace pellow::platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string adFormat;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

/// What can happen to the ad of one format. The failures carry their reason.
struct AdEvents {
    Signal<const AdInfo&> loaded;
    Signal<const std::string&> loadFailed;
    Signal<const AdInfo&> displayed;
    Signal<const std::string&> displayFailed;
    Signal<const AdInfo&> clicked;
    /// Comes while the video is still on screen.
    Signal<const AdInfo&> rewardReceived;
    Signal<const AdInfo&> hidden;
    Signal<const AdInfo&> revenuePaid;
    Signal<const AdInfo&> expanded;
    Signal<const AdInfo&> collapsed;
};

struct AdConfiguration {
    /// The service asks for consent itself, because the player is where the GDPR holds.
    bool gdprApplies = false;
};

/// The ad-mediation service. It holds one ad of each format. A full-screen ad blocks input, and raises no pause.
class Ads {
public:
    virtual ~Ads() = default;

    virtual bool isInitialized() const = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void initialize(Callback<const AdConfiguration&> done) = 0;
    virtual AdEvents& events(AdFormat format) = 0;

    /// For the full-screen formats.
    virtual void load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool isReady(AdFormat format) const = 0;
    virtual void show(AdFormat format, const std::string& placement = "") = 0;

    /// The banner sits at the bottom centre, starts hidden and keeps itself loaded.
    virtual void createBanner(const std::string& adUnitId) = 0;
    virtual void setBannerBackground(Color color) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void destroyBanner() = 0;

    /// Something for the next load to take into account, such as a bid.
    virtual void setExtraParameter(AdFormat format, const std::string& key, const std::string& value) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void setHasUserConsent(bool consent) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;

    /// Lets the player revise the choices of the service's own consent form.
    virtual void showConsentForm(Callback<const Outcome&> done) = 0;
    virtual void showDebugger() = 0;
};

struct BidRequest {
    enum class Kind { Banner, Video };

    Kind kind = Kind::Banner;
    int width = 0;
    int height = 0;
    std::string slotId;
};

/// The header-bidding service: it bids for a slot before the mediation service fills it.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;

    /// Throws when the service cannot start, and so does every request after that.
    virtual void initialize(const std::string& appId, const std::string& adNetwork) = 0;
    /// The value is the bid, in a form that only the mediation service reads.
    virtual void requestBid(const BidRequest& request, Callback<const Result<std::string>&> done) = 0;
};

}  // namespace pellow::platform
