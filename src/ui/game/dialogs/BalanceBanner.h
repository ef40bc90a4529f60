#pragma once

#include "ui/kit/Gauges.h"

namespace pellow {

/// A dialog's own coin counter, which stays exactly over the dimmed one in the HUD's banner.
class BalanceBanner : public Component {
public:
    kit::CoinCounter& counter() const { return *counter_; }
    /// Shows the coins that the player has, from now on as they change, after the counter showed another amount.
    void refresh();
    /// Covers this banner from now on; at first it is the HUD's. Without one it stays where it is.
    void follow(Weak<Node> banner);

private:
    void onCreate() override;
    void lateUpdate() override { align(); }
    void align();

    kit::CoinCounter* counter_ = nullptr;
    Weak<Node> gameTopBannerRect_;
};

}  // namespace pellow
