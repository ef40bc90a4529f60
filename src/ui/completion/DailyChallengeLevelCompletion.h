#pragma once

#include "ui/completion/LevelRewardScreen.h"

namespace pellow {

/// Follows a solved level of a daily challenge or a tournament, and goes on to the next level of that set.
class DailyChallengeLevelCompletion : public LevelRewardScreen {
public:
    /// Leaves without paying.
    void OnBtnBack() override;

private:
    void buildExtras(const Slots& slots) override;
    void Init(const LevelCompletionData& data) override;
    void onCounted() override;

    static void onBtnReviewClick();
    void onBtnShareClick() const;
    void onBtnOptionalShareClick() override;
    void OpenFacebookPage() const;
};

}  // namespace pellow
