#pragma once

#include "ui/designer/DesignerScreens.h"

namespace pellow {

/// The designer's hub. It can open one of its lists over itself at once, which is how the player comes back to where
/// they were after a save or a play.
class LDMenu : public Screen<LDMenuData> {
    void build() override;
    void Init(const LDMenuData& data) override;
    void OnBtnBack() override;
    void CleanUp() override { onPop_ = {}; }

    void pop(bool designNew);
    void onBtnDesignLevelClick();
    void loadTargetScreen(int targetPanel, const std::string& packId, const std::string& friendId);
    void onFriendsPackPop();

    Callback<bool> onPop_;
};

}  // namespace pellow
