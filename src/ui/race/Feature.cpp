/*
 * Registers the three race screens and gives the bootstrap a presenter through which the event's
 * services open them and ask about the state of the UI. The presenter keeps no state of its own:
 * it looks up the screens manager, the Home link and the result screen at the moment of each call.
 * Each `show` method pushes one screen together with the record type it expects.
 */
#include "ui/race/Feature.h"

#include "colorrace/ColorRaceService.h"
#include "model/Codes.h"
#include "services/race/ColorRaceBootstrap.h"
#include "services/race/ColorRacePresenter.h"
#include "ui/race/ColorRaceMainScreen.h"
#include "ui/race/ColorRaceOptInScreen.h"
#include "ui/race/ColorRaceResultScreen.h"
#include "ui/shell/HomeLink.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/ScreensManager.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {
namespace {

class ScreenPresenter final : public ColorRacePresenter {
public:
    bool hasScreens() const override { return ScreensManager::find() != nullptr; }
    bool isResultPresenting() const override { return ColorRaceResultScreen::IsPresenting(); }
    // Home is idle when no screen is stacked, the screens are not locked and Home's panel is
    // active in the tree. Without a Home link the answer is false.
    bool isHomeIdle() const override {
        const ScreensManager& screens = ScreensManager::instance();
        const HomeLink* home = HomeLink::find();
        return screens.stackCount() == 0 && !screens.isScreenLocked && home && home->homePanel().activeInTree();
    }

    void showOptIn(OptIn face) override {
        // A face that is neither `Retry` nor `Replay` leaves both flags false.
        pushScreen(ScreenType::ColorRaceOptInScreen,
                   ColorRaceOptInScreenData{.retry = face == OptIn::Retry, .replay = face == OptIn::Replay});
    }
    void showBoard() override { pushScreen(ScreenType::ColorRaceMainScreen, ColorRaceMainScreenData{}); }
    void showResult() override { pushScreen(ScreenType::ColorRaceResultScreen, ColorRaceResultScreenData{}); }
    void showStore() override { pushScreen(ScreenType::ShopManager, NewShopManagerData{}); }
};

/// Joins a race, if the player may, so that the board has somebody on it.
std::any sampleBoard() {
    if (ColorRaceService* race = ColorRaceService::find(); race && !race->RequiresRetry()) {
        // Keeps an identity already chosen and turns a negative index into the first one: 3 stays
        // 3, -1 becomes 0.
        race->SetPlayerIdentity(std::max(race->PlayerIdentityIndex(), 0));
        race->TryJoinRun();
        race->MarkCohortRevealed();
    }
    return ColorRaceMainScreenData{};
}

}  // namespace

void addRaceScreens(ScreenRegistry& registry) {
    registry.add<ColorRaceOptInScreen>(ScreenType::ColorRaceOptInScreen, GameScenes::Home);
    registry.add<ColorRaceMainScreen>(ScreenType::ColorRaceMainScreen, sampleBoard, GameScenes::Home);
    registry.add<ColorRaceResultScreen>(ScreenType::ColorRaceResultScreen, GameScenes::Home);
    // Ownership of the presenter passes to the bootstrap here.
    ColorRaceBootstrap::instance().presenter = std::make_unique<ScreenPresenter>();
}

}  // namespace pellow
