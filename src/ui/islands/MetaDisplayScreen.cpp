#include "ui/islands/MetaDisplayScreen.h"

#include "services/MusicController.h"
#include "services/islands/MetaislandDownloader.h"
#include "ui/islands/IslandView.h"
#include "ui/islands/PartReveal.h"
#include "ui/kit/Kit.h"
#include "ui/shell/TransitionManager.h"

namespace pellow {
namespace {

constexpr Seconds SlideTime = 0.2s;
constexpr float PlateY = -520;

}  // namespace

void MetaDisplayScreen::build() {
    const kit::Page page = skyPage(node(), [this] { OnBtnBack(); });
    bgImage_ = &page.background.clearGradient();
    baseImage_ = &page.body.addChild("Island")
                      .place(Anchor::Center, {0, 140}, {1000, 1000})
                      .add<IslandView>(IslandView::Kind::Card);
    plate_ =
        &page.body.addChild("Plate").place(Anchor::Center, {0, PlateY}, {600, 200}).setActive(false).add<IslandPlate>();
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
    if (count > 0) {
        currentIslandIndex_ = std::clamp(player_.islandIndex, 0, count - 1);
        initIsland(false, true);
    }
    setDialogSize();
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
    const float x = isNext ? -node().width() : node().width();
    cancelTweens(*this);
    cancelTweens(picture);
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
        earned = player_.pieceIndex + 1;
        plate_->showProgress(shareOf(earned, island));
    }

    // The picture shows only when it is whole.
    baseImage_->node().setActive(false);
    baseImage_->load(MetaislandDownloader::instance().filesOf(island), {*this, [this, earned] {
                                                                            showEarned(baseImage_->parts(), earned);
                                                                            baseImage_->node().setActive(true);
                                                                        }});
}

void MetaDisplayScreen::setDialogSize() {
    baseImage_->node().setScale(dialogScale());
}

void MetaDisplayScreen::OnBtnBack() {
    MusicController::playClickEffects();
    onPop_();
    close();
}

}  // namespace pellow
