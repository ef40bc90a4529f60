#include "ui/home/HomeColumn.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Viewport.h"
#include "ui/kit/Look.h"

namespace pellow {
namespace {

/// The window whose height the parts have fully grown into; a taller one only widens the gaps.
constexpr float FullyGrown = 2400;

}  // namespace

HomeColumn::HomeColumn(std::vector<Tier> tiers, std::vector<Node*> rails, std::size_t railsBeside, float railsRaised)
    : rails_(std::move(rails)), railsBeside_(railsBeside), railsRaised_(railsRaised) {
    for (Tier& tier : tiers) {
        const Vec2 size = tier.parts.front()->size();
        tiers_.push_back({std::move(tier), size});
    }
}

void HomeColumn::arrange() {
    const float height = engine().canvas().height();
    const float spare = std::max(height - Viewport::ReferenceSize.y, 0.0F);
    const float grown = std::min(spare / (FullyGrown - Viewport::ReferenceSize.y), 1.0F);

    std::vector<float> growths;
    float taken = 0;
    for (const auto& [tier, size] : tiers_) {
        growths.push_back(1 + tier.growth * grown);
        taken += size.y * (growths.back() - 1);
    }
    const float share = std::max(spare - taken, 0.0F) / static_cast<float>(tiers_.size());

    float depth = kit::HeaderHeight;
    for (std::size_t i = 0; i < tiers_.size(); ++i) {
        const auto& [tier, size] = tiers_[i];
        const float growth = growths[i];
        depth += tier.gap + share;
        const float middle = depth + size.y * growth / 2;
        depth += size.y * growth;
        for (Node* part : tier.parts) {
            part->setAnchor({part->anchorMin().x, 1 - middle / height});
            switch (tier.grows) {
                case Grows::Taller:
                    part->setHeight(size.y * growth);
                    break;
                case Grows::Larger:
                    part->setSize(size * growth);
                    break;
                case Grows::Scaled:
                    part->setScale(growth);
                    break;
            }
        }
        if (i == railsBeside_) {
            const float railsMiddle = middle - railsRaised_ * growth;
            for (Node* rail : rails_) {
                rail->setAnchor({rail->anchorMin().x, 1 - railsMiddle / height});
            }
        }
    }
}

}  // namespace pellow
