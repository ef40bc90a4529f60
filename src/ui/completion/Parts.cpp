/*
 * Builds the pieces that the completion screens have in common, and places and reveals their
 * dialogs. A screen assembles a card, rows and buttons with the builders, then fits the result
 * with placeDialog or fillRoom. For the entrance it calls hideForReveal before fadeIn and popIn,
 * which start from the zero alpha and scale set there. Nothing is kept here between calls.
 */
#include "ui/completion/Parts.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "model/records/Designer.h"
#include "services/cloud/ImageCacheManager.h"
#include "ui/game/GameUIManager.h"
#include "ui/shell/TransitionManager.h"

namespace pellow::completion {
namespace {

constexpr float DegreesOfSunburstASecond = 12;
/// Within the action's cell, which is wider than this on both sides.
constexpr float ActionMargin = 20;

class Turning : public Component {
    // Scaled by the frame's length, so a full turn takes 30 seconds at every frame rate.
    void update() override { node().setRotation(node().rotation() - DegreesOfSunburstASecond * engine().deltaTime()); }
};

}  // namespace

kit::Dialog card(Node& parent, kit::Tone tone, float width) {
    const kit::Dialog dialog = kit::dialog(parent, " ", tone, width);
    dialog.backdrop.node().setActive(false);
    return dialog;
}

Node& actionRow(Node& parent) {
    return kit::row(parent, ActionSize.y + 40, 0, Anchor::Top).setName("Actions");
}

Node& action(Node& row, std::string name, std::string icon, std::string caption, kit::Action onTap) {
    Node& cell = row.addChild("Action").setSize(ActionSize);
    auto& button = kit::iconButton(cell, std::move(name), std::move(icon), kit::Slate, std::move(onTap), kit::Target);
    kit::caption(button, std::move(caption));
    // The caption below takes the tap too, which keeps a whole target when the result shrinks to fit a tall window.
    button.setMargin(ActionMargin);
    return cell;
}

void clearHud() {
    if (auto* hud = GameUIManager::find()) {
        hud->clearBarsForResult();
    }
}

Node& cornerButton(Node& bar, std::string name, std::string icon, kit::Action onTap) {
    auto& button = kit::iconButton(bar, std::move(name), std::move(icon), kit::Slate, std::move(onTap), kit::Target);
    return button.node().setAnchor(Anchor::TopLeft).setOffset({kit::Margin + kit::Target / 2, -kit::HeaderHeight / 2});
}

Text& timeRow(Node& parent, float size) {
    Node& row = kit::row(parent, size * 1.2F, 14).setName("Time");
    kit::icon(row, "timer", size, kit::QuietText);
    return kit::word(row, "", size);
}

Text& valueRow(Node& parent, std::string title) {
    Node& row = kit::row(parent, 60);
    kit::word(row, std::move(title), kit::TextSize::Small, kit::QuietText);
    return kit::word(row);
}

Node& sunburst(Node& parent, float size, Color color) {
    return kit::picture(parent, "rays", size).setColor(color).node().add<Turning>().node();
}

// The callback holds a reference to the image and is therefore owned by it.
void DownloadImage(kit::Avatar& image, const std::string& facebookId) {
    const auto show = [&image](const Picture& picture) { image.setPicture(picture); };
    if (const std::string url = socialThumbnailUrl(facebookId); !url.empty()) {
        ImageCacheManager::instance().getImage(url, {image, show});
    }
}

std::vector<Color> partyColors() {
    return {kit::Green.face, kit::Blue.face, kit::Violet.face, kit::Red.face, kit::Gold.face};
}

float dialogFactor() {
    return dialogScale();
}

void placeDialog(Node& dialog, float scale, float top, float bottom) {
    dialog.layoutNow();
    const Vec2 room = engine().viewport().canvasSize() - Vec2{2 * kit::Gap, top + bottom};
    // For a scale of 1, a room of 1000 by 1500 and a dialog of 900 by 2000 this gives 0.75, as the
    // height is the tightest limit.
    const float fitting = std::min({scale, room.x / dialog.width(), room.y / dialog.height()});
    dialog.setOffset({0, (bottom - top + kit::Gap) / 2}).setScale(fitting);
}

void fillRoom(Node& dialog, float scale, const std::function<void(float spare)>& give, float top, float bottom) {
    give(0);
    placeDialog(dialog, scale, top, bottom);
    // placeDialog keeps a dialog a gap higher than the middle of the room: one that fills the room then meets the
    // header and keeps that gap above the banner.
    const float room = engine().viewport().canvasSize().y - top - bottom - kit::Gap;
    // The spare height is counted in the dialog's own units: a room of 1500 at a scale of 0.75
    // holds 2000, so a dialog 1800 high gets 200. The offset stays right, since it does not depend
    // on the dialog's height.
    if (const float spare = room / dialog.scale().y - dialog.height(); spare > 0) {
        give(spare);
        dialog.layoutNow();
    }
}

void hideForReveal(Graphic& backdrop, const std::vector<Node*>& elements) {
    // A tween left from an earlier reveal would bring the parts back into view.
    cancelTweens(backdrop);
    backdrop.setAlpha(0);
    for (Node* element : elements) {
        cancelTweens(element->setScale(0));
    }
}

Routine fadeIn(Graphic* backdrop, float alpha) {
    co_await wait(0.35s);
    tween(*backdrop).value(0, alpha, 0.3s, [backdrop](float value) { backdrop->setAlpha(value); });
    // Half of the fade is still to run when this returns, so the elements begin to pop in before
    // the backdrop is fully dark.
    co_await wait(0.15s);
}

// Takes the list by value, since the routine goes on when the caller's own list may be gone.
Routine popIn(std::vector<Node*> elements, bool skipInactive) {
    for (Node* element : elements) {
        if (skipInactive && !element->active()) {
            // An inactive element gets its full size at once and costs no wait, so it is visible
            // if it is activated later.
            element->setScale(1);
            continue;
        }
        tween(*element).scaleTo(1, 0.15s).ease(Ease::OutBack);
        co_await wait(0.1s);
    }
}

}  // namespace pellow::completion
