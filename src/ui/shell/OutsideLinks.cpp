/*
 * Opens links outside the game and builds the store and support addresses. A social page goes
 * through openSocialPage, which opens the app's link, waits, and falls back to the web page unless
 * onPause has meanwhile noted in leftFor_ that the game was left. currentApp_ names the app that
 * the next departure counts for.
 */
#include "ui/shell/OutsideLinks.h"

#include <fmt/format.h>

#include "model/Globals.h"
#include "platform/Device.h"
#include "platform/Sharing.h"

namespace pellow {
namespace {

constexpr Seconds ClickTime = 0.2s;
constexpr Seconds AppStartTime = 1s;
constexpr int AndroidCode = 100;
constexpr int OtherPlatformCode = 200;

}  // namespace

void OutsideLinks::openSoon(std::string url) {
    after(ClickTime, [url = std::move(url)] { platform::sharing().openUrl(url); });
}

void OutsideLinks::OpenFacebookPage() {
    const bool android = platform::device().isAndroid();
    start(openSocialPage(AppType::Fb, android ? Constants::app_facebook_android() : Constants::app_facebook_ios(),
                         Constants::url_facebook()));
}

void OutsideLinks::OpenInstagramPage() {
    start(openSocialPage(AppType::Instagram, Constants::app_instagram(), Constants::url_instagram()));
}

void OutsideLinks::OpenTwitterPage() {
    start(openSocialPage(AppType::Twitter, Constants::app_twitter(), Constants::url_twitter()));
}

Routine OutsideLinks::openSocialPage(AppType app, std::string appLink, std::string webPage) {
    // The fallback web page can also send the game to the back while currentApp_ is still set,
    // which marks the app as left for. Without this erase, that old mark would suppress the web
    // page at the next tap.
    leftFor_.erase(app);
    currentApp_ = app;
    co_await wait(ClickTime);
    platform::sharing().openUrl(appLink);
    co_await wait(AppStartTime);
    if (leftFor_.erase(app) == 0) {
        platform::sharing().openUrl(webPage);
    }
}

void OutsideLinks::onPause(bool paused) {
    if (paused && currentApp_ != AppType::None) {
        // Losing focus calls this too, so one departure may come twice; the exchange counts just
        // the first.
        leftFor_.insert(std::exchange(currentApp_, AppType::None));
    }
}

std::string OutsideLinks::storePageUrl() {
    return platform::device().isAndroid() ? Constants::playStoreAppUrl() : Constants::appStoreAppUrl();
}

std::string OutsideLinks::supportMailUrl(std::string_view topic, std::string_view body) {
    // With version 1.2, user 77 and Android, the default topic gives "User feedback on Pellow
    // v1.2, (Ref: 77), 100". The userProfile must be set by then.
    const std::string subject = fmt::format("{} v{}, (Ref: {}), {}", topic, globals().AppVersion,
                                            globals().userProfile->userId, getCurrentPlatformCode());
    return fmt::format("mailto:{}?subject={}&body={}", Constants::contactEmail(), myEscapeURL(subject),
                       myEscapeURL(body));
}

std::string OutsideLinks::myEscapeURL(std::string_view url) {
    // A space that was encoded as + becomes %20, since a mailto address takes + literally.
    return replaceAll(urlEncode(url), "+", "%20");
}

int OutsideLinks::getCurrentPlatformCode() {
    return platform::device().isAndroid() ? AndroidCode : OtherPlatformCode;
}

}  // namespace pellow
