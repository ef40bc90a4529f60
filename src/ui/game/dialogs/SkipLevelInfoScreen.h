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

    void onBtnYesClick();

    BalanceBanner* topBannerRect_ = nullptr;
    Text* msgText_ = nullptr;
    kit::ExButton* btnYes_ = nullptr;
    int cost_ = 0;
};

}  // namespace pellow
