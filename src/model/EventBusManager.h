#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/Instance.h"
#include "base/Signal.h"

namespace pellow {

enum class ScreenType;

enum class EvtType {
    ColorBlindSettingChange,
    MusicSettingChange,
    ThemeChange,
    LevelCompletion,
    LineCompletion,
    LineBreak,
    OnGridCompletion,
    OnPlayTimeThreshold,
    OnNotificationReceived,
    OnTilesAnimCompletion,
    OnDotsGrowAnimCompletion,
    VideoAdLoaded,
    ClickOnThemeSelector,
    OfferWallStatusUpdated,
    OnInterstitialClosed,
    OnRvClosed,
    OnMaxInitDone,
    OnAppOpenAdClosed,
    OnBannerLoaded,
    VideoAdExpired,
    NotiAllow,
    NotiDenied,
    NativeRatePop,
    UserLoggedIn,
    UserLoggedOut,
    AnyScreenOpened,
    AnyScreenClosed,
};

/// The screen concerned for AnyScreenOpened and AnyScreenClosed; nothing for every other event.
using EventArgument = std::optional<ScreenType>;

/// Tells whoever is listening, at once and in the order they subscribed, without the publisher knowing them.
///
///     EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
///
/// A listener goes with its owner. One that is added or removed during a delivery counts from the next.
class EventBusManager : public Instance<EventBusManager> {
public:
    /// Subscribing twice runs the listener twice.
    static void subscribe(EvtType type, const Owner& owner, std::function<void(EventArgument)> listener);
    static void subscribe(EvtType type, const Owner& owner, std::function<void()> listener);
    /// Removes every listener that this owner has for this kind of event.
    static void unSubscribe(EvtType type, const Owner& owner);
    static void publishEvent(EvtType type, EventArgument argument = {});

private:
    static EventBusManager* lookUp();

    std::map<EvtType, Signal<EventArgument>> eventDictionary_;
};

}  // namespace pellow
