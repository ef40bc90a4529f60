/*
 * Builds and updates one racer's card in either of two forms, fixed at construction by `own_`.
 * `show` fills the whole card through the smaller `show` methods, which an animation may then call
 * one by one to change steps, time or rank alone. The league's look is applied separately, by
 * `setPlates` and `setAccent`, and `show` does not touch it.
 */
#include "ui/race/RacerRow.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "colorrace/ColorRaceState.h"
#include "ui/race/Parts.h"

namespace pellow {
namespace {

constexpr Color RankUpTint = kit::Green.face;
constexpr Color RankDownTint = kit::Red.face;

}  // namespace

void RacerRow::onCreate() {
    card_ = &node().setHeight(Height).add<Box>(own_ ? kit::WellColor : kit::CardColor, kit::Corner);
    Node& content = kit::row(node(), Height, 20, Anchor::Left, kit::Gap).stretch();
    // An opponent's rank comes first in the row as a bare number, while the player's comes last,
    // on a plate. The children are laid out in the order they are added, so the two cases stand on
    // either side of the portrait and details.
    if (!own_) {
        rankLabel_ = &kit::label(content, "", kit::TextSize::Heading);
        rankLabel_->node().setWidth(60);
    }
    portrait_ = &content.spawn<Image>("Portrait");
    portrait_->node().setSize({112, 112});
    buildDetails(kit::grow(content.addChild("Details").setHeight(108)));
    if (own_) {
        rankBackground_ = &content.spawn<Image>("RankPlate", "plate_blue");
        rankLabel_ = &kit::label(rankBackground_->node().setSize({210, 84}), "", kit::TextSize::Small);
        rankLabel_->node().stretch({.left = 14, .right = 14});
    }
}

void RacerRow::buildDetails(Node& details) {
    constexpr float TimeWidth = 110;
    constexpr float StepsWidth = 116;
    constexpr Vec2 Line{0, 54};

    nameLabel_ = &kit::label(details, "", 44, kit::TextColor, Align::MiddleLeft);
    // The name ends 150 short of the right edge: 110 for the time and 40 for the timer icon beside
    // it.
    nameLabel_->node().stretch({.right = TimeWidth + 40, .bottom = Line.y});
    timeLabel_ = &kit::label(details, "", kit::TextSize::Caption + 4, kit::QuietText, Align::MiddleRight);
    timeLabel_->node().place(Anchor::TopRight, {}, {TimeWidth, Line.y});
    kit::icon(details, "timer", 34, kit::QuietText).node().place(Anchor::TopRight, {4 - TimeWidth, -10});

    stepsLabel_ = &kit::label(details, "", kit::TextSize::Small, kit::TextColor, Align::MiddleRight);
    stepsLabel_->node().place(Anchor::BottomRight, {}, {StepsWidth, Line.y});
    Box& track = details.spawn<Box>("Track", own_ ? kit::CardEdge : kit::WellColor, Box::Round);
    // Of the 108 units of height, 67 above and 13 below are left free, which makes the track 28
    // high.
    track.node().stretch({.top = Line.y + 13, .right = StepsWidth + 10, .bottom = 13});
    bar_ = &track.node().spawn<Image>("Bar", "bar_white").setFit(ImageFit::Stretch).setRadius(Corners::Round);
}

void RacerRow::show(const RacerView& racer, int targetSteps) {
    // Stored first, because `showSteps` reads it; a later count-up that calls `showSteps` alone
    // relies on it too.
    targetSteps_ = targetSteps;
    nameLabel_->setText(own_ ? "You" : racer.displayName);
    avatarLibrary_.show(*portrait_, racer.avatarId);
    showRank(racer.rank);
    showTime(racer.cumulativePlayMs);
    showSteps(static_cast<float>(racer.steps));
}

void RacerRow::showSteps(float steps) {
    stepsLabel_->setText(fmt::format("{}/{}", roundToInt(steps), targetSteps_));
    // The target counts as at least 1, so a target of 0 does not divide by zero. With 6.5 steps of
    // 10 the text reads "6/10" while the bar stands at 0.65; steps beyond the target still show in
    // the text, but the bar stops at full.
    const float share = std::min(steps / static_cast<float>(std::max(targetSteps_, 1)), 1.0F);
    // The share becomes the bar's right anchor, so the bar follows the track's width. At 0 it is
    // hidden rather than drawn with no width.
    bar_->node().setActive(share > 0).setAnchors({0, 0}, {share, 1}).setInsets({});
}

void RacerRow::showTime(std::int64_t playMs) {
    timeLabel_->setText(raceui::FormatPlayTime(playMs));
}

void RacerRow::showRank(int rank) {
    rankLabel_->setText(rank < 1 ? "" : (own_ ? "Rank #" : "") + std::to_string(rank));
    // This also clears a tint left by `flashRank`. An opponent outside the paid places is shown in
    // the quiet colour; the player never is.
    rankLabel_->setColor(own_ || ColorRaceRules::IsPaidPlace(rank) ? kit::TextColor : kit::QuietText);
}

void RacerRow::flashRank(bool improved, float settled) {
    // Settles on `TextColor`, the colour that `showRank` gives the player's row at any rank.
    rankLabel_->setColor(lerp(improved ? RankUpTint : RankDownTint, kit::TextColor, settled));
}

void RacerRow::setPlates(const std::string& rankPlate, const std::string& stepBar) {
    // Only the player's row has a rank plate, so a plate may be named only for `Kind::Own`. A
    // picture already in place is not set again.
    if (!rankPlate.empty() && rankPlate != rankBackground_->picture().name()) {
        rankBackground_->setPicture(rankPlate);
    }
    if (!stepBar.empty() && stepBar != bar_->picture().name()) {
        bar_->setPicture(stepBar);
    }
}

void RacerRow::setAccent(Color color) {
    // The player's bar gets its look from the league's picture, so the accent goes to the card's
    // outline. An opponent's bar is a white picture, tinted here.
    if (own_) {
        card_->setOutline(6, color);
    } else {
        bar_->setColor(color);
    }
}

// Answers a copy of the first entry marked as the player, so the result stays as it was when the
// standings change.
RacerView playerAmong(const std::vector<RacerView>& standings) {
    const auto player = std::ranges::find_if(standings, &RacerView::isPlayer);
    return player == standings.end() ? RacerView{} : *player;
}

}  // namespace pellow
