#pragma once

#include "engine/widgets/Pager.h"
#include "ui/kit/Buttons.h"
#include "ui/levels/LevelPages.h"

namespace pellow {

class ListviewItem;

/// What the two level browsers share: the frame and its buttons, and the levels of the play mode as pages. They differ
/// in how those pages come onto the screen.
class LevelBrowserScene : public Component {
public:
    void onBtnFirstClick() { turnTo(1); }
    void onBtnLastClick() { turnTo(pages_.noOfPages()); }
    void onBtnCurrentClick() { turnTo(pages_.landingPage()); }
    void onBtnStageLBClick() { openStageLeaderboard(currentStage_); }
    void onBtnBackClick();

    const LevelPages& pages() const { return pages_; }
    /// The page in view.
    int currentStage() const { return currentStage_; }

protected:
    /// Where the player's rank row waits, below the screen.
    static constexpr Vec2 userRankDataDefaultPos{0, -400};

    explicit LevelBrowserScene(int firstStage) : currentStage_(firstStage) {}

    static int playMode();
    Pager& pager() const { return *pager_; }
    ListviewItem& userRankData() const { return *userRankData_; }
    /// Makes this the current stage, says so in the banner and puts the rank row away.
    void showStage(int stageNo);
    /// Whether some of this page shows.
    bool isInView(int pageNo) const;
    void openStageLeaderboard(int stageNo);

private:
    /// Called once, when the levels have been read and there are any.
    virtual void showPages() = 0;
    /// Glides to a page that exists.
    virtual void jumpToPage(int pageNo) = 0;

    void onCreate() override;
    void onStart() override;

    void buildBanner();
    void buildBottomButtons();
    void dropBanner();
    void loadLevels();
    /// Says so when the saved game refuses what the pages need.
    void buildPages();
    void readPages();
    void turnTo(int pageNo);

    LevelPages pages_;
    int currentStage_;
    bool isFbLogin_ = false;

    Node* topBanner_ = nullptr;
    Text* topBannerText_ = nullptr;
    Pager* pager_ = nullptr;
    Node* bottomBtns_ = nullptr;
    Node* emptyState_ = nullptr;
    ListviewItem* userRankData_ = nullptr;
};

}  // namespace pellow
