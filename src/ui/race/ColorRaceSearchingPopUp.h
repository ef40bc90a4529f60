#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace pellow {

class Image;
class Text;

/// The search for opponents that opens each attempt. It is only a show: they were chosen at the join.
class ColorRaceSearchingPopUp : public Component {
public:
    void Play();
    void Stop();

    /// Once for each `Play` that runs to its end.
    Signal<> Finished;

private:
    void onCreate() override;
    void onEnable() override { bind(); }
    void onDisable() override { Stop(); }
    void lateUpdate() override;

    void buildSearch(Node& column);
    void bind();
    void showDots(int dots);
    Routine search();
    Routine roam();
    Routine breathe();
    /// How far the magnifier may go from the middle of the search area, on each axis, and stay inside it.
    Vec2 reach() const;
    Vec2 nextStop(Vec2 from) const;

    Text* leagueLabel_ = nullptr;
    Text* statusLabel_ = nullptr;
    Node* playerCard_ = nullptr;
    Image* playerPortrait_ = nullptr;
    Node* searchArea_ = nullptr;
    Node* magnifier_ = nullptr;
};

}  // namespace pellow
