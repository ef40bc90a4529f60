/*
 * Builds the tournament page, asks the server for the current tournament and shows the parts that
 * fit its state. Init opens the loader and sends the request; the answer closes the loader and
 * goes to show, which fills the texts and, while a change is still to come, starts a countdown
 * whose end sends the request again. Play asks for the levels in the same way and then leaves for
 * the Levels scene. Both requests are tied to waitingForResponse_, which is renewed to drop an
 * answer no longer wanted. build must come first, since the rest uses its parts unchecked.
 */
#include "ui/tournament/TournamentMenu.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "platform/Prefs.h"
#include "services/AppManager.h"
#include "services/levels/Navigation.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Frames.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Social.h"

namespace pellow {
namespace {

constexpr auto RulesShownKey = "isFirstTimeTour";
constexpr kit::Tone PlayTone = kit::Green;
constexpr kit::Tone ResultTone = kit::Violet;
constexpr Color RunningColor = kit::Red.face;
/// Gives the server time to move on, before the tournament is asked for again.
constexpr TimeSpan Grace = 3min;
// In the last hour timeText shows whole minutes, so a shorter step would not change what the
// player sees.
constexpr TimeSpan CountdownStep = 1min;

constexpr auto Rules =
    "     <b>¤</b><indent=120>You have 48 Hours to complete the Tournament. </indent>\n\n"
    "     <b>¤</b><indent=120>You cannot replay the same completed level. </indent>\n\n"
    "     <b>¤</b><indent=120>All players who complete the Tournament will be rewarded with bonuses. </indent> \n\n"
    "     <b>¤</b><indent=120>Top 3 players will be awarded further Bonuses at the end of Tournament. </indent>\n\n"
    "     <b>¤</b><indent=120>Results will be announced shortly after the Tournament Ends. </indent>\n\n"
    "     <b>¤</b><indent=120>Anyone found guilty of cheating will be banned from the game. </indent>\n";

/// The cup and its rays, which grow with the height that the page leaves them, so that a tall screen shows a larger
/// cup rather than room between the texts and the buttons.
class CupStage : public Component {
public:
    // Public because build gives the stage's node this height to start from; layout applies it
    // again in case the node ends up lower.
    static constexpr float LeastHeight = 480;

private:
    static constexpr float CupShare = 0.6F;
    static constexpr float LeastCup = 420;
    static constexpr float MostCup = 640;
    static constexpr float LeastRays = 700;

    void onCreate() override {
        rays_ = &kit::picture(node(), "rays", LeastRays);
        rays_->setColor(kit::Gold.face.withAlpha(0.4F));
        cup_ = &kit::picture(node(), "cup", LeastCup);
    }

    void layout() override {
        const float height = std::max(node().height(), LeastHeight);
        // A stage 900 high gets a cup of 540. At 480 the share would be 288 and is raised to 420,
        // and from about 1067 upwards the cup stays at 640.
        const float cup = std::clamp(height * CupShare, LeastCup, MostCup);
        // The rays fade out towards their rim, so they may reach past the stage and the sides of the screen.
        const float rays = std::max(height, LeastRays);
        cup_->node().setSize({cup, cup});
        rays_->node().setSize({rays, rays});
    }

    Image* rays_ = nullptr;
    Image* cup_ = nullptr;
};

// A theme that cannot be read costs only its colours: the error is logged and the initial values
// are returned, so the tournament itself is still shown.
TourTheme themeOf(const Tournament& tournament) {
    try {
        return fromJsonText<TourTheme>(tournament.theme);
    } catch (const JsonError& error) {
        logError("New Dr:{}", error.what());
        return {};
    }
}

}  // namespace

void TournamentMenu::build() {
    const kit::Page page = kit::page(node(), "Tournament");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    themeBackground_ = &page.background;
    topBannerImage_ = &page.header;
    Icon& help = kit::flatButton(page.header.node(), "onBtnHelpClick", "help_outline", [this] { onBtnHelpClick(); });
    help.node().place(Anchor::Right, {-kit::Gap, 0});

    // The buttons stand at the foot of the page, and the cup takes the height that the texts and buttons leave.
    Node& column = kit::areaColumn(page.body, 44, {kit::Margin + 52, kit::Margin, kit::Margin + 52, kit::Margin});
    kit::grow(column.addChild("Cup").setHeight(CupStage::LeastHeight)).add<CupStage>();
    titleText_ = &kit::label(column, "", kit::TextSize::Hero, kit::Gold.face);
    infoText_ = &kit::paragraph(column, "", kit::TextSize::Small, kit::QuietText, Align::MiddleCenter, 200);
    buildStatusPanel(column);
    played_ = &kit::progressBar(column, {640, 64});
    played_->node().add<KeepSize>();
    played_->node().getInChildren<Box>()->setOutline(kit::CardEdgeWidth, kit::CardEdge);
    tourCompletedText_ = &kit::paragraph(column, "RESULTS will be announced after the Tournament ends.");
    playBtn_ = &kit::button(column, "onBtnPlayClick", "Play", PlayTone, [this] { onBtnPlayClick(); }).node();
    resultBtn_ = &kit::button(column, "onBtnLBClick", "Results", ResultTone, [this] { onBtnLBClick(); }).node();
    for (Node* button : {playBtn_, resultBtn_}) {
        button->setSize({640, 170}).add<KeepSize>();
    }
    // There is no state to show until the first answer arrives, so the parts that depend on one
    // start hidden.
    hideState();
}

// The colour and the empty texts are placeholders; countDownTo sets the colour and the caption,
// and the countdown writes the time.
void TournamentMenu::buildStatusPanel(Node& column) {
    Node& panel = kit::row(column, kit::Target).setName("StatusPanel").setWidth(640);
    panel.add<KeepSize>();
    statusPanel_ = &panel.add<Box>(RunningColor, Box::Round);
    kit::icon(panel, "timer");
    tournamentStatusText_ = &kit::word(panel, "", kit::TextSize::Small);
    timeText_ = &kit::word(panel, "", kit::TextSize::Body, kit::TextColor, 280);
}

// Reads most colours from the parts themselves, so build must have run. The two button colours
// come from the tones that the buttons were built with, because only their nodes are kept. The
// initialisers must stay in the order in which TourTheme declares its members.
TourTheme TournamentMenu::defaultTheme() const {
    // The menu has no bottom banner; its background reaches down there.
    return {.tourTextColor = infoText_->color(),
            .tourCupColor = titleText_->color(),
            .tourBottomBannerColor = themeBackground_->color(),
            .tourTopBannerColor = topBannerImage_->color(),
            .tourBackgroundColor = themeBackground_->color(),
            .tourPlayBtnColor = PlayTone.face,
            .tourResultBtnColor = ResultTone.face,
            .tourTopBtnsColor = kit::TextColor};
}

void TournamentMenu::Init(const TourMenuData& data) {
    // Stored before the request goes out, because giving up in the loader calls it.
    OnPop_ = data.onPop;
    requestTournament();
}

// Renewing the owner drops an answer that is still under way, and stopping the countdown keeps it
// from sending another request once the screen is closed.
void TournamentMenu::CleanUp() {
    OnPop_ = {};
    waitingForResponse_.renew();
    countdown_.stop();
}

void TournamentMenu::OnBtnBack() {
    MusicController::playClickEffects();
    OnPop_();
}

// The renewal before the loader opens drops the answer to any earlier request; the one in giveUp
// drops the answer to this request before the menu is left. A caller must tie its callback to
// waitingForResponse_ after this call, since a renewal cuts off whatever was tied to the owner
// before.
void TournamentMenu::beginRequest() {
    const auto giveUp = [this](bool) {
        waitingForResponse_.renew();
        OnPop_();
    };
    waitingForResponse_.renew();
    pushScreen(ScreenType::Loader, LoaderData{.onPop = {*this, giveUp}});
}

void TournamentMenu::requestTournament() {
    beginRequest();
    AppManager::instance().getTournamentFromCloud(
        {waitingForResponse_, [this](int status, const Tournament& tournament) { onTournament(status, tournament); }});
}

void TournamentMenu::onTournament(int status, const Tournament& tournament) {
    popScreen(ScreenType::Loader);
    // Has its own message, because the text of showError speaks of the connection.
    if (status == Constants::NotStored) {
        tellNotOpened("the tournament", {*this, [](bool) { engine().loadScene(GameScenes::Home); }});
        return;
    }
    if (status != Constants::Success) {
        showError();
        return;
    }
    show(tournament);
    // Only the presence of the key counts, not its value. It is written as the rules open by
    // themselves for the first time; after that the help button brings them up.
    if (!prefs().hasKey(RulesShownKey)) {
        prefs().setString(RulesShownKey, "No");
        onBtnHelpClick();
    }
}

// show switches on just the parts of the new state, so this has to run before it does. Otherwise
// the buttons or the countdown of the former state would stay alive beside the new ones.
void TournamentMenu::hideState() {
    countdown_.stop();
    for (Node* part : {playBtn_, resultBtn_, &statusPanel_->node(), &played_->node(), &tourCompletedText_->node()}) {
        part->setActive(false);
    }
}

void TournamentMenu::show(const Tournament& tournament) {
    // The copy outlives the answer: the buttons, showProgress and the error log read it later.
    tournamentObj_ = tournament;
    const auto serverTime = DateTime::parse(tournament.serverTime);
    if (!serverTime) {
        showError();
    }
    hideState();
    titleText_->setText(tournament.tourTitle);
    infoText_->setText(tournament.tourInfo);

    const TourTheme tourTheme = themeOf(tournament);
    // The dates are measured against the server's time, so a wrong device date does not shift the
    // countdown. The device's clock steps in only when the server's time cannot be read.
    const DateTime now = serverTime.value_or(DateTime::utcNow());
    // The first three states wait for a date and end in a new request. CLOSED_RA has nothing left
    // to wait for, so it offers the results and starts no countdown; an unknown state also starts
    // none and clears the title.
    switch (tournament.state) {
        case TournamentState::SCHEDULED:
            return countDownTo(tournament.startDt, now, "BEGINS IN", tourTheme.tourPlayBtnColor);
        case TournamentState::INP:
            showProgress();
            return countDownTo(tournament.endDt, now, "ENDS IN", RunningColor);
        case TournamentState::CLOSED_RTBA:
            return countDownTo(tournament.resultDt, now, "RESULTS IN", tourTheme.tourResultBtnColor);
        case TournamentState::CLOSED_RA:
            resultBtn_->setActive(true);
            return;
        default:
            titleText_->setText("");
    }
}

// Play and the note about the results exclude each other: a tournament counts as completed from
// isCompleted 1 upwards.
void TournamentMenu::showProgress() {
    const Tournament& tour = tournamentObj_;
    playBtn_->setActive(tour.isCompleted <= 0);
    tourCompletedText_->node().setActive(tour.isCompleted > 0);
    // With 3 of 12 levels played the bar stands at 0.25. Taking at least one level as the total
    // avoids a division by zero when the tournament has none.
    played_->setValue(static_cast<float>(tour.played) / static_cast<float>(std::max(tour.totalLevel, 1)));
    played_->setText(fmt::format("{}/{}", tour.played, tour.totalLevel)).node().setActive(true);
}

void TournamentMenu::countDownTo(const std::string& date, DateTime serverTime, const char* status, Color color) {
    statusPanel_->setColor(color).node().setActive(true);
    tournamentStatusText_->setText(status);
    const auto target = DateTime::parse(date);
    if (!target) {
        showError();
        logError("dt Parse error-{}: {}", tournamentObj_.state, date);
        return;
    }
    // The grace is part of the time shown: with 10 minutes to go, the countdown starts at 13.
    remainingTime_ = *target - serverTime + Grace;
    // The handle is kept so that hideState and CleanUp can stop the routine.
    countdown_ = start(countDown());
}

// Ends when one step is left. A count from 13 minutes therefore asks again after 12, which is two
// minutes past the date that was 10 minutes away. The body runs at least once, so a date long past
// still waits one step; without that, a server slow to change the state would be asked again and
// again without a pause.
Routine TournamentMenu::countDown() {
    do {
        timeText_->setText(timeText(remainingTime_));
        co_await wait(CountdownStep);
        remainingTime_ -= CountdownStep;
    } while (remainingTime_ > CountdownStep);
    requestTournament();
}

// The number is cut, not rounded: 90 minutes are 1.5 hours and show as "1 Hour", while 59 and a
// half minutes show as "59 Minutes". Exactly 60 minutes already count as an hour.
std::string TournamentMenu::timeText(TimeSpan remaining) {
    const bool inHours = remaining >= 1h;
    const double amount = inHours ? totalHours(remaining) : totalMinutes(remaining);
    const char* plural = inHours ? " Hours" : " Minutes";
    const char* singular = inHours ? " Hour" : " Minute";
    return std::to_string(static_cast<int>(amount)) + (amount > 2 ? plural : singular);
}

// Closing the dialog loads the Home scene, so an error shown here ends the visit to the menu.
void TournamentMenu::showError() {
    pushScreen(ScreenType::InfoDialog, InfoData{.title = Texts::errorTitle,
                                                .infoText = Texts::noInternetMsg,
                                                .textAlignment = Align::LowerCenter,
                                                .onPop = {*this, [](bool) { engine().loadScene(GameScenes::Home); }}});
}

void TournamentMenu::onBtnHelpClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::Help, HelpData{"RULES", Rules});
}

void TournamentMenu::onBtnPlayClick() {
    MusicController::playClickEffects();
    beginRequest();
    // Whatever the answer, the levels that are stored can be played.
    AppManager::instance().GetTournamentLevelsFromCloud(
        tournamentObj_._id, {waitingForResponse_, [this](int status) { onLevels(status); }});
}

// The stored levels decide, not the status: if there are some, they are played even after a failed
// request. An empty list with NotStored gives a message and keeps the menu open, and an empty list
// with any other status goes through showError to Home.
void TournamentMenu::onLevels(int status) {
    popScreen(ScreenType::Loader);
    const int tourId = tournamentObj_._id;
    std::vector<TournamentLevel> levels;
    try {
        levels = AppManager::instance().GetTournamentLevelsFromLocal(tourId);
    } catch (const std::exception& error) {
        logError("The tournament's levels cannot be opened: {}", error.what());
        // The failed read left the list empty, so this status leads into the branch that keeps the
        // menu open.
        status = Constants::NotStored;
    }
    if (levels.empty() && status == Constants::NotStored) {
        // The menu stays, so that Play can try again.
        tellNotOpened("the tournament's levels", {});
        return;
    }
    if (levels.empty()) {
        showError();
        return;
    }
    // The mode, the tournament and the way back are set before the scene changes, so that the
    // Levels scene finds them in place.
    RunningLevel::choose({.gamePlayMode = GamePlayMode::TOURNAMENT, .tourId = tourId});
    Navigation::aimAt(GameScenes::Game);
    Navigation::chooseTournament(tourId);
    Navigation::comeBackTo(GameScenes::Tournament);
    engine().loadScene(GameScenes::Levels);
}

// Serves both the current tournament and the one in preResultTourId; only the id differs.
void TournamentMenu::openLeaderboard(int tourId) {
    MusicController::playClickEffects();
    pushScreen(ScreenType::TourLB, TourLBData{.tourId = tourId, .type = TourLBData::LeaderBoardType::Tournament});
}

}  // namespace pellow
