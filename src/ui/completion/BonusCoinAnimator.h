#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

class Particles;
class Text;

/// Flies a handful of coins to a counter and counts them onto it as they land. Positions are in world space.
class BonusCoinAnimator : public Component {
public:
    static constexpr int MostCoins = 8;

    explicit BonusCoinAnimator(int poolSize = MostCoins) : poolSize_(poolSize) {}

    /// The scene's animator, or null. Of several, the one in front counts.
    static BonusCoinAnimator* Instance();

    /// Every flying coin stands for the same whole number of `coins`; a remainder is not counted.
    void PlayCoinFx(Vec2 startPosition, Vec2 endPosition, int coins);
    void PlayCoinFxToUI(Vec2 startPosition, int coins);
    /// The sound alone.
    static void PlayCoinFx();
    void AddCoins(int amount);
    void UpdateCoinText() const;
    void PunchCoinText() const;
    void InstanceFxFireWork(Vec2 position) const;

    Weak<Node> coinTargetImage;
    Weak<Text> coinCounterText;
    Weak<Particles> fireworkFx;
    /// Multiplies every duration and delay.
    float slowdownFactor = 1.5F;
    int currentCoinAmount = 0;

private:
    void onCreate() override;
    void fly(Node& coin, Seconds delay, Vec2 endPosition, int worth);

    int poolSize_;
    std::vector<Node*> coinFxPool_;
};

}  // namespace pellow
