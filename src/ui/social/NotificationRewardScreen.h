#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Social.h"

namespace pellow {

/// Asks, once, whether the player would like notifications, before the system does.
class NotificationRewardScreen : public Screen<NotificationRewardScreenData> {
public:
    static constexpr int rewardQty = 300;

    /// Agrees, with a reward. No button offers it at present.
    void onNotificationAllow();
    void onNotificationDenied() { pop(false); }

private:
    void build() override;
    void Init(const NotificationRewardScreenData& data) override;
    void CleanUp() override { OnPop_ = {}; }
    void OnBtnBack() override;
    void onBtnNextClick();
    void pop(bool isAllow);

    Node* dialog_ = nullptr;
    Callback<bool> OnPop_;
};

}  // namespace pellow
