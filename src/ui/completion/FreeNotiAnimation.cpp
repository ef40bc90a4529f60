#include "ui/completion/FreeNotiAnimation.h"

#include "engine/motion/Tween.h"
#include "model/Utillites.h"
#include "services/ads/AdsManager.h"
#include "ui/kit/Gauges.h"
#include "ui/kit/SwingPath.h"

namespace pellow {
namespace {

constexpr Seconds TimeRotation = 1.4s;
constexpr Seconds TimeMove = 1.3s;
constexpr float Angle = 15;

}  // namespace

void FreeNotiAnimation::onCreate() {
    freeRect_ = &node().addChild("Free").setActive(false);
    kit::chip(*freeRect_, "FREE", kit::Red.face);
}

bool FreeNotiAnimation::checkVideoAdAndShowFree() {
    if (AdsManager::instance().isRewardedVideoAvailable() && Utillites::isInternetAvailable()) {
        return runNotiAnim();
    }
    stopAnim();
    return false;
}

bool FreeNotiAnimation::runNotiAnim() {
    if (!std::exchange(isAnimRunning_, true)) {
        freeOrgRotation_ = freeRect_->setActive(true).rotation();
        startAnim();
    }
    return true;
}

void FreeNotiAnimation::startAnim() {
    if (pointsPositive_.empty()) {
        setPoints({0, -10}, 16, 3);
    }
    freeRect_->setPosition(pointsPositive_.front());
    runAnim();
}

void FreeNotiAnimation::runAnim() {
    if (isAnimRunning_) {
        tween(*freeRect_).moveAlong(pointsPositive_, TimeMove);
    }
    tween(*freeRect_).rotateTo(Angle, TimeRotation).onComplete([this] { swingBack(); });
}

void FreeNotiAnimation::swingBack() {
    if (!pointsNegative_.empty()) {
        tween(*freeRect_).moveAlong(pointsNegative_, TimeMove);
    }
    tween(*freeRect_).rotateTo(-Angle, TimeRotation).onComplete([this] { runAnim(); });
}

void FreeNotiAnimation::stopAnim() {
    if (std::exchange(isAnimRunning_, false)) {
        cancelTweens(*freeRect_);
        freeRect_->setRotation(freeOrgRotation_).setPosition({});
    }
    freeRect_->setActive(false);
}

const std::vector<Vec2>& FreeNotiAnimation::setPoints(Vec2 org, int totalPoints, float div) {
    pointsPositive_ = kit::swingPath(org.x, totalPoints, div);
    pointsNegative_.assign(pointsPositive_.rbegin(), pointsPositive_.rend());
    return pointsPositive_;
}

}  // namespace pellow
