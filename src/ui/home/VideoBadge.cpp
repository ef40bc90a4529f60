#include "ui/home/VideoBadge.h"

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"

namespace pellow {
namespace {

constexpr Seconds timeMove = 1.3s;
constexpr Seconds timeRotation = 1.4s;
constexpr float angle = 15;

}  // namespace

void VideoBadge::onCreate() {
    node().setSize({56, 56}).setActive(false).add<Image>("coin");
    videoAdNotiOrgRotation_ = node().rotation();
    getPoints3({}, 16, 2);
}

void VideoBadge::freeHintAnim() {
    cancelTweens(node().setActive(true));
    swing(true);
}

void VideoBadge::swing(bool leftward) {
    tween(node()).moveAlong(leftward ? pointsPositive_ : pointsNegative_, timeMove);
    tween(node()).rotateTo(leftward ? angle : -angle, timeRotation).onComplete([this, leftward] { swing(!leftward); });
}

void VideoBadge::stopFreeHintAnim() {
    cancelTweens(node());
    node().setRotation(videoAdNotiOrgRotation_).setPosition({}).setActive(false);
}

const std::vector<Vec2>& VideoBadge::getPoints3(Vec2 origin, int totalPoints, float div) {
    pointsNegative_.clear();
    for (int k = 0; k < totalPoints / 2; ++k) {
        const float x = (origin.x + static_cast<float>(k + 1)) / div;
        pointsNegative_.insert(pointsNegative_.begin(), {-x, x * x});
        pointsNegative_.push_back({x, x * x});
    }
    pointsPositive_.assign(pointsNegative_.rbegin(), pointsNegative_.rend());
    return pointsPositive_;
}

}  // namespace pellow
