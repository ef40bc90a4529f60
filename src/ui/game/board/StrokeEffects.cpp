/*
 * Draws what accompanies a stroke, whether a player or a script leads it. finger() gives the one
 * position that the disc and the stars use: a scripted cell if one is set, else the pointer. The
 * disc either follows it in lateUpdate() or is moved by a tween, and isHovering_ tells which.
 * endStroke() resets all of this for the next stroke.
 */
#include "ui/game/board/StrokeEffects.h"

#include "engine/audio/Audio.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Box.h"
#include "model/Globals.h"
#include "ui/board/BoardView.h"
#include "ui/board/DotView.h"
#include "ui/game/board/LineParticlesController.h"

namespace pellow {
namespace {

constexpr std::uint8_t HoverAlpha = 76;
constexpr std::uint8_t EnhancedHoverAlpha = 140;
/// The disc is this many cells wide, and on a fine grid still wide enough to show around a fingertip.
constexpr float HoverCells = 1.4f;
constexpr float SmallestHover = 190;
/// The disc sits a little below the point of the finger.
constexpr Vec2 HoverDrop{0, -22.5F};
constexpr auto DotClickSound = "dot";

}  // namespace

void StrokeEffects::onCreate() {
    // The hover follows the finger, which moves only with input.
    setNeedsFrames(false);
    hover_ = &node().spawn<Box>("hover", Color::White, Box::Round);
    hover_->node().setActive(false);
    stars_ = &node().spawn<LineParticlesController>("stars");
}

Vec2 StrokeEffects::finger() const {
    return scriptedFinger_.value_or(node().toLocal(engine().pointer().position()));
}

void StrokeEffects::lateUpdate() {
    if (isHovering_) {
        hover_->node().setPosition(finger() + HoverDrop);
    }
}

void StrokeEffects::createHover(Color color) {
    isHovering_ = true;
    // A pitch of 150 gives a disc of 210; a pitch of 100 would give 140 and is raised to 190.
    const float diameter = std::max(view_.pitch() * HoverCells, SmallestHover);
    hover_->setColor(color).node().setSize({diameter, diameter}).setPosition(finger() + HoverDrop).setActive(true);
    setHoverTransparency(false);
}

void StrokeEffects::setHoverTransparency(bool enhance) {
    Color color = hover_->color();
    color.a = enhance ? EnhancedHoverAlpha : HoverAlpha;
    hover_->setColor(color);
}

void StrokeEffects::glideHover(int fromTileId, int toTileId, Seconds delay, Seconds duration) {
    // Stops lateUpdate() from setting the disc's position, which would fight the tween.
    isHovering_ = false;
    // From here on finger() is the target cell, which is where the tween below goes and where
    // stars would burst.
    placeFinger(toTileId);
    Node& disc = hover_->node().setActive(false).setPosition(view_.cellCenter(fromTileId));
    tween(disc).moveTo(finger(), duration).delay(delay).onStart([&disc] { disc.setActive(true); });
}

void StrokeEffects::popUpPairingDots(const Dot& dot) {
    // A dot touched while the sound still plays does not start it again.
    if (globals().gameSettings.sounds && !Audio::instance().isPlaying(DotClickSound)) {
        Audio::instance().play(DotClickSound);
    }
    // A copy, as the dot's own id is added to its partners' and the dot itself must not change.
    std::vector<int> dotIds = dot.validLineIds;
    dotIds.push_back(dot.id);
    for (const int dotId : dotIds) {
        if (DotView* disc = view_.dot(dotId)) {
            disc->setPopped(true);
            poppedDots_.push_back(disc);
        }
    }
}

void StrokeEffects::sparkle(Color color) {
    stars_->InitMovingStarAloneHover(finger(), color);
}

void StrokeEffects::placeFinger(int tileId) {
    scriptedFinger_ = view_.cellCenter(tileId);
}

void StrokeEffects::endStroke() {
    isHovering_ = false;
    scriptedFinger_.reset();
    // Cancelled before the disc is hidden, or a glide still in its delay could show it again.
    cancelTweens(hover_->node());
    hover_->node().setActive(false);
    clearPoppedDots();
}

void StrokeEffects::clearPoppedDots() {
    // The list is emptied as it is read, so ending a stroke twice does no harm.
    for (DotView* disc : std::exchange(poppedDots_, {})) {
        disc->setPopped(false);
    }
}

}  // namespace pellow
