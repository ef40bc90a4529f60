#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

class ColorRaceStepRow;
class Text;

/// The race's block on the level-complete card: the step row, and why a level did not count. Put it in a column; it
/// takes room there only while the player is racing.
class ColorRaceLevelCompleteRow : public Component {
public:
    /// Call it before the card is laid out. Only a level of the campaign counts toward the race, so the block shows
    /// on no other card.
    void Prepare(bool isCampaignLevel);
    /// Call it when the card has appeared.
    void PlayWhenShown();

    /// The race was lost while the block was showing, and it has given its room back.
    Signal<> Withdrawn;

private:
    void onCreate() override;
    void lateUpdate() override;

    ColorRaceStepRow* rowView_ = nullptr;
    Text* noProgressNote_ = nullptr;
    bool racing_ = false;
};

}  // namespace pellow
