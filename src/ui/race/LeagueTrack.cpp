/*
 * Draws the event's progress as a bar with a chest at each league's stop. The static functions
 * turn a league, or a loss part of the way through one, into a fill between 0 and 1, which the
 * caller passes to `setFill`; chests are opened and ticked separately, so the bar and the chests
 * can be animated apart.
 */
#include "ui/race/LeagueTrack.h"

#include <array>

#include "ui/race/Parts.h"

namespace pellow {
namespace {

constexpr std::array<float, raceui::LeagueSlots> ChestStops{0.33F, 0.66F, 1};
constexpr float FailShortfall = 0.07F;
constexpr float BarWidth = 690;
/// The bar sits to the left, so that the middle chest stands in the middle of the card and the three are centred.
constexpr float BarX = -(ChestStops[1] - 0.5F) * BarWidth;

}  // namespace

float LeagueTrack::stopOf(int league) {
    // A league past the last one shares the last stop, 1.
    return league < 0 ? 0 : ChestStops[std::min(league, raceui::LeagueSlots - 1)];
}

float LeagueTrack::fillAfterLoss(int league, float share) {
    const float low = stopOf(league - 1);
    const float high = stopOf(league);
    // Losing league 1 halfway gives 0.495, midway between 0.33 and 0.66. A share of 1 would give
    // 0.66 but is held at 0.59; the `max` keeps that limit from falling behind the league's start.
    return std::min(lerp(low, high, std::clamp(share, 0.0F, 1.0F)), std::max(high - FailShortfall, low));
}

void LeagueTrack::onCreate() {
    node().setSize({kit::ContentWidth, 330}).add<Box>(kit::CardColor, kit::CardCorner).setOutline(4, kit::CardEdge);
    bar_ = &kit::progressBar(node(), {BarWidth, 44}, kit::Gold.face);
    // `BarX` is -(0.66 - 0.5) * 690 = -110.4, which brings the stop at 0.66 to x = 0.
    bar_->node().setPosition({BarX, -100});
    for (const float stop : ChestStops) {
        Node& post = bar_->node().addChild("Stop").setAnchor({stop, 0.5F});
        kit::card(post, Box::Round).setOutline(8, kit::Gold.face).node().setSize({56, 56});
        Image& chest = raceui::block(post, "Chest", 140, {200, 200}).add<Image>();
        // Pushed in the order of the stops, so the index into `stops_` is the league's number.
        stops_.push_back({&chest, &raceui::tickMark(chest.node())});
    }
}

void LeagueTrack::showWonBefore(int league) {
    for (int i = 0; i < raceui::LeagueSlots; ++i) {
        setOpen(i, i < league);
        setTicked(i, i < league);
    }
}

void LeagueTrack::setFill(float fill) {
    bar_->setValue(fill);
}

void LeagueTrack::setOpen(int league, bool open) {
    if (chest(league)) {
        stops_[league].chest->setPicture(raceui::chestPicture(league, open));
    }
}

void LeagueTrack::setTicked(int league, bool ticked) {
    if (chest(league)) {
        stops_[league].tick->setActive(ticked);
    }
}

Node* LeagueTrack::chest(int league) const {
    return league >= 0 && league < std::ssize(stops_) ? &stops_[league].chest->node() : nullptr;
}

}  // namespace pellow
