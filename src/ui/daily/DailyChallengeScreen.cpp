/*
 * Lists the week's daily challenges, starts their levels and opens their leaderboards.
 * getDailyChallenges first shows the days held in the local store, then asks the cloud, and the
 * answer rebuilds the list from the store again. A loader covers the screen only when the store
 * had nothing to show. Each row's captions come back through lvDailyChallengesBtnClickHandler,
 * which reads from them what to do. Two components adjust the heights of the banner and the rows
 * every frame, so that a resized window is filled. Closing a leaderboard loads the week again.
 */
#include "ui/daily/DailyChallengeScreen.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Layout.h"
#include "model/Constants.h"
#include "model/Globals.h"
#include "services/AppManager.h"
#include "services/levels/LevelStart.h"
#include "store/DatabaseManager.h"
#include "ui/kit/Frames.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"
#include "ui/social/ListViewManager.h"
#include "ui/social/Players.h"
#include "ui/social/SocialDialogs.h"

namespace pellow {
namespace {

constexpr int LevelsADay = 3;
// These captions are also commands: rowOf puts one on a row's right button, and
// lvDailyChallengesBtnClickHandler compares the pressed text with them.
constexpr auto PlayText = "Play";
constexpr auto LeaderboardText = "Leaderboard";
constexpr float IntroHeight = 230;
constexpr float CupSize = 170;

constexpr auto btnSpriteLB = "leaderboard";
constexpr auto btnSpritePlay = "play_arrow";
const LevelButtonSprite btnSpriteLevelCompleted{kit::Blue.face, "check_circle"};
const LevelButtonSprite btnSpriteLevelSelected{kit::Green.face, ""};
const LevelButtonSprite btnSpriteLevelLocked{kit::Slate.face, "lock"};

bool isChallengeLevelCompleted(const std::vector<DailyChallengeLevel>& levels, int levelNo) {
    // A level without a stored record counts as not completed.
    const auto level = std::ranges::find(levels, levelNo, &DailyChallengeLevel::levelNo);
    return level != levels.end() && level->status == Status::YES;
}

/// The date, and how the day has ended.
std::string summaryOf(const DailyChallengeDef& day) {
    const auto date = DateTime::parse(day.challengeId);
    const std::string name = !date ? "" : *date == DateTime::today() ? "Today" : date->format("d MMMM");
    switch (day.status) {
        case DailyChallengeStatus::COMPLETE:
            return name + " · solved in " + rankedTimeText(day.time);
        case DailyChallengeStatus::ABANDONED:
            return name + " · given up";
        default:
            return name;
    }
}

ListViewItemDesc rowOf(const DailyChallengeDef& day) {
    ListViewItemDesc row{.leftText1 = day.dayOfWeek,
                         .leftText2 = summaryOf(day),
                         .levelsCount = LevelsADay,
                         .highlighted = day.challengeId == DateTime::today().format("yyyy-MM-dd"),
                         .hiddenField1 = day.challengeId};
    const auto levels = DatabaseManager::instance().GetDailyChallengeLevels(day.challengeId);
    bool allSolved = true;
    for (int levelNo = 1; levelNo <= LevelsADay; ++levelNo) {
        const bool solved = isChallengeLevelCompleted(levels, levelNo);
        // Only the first unsolved level finds `allSolved` still true, and it clears it in the same
        // step. With level 1 solved and 2 and 3 open, level 2 gets true and becomes the next one,
        // while level 3 gets false and is locked.
        const bool isNext = !solved && std::exchange(allSolved, false);
        row.levelBtnSprites.push_back(solved   ? btnSpriteLevelCompleted
                                      : isNext ? btnSpriteLevelSelected
                                               : btnSpriteLevelLocked);
        row.levelBtnInteractable.push_back(isNext);
    }
    // A day that was given up is done as well, even with open levels: its level buttons are hidden
    // and the right button leads to the leaderboard instead of into play.
    const bool done =
        allSolved || day.status == DailyChallengeStatus::COMPLETE || day.status == DailyChallengeStatus::ABANDONED;
    row.showLevels = !done;
    row.rightBtnText = done ? LeaderboardText : PlayText;
    row.rightBtnSprite = done ? btnSpriteLB : btnSpritePlay;
    row.rightBtnColor = done ? kit::Violet.face : kit::Green.face;
    return row;
}

/// Lets the days share what a tall window gives the week, up to half again their own height, so that the week reaches
/// down to the buttons under it rather than leaving a band above them.
class DaysShareTheHeight : public Component {
public:
    explicit DaysShareTheHeight(ListViewManager& week) : week_(week) {}

private:
    static constexpr float MostGrowth = 1.5F;

    // The view's height is read each frame, for a resize does not lay the week out again.
    void lateUpdate() override {
        const Node& content = week_.view().content();
        const Stack* stack = content.get<Stack>();
        std::vector<Node*> days;
        for (const auto& row : content.children()) {
            // Rows that are switched off take no share of the height.
            if (row->active()) {
                days.push_back(row.get());
            }
        }
        // Without days the division below would be by zero.
        if (!stack || days.empty()) {
            return;
        }
        const StackStyle& style = stack->style();
        const auto count = static_cast<float>(days.size());
        // What the rows can share after padding and the gaps between them. With a view 1480 high,
        // padding of 10 at both ends, spacing of 10 and seven days, it is 1480 - 20 - 60 = 1400,
        // or 200 for each day before the clamp.
        const float room =
            week_.view().node().height() - style.padding.top - style.padding.bottom - (count - 1) * style.spacing;
        const float height = std::clamp(room / count, ListviewItem::Height, ListviewItem::Height * MostGrowth);
        for (Node* day : days) {
            // Only rows that differ are set, so a settled week is left alone from frame to frame.
            if (day->height() != height) {
                day->setHeight(height);
            }
        }
    }

    ListViewManager& week_;
};

/// The banner over the week is the screen's part that grows: it takes what a window taller than 9:16 adds, its cup
/// growing with it as far as the banner's texts leave room, so that the days keep their 9:16 height.
class IntroTakesTheRest : public Component {
public:
    IntroTakesTheRest(Node& intro, Node& cup, Node& week) : intro_(intro), cup_(cup), week_(week) {}

private:
    static constexpr float MostCupGrowth = 2;

    // Read each frame, for a resize does not lay the screen out again.
    void lateUpdate() override {
        const float height = IntroHeight + kit::addedHeight();
        // Once docked, the banner has the wanted height and the following frames end here, until
        // the window changes by half a unit or more.
        if (std::abs(intro_.height() - height) < 0.5F) {
            return;
        }
        intro_.dockTop(height, kit::Gap, kit::Margin);
        // The cup grows in proportion to the banner: a height of 345 is 1.5 times 230 and gives a
        // cup of 255. From twice the height on, it stays at 340.
        const float cup = CupSize * std::clamp(height / IntroHeight, 1.0F, MostCupGrowth);
        cup_.setSize({cup, cup});
        // The week's top follows the banner down, while its bottom keeps the room that build left
        // for the buttons.
        week_.setInsets({.top = height + kit::Gap, .bottom = week_.insets().bottom});
    }

    Node& intro_;
    Node& cup_;
    Node& week_;
};

/// Answers the banner and its cup.
std::pair<Node*, Node*> buildIntro(Node& body) {
    Node& card = kit::card(body).setGradient(kit::Violet.face, kit::Violet.edge).node();
    card.dockTop(IntroHeight, kit::Gap, kit::Margin).add<kit::TakesTheRest>();
    Node& line = kit::row(card, IntroHeight, kit::Gap, Anchor::Left, kit::Corner).stretch();
    Node& cup = kit::picture(line, "cup", CupSize).node();
    Node& texts = kit::grow(kit::column(line, 4));
    kit::label(texts, "Three levels a day", kit::TextSize::Heading, kit::TextColor, Align::MiddleLeft);
    kit::label(texts, "The fastest total time wins.", kit::TextSize::Small, kit::TextColor, Align::MiddleLeft);
    return {&card, &cup};
}

}  // namespace

void DailyChallengeScreen::build() {
    const kit::Page page = kit::page(node(), "Daily Challenge");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    const auto [intro, cup] = buildIntro(page.body);

    Node& list = page.body.addChild("Week");
    // The insets keep the list clear of the banner above and of the button row, with its margin,
    // below.
    list.stretch({.top = IntroHeight + kit::Gap, .bottom = kit::ButtonHeight + kit::Margin + kit::Gap});
    listViewDailyChallenges_ = &list.add<ListViewManager>(RowTemplate::Challenge);
    list.add<DaysShareTheHeight>(*listViewDailyChallenges_);
    page.body.add<IntroTakesTheRest>(*intro, *cup, list);

    const auto weekly = [this] { onPeriodClick(DailyLeaderBoardTypes::CURRENTWEEK, SceneTypes::WEEKLY_LEADERBOARD); };
    const auto lastWeek = [this] { onPeriodClick(DailyLeaderBoardTypes::LASTWEEK, SceneTypes::LAST_WEEK_LEADERBOARD); };
    const auto buttons = kit::buttonRow(page.body, {{"onBtnLastWeekLBClick", "Last week", kit::Slate, lastWeek},
                                                    {"onBtnWeeklyLBClick", "This week", kit::Blue, weekly}});
    for (kit::ExButton* button : buttons) {
        button->setIcon("leaderboard", 56).setTextSize(kit::TextSize::Body);
    }
    // The buttons share one parent, so docking the first one's parent places the whole row.
    buttons.front()->node().parent()->dockBottom(kit::ButtonHeight, kit::Margin, kit::Margin);
}

// Every way out loads Home, so there is nobody left to tell of the closing.
void DailyChallengeScreen::Init(const DailyChallengeData&) {
    getDailyChallenges();
}

void DailyChallengeScreen::CleanUp() {
    listViewDailyChallenges_->Clear();
}

void DailyChallengeScreen::OnBtnBack() {
    MusicController::playClickEffects();
    engine().loadScene(GameScenes::Home);
}

Callback<bool> DailyChallengeScreen::leaver() {
    // The loader and the error dialogs of this screen all end here, so dismissing one of them goes
    // Home just like the back button.
    return {*this, [this](bool) { OnBtnBack(); }};
}

// ---- The week

void DailyChallengeScreen::getDailyChallenges() {
    // The stored week is shown at once, without waiting for the cloud. If it cannot be read, no
    // request is sent.
    if (!populateLVDailyChallenges()) {
        tellNotOpened("the daily challenges", leaver());
        return;
    }
    waitingForResponse_ = true;
    // Before the fetch, whose answer may come at once.
    if (dailyChallengesList_.empty()) {
        social::showLoader(leaver());
    }
    AppManager::instance().getDailyChallengesFromCloud_Firestore(
        {*this, [this](int status, const auto&) { getDailyChallengesCallback(status); }});
}

void DailyChallengeScreen::getDailyChallengesCallback(int status) {
    // The flag is shared by all fetches. If closing a leaderboard starts a second one while the
    // first is under way, the first answer clears the flag and the second is ignored.
    if (!std::exchange(waitingForResponse_, false)) {
        return;
    }
    // Noted before the list is filled again, for an empty list is what put the loader up, and
    // filling it would hide that.
    const bool hasOwnLoader = dailyChallengesList_.empty();
    const bool read = populateLVDailyChallenges();
    if (hasOwnLoader) {
        popScreen(ScreenType::Loader);
    }
    // Failures are told only when there is no week to show: an unreadable store or a NotStored
    // answer as not opened, other empty results as a connection problem. With days in the list, a
    // failed fetch goes unmentioned and the stored week stays.
    if (!read || (dailyChallengesList_.empty() && status == Constants::NotStored)) {
        tellNotOpened("the daily challenges", leaver());
    } else if (dailyChallengesList_.empty()) {
        social::showConnectivityError(leaver());
    } else {
        // Taken out before it runs, so that a later load of the week does not open the leaderboard
        // again.
        std::exchange(onWeekLoaded_, {})();
    }
}

bool DailyChallengeScreen::populateLVDailyChallenges() {
    bool read = true;
    // An exception from the store must not leave half a week behind: the days are cleared, the
    // list is rebuilt empty, and the caller learns of it through the answer.
    try {
        dailyChallengesList_ = AppManager::instance().getDailyChallengesFromLocal_Firestore();
    } catch (const std::exception& error) {
        logError("The week cannot be opened: {}", error.what());
        dailyChallengesList_.clear();
        read = false;
    }
    ListViewManager& list = *listViewDailyChallenges_;
    list.initListviewManager(static_cast<int>(dailyChallengesList_.size()), false);
    list.OnRightBtnClick = {*this,
                            [this](const auto& text, const auto& id) { lvDailyChallengesBtnClickHandler(text, id); }};
    for (const DailyChallengeDef& day : dailyChallengesList_) {
        list.addItem(rowOf(day));
    }
    list.itemsCompleted();
    return read;
}

// ---- Buttons

void DailyChallengeScreen::lvDailyChallengesBtnClickHandler(const std::string& btnText, const std::string& id) {
    MusicController::playClickEffects();
    // PlayText stands for level 1, and a caption that is a number, such as "2", for that level.
    // LeaderboardText is neither and reaches the second branch.
    if (const auto levelNo = btnText == PlayText ? 1 : parseInt(btnText)) {
        startDailyChallengeLevel(id, *levelNo);
    } else if (btnText == LeaderboardText && canOpenLeaderboard()) {
        const auto day = std::ranges::find(dailyChallengesList_, id, &DailyChallengeDef::challengeId);
        // A day that is no longer in the list gives an empty id, which the leaderboard screen's
        // Init replaces with today's challenge.
        dailyChallengeLb_ = day == dailyChallengesList_.end() ? DailyChallengeDef{} : *day;
        openLeaderboard(DailyLeaderBoardTypes::DAILY);
    }
}

void DailyChallengeScreen::startDailyChallengeLevel(const std::string& challengeId, int levelNo) {
    // The id and number are captured by value, because the answer may come after the arguments are
    // gone. The level starts only once its list has been fetched with YES.
    const auto onListed = [challengeId, levelNo](int status, const auto&) {
        if (status == Status::YES) {
            startLevel({.gamePlayMode = GamePlayMode::DAILY_CHALLENGE,
                        .levelNo = levelNo,
                        .challengeId = challengeId,
                        .returnTo = "DailyChallenges"});
        }
    };
    AppManager::instance().getDailyChallengeLevelsList_Firestore(challengeId, {*this, onListed});
}

void DailyChallengeScreen::onPeriodClick(int leaderBoardType, const char* sceneName) {
    if (canOpenLeaderboard()) {
        MusicController::playClickEffects();
        AppManager::instance().currentScene(sceneName);
        openLeaderboard(leaderBoardType);
    }
}

void DailyChallengeScreen::landOnLeaderboard(const std::string& challengeId) {
    if (!canOpenLeaderboard()) {
        return;
    }
    // The id is enough here: the leaderboard screen keeps a challenge whose id is not empty as it
    // is.
    dailyChallengeLb_ = {.challengeId = challengeId};
    const auto open = [this] { openLeaderboard(DailyLeaderBoardTypes::DAILY, globals().userProfile->skillLevel); };
    // While the week is being fetched, the opening waits for getDailyChallengesCallback, which
    // runs it only if there are days to show. Otherwise it happens at once, or not at all when the
    // list is empty.
    if (waitingForResponse_) {
        onWeekLoaded_ = {*this, open};
    } else if (!dailyChallengesList_.empty()) {
        open();
    }
}

void DailyChallengeScreen::openLeaderboard(int leaderBoardType, int skillLevel) {
    // The board is opened for whatever `dailyChallengeLb_` holds, so callers that want a certain
    // day set it first. Leaving the board fetches the week anew.
    const Callback<> onDailyChallengeLBPop{*this, [this] { getDailyChallenges(); }};
    pushScreen(ScreenType::DailyChallengeLBScreen,
               DailyChallengeLBData{onDailyChallengeLBPop, leaderBoardType, dailyChallengeLb_, skillLevel});
}

}  // namespace pellow
