/*
 * Gives the screen registry what it needs to open the Game scene and the dialogs over a level. The
 * scene gets two components, and GameUIManager builds the board and the HUD under itself when it
 * is created. Some dialogs are registered with a lambda that makes their data; the HUD pushes
 * several of the same screens with data of its own, callbacks included.
 */
#include "ui/game/Feature.h"

#include "model/Globals.h"
#include "services/AppManager.h"
#include "ui/game/GameUIManager.h"
#include "ui/game/dialogs/ContinueDialogs.h"
#include "ui/game/dialogs/GameInfoDialog.h"
#include "ui/game/dialogs/GameRestartScreen.h"
#include "ui/game/dialogs/LifeDialogs.h"
#include "ui/game/dialogs/PauseScreen.h"
#include "ui/game/dialogs/PowerupBuyScreen.h"
#include "ui/game/dialogs/SkipLevelInfoScreen.h"
#include "ui/shell/InAppReviewAndroid.h"
#include "ui/shell/ScreenRegistry.h"

namespace pellow {

void addGameScreens(ScreenRegistry& registry) {
    registry.addScene(GameScenes::Game, "Game", [](Node& scene) {
        scene.add<InAppReviewAndroid>();
        scene.add<GameUIManager>();
    });

    registry.add<PauseScreen>(ScreenType::PauseScreen, GameScenes::Game);
    // Over a level's board the dialog only ever tells that cells are still empty; its menu is the mini-games' pause.
    registry.add<GameInfoDialog>(
        ScreenType::GameInfoDialog,
        [] { return GameInfoDialogData{.type = GameInfoDialogData::GameInfoDialogType::GridFill}; }, GameScenes::Game);
    // The price is read when the lambda runs, not at registration, so it follows whatever
    // AppManager charges by then. The same holds for the hint price below.
    registry.add<SkipLevelInfoScreen>(
        ScreenType::SkipLevelInfoScreen,
        [] { return SkipLevelInfoScreenData{.cost = AppManager::instance().levelSkipPrice()}; }, GameScenes::Game);
    registry.add<OutOfMovesScreen>(ScreenType::OutOfMovesScreen, GameScenes::Game);
    registry.add<OutOfTimeScreen>(ScreenType::OutOfTimeScreen, GameScenes::Game);
    registry.add<PowerupBuyScreen>(
        ScreenType::PowerupBuyScreen,
        [] {
            return PowerupBuyScreenData{.isHint = true,
                                        .message = "A hint draws one line for you.",
                                        .cost = AppManager::instance().hintPrice()};
        },
        GameScenes::Game);
    registry.add<GameRestartScreen>(ScreenType::GameRestartScreen, GameScenes::Game);
    // These two are registered without GameScenes::Game, unlike the dialogs above.
    registry.add<NoMoreLifeScreen>(ScreenType::NoMoreLifeScreen);
    registry.add<LifeBuyScreen>(ScreenType::LifeBuyScreen);
}

}  // namespace pellow
