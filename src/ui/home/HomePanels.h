#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

/// Moves the panels and the main buttons of Home in and out, and keeps the Play button pulsing while they are in.
class HomePanels : public Component {
public:
    /// Whatever slides is at rest with no offset from its anchors.
    struct Parts {
        Node* bottomPanel = nullptr;
        Node* title = nullptr;
        Node* sidePanel = nullptr;
        Node* sidePanelLeft = nullptr;
        Node* btnFreePlay = nullptr;
        Node* btnDailyChlng = nullptr;
        Node* btnDailyReward = nullptr;
        Node* btnIsland = nullptr;
        /// The streak of light that crosses the Play button.
        Node* shineObj = nullptr;
        /// They fade in after their buttons.
        std::vector<Node*> captions;
    };

    explicit HomePanels(Parts parts) : parts_(std::move(parts)) {}

    void show(std::function<void()> onShown);
    /// Cancels every tween of the application first.
    void hide(std::function<void()> onHidden);
    void slideBottomPanel(bool visible);

private:
    Routine playHighlight();
    void scaleUpPlayBtn();
    void scaleDownPlayBtn();
    void resetShine();

    Parts parts_;
};

}  // namespace pellow
