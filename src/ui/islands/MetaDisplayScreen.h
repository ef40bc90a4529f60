#pragma once

#include "ui/islands/IslandPlate.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Islands.h"

namespace pellow {

class IslandView;

/// Shows the islands one to a page. Home opens the gallery instead.
class MetaDisplayScreen : public Screen<MetaDisplayScreenData> {
public:
    void CleanUp() override { onPop_ = nullptr; }
    void OnBtnBack() override;

private:
    void build() override;
    void Init(const MetaDisplayScreenData& data) override;
    void onNextClick();
    void onPreClick();
    void initIsland(bool isNext, bool init);
    void fillPage(const MetaIslandsDef& island);

    Callback<> onPop_;
    std::vector<MetaIslandsDef> islandSpritesData_;
    IslandStanding player_;
    int currentIslandIndex_ = 0;

    Box* bgImage_ = nullptr;
    /// The island and its plate, which it fits to the page.
    Node* stage_ = nullptr;
    IslandView* baseImage_ = nullptr;
    IslandPlate* plate_ = nullptr;
    Node* emptyState_ = nullptr;
};

}  // namespace pellow
