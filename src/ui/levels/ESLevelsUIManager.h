#pragma once

#include "base/Instance.h"
#include "ui/levels/LevelBrowserScene.h"

namespace pellow {

class LevelsPage;

/// The level browser of the scene "LevelsEnhancedScroller". However many stages there are, it has cells only for the
/// two that can be in view, and refills them as the player turns the pages.
class ESLevelsUIManager : public LevelBrowserScene, public Instance<ESLevelsUIManager> {
public:
    ESLevelsUIManager() : LevelBrowserScene(0) {}

private:
    void showPages() override;
    void jumpToPage(int pageNo) override;

    void measurePageWidth();
    void onScrolled();
    void GetCellView(int pageNo);
    LevelsPage& freeCell();
    void onPageSettled(int pageNo);

    std::vector<LevelsPage*> cells_;
    Node* stagesLockedCell_ = nullptr;
    /// While a jump is under way, the pages that fly past do not change the banner.
    RoutineHandle jump_;
};

}  // namespace pellow
