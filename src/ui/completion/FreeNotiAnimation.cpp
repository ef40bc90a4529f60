/*
 * Swings a "FREE" badge along a path that is set on creation, and stops it when no rewarded video
 * can be shown.
 */
#include "ui/completion/FreeNotiAnimation.h"

#include "model/Utillites.h"
#include "services/ads/AdsManager.h"
#include "ui/kit/Gauges.h"

namespace pellow {

void FreeNotiAnimation::onCreate() {
    freeRect_ = &node().addChild("Free").setActive(false);
    kit::chip(*freeRect_, "FREE", kit::Red.face);
    setPoints({0, -10}, 16, 3);
}

// Needs both a loaded video and a connection. It checks only when called, so a caller must ask
// again after either changes.
bool FreeNotiAnimation::checkVideoAdAndShowFree() {
    if (AdsManager::instance().isRewardedVideoAvailable() && Utillites::isInternetAvailable()) {
        return runNotiAnim();
    }
    stopAnim();
    return false;
}

bool FreeNotiAnimation::runNotiAnim() {
    startAnim();
    return true;
}

void FreeNotiAnimation::startAnim() {
    swing_.start(*freeRect_);
}

void FreeNotiAnimation::runAnim() {
    startAnim();
}

void FreeNotiAnimation::stopAnim() {
    swing_.stop(*freeRect_);
}

const std::vector<Vec2>& FreeNotiAnimation::setPoints(Vec2 org, int totalPoints, float div) {
    return swing_.setPath(org, totalPoints, div);
}

}  // namespace pellow
