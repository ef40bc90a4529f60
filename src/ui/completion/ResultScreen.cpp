/*
 * Builds a result card with its time, ranks, friends board and buttons, fills it for one finished
 * level, and answers the taps. build must come before the rest, since it sets the pointers that
 * the other methods use; showLevel then stores incomingData_ and puts the card in a plain state,
 * to which showDailyChallenge adds what applies. The friends board either shows its rows at once
 * or waits, with isRespPending_ marking the wait, and both the answers and the timeout go through
 * showRows. CleanUp drops the rank answers that are still on their way.
 */
#include "ui/completion/ResultScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/widgets/Particles.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/Texts.h"
#include "model/UIGlobals.h"
#include "services/AppManager.h"
#include "services/ads/AdsManager.h"
#include "services/levels/RunningLevel.h"
#include "ui/completion/FriendsBoard.h"
#include "ui/completion/Parts.h"
#include "ui/completion/RankPanel.h"
#include "ui/completion/Routes.h"
#include "ui/completion/Standings.h"
#include "ui/game/GameUIManager.h"
#include "ui/kit/Frames.h"
#include "ui/kit/TimeText.h"
#include "ui/shell/Shell.h"
#include "ui/shell/records/Account.h"
#include "ui/shell/records/Settings.h"

namespace pellow {
namespace {

/// Wide enough for the video button and Next side by side, which leaves the friends board its height in a 9:16
/// window.
constexpr float CardWidth = 920;
constexpr Seconds BestScorerWait = 6s;
constexpr Seconds CelebrationTime = 1.6s;
constexpr Seconds WobbleTime = 1.4s;
constexpr float AngleUp = 15;
constexpr float AngleDown = -5;

/// An empty text takes no room.
void showText(Text& label, std::string text) {
    label.node().setActive(!text.empty());
    label.setText(std::move(text));
}

}  // namespace

// ---- The look

void ResultScreen::build() {
    themeFullPanelBackground_ = &kit::backdrop(node(), kit::DimColor.withAlpha(0.9F));
    // The confetti falls behind the card, as on the other results, and never over the ranks.
    celebration_ = &node().addChild("Celebration").stretch().add<Particles>();
    dialog_ = &kit::column(node(), kit::Gap, {.top = completion::RibbonRise}).setWidth(CardWidth);
    buildCard();
    buildActions();
    buildExtras();
}

void ResultScreen::buildCard() {
    const kit::Dialog card = completion::card(*dialog_, kit::Violet, CardWidth);
    Node& body = card.body;
    auto& stack = *body.get<Stack>();
    stack.setStyle({.spacing = bodySpacing(), .fill = true, .fit = true});
    themeBackground_ = card.panel.get<Box>();
    levelNoText_ = &card.title;
    levelTimeText_ = &completion::timeRow(body, kit::TextSize::Heading);
    // A challenge's total shares the line of the level's time, which keeps the friends board its room.
    Node& timeRow = *levelTimeText_->node().parent();
    Node& total = timeRow.addChild("Total").setHeight(timeRow.height());
    total.add<Stack>(Axis::Horizontal, StackStyle{.spacing = 14, .padding = {.left = 34}, .fit = true});
    kit::word(total, "Total time", kit::TextSize::Small, kit::QuietText);
    totalTimeText_ = &kit::word(total);
    apprText_ = &kit::label(body, "", kit::TextSize::Heading, kit::Gold.face);
    topWarnText_ = &kit::paragraph(body);
    ranks_ = &body.spawn<RankPanel>("Ranks", [this] { celebrationSetup(); });
    board_ = &body.spawn<FriendsBoard>(
        "FriendsBoard", [this](const std::string& userId) { onLBItemClick(userId); }, [this] { onBtnFbLogin(); },
        boardRowHeight());

    const std::vector<kit::ExButton*> buttons =
        kit::buttonRow(body, {{"onBtnVideoAdClick", "Free coins", kit::Blue, [this] { onBtnVideoAdClick(); }},
                              {"onBtnNextLevel", "Next", kit::Green, [this] { onBtnNextLevel(); }},
                              {"onBtnExit", "Continue", kit::Green, [this] { onBtnExit(); }}});
    btnVideoAd_ = &buttons[0]->setIcon("smart_display").node();
    btnVideoAdNoti_ = &kit::badge(*btnVideoAd_).setText("FREE").node();
    btnNext_ = buttons[1];
    btnExit_ = &buttons[2]->node();
}

void ResultScreen::giveRoom(float spare) {
    // The board holds a few rows at most: the room that a 9:16 window leaves would otherwise lie empty under them. A
    // board that shows only its message or its wait keeps the room as a list does, and the card its spaces. What a
    // taller window adds goes to the board's well, a list that could show more rows, so that the rows and the card's
    // spaces keep their 9:16 size.
    const float added = std::clamp(spare, 0.0F, kit::addedHeight() / dialog_->scale().y);
    spare -= added;
    const float rowsTook = board_->growRows(spare);
    spare -= rowsTook;
    Node& body = *board_->node().parent();
    auto& stack = *body.get<Stack>();
    // Parts that are hidden or outside the layout make no space. Between n parts there are n - 1
    // gaps, and the padding above the first makes n, so the count itself is used.
    const auto spaces = static_cast<float>(std::ranges::count_if(
        body.children(), [](const auto& part) { return part->active() && !part->ignoresLayout(); }));
    // If the rows took 120 of the 200, the 80 left widen the spaces of 4 parts by 20 each,
    // provided the margin is no smaller. Unless rows have grown, the spaces stay as they are.
    const float widening = rowsTook > 0 && spaces > 0 ? std::clamp(spare / spaces, 0.0F, kit::Margin) : 0;
    StackStyle style = stack.style();
    // Counted from bodySpacing and not from the present spacing, so repeated calls do not add up,
    // and a call with 0 restores the spaces.
    style.spacing = bodySpacing() + widening;
    style.padding.top = widening;
    stack.setStyle(style);
    // The board gets what the spaces did not use plus the height set aside above: 80 - 20 * 4 +
    // 100 = 100 in the example.
    board_->setExtraRoom(spare - widening * spaces + added);
}

float ResultScreen::boardRowHeight() const {
    return kit::Target;
}

float ResultScreen::bodySpacing() const {
    return kit::Gap;
}

void ResultScreen::buildActions() {
    using completion::action;
    Node& row = completion::actionRow(*dialog_);
    btnLB_ = &action(row, "onBtnLevelLeaderBoard", "leaderboard", "Ranks", [this] { onBtnLevelLeaderBoard(); });
    action(row, "onBtnShareClick", "share", "Share", [this] { onBtnShareClick(); });
    action(row, "onBtnReviewClick", "star", "Rate", [this] { onBtnReviewClick(); });
    achievementPanel_ =
        &action(row, "onBtnAchiementClick", "military_tech", "Awards", [this] { onBtnAchiementClick(); });
    action(row, "onBtnOptionalShareClick", "lightbulb", "+5 hints", [this] { onBtnOptionalShareClick(); });
    btnAbout_ = &action(row, "onBtnAboutClick", "info", "About", onBtnAboutClick);
    for (const auto& cell : row.children()) {
        kit::grow(*cell);
    }
}

void ResultScreen::onEnable() {
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
}

void ResultScreen::onDisable() {
    EventBusManager::unSubscribe(EvtType::ThemeChange, *this);
}

void ResultScreen::applyTheme() {
    const kit::Surface surface = kit::themedSurface();
    themeFullPanelBackground_->setColor(backdropColor(surface.backgroundBottom));
    kit::paintCard(*themeBackground_, surface);
    // The friends board is a well of the card, in the card's colours.
    kit::paintWell(*board_->node().get<Box>(), surface);
    // The praise and the ranks are left out, since they keep their gold in each theme.
    for (Text* text : {levelTimeText_, totalTimeText_, topWarnText_}) {
        text->setColor(surface.text);
    }
}

// ---- Filling

void ResultScreen::showLevel(const LevelCompletionData& data) {
    // Stored first, since the buttons and the friends board read the level from it.
    incomingData_ = data;
    levelNoText_->setText(fmt::format("LEVEL {}", data.levelstats.levelNo));
    levelTimeText_->setText(kit::timeText(data.levelstats.time));
    for (Node* part : {btnAbout_, &board_->node(), totalTimeText_->node().parent()}) {
        part->setActive(false);
    }
    showPraise("");
    showWarning("");
    offerNext(false);
}

// Drops the callback for leaving and the ranks still awaited, so that neither acts on a result
// that is over.
void ResultScreen::CleanUp() {
    incomingData_.onPop = {};
    ranks_->ignoreAnswers();
}

// Expects showLevel to have run, as the next level, the stats and the hidden parts come from
// there.
void ResultScreen::showDailyChallenge(const std::optional<DailyChallengeDef>& challenge) {
    btnLB_->setActive(false);
    startFriendsBoard();
    showPraise(AppManager::instance().getLevelEndMsg(incomingData_.levelstats).value_or(""));
    const bool hasNext = incomingData_.next.has_value();
    offerNext(hasNext);
    btnAbout_->setActive(!hasNext);
    // With no level left, the closing words replace the praise given above, and the total time
    // joins the line of the level's time. A missing challenge leaves the praise as it was.
    if (!hasNext && challenge) {
        showPraise("Challenge Completed");
        showTotalTime(challenge->time);
    }
}

void ResultScreen::offerNext(bool hasNext) {
    btnNext_->node().setActive(hasNext);
    btnExit_->setActive(!hasNext);
}

void ResultScreen::showPraise(std::string text) {
    showText(*apprText_, std::move(text));
}

void ResultScreen::showWarning(std::string text) {
    showText(*topWarnText_, std::move(text));
}

void ResultScreen::showTotalTime(int seconds) {
    totalTimeText_->setText(kit::timeText(seconds)).node().parent()->setActive(true);
}

void ResultScreen::offerVideo(bool offered) {
    btnVideoAd_->setActive(offered);
    // Stopped in both cases, so that a second offer starts the wobble afresh rather than beside
    // the first.
    stopFreeHintAnim();
    if (offered) {
        startFreeHintAnim();
    }
}

void ResultScreen::startFreeHintAnim() {
    wobble_ = startRoutine(whileOpen(), freeHintAnim());
}

void ResultScreen::stopFreeHintAnim() {
    wobble_.stop();
    // Ending the routine prevents further turns but not the tween under way, which could last up
    // to 1.4 seconds more.
    cancelTweens(*btnVideoAdNoti_);
}

Routine ResultScreen::freeHintAnim() {
    // Has no end of its own and runs until it is stopped from outside. The badge turns to 15
    // degrees first and then between -5 and 15, each turn as long as the wait after it.
    for (bool up = true;; up = !up) {
        tween(*btnVideoAdNoti_).rotateTo(up ? AngleUp : AngleDown, WobbleTime);
        co_await wait(WobbleTime);
    }
}

// ---- The friends board

void ResultScreen::startFriendsBoard() {
    board_->node().setActive(true);
    auto* hud = GameUIManager::find();
    // The wait is for the case where the level brought no rows and the HUD still expects some.
    // Otherwise the rows at hand are shown, and an empty list gives the board's message.
    if (incomingData_.topScorer.empty() && hud && hud->isBestScorerRespPending) {
        awaitRows();
        hud->levelCompletionMethod = {whileOpen(), [this] { bestScorerGameUICallback(); }};
    } else {
        showRows(incomingData_.topScorer);
    }
}

void ResultScreen::awaitRows() {
    board_->showLBAnim();
    isRespPending_ = true;
    // Gives up after 6 seconds; an answer in time lowers isRespPending_, and the timer's call then
    // does nothing.
    pellow::after(whileOpen(), BestScorerWait, [this] { bestScorerTimeout(); });
}

void ResultScreen::bestScorerTimeout() {
    if (isRespPending_ && lbList_.empty()) {
        showRows({});
    }
}

void ResultScreen::bestScorerGameUICallback() {
    // Does not look at isRespPending_, so rows that arrive after the timeout still replace the
    // message.
    showRows(GameUIManager::instance().weeklyBestScorer);
}

void ResultScreen::getLeaderBoardCallback(int status, const std::any& rows) {
    // A late answer is dropped here. A failure or a result of another type becomes an empty list,
    // which shows the message.
    if (isRespPending_) {
        const auto* list = std::any_cast<std::vector<LeaderBoard>>(&rows);
        showRows(status == Constants::Success && list ? *list : std::vector<LeaderBoard>());
    }
}

void ResultScreen::showRows(std::vector<LeaderBoard> rows) {
    isRespPending_ = false;
    lbList_ = std::move(rows);
    if (lbList_.empty()) {
        board_->showMessage();
        return;
    }
    board_->stopLoader();
    fillLBData();
    setDialogSize();
}

// Builds the player's row for a board that lacks it. There is none if the player hides, is listed
// already, or plays outside the campaign with no current challenge.
std::optional<LeaderBoard> ResultScreen::missingOwnRow() const {
    const UserProfile& profile = *globals().userProfile;
    // A player who has chosen to hide sees no score of theirs on a board either.
    if (profile.hideMe != Status::NO || std::ranges::count(lbList_, profile.userId, &LeaderBoard::userId) > 0) {
        return std::nullopt;
    }
    int time = incomingData_.levelstats.time;
    if (RunningLevel::state().gamePlayMode != GamePlayMode::NORMAL) {
        const auto challenge = completion::currentChallenge();
        if (!challenge) {
            return std::nullopt;
        }
        // A challenge is entered with its total time, not with that of its last level.
        time = challenge->time;
    }
    // The score is the time, and the rank is 0 until the rank panel has had an answer.
    return LeaderBoard{.userId = profile.userId,
                       .firstName = "You",
                       .facebookId = profile.facebookId.value_or(""),
                       .avatar = profile.avatar,
                       .score = time,
                       .rank = ranks_->playerWeeklyRank()};
}

void ResultScreen::testLB() {
    lbList_.clear();
    for (int i = 0; i < 4; ++i) {
        lbList_.push_back({.userId = fmt::format("Guest00{}", i),
                           .facebookId = fmt::format("10000000000000{}", i),
                           .score = Constants::SuperScore + i});
    }
}

// ---- The celebration

void ResultScreen::celebrationSetup() {
    Burst confetti = Burst::confetti(celebration_->node().rect(), completion::partyColors());
    confetti.duration = CelebrationTime;
    celebration_->play(confetti);
}

void ResultScreen::turnOffCelebration() {
    celebration_->clear();
}

// ---- The buttons

bool ResultScreen::askForRating(const std::string& buttonText) {
    // True means that the question has been asked and the caller must not leave. isGameEnd_ is
    // tested first, which keeps the question from being spent before the game's end.
    return isGameEnd_ && completion::askForRatingOnce(buttonText, {*this, [this] { onBtnReviewClick(); }});
}

void ResultScreen::OnBtnBack() {
    MusicController::playClickEffects();
    incomingData_.onPop();
    if (!askForRating(Texts::ok)) {
        exitFromGameScreen();
        popScreen(closedByBack());
    }
}

void ResultScreen::onBtnExit() {
    MusicController::playClickEffects();
    turnOffCelebration();
    cancelAllTweens();
    if (!askForRating("Rate Us")) {
        exitFromGameScreen();
    }
}

void ResultScreen::onBtnFbLogin() {
    // The login's own answer is ignored; onFbScreenPop asks for the state instead, so a login that
    // was given up changes nothing.
    completion::askForFacebookLogin({whileOpen(), [this](bool) { onFbScreenPop(); }});
}

void ResultScreen::onFbScreenPop() {
    if (completion::isFacebookLoggedIn()) {
        onLoggedIn();
    }
}

void ResultScreen::onLBItemClick(const std::string& userId) {
    MusicController::playClickEffects();
    pushScreen(ScreenType::Profile, ProfileData{.userId = userId});
}

void ResultScreen::onBtnLevelLeaderBoard() {
    MusicController::playClickEffects();
    onLeaderboardChosen();
    turnOffCelebration();
    // The login state is captured on opening and compared on closing, since it may change while
    // the leaderboard is up. The login row is hidden then.
    const auto onNormalLBPop = [this, fbStatus = completion::isFacebookLoggedIn()](bool) {
        if (fbStatus != completion::isFacebookLoggedIn()) {
            fblogin_ = true;
            board_->hideLoginRow();
        }
    };
    completion::openLevelLeaderboard(incomingData_.levelstats, {whileOpen(), onNormalLBPop});
}

void ResultScreen::onBtnReviewClick() {
    AdsManager::sendingPlayerAway();
    MusicController::playClickEffects();
    onReviewChosen();
    turnOffCelebration();
    completion::reviewGame();
}

void ResultScreen::onBtnOptionalShareClick() {
    MusicController::playClickEffects();
    shareForHints_.begin();
}

void ResultScreen::onBtnAchiementClick() {
    MusicController::playClickEffects();
    completion::openAchievements(whileOpen(), {*this, [](bool) { MusicController::playClickEffects(); }});
}

void ResultScreen::onBtnVideoAdClick() {
    MusicController::playClickEffects();
    // Withdrawn before the video opens, so a second tap cannot ask for another.
    offerVideo(false);
    completion::openCoinVideo();
}

void ResultScreen::onBtnGetTopScorerLBClick() {
    MusicController::playClickEffects();
}

void ResultScreen::onBtnAboutClick() {
    MusicController::playClickEffects();
    pushScreen(ScreenType::AboutScreen, AboutData{});
}

// ---- Texts

std::string ResultScreen::GetFileURL(const Path& path) {
    return "file://" + replaceAll(urlEncode(std::filesystem::absolute(path).generic_string()), "%2F", "/");
}

std::string ResultScreen::getMiddleString(const std::string& input, const std::string& first, const std::string& last) {
    const std::size_t start = input.find(first);
    const std::size_t end = input.find(last);
    // Both marks are looked for from the start of the input. The last test also keeps the length
    // below from wrapping around, as sizes are unsigned.
    if (start == std::string::npos || end == std::string::npos || end < start + first.size()) {
        return "";
    }
    // For "id=42;" with "=" and ";" the marks are at 2 and 5, so 2 characters are taken from
    // position 3, which gives "42".
    return input.substr(start + first.size(), end - start - first.size());
}

}  // namespace pellow
