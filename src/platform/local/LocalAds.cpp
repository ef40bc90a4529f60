/*
 * Plays the part of an ad service and of header bidding, with settings deciding whether ads fill
 * and display. An ad is loaded into the slot of its format, spent by show and then followed in
 * open_ until it closes, so one full-screen ad can be open at a time. Load results are posted to
 * the context and arrive in a later frame. What depends on time, such as banner retries, rewards
 * and the closing of ads without a presenter, moves forward in update, which has to be called
 * regularly.
 */
#include "platform/local/LocalAds.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "platform/local/LocalContext.h"

namespace pellow::platform {

namespace {

/// In the order of AdFormat.
constexpr std::array FormatNames = {"BANNER", "INTER", "REWARDED", "APPOPEN"};
constexpr Seconds BannerRetry = 10s;
/// Without a presenter, an ad closes this long after its end.
constexpr Seconds UnwatchedDelay = 1s;

Seconds now() {
    return Clock::instance().monotonic();
}

Seconds lengthOf(AdFormat format) {
    return format == AdFormat::Rewarded ? LocalAds::VideoLength : 0s;
}

}  // namespace

void LocalAds::initialize(Callback<const AdConfiguration&> done) {
    context_.post([this, done] {
        initialized_ = true;
        // The cached answer may date from before initialisation, when nothing could fill, and the
        // settings' change count does not move here, so the cache is dropped.
        fillsAtChange_.reset();
        done({.gdprApplies = context_.settings.flag("ads.gdpr")});
    });
}

void LocalAds::load(AdFormat format, const std::string& adUnitId) {
    slot(format).adUnitId = adUnitId;
    // While a load is pending, another call only replaces the ad unit id, which the pending answer
    // then reports.
    if (std::exchange(slot(format).loading, true)) {
        return;
    }
    context_.post([this, format] {
        Slot& filled = slot(format);
        const std::string error = fillError();
        // Cleared before the events go out, so that a handler can ask for the next load at once.
        filled.loading = false;
        filled.loaded = error.empty();
        if (filled.loaded) {
            filled.events.loaded.emit(describe(format));
        } else {
            filled.events.loadFailed.emit(error);
        }
    });
}

bool LocalAds::isReady(AdFormat format) const {
    // A loaded ad stops being ready while the device is offline or fill is off, and is ready again
    // afterwards without a new load.
    return slot(format).loaded && fillError().empty();
}

void LocalAds::show(AdFormat format, const std::string& placement) {
    AdEvents& raised = events(format);
    if (open_ || !isReady(format)) {
        context_.raise(raised.displayFailed, std::string(open_ ? "Another ad is on screen" : "No ad is ready"));
        return;
    }
    // The ad is spent even when displaying it fails below, so a new load is needed either way.
    slot(format).loaded = false;
    if (context_.settings.flag("ads.fail")) {
        context_.raise(raised.displayFailed, std::string("The ad could not be displayed"));
        return;
    }
    open_ = {format, describe(format, placement), now(), format == AdFormat::Rewarded};
    context_.raise(raised.displayed, open_->info);
    context_.raise(raised.revenuePaid, open_->info);
    if (context_.presenter) {
        context_.presenter->showAd({format, placement, lengthOf(format), choices_.muted},
                                   {context_.owner, [this] { closeAd(); }});
    }
}

void LocalAds::closeAd() {
    if (open_) {
        // The reward is raised ahead of the hidden event. A second close finds open_ empty and
        // does nothing.
        grantRewardIfEarned();
        context_.raise(events(open_->format).hidden, open_->info);
        open_.reset();
    }
}

std::optional<AdFormat> LocalAds::openAd() const {
    return open_ ? std::optional(open_->format) : std::nullopt;
}

void LocalAds::grantRewardIfEarned() {
    // Closing at 4.9 seconds earns nothing; from 5 seconds on the reward is raised once, because
    // the flag is cleared with it.
    if (open_->rewardPending && now() - open_->since >= VideoLength) {
        open_->rewardPending = false;
        context_.raise(events(open_->format).rewardReceived, open_->info);
    }
}

void LocalAds::createBanner(const std::string& adUnitId) {
    slot(AdFormat::Banner).adUnitId = adUnitId;
    bannerCreated_ = true;
    nextBannerLoad_ = now();
}

// Leaves bannerVisible_ as it is, so that the next update sees the change and tells the presenter
// to hide the banner.
void LocalAds::destroyBanner() {
    slot(AdFormat::Banner).loaded = false;
    bannerCreated_ = false;
    bannerWanted_ = false;
    bannerPaid_ = false;
}

void LocalAds::setExtraParameter(AdFormat format, const std::string& key, const std::string& value) {
    slot(format).extras[key] = value;
}

void LocalAds::showConsentForm(Callback<const Outcome&> done) {
    if (const Outcome reached{context_.networkError()}; !reached.ok()) {
        context_.answer(done, reached);
        return;
    }
    const Presenter::Question question{"Ad consent", "May the ads you see be personalised?\nThese ads are stand-ins.",
                                       "Consent", "Do not consent"};
    context_.ask(question, [this, done](bool consent) {
        // Stored before the answer, so that the caller already finds the choice in place.
        setHasUserConsent(consent);
        done({});
    });
}

void LocalAds::showDebugger() {
    std::string report = initialized_ ? "Initialised" : "Not initialised";
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        report += fmt::format("\n{}: {}", describe(format).adFormat, isReady(format) ? "ready" : "not ready");
    }
    context_.ask({"Mediation debugger", report, "Close"}, [](bool) {});
}

void LocalAds::update() {
    updateBanner();
    if (open_) {
        grantRewardIfEarned();
        // With no presenter to close it, a rewarded ad ends after 5 + 1 = 6 seconds and another
        // format after 1. The reward has been granted just above by then.
        if (!context_.presenter && now() - open_->since >= lengthOf(open_->format) + UnwatchedDelay) {
            closeAd();
        }
    }
}

Seconds LocalAds::nextDue() const {
    if (open_) {
        // Zero is already past on the monotonic clock, so an update is due at once; Seconds::max()
        // below means that nothing is waited for.
        return {};
    }
    return bannerCreated_ && !slot(AdFormat::Banner).loaded ? nextBannerLoad_ : Seconds::max();
}

void LocalAds::updateBanner() {
    Slot& banner = slot(AdFormat::Banner);
    if (bannerCreated_ && !banner.loaded && now() >= nextBannerLoad_) {
        // Set with each request, so that a failing banner is not asked for at every update: a
        // request at 3 seconds is repeated at 13.
        nextBannerLoad_ = now() + BannerRetry;
        load(AdFormat::Banner, banner.adUnitId);
    }
    const bool visible = bannerCreated_ && bannerWanted_ && banner.loaded && fills();
    // The exchange stands first so that the new state is kept even without a presenter, which
    // hears of changes only.
    if (std::exchange(bannerVisible_, visible) != visible && context_.presenter) {
        context_.presenter->setBannerVisible(visible);
    }
    // Raised when the banner first becomes visible; hiding and showing it again pays nothing more
    // until destroyBanner clears the flag.
    if (visible && !std::exchange(bannerPaid_, true)) {
        context_.raise(banner.events.revenuePaid, describe(AdFormat::Banner));
    }
}

AdInfo LocalAds::describe(AdFormat format, const std::string& placement) const {
    return {slot(format).adUnitId, context_.settings.text("ads.network"), FormatNames[static_cast<int>(format)],
            placement, context_.settings.number("ads.revenue")};
}

bool LocalAds::fills() {
    // An empty fillsAtChange_ differs from any count, so the first call looks the answer up.
    if (const std::uint64_t changes = context_.settings.changes(); fillsAtChange_ != changes) {
        fillsAtChange_ = changes;
        fills_ = fillError().empty();
    }
    return fills_;
}

std::string LocalAds::fillError() const {
    if (!initialized_) {
        return "The ad service is not initialised";
    }
    return context_.settings.flag("ads.fill") ? context_.networkError() : "No fill";
}

void LocalHeaderBidding::initialize(const std::string& appId, const std::string&) {
    if (appId.empty()) {
        throw std::invalid_argument("The bidding application id is empty");
    }
    initialized_ = true;
}

void LocalHeaderBidding::requestBid(const BidRequest& request, Callback<const Result<std::string>&> done) {
    if (!initialized_) {
        throw std::logic_error("Header bidding is not initialised");
    }
    // An empty error makes the bid a success: a 320 by 50 request for the slot "top" then gets
    // "320x50 top".
    Result<std::string> bid{.error = context_.settings.flag("ads.fill") ? context_.networkError() : "No bid"};
    if (bid.ok()) {
        bid.value = fmt::format("{}x{} {}", request.width, request.height, request.slotId);
    }
    context_.answer(done, bid);
}

}  // namespace pellow::platform
