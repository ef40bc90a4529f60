#include "ui/home/HomeColumn.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Viewport.h"
#include "ui/kit/Look.h"

namespace pellow {
namespace {

/// The window whose height the parts have grown into as they were made to; past it, what a part that has stopped would
/// have taken goes to the others.
constexpr float FullyGrown = 2400;

}  // namespace

HomeColumn::HomeColumn(std::vector<Tier> tiers, std::vector<Node*> rails, std::size_t railsBeside, float railsRaised)
    : rails_(std::move(rails)), railsBeside_(railsBeside), railsRaised_(railsRaised) {
    for (Tier& tier : tiers) {
        const Vec2 size = tier.parts.front()->size();
        tiers_.push_back({std::move(tier), size});
    }
}

std::vector<float> HomeColumn::growths(float grown) const {
    std::vector<float> growths;
    // Past a 9:20 window the parts go on taking as much of it, and what those that are fully grown would take is
    // shared by the others, as long as they may grow.
    float more = 0;
    for (const auto& [tier, size] : tiers_) {
        growths.push_back(std::min(1 + tier.growth * std::min(grown, 1.0F), tier.most));
        more += size.y * tier.growth * std::max(grown - 1, 0.0F);
    }
    while (more > 0.5F) {
        float growing = 0;
        for (std::size_t i = 0; i < tiers_.size(); ++i) {
            if (growths[i] < tiers_[i].tier.most) {
                growing += tiers_[i].size.y;
            }
        }
        if (growing == 0) {
            break;
        }
        const float step = more / growing;
        for (std::size_t i = 0; i < tiers_.size(); ++i) {
            const float before = growths[i];
            growths[i] = std::min(before + step, tiers_[i].tier.most);
            more -= (growths[i] - before) * tiers_[i].size.y;
        }
    }
    return growths;
}

void HomeColumn::arrange() {
    const float height = engine().canvas().height();
    const float spare = std::max(height - Viewport::ReferenceSize.y, 0.0F);
    const std::vector<float> growth = growths(spare / (FullyGrown - Viewport::ReferenceSize.y));

    float taken = 0;
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        taken += tiers_[i].size.y * (growth[i] - 1);
    }
    const float left = std::max(spare - taken, 0.0F);

    float depth = kit::HeaderHeight;
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        const auto& [tier, size] = tiers_[i];
        depth += tier.gap + (i + 1 == tiers_.size() ? left : 0);
        const float middle = depth + size.y * growth[i] / 2;
        depth += size.y * growth[i];
        for (Node* part : tier.parts) {
            part->setAnchor({part->anchorMin().x, 1 - middle / height});
            switch (tier.grows) {
                case Grows::Taller:
                    part->setHeight(size.y * growth[i]);
                    break;
                case Grows::Larger:
                    part->setSize(size * growth[i]);
                    break;
                case Grows::Scaled:
                    part->setScale(growth[i]);
                    break;
            }
        }
        if (i == railsBeside_) {
            const float railsMiddle = middle - railsRaised_ * growth[i];
            for (Node* rail : rails_) {
                rail->setAnchor({rail->anchorMin().x, 1 - railsMiddle / height});
            }
        }
    }
}

}  // namespace pellow
