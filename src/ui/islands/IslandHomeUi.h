#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/islands/IslandLayout.h"

namespace pellow {

class Image;
class IslandPlate;
class IslandView;

/// Home's island tile: an island with its name and progress. It fills its node (about 600 by 720 suits it), takes no
/// touches, and shows the player's current island whenever it becomes active.
class IslandHomeUi : public Component {
public:
    /// Shows the player's current island.
    void SetupIsland();
    void SetupIsland(int islandIndex);
    /// Loads the island, if the data are downloaded and hold it. Art that is already shown stays, and the first art
    /// that the tile shows is there in the next frame.
    void InitIslandMeta();
    void UpdateIslandProgress();
    void HideIsland();
    /// Shows the bare island that stands in until the real one is loaded.
    void ShowIsland();
    void showspinner();
    void hidespinner();

private:
    void onCreate() override;
    void onEnable() override { SetupIsland(); }
    void restart();
    bool shows(const IslandFiles& files) const;

    int currentIslandIndex_ = 0;
    /// What the view holds, or is loading.
    std::optional<IslandFiles> shownFiles_;
    bool loading_ = false;
    Image* islandImage_ = nullptr;
    IslandView* view_ = nullptr;
    IslandPlate* plate_ = nullptr;
    Node* spinnerObj_ = nullptr;
};

}  // namespace pellow
