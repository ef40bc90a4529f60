/*
 * Keeps a coin that starts out hidden, and lays its swing path on creation so that the path is
 * ready before the animation is started.
 */
#include "ui/home/VideoBadge.h"

#include "engine/widgets/Image.h"

namespace pellow {

void VideoBadge::onCreate() {
    node().setSize({56, 56}).setActive(false).add<Image>("coin");
    getPoints3({}, 16, 2);
}

void VideoBadge::freeHintAnim() {
    swing_.start(node());
}

void VideoBadge::stopFreeHintAnim() {
    swing_.stop(node());
}

const std::vector<Vec2>& VideoBadge::getPoints3(Vec2 origin, int totalPoints, float div) {
    return swing_.setPath(origin, totalPoints, div);
}

}  // namespace pellow
