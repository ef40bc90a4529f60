#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace pellow {

class Image;

/// Where an island stands on its page, with its plate beneath it. The stage takes the height that the page leaves: the
/// island grows as large as fits, the plate stays right under it, the two stand in the middle, and the island's light
/// reaches over the whole stage, so that a taller window shows a larger island and more of its sky's light rather
/// than empty bands above and below it.
class IslandStage : public Component {
public:
    /// The island's size before it is scaled to the stage.
    static constexpr float IslandSide = 1000;
    /// What a stage is made with, before its page gives it the height that is left over.
    static constexpr float LeastHeight = 600;

    explicit IslandStage(Vec2 plateSize) : plateSize_(plateSize) {}

    /// An `IslandSide` square, scaled as the stage grows.
    Node& island() const { return *island_; }
    /// Keeps the size it was made with.
    Node& plate() const { return *plate_; }

private:
    void onCreate() override;
    void layout() override;

    Vec2 plateSize_;
    Image* light_ = nullptr;
    Node* island_ = nullptr;
    Node* plate_ = nullptr;
};

}  // namespace pellow
