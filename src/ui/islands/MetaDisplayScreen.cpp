/*
 * Pages through the islands with two buttons. Init() takes the list and the player's standing and
 * picks the first page; each change of page then goes through initIsland(), which slides the
 * picture out, has fillPage() exchange the contents and slides it back in from the other side.
 * fillPage() compares currentIslandIndex_ with the player's island to tell a locked island from a
 * current or completed one.
 */
#include "ui/islands/MetaDisplayScreen.h"

#include "services/MusicController.h"
#include "services/islands/MetaislandDownloader.h"
#include "ui/islands/IslandStage.h"
#include "ui/islands/IslandView.h"
#include "ui/islands/PartReveal.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr Seconds SlideTime = 0.2s;
constexpr Vec2 PlateSize{600, 200};

}  // namespace

void MetaDisplayScreen::build() {
    const kit::Page page = skyPage(node(), [this] { OnBtnBack(); });
    bgImage_ = &page.background.clearGradient();
    // The island takes the height of the page under its bar, and its plate and the paging buttons stay right under it.
    Node& column = kit::areaColumn(page.body);
    stage_ = &kit::grow(column.addChild("Stage").setHeight(IslandStage::LeastHeight)).setActive(false);
    auto& stage = stage_->add<IslandStage>(PlateSize);
    baseImage_ = &stage.island().add<IslandView>(IslandView::Kind::Card);
    plate_ = &stage.plate().setActive(false).add<IslandPlate>();
    // Both buttons are children of the plate, so they stay hidden until fillPage() first makes it
    // active. The offsets of 172 move them outwards past its sides.
    kit::iconButton(plate_->node(), "onPreClick", "chevron_left", kit::Slate, [this] { onPreClick(); })
        .node()
        .place(Anchor::TopLeft, {-172, 4});
    kit::iconButton(plate_->node(), "onNextClick", "chevron_right", kit::Slate, [this] { onNextClick(); })
        .node()
        .place(Anchor::TopRight, {172, 4});
    emptyState_ = &kit::emptyState(page.body, "landscape", "The islands have not been downloaded yet.").node();
}

void MetaDisplayScreen::Init(const MetaDisplayScreenData& data) {
    onPop_ = data.onPop;
    islandSpritesData_ = MetaislandDownloader::instance().islandsData();
    player_ = IslandStanding::stored();

    const auto count = static_cast<int>(islandSpritesData_.size());
    emptyState_->setActive(count == 0);
    stage_->setActive(count > 0);
    if (count > 0) {
        // The stored index may lie outside the list: of 5 islands, 7 opens page 4 and -1 opens
        // page 0. player_ keeps the stored value, so page 4 then still counts as completed.
        currentIslandIndex_ = std::clamp(player_.islandIndex, 0, count - 1);
        initIsland(false, true);
    }
}

void MetaDisplayScreen::onNextClick() {
    MusicController::playClickEffects();
    if (currentIslandIndex_ + 1 < std::ssize(islandSpritesData_)) {
        ++currentIslandIndex_;
        initIsland(true, false);
    }
}

void MetaDisplayScreen::onPreClick() {
    MusicController::playClickEffects();
    if (currentIslandIndex_ > 0) {
        --currentIslandIndex_;
        initIsland(false, false);
    }
}

void MetaDisplayScreen::initIsland(bool isNext, bool init) {
    const MetaIslandsDef& island = islandSpritesData_[currentIslandIndex_];
    Node& picture = baseImage_->node();
    // On a page 1000 wide, going to the next island takes the picture to -1000, puts it at 1000
    // and brings it back to 0. On the first call it is put straight at 0 and does not slide in.
    const float x = isNext ? -node().width() : node().width();
    // A quick second click drops the slide under way together with its fillPage(). This has to
    // come before the new tweens, which run on the same two targets.
    cancelTweens(*this);
    cancelTweens(picture);
    // Lasts as long as both halves of the slide, 0.2 s out and 0.2 s in.
    tween(*this).color(bgImage_->color(), skyOf(island).top, 0.4s, [this](Color color) { bgImage_->setColor(color); });
    tween(picture).moveXTo(x, SlideTime).onComplete([=, this, &picture] {
        fillPage(island);
        picture.setX(init ? 0 : -x);
        tween(picture).moveXTo(0, SlideTime);
    });
}

void MetaDisplayScreen::fillPage(const MetaIslandsDef& island) {
    plate_->node().setActive(true);
    plate_->setIsland(island);
    int earned = island.totalParts;
    if (currentIslandIndex_ > player_.islandIndex) {
        earned = 0;
        plate_->showUnlockLevel(currentIslandIndex_);
    } else if (currentIslandIndex_ < player_.islandIndex || player_.hasEveryPiece()) {
        plate_->showNameOnly();
    } else {
        // pieceIndex counts from 0, so a player whose latest piece is 2 has earned 3.
        earned = player_.pieceIndex + 1;
        plate_->showProgress(shareOf(earned, island));
    }

    // The picture shows only when it is whole.
    baseImage_->node().setActive(false);
    // Loading clears the view first, which also abandons the load of a page left early, so its
    // callback cannot colour this island by the wrong count. When the layout cannot be read, the
    // picture stays hidden.
    baseImage_->load(MetaislandDownloader::instance().filesOf(island), {*this, [this, earned] {
                                                                            showEarned(baseImage_->parts(), earned);
                                                                            baseImage_->node().setActive(true);
                                                                        }});
}

void MetaDisplayScreen::OnBtnBack() {
    MusicController::playClickEffects();
    // Called before the screen closes, because CleanUp() sets onPop_ to null.
    onPop_();
    close();
}

}  // namespace pellow
