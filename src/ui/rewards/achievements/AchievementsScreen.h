#pragma once

#include "ui/kit/Kit.h"
#include "ui/shell/Screen.h"
#include "ui/shell/records/Rewards.h"

namespace pellow {

class AchComponentManager;
class Particles;
namespace rewards {
class HeldCount;
}  // namespace rewards

/// Lists the current goal of each chain of achievements and those that have been claimed, and pays a completed one its
/// hints.
class AchievementsScreen : public Screen<AchievementData> {
public:
    void OnBtnBack() override;
    /// Flies "+hints" from a point of the canvas to the hint counter. Touches are blocked until it lands.
    void showHintAnimation(int hints, Vec2 pos, Seconds duration = 1.5s);

private:
    void build() override;
    void setColorList();
    void applyTheme();
    void Init(const AchievementData& data) override;
    void CleanUp() override;

    /// Says so, and closes the screen, when the saved game refuses the list.
    void showAchievements();
    void leave();
    void selectTab(bool pending);
    void onBtnPending() { onTab(true); }
    void onBtnCompleted() { onTab(false); }
    void onTab(bool pending);
    void showPending();
    void showCompleted();
    /// Shows `emptyText` in place of a list without rows.
    void populateNewAchv(const std::vector<Achievement>& achvList, std::size_t firstColorIndex, const char* emptyText);

    void onBtnClaimClick(Achievement achv, int index);
    void endHintAnimation();

    kit::Tabs* tabs_ = nullptr;
    ScrollView* scrollRect_ = nullptr;
    kit::EmptyState* errorText_ = nullptr;
    Node* hints_ = nullptr;
    rewards::HeldCount* hintsCount_ = nullptr;
    Text* hintAdditionText_ = nullptr;
    Node* blockingPanel_ = nullptr;
    Particles* effects_ = nullptr;
    std::vector<AchComponentManager*> achvComponentList_;
    std::vector<Color> colorsList_;

    Callback<bool> onPop_;
    /// The pending list as it was last read.
    std::vector<Achievement> inCompleteAchvList_;
    bool isPendingSelected_ = true;
};

}  // namespace pellow
