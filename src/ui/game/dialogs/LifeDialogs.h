#pragma once

#include "ui/game/dialogs/GameDialog.h"
#include "ui/shell/records/Game.h"

namespace pellow {

/// Shows the player's lives and counts down to the next one.
template <class Data>
class LifeDialog : public GameDialog<Data> {
public:
    void OnBtnBack() override;

protected:
    /// Adds the countdown and its label to a column.
    void buildCountdown(Node& parent);
    /// Brings the lives up to date, and counts down for as long as the dialog is open and a life is missing.
    void startCountdown();
    /// Sells lives for coins, unless the player has all of them.
    void buyLives(int cost, int qty);

    Text* nextLifeLabel_ = nullptr;
    Text* userLifeStatusText_ = nullptr;

private:
    virtual void updateLifeUI() = 0;
    virtual void onLifeRegained() = 0;

    Routine countDown();
};

/// Fills the lives up for coins, or gives one for a video. It closes when a life comes back by itself.
class NoMoreLifeScreen : public LifeDialog<NoMoreLifeScreenData> {
    void build() override;
    void show(const NoMoreLifeScreenData& data) override;
    void updateLifeUI() override;
    void onLifeRegained() override { pop(); }

    void onBtnVideoAdClick();
    void onVideoPop(bool isReward);

    Text* titleText_ = nullptr;
    Text* lifeQtyText_ = nullptr;
    kit::ExButton* costLayout_ = nullptr;
    Node* videoLayout_ = nullptr;
    int lifeQtyWithCoins_ = 0;
    int lifeCostWithCoins_ = 0;
};

/// Sells one life at a time.
class LifeBuyScreen : public LifeDialog<LifeBuyScreenData> {
    void build() override;
    void show(const LifeBuyScreenData& data) override;
    void updateLifeUI() override;
    void onLifeRegained() override { updateLifeUI(); }

    std::vector<Image*> livesImagesList_;
    kit::ExButton* btnBuy_ = nullptr;
};

extern template class LifeDialog<NoMoreLifeScreenData>;
extern template class LifeDialog<LifeBuyScreenData>;

}  // namespace pellow
