/*
 * Offers the two ways out after a loss; both buttons and the back action run through `leaveFor`,
 * which plays the click and hands the scene's name to `leaveGameFor`. No path calls `pop`, so the
 * opener's `onPop` is not told.
 */
#pragma once

#include "ui/game/LeaveLevel.h"
#include "ui/game/dialogs/GameDialog.h"
#include "ui/shell/records/Game.h"

namespace pellow {

/// After a lost level: go home, or try again. Either way the scene is left.
class GameRestartScreen : public GameDialog<GameRestartScreenData> {
public:
    void OnBtnBack() override { leaveFor("Home"); }

private:
    void build() override {
        Node& body = buildDialog("Try again?", kit::Red).body;
        kit::icon(body, "replay", 200, kit::QuietText);
        kit::paragraph(body, "Start this level over, or come back to it later.");
        kit::buttonRow(body, {{"OnBtnHomeClick", "Home", kit::Blue, [] { leaveFor("Home"); }},
                              {"OnBtnRestartClick", "Restart", kit::Green, [] { leaveFor("Game"); }}});
    }
    // Nothing on the card depends on the record; its texts are fixed in `build`.
    void show(const GameRestartScreenData&) override {}

    static void leaveFor(std::string scene) {
        MusicController::playClickEffects();
        leaveGameFor(std::move(scene));
    }
};

}  // namespace pellow
