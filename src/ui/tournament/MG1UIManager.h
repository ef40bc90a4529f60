#pragma once

#include "base/Instance.h"
#include "ui/tournament/MiniGameScene.h"

namespace pellow {

class MG1Core;

/// The scene of the number-order game, around its board. It pauses when the window loses the focus.
class MG1UIManager : public MiniGameScene, public Instance<MG1UIManager> {
public:
    void onLevelCompletion(int seconds, int moves);
    void onBtnBackGameClick() override;
    /// Shows the card that holds the message and the board's tiles while there are tiles, which take this room, `above`
    /// under the top of theirs. The message heads them.
    void frameBoard(Vec2 tilesSize, float above);

private:
    void onCreate() override;
    void onStart() override;
    void onFocus(bool focused) override;
    void applyTheme(const Theme& theme) override;

    Box* frame_ = nullptr;
    Text* levelMsg_ = nullptr;
    MG1Core* core_ = nullptr;
};

}  // namespace pellow
