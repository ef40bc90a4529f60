#pragma once

#include "ui/kit/Kit.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {

/// The gallery of the cards in the data folder, three to a row.
class CardsCollectionManager : public Screen<CardsCollectionManagerData> {
public:
    void OnBtnBack() override;

private:
    void build() override;
    void Init(const CardsCollectionManagerData& data) override;
    void CleanUp() override { onPop_ = {}; }

    void getImagesFromStorage();
    void SnapTo(const Node& target);
    void onCardClick(int index, Vec2 pos);

    ScrollView* scrollRect_ = nullptr;
    std::vector<Picture> cardSprites_;
    Callback<> onPop_;
};

}  // namespace pellow
