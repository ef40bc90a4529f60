#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "model/records/Islands.h"
#include "services/islands/IslandProgress.h"

namespace pellow {

class Box;
class Image;
class Text;
namespace kit {
class ProgressBar;
struct Page;
}  // namespace kit

/// What stands below an island: its name on a banner, and its progress bar or the level at which it unlocks. It fills
/// its node, whatever the size.
class IslandPlate : public Component {
public:
    /// Shows the island's name and colours, with an empty bar.
    void setIsland(const MetaIslandsDef& island);
    /// From 0 to 1.
    void showProgress(float progress);
    void showUnlockLevel(int islandId);
    void showNameOnly();
    /// Shows the island as completed, current or locked, both here and in the colours of its parts.
    void showStanding(const MetaIslandsDef& island, IslandStanding player, std::span<Image* const> parts);

private:
    void onCreate() override;
    void layout() override;

    Box* bannerEdge_ = nullptr;
    Box* bannerImg_ = nullptr;
    Text* titleTxt_ = nullptr;
    kit::ProgressBar* progressBar_ = nullptr;
    Text* progressTxt_ = nullptr;
    Text* unlockTxt_ = nullptr;
};

/// The share of an island that this many pieces make.
float shareOf(int pieces, const MetaIslandsDef& island);
/// A page with a back button, whose header lets the sky show through.
kit::Page skyPage(Node& screen, std::function<void()> onBack);
/// The two colours of an island's sky, top and bottom: the kit's navy tinted by the island's own.
struct Sky {
    Color top;
    Color bottom;
};
Sky skyOf(const MetaIslandsDef& island);
/// Paints an island's sky behind it.
void paintSky(Box& background, const MetaIslandsDef& island);
/// Paints a sky between two islands' skies, `share` of the way from the first.
void paintSky(Box& background, const MetaIslandsDef& from, const MetaIslandsDef& to, float share);

}  // namespace pellow
