#pragma once

#include <vector>

#include "ui/kit/Gauges.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Account.h"

namespace pellow {

class CheckedInput;

/// Lets a guest choose a name and one of the game's avatars. Nothing is stored until both are confirmed.
class NameAndAvatarSelectionScreen : public Screen<NameAndAvatarSelectionScreenData> {
    void build() override;
    void Init(const NameAndAvatarSelectionScreenData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;

    void select(int index, float scale, Seconds time);
    void onBtnOkClick();
    void pop();

    Node* dialogBox_ = nullptr;
    CheckedInput* inputField_ = nullptr;
    std::vector<kit::Avatar*> avatarObjs_;

    Callback<> onPop_;
    int avatarIndex_ = 0;
};

}  // namespace pellow
