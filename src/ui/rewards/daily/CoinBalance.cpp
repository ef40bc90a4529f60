/*
 * Brings the coin counter from the number it shows up to the profile's coins. A reward's coins set
 * out first, and the count begins when the first of them lands or when the fallback timer runs
 * out. New numbers reach the counter through show(), which also keeps shownCoins_ as the start of
 * the next count.
 */
#include "ui/rewards/daily/CoinBalance.h"

#include "base/Numbers.h"
#include "model/Globals.h"
#include "services/MusicController.h"
#include "ui/kit/CoinFlight.h"
#include "ui/rewards/Parts.h"

namespace pellow {
namespace {

constexpr Seconds FallbackDelay = 2s;
constexpr Seconds CountTime = 1s;

}  // namespace

void CoinBalance::onCreate() {
    coinsEffect_ = &node().add<Particles>();
    // A claim pays and then sets its coins flying in the same frame; a change that nothing counts up to is shown.
    globals().profileChanged.connect(*this, [this] {
        after(0s, [this] {
            if (!counting_ && globals().userProfile) {
                show(globals().userProfile->coins);
            }
        });
    });
}

void CoinBalance::showBalance() {
    counting_ = false;
    stopCounting();
    coinsEffect_->clear();
    show(globals().userProfile->coins);
}

void CoinBalance::PlayRewardCoinEffect(const Node* source) {
    stopCounting();
    coinBalanceStarted_ = false;
    counting_ = true;
    if (!source) {
        return AnimateCoinBalance();
    }
    // The coins are already in the profile, so the difference is what arrived: 150 in the profile
    // and 100 shown send 50.
    kit::flyCoins(*coinsEffect_, *source, counter_, globals().userProfile->coins - shownCoins_,
                  {*this, [this] { OnFirstParticleFinished(); }});
    rewards::celebrate(*coinsEffect_, *source);
    coinBalanceFallback_ = after(FallbackDelay, [this] { AnimateCoinBalance(); });
}

void CoinBalance::OnFirstParticleFinished() {
    if (!coinBalanceStarted_) {
        MusicController::playCoinsSfx();
        AnimateCoinBalance();
    }
}

void CoinBalance::AnimateCoinBalance() {
    coinBalanceStarted_ = true;
    stopCounting();
    // The start is fixed but the target is read at each step, so coins paid during the count are
    // included. From 100 to 150, a share of 0.5 shows 125.
    const auto showShare = [this, previousCoins = shownCoins_](double share) {
        show(roundToInt(previousCoins + (globals().userProfile->coins - previousCoins) * share));
    };
    tween(*this).value(0, 1, CountTime, showShare).onComplete([this] { counting_ = false; });
}

void CoinBalance::stopCounting() {
    coinBalanceFallback_.stop();
    cancelTweens(*this);
}

void CoinBalance::show(int coins) {
    shownCoins_ = coins;
    counter_.setCoins(coins);
}

}  // namespace pellow
