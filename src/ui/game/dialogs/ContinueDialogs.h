#pragma once

#include "ui/game/dialogs/GameDialog.h"
#include "ui/shell/records/Game.h"

namespace pellow {

/// Sells the chance to go on with a level, for coins or for a video.
template <class Data>
class ContinueDialog : public GameDialog<Data> {
public:
    void OnBtnBack() override;

protected:
    void buildOffer(std::string title, std::string icon, std::string buyHandler);
    void showOffer(const std::string& gain, int cost);

private:
    virtual void pay(int cost) = 0;
    virtual void answer(bool continued) = 0;

    void onBtnBuy();
    void onBtnVideoAdClick();
    void onVideoPop(bool isReward);

    BalanceBanner* userCoinsQtyText_ = nullptr;
    kit::ExButton* btnBuy_ = nullptr;
    kit::ExButton* btnVideoAd_ = nullptr;
    int cost_ = 0;
};

/// Answers with the moves added, 0 for none.
class OutOfMovesScreen : public ContinueDialog<OutOfMovesScreenData> {
    void build() override;
    void show(const OutOfMovesScreenData& data) override;
    void pay(int cost) override;
    void answer(bool continued) override;
};

/// Answers whether time was added.
class OutOfTimeScreen : public ContinueDialog<OutOfTimeScreenData> {
    void build() override;
    void show(const OutOfTimeScreenData& data) override;
    void pay(int cost) override;
    void answer(bool continued) override;
};

extern template class ContinueDialog<OutOfMovesScreenData>;
extern template class ContinueDialog<OutOfTimeScreenData>;

}  // namespace pellow
