/*
 * Shows one line of text in a box that is built once, waits off screen at zero alpha, and is
 * reused for each message.
 */
#include "ui/shell/Toast.h"

#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr Vec2 HiddenPos{0, -1200};
constexpr Seconds FadeTime = 0.5s;

}  // namespace

void Toast::onCreate() {
    node().setWidth(kit::DialogWidth).setPosition(HiddenPos).setAlpha(0).setTouchable(false).setIgnoresLayout(true);
    node().add<Box>(kit::WellColor, kit::Corner).setOutline(4, kit::CardEdge);
    node().add<Stack>(Axis::Vertical, StackStyle{.padding = Insets::all(36), .fill = true, .fit = true});
    msgText_ = &kit::paragraph(node(), "", kit::TextSize::Small);
}

void Toast::show(std::string text, Vec2 pos, Seconds time) {
    // The old wait and fade must both be stopped first, or the earlier message's end would hide
    // the new one too soon.
    stopRoutines();
    cancelTweens(node());
    msgText_->setText(std::move(text));
    tween(node().bringToFront().setPosition(pos)).fadeTo(1, FadeTime);
    start(stay(time));
}

Routine Toast::stay(Seconds time) {
    co_await wait(time);
    // Moved away only after the fade, so the text does not jump.
    tween(node()).fadeTo(0, FadeTime).onComplete([this] { node().setPosition(HiddenPos); });
}

}  // namespace pellow
