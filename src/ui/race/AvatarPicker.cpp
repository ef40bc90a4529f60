/*
 * Builds a fixed set of tiles once, then shows as many of them as the bound pool has identities. A
 * tile's place in tiles_ is also its index in the pool, and selected_ holds that same index.
 * Binding and tapping both end in ApplyAvatarSelection, which paints the choice. The tiles must
 * exist before BindAvatars is called.
 */
#include "ui/race/AvatarPicker.h"

#include "colorrace/ColorRaceConfig.h"
#include "services/MusicController.h"
#include "ui/race/Artwork.h"
#include "ui/race/Parts.h"

namespace pellow {
namespace {

constexpr int Columns = 4;
constexpr int Tiles = 8;

}  // namespace

void AvatarPicker::onCreate() {
    node().add<GridLayout>(Columns, Vec2{0, 260}, Vec2{16, 20});
    for (int i = 0; i < Tiles; ++i) {
        Box& frame = kit::well(node());
        Node& tile = frame.node().setName("OnAvatarTileClick" + std::to_string(i));
        tile.add<Button>([this, i] { OnAvatarTileClick(i); });
        Image& portrait = raceui::block(tile, "Portrait", 34, {160, 160}).add<Image>();
        Box& plate = tile.spawn<Box>("NamePlate", kit::CardEdge, Box::Round);
        Text& label = kit::label(plate.node().dockBottom(54, 18, 16), "", kit::TextSize::Caption);
        label.node().stretch({.left = 8, .right = 8});
        tiles_.push_back({&frame, &portrait, &plate, &label});
    }
}

void AvatarPicker::BindAvatars(const ColorRaceIdentityPool* pool, int selected) {
    const auto library = ColorRaceAvatarLibrary::packaged();
    const int count = pool ? pool->Count() : 0;
    // In a pool of 5, a selection of 7 becomes 4 and -1 becomes 0. The inner max keeps the upper
    // bound from falling below the lower when the pool is null or empty.
    selected_ = std::clamp(selected, 0, std::max(count - 1, 0));
    for (int i = 0; i < Tiles; ++i) {
        tiles_[i].frame->node().setActive(i < count);
        if (i < count) {
            tiles_[i].label->setText(pool->At(i).displayName);
            library.show(*tiles_[i].portrait, pool->At(i).avatarId);
        }
    }
    ApplyAvatarSelection();
}

void AvatarPicker::OnAvatarTileClick(int index) {
    // The exchange returns the former index, so tapping the chosen tile again makes no sound and
    // repaints nothing.
    if (std::exchange(selected_, index) != index) {
        MusicController::playClickEffects();
        ApplyAvatarSelection();
    }
}

void AvatarPicker::ApplyAvatarSelection() {
    // Repaints all the tiles, which also clears the one chosen before.
    for (int i = 0; i < Tiles; ++i) {
        const bool chosen = i == selected_;
        tiles_[i].frame->setOutline(chosen ? 8 : 0, kit::Gold.face);
        tiles_[i].namePlate->setColor(chosen ? kit::Gold.face : kit::CardEdge);
        tiles_[i].label->setColor(chosen ? kit::WellColor : kit::TextColor);
    }
}

}  // namespace pellow
