/*
 * Builds the banner and the button strip once, then changes their texts, colours and sizes on
 * request. Clicks go straight to the GameUIManager, while theme changes and the held hints arrive
 * through subscriptions made at creation. The theme and the blue scheme share one paint step,
 * which also colours the engine's background. Win effects hang under the ScreensManager's node
 * rather than this one, so they are held by weak references and may vanish on their own.
 */
#include "ui/game/hud/HudView.h"

#include "base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Drawing.h"
#include "engine/widgets/Particles.h"
#include "model/EventBusManager.h"
#include "model/UIGlobals.h"
#include "ui/game/GameUIManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

constexpr float ButtonSize = 150;
constexpr float PriceHeight = 64;
/// On a tall screen the board lowers the banner; its colour must still reach the top.
constexpr float BannerOverhang = 100;
constexpr float AwayY = 3500;

std::vector<Color> festiveColors() {
    return {kit::Green.face, kit::Blue.face, kit::Violet.face, kit::Red.face, kit::Gold.face};
}

/// An effect plays in front of the screens open when it starts, such as the one that it celebrates, and behind any
/// that opens later: a dialog covers what lies beneath it, effects included.
Particles& addEffect(std::string name) {
    return ScreensManager::instance().node().addChild(std::move(name)).stretch().add<Particles>();
}

Color inkOn(Color background) {
    // The limit is a mean of 150 over the three channels. A sum of 540, as of (200, 180, 160),
    // gives kit::WellColor; 260, as of (60, 80, 120), gives kit::TextColor, and so does exactly
    // 450.
    const bool isLight = background.r + background.g + background.b > 3 * 150;
    return isLight ? kit::WellColor : kit::TextColor;
}

}  // namespace

void HudView::onCreate() {
    buildTopBanner();
    buildBottomStrip();
    // This panel starts active and the freeze panel inactive. Nothing in this class switches
    // either one, so the owner must do it through the accessors.
    blockingPanel_ = &node().spawn<Touchable>("blockingPanel").node().stretch();
    gameFreezePanel_ = &node().spawn<Touchable>("GameFreezePanel").node().stretch().setActive(false);
    // Must come after both build steps: painting writes to their texts and icons without a null
    // check, and the profile callback below needs the hint badge and price.
    applyTheme();
    EventBusManager::subscribe(EvtType::ThemeChange, *this, [this] { applyTheme(); });
    kit::followProfile(*this, [this](const UserProfile& profile) { showHeldHints(profile.remainingHints); });
}

void HudView::buildTopBanner() {
    Node& banner = node().addChild("topBanner").dockTop(kit::HeaderHeight);
    topBanner_ = &banner;
    topBannerImage_ = &banner.spawn<Box>("topBannerImage");
    topBannerImage_->node().stretch({.top = -BannerOverhang});

    Icon& back =
        kit::flatButton(banner, "onBtnBackGameClick", "arrow_back_ios_new", [this] { hud_.onBtnBackGameClick(); });
    back.node().place(Anchor::Left, {kit::Gap, 0});
    Icon& settings = kit::flatButton(banner, "onBtnSettingsClick", "settings", [this] { hud_.onBtnSettingsClick(); });
    settings.node().place(Anchor::Right, {-16, 0});
    bannerIcons_ = {&back, &settings};

    levelText_ = &kit::label(banner, "", kit::TextSize::Heading);
    levelText_->node().setName("levelNo").place(Anchor::Center, {-64, 28}, {292, 76});
    timeText_ = &kit::label(banner, "0:00", 44);
    timeText_->node().setName("time").place(Anchor::Center, {-64, -40}, {292, 58});
    coins_ = &kit::coinCounter(banner, "onBtnShopClick", [this] { hud_.onBtnShopClick(); });
    placeCoins(coins_->node());
}

void HudView::placeCoins(Node& counter) {
    // Moves the counter in from the right edge, past the settings button that stands there.
    counter.place(Anchor::Right, {-kit::Target - 30, 0});
}

void HudView::buildBottomStrip() {
    bottomStrip_ = &kit::row(node(), 0, 68, Anchor::Top).setName("bottomStrip");
    // The height adds up the 150 of a button, a gap of 6 and the 64 of the price under it, 220 in
    // all.
    bottomStrip_->place(Anchor::Bottom, {0, kit::BannerHeight + 14}, {kit::ContentWidth, ButtonSize + 6 + PriceHeight});
    // Bound, because g++ 12 miscompiles `(hud_.*handler)()` under the sanitizers.
    const auto addButton = [this](std::string name, std::string icon, kit::Tone tone,
                                  void (GameUIManager::*handler)()) {
        return &kit::iconButton(*bottomStrip_, std::move(name), std::move(icon), tone, std::bind_front(handler, &hud_),
                                ButtonSize);
    };
    resetBtn_ = addButton("onBtnResetClick", "replay", kit::Grey, &GameUIManager::onBtnResetClick);
    topPanelBtnHints_ = addButton("onBtnHintClick", "lightbulb", kit::Blue, &GameUIManager::onBtnHintClick);
    skipLevelBtn_ = addButton("onBtnLevelSkipClick", "skip_next", kit::Violet, &GameUIManager::onBtnLevelSkipClick);
    topPanelBtnVideoAd_ =
        addButton("onBtnVideoAdClick", "smart_display", kit::Green, &GameUIManager::onBtnVideoAdClick);
    hintCostText_ = &addPrice(*topPanelBtnHints_);
    hintsBadge_ = &kit::badge(topPanelBtnHints_->node());
    hintsBadge_->node().setName("hintsCount");
    levelSkipCostText_ = &addPrice(*skipLevelBtn_);
    videoRewardText_ = &addPrice(*topPanelBtnVideoAd_);

    // A share of 0.25 draws an arc of 90 degrees, starting at 90. The field is read while drawing,
    // so showHintCoolDown has to store the new share before it asks for a redraw.
    btnHintDisable_ = &topPanelBtnHints_->node().spawn<Drawing>("btnHintDisable", [this](Canvas& canvas) {
        canvas.arc({0, 6}, ButtonSize * 0.37F, 90, 360 * hintBtnFillAmount_, 10, Color::White);
    });
    showHintCoolDown(0);
}

Text& HudView::addPrice(Button& button) {
    Text& amount = kit::coinAmount(button.node(), "", kit::TextSize::Small);
    // The parent is moved rather than the text, so that all that coinAmount groups under it goes
    // along. The negative offset hangs the price below the button's lower edge.
    amount.node().parent()->place(Anchor::Bottom, {0, -PriceHeight});
    return amount;
}

void HudView::showCosts(int hintCost, int levelSkipCost) {
    hintCostText_->setText(std::to_string(hintCost));
    levelSkipCostText_->setText(std::to_string(levelSkipCost));
}

void HudView::showHeldHints(int hints) {
    hintsBadge_->setCount(hints);
    // Switches the whole price group, not just its number: with 2 hints held it is hidden, with 0
    // it is back.
    hintCostText_->node().parent()->setActive(hints <= 0);
}

void HudView::showVideoReward(int coins) {
    videoRewardText_->setText("+" + std::to_string(coins));
}

void HudView::showHintCoolDown(float fillAmount) {
    hintBtnFillAmount_ = fillAmount;
    btnHintDisable_->node().setActive(fillAmount > 0);
    btnHintDisable_->redraw();
}

// ---- Colours and sizes

void HudView::applyTheme() {
    // The theme is read afresh on each call, which is why the ThemeChange event needs to carry no
    // colours.
    const Theme& theme = uiGlobals().gameTheme;
    paint(theme.gameBackgroundColor, theme.gameTopBannerColor, theme.gameTopBannerTextColor);
}

void HudView::applyBlueTheme() {
    paint(kit::BackgroundBottom, kit::CardColor, kit::TextColor);
    // The tones given in buildBottomStrip are not restored by applyTheme, so a later theme change
    // repaints the other colours and leaves these four buttons blue.
    for (kit::ExButton* button : {resetBtn_, topPanelBtnHints_, skipLevelBtn_, topPanelBtnVideoAd_}) {
        button->setTone(kit::Blue);
    }
}

void HudView::paint(Color background, Color banner, Color bannerText) {
    engine().setBackground(background);
    topBannerImage_->setColor(banner);
    levelText_->setColor(bannerText);
    timeText_->setColor(bannerText.withAlpha(0.7F));
    for (Icon* icon : bannerIcons_) {
        icon->setColor(bannerText);
    }
    for (Text* price : {hintCostText_, levelSkipCostText_, videoRewardText_}) {
        // Prices stand on the game background and not on the banner, so their ink follows that
        // brightness instead of using the banner's text colour.
        price->setColor(inkOn(background));
    }
}

void HudView::fitBars() {
    const Vec2 screen = engine().viewport().screenSize();
    const float aspect = screen.y / screen.x;
    // The ratio is 1 at 16:9. A 1080 x 2400 screen has an aspect of 2.22 and a ratio of 0.8, so
    // the banner shrinks to 80 percent. At 1536 x 2048 the ratio is 1.33, and the banner is not
    // enlarged but widened to the node.
    const float ratio = (16.0F / 9) / aspect;
    if (ratio < 1) {
        topBanner_->setScale(ratio);
    } else {
        topBanner_->setWidth(node().width());
    }
    if (aspect >= 2.1F) {
        bottomStrip_->setOffset({0, bottomStrip_->offset().y / ratio});
    }
}

// ---- The win

void HudView::playWinParticles() {
    Particles& effect = addEffect("winparticleEffect");
    effect.play(Burst::confetti(effect.node().rect(), festiveColors()));
    winParticles_ = effect;
}

void HudView::coverWinParticles() {
    // The effect may be gone already, and with no screen open the particles are in full view. In
    // both cases nothing changes.
    if (Particles* effect = winParticles_.get(); effect && !ScreensManager::instance().openScreens().empty()) {
        effect->setAmbient(true);
    }
}

void HudView::showFireworks(bool enable) {
    // The weak reference doubles as the on/off state. Enabling twice adds no second sky, disabling
    // twice does nothing, and a sky destroyed from elsewhere can be started again.
    if (enable && !fireworks_) {
        Particles& sky = addEffect("fireworks");
        fireworks_ = sky.node();
        // The endless routine is started on the effect and not on the HUD, so it ends with the
        // node that showFireworks destroys. It uses no member of this class, only the pointer it
        // is given.
        sky.start(launchFireworks(&sky));
    } else if (!enable && fireworks_) {
        std::exchange(fireworks_, {})->destroy();
    }
}

Routine HudView::launchFireworks(Particles* sky) {
    for (;;) {
        const Vec2 origin{gameRandom().range(-400, 400), gameRandom().range(250, 800)};
        sky->play(Burst::firework(origin, festiveColors()));
        co_await wait(0.45s);
    }
}

void HudView::slideAway() {
    // The banner fades where it stands, because a result lays its own counter and buttons exactly over its places
    // and follows it there. The strip is switched off at the end, since a resize would put it back in its place.
    tween(*topBanner_).fadeTo(0, 0.4s).onComplete([banner = topBanner_] { banner->setHidden(true); });
    tween(*bottomStrip_).moveYTo(-AwayY, 0.6s).ease(Ease::InOutCubic).onComplete([strip = bottomStrip_] {
        strip->setActive(false);
    });
}

}  // namespace pellow
