#include "ui/home/VideoBadge.h"

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "ui/kit/SwingPath.h"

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
    tween(node()).moveAlong(leftward ? pointsPositive_ : pointsNegative_, timeMove).ambient();
    tween(node()).rotateTo(leftward ? angle : -angle, timeRotation).ambient().onComplete([this, leftward] {
        swing(!leftward);
    });
}

void VideoBadge::stopFreeHintAnim() {
    cancelTweens(node());
    node().setRotation(videoAdNotiOrgRotation_).setPosition({}).setActive(false);
}

const std::vector<Vec2>& VideoBadge::getPoints3(Vec2 origin, int totalPoints, float div) {
    pointsPositive_ = kit::swingPath(origin.x, totalPoints, div);
    pointsNegative_.assign(pointsPositive_.rbegin(), pointsPositive_.rend());
    return pointsPositive_;
}

}  // namespace pellow
