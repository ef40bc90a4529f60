#pragma once

#include "ui/game/dialogs/GameDialog.h"
#include "ui/shell/records/Game.h"

namespace pellow {

/// Asks before coins are spent on a skip. The balance stands out over the dimmed HUD; the opener takes the coins.
class SkipLevelInfoScreen : public GameDialog<SkipLevelInfoScreenData> {
public:
    void OnBtnBack() override;
    void CleanUp() override;

private:
    void build() override;
    void show(const SkipLevelInfoScreenData& data) override;
    void lateUpdate() override { alignBanner(); }

    void alignBanner();
    void onBtnYesClick();

    Node* topBannerRect_ = nullptr;
    Weak<Node> gameTopBannerRect_;
    kit::CoinCounter* coinsTxt_ = nullptr;
    Text* msgText_ = nullptr;
    kit::ExButton* btnYes_ = nullptr;
    int cost_ = 0;
};

}  // namespace pellow
