/*
 * Shows a short announcement, starts the interstitial through a callback from the caller, and
 * closes itself. Init() arms two timers and a subscription, all bound to whileOpen(); whichever of
 * the closed event and the longer timer comes first leads to pop(), which runs the caller's
 * callback and closes.
 */
#include "ui/ads/AdBreakScreen.h"

#include "base/Log.h"
#include "engine/motion/Tween.h"
#include "model/EventBusManager.h"
#include "model/Texts.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr Seconds AnnouncementTime = 0.8s;
constexpr Seconds BreakTime = 3.4s;

}  // namespace

void AdBreakScreen::build() {
    Node& body = kit::dialog(node(), "Ad Break", kit::Violet).body;
    kit::icon(body, "local_cafe", 190, kit::Gold.face);
    diamondsinfoText_ = &kit::label(body, "", kit::TextSize::Body, kit::QuietText);
    diamondsQtyText_ = &kit::coinAmount(kit::row(body, kit::Target), "", kit::TextSize::Hero);
    kit::button(body, "onBtnOk", Texts::ok, kit::Green, [this] { onBtnOk(); });
}

void AdBreakScreen::Init(const AdBreakScreenData& data) {
    onPop_ = data.onPop;
    MusicController::playSfx("ad_break");
    diamondsQtyText_->setText("+5");
    diamondsinfoText_->setText("Your Reward");
    // Stops tweens still running on the node before scale and position are reset, or they could
    // overwrite the values set next.
    cancelTweens(node());
    node().setScale(1).setX(0);

    EventBusManager::subscribe(EvtType::OnInterstitialClosed, whileOpen(), [this] { onAdbreakInterstitialClosed(); });
    pellow::after(whileOpen(), AnnouncementTime, data.showInterstial);
    // Closes the screen even if no closed event arrives. The interstitial is started at 0.8 s, so
    // 2.6 s are left until this fires at 3.4 s.
    pellow::after(whileOpen(), BreakTime, [this] { pop(); });
}

void AdBreakScreen::onAdbreakInterstitialClosed() {
    logInfo("Adbreak: pop adBreak screen by onAdbreakInterstitialClosed evt");
    pop();
}

void AdBreakScreen::pop() {
    // The exchange leaves onPop_ empty, so a second way into pop() finds no callback of the caller
    // to repeat.
    guarded("the ad break's callback", std::exchange(onPop_, {}));
    close();
}

}  // namespace pellow
