/*
 * Draws an island's name banner with a progress bar or an unlock text below it, and holds the
 * helpers that paint an island's page and sky. setIsland() sets the name and colours and puts the
 * bar back to zero, so the standing has to be shown after it. showStanding() compares the island
 * with the player's position, chooses between bar and text, and passes the number of earned pieces
 * on to the parts.
 */
#include "ui/islands/IslandPlate.h"

#include "model/Utillites.h"
#include "services/AppManager.h"
#include "services/islands/MetaislandDownloader.h"
#include "ui/islands/PartReveal.h"
#include "ui/kit/Kit.h"

namespace pellow {

void IslandPlate::onCreate() {
    bannerEdge_ = &node().spawn<Box>("Banner", kit::Slate.edge);
    bannerImg_ = &bannerEdge_->node().spawn<Box>("Face", kit::Slate.face);
    titleTxt_ = &kit::label(bannerImg_->node());
    titleTxt_->node().setName("IslandName").stretch({.left = kit::Gap, .right = kit::Gap});

    progressBar_ = &kit::progressBar(node());
    progressBar_->node().get<Box>()->setOutline(3, kit::TextColor.withAlpha(0.18F));
    progressTxt_ = progressBar_->node().getInChildren<Text>();
    progressTxt_->node().setName("IslandProgress");
    // The text takes the same strip as the bar, so the show methods switch one off when they
    // switch the other on.
    unlockTxt_ = &kit::label(node());
    unlockTxt_->node().setName("IslandUnlock").setActive(false);
}

// Sizes follow from the node's own. At 400 by 128 the banner is about 74 high and the bar 41,
// which leaves a gap of 13, and the bar is inset by 32. The percentage never gets smaller than the
// caption size.
void IslandPlate::layout() {
    const Vec2 size = node().size();
    const float bannerHeight = size.y * 0.58F;
    const float barHeight = size.y * 0.32F;
    bannerEdge_->setRadius(bannerHeight / 3).node().dockTop(bannerHeight);
    bannerImg_->setRadius(bannerHeight / 3).node().stretch({.bottom = bannerHeight / 10});
    titleTxt_->setSize(bannerHeight * 0.52F);
    progressBar_->node().dockBottom(barHeight, 0, size.x * 0.08F);
    progressTxt_->setSize(std::max(barHeight * 0.62F, kit::TextSize::Caption));
    unlockTxt_->setSize(barHeight * 0.72F).node().dockBottom(barHeight);
}

void IslandPlate::setIsland(const MetaIslandsDef& island) {
    const kit::Tone banner = kit::nearestTone(island.bannerColor.color());
    bannerEdge_->setColor(banner.edge);
    bannerImg_->setColor(banner.face);
    titleTxt_->setText(island.islandName).setColor(kit::inkOn(banner.face));
    // The island's colours choose among the kit's, which draw them, so that the plate matches the rest of the game.
    const Color bar = kit::nearestTone(island.progressbarColor.color()).face;
    progressBar_->setColor(bar).node().get<Box>()->setColor(kit::WellColor);
    progressTxt_->setColor(kit::TextColor).setOutline(4, kit::WellColor);
    showProgress(0);
}

void IslandPlate::showProgress(float progress) {
    // The progress is a share from 0 to 1, so 0.5 reads "50%".
    progressBar_->setValue(progress).setText(fmt::format("{}%", Utillites::GetIntegerPart(progress * 100)));
    progressBar_->node().setActive(true);
    unlockTxt_->node().setActive(false);
}

void IslandPlate::showUnlockLevel(int islandId) {
    progressBar_->node().setActive(false);
    unlockTxt_->setText(fmt::format("Unlock at Level {}", AppManager::instance().GetIslandUnlockAtLevel(islandId)));
    unlockTxt_->node().setActive(true);
}

void IslandPlate::showNameOnly() {
    progressBar_->node().setActive(false);
    unlockTxt_->node().setActive(false);
}

void IslandPlate::showStanding(const MetaIslandsDef& island, IslandStanding player, std::span<Image* const> parts) {
    // On the last island its id equals the player's index, so the piece count would decide; this
    // test shows it as full once the islands are completed. The index counts from zero: with 5
    // islands the last is 4.
    const bool allCompleted = MetaislandDownloader::instance().Totalislands() == player.islandIndex + 1 &&
                              AppManager::instance().AreAllIslandsCompleted();
    if (allCompleted || island.islandId < player.islandIndex) {
        showProgress(1);
        showEarned(parts, static_cast<int>(parts.size()));
    } else if (island.islandId == player.islandIndex) {
        // pieceIndex is that of the last piece earned, so one is added. With 8 parts, an index of
        // 2 gives 3 pieces and a share of 0.375, -1 gives none, and 9 is held to 8.
        const int earned = std::max(std::min(player.pieceIndex + 1, island.totalParts), 0);
        showProgress(shareOf(earned, island));
        showEarned(parts, earned);
    } else {
        // An island beyond the player's has no progress to show, but its parts are still told that
        // none is earned.
        showUnlockLevel(island.islandId);
        showEarned(parts, 0);
    }
}

float shareOf(int pieces, const MetaIslandsDef& island) {
    // An island without parts counts as 0, which avoids a division by zero.
    return island.totalParts > 0 ? static_cast<float>(pieces) / static_cast<float>(island.totalParts) : 0;
}

// The page is handed back so that the caller can fill it; the header is partly transparent and
// lets the sky show through.
kit::Page skyPage(Node& screen, std::function<void()> onBack) {
    const kit::Page page = kit::page(screen, "Islands");
    page.header.setColor(kit::BackgroundBottom.withAlpha(0.35F));
    kit::backButton(page, "OnBtnBack", std::move(onBack));
    return page;
}

Sky skyOf(const MetaIslandsDef& island) {
    // The islands are not themed: each has its sky, drawn in the kit's navy and tones so that it restyles with them.
    return {kit::tintOf(kit::BackgroundTop, island.bgColor1.color()),
            kit::tintOf(kit::BackgroundBottom, island.bgColor2.color())};
}

void paintSky(Box& background, const MetaIslandsDef& island) {
    const Sky sky = skyOf(island);
    background.setGradient(sky.top, sky.bottom);
}

// Blends top and bottom separately between two finished skies. A share of 0 gives the sky of
// `from`, 1 that of `to`, and 0.25 lies a quarter of the way.
void paintSky(Box& background, const MetaIslandsDef& from, const MetaIslandsDef& to, float share) {
    const Sky below = skyOf(from);
    const Sky above = skyOf(to);
    background.setGradient(lerp(below.top, above.top, share), lerp(below.bottom, above.bottom, share));
}

}  // namespace pellow
