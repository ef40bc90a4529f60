/*
 * Turns a press on the node into a peek at the board: the press saves the backdrop's alpha and the
 * dialog's position, and the release puts them back. A second press during a peek is ignored, as
 * it would save the hidden state as the original.
 */
#include "ui/completion/ViewSolutionManager.h"

#include "engine/input/Touchable.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Graphic.h"
#include "services/MusicController.h"

namespace pellow {
namespace {

constexpr Vec2 OffScreen{-2500, 0};
constexpr Seconds Rest = 0.25s;

}  // namespace

void ViewSolutionManager::onCreate() {
    auto& area = *node().get<Touchable>();
    area.onDown.connect(*this, [this](const PointerEvent&) { onPointerDown(); });
    area.onUp.connect(*this, [this](const PointerEvent&) { onPointerUp(); });
}

void ViewSolutionManager::onPointerDown() {
    if (!enabled() || isClicked_) {
        return;
    }
    isClicked_ = isPeeking_ = true;
    MusicController::playClickEffects();
    backgroundImageOrgAlpha_ = backgroundImage_.alpha();
    panelOrgPos_ = dialog_.position();
    backgroundImage_.setAlpha(0);
    dialog_.setPosition(OffScreen);
}

void ViewSolutionManager::onPointerUp() {
    // A release whose press was refused has nothing saved, so it restores nothing.
    if (std::exchange(isPeeking_, false)) {
        backgroundImage_.setAlpha(backgroundImageOrgAlpha_);
        dialog_.setPosition(panelOrgPos_);
        after(Rest, [this] { isClicked_ = false; });
    }
}

}  // namespace pellow
