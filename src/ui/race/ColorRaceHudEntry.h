#pragma once

#include "engine/scene/Component.h"

namespace pellow {

class Text;
namespace kit {
class ExButton;
}

/// The button that leads into the event, with the time that is left beneath it. It shows itself only while there is an
/// event for this player; which screen a tap opens is the bootstrap's decision.
class ColorRaceHudEntry : public Component {
private:
    void onCreate() override;
    void onEnable() override { start(keepRefreshing()); }

    Routine keepRefreshing();
    void SetVisible(bool visible);
    void Refresh();

    kit::ExButton* button_ = nullptr;
    Text* timerLabel_ = nullptr;
    bool impressionLogged_ = false;
    bool subscribed_ = false;
};

}  // namespace pellow
