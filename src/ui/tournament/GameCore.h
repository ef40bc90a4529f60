#pragma once

#include <memory>
#include <optional>

#include "base/Instance.h"
#include "model/records/Levels.h"
#include "model/records/Social.h"
#include "puzzle/MazeTrail.h"
#include "ui/kit/Gauges.h"
#include "ui/tournament/MiniGameScene.h"

namespace pellow {

class MazeDemoHand;
class MazeView;

/// The scene of the maze. MazeTrail decides where a swipe, an undo or a hint leads; this plays the move out, and takes
/// no other until it has.
class GameCore : public MiniGameScene, public Instance<GameCore> {
public:
    void OnSwipeDetected(MazeSwipe direction);
    void onBtnUndoClick();
    void UseHint();
    void onBtnVideoAdClick();
    bool isLineAnimationFinished() const { return !animation_.running(); }

    void getBestScorersCallback(int status, const std::vector<LevelBestScorer>& scorers);
    static void printPath(std::string_view name, const std::vector<int>& path);

    std::optional<LevelBestScorer> globalBestScorer;
    std::optional<LevelBestScorer> friendBestScorer;

private:
    void onCreate() override;
    void onStart() override;
    void applyTheme(const Theme& theme) override;
    void onResize() override { keepButtonsByTheMaze(); }
    void buildButtons();
    /// Centres the maze and its buttons as a pair, with no more room between them than the board has above its
    /// boosters.
    void keepButtonsByTheMaze();

    bool setLevelData();
    bool canMove() const { return trail_ && !maze_->isGameFinished && isLineAnimationFinished(); }
    Routine updateAndAnimateLineData();
    Routine inactiveHintForXSec();
    Routine animateLine();
    void syncLinePointsWithData();
    void onLevelCompletion();
    int secondsPlayed() const;
    Routine udpateLevelTime();
    void openShop();
    void checkDemo();

    std::shared_ptr<LevelData> maze_;
    std::optional<MazeTrail> trail_;
    /// Becomes the trail once the wrong part has been taken back.
    std::vector<int> hintPath_;
    /// The trail as far as it has been drawn.
    std::vector<Vec2> linePoints_;
    RoutineHandle animation_;
    bool isDemoLevel_ = false;

    /// The play area behind the maze.
    Node* tray_ = nullptr;
    Node* gamePanel_ = nullptr;
    MazeView* view_ = nullptr;
    MazeDemoHand* demoHand_ = nullptr;
    Node* buttons_ = nullptr;
    Button* hintBtn_ = nullptr;
    kit::Badge* hintValue_ = nullptr;
    Node* videoAdBtn_ = nullptr;
};

}  // namespace pellow
