#include "ui/rewards/cards/CardsCollectionManager.h"

#include "platform/Device.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/cards/CardsCollectionComponent.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr int TotalCards = 50;
constexpr int CardsInRow = CardsCollectionComponent::Slots;
/// A last row that is not full is followed by an empty one.
constexpr int RowCount = TotalCards / CardsInRow + (TotalCards % CardsInRow == 0 ? 0 : 2);
constexpr float RowGap = 10;
constexpr int RowsAboveTarget = 4;
constexpr Seconds SnapDelay = 0.02s;

}  // namespace

void CardsCollectionManager::build() {
    const kit::Page page = rewards::themedPage(node(), "Cards", [this] { OnBtnBack(); });
    scrollRect_ = kit::scrollColumn(page.body, RowGap, {.top = kit::Gap}).getInParents<ScrollView>();
    kit::followTheme(scrollRect_->node(),
                     [view = scrollRect_](const kit::Surface& surface) { view->setBarColor(surface.cardEdge); });
}

void CardsCollectionManager::Init(const CardsCollectionManagerData& data) {
    onPop_ = data.onPop;
    getImagesFromStorage();
    scrollRect_->content().destroyChildren();
    const int lastCardRow = std::max(static_cast<int>(cardSprites_.size()) - 1, 0) / CardsInRow;
    for (int r = 0; r < RowCount; ++r) {
        auto& row = scrollRect_->content().spawn<CardsCollectionComponent>("Item" + std::to_string(r + 1));
        for (int index = r * CardsInRow; index < std::min((r + 1) * CardsInRow, TotalCards); ++index) {
            if (index < std::ssize(cardSprites_)) {
                row.addCard(index, cardSprites_[index], [this, index](Vec2 pos) { onCardClick(index, pos); });
            } else {
                row.addEmptySlot(index);
            }
        }
        if (r == lastCardRow) {
            pellow::after(whileOpen(), SnapDelay, [this, &row] { SnapTo(row.node()); });
        }
    }
}

void CardsCollectionManager::getImagesFromStorage() {
    cardSprites_.clear();
    const Path folder = platform::device().dataDir() / "Cards";
    std::filesystem::create_directories(folder);
    for (int number = 0; number < TotalCards; ++number) {
        const Path file = folder / ("Card" + std::to_string(number) + ".jpg");
        if (!std::filesystem::exists(file)) {
            break;
        }
        if (Picture card = Picture::fromFile(file)) {
            cardSprites_.push_back(std::move(card));
        }
    }
}

void CardsCollectionManager::SnapTo(const Node& target) {
    scrollRect_->node().layoutNow();
    const float depth = scrollRect_->content().rect().max().y - target.position().y - target.height() / 2;
    scrollRect_->scrollTo(depth - RowsAboveTarget * target.height());
}

void CardsCollectionManager::onCardClick(int index, Vec2 pos) {
    MusicController::playClickEffects();
    pushScreen(ScreenType::CardShowScreen, CardShowScreenData{.sprite = cardSprites_[index], .fromPos = pos});
}

void CardsCollectionManager::OnBtnBack() {
    MusicController::playClickEffects();
    onPop_();
    close();
}

}  // namespace pellow
