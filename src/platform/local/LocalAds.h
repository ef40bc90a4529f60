#pragma once

#include <array>
#include <map>
#include <optional>

#include "base/Time.h"
#include "platform/Ads.h"

namespace pellow::platform {

class LocalContext;

/// Stand-in ads. With "ads.fill" off, or offline, there are none; with "ads.fail" on they load but fail to display.
class LocalAds final : public Ads {
public:
    /// How long a rewarded video must be watched.
    static constexpr Seconds VideoLength = 5s;

    /// What the game has told the service.
    struct Choices {
        std::string userId;
        bool muted = false;
        std::optional<bool> hasUserConsent;
        std::optional<bool> doNotSell;
        Color bannerBackground;
    };

    explicit LocalAds(LocalContext& context) : context_(context) {}

    bool isInitialized() const override { return initialized_; }
    void setUserId(const std::string& id) override { choices_.userId = id; }
    void initialize(Callback<const AdConfiguration&> done) override;
    AdEvents& events(AdFormat format) override { return slot(format).events; }

    void load(AdFormat format, const std::string& adUnitId) override;
    bool isReady(AdFormat format) const override;
    void show(AdFormat format, const std::string& placement = "") override;

    void createBanner(const std::string& adUnitId) override;
    void setBannerBackground(Color color) override { choices_.bannerBackground = color; }
    void setBannerVisible(bool visible) override { bannerWanted_ = visible; }
    void destroyBanner() override;

    void setExtraParameter(AdFormat format, const std::string& key, const std::string& value) override;
    void setMuted(bool muted) override { choices_.muted = muted; }
    void setHasUserConsent(bool consent) override { choices_.hasUserConsent = consent; }
    void setDoNotSell(bool doNotSell) override { choices_.doNotSell = doNotSell; }
    void showConsentForm(Callback<const Outcome&> done) override;
    void showDebugger() override;

    void update();
    /// Every update follows a full-screen ad while one is open; a banner that failed to load is asked for again later.
    Seconds nextDue() const;
    /// What the close button of a full-screen ad does.
    void closeAd();

    const Choices& choices() const { return choices_; }
    const std::map<std::string, std::string>& extraParameters(AdFormat format) const { return slot(format).extras; }
    /// The format of the full-screen ad that is open.
    std::optional<AdFormat> openAd() const;
    bool isBannerVisible() const { return bannerVisible_; }

private:
    struct Slot {
        AdEvents events;
        std::string adUnitId;
        std::map<std::string, std::string> extras;
        bool loading = false;
        bool loaded = false;
    };

    struct OpenAd {
        AdFormat format;
        AdInfo info;
        Seconds since;
        bool rewardPending;
    };

    Slot& slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<int>(format)]; }
    AdInfo describe(AdFormat format, const std::string& placement = "") const;
    /// Why no ad can be had now; empty when one can.
    std::string fillError() const;
    /// Whether `fillError` is empty; looked up again only when the settings change.
    bool fills();
    void grantRewardIfEarned();
    void updateBanner();

    LocalContext& context_;
    std::array<Slot, 4> slots_;
    Choices choices_;
    std::optional<OpenAd> open_;
    bool initialized_ = false;
    bool bannerCreated_ = false;
    bool bannerWanted_ = false;
    bool bannerVisible_ = false;
    bool bannerPaid_ = false;
    Seconds nextBannerLoad_{};
    std::optional<std::uint64_t> fillsAtChange_;
    bool fills_ = false;
};

/// Bids whenever there is fill.
class LocalHeaderBidding final : public HeaderBidding {
public:
    explicit LocalHeaderBidding(LocalContext& context) : context_(context) {}

    void initialize(const std::string& appId, const std::string& adNetwork) override;
    void requestBid(const BidRequest& request, Callback<const Result<std::string>&> done) override;

private:
    LocalContext& context_;
    bool initialized_ = false;
};

}  // namespace pellow::platform
