/*
 * Shows the card gallery: a summary of how many cards are held above a scrolling list of rows.
 * Each opening loads the pictures from the data folder, then rebuilds all the rows from them, with
 * cards first and numbered empty slots after. It then scrolls to the row of the last card. The
 * position in cardSprites_ links it all: it gives a card its slot, its number and the picture that
 * a click opens.
 */
#include "ui/rewards/cards/CardsCollectionManager.h"

#include <fmt/format.h>

#include "platform/Device.h"
#include "ui/rewards/Parts.h"
#include "ui/rewards/cards/CardsCollectionComponent.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

constexpr int TotalCards = CardsCollectionManager::TotalCards;
constexpr int CardsInRow = CardsCollectionComponent::Slots;
/// A last row that is not full is followed by an empty one.
constexpr int RowCount = TotalCards / CardsInRow + (TotalCards % CardsInRow == 0 ? 0 : 2);
constexpr float RowGap = 10;
constexpr int RowsAboveTarget = 4;
constexpr Seconds SnapDelay = 0.02s;
constexpr float SummaryHeight = 200;

}  // namespace

void CardsCollectionManager::build() {
    const kit::Page page = rewards::themedPage(node(), "Cards", [this] { OnBtnBack(); });
    buildSummary(page.body);
    scrollRect_ = kit::scrollColumn(page.body, RowGap, {.top = kit::Gap}).getInParents<ScrollView>();
    // The list starts at the lower edge of the summary card, which itself sits one gap below the
    // top; the column's own top padding keeps the first row apart from it.
    scrollRect_->node().stretch({.top = SummaryHeight + kit::Gap});
    kit::followTheme(scrollRect_->node(),
                     [view = scrollRect_](const kit::Surface& surface) { view->setBarColor(surface.cardEdge); });
}

void CardsCollectionManager::buildSummary(Node& body) {
    Box& card = kit::card(body, kit::CardCorner);
    card.setOutline(4, kit::CardEdge).node().place(Anchor::Top, {0, -kit::Gap}, {kit::ContentWidth, SummaryHeight});
    Node& row = kit::row(card.node(), SummaryHeight, 36, Anchor::Left, 40).stretch();
    Node& badge = row.spawn<Box>("Badge", kit::Gold.face, Box::Round).node().setSize({120, 120});
    badge.add<KeepSize>();
    kit::icon(badge, "style", 72, kit::WellColor);
    Node& texts = kit::grow(kit::column(row, 12));
    Text& caption = kit::label(texts, "Cards collected", kit::TextSize::Small, kit::QuietText, Align::MiddleLeft);
    progress_ = &kit::progressBar(texts, {600, 56});
    kit::followTheme(card.node(),
                     [&card, &caption, &track = *progress_->node().get<Box>()](const kit::Surface& surface) {
                         kit::paintCard(card, surface);
                         kit::paintWell(track, surface);
                         caption.setColor(surface.quietText);
                     });
}

void CardsCollectionManager::Init(const CardsCollectionManagerData& data) {
    onPop_ = data.onPop;
    // Must come before the count and the rows, which are both taken from cardSprites_.
    getImagesFromStorage();
    const int held = static_cast<int>(cardSprites_.size());
    progress_->setValue(static_cast<float>(held) / TotalCards).setText(fmt::format("{} of {}", held, TotalCards));
    scrollRect_->content().destroyChildren();
    // With 7 cards the last is index 6, so row 2. The max keeps an empty gallery at row 0.
    const int lastCardRow = std::max(static_cast<int>(cardSprites_.size()) - 1, 0) / CardsInRow;
    for (int r = 0; r < RowCount; ++r) {
        auto& row = scrollRect_->content().spawn<CardsCollectionComponent>("Item" + std::to_string(r + 1));
        // The limit cuts the last row short. If TotalCards were 10, row 3 would get only index 9
        // and row 4, starting at 12, would stay empty.
        for (int index = r * CardsInRow; index < std::min((r + 1) * CardsInRow, TotalCards); ++index) {
            if (index < std::ssize(cardSprites_)) {
                row.addCard(index, cardSprites_[index], [this, index](Vec2 pos) { onCardClick(index, pos); });
            } else {
                // The first slot without a card has an index equal to the number held, so that one
                // is marked as next.
                row.addEmptySlot(index, index == held);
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
            // Cards are numbered without gaps from Card0.jpg, so the first missing file ends the
            // search. A file that exists but gives no picture is passed over, and the cards after
            // it move up one place.
            break;
        }
        if (Picture card = Picture::fromFile(file)) {
            cardSprites_.push_back(std::move(card));
        }
    }
}

void CardsCollectionManager::SnapTo(const Node& target) {
    // The rows may have just been created, so the layout is brought up to date before positions
    // are read from it.
    scrollRect_->node().layoutNow();
    // The distance from the top of the content down to the target's upper edge: y grows upwards,
    // and half the height leads from the row's middle to its edge.
    const float depth = scrollRect_->content().rect().max().y - target.position().y - target.height() / 2;
    // Stops about four rows short, 4 * 326 = 1304 for rows of this height, so earlier cards stay
    // in view above the target. The gaps between rows are not counted.
    scrollRect_->scrollTo(depth - RowsAboveTarget * target.height());
}

void CardsCollectionManager::onCardClick(int index, Vec2 pos) {
    MusicController::playClickEffects();
    // Only filled slots pass a click on, so the index is within cardSprites_. The number counts
    // from 1, as CardShowScreen leaves out the "of" line for 0.
    pushScreen(ScreenType::CardShowScreen,
               CardShowScreenData{.sprite = cardSprites_[index], .fromPos = pos, .number = index + 1});
}

void CardsCollectionManager::OnBtnBack() {
    MusicController::playClickEffects();
    onPop_();
    close();
}

}  // namespace pellow
