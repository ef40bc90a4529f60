/*
 * Sends coins from a node to a counter and makes the counter's coin pulse and sparkle. The effect
 * is cleared first, so a new flight replaces one still under way.
 */
#include "ui/kit/CoinFlight.h"

#include "engine/motion/Tween.h"

namespace pellow::kit {
namespace {

constexpr int MostFlyingCoins = 14;

// Cancelling first lets coins in quick succession each restart the pulse from 1.3, with no older
// tween pulling at the scale.
void twinkle(Particles& effect, Node& coin) {
    cancelTweens(coin);
    tween(coin.setScale(1.3F)).scaleTo(1, 0.2s).ease(Ease::OutQuad);
    Burst sparks = Burst::stars(effect.node().toLocal(coin.worldPosition()), Gold.face);
    sparks.count = 4;
    effect.play(sparks);
}

}  // namespace

// The number in flight is held between 1 and 14: 0 coins still send one, and 500 send 14. The
// counter is captured by reference, so it must outlive the flight.
void flyCoins(Particles& effect, const Node& from, CoinCounter& counter, int coins, Callback<> onFirstCoin) {
    effect.clear();
    effect.fly({.picture = Picture::named("coin"),
                .count = std::clamp(coins, 1, MostFlyingCoins),
                .from = from.worldPosition(),
                .to = counter.coin().worldPosition(),
                .duration = 0.7s,
                .onFirst = std::move(onFirstCoin),
                .onEach = {effect, [&effect, &counter] { twinkle(effect, counter.coin()); }}});
}

}  // namespace pellow::kit
