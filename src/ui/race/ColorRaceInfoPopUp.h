#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

/// The event's rules, over the board. They fade in one after another, and can be closed only when all are there.
class ColorRaceInfoPopUp : public Component {
public:
    void Show();
    /// Ignored unless `CanClose`.
    void RequestClose();

    bool CanClose = false;
    /// The player has tapped anywhere on it.
    Signal<> Tapped;
    /// It has faded out.
    Signal<> Closed;

private:
    void onCreate() override;
    void onDisable() override { CanClose = false; }

    void setOpacity(float opacity);
    Routine reveal();
    Routine fadeOut();

    Node* backdrop_ = nullptr;
    std::vector<Node*> steps_;
};

}  // namespace pellow
