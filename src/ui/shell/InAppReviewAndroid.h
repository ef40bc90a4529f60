#pragma once

#include <optional>
#include <string>

#include "base/Instance.h"
#include "engine/scene/Component.h"

namespace pellow {

/// Opens the store's review sheet over the game, and the store's page when the sheet fails or does not appear. Only a
/// scene that asks for a rating by itself has one.
class InAppReviewAndroid : public Component, public Instance<InAppReviewAndroid> {
public:
    /// Gets the sheet ready for one showing. Only the first call counts.
    void initFlow();
    /// Does nothing unless the sheet is ready.
    void showNativeDialog();

private:
    void onCreate() override;
    void onFocus(bool focused) override;
    void openStoreUnlessShown();

    std::optional<std::string> reviewInfo_;
    bool requestSend_ = false;
    bool isWaitingForDialog_ = false;
    bool isDialogShown_ = false;
};

}  // namespace pellow
