#include "ui/islands/IslandStage.h"

#include <algorithm>

#include "ui/kit/Kit.h"

namespace pellow {
namespace {

/// Between the island's rocks and its plate.
constexpr float PlateGap = kit::Gap;
/// The island may reach a little into the page's side margins, where only the faint rings of its sky come.
constexpr float SideReach = 8;
/// Beyond this, as on a broad tablet, the island would crowd its page.
constexpr float MostScale = 1.3F;
constexpr float LightAlpha = 0.1F;

}  // namespace

void IslandStage::onCreate() {
    light_ = &kit::picture(node(), "rays", IslandSide);
    light_->node().setName("Light");
    light_->setColor(kit::TextColor.withAlpha(LightAlpha));
    island_ = &node().addChild("Island").setSize({IslandSide, IslandSide});
    plate_ = &node().addChild("Plate").setSize(plateSize_);
}

void IslandStage::layout() {
    const Vec2 room = node().size();
    const float side =
        std::clamp(std::min(room.x + 2 * SideReach, room.y - PlateGap - plateSize_.y), 0.0F, IslandSide * MostScale);
    const float top = (side + PlateGap + plateSize_.y) / 2;
    const float islandY = top - side / 2;
    // Only the heights: a page may slide its island sideways.
    island_->setScale(side / IslandSide).setY(islandY);
    plate_->setY(top - side - PlateGap - plateSize_.y / 2);
    // The rays fade out towards their rim, so they may reach past the sides of the window. Centred on the island, they
    // still reach both ends of the stage.
    const float light = std::max(room.x, room.y + 2 * std::abs(islandY));
    light_->node().setSize({light, light}).setY(islandY);
}

}  // namespace pellow
