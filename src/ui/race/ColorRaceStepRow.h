#pragma once

#include <optional>

#include "colorrace/ColorRaceState.h"
#include "engine/scene/Component.h"

namespace pellow {

class RacerRow;

/// The player's row after a level. When the level earned a step, it shows the standing from before until it is told to
/// count up.
class ColorRaceStepRow : public Component {
public:
    /// False when there is nothing to show.
    bool Bind();
    /// Plays once for each `Bind` that found a step earned.
    void PlayEarnedStep();

private:
    void onCreate() override;
    void onDisable() override;

    Routine countUp(RacerView from, RacerView to);

    RacerRow* row_ = nullptr;
    /// The standing before the step that has yet to be played.
    std::optional<RacerView> pending_;
    RacerView present_;
};

}  // namespace pellow
