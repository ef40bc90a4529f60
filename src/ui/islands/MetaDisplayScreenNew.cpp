/*
 * Fills a scrolling column with cards and blends the sky behind it from the scroll position.
 * Init() keeps the data, paints the sky of the player's island and starts addCards(), which first
 * makes the empty cards, then scrolls to the player's island and only then loads the islands into
 * them, one a frame. Cards run from the last island at the top to the first at the bottom, so
 * indices are turned round between the two.
 */
#include "ui/islands/MetaDisplayScreenNew.h"

#include "base/Log.h"
#include "services/MusicController.h"
#include "services/islands/MetaislandDownloader.h"
#include "ui/islands/IslandPlate.h"
#include "ui/islands/IslandUiElements.h"
#include "ui/kit/Kit.h"

namespace pellow {

void MetaDisplayScreenNew::build() {
    const kit::Page page = skyPage(node(), [this] { OnBtnBack(); });
    bgImg_ = &page.background;
    scrollRect_ = kit::scrollColumn(page.body, 2 * kit::Margin, {.top = kit::Margin, .bottom = 2 * kit::Margin})
                      .getInParents<ScrollView>();
    scrollRect_->setBarColor(kit::TextColor.withAlpha(0.3F));
}

void MetaDisplayScreenNew::Init(const MetaDisplayScreenNewData& data) {
    // Kept as a member because addCards() still reads it in later frames, when the reference may
    // be gone.
    incomingData_ = data;
    const IslandStanding player = IslandStanding::stored();
    logInfo("MetaDisplayScreenNew: Island Index: {} -- Piece Index: {}", player.islandIndex, player.pieceIndex);
    if (player.islandIndex >= 0 && player.islandIndex < std::ssize(data.islandsDefs)) {
        paintSky(*bgImg_, data.islandsDefs[player.islandIndex]);
    }
    start(addCards(player.islandIndex));
}

Routine MetaDisplayScreenNew::addCards(int islandIndex) {
    std::vector<IslandUiElements*> cards;
    while (std::ssize(cards) < MetaislandDownloader::instance().Totalislands()) {
        cards.push_back(&scrollRect_->content().spawn<IslandUiElements>("Card"));
        co_await nextFrame();
    }

    const int last = std::max(static_cast<int>(cards.size()) - 1, 0);
    // With 5 cards, island 1 lies (4 - 1) / 4 = 0.75 of the way down. An index past the end goes
    // to the top, and the divisor of at least 1 covers a list of one card or none.
    const float fromTop =
        static_cast<float>(std::clamp(last - islandIndex, 0, last)) / static_cast<float>(std::max(last, 1));
    // maxScroll() depends on the height of the new cards, so they are laid out before it is read.
    node().layoutNow();
    scrollRect_->scrollTo(fromTop * scrollRect_->maxScroll());
    scrollRect_->onScroll.connect(*this, [this] { onScrollValueChanged(); });
    onScrollValueChanged();

    const MetaDisplayScreenNewData& art = incomingData_;
    // The cards are counted by the downloader and the islands by the screen's data, so the shorter
    // of the two sets the end. Of 5 cards, island 0 goes into cards[4].
    for (std::size_t i = 0; i < std::min(cards.size(), art.islandsDefs.size()); ++i) {
        const MetaIslandsDef& island = art.islandsDefs[i];
        cards[last - i]->Init(IslandFiles::of(art.localFolderPath, art.jsonFolderLocalPath, island.islandName), island);
        co_await nextFrame();
    }
}

float MetaDisplayScreenNew::islandInView() const {
    const float range = scrollRect_->maxScroll();
    const float fromBottom = range > 0 ? std::clamp(1 - scrollRect_->scroll() / range, 0.0F, 1.0F) : 0;
    // The size is unsigned, so the list must not be empty here; both callers check that first.
    return fromBottom * static_cast<float>(incomingData_.islandsDefs.size() - 1);
}

void MetaDisplayScreenNew::onScrollValueChanged() {
    const auto& islands = incomingData_.islandsDefs;
    if (islands.empty()) {
        return;
    }
    const float position = islandInView();
    const auto index = static_cast<std::size_t>(position);
    // Position 2.3 gives 0.3 of the way from island 2 to island 3. At the very top the index is
    // already the last, and the island is blended with itself.
    paintSky(*bgImg_, islands[index], islands[std::min(index + 1, islands.size() - 1)],
             position - static_cast<float>(index));
}

void MetaDisplayScreenNew::SetGradientByScrollStep() {
    if (const auto& islands = incomingData_.islandsDefs; !islands.empty()) {
        paintSky(*bgImg_, islands[roundToInt(islandInView())]);
    }
}

void MetaDisplayScreenNew::OnBtnBack() {
    MusicController::playClickEffects();
    incomingData_.onPop(true);
    close();
}

}  // namespace pellow
