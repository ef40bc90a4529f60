/*
 * Builds the local services around one shared `LocalContext` and hands them out, as interfaces to
 * the game and as concrete types to code that publishes content or looks at what happened. Both
 * kinds of accessor lead to the same objects in `Services`. Once a frame `update` delivers
 * answers, lets the services that need it do their work, and then saves; `nextUpdateDue` tells
 * when that is next worth doing.
 */
#include "platform/local/LocalPlatform.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "platform/local/ChallengeWeek.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalContext.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalDocumentStore.h"
#include "platform/local/LocalHttp.h"
#include "platform/local/LocalPush.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalSharing.h"
#include "platform/local/LocalSignIn.h"
#include "platform/local/LocalTournaments.h"
#include "platform/local/RaceCalendar.h"

namespace pellow::platform {

// The order of the members matters: each is built from those above it and destroyed before them.
// The constructor's body runs when all of them exist, so it can register publishers with the
// finished services.
struct LocalPlatform::Services {
    explicit Services(LocalOptions options) : context(std::move(options)) {
        applyLogSetting();
        documents.publish("DailyChallenge", challengeWeek);
        publishRaceCalendars(remoteConfig);
    }

    // Without a Log there is nothing to apply, and the platform works all the same.
    void applyLogSetting() const {
        if (Log* log = Log::find()) {
            log->setForced(context.settings.flag("log"));
        }
    }

    // First, because the services below keep a reference to it; so it is also the last to go.
    LocalContext context;
    // Reads the folder from the context, since the constructor's own `options` has been moved from
    // by now.
    Prefs prefs{context.options.dataDir / "prefs.json"};
    LocalDevice device{context};
    LocalHttp http{context};
    LocalCloud cloud{context};
    LocalDocumentStore documents{context};
    LocalRemoteConfig remoteConfig{context};
    LocalAnalytics analytics{context};
    LocalCrashReports crashReports{context};
    LocalAttribution attribution{context};
    LocalPush push{context};
    LocalTournaments tournaments{context};
    // One class plays all three sign-ins, told apart by the provider. They are given the document
    // store, so they stay below it.
    LocalSignIn facebook{context, documents, Provider::Facebook};
    LocalSignIn apple{context, documents, Provider::Apple};
    LocalSignIn google{context, documents, Provider::Google};
    LocalAds ads{context};
    LocalHeaderBidding bidding{context};
    LocalSharing sharing{context};
    LocalReview review{context};
};

LocalPlatform::LocalPlatform(LocalOptions options) : services_(std::make_unique<Services>(std::move(options))) {}

// Defined here, where `Services` is a complete type, as `std::unique_ptr` needs in order to delete
// it.
LocalPlatform::~LocalPlatform() = default;

LocalPlatform& LocalPlatform::instance() {
    // Throws std::bad_cast when the running platform is of another kind.
    return dynamic_cast<LocalPlatform&>(Platform::instance());
}

void LocalPlatform::update() {
    // Answers come first and saving last, so that what a callback changes in the preferences or
    // the state is saved in the same call.
    services_->context.deliver();
    services_->http.update();
    services_->ads.update();
    services_->push.update();
    services_->prefs.save();
    services_->context.state.save();
}

Seconds LocalPlatform::nextUpdateDue() const {
    const Services& services = *services_;
    // The earliest wins. A transfer under way makes `http` give 0, while a push service that has
    // not started gives `Seconds::max()` and so never decides.
    return std::min(
        {services.context.nextDue(), services.http.nextDue(), services.ads.nextDue(), services.push.nextDue()});
}

void LocalPlatform::set(std::string_view key, std::string_view value) {
    // When this throws, the log keeps its present setting. Otherwise the log flag is read again,
    // whichever key has changed.
    settings().set(key, value);
    services_->applyLogSetting();
}

void LocalPlatform::setPresenter(Presenter& presenter) {
    services_->context.presenter = presenter;
    // A banner may have been shown before this presenter came, so it is told the present state at
    // once.
    presenter.setBannerVisible(services_->ads.isBannerVisible());
}

void LocalPlatform::forgetPlayer(const std::vector<std::string>& ids) {
    Services& services = *services_;
    services.analytics.setUserId("");
    services.crashReports.setUserId("");
    services.attribution.setCustomerUserId("");
    for (const std::string_view name : {"analytics", "crashes", "attribution"}) {
        Journal(services.context, name).forget(ids);
    }
    // Deleted after the steps above, so that anything they put into the state goes too. The push
    // permission and the count of refusals are kept there, so they are forgotten as well.
    services.context.state.deleteAll();
    // Saved now and not at the next `update`, which does not look at whether saving worked: the
    // caller has to learn of a failure.
    services.context.state.save();
    if (services.context.state.lastSaveFailed()) {
        throw std::runtime_error("the services' state could not be cleared");
    }
}

std::vector<std::string> LocalPlatform::journal(std::string_view name) const {
    return Journal(services_->context, name).lines();
}

// The context owns the settings. Within this class only the constructor and `set` pass the log
// flag on, so a change made through this reference does not do so by itself.
Settings& LocalPlatform::settings() {
    return services_->context.settings;
}

Prefs& LocalPlatform::prefs() {
    return services_->prefs;
}

Device& LocalPlatform::device() {
    return services_->device;
}

Http& LocalPlatform::http() {
    return services_->http;
}

Cloud& LocalPlatform::cloud() {
    return services_->cloud;
}

DocumentStore& LocalPlatform::documents() {
    return services_->documents;
}

RemoteConfig& LocalPlatform::remoteConfig() {
    return services_->remoteConfig;
}

Analytics& LocalPlatform::analytics() {
    return services_->analytics;
}

CrashReports& LocalPlatform::crashReports() {
    return services_->crashReports;
}

Attribution& LocalPlatform::attribution() {
    return services_->attribution;
}

Push& LocalPlatform::push() {
    return services_->push;
}

Tournaments& LocalPlatform::tournaments() {
    return services_->tournaments;
}

SocialNetwork& LocalPlatform::facebook() {
    return services_->facebook;
}

SignIn& LocalPlatform::apple() {
    return services_->apple;
}

SignIn& LocalPlatform::google() {
    return services_->google;
}

Ads& LocalPlatform::ads() {
    return services_->ads;
}

HeaderBidding& LocalPlatform::bidding() {
    return services_->bidding;
}

Sharing& LocalPlatform::sharing() {
    return services_->sharing;
}

Review& LocalPlatform::review() {
    return services_->review;
}

LocalDevice& LocalPlatform::localDevice() {
    return services_->device;
}

// The same store as `documents`, so what is written through the server's access here is what the
// game then reads.
LocalDocumentStore& LocalPlatform::localDocuments() {
    return services_->documents;
}

LocalRemoteConfig& LocalPlatform::localRemoteConfig() {
    return services_->remoteConfig;
}

// Gives access to `openNetwork`, which the `Http` interface returned by `http` is not used for
// here.
LocalHttp& LocalPlatform::localHttp() {
    return services_->http;
}

LocalAds& LocalPlatform::localAds() {
    return services_->ads;
}

LocalSharing& LocalPlatform::localSharing() {
    return services_->sharing;
}

}  // namespace pellow::platform
