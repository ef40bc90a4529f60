#pragma once

#include "engine/scene/Node.h"

namespace pellow {

class Toast;

/// Tells the player of a reward that was paid where no screen showed it: a stage's reward whose screen was left out,
/// and which the next level's end or the next start paid. Each is told once, in the first scene that the player sees.
/// It lies over the scene's screens.
class RewardNotice : public Component {
private:
    void onCreate() override;
    void onStart() override;
    void tell();

    Toast* toast_ = nullptr;
};

}  // namespace pellow
