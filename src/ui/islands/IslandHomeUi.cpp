/*
 * Shows one island on Home, with a plain picture in its place until the art is loaded. Becoming
 * active reads the player's island and goes through restart(), which keeps matching art or resets
 * the tile. InitIslandMeta() then loads the art, and also runs when the downloader reports that it
 * is ready. shownFiles_ and loading_ record what the view holds and whether it is still on its
 * way, so that repeated calls don't load it twice.
 */
#include "ui/islands/IslandHomeUi.h"

#include "base/Log.h"
#include "services/islands/MetaislandDownloader.h"
#include "ui/islands/IslandPlate.h"
#include "ui/islands/IslandView.h"
#include "ui/kit/Gauges.h"

namespace pellow {
namespace {

constexpr Vec2 PlateSize{400, 128};

// What the plate shows after a reset, until the island is found in the downloaded list.
MetaIslandsDef firstIslandDef() {
    MetaIslandsDef island;
    island.islandName = "Beacon Bay";
    island.bannerColor = IslandColor::of(kit::Blue.face);
    island.barBaseColor = IslandColor::of(kit::WellColor);
    island.progressbarColor = IslandColor::of(kit::Green.face);
    return island;
}

/// Null unless the data are downloaded and hold that island.
const MetaIslandsDef* downloadedIsland(int index) {
    // The pointer leads into the downloader's list, so callers look it up afresh and don't store
    // it. A negative index, or one past the end, gives null.
    const auto& islands = MetaislandDownloader::instance().islandsData();
    const bool known = MetaislandDownloader::IsIslandDataDownloaded() && index >= 0 && index < std::ssize(islands);
    return known ? &islands[index] : nullptr;
}

}  // namespace

void IslandHomeUi::onCreate() {
    // The island's rocks hang below its area, so the plate keeps a gap's distance from them.
    Node& area = node().addChild("Island").stretch({.bottom = PlateSize.y + kit::Gap});
    islandImage_ = &area.addChild("Placeholder").stretch().add<Image>("island");
    view_ = &area.addChild("Parts").stretch().add<IslandView>(IslandView::Kind::Tile);
    spinnerObj_ = &kit::spinner(area).setActive(false);
    plate_ = &node().addChild("Plate").place(Anchor::Bottom, {}, PlateSize).add<IslandPlate>();
    // The data may arrive after the tile became active; this loads the island then, without a new
    // SetupIsland().
    MetaislandDownloader::instance().OnInitialized.connect(*this, [this] { InitIslandMeta(); });
}

void IslandHomeUi::SetupIsland() {
    const IslandStanding player = IslandStanding::stored();
    logInfo("IslandHomeUi: Island Index: {} -- Piece Index: {}", player.islandIndex, player.pieceIndex);
    logInfo("IslandHomeUi: IsIslandDataDownloaded: {}, {}", boolText(MetaislandDownloader::IsIslandDataDownloaded()),
            MetaislandDownloader::instance().SavedConfig());
    currentIslandIndex_ = player.islandIndex;
    restart();
}

void IslandHomeUi::SetupIsland(int islandIndex) {
    currentIslandIndex_ = islandIndex;
    restart();
}

void IslandHomeUi::restart() {
    const MetaIslandsDef* island = downloadedIsland(currentIslandIndex_);
    if (island && shows(MetaislandDownloader::instance().filesOf(*island))) {
        InitIslandMeta();
        return;
    }
    ShowIsland();
    HideIsland();
    view_->clear();
    // Has to go together with the view's content: if the old files stayed on record, shows() would
    // take the emptied view for the wanted art and skip the load.
    shownFiles_.reset();
    loading_ = false;
    plate_->setIsland(firstIslandDef());
    InitIslandMeta();
}

void IslandHomeUi::InitIslandMeta() {
    const MetaIslandsDef* island = downloadedIsland(currentIslandIndex_);
    if (!island) {
        return;
    }
    plate_->setIsland(*island);
    IslandFiles files = MetaislandDownloader::instance().filesOf(*island);
    // Reloading the art that is on show would only make it blink.
    if (shows(files)) {
        // During a load the callback will update the progress, and doing it now would swap in a
        // view whose parts aren't there yet.
        if (!loading_) {
            UpdateIslandProgress();
        }
        return;
    }
    ShowIsland();
    HideIsland();
    logInfo("initIslandName:  {}", island->islandName);
    // Read before shownFiles_ is set, or it would be false at once. A reset in restart() makes the
    // next load count as first again.
    const bool first = !shownFiles_;
    shownFiles_ = files;
    // If the immediate load fails, control falls through to the ordinary one below.
    if (first && view_->loadNow(files)) {
        UpdateIslandProgress();
        return;
    }
    // Set before the call, so that a callback that came at once would not have its false
    // overwritten.
    loading_ = true;
    view_->load(std::move(files), {*this, [this] {
                                       loading_ = false;
                                       UpdateIslandProgress();
                                   }});
}

bool IslandHomeUi::shows(const IslandFiles& files) const {
    // The layout and the sprites folder together identify the art; a change in either one means a
    // new load.
    return shownFiles_ && shownFiles_->layout == files.layout && shownFiles_->spritesFolder == files.spritesFolder;
}

// The parts are brought to the player's standing before the view replaces the plain picture, so
// they don't appear in the wrong state first.
void IslandHomeUi::UpdateIslandProgress() {
    if (const MetaIslandsDef* island = downloadedIsland(currentIslandIndex_)) {
        plate_->showStanding(*island, IslandStanding::stored(), view_->parts());
        view_->node().setActive(true);
        islandImage_->node().setActive(false);
    }
}

void IslandHomeUi::HideIsland() {
    view_->node().setActive(false);
}

void IslandHomeUi::ShowIsland() {
    islandImage_->node().setActive(true);
}

void IslandHomeUi::showspinner() {
    spinnerObj_->setActive(true);
}

void IslandHomeUi::hidespinner() {
    spinnerObj_->setActive(false);
}

}  // namespace pellow
