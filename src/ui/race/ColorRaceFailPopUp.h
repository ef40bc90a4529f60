#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

class Image;
class LeagueTrack;
class Text;
class Touchable;

/// Shows how far a lost attempt came, and crosses out its league's chest. Its buttons only tell the host.
class ColorRaceFailPopUp : public Component {
public:
    void Play();
    /// The buttons are off during the reveal, and again after a click.
    void ReleaseButtons() { setButtons(true); }

    Signal<> RetryRequested;
    Signal<> ExitRequested;

private:
    void onCreate() override;
    void lateUpdate() override;

    void buildHeading();
    void bind();
    void setButtons(bool interactable);
    void answer(const Signal<>& request);
    Routine reveal();
    Routine dropCross();

    Node* backdrop_ = nullptr;
    Node* title_ = nullptr;
    Node* flag_ = nullptr;
    /// How far above its design the top part is laid out; none yet at first.
    float spread_ = -1;
    Image* leagueTitle_ = nullptr;
    Text* leagueLabel_ = nullptr;
    LeagueTrack* track_ = nullptr;
    Node* cross_ = nullptr;
    Node* revealGroup_ = nullptr;
    Text* progressLabel_ = nullptr;
    Touchable* retryButton_ = nullptr;
    Touchable* exitButton_ = nullptr;
};

}  // namespace pellow
