/*
 * Builds one card, its picture above its plate, under a parent that stays inactive while the
 * spinner turns. Init() hands the files to the view, whose callback runs UpdateIslandProgress():
 * that colours the plate and the parts by the stored standing and lets the card spring in. The
 * preview methods share partIndex_, which moves on when a part's reveal is complete.
 */
#include "ui/islands/IslandUiElements.h"

#include "base/Log.h"
#include "services/islands/MetaislandDownloader.h"
#include "ui/islands/IslandPlate.h"
#include "ui/islands/IslandView.h"
#include "ui/islands/PartReveal.h"
#include "ui/kit/Kit.h"

namespace pellow {
namespace {

constexpr Vec2 PictureSize{760, 760};
constexpr Vec2 PlateSize{540, 170};
constexpr int PreviewFrames = 180;

}  // namespace

void IslandUiElements::onCreate() {
    // With the picture at the top and the plate at the bottom, this height leaves exactly one gap
    // between them: 760 + kit::Gap + 170.
    node().setHeight(PictureSize.y + kit::Gap + PlateSize.y);
    islandParent_ = &node().addChild("Island").stretch().setActive(false);
    view_ =
        &islandParent_->addChild("Picture").place(Anchor::Top, {}, PictureSize).add<IslandView>(IslandView::Kind::Card);
    plate_ = &islandParent_->addChild("Plate").place(Anchor::Bottom, {}, PlateSize).add<IslandPlate>();
    spinnerObj_ = &kit::spinner(node(), 130, kit::TextColor);
}

void IslandUiElements::Init(const IslandFiles& files, const MetaIslandsDef& metaIslandDef) {
    islandParent_->setActive(false);
    showspinner();
    islandDef_ = metaIslandDef;
    node().setName(islandDef_.islandName);
    plate_->setIsland(islandDef_);
    view_->load(files, {*this, [this] { UpdateIslandProgress(); }});
}

void IslandUiElements::UpdateIslandProgress() {
    const IslandStanding player = IslandStanding::stored();
    const int total = MetaislandDownloader::instance().Totalislands();
    logInfo("TotalIslands and index check3 {} {}", player.islandIndex, total);
    logInfo("TotalIslands and index check2 {}", boolText(total == player.islandIndex + 1));
    plate_->showStanding(islandDef_, player, view_->parts());

    // Scaled to nothing before it is made active, so that the card does not show at full size
    // ahead of the tween. The spinner goes when the tween starts, not here, so that the two change
    // places.
    islandParent_->setScale(0).setActive(true);
    tween(*islandParent_).scaleTo(1, 0.5s).ease(Ease::OutElastic).overshoot(0.2F).onStart([this] { hidespinner(); });
}

void IslandUiElements::showspinner() {
    spinnerObj_->setActive(true);
}

void IslandUiElements::hidespinner() {
    spinnerObj_->setActive(false);
}

Image* IslandUiElements::previewedPart() const {
    return partIndex_ < view_->parts().size() ? view_->parts()[partIndex_] : nullptr;
}

void IslandUiElements::HideColorIslandParts() {
    partIndex_ = 0;
    showEarned(view_->parts(), 0);
}

void IslandUiElements::ShowColorPartially() {
    if (Image* part = previewedPart()) {
        setRevealAmount(*part, 0.3F);
    }
}

void IslandUiElements::RevealPartColor() {
    // Ends a reveal still under way, whose callback would otherwise move partIndex_ on as well.
    reveal_.stop();
    reveal_ = start(revealPart(previewedPart(), PreviewFrames, {*this, [this] { ++partIndex_; }}));
}

void IslandUiElements::ApplyColorOnIslandPart() {
    if (Image* part = previewedPart()) {
        tween(*this).value(0, 1, 5s, [part](float amount) { setRevealAmount(*part, amount); }).onComplete([this] {
            ++partIndex_;
        });
    }
}

}  // namespace pellow
