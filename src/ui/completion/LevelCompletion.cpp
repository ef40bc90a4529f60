/*
 * Builds and fills one level-end dialog that serves several play modes from the same set of parts.
 * `build` makes the parts once and keeps pointers to them; `Init` then stores the level's record,
 * hides the optional parts and lets `showPlayMode` and the achievement check switch on what fits.
 * Next, Exit and the leaderboard button later act on that stored record. `startAnimation` reads it
 * too and rewrites the time label, so it belongs after `Init`. Colours come from `applyTheme`,
 * which runs again when the theme changes while the screen is enabled.
 */
#include "ui/completion/LevelCompletion.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "model/records/Rewards.h"
#include "services/ads/AdsManager.h"
#include "services/levels/RunningLevel.h"
#include "store/DatabaseManager.h"
#include "ui/completion/Parts.h"
#include "ui/completion/Routes.h"
#include "ui/completion/Standings.h"
#include "ui/kit/TimeText.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr Seconds IntroTime = 0.8s;
// Caps the count-up at 40 text changes. The steps share one second, so a long time takes no longer
// to count than a short one.
constexpr int MostCountSteps = 40;
constexpr float LineWidth = 4;

}  // namespace

// ---- The look

void LevelCompletion::build() {
    kit::backdrop(node());
    completion::cornerButton(node(), "OnBtnBack", "arrow_back_ios_new", [this] { OnBtnBack(); });
    dialog_ = &kit::column(node(), 30, {.top = completion::RibbonRise}).setWidth(kit::DialogWidth);
    // Titles are violet whatever the theme.
    const kit::Dialog card = completion::card(*dialog_, kit::Violet);
    Node& body = card.body;
    themeBackground_ = card.panel.get<Box>();
    levelNoText_ = &card.title;

    lastLevelText_ = &kit::paragraph(body, "Congratulations!", kit::TextSize::Heading);
    levelTimeText_ = &kit::label(body, "", kit::TextSize::Heading);
    buildScores(body);
    horLine_ = kit::divider(body).get<Box>();
    secondText_ = &kit::paragraph(body);
    videoAdBtn_ = &kit::button(body, "onBtnVideoAd", "Free coins", kit::Blue, [this] { onBtnVideoAd(); }).node();
    btnNext_ = &kit::button(body, "onBtnNextLevel", "Next", kit::Green, [this] { onBtnNextLevel(); });
    btnExit_ = &kit::button(body, "onBtnExit", "Exit", kit::Green, [this] { onBtnExit(); }).node();
    buildActions();
    // `applyTheme` dereferences the card's box, both lines and the texts, so it can run only once
    // all of them exist.
    applyTheme();
}

// The played time and the player's own card are two halves of one row. Hiding `bestScoresPanel_`
// takes the vertical line and the login button with it, and hiding `scores_` takes both halves.
void LevelCompletion::buildScores(Node& body) {
    constexpr float Height = 300;
    scores_ = &kit::row(body, Height);
    Node& time = kit::grow(kit::column(*scores_, 8));
    lblTime_ = &kit::label(time, "Time", kit::TextSize::Small);
    normalPlayLevelTimeText_ = &kit::label(time, "", kit::TextSize::Hero);

    bestScoresPanel_ = &kit::grow(kit::row(*scores_, Height));
    verLine_ = &bestScoresPanel_->spawn<Box>("Line");
    verLine_->node().setSize({LineWidth, Height});
    Node& best = kit::grow(kit::column(*bestScoresPanel_, 8));
    lblfriend_ = &kit::label(best, "Your best", kit::TextSize::Small);
    friendImage_ = &kit::avatar(best, 110);
    friendImage_->node().add<KeepSize>();
    friendName_ = &kit::label(best, "", kit::TextSize::Small);
    friendScore_ = &kit::label(best);
    btnFbLogin_ = &kit::button(best, "onBtnFbLogin", "Login", kit::Blue, [this] { onBtnFbLogin(); }).node();
}

void LevelCompletion::buildActions() {
    using completion::action;
    Node& row = completion::actionRow(*dialog_);
    btnLb_ = &action(row, "onBtnLevelLeaderBoard", "leaderboard", "Ranks", [this] { onBtnLevelLeaderBoard(); });
    // Kept as a pair so that the achievement check can hide both in one loop. The hints action
    // below is not kept, so it stays in the row.
    btnRateShare_ = {&action(row, "onBtnShareClick", "share", "Share", onBtnShareClick),
                     &action(row, "onBtnReviewClick", "star", "Rate", onBtnReviewClick)};
    action(row, "onBtnOptionalShareClick", "lightbulb", "+5 hints", [this] { onBtnOptionalShareClick(); });
    btnAchievements_ =
        &action(row, "onBtnAchiementClick", "military_tech", "Awards", [this] { onBtnAchiementClick(); });
    // The badge hangs on the button's first child, so this relies on the order in which `action`
    // adds the button's parts.
    achievementsNoti_ = &kit::badge(btnAchievements_->child(0));
}

void LevelCompletion::onEnable() {
    // Paired with the call in `onDisable`, so a disabled screen is not repainted. `onStart` paints
    // once more with the theme of that moment.
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
}

void LevelCompletion::onDisable() {
    EventBusManager::unSubscribe(EvtType::ThemeChange, *this);
}

void LevelCompletion::onResize() {
    completion::placeDialog(*dialog_, 1);
}

void LevelCompletion::applyTheme() {
    const kit::Surface surface = kit::themedSurface();
    kit::paintCard(*themeBackground_, surface);
    for (Graphic* line : std::initializer_list<Graphic*>{horLine_, verLine_}) {
        line->setColor(surface.cardEdge);
    }
    for (Graphic* part : std::initializer_list<Graphic*>{levelTimeText_, normalPlayLevelTimeText_, secondText_,
                                                         lastLevelText_, friendName_, friendScore_}) {
        part->setColor(surface.text);
    }
    for (Graphic* label : std::initializer_list<Graphic*>{lblTime_, lblfriend_}) {
        label->setColor(surface.quietText);
    }
}

// ---- The intro

void LevelCompletion::startAnimation() {
    anim();
    start(timeIncreament());
}

// Only scales and colours change here, so a button that `showPlayMode` has hidden stays hidden.
// Each line starts flat along its own length: the horizontal one spreads sideways, the vertical
// one in height.
void LevelCompletion::anim() {
    tween(horLine_->node().setScale({0, 1})).scaleTo(1, IntroTime);
    tween(verLine_->node().setScale({1, 0})).scaleTo(1, IntroTime);
    for (Node* button : {&btnNext_->node(), btnExit_, btnLb_}) {
        tween(button->setScale(0)).scaleTo(1, IntroTime).ease(Ease::OutExpo);
    }
    for (Text* text : {lblTime_, lblfriend_, friendName_, friendScore_, normalPlayLevelTimeText_}) {
        const Color target = text == normalPlayLevelTimeText_ ? kit::Red.face : Color::Black;
        tween(*text).color(Color::White, target, IntroTime, [text](Color color) { text->setColor(color); });
    }
}

Routine LevelCompletion::timeIncreament() {
    normalPlayLevelTimeText_->setText("0");
    // The level played: by now the running level is the next one.
    const int time = incomingData_.levelstats.time;
    // A time of 0 gives 0 steps: the loop is skipped, nothing is divided by zero and the label
    // keeps its "0".
    const int steps = std::min(time, MostCountSteps);
    for (int step = 1; step <= steps; ++step) {
        co_await wait(1.0s / steps);
        // The remainder goes in from the first step, so that the last one lands exactly on the
        // time. For 95 there are 40 steps of 2 and a remainder of 15: the label starts at 17 and
        // ends at 15 + 80 = 95. A time of 30 takes 30 steps of 1.
        normalPlayLevelTimeText_->setText(kit::timeText(time % steps + step * (time / steps)));
    }
}

// ---- Filling

void LevelCompletion::Init(const LevelCompletionData& data) {
    completion::clearHud();
    incomingData_ = data;
    // Optional parts start hidden because the calls below mainly switch parts on; one left over
    // from an earlier filling would otherwise stay. Next and Exit are not in the list, as
    // `showPlayMode` sets both every time.
    for (Node* part : {videoAdBtn_, &secondText_->node(), &lastLevelText_->node(), scores_, btnLb_, btnAchievements_}) {
        part->setActive(false);
    }
    levelNoText_->setText(fmt::format("Level {}", data.levelstats.levelNo));
    levelTimeText_->setText("Time " + kit::timeText(data.levelstats.time));
    showPlayMode();
    // Comes after `showPlayMode`, because an unlocked achievement replaces the headline that the
    // last campaign level may have switched on.
    checkForAchievementsAndFreeHints();
    // Placed last, when it is settled which parts show.
    onResize();
}

void LevelCompletion::showPlayMode() {
    const int mode = RunningLevel::state().gamePlayMode;
    const bool isOver = !incomingData_.next;
    const bool standsAlone = mode == GamePlayMode::FRIEND_CHALLENGE || mode == GamePlayMode::TEST_DESIGNED_LEVELS;
    // The two conditions are exact opposites, so one of Next and Exit shows and never both. A
    // friend's challenge gets Exit even if the data names a next level.
    btnNext_->node().setActive(!isOver && !standsAlone);
    btnExit_->setActive(isOver || standsAlone);

    if (mode == GamePlayMode::NORMAL) {
        showCampaign();
    } else if (mode == GamePlayMode::DAILY_CHALLENGE) {
        // The total needs both the end of the challenge and a current challenge to read it from;
        // without either, no message is shown.
        if (const auto challenge = completion::currentChallenge(); isOver && challenge) {
            showSecondText("Daily Challenge Completed\nTotal Time " + kit::timeText(challenge->time));
        }
    } else if (completion::isPlayingPack()) {
        // Unlike the campaign, a pack leaves `scores_` hidden, so the time stays in the plain line
        // under the title.
        btnLb_->setActive(true);
        if (isOver) {
            showSecondText(completion::PackCompletedText);
        }
    } else if (mode == GamePlayMode::TEST_DESIGNED_LEVELS) {
        levelNoText_->setText("Level 1");
    } else if (mode == GamePlayMode::TOURNAMENT && completion::isTourEnds()) {
        showSecondText(completion::TournamentClosedText);
    } else if (mode == GamePlayMode::TOURNAMENT && isOver) {
        showSecondText("Tournament Completed\nTotal Time " + kit::timeText(completion::tournamentTime()));
    }
}

void LevelCompletion::showCampaign() {
    btnLb_->setActive(true);
    scores_->setActive(true);
    // The large label in `scores_` shows the same time, so the plain line gives way to it.
    levelTimeText_->node().setActive(false);
    normalPlayLevelTimeText_->setText(kit::timeText(incomingData_.levelstats.time));
    showOwnCard(incomingData_.levelstats.score, /*minuteDigits=*/2);
    if (!incomingData_.next) {
        lastLevelText_->node().setActive(true);
        showSecondText("Hurray! You have completed all the Levels Successfully!");
        // Must follow `showOwnCard`, which switches this panel on.
        bestScoresPanel_->setActive(false);
        completion::logEvent("Game_End");
    }
}

void LevelCompletion::showSecondText(std::string text) {
    secondText_->setText(std::move(text)).node().setActive(true);
}

// Shows either the player's card or the login button, by the login state at the time of the call.
// It can be called again to refresh the card.
void LevelCompletion::showOwnCard(int score, int minuteDigits) {
    const bool loggedIn = completion::isFacebookLoggedIn();
    bestScoresPanel_->setActive(true);
    btnFbLogin_->setActive(!loggedIn);
    for (Node* part : {&friendImage_->node(), &friendName_->node(), &friendScore_->node()}) {
        part->setActive(loggedIn);
    }
    if (!loggedIn) {
        return;
    }
    // Read only past the login check, since the profile is dereferenced without a test of its own.
    const UserProfile& profile = *globals().userProfile;
    // Scores are stored as `SuperScore` minus the time, so a faster time scores higher. A score of
    // `SuperScore` - 75 turns back into a time of 75.
    friendScore_->setText(kit::timeText(Constants::SuperScore - score, minuteDigits));
    friendName_->setText(profile.firstName);
    completion::DownloadImage(*friendImage_, profile.facebookId.value_or(""));
}

// Leaves the screen as it is unless the processing reports something and the database also lists
// completed achievements.
void LevelCompletion::checkForAchievementsAndFreeHints() {
    if (!completion::processAchievements(incomingData_.isStageCompleted)) {
        return;
    }
    const auto completed = DatabaseManager::instance().GetCompletedAchievements();
    if (completed.empty()) {
        return;
    }
    AdsManager::instance().hideBanner();
    btnAchievements_->setActive(true);
    achievementsNoti_->setCount(static_cast<int>(completed.size()));
    for (Node* button : btnRateShare_) {
        button->setActive(false);
    }
    // Takes over the label that otherwise says "Congratulations!". After the last campaign level,
    // the message in `secondText_` still stands beside it.
    lastLevelText_->setText("WOW!\nAchievement Unlocked").node().setActive(true);
}

// ---- The buttons

void LevelCompletion::OnBtnBack() {
    MusicController::playClickEffects();
    // The opener's callback runs before the screen is left, while `incomingData_` still holds it:
    // `CleanUp` empties it.
    incomingData_.onPop();
    completion::exitFromGameScreen(completion::ExitRoutes::ToLevelList, incomingData_.next.has_value());
}

void LevelCompletion::onBtnExit() const {
    MusicController::playClickEffects();
    cancelAllTweens();
    completion::exitFromGameScreen(completion::ExitRoutes::ToLevelList, incomingData_.next.has_value());
}

void LevelCompletion::onBtnNextLevel() {
    // Disabled before anything else, so that a second tap cannot ask for the next level again.
    btnNext_->setInteractable(false);
    MusicController::playClickEffects();
    cancelAllTweens();
    completion::playNextLevel(incomingData_.next);
}

void LevelCompletion::onBtnLevelLeaderBoard() const {
    MusicController::playClickEffects();
    completion::openLevelLeaderboard(incomingData_.levelstats);
}

void LevelCompletion::onBtnShareClick() {
    MusicController::playClickEffects();
    completion::shareGame({.throughWrapper = false});
}

void LevelCompletion::onBtnOptionalShareClick() {
    MusicController::playClickEffects();
    shareForHints_.begin();
}

void LevelCompletion::onBtnReviewClick() {
    MusicController::playClickEffects();
    completion::reviewGame();
}

void LevelCompletion::onBtnAchiementClick() {
    MusicController::playClickEffects();
    // Runs when the achievements panel closes, whatever flag it hands back: the headline and the
    // button have then served their purpose.
    const auto onAchvPanelHide = [this](bool) {
        MusicController::playClickEffects();
        lastLevelText_->node().setActive(false);
        btnAchievements_->setActive(false);
    };
    completion::openAchievements(whileOpen(), {*this, onAchvPanelHide});
}

void LevelCompletion::onBtnVideoAd() {
    MusicController::playClickEffects();
    // Counted before the video opens, so the count does not depend on how the video ends.
    RunningLevel::countVideo();
    completion::openCoinVideo({*this, [this](bool) { videoAdBtn_->setActive(false); }});
}

// The answer's flag is ignored because `showOwnCard` asks for the login state itself: after a
// failed login the button simply stays.
void LevelCompletion::onBtnFbLogin() {
    // By now the game state holds the next level, so the score is the record's.
    completion::askForFacebookLogin(
        {*this, [this](bool) { showOwnCard(incomingData_.levelstats.score, /*minuteDigits=*/1); }});
}

}  // namespace pellow
