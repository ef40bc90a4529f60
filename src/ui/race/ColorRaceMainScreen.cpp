/*
 * Moves the player between three stacked pages: the search, the board and the rules. Evaluate
 * picks search or board by asking the service whether this attempt's opponents have been revealed,
 * and the pages answer with signals that lead to the next step. A loss to the opponents is tested
 * before play or the result goes ahead, and closes the screen instead. The pages hold no link to
 * each other; what they share passes through this screen and the service.
 */
#include "ui/race/ColorRaceMainScreen.h"

#include "colorrace/ColorRaceService.h"
#include "engine/input/Touchable.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "services/levels/LevelStart.h"
#include "store/DatabaseManager.h"
#include "ui/race/Artwork.h"
#include "ui/race/ColorRaceBoardPopUp.h"
#include "ui/race/ColorRaceInfoPopUp.h"
#include "ui/race/ColorRacePageSwitcher.h"
#include "ui/race/ColorRaceSearchingPopUp.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

template <class Page>
Page* addPage(Node& screen, std::string name) {
    // Pages start inactive, so none shows until the switcher brings it up.
    return &screen.addChild(std::move(name)).stretch().setActive(false).add<Page>();
}

/// Such a loss is shown on Home.
bool lostToOpponents() {
    const ColorRaceService* race = ColorRaceService::find();
    return race && race->IsUncappedLoss();
}

}  // namespace

void ColorRaceMainScreen::build() {
    node().addChild("Background").stretch().add<ColorRaceBackground>();
    searching_ = addPage<ColorRaceSearchingPopUp>(node(), "Searching");
    board_ = addPage<ColorRaceBoardPopUp>(node(), "Board");
    info_ = addPage<ColorRaceInfoPopUp>(node(), "Info");
    switcher_ = &node().add<ColorRacePageSwitcher>(std::vector{&searching_->node(), &board_->node(), &info_->node()});

    searching_->Finished.connect(*this, [this] { OnSearchFinished(); });
    info_->Tapped.connect(*this, [this] { CloseInfo(); });
    info_->Closed.connect(*this, [this] { OnInfoClosed(); });
    board_->InfoRequested.connect(*this, [this] { OpenInfo(); });
    board_->CloseRequested.connect(*this, [this] { OnBtnBack(); });
    board_->PlayRequested.connect(*this, [this] { OnPlayClick(); });
    board_->NextRequested.connect(*this, [this] { ShowResult(); });
}

void ColorRaceMainScreen::open(const ColorRaceMainScreenData& data) {
    onPop_ = data.onPop;
    buildInputShield();
    // While this is false, the chosen page is also set at once. Evaluate runs again after a replay
    // starts or the result screen pops, and by then it is true.
    opened_ = false;
    Evaluate();
    opened_ = true;
}

void ColorRaceMainScreen::CleanUp() {
    removeInputShield();
    searching_->Stop();
    onPop_ = {};
}

// It lies beside the screen rather than in it, so that it also covers what shows while the screen slides in.
void ColorRaceMainScreen::buildInputShield() {
    removeInputShield();
    const int place = node().siblingIndex();
    inputShield_ = node().parent()->addChild("ColorRaceInputShield").stretch().setSiblingIndex(place);
    inputShield_->add<Touchable>();
}

void ColorRaceMainScreen::removeInputShield() {
    // The reference is emptied first, so when CleanUp and onDestroy both call this, the second
    // call finds nothing to do.
    if (Node* shield = std::exchange(inputShield_, {}).get()) {
        shield->setActive(false).destroy();
    }
}

// ---- Pages

void ColorRaceMainScreen::Evaluate() {
    const ColorRaceService* race = ColorRaceService::find();
    // Without a service there is nobody to search for, and the board is shown.
    if (race && !race->CohortRevealed()) {
        ShowSearching();
    } else {
        ShowBoard();
    }
}

void ColorRaceMainScreen::ShowSearching() {
    if (!opened_) {
        switcher_->SetImmediate(searching_->node());
    }
    switcher_->Switch(searching_->node(), {}, [this] { searching_->Play(); });
}

void ColorRaceMainScreen::OnSearchFinished() {
    if (ColorRaceService* race = ColorRaceService::find()) {
        // Must come before any further Evaluate, which would otherwise send the same attempt
        // through the search again.
        race->MarkCohortRevealed();
    }
    ShowBoard();
}

void ColorRaceMainScreen::ShowBoard() {
    if (!opened_) {
        switcher_->SetImmediate(board_->node());
    }
    switcher_->Switch(
        board_->node(), [this] { board_->Bind(); }, [this] { SettleBoard(); });
}

void ColorRaceMainScreen::SettleBoard() {
    const ColorRaceService* race = ColorRaceService::find();
    // A waiting result keeps the board's buttons off, except after a loss to the opponents: then
    // they must work, because a tap on play or next is what closes the screen.
    board_->SetInteractable(!race || !race->HasPendingResult() || lostToOpponents());
    board_->PlayProgressHighlight();
}

// ---- Buttons

void ColorRaceMainScreen::OnPlayClick() {
    ColorRaceService* race = ColorRaceService::find();
    if (race) {
        // Brought up to date before the test below, so that a loss which has only just happened is
        // seen.
        race->Refresh();
    }
    if (lostToOpponents()) {
        Close();
        return;
    }
    MusicController::playClickEffects();
    if (race && race->CanStartFreePurpleReplay() && race->StartFreePurpleReplay()) {
        // The replay is a new attempt, so the page is chosen afresh instead of opening a level
        // directly.
        Evaluate();
    } else if (race) {
        OpenCurrentLevel();
    }
}

void ColorRaceMainScreen::OpenCurrentLevel() {
    const int levelNo = ColorRaceService::instance().CurrentCampaignLevel();
    // The level is tested first, so a missing one does not set the flag. Once the flag is set,
    // further taps start nothing.
    if (levelNo <= 0 || std::exchange(loadingLevel_, true)) {
        return;
    }
    board_->SetInteractable(false);
    startLevel({.levelNo = levelNo, .returnTo = "Home", .direct = true});
}

void ColorRaceMainScreen::OpenInfo() {
    MusicController::playClickEffects();
    switcher_->Fade(info_->node(), true, [this] { info_->Show(); });
}

void ColorRaceMainScreen::CloseInfo() {
    MusicController::playClickEffects();
    info_->RequestClose();
}

void ColorRaceMainScreen::OnInfoClosed() {
    switcher_->Fade(info_->node(), false);
}

void ColorRaceMainScreen::ShowResult() {
    if (lostToOpponents()) {
        Close();
        return;
    }
    MusicController::playClickEffects();
    searching_->node().setActive(false);
    board_->node().setActive(false);
    pushScreen(ScreenType::ColorRaceResultScreen, ColorRaceResultScreenData{.onPop = {*this, [this] { Evaluate(); }},
                                                                            .onExit = {*this, [this] { Close(); }}});
}

void ColorRaceMainScreen::OnBtnBack() {
    // Back closes the rules first, and does nothing during the search. RequestClose ignores it
    // while the rules are still fading in.
    if (info_->node().active()) {
        info_->RequestClose();
    } else if (!searching_->node().active()) {
        MusicController::playClickEffects();
        Close();
    }
}

void ColorRaceMainScreen::Close() {
    // Told before closing, because CleanUp empties this callback.
    onPop_();
    close();
}

}  // namespace pellow
