#pragma once

#include "model/records/Session.h"
#include "ui/game/dialogs/GameDialog.h"
#include "ui/shell/records/Game.h"

namespace pellow {

/// The pause menu of a level: the four quick settings and the ways out. A daily challenge asks before it is left,
/// unless its level cannot be played.
class PauseScreen : public GameDialog<PauseScreenData> {
public:
    void OnBtnBack() override;

private:
    struct QuickSetting {
        bool GameSettings::*value;
        kit::Switch* toggle;
    };

    void build() override;
    void show(const PauseScreenData& data) override;

    void OnBtnHomeClick();
    void onBtnExitClick();
    void onBtnProfileClick();
    void askToQuit(std::string title);
    bool givesUpAChallenge() const;

    std::vector<QuickSetting> settings_;
    kit::ExButton* btnExit_ = nullptr;
    bool levelCanBePlayed_ = true;
};

}  // namespace pellow
