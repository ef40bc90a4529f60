/*
 * Supplies the pieces that the reward screens build on: a picture with a count of what the player
 * holds, a themed page, particle and bounce effects, and the clock to the next daily reward. The
 * count normally follows the profile, but a screen can freeze it while a reward is in flight and
 * then release it.
 */
#include "ui/rewards/Parts.h"

#include <fmt/format.h>

#include "engine/widgets/Particles.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/records/Rewards.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/economy/RewardCalendar.h"
#include "ui/game/hud/HandDemoManager.h"
#include "ui/game/hud/PowerupsValueSpriteSelector.h"

namespace pellow::rewards {

Color getHexColor(std::string_view hexString) {
    return Color::parse(hexString).value_or(Color::Clear);
}

void HeldCount::onCreate() {
    badge_ = &node().add<PowerupsValueSpriteSelector>();
    kit::followProfile(*this, [this](const UserProfile& profile) {
        // Changes that arrive while the count is held are dropped, not queued; showPlayersCount
        // reads the profile afresh to catch up.
        if (!held_) {
            show(profile.*count_);
        }
    });
}

HeldCount& HeldCount::hold() {
    held_ = true;
    return *this;
}

HeldCount& HeldCount::showPlayersCount() {
    held_ = false;
    if (const UserProfilePtr profile = globals().userProfile) {
        show((*profile).*count_);
    }
    return *this;
}

void HeldCount::show(int held) {
    badge_->updateText(std::to_string(held));
    // The x offset grows with the digits: 7 and 99 sit at 50, 100 and 999 at 58, and 1000 or more
    // at 60.
    node().setPosition({held > 999 ? 60 : held > 99 ? 58 : 50, 40});
}

Node& heldItem(Node& parent, std::string_view picture, float size, int UserProfile::*count) {
    Node& item = kit::picture(parent, picture, size).node();
    item.spawn<HeldCount>("Held", count);
    return item;
}

kit::Page themedPage(Node& screen, std::string title, kit::Action onBack) {
    const kit::Page page = kit::page(screen, std::move(title));
    kit::backButton(page, "OnBtnBack", std::move(onBack));
    kit::followTheme(screen, [page](const kit::Surface& surface) { kit::paint(page, surface); });
    return page;
}

Particles& effectsLayer(Node& screen) {
    return screen.addChild("Effects").stretch().add<Particles>();
}

void celebrate(Particles& effects, const Node& around) {
    // Bursts are placed in the effects layer's own coordinates, so the node's world position is
    // converted first.
    const Vec2 origin = effects.node().toLocal(around.worldPosition());
    effects.play(Burst::stars(origin, kit::Gold.face));
    effects.play(Burst::firework(origin, {kit::Gold.face, kit::Green.face, kit::Blue.face, kit::Red.face}));
}

void bounce(Node& node) {
    // A bounce cut short would leave the node at an in-between scale, so the old tween is stopped
    // and the scale reset to 1 before the new punch.
    cancelTweens(node);
    tween(node.setScale(1)).punchScale(0.3F, 1.8s);
}

HandDemoManager& claimHand(Node& screen, Vec2 startPos) {
    auto& hand = screen.spawn<HandDemoManager>("demoImage");
    hand.handStartPos = startPos;
    hand.handEndPos = {-30, 25};
    hand.restTime = 1s;
    hand.moveTime = 0.8s;
    hand.tapTime = hand.rotateTime;
    return hand;
}

bool isVideoRewardOnOffer() {
    if (!AdsManager::instance().isRewardedVideoAvailable()) {
        return false;
    }
    const auto reward = AppManager::instance().getReward(RewardTypes::VIDEOAD);
    return reward && reward->status == Status::YES;
}

TimeSpan timeLeftInDay(TimeSpan timeOfDay) {
    // The fraction of the current second is dropped first: 10:15:30.7 leaves 13:44:29, and any
    // moment in the last second of the day leaves zero.
    return 24h - 1s - std::chrono::floor<std::chrono::seconds>(timeOfDay);
}

std::string countdownText(TimeSpan left) {
    const SpanParts parts = split(left);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

Routine countDownToNextReward(Text* timerText) {
    TimeSpan left = globals().TimeToNextDailyReward;
    timerText->setText(countdownText(left));
    while (left > 0s) {
        co_await wait(1s);
        // The time is asked for again after each wait instead of taking off one second, so late
        // wake-ups do not add up. A start at zero shows one text and ends without waiting.
        left = RewardCalendar::countDown();
        timerText->setText(countdownText(left));
    }
}

}  // namespace pellow::rewards
