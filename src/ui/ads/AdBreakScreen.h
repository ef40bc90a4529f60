#pragma once

#include "ui/shell/Screen.h"
#include "ui/shell/records/Ads.h"

namespace pellow {

class Text;

/// Announces an ad break in the middle of a level, and starts its interstitial. It pays nothing.
class AdBreakScreen : public Screen<AdBreakScreenData> {
    void build() override;
    void Init(const AdBreakScreenData& data) override;

    void onBtnOk() { OnBtnBack(); }
    void onAdbreakInterstitialClosed();
    void pop();

    Text* diamondsQtyText_ = nullptr;
    Text* diamondsinfoText_ = nullptr;
    Callback<> onPop_;
};

}  // namespace pellow
