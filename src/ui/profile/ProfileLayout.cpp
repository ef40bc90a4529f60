// What the profile looks like.
#include "base/Strings.h"
#include "model/Texts.h"
#include "ui/kit/Kit.h"
#include "ui/profile/AccountPanel.h"
#include "ui/profile/DeveloperPanel.h"
#include "ui/profile/GiftManager.h"
#include "ui/profile/Profile.h"
#include "ui/profile/UserIdCopyController.h"

namespace pellow {
namespace {

namespace Labels = Texts::ProfileTexts;

// Sizes for the player card: the portrait also sets the height of the row it stands in.
constexpr float PortraitSize = 210;
constexpr float NameWidth = 560;
constexpr float RowHeight = 116;
// Shared by the tallies, the privacy link and the developer panel, so that their rows line up down
// the page.
constexpr Insets RowPadding{kit::Gap, 10, kit::Gap, 10};
/// The line of a figure's caption.
constexpr float CaptionHeight = 40;

/// Gives the cards of a row its height, as the row grows with the page.
struct CardsTakeTheRow : Component {
    // The cards get their height from the row while building, but that is only its height at that
    // moment. This hands them the new one whenever the row is laid out again.
    void layout() override {
        for (const auto& card : node().children()) {
            card->setHeight(node().height());
        }
    }
};

/// A value over its caption, which takes its share of a row. Answers the value.
Text& figure(Node& row, std::string_view caption, float size, Color color, Align align = Align::MiddleCenter) {
    // The cell copies the row's height here, so the row needs its final size before a figure is
    // added. In a row of 96 the caption takes the lowest 40 and the value gets the 56 above.
    Node& cell = kit::grow(row.addChild("Figure").setHeight(row.height()));
    kit::label(cell, toUpper(caption), kit::TextSize::Caption, kit::QuietText, align).node().dockBottom(CaptionHeight);
    Text& value = kit::label(cell, "", size, color, align);
    value.node().stretch({.bottom = CaptionHeight});
    return value;
}

/// A card with a heading, which takes its share of a row. Answers the row for its figures.
Node& modeCard(Node& row, std::string icon, Color color, std::string heading) {
    // The card copies the row's height in the same way. What comes back is the inner row at the
    // card's foot, so the figures added to it divide that strip and stay clear of the heading.
    Node& card = kit::grow(kit::card(row).node().setHeight(row.height()));
    Node& head = kit::row(card, 0, 12).dockTop(56, 18);
    kit::icon(head, std::move(icon), 44, color);
    kit::word(head, std::move(heading), kit::TextSize::Small);
    return kit::row(card, 0, 0).dockBottom(124, 20, 12);
}

/// A row with a picture, two lines and a count at its end. Answers the count.
Text& tally(Node& card, std::string_view picture, std::string heading, std::string caption) {
    Node& row = kit::roomy(kit::row(card, RowHeight, kit::Gap, Anchor::Left, 12));
    // Added first, because buildStats looks for it as child 0 to hang a badge on.
    kit::picture(row, picture, 84);
    Node& lines = kit::grow(kit::column(row, 0));
    kit::label(lines, std::move(heading), kit::TextSize::Small, kit::TextColor, Align::MiddleLeft);
    kit::label(lines, std::move(caption), kit::TextSize::Caption, kit::QuietText, Align::MiddleLeft);
    // Placed directly in the row, not in the column of lines, so that its parent is the whole row;
    // buildStats relies on this to make the row a button.
    return kit::word(row, "", kit::TextSize::Heading, kit::TextColor, 240);
}

}  // namespace

// Runs before Init can fill anything, and sets the pointers that Profile.cpp uses without checking
// them. A new label or panel used there has to be created on this path.
void Profile::build() {
    const kit::Page page = kit::page(node(), Labels::title);
    backBtn_ = &kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); }).node();
    // devPanel_ is still null here and is set by buildLinks. The handler reads it at the tap, when
    // the page is complete.
    page.title.node().setName("onBtnEnableDevMode").add<Touchable>().onClick.connect(*this, [this] {
        devPanel_->onBtnEnableDevMode();
    });

    Node& gift = kit::picture(page.header.node(), "gift", 130).node().setName("OnBtnGiftClick");
    // Here too the manager is looked up at the tap, as it is created only after its button, which
    // it needs for its constructor.
    gift.place(Anchor::Right, {-kit::Margin, 0}).add<Button>([this] { giftManager_->OnBtnGiftClick(); });
    kit::badge(gift).setText("!").node().setOffset({-8, -20});
    // Has to exist before the account panel, which takes a reference to it further down.
    giftManager_ = &node().add<GiftManager>(gift);

    Node& list = kit::pageColumn(page.body, kit::Gap, {kit::Margin, 36, kit::Margin, kit::Margin});
    list_ = &list;
    buildPlayerCard(list);
    // The panel gets a way to reload the page, so that a change to the account made there reaches
    // the figures as well.
    account_ =
        &kit::cardColumn(list, 16).add<AccountPanel>(*giftManager_, Callback<>(*this, [this] { loadOwnProfile(); }));
    buildStats(list);
    buildLinks(list);
}

void Profile::buildPlayerCard(Node& list) {
    Node& card = kit::cardColumn(list);
    Node& top = kit::roomy(kit::row(card, PortraitSize, 36));
    profileImage_ = &kit::avatar(top, PortraitSize);
    // The portrait and the name open the same dialog. Both are listed in ownButtons_, so that
    // loadUserProfile can switch them off for another player.
    ownButtons_.push_back(&profileImage_->node().add<Button>([this] { onPlayerNameClick(); }));

    Node& facts = kit::grow(kit::column(top, 4));
    Node& name = kit::row(facts, kit::Target, 20, Anchor::Left).setName("onPlayerNameClick");
    ownButtons_.push_back(&name.add<Button>([this] { onPlayerNameClick(); }));
    // Starts empty, like the other values on the page, until populateProfile writes it. The fixed
    // width leaves room for the pencil beside a long name.
    playerName_ = &kit::word(name, "", kit::TextSize::Heading, kit::TextColor, NameWidth);
    pencilImage_ = &kit::icon(name, "edit", 52, kit::Blue.face).node();

    Node& titles = kit::row(facts, 96);
    rankValue_ = &figure(titles, Labels::rank, kit::TextSize::Small, kit::Gold.face, Align::MiddleLeft);
    skillLevel_ = &figure(titles, Labels::league, kit::TextSize::Small, kit::Gold.face, Align::MiddleLeft);

    Node& id = kit::roomy(kit::row(card, kit::Target, 0));
    userID_ = &id.add<UserIdCopyController>();
    kit::flatButton(
        id, "onBtnShareProfileUserId", "share", [this] { onBtnShareProfileUserId(); }, kit::QuietText)
        .setSize(56);
}

void Profile::buildStats(Node& list) {
    constexpr float Size = kit::TextSize::Heading;
    kit::label(list, toUpper(Labels::playerStats), kit::TextSize::Caption, kit::QuietText);

    Node& modes = kit::roomy(kit::row(list, 218));
    // Needed because both cards below copy the 218 now and would keep it if the row grew.
    modes.add<CardsTakeTheRow>();
    Node& classic = modeCard(modes, "grid_view", kit::Green.face, "Classic");
    freePlayLevelsCompletedText_ = &figure(classic, Labels::levelsCompleted, Size, kit::TextColor);
    freePlayStagesCompletedText_ = &figure(classic, Labels::stagesCompleted, Size, kit::TextColor);
    Node& daily = modeCard(modes, "event", kit::Violet.face, Labels::daily);
    dailyChlngPlayedText_ = &figure(daily, Labels::challengesPlayed, Size, kit::TextColor);
    lblDailyRewardsClaimed_ = &figure(daily, Labels::dailyRewards, Size, kit::TextColor);
    // The parent of the value is its own figure, not the card, so only the right half of the daily
    // card opens the rewards; the challenges beside it stay plain.
    Node& rewards = lblDailyRewardsClaimed_->node().parent()->setName("onBtnDailyReward");
    ownButtons_.push_back(&rewards.add<Button>([this] { onBtnDailyReward(); }));
    dRNoti_ = &kit::badge(rewards);
    dRNoti_->node().setOffset({-40, -14});

    Node& card = kit::cardColumn(list, 0, RowPadding);
    achvValueText_ = &tally(card, "medal_gold", Labels::achievements, Labels::achievementsClaimed);
    tourValueText_ = &tally(card, "cup", Labels::lblTour, Labels::tournamentsCompleted);
    // Here the parent is the full row, picture and lines included. The tournament row gets no
    // button and only shows its count.
    Node& achievements = achvValueText_->node().parent()->setName("onBtnAchievements");
    ownButtons_.push_back(&achievements.add<Button>([this] { onBtnAchievements(); }));
    achvNoti_ = &kit::badge(achievements.child(0));
}

void Profile::buildLinks(Node& list) {
    privacyCard_ = &kit::cardColumn(list, 0, RowPadding);
    // linkRow answers the label, so the row to be resized is the label's parent.
    kit::roomy(kit::linkRow(*privacyCard_, "onBtnPrivacy", "shield", "Privacy Settings", [this] { onBtnPrivacy(); })
                   .node()
                   .parent()
                   ->setHeight(RowHeight));

    // Kept out of sight for as long as no service supplies friends.
    const auto bottomBtns = kit::buttonRow(
        list, {{"onBtnFriendStandingsClick", Labels::friends, kit::Blue, [this] { onBtnFriendStandingsClick(); }},
               {"onBtnGiftsClick", "Gifts", kit::Violet, [this] { onBtnGiftsClick(); }}});
    // The gifts button has to stay last in the list above, as the badge goes on whatever stands at
    // the end. It is built although the row is hidden, because setNotification writes to it on
    // each load of the own profile.
    giftNoti_ = &kit::badge(bottomBtns.back()->node());
    // Hides the row that holds both buttons, so neither needs hiding by itself.
    bottomBtns.back()->node().parent()->setName("bottomBtns").setActive(false);

    // Last on the page. It is made for any player, as loadUserProfile refreshes it without asking
    // whose profile is shown.
    devPanel_ = &kit::cardColumn(list, 0, RowPadding).add<DeveloperPanel>();
}

}  // namespace pellow
