#pragma once

#include "ui/game/dialogs/GameDialog.h"
#include "ui/shell/records/Game.h"

namespace pellow {

class PowerupsValueSpriteSelector;

/// Sells hints or time freezes one at a time, for coins or a video. It stays open after a purchase.
class PowerupBuyScreen : public GameDialog<PowerupBuyScreenData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void show(const PowerupBuyScreenData& data) override;

    void onBtnBuyPowerUpClick();
    void onBtnVideoAdClick();
    void onVideoPop(bool isReward);
    void buy(int cost);
    /// How many of the powerup on offer the player holds.
    void showHeld();

    Text* title_ = nullptr;
    Text* infoText_ = nullptr;
    Image* powerupIcon_ = nullptr;
    PowerupsValueSpriteSelector* powerUpUpdate_ = nullptr;
    BalanceBanner* userCoinsQtyText_ = nullptr;
    kit::ExButton* btnBuy_ = nullptr;
    Node* videoSection_ = nullptr;
    bool isPoweupHint_ = false;
    int coinsBuyCost_ = 0;
};

}  // namespace pellow
