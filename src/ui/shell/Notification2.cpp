/*
 * Fades a banner in and, in the timed case, out again. Both show methods pass through fadeIn,
 * which first stops what an earlier message left running. Hiding means parking the node at
 * HiddenPos, where it also starts.
 */
#include "ui/shell/Notification2.h"

#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr Vec2 HiddenPos{3000, 0};
constexpr Seconds FadeInTime = 0.5s;
constexpr Seconds FadeOutTime = 0.8s;

}  // namespace

void Notification2::onCreate() {
    node().setSize({kit::ContentWidth, 200}).setPosition(HiddenPos).setTouchable(false);
    bgImage_ = &node().spawn<Box>("Background", kit::WellColor, kit::Corner);
    bgImage_->node().stretch();
    msgText_ = &kit::label(node()).setWrap();
    msgText_->node().stretch(Insets::all(kit::Gap));
}

void Notification2::show(std::string message) {
    fadeIn(std::move(message), 1);
}

void Notification2::show(std::string message, Seconds time) {
    fadeIn(std::move(message), 0.8F);
    // Counts from the start of the fade-in: for a time of 2 seconds the fade-out begins at 2.5 and
    // the node is moved away at 3.3.
    start(leaveAfter(FadeInTime + time));
}

void Notification2::fadeIn(std::string message, float bannerAlpha) {
    // A leaveAfter still waiting from an earlier timed message would otherwise fade this one out
    // early.
    stopRoutines();
    cancelTweens(bgImage_->node());
    cancelTweens(msgText_->node());
    msgText_->setText(std::move(message));
    node().setPosition({});
    tween(bgImage_->node().setAlpha(0)).fadeTo(bannerAlpha, FadeInTime);
    tween(msgText_->node().setAlpha(0)).fadeTo(1, FadeInTime);
}

Routine Notification2::leaveAfter(Seconds time) {
    co_await wait(time);
    tween(bgImage_->node()).fadeTo(0, FadeOutTime);
    tween(msgText_->node()).fadeTo(0, FadeOutTime).onComplete([this] { node().setPosition(HiddenPos); });
}

}  // namespace pellow
