#include "ui/social/InGameNotificationManager.h"

#include "model/Globals.h"
#include "ui/kit/Kit.h"
#include "ui/shell/TransitionManager.h"
#include "ui/shell/list/ListViewZembraItemComponent.h"

namespace pellow {
namespace {

// From the top edge to the banner's centre, so that it holds on a canvas of any height.
constexpr Vec2 ShownOffset{0, -100};
constexpr Vec2 HiddenOffset{0, 300};
constexpr Seconds DropTime = 0.7s;

}  // namespace

void InGameNotificationManager::onCreate() {
    constexpr ListRowLayout Layout{.leftText2 = true};
    panel_ = &node().addChild("onClickPanel").setAnchor(Anchor::Top).setOffset(HiddenOffset);
    panel_->setSize({kit::ContentWidth, Layout.height()}).add<Button>([this] { onClickPanel(); });
    list_ = &panel_->spawn<ListViewZembraItemComponent>("Row", Layout);
    list_->node().stretch().setTouchable(false);
    list_->setColors(kit::Violet.edge, kit::TextColor);
}

void InGameNotificationManager::loadNotification() {
    const auto& notification = globals().CurInAppNotification;
    if (!notification) {
        return hideNow();
    }
    list_->SetData({.leftText1 = notification->title, .leftText2 = notification->message});
    cancelTweens(*panel_);
    tween(*panel_)
        .offsetTo(ShownOffset, DropTime)
        .ease(Ease::OutElastic)
        .overshoot(TransitionManager::overShoot)
        .period(TransitionManager::period);
    stopRoutines();
    start(hideAfter(Seconds(notification->showTime)));
}

void InGameNotificationManager::onClickPanel() {
    stopRoutines();
    hideNow();
}

Routine InGameNotificationManager::hideAfter(Seconds waitTime) {
    co_await wait(waitTime);
    hideNow();
}

void InGameNotificationManager::hideNow() {
    cancelTweens(*panel_);
    tween(*panel_).offsetTo(HiddenOffset, TransitionManager::exitTime);
    hideNowCallback.emit();
}

}  // namespace pellow
