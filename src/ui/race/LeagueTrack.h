#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pellow {

class Image;
namespace kit {
class ProgressBar;
}

/// The way through the event: a bar with each league's chest at its stop.
class LeagueTrack : public Component {
public:
    /// How full the bar is at a league's chest; 0 before the first league.
    static float stopOf(int league);
    /// How full it is for a league that was lost this share of the way. It always stops short of the chest.
    static float fillAfterLoss(int league, float share);

    /// Opens and ticks the chests before this league, and closes the others.
    void showWonBefore(int league);
    void setFill(float fill);
    // These do nothing, or answer null, for a league without a chest.
    void setOpen(int league, bool open);
    void setTicked(int league, bool ticked);
    Node* chest(int league) const;

private:
    struct Stop {
        Image* chest;
        Node* tick;
    };

    void onCreate() override;

    kit::ProgressBar* bar_ = nullptr;
    std::vector<Stop> stops_;
};

}  // namespace pellow
