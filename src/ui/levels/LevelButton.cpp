/*
 * Draws one level of a browser as a square button and starts that level on a tap. init takes the
 * level, decides whether it can be tapped and whether it bounces, and has drawState paint tone,
 * icon and number. The bounce falls back to homePosition_, so SetHomePosition has to run before
 * init. A press, a release and a move first cancel the tweens that are running.
 */
#include "ui/levels/LevelButton.h"

#include "engine/motion/Tween.h"
#include "model/EventBusManager.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "services/MusicController.h"
#include "services/levels/RunningLevel.h"
#include "ui/kit/Basics.h"
#include "ui/levels/BrowserRoutes.h"

namespace pellow {
namespace {

constexpr float EdgeHeight = 12;
constexpr float BounceHeight = 50;
constexpr float HeldScale = 0.85F;

}  // namespace

void LevelButton::onCreate() {
    Button::onCreate();
    setAction([this] { onBtnClick(); });
    node().setSize({Size, Size});
    edge_ = &node().add<Box>(kit::Grey.edge, kit::Corner);
    buttonImage_ = &node().spawn<Box>("Face", kit::Grey.face, kit::Corner);
    Node& face = buttonImage_->node().stretch({.bottom = EdgeHeight});
    levelNoText_ = &kit::label(face);
    levelNoText_->node().stretch({.left = 10, .right = 10});
    ribbon_ = &kit::icon(face, "", 36);
    ribbon_->node().place(Anchor::Bottom, {0, 8});
}

void LevelButton::onEnable() {
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
}

void LevelButton::onDisable() {
    Button::onDisable();
    EventBusManager::unSubscribe(EvtType::ThemeChange, *this);
    cancelTweens(node());
}

void LevelButton::SetHomePosition(Vec2 position) {
    cancelTweens(node());
    node().setPosition(position).setScale(1);
    homePosition_ = position;
}

void LevelButton::moveHome(Vec2 position) {
    SetHomePosition(position);
    // Cancelling the landing also drops the step that would have lit the button, so an unlocked
    // level still drawn as locked is lit here.
    if (drawnLocked_ && !isLocked()) {
        drawState(false);
    }
}

void LevelButton::init(const LevelBrowser& level, bool isLastUnlocked, std::string levelUUID) {
    level_ = level;
    isLastUnlocked_ = isLastUnlocked;
    levelUUID_ = std::move(levelUUID);
    node().setName("Level " + std::to_string(level.levelNo));
    levelNoText_->setText(std::to_string(level.levelNo));

    const int mode = RunningLevel::state().gamePlayMode;
    const bool playsOnce = mode == GamePlayMode::DAILY_CHALLENGE || mode == GamePlayMode::TOURNAMENT;
    // In a daily challenge or a tournament a completed level stays on show but takes no more taps.
    setInteractable(!isLocked() && !(playsOnce && level.status == GameLevelStatus::COMPLETED));

    const bool isPaged = kind_ == BrowserKind::Paged;
    // A new level is unlocked and still at FREEZE. The paged browser bounces each of these, the
    // scrolling one only the last unlocked.
    const bool bounces = !isLocked() && level.status == GameLevelStatus::FREEZE && (isPaged || isLastUnlocked);
    // In the paged browser a new level lights up as it lands.
    drawState(isLocked() || (bounces && isPaged));
    if (bounces) {
        bounce();
    }
}

bool LevelButton::isLocked() const {
    return level_.isLocked == Status::YES;
}

// The paged browser sets the flag for the marked level and for those after it on the page, so
// several open buttons can be current at once.
bool LevelButton::isCurrent() const {
    return isLastUnlocked_ && level_.status != GameLevelStatus::COMPLETED;
}

void LevelButton::drawState(bool locked) {
    drawnLocked_ = locked;
    const kit::Tone tone = locked ? kit::Grey : isCurrent() ? kit::Green : kit::Blue;
    edge_->setColor(tone.edge);
    buttonImage_->setColor(tone.face);
    ribbon_->setIcon(locked ? "lock" : level_.status == GameLevelStatus::COMPLETED ? "check" : "play_arrow");
    ribbon_->setAlpha(locked ? 0.45F : 0.85F);
    applyTheme();
}

void LevelButton::applyTheme() {
    // Goes by what is drawn, not by the level: a new level that has yet to land keeps its white
    // number through a theme change.
    levelNoText_->setColor(drawnLocked_ ? Color::White : Color(uiGlobals().gameTheme.gameTopBannerTextColor));
}

void LevelButton::bounce() {
    const auto fall = [this] {
        tween(node()).moveYTo(homePosition_.y, 0.5s).ease(Ease::OutBounce).onComplete([this] { drawState(false); });
    };
    // With the delay, the rise and the fall, the button is lit 0.2 + 0.2 + 0.5 = 0.9 seconds after
    // the start.
    tween(node()).moveYTo(homePosition_.y + BounceHeight, 0.2s).delay(0.2s).onComplete(fall);
}

void LevelButton::showHeld(bool held) {
    cancelTweens(node());
    if (held) {
        // A press ends the bounce.
        node().setPosition(homePosition_);
        // The cancelled fall can no longer light the button.
        drawState(false);
        tween(node()).scaleTo(HeldScale, 0.15s);
    } else {
        tween(node()).scaleTo(1, 0.5s).ease(Ease::OutElastic).overshoot(2).period(0.4F);
    }
}

void LevelButton::onBtnClick() {
    MusicController::playClickEffects();
    startBrowsedLevel(level_, levelUUID_);
}

}  // namespace pellow
