#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace pellow {

class Graphic;

/// Shows the solved board for as long as its node is pressed, by clearing the backdrop and moving the dialog away.
/// Its node needs a Touchable. While it is switched off it ignores presses.
class ViewSolutionManager : public Component {
public:
    ViewSolutionManager(Graphic& backgroundImage, Node& dialog) : backgroundImage_(backgroundImage), dialog_(dialog) {}

private:
    void onCreate() override;
    void onPointerDown();
    void onPointerUp();

    Graphic& backgroundImage_;
    Node& dialog_;
    float backgroundImageOrgAlpha_ = 0;
    Vec2 panelOrgPos_;
    bool isPeeking_ = false;
    /// Stays set for a moment after the release.
    bool isClicked_ = false;
};

}  // namespace pellow
