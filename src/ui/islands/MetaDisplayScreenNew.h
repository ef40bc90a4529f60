#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Islands.h"

namespace pellow {

class Box;
class ScrollView;

/// The gallery: a card for every island, the first at the bottom, under a sky that follows the scrolling.
class MetaDisplayScreenNew : public Screen<MetaDisplayScreenNewData> {
public:
    void CleanUp() override { incomingData_.onPop = nullptr; }
    void OnBtnBack() override;

    /// Blends the skies of the two islands nearest the scroll position.
    void onScrollValueChanged();
    /// Paints the sky of the nearest island.
    void SetGradientByScrollStep();

private:
    void build() override;
    void Init(const MetaDisplayScreenNewData& data) override;
    Routine addCards(int islandIndex);
    /// The scroll position as an index into the islands: 0 at the bottom, the last at the top.
    float islandInView() const;

    MetaDisplayScreenNewData incomingData_;
    Box* bgImg_ = nullptr;
    ScrollView* scrollRect_ = nullptr;
};

}  // namespace pellow
