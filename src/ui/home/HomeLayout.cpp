// What Home looks like.
#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Viewport.h"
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
/// How much larger the island grows in a window taller than 9:16, where the parts around it spread out.
constexpr float MostIslandGrowth = 1.2F;

/// Lets the island take a share of a taller window, so that the parts spread out around a larger island rather than
/// leave empty bands between them.
class IslandFitsHeight : public Component {
    void lateUpdate() override {
        const float growth = std::clamp(engine().canvas().height() / Viewport::ReferenceSize.y, 1.0F, MostIslandGrowth);
        if (const Vec2 size = IslandSize * growth; size != node().size()) {
            node().setSize(size);
        }
    }
};

/// The anchor this far below the top at 9:16. In a taller window the parts spread out evenly.
Vec2 anchorAt(float x, float depth) {
    return {x, 1 - depth / Viewport::ReferenceSize.y};
}

/// The rails keep to the sides of the phone's width in the middle, however wide the window is.
Node& sidePanel(Node& parent, std::string name, float edge) {
    Node& column = parent.find("Rails") ? *parent.find("Rails") : parent.addChild("Rails").stretch();
    column.setAnchors({0.5F, 0}, {0.5F, 1}).setInsets({}).setWidth(Viewport::ReferenceSize.x);
    return column.addChild(std::move(name))
        .setAnchor(anchorAt(edge, 790))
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
    button.node().setAnchor(anchorAt(0.5F, 1290)).setOffset({x, 0}).setSize(DailyButtonSize);
    button.label().node().setAlpha(0);
    return button;
}

}  // namespace

void HomeUIManager::onCreate() {
    homePanel_ = &node().addChild("HomePanel").stretch();
    kit::background(*homePanel_);

    HomePanels::Parts parts;
    buildMainButtons(parts);
    parts.title = &buildTitle();
    parts.sidePanelLeft = &buildLeftPanel();
    parts.sidePanel = &buildRightPanel();
    parts.bottomPanel = &buildBottomPanel();
    panels_ = &node().add<HomePanels>(std::move(parts));
    node().add<TournamentNotice>(*this);
}

Node& HomeUIManager::buildTitle() {
    Node& title = homePanel_->addChild("Title").stretch();
    kit::logo(title).setAnchor(anchorAt(0.5F, 330));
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
    parts.btnIsland = &homePanel_->addChild("Island").setAnchor(anchorAt(0.5F, 822)).setSize(IslandSize);
    parts.btnIsland->add<IslandFitsHeight>();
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
    parts.btnFreePlay = &play.node().setAnchor(anchorAt(0.5F, 1524)).setSize({720, 204});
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
