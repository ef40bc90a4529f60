#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace pellow {

class Particles;
namespace kit {
class CoinCounter;
}

/// The coin balance of a completion screen, with the coins that fly to it and the count-up that follows. It only shows:
/// the coins are paid before. Its node covers the screen.
///
/// The balance follows the profile, whichever screen changes it, except from `holdBalance` to the end of the count-up.
class CoinPayout : public Component {
public:
    explicit CoinPayout(kit::CoinCounter& counter) : counter_(counter) {}

    /// Shows the profile's coins, now and as they change.
    void showBalance();
    /// Keeps the balance on show while a payment is made; the count-up starts from it.
    void holdBalance();
    /// Sends coins from a node to the counter. `onFirstCoin` always comes, even when nothing was won.
    void fly(const Node& from, int coins, Callback<> onFirstCoin);
    /// Counts up to the profile's coins, and then follows them again.
    void countUp(Callback<> onCounted);
    /// Takes the coins out of the air and ends the count-up; neither reports. The balance follows the profile again.
    void stop();

private:
    void onCreate() override;

    kit::CoinCounter& counter_;
    Particles* coinEffect_ = nullptr;
};

}  // namespace pellow
