#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

class IslandHomeUi;
class Pager;

/// A page of one tile for each island, which can stand in for Home's single tile. It fills its node.
class IslandCarousel : public Component {
public:
    explicit IslandCarousel(int islands) : islands_(islands) {}

    /// Sets every tile up, and after the delay turns to the player's current island.
    void SetupIslands(Seconds delay = {});
    /// The same, behind the node's siblings until the page has turned.
    void AnimateIslands();

private:
    void onCreate() override;
    void turnToCurrentIsland();

    int islands_;
    Pager* islandPageScroller_ = nullptr;
    std::vector<IslandHomeUi*> islandsHomeUi_;
};

}  // namespace pellow
