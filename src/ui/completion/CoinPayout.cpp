#include "ui/completion/CoinPayout.h"

#include "base/Numbers.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Particles.h"
#include "model/Globals.h"
#include "services/MusicController.h"
#include "ui/kit/CoinFlight.h"

namespace pellow {
namespace {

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
    kit::flyCoins(*coinEffect_, from, counter_, coins, std::move(onFirstCoin));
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
