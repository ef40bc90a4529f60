/*
 * Shows a payment that has already been made to the profile. The usual order is holdBalance before
 * paying, then fly, then countUp, which runs from the held number to the profile's coins.
 */
#include "ui/completion/CoinPayout.h"

#include "base/Numbers.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Particles.h"
#include "model/Globals.h"
#include "services/MusicController.h"
#include "ui/kit/CoinFlight.h"
#include "ui/kit/Gauges.h"

namespace pellow {
namespace {

constexpr Seconds CountTime = 0.75s;

}  // namespace

void CoinPayout::onCreate() {
    coinEffect_ = &node().add<Particles>();
}

void CoinPayout::showBalance() {
    counter_.showPlayersCoins();
}

void CoinPayout::holdBalance() {
    counter_.setCoins(counter_.coins());
}

void CoinPayout::fly(const Node& from, int coins, Callback<> onFirstCoin) {
    kit::flyCoins(*coinEffect_, from, counter_, coins, std::move(onFirstCoin));
}

void CoinPayout::countUp(Callback<> onCounted) {
    MusicController::playCoinsSfx();
    // The share is tweened, not the coins: a float cannot hold every balance.
    const std::int64_t from = counter_.coins();
    // The gain is fixed here, so the payment must be in the profile by now. From 100 to 150 coins,
    // a share of 0.5 shows 125.
    const auto show = [this, from, gain = globals().userProfile->coins - from](double share) {
        counter_.setCoins(from + roundToInt64(static_cast<double>(gain) * share));
    };
    tween(*this).value(0, 1, CountTime, show).onComplete([this, onCounted] {
        // Following the profile again also picks up coins that changed during the count-up.
        showBalance();
        onCounted();
    });
}

void CoinPayout::stop() {
    cancelTweens(*this);
    coinEffect_->clear();
    showBalance();
}

}  // namespace pellow
