#pragma once

#include "base/Instance.h"
#include "engine/scene/Component.h"

namespace pellow {

class Text;

/// What remains of the game once the player's data has been deleted: a notice, and a button that leaves.
class BlockingScreen : public Component, public Instance<BlockingScreen> {
public:
    /// Covers everything and switches the screen manager off.
    void showBlockScreen();
    void onBtnOk();

private:
    void onCreate() override;

    Text* msg_ = nullptr;
};

}  // namespace pellow
