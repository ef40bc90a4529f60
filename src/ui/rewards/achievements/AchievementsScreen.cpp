/*
 * Shows pending and claimed achievements under two tabs and pays out the hints of a completed one.
 * Opening reads the pending list, and a tab change swaps lists behind a loader after a short
 * delay. A claim is saved first, then the hints fly to a counter that is frozen until they land,
 * while the claimed row fades and the list is filled again. All lists share one pool of rows, so
 * delayed steps and button actions carry their own copies of what they need.
 */
#include "ui/rewards/achievements/AchievementsScreen.h"

#include "base/Log.h"
#include "engine/widgets/Particles.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "services/AppManager.h"
#include "store/DatabaseManager.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/achievements/AchComponentManager.h"
#include "ui/shell/SceneParts.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

// Shorter than TabLoaderTime, so the list changes while the loader is still up.
constexpr Seconds TabDelay = 0.5s;
constexpr Seconds TabLoaderTime = 2s;
constexpr Seconds ClaimFlightTime = 1.8s;
constexpr Seconds ClaimFadeTime = 1.6s;
// An index into colorsList_, counted from 0: the completed list starts with green, the last colour
// there, and goes on with red.
constexpr std::size_t FirstCompletedColor = 3;
constexpr auto AllUnlocked = "Awesome! All achievements unlocked";

}  // namespace

// ---- The look

void AchievementsScreen::build() {
    const kit::Page page = rewards::themedPage(node(), "Achievements", [this] { OnBtnBack(); });
    hints_ = &rewards::heldItem(page.header.node(), "bulb", 96, &UserProfile::remainingHints)
                  .setAnchor(Anchor::Right)
                  .setOffset({-130, -8});
    hintsCount_ = hints_->getInChildren<rewards::HeldCount>();

    tabs_ = &kit::tabs(page.body);
    tabs_->node().dockTop(tabs_->node().height(), kit::Gap, kit::Margin);
    tabs_->addTab("onBtnPending", "Pending", [this] { onBtnPending(); });
    tabs_->addTab("onBtnCompleted", "Completed", [this] { onBtnCompleted(); });
    Node& list = page.body.addChild("List").stretch({.top = tabs_->node().height() + 2 * kit::Gap});
    scrollRect_ =
        kit::listColumn(list, kit::Gap, {kit::Margin, 0, kit::Margin, kit::Margin}).getInParents<ScrollView>();
    kit::followTheme(scrollRect_->node(),
                     [view = scrollRect_](const kit::Surface& surface) { view->setBarColor(surface.cardEdge); });
    errorText_ = &kit::emptyState(list, "military_tech", "");
    kit::followTheme(*errorText_);

    // The order of these layers matters: the panel goes over the page to catch touches, and the
    // particles and the flying text come after it so that they are drawn on top.
    blockingPanel_ = &node().spawn<Touchable>("blockingPanel").node().stretch().setActive(false);
    effects_ = &rewards::effectsLayer(node());
    hintAdditionText_ = &kit::word(node(), "", kit::TextSize::Hero, kit::Gold.face).setOutline(6, kit::WellColor);
    setColorList();
    applyTheme();
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
}

void AchievementsScreen::setColorList() {
    // The cards take turns in the kit's colours that carry white text.
    for (const kit::Tone& tone : {kit::Red, kit::Violet, kit::Blue, kit::Green}) {
        colorsList_.push_back(tone.face);
    }
}

void AchievementsScreen::applyTheme() {
    kit::paint(*tabs_, kit::themedSurface());
}

// ---- Opening and closing

void AchievementsScreen::Init(const AchievementData& data) {
    onPop_ = data.onPop;
    showAchievements();
}

void AchievementsScreen::showAchievements() {
    // Puts the counter, the flying text and the blocking panel back to rest before anything else,
    // so that each opening starts from the same state.
    endHintAnimation();
    selectTab(true);
    try {
        inCompleteAchvList_ = AppManager::instance().GetUnAvailedAchievements();
    } catch (const std::exception& error) {
        // Not the empty list: the saved game would not give them.
        logError("The achievements cannot be opened: {}", error.what());
        // Emptying the list makes showPending read it again rather than show rows from an earlier
        // opening.
        inCompleteAchvList_.clear();
        scrollRect_->node().setActive(false);
        errorText_->node().setActive(false);
        tellNotOpened("the achievements", {*this, [this](bool) { leave(); }});
        return;
    }
    populateNewAchv(inCompleteAchvList_, 0, "No Data is Available.");
    scrollRect_->scrollTo(0);
}

void AchievementsScreen::OnBtnBack() {
    MusicController::playClickEffects();
    leave();
}

void AchievementsScreen::leave() {
    // The callback is told before closing, since CleanUp empties onPop_.
    onPop_(true);
    close();
}

void AchievementsScreen::CleanUp() {
    onPop_ = {};
    endHintAnimation();
    effects_->clear();
}

// ---- The lists

void AchievementsScreen::selectTab(bool pending) {
    isPendingSelected_ = pending;
    tabs_->select(pending ? 0 : 1);
}

void AchievementsScreen::onTab(bool pending) {
    MusicController::playClickEffects();
    // isPendingSelected_ changes only when the delayed step runs, so until then it still names the
    // list on show.
    if (pending == isPendingSelected_) {
        return;
    }
    selectTab(isPendingSelected_);  // The tab changes along with its list.
    pushScreen(ScreenType::Loader, LoaderData{});
    pellow::after(whileOpen(), TabLoaderTime, [] { popScreen(ScreenType::Loader); });
    pellow::after(whileOpen(), TabDelay, [this, pending] {
        selectTab(pending);
        if (pending) {
            showPending();
        } else {
            showCompleted();
        }
        scrollRect_->scrollTo(0);
    });
}

void AchievementsScreen::showPending() {
    // The list kept from the opening or the last claim is used again; an empty one is read anew.
    // The completed list, by contrast, is read each time it is shown.
    if (inCompleteAchvList_.empty()) {
        inCompleteAchvList_ = AppManager::instance().GetUnAvailedAchievements();
    }
    populateNewAchv(inCompleteAchvList_, 0, AllUnlocked);
}

void AchievementsScreen::showCompleted() {
    populateNewAchv(DatabaseManager::instance().GetAvailedAchievements(), FirstCompletedColor,
                    "No achievements claimed.");
}

void AchievementsScreen::populateNewAchv(const std::vector<Achievement>& achvList, std::size_t firstColorIndex,
                                         const char* emptyText) {
    scrollRect_->node().setActive(!achvList.empty());
    errorText_->set("military_tech", emptyText).node().setActive(achvList.empty());
    // Rows are added when the list outgrows the pool and are never destroyed here. With 8 rows and
    // 5 achievements, 5 are filled and 3 hidden, so an index into the pool stays valid.
    while (achvComponentList_.size() < achvList.size()) {
        achvComponentList_.push_back(&scrollRect_->content().spawn<AchComponentManager>("Achv"));
    }
    for (int i = 0; i < std::ssize(achvComponentList_); ++i) {
        if (i < std::ssize(achvList)) {
            // The colours wrap around: with 4 colours and a first index of 3, row 0 takes colour 3
            // and row 1 takes colour 0. The action holds a copy of the achievement because the
            // list it came from may be replaced while the row is on show.
            achvComponentList_[i]->show(achvList[i], i, colorsList_[(firstColorIndex + i) % colorsList_.size()],
                                        [this, achv = achvList[i], i] { onBtnClaimClick(achv, i); });
        } else {
            achvComponentList_[i]->node().setActive(false);
        }
    }
}

// ---- Claiming

void AchievementsScreen::onBtnClaimClick(Achievement achv, int index) {
    MusicController::playClickEffects();
    AchComponentManager& row = *achvComponentList_[index];
    // The new total shows when the hints land.
    hintsCount_->hold();
    try {
        // Nothing is animated until this returns. If it throws, the count is released and the
        // button stays active, so the row can be tried again.
        AppManager::instance().AvailAchievement(achv);
    } catch (const std::exception& error) {
        // The row stays to be claimed again.
        logError("The achievement could not be claimed: {}", error.what());
        hintsCount_->showPlayersCount();
        tellNotChanged("the achievement was not claimed");
        return;
    }
    showHintAnimation(achv.reward, row.btnClaim().worldPosition(), ClaimFlightTime);
    // Hiding the button at once keeps the same reward from being claimed twice during the fade.
    rewards::celebrate(*effects_, row.btnClaim().setActive(false));
    selectTab(true);
    // Read now, but put into the rows only after the fade, so the player sees the claimed row
    // leave first. The fade of 1.6 s ends before the hints land at 1.8 s.
    inCompleteAchvList_ = AppManager::instance().GetUnAvailedAchievements();

    // The colours start again after that of the row that has gone.
    const std::size_t firstColorIndex = std::ranges::find(colorsList_, row.color()) - colorsList_.begin() + 1;
    tween(row.node()).fadeTo(0, ClaimFadeTime);
    pellow::after(whileOpen(), ClaimFadeTime,
                  [this, firstColorIndex] { populateNewAchv(inCompleteAchvList_, firstColorIndex, AllUnlocked); });
}

void AchievementsScreen::showHintAnimation(int hints, Vec2 pos, Seconds duration) {
    blockingPanel_->setActive(true);
    Node& flying = hintAdditionText_->setText("+" + std::to_string(hints)).node().setWorldPosition(pos);
    tween(flying).moveToWorld(hints_->worldPosition(), duration).ease(Ease::InOutQuad);
    pellow::after(whileOpen(), duration, [this] {
        // Releasing the counter here makes the new total appear at the moment of landing, just
        // before the picture bounces.
        endHintAnimation();
        rewards::bounce(*hints_);
    });
}

void AchievementsScreen::endHintAnimation() {
    // Stops the flight as well as clearing its text, so the move cannot carry on into the next
    // one. It may also be called when nothing is in flight.
    cancelTweens(hintAdditionText_->setText("").node());
    hintsCount_->showPlayersCount();
    blockingPanel_->setActive(false);
}

}  // namespace pellow
