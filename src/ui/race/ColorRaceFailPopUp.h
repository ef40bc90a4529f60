#pragma once

#include <vector>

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

    void buildHeading(Node& column);
    void bind();
    void setButtons(bool interactable);
    void answer(const Signal<>& request);
    Routine reveal();
    Routine dropCross();

    Node* backdrop_ = nullptr;
    /// The flag, the title and the league, which grow in together.
    std::vector<Node*> heading_;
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
