// What Home looks like.
#include "engine/scene/Viewport.h"
#include "ui/home/HomeColumn.h"
#include "ui/home/HomeUIManager.h"
#include "ui/home/TournamentNotice.h"
#include "ui/home/VideoBadge.h"
#include "ui/islands/IslandHomeUi.h"
#include "ui/kit/Kit.h"
#include "ui/race/ColorRaceHudEntry.h"
#include "ui/shell/ScreensManager.h"

namespace pellow {
namespace {

/// Wide enough that the longest caption keeps a margin from the side of the window.
constexpr float SideWidth = 260;
constexpr float SideStep = 220;
constexpr Vec2 DailyButtonSize{420, 164};
constexpr Vec2 IslandSize{620, 700};
/// How much larger the island, the part of Home that grows, is in a window as tall as 9:20, where it meets the rails.
constexpr float TallWindowGrowth = 0.2F;
/// The island is largest there.
constexpr float MostIslandGrowth = 1 + TallWindowGrowth;
/// What lies between the parts down Home at 9:16, from the header's foot.
constexpr float IslandGap = 12;
constexpr float DailyButtonsGap = 36;
constexpr float PlayGap = 50;
/// The rails' middle stands this far above the island's.
constexpr float RailsRaised = 32;

/// The anchor at `x` across; the column sets how far down.
Vec2 across(float x) {
    return {x, 0.5F};
}

/// The rails keep to the sides of the phone's width in the middle, however wide the window is.
Node& sidePanel(Node& parent, std::string name, float edge) {
    Node& column = parent.find("Rails") ? *parent.find("Rails") : parent.addChild("Rails").stretch();
    column.setAnchors({0.5F, 0}, {0.5F, 1}).setInsets({}).setWidth(Viewport::ReferenceSize.x);
    return column.addChild(std::move(name))
        .setAnchor(across(edge))
        .setPivot({edge, 0.5F})
        .setSize({SideWidth, 3 * SideStep});
}

/// `slot` is 0, 1 or 2, from the top.
Node& sideButton(Node& panel, int slot, std::string name, std::string icon, std::string caption, kit::Tone tone,
                 kit::Action action) {
    auto& button = kit::iconButton(panel, std::move(name), std::move(icon), tone, std::move(action));
    kit::caption(button, std::move(caption));
    return button.node().setOffset({0, static_cast<float>(1 - slot) * SideStep});
}

kit::ExButton& dailyButton(Node& parent, float x, std::string name, std::string icon, std::string text, kit::Tone tone,
                           kit::Action action) {
    auto& button = kit::button(parent, std::move(name), std::move(text), tone, std::move(action));
    button.setIcon(std::move(icon), 76).setTextSize(46);
    button.node().setAnchor(across(0.5F)).setOffset({x, 0}).setSize(DailyButtonSize);
    button.label().node().setAlpha(0);
    return button;
}

}  // namespace

void HomeUIManager::onCreate() {
    // It follows the screens over Home, and the date, which may be looked at a few times a second.
    setNeedsFrames(false);
    homePanel_ = &node().addChild("HomePanel").stretch();
    kit::background(*homePanel_);

    HomePanels::Parts parts;
    buildMainButtons(parts);
    parts.title = &buildTitle();
    parts.sidePanelLeft = &buildLeftPanel();
    parts.sidePanel = &buildRightPanel();
    parts.bottomPanel = &buildBottomPanel();
    using Grows = HomeColumn::Grows;
    homePanel_->add<HomeColumn>(
        std::vector<HomeColumn::Tier>{
            {{logo_}, 0, 0, Grows::Scaled, 1},
            {{parts.btnIsland}, IslandGap, TallWindowGrowth, Grows::Larger, MostIslandGrowth},
            {{parts.btnDailyChlng, parts.btnDailyReward}, DailyButtonsGap, 0, Grows::Taller, 1},
            {{parts.btnFreePlay}, PlayGap, 0, Grows::Taller, 1},
        },
        std::vector<Node*>{parts.sidePanelLeft, parts.sidePanel}, 1, RailsRaised);
    panels_ = &node().add<HomePanels>(std::move(parts));
    node().add<TournamentNotice>(*this);
}

Node& HomeUIManager::buildTitle() {
    Node& title = homePanel_->addChild("Title").stretch();
    logo_ = &kit::logo(title).setAnchor(across(0.5F));
    coins_ = &kit::coinCounter(title, "Coins", [this] { OnBottomBarClick(HomeTab::Shop); });

    Node& corner = kit::row(title, kit::HeaderHeight, 8, Anchor::Left);
    corner.place(Anchor::TopLeft, {kit::Margin, 0}, {640, kit::HeaderHeight});
    userImage_ = &kit::avatar(corner, 124).setRing(kit::Blue.face);
    userImage_->node().setName("profileBtn").add<Button>([this] { OnBottomBarClick(HomeTab::Profile); });

    const auto quietButton = [&](std::string name, std::string icon, kit::Action action) -> Node& {
        return kit::flatButton(corner, std::move(name), std::move(icon), std::move(action), kit::QuietText)
            .setSize(60)
            .node();
    };
    quietButton("onBtnAboutClick", "info_outline", [this] { onBtnAboutClick(); });
    quietButton("onBtnRateusClick", "star_border", [this] { onBtnRateusClick(); });
    btnDesignLevels_ = &quietButton("onBtnDesignLevelsClick", "grid_on", [this] { onBtnDesignLevelsClick(); });

    // No service delivers gifts, so their button stays off.
    Node& gifts = quietButton("onBtnGiftsClick", "mail_outline", [this] { onBtnGiftsClick(); }).setActive(false);
    giftNImage_ = &kit::badge(gifts);
    return title;
}

Node& HomeUIManager::buildLeftPanel() {
    Node& panel = sidePanel(*homePanel_, "SidePanelLeft", 0);
    panel.spawn<ColorRaceHudEntry>("ColorRaceEntry").node().setOffset({0, SideStep});
    sideButton(panel, 1, "onBtnTournamentClick", "emoji_events", "Tournament", kit::Violet,
               [this] { onBtnTournamentClick(); });
    sideButton(panel, 2, "onBtnDesignerClick", "draw", "Design", kit::Blue, [this] { onBtnDesignerClick(); });
    return panel;
}

Node& HomeUIManager::buildRightPanel() {
    Node& panel = sidePanel(*homePanel_, "SidePanel", 1);
    btnVideoAd_ = &sideButton(panel, 0, "onBtnVideoAdClick", "smart_display", "Free coins", kit::Green,
                              [this] { onBtnVideoAdClick(); });
    btnVideoAd_->addChild("VideoBadgePlace").setAnchor(Anchor::TopRight).spawn<VideoBadge>("videoAdNoti");
    sideButton(panel, 1, "onBtnAchievements", "military_tech", "Awards", kit::Violet, [this] { onBtnAchievements(); });
    sideButton(panel, 2, "onBtnShareClick", "share", "Share", kit::Blue, [this] { onBtnShareClick(); });
    return panel;
}

void HomeUIManager::buildMainButtons(HomePanels::Parts& parts) {
    parts.btnIsland = &homePanel_->addChild("Island").setAnchor(across(0.5F)).setSize(IslandSize);
    // The button shrinks while it is held, so it is not the node that the intro scales.
    Node& tile = parts.btnIsland->addChild("onBtnIslandClick").stretch();
    tile.add<Button>([this] { onBtnIslandClick(); });
    islandHomeBtn_ = &tile.add<IslandHomeUi>();

    const float beside = (DailyButtonSize.x + 40) / 2;
    auto& challenge = dailyButton(*homePanel_, -beside, "onBtnDailyChallengesClick", "event", "Daily\nChallenge",
                                  kit::Violet, [this] { onBtnDailyChallengesClick(); });
    auto& reward = dailyButton(*homePanel_, beside, "onBtnDailyReward", "card_giftcard", "Daily\nReward", kit::Blue,
                               [this] { onBtnDailyReward(); });
    dailyChlngNImage_ = &kit::badge(challenge.node());
    dailyRewardNImage_ = &kit::badge(reward.node());
    parts.btnDailyChlng = &challenge.node();
    parts.btnDailyReward = &reward.node();
    parts.captions = {&challenge.label().node(), &reward.label().node()};

    auto& play = kit::button(*homePanel_, "onBtnFreePlayClick", "Level", kit::Green, [this] { onBtnFreePlayClick(); });
    play.setTextSize(kit::TextSize::Hero).setRadius(56);
    lblLvlTxt_ = &play.label();
    parts.btnFreePlay = &play.node().setAnchor(across(0.5F)).setSize({720, 204});
    Node& glass = play.face().addChild("Glass").stretch().setClipping(true);
    parts.shineObj =
        &glass.spawn<Box>("Shine", Color::White.withAlpha(0.3F)).node().setSize({64, 280}).setRotation(-20);
}

// The bar lives among the screens, so that it can lie over a tab's screen and under that screen's dialogs.
Node& HomeUIManager::buildBottomPanel() {
    Node& panel = ScreensManager::instance().node().addChild("BottomPanel").dockBottom(kit::TabBarHeight);
    bottomBar_ = &panel.add<BottomBarAnim>([this](int index) { OnBottomBarClick(index); });
    return panel;
}

}  // namespace pellow
