#pragma once

#include "ui/shell/dialogs/StandardDialog.h"
#include "ui/shell/records/Ads.h"

namespace pellow {

class Prize;

/// Tells a player who had run out of levels that there are more.
class NewLevelsScreen : public StandardDialog<NewLevelsScreenData> {
    void build() override;
    void Init(const NewLevelsScreenData& data) override;
    void OnBtnBack() override { pop(false); }

    void OnPlayBtnClick() { pop(true); }
    void pop(bool showLevels);

    Callback<bool> onPop_;
};

/// Says what the special offer's video pays, and leads to it.
class OfferScreen : public StandardDialog<offerScreenData> {
    void build() override;
    void Init(const offerScreenData& data) override;
    void OnBtnBack() override;
    void CleanUp() override;

    void OnBtnOfferClcik();
    void pop();

    Prize* prize_ = nullptr;
    Callback<> onPop_;
};

}  // namespace pellow
