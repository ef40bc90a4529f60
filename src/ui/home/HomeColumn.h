#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

/// Stands Home's parts down the window, from the logo under the header to the Play button over the tab bar. At 9:16
/// they stand as they were made. A taller window keeps their gaps: the tiers that may grow, such as the island until it
/// meets the rails, take what it adds, and what is left gathers over the last tier, the Play button, which keeps its
/// distance from the tab bar, where the thumb finds it. Past 9:20, what a tier that has stopped would have taken goes
/// to those that may still grow.
///
/// It sets only the parts' anchors and sizes: their offsets and scales belong to the intro, which slides and grows
/// them.
class HomeColumn : public Component {
public:
    enum class Grows {
        /// A button is only made taller.
        Taller,
        /// A picture keeps its shape.
        Larger,
        /// What has a fixed layout inside is scaled.
        Scaled,
    };
    /// One tier of the column, at the size each part was made with.
    struct Tier {
        /// The parts side by side in it.
        std::vector<Node*> parts;
        /// The space above it at 9:16.
        float gap = 0;
        /// How much taller it is at 9:20, as a share of its height.
        float growth = 0;
        Grows grows = Grows::Taller;
        /// The most it grows, on the tallest window.
        float most = 1.5F;
    };

    /// `tiers` go from the top down, from the header's foot; the last is the foot's main action. The rails stand beside
    /// the tier `railsBeside`, their middle `railsRaised` above its middle at 9:16.
    HomeColumn(std::vector<Tier> tiers, std::vector<Node*> rails, std::size_t railsBeside, float railsRaised);

private:
    struct Made {
        Tier tier;
        Vec2 size;
    };

    void onStart() override { arrange(); }
    void onResize() override { arrange(); }
    void arrange();
    /// How much larger each tier is on a window that has grown `grown` of the way from 9:16 to 9:20, or more.
    std::vector<float> growths(float grown) const;

    std::vector<Made> tiers_;
    std::vector<Node*> rails_;
    std::size_t railsBeside_;
    float railsRaised_;
};

}  // namespace pellow
