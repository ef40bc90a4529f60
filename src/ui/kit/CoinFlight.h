#pragma once

#include "engine/widgets/Particles.h"
#include "ui/kit/Gauges.h"

namespace pellow::kit {

/// Replaces what `effect` plays by coins that fly from a node to the counter, which twinkles as each lands. At least
/// one flies, so `onFirstCoin` always comes. The counter must last as long as `effect`.
void flyCoins(Particles& effect, const Node& from, CoinCounter& counter, int coins, Callback<> onFirstCoin = {});

}  // namespace pellow::kit
