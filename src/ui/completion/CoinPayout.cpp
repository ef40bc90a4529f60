#include "ui/completion/CoinPayout.h"

#include "base/Numbers.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Particles.h"
#include "model/Globals.h"
#include "services/MusicController.h"
#include "ui/kit/Gauges.h"

namespace pellow {
namespace {

constexpr int MostFlyingCoins = 14;
constexpr Seconds CountTime = 0.75s;

}  // namespace

void CoinPayout::onCreate() {
    coinEffect_ = &node().add<Particles>();
}

void CoinPayout::showBalance() {
    previousCoins_ = globals().userProfile->coins;
    counter_.setCoins(previousCoins_);
}

void CoinPayout::fly(const Node& from, int coins, Callback<> onFirstCoin) {
    coinEffect_->clear();
    coinEffect_->fly({.picture = Picture::named("coin"),
                      .count = std::clamp(coins, 1, MostFlyingCoins),
                      .from = from.worldPosition(),
                      .to = counter_.coin().worldPosition(),
                      .duration = 0.7s,
                      .onFirst = std::move(onFirstCoin),
                      .onEach = {*this, [this] { onCoinLanded(); }}});
}

void CoinPayout::onCoinLanded() {
    Node& coin = counter_.coin();
    cancelTweens(coin);
    tween(coin.setScale(1.3F)).scaleTo(1, 0.2s).ease(Ease::OutQuad);
    Burst sparks = Burst::stars(node().toLocal(coin.worldPosition()), kit::Gold.face);
    sparks.count = 4;
    coinEffect_->play(sparks);
}

void CoinPayout::countUp(Callback<> onCounted) {
    MusicController::playCoinsSfx();
    // The share is tweened, not the coins: a float cannot hold every balance.
    const auto show = [this, gain = globals().userProfile->coins - previousCoins_](double share) {
        counter_.setCoins(roundToInt(previousCoins_ + gain * share));
    };
    tween(*this).value(0, 1, CountTime, show).onComplete([this, onCounted] {
        showBalance();
        onCounted();
    });
}

void CoinPayout::stop() {
    cancelTweens(*this);
    coinEffect_->clear();
}

}  // namespace pellow
