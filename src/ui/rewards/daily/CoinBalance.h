#pragma once

#include "ui/kit/Kit.h"

namespace pellow {

class Particles;

/// Shows a daily reward arriving: coins fly to the counter, which then counts up. They have been paid before. Its node
/// covers the screen. Coins that come in any other way are shown as they stand, on the next frame.
class CoinBalance : public Component {
public:
    explicit CoinBalance(kit::CoinCounter& counter) : counter_(counter) {}

    /// Ends whatever is under way and shows the profile's coins.
    void showBalance();
    /// Without a source, it counts at once.
    void PlayRewardCoinEffect(const Node* source);

private:
    void onCreate() override;
    void OnFirstParticleFinished();
    void AnimateCoinBalance();
    void stopCounting();
    void show(int coins);

    kit::CoinCounter& counter_;
    Particles* coinsEffect_ = nullptr;
    RoutineHandle coinBalanceFallback_;
    bool coinBalanceStarted_ = false;
    /// From a reward's coins setting out to the end of their count.
    bool counting_ = false;
    int shownCoins_ = 0;
};

}  // namespace pellow
