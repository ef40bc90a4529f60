#pragma once

#include "ui/kit/Gauges.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Account.h"

namespace pellow {

/// Covers a sign-in with a bar that follows its progress, until its opener closes it or the player gives up.
class FbLoader : public Screen<FbLoaderData> {
    void build() override;
    void Init(const FbLoaderData& data) override;
    void CleanUp() override;
    void OnBtnBack() override;
    void onFocus(bool focused) override { isPaused_ = !focused; }

    Routine syncProgress();
    void tick();
    void show(int percent);

    Text* titleText_ = nullptr;
    Text* progressText_ = nullptr;
    Text* percentageText_ = nullptr;
    Node* spinner_ = nullptr;
    kit::ProgressBar* fillImage_ = nullptr;

    Callback<bool> onPop_;
    bool isPaused_ = false;
    /// Kept from one opening to the next.
    int syncPercentage_ = 2;
};

}  // namespace pellow
