/*
 * Builds one page with a tile for each island, sets the tiles up, and turns to the stored current
 * island.
 */
#include "ui/home/IslandCarousel.h"

#include "engine/widgets/Pager.h"
#include "platform/Prefs.h"
#include "ui/islands/IslandHomeUi.h"

namespace pellow {
namespace {

constexpr int RestingSiblingIndex = 2;

}  // namespace

void IslandCarousel::onCreate() {
    islandPageScroller_ = &node().addChild("Islands").stretch().add<Pager>();
    for (int index = 0; index < islands_; ++index) {
        islandsHomeUi_.push_back(&islandPageScroller_->addPage(index).add<IslandHomeUi>());
    }
}

void IslandCarousel::SetupIslands(Seconds delay) {
    for (int index = 0; index < islands_; ++index) {
        islandsHomeUi_[index]->SetupIsland(index);
    }
    if (delay > 0s) {
        after(delay, [this] { turnToCurrentIsland(); });
    } else {
        turnToCurrentIsland();
    }
}

void IslandCarousel::turnToCurrentIsland() {
    // Lays the pages out before the turn, which follows 0.1 s later with the index read now.
    node().layoutNow();
    after(0.1s, [this, index = prefs().getInt("CurrentIslandIndex")] { islandPageScroller_->showPage(index); });
}

void IslandCarousel::AnimateIslands() {
    node().sendToBack();
    SetupIslands(0.35s);
    // The turn is due at 0.35 s + 0.1 s = 0.45 s, so the node comes forward 0.3 s after it.
    after(0.75s, [this] { node().setSiblingIndex(RestingSiblingIndex).layoutNow(); });
}

}  // namespace pellow
