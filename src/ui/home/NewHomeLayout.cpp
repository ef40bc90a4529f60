// What the Home scene looks like under NewHomeUIManager.
#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "model/UIGlobals.h"
#include "ui/home/GameDataRestoretManager.h"
#include "ui/home/NewHomeUIManager.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr float ColumnWidth = 860;
constexpr float StatusBarHeight = 75;

/// A dark pill with a picture, which can be tapped.
Node& pill(Node& parent, std::string name, std::string_view picture, kit::Action action) {
    Node& pill = kit::grow(kit::row(parent, kit::Target, 12, Anchor::Left, 16).setName(std::move(name)));
    pill.add<Box>(kit::WellColor, Box::Round);
    pill.add<Button>(std::move(action));
    kit::picture(pill, picture, 64);
    return pill;
}

/// A card that can be tapped, with an icon and a title; its status goes on the right.
Node& taskCard(Node& parent, std::string name, std::string icon, std::string title, Color color, kit::Action action) {
    Node& card = kit::roomy(kit::row(parent, 170, kit::Gap, Anchor::Left, 36).setName(std::move(name)));
    card.add<Box>(kit::CardColor, kit::Corner).setOutline(4, kit::CardEdge);
    card.add<Button>(std::move(action));
    kit::icon(card, std::move(icon), 84, color);
    kit::grow(kit::label(card, std::move(title), kit::TextSize::Body, kit::TextColor, Align::MiddleLeft).node());
    return card;
}

/// A band across the window; what goes on it keeps to the phone's width in the middle, however wide the window is.
Node& bar(Node& band, std::vector<Box*>& banners) {
    banners.push_back(&band.add<Box>(kit::CardColor));
    return band;
}

}  // namespace

void NewHomeUIManager::onCreate() {
    themeBackground_ = &kit::background(node());
    buildMiddle();
    buildTopBanner();
    buildBottomBanner();
    Node& gift = node().addChild("Restore").place(Anchor::TopRight, {-kit::Margin, -kit::HeaderHeight - kit::Margin});
    gift.add<GameDataRestoretManager>(Callback<>(*this, [this] { updateHomeScreen(); }));
}

void NewHomeUIManager::buildTopBanner() {
    topBanner_ = &bar(node().addChild("TopBanner").dockTop(kit::HeaderHeight), bottomImages_);
    Node& row =
        kit::row(*topBanner_, kit::HeaderHeight, kit::Gap, Anchor::Left, 36).setWidth(Viewport::ReferenceSize.x);

    userImage_ = &kit::avatar(row, 124).setRing(kit::Blue.face);
    userImage_->node().setName("onBtnProfileClick").add<Button>([this] { onBtnProfileClick(); });

    Node& lives = pill(row, "onBtnLifeClick", "heart", [this] { onBtnLifeClick(); });
    userLifesQty_ = &kit::word(lives);
    userLifesStatus_ = &kit::label(lives, "", kit::TextSize::Small, kit::QuietText);
    kit::grow(userLifesStatus_->node());

    Node& coins = pill(row, "onBtnShopClick", "coin", [this] { onBtnShopClick(); });
    userCoins_ = &kit::label(coins);
    kit::followProfile(*this, [this](const UserProfile& profile) { userCoins_->setText(groupedText(profile.coins)); });
    kit::grow(userCoins_->node());
    kit::icon(coins, "add_circle", 52, kit::Green.face);

    btnsImages_.push_back(&kit::flatButton(row, "onBtnSettingsClick", "settings", [this] { onBtnSettingsClick(); }));
}

// The column keeps to the top, under the banner, and its parts grow into a taller window.
void NewHomeUIManager::buildMiddle() {
    Node& middle = node().addChild("Middle").setAnchors({0.5F, 0}, {0.5F, 1});
    // The list clips what it holds, so its sides leave the reward card's badge room to stand out of the card.
    const float side = kit::BadgeReach.x;
    middle.setInsets({.top = kit::HeaderHeight, .bottom = kit::TabBarHeight}).setWidth(ColumnWidth + 2 * side);
    Node& column = kit::pageColumn(middle, 44, {side, kit::Margin, side, kit::Margin});
    Node& brand = column.addChild("Brand").setHeight(300);
    // The logo stands on the foot of its row, so that the room that the row holds beyond it lies under the banner and
    // the star row keeps close beneath it.
    kit::grows(brand, &kit::logo(brand).place(Anchor::Bottom));

    Node& progress = kit::row(column, kit::Target);
    kit::picture(progress, "star", 84);
    userLevel_ = &kit::word(progress, "", kit::TextSize::Heading);
    themeTextList_.push_back(userLevel_);
    levelBarImage_ = &kit::progressBar(progress, {600, 48}, kit::Gold.face);
    kit::grow(levelBarImage_->node());

    auto& play = kit::button(column, "onBtnFreePlayClick", "Play", kit::Green, [this] { onBtnFreePlayClick(); });
    btnFreePlay_ = &kit::roomy(play.setTextSize(kit::TextSize::Hero).setRadius(56).node().setHeight(204));

    Node& challenges = taskCard(column, "onBtnDailyChallengesClick", "event", "Daily Challenge", kit::Violet.face,
                                [this] { onBtnDailyChallengesClick(); });
    dailyChlgBarImage_ = &kit::progressBar(challenges, {220, 60}, kit::Violet.face);
    txtDailyChlngCount_ = &kit::label(dailyChlgBarImage_->node(), "", kit::TextSize::Small);

    Node& reward = taskCard(column, "onBtnDailyReward", "card_giftcard", "Daily Reward", kit::Blue.face,
                            [this] { onBtnDailyReward(); });
    dailyRewardProgText_ = &kit::word(reward, "", kit::TextSize::Small, kit::QuietText);
    dailyRewardNImage_ = &kit::badge(reward);

    btnVideoAd_ = &kit::button(column, "onBtnVideoAdClick", "Free coins", kit::Blue, [this] { onBtnVideoAdClick(); });
    kit::roomy(btnVideoAd_->setIcon("smart_display").node());
}

void NewHomeUIManager::buildBottomBanner() {
    Node& band = bar(node().addChild("BottomBanner").dockBottom(kit::TabBarHeight), bottomImages_);
    Node& banner = kit::row(band, kit::TabBarHeight).setWidth(Viewport::ReferenceSize.x);
    const auto addButton = [&](std::string name, std::string icon, kit::Action action) {
        Icon& button = kit::flatButton(banner, std::move(name), std::move(icon), std::move(action));
        kit::grow(button.node());
        return btnsImages_.emplace_back(&button);
    };
    addButton("onBtnLevelBrowserClick", "apps", [this] { onBtnLevelBrowserClick(); });
    btnDesignLevels_ = &addButton("onBtnDesignerClick", "draw", [this] { onBtnDesignerClick(); })->node();
    btnInvite_ = addButton("onBtnShareClick", "share", [this] { onBtnShareClick(); });
    addButton("onBtnAboutClick", "info_outline", [this] { onBtnAboutClick(); });
    addButton("onAndroidBack", "power_settings_new", [this] { onAndroidBack(); });
}

void NewHomeUIManager::applyTheme() {
    const Theme& theme = uiGlobals().gameTheme;
    engine().setBackground(theme.gameBackgroundColor);
    themeBackground_->clearGradient().setColor(theme.gameBackgroundColor);
    for (Box* banner : bottomImages_) {
        banner->setColor(theme.gameTopBannerColor);
    }
    for (Icon* icon : btnsImages_) {
        icon->setColor(theme.gameTopBannerTextColor);
    }
    for (Text* text : themeTextList_) {
        text->setColor(theme.gameTopBannerTextColor);
    }
}

void NewHomeUIManager::setTopBannerSize() {
    const Vec2 screen = engine().viewport().screenSize();
    if (const float k = (16.0F / 9) / (screen.y / screen.x); k < 1) {
        topBanner_->setScale(k).setOffset({0, -StatusBarHeight * k});
    }
}

}  // namespace pellow
