/*
 * Throws coins from one world position to another and counts their worth onto a text as they land.
 * A pool of hidden coin pictures is built on creation, and each throw scatters up to MostCoins of
 * them. Every coin grows, hovers and flies by its own tweens, and its landing triggers the sound,
 * the firework and the counting. The running total lives in currentCoinAmount and is separate from
 * the player's profile.
 */
#include "ui/completion/BonusCoinAnimator.h"

#include <ranges>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Particles.h"
#include "services/MusicController.h"
#include "ui/kit/Basics.h"

namespace pellow {
namespace {

constexpr float CoinSize = 80;
constexpr float Scatter = 1.5F * CoinSize;
constexpr Seconds Stagger = 0.2s / 3;
constexpr Seconds GrowTime = 0.1s;
constexpr Seconds HoverTime = 0.1s;
constexpr Seconds FlightTime = 0.5s;

// Searches later siblings first and children before their parent, so the first match is the one
// drawn last. Answers null when the subtree has none.
BonusCoinAnimator* frontmost(const Node& node) {
    for (const auto& child : node.children() | std::views::reverse) {
        if (auto* found = frontmost(*child)) {
            return found;
        }
    }
    return node.get<BonusCoinAnimator>();
}

}  // namespace

BonusCoinAnimator* BonusCoinAnimator::Instance() {
    return frontmost(engine().canvas());
}

void BonusCoinAnimator::onCreate() {
    for (int i = 0; i < poolSize_; ++i) {
        coinFxPool_.push_back(&kit::picture(node(), "coin", CoinSize).node().setActive(false));
    }
    fireworkFx = node().spawn<Particles>("Firework");
}

void BonusCoinAnimator::PlayCoinFx(Vec2 startPosition, Vec2 endPosition, int coins) {
    logInfo("CoinsCheck {}", coins);
    // With 20 coins, 8 fly and each is worth 20 / 8 = 2, so 16 are counted. With 0 coins the loop
    // never runs, which also keeps the division below from dividing by zero.
    const int count = std::min(coins, MostCoins);
    for (int i = 0; i < count; ++i) {
        if (i >= poolSize_) {
            logWarning("[BonusCoinAnimator] Not enough coin FX available in pool. Skipped index {}.", i);
            continue;
        }
        const Vec2 spill{gameRandom().range(-Scatter, Scatter), gameRandom().range(-Scatter, Scatter)};
        Node& coin = coinFxPool_[i]->setActive(true).setWorldPosition(startPosition + spill).setScale(0);
        fly(coin, i * Stagger * slowdownFactor, endPosition, coins / count);
    }
}

void BonusCoinAnimator::fly(Node& coin, Seconds delay, Vec2 endPosition, int worth) {
    const auto land = [this, &coin, endPosition, worth] {
        coin.setActive(false);
        PlayCoinFx();
        InstanceFxFireWork(endPosition);
        AddCoins(worth);
    };
    tween(coin).scaleTo(1, GrowTime * slowdownFactor).ease(Ease::OutBack).delay(delay);
    // With the default slowdown of 1.5 a coin leaves 0.3 s after its delay, once it has grown and
    // hovered, and lands at 1.05 s.
    tween(coin)
        .moveToWorld(endPosition, FlightTime * slowdownFactor)
        .ease(Ease::InBack)
        .delay(delay + (GrowTime + HoverTime) * slowdownFactor)
        .onComplete(land);
    // Comes one HoverTime before the landing: at 0.9 s against 1.05 s with the default slowdown.
    after(delay + (GrowTime + FlightTime) * slowdownFactor, [this] { PunchCoinText(); });
}

void BonusCoinAnimator::PlayCoinFxToUI(Vec2 startPosition, int coins) {
    if (coinTargetImage) {
        PlayCoinFx(startPosition, coinTargetImage->worldPosition(), coins);
    } else {
        logWarning("[BonusCoinAnimator] Coin target image not assigned.");
    }
}

void BonusCoinAnimator::PlayCoinFx() {
    // Coins land only 0.1 s apart at the default slowdown, so a sound still playing is left to
    // cover the next ones.
    if (!Audio::instance().isPlaying("coins")) {
        MusicController::playCoinsSfx();
    }
}

void BonusCoinAnimator::AddCoins(int amount) {
    currentCoinAmount += amount;
    UpdateCoinText();
}

void BonusCoinAnimator::UpdateCoinText() const {
    if (coinCounterText) {
        coinCounterText->setText(std::to_string(currentCoinAmount));
    }
}

void BonusCoinAnimator::PunchCoinText() const {
    if (coinCounterText) {
        Node& label = coinCounterText->node();
        // Punches overlap when several coins land. The old one is cancelled and the scale reset to
        // 1, or the next would start from a swollen label.
        cancelTweens(label);
        tween(label.setScale(1)).punchScale(0.2F, 0.3s * slowdownFactor);
    }
}

void BonusCoinAnimator::InstanceFxFireWork(Vec2 position) const {
    if (fireworkFx) {
        fireworkFx->play(Burst::stars(fireworkFx->node().toLocal(position), kit::Gold.face));
    } else {
        logWarning("[BonusCoinAnimator] The firework effect is not assigned.");
    }
}

}  // namespace pellow
