/*
 * Collects rewards that no screen has shown and tells them in one toast, once when a readable
 * scene starts and again whenever LevelEnd signals a new one.
 */
#include "ui/shell/RewardNotice.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "engine/scene/Engine.h"
#include "model/Codes.h"
#include "services/AppManager.h"
#include "services/levels/LevelEnd.h"
#include "ui/shell/Toast.h"

namespace pellow {

void RewardNotice::onCreate() {
    node().stretch().setTouchable(false);
    toast_ = &node().spawn<Toast>("Toast");
}

void RewardNotice::onStart() {
    // The splash and the scene between two scenes go before the player can read anything.
    if (engine().sceneNumber() == GameScenes::Splash || engine().sceneNumber() == GameScenes::Empty) {
        return;
    }
    LevelEnd::instance().onUnseenReward.connect(*this, [this] { tell(); });
    // Rewards that were waiting before this scene connected bring no new signal here, so they are
    // fetched by hand.
    tell();
}

void RewardNotice::tell() {
    std::vector<std::string> lines;
    for (const LevelEnd::UnseenReward& reward : LevelEnd::instance().takeUnseenRewards()) {
        lines.push_back(fmt::format("Stage {} reward: +{} coins", reward.stageNo, reward.coins));
    }
    if (!lines.empty()) {
        // Several rewards share one toast, a line each, such as "Stage 3 reward: +50 coins".
        toast_->show(join(lines, "\n"));
    }
}

}  // namespace pellow
