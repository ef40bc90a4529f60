#pragma once

#include "ui/game/dialogs/GameDialog.h"
#include "ui/shell/records/Game.h"

namespace pellow {

/// Tells the player that cells are still empty, or serves as the mini-games' pause menu.
class GameInfoDialog : public GameDialog<GameInfoDialogData> {
public:
    /// Closing is left to the opener's `onPop`; without one the dialog closes itself.
    void OnBtnBack() override;

private:
    void build() override;
    void show(const GameInfoDialogData& data) override;

    void onBtn1();
    void onBtn2();
    void onBtnSettingsClick();

    Text* title_ = nullptr;
    Node* picture_ = nullptr;
    Text* msg_ = nullptr;
    /// Resume or Ok, Reset, Exit, Settings.
    std::vector<kit::ExButton*> btns_;
};

}  // namespace pellow
