#pragma once

#include "ui/kit/Kit.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {

/// The gallery of the cards in the data folder, three to a row.
class CardsCollectionManager : public Screen<CardsCollectionManagerData> {
public:
    /// The most cards looked for.
    static constexpr int TotalCards = 50;

    void OnBtnBack() override;

private:
    void build() override;
    void Init(const CardsCollectionManagerData& data) override;
    void CleanUp() override { onPop_ = {}; }

    /// How many of the cards the player holds, above the gallery.
    void buildSummary(Node& body);
    void getImagesFromStorage();
    void SnapTo(const Node& target);
    void onCardClick(int index, Vec2 pos);

    ScrollView* scrollRect_ = nullptr;
    kit::ProgressBar* progress_ = nullptr;
    std::vector<Picture> cardSprites_;
    Callback<> onPop_;
};

}  // namespace pellow
