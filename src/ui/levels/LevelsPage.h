#pragma once

#include <functional>

#include "ui/kit/Buttons.h"
#include "ui/levels/LevelButton.h"
#include "ui/levels/LevelPages.h"

namespace pellow {

/// One stage of either level browser: its title, its leaderboard button and up to thirty levels. It can be refilled.
class LevelsPage : public Component {
public:
    static constexpr int pageRows = 5;  ///< The buttons in a row.
    static constexpr int pageCols = 6;  ///< The rows.

    LevelsPage(BrowserKind kind, std::function<void(int stageNo)> openLeaderboard)
        : kind_(kind), openLeaderboard_(std::move(openLeaderboard)) {}

    /// The page's levels must outlive it.
    void SetData(const LevelPage& page);
    /// A page has buttons only while it is in view, which it is not at first.
    void setInView(bool inView);
    int stageNo() const { return page_.stageNo; }
    void onStageLbClick() const { openLeaderboard_(stageNo()); }

    /// In the campaign, reverses the first five of every ten.
    static int getLevelButtonIndex(int levelNo);

private:
    void onCreate() override;
    void layout() override;
    /// Places the title and the levels, and the card around them.
    void placeParts();
    /// The rows of a page of `count` levels: a stage of the campaign always shows six.
    int rowCount(int count, int gamePlayMode) const;
    /// Where a button lies among `count`, from the middle of the grid: each row is centred.
    Vec2 buttonPosition(int index, int count) const;
    void fillButtons();
    std::string designedLevelId(int index) const;
    void applyTheme();

    BrowserKind kind_;
    std::function<void(int)> openLeaderboard_;
    LevelPage page_;
    bool inView_ = false;
    /// From one row's middle to the next.
    float rowPitch_ = 0;
    float arrangedHeight_ = 0;

    /// The card that holds the older browser's title and levels.
    Box* frame_ = nullptr;
    Text* stageNoText_ = nullptr;
    Node* leaderboardBtn_ = nullptr;
    Node* grid_ = nullptr;
    std::vector<LevelButton*> levelButtons_;
};

/// Fills the page that follows the last stage on show.
void buildStagesLockedPage(Node& page);

}  // namespace pellow
