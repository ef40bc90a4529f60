#include "ui/race/Parts.h"

#include <fmt/format.h>

#include "colorrace/ColorRaceService.h"

namespace pellow::raceui {

std::string FormatRemaining(TimeSpan span) {
    const std::int64_t seconds = std::max<std::int64_t>(span / 1s, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string FormatPlayTime(std::int64_t milliseconds) {
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds / 1000, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

Text& timerChip(Node& parent) {
    Node& chip = kit::well(parent, Box::Round).node().setName("Timer").setSize({340, 76});
    chip.add<KeepSize>();
    kit::icon(chip, "schedule", 48, kit::Gold.face).node().place(Anchor::Left, {22, 0});
    Text& label = kit::label(chip, FormatRemaining({}), kit::TextSize::Small);
    label.node().stretch({.left = 76, .right = 20});
    return label;
}

Node& tickMark(Node& parent) {
    Box& disc = parent.spawn<Box>("Tick", kit::Green.face, Box::Round).setOutline(5, Color::White);
    kit::icon(disc.node().place(Anchor::BottomRight, {8, 0}, {72, 72}), "check", 50);
    return disc.node().setActive(false);
}

Node& block(Node& parent, std::string name, float y, Vec2 size) {
    return parent.addChild(std::move(name)).setSize(size).setOffset({0, y});
}

TallResult tallResult(float height, float footRoom) {
    // The picture takes most of it, so that no gap grows wide.
    constexpr float PictureShare = 0.75F;
    // Between the picture and the three parts under it; the foot keeps under the last.
    constexpr float Gaps = 3;
    const float top = std::max(height - DesignHeight, 0.0F) / 2;
    const float foot = top + std::max(footRoom - kit::Margin, 0.0F);
    const float over = top + foot;
    return {.top = top, .foot = foot, .growth = over * PictureShare, .gap = over * (1 - PictureShare) / Gaps};
}

Node& resultBackdrop(Node& screen) {
    // The navy of the race's other screens, not the black of a dimmed one.
    return kit::background(screen).node();
}

std::string chestPicture(int leagueIndex, bool open) {
    const ColorRaceService* race = ColorRaceService::find();
    const ColorRaceLeagueDef* league = race ? race->LeagueAt(leagueIndex) : nullptr;
    return (league && !league->chestSprite.empty() ? league->chestSprite : "chest") + (open ? "_open" : "_closed");
}

}  // namespace pellow::raceui
