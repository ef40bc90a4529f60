#pragma once

#include <string>

#include "ui/shell/Screen.h"
#include "ui/shell/records/Dev.h"

namespace pellow {

/// The developer's short cuts: any level, coins, ads, and previews of dialogs and screens with sample data.
class DevMenu : public Screen<DevMenuData> {
public:
    void CleanUp() override { onPop_ = {}; }
    void OnBtnBack() override;

private:
    void build() override;
    void Init(const DevMenuData& data) override { onPop_ = data.onPop; }
    void onBtnOpenLevel();
    void onOpenLevelInputDone(const std::string& input);
    void OpenLevel(int levelNo);
    void onBtnGDPR();
    void leave();

    Callback<> onPop_;
};

}  // namespace pellow
