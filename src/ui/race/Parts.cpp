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

namespace {

class ResultStage : public Component {
public:
    ResultStage(Image& picture, Image& rays, float least, float most)
        : picture_(picture), rays_(rays), least_(least), most_(most) {}

private:
    /// The picture takes this share of the stage's height, so that the rays show around it.
    static constexpr float PictureShare = 0.6F;
    /// As wide as the rays are drawn at the least.
    static constexpr float RaysOverPicture = 1.8F;

    void layout() override {
        const float picture = std::clamp(node().height() * PictureShare, least_, most_);
        // The rays fade out towards their rim, so they may reach past the stage and the sides of the screen.
        const float rays = std::max(node().height(), picture * RaysOverPicture);
        picture_.node().setSize({picture, picture});
        rays_.node().setSize({rays, rays});
    }

    Image& picture_;
    Image& rays_;
    float least_;
    float most_;
};

}  // namespace

Image& resultStage(Node& column, std::string_view picture, float least, float most, Color rays) {
    Node& stage = kit::grow(column.addChild("Stage").setHeight(least));
    Image& glow = kit::picture(stage, "rays", least * 2).setColor(rays);
    Image& shown = kit::picture(stage, picture, least);
    stage.add<ResultStage>(shown, glow, least, most);
    return shown;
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
