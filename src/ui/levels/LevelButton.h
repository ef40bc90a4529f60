#pragma once

#include <string>

#include "engine/widgets/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Text.h"
#include "model/records/Levels.h"

namespace pellow {

/// The two level browsers mark and bounce their buttons a little differently.
enum class BrowserKind { Scroller, Paged };

/// One level of a browser; a tap starts it. Its node is named "Level " and the number.
class LevelButton : public Button {
public:
    static constexpr float Size = 164;

    explicit LevelButton(BrowserKind kind) : kind_(kind) {}

    /// Puts the button at rest there, so that a reused one never keeps the bounce of another level.
    void SetHomePosition(Vec2 position);
    /// Moves the button there as it stands; a landing under way ends where it would.
    void moveHome(Vec2 position);
    /// `levelUUID` is the id of a designed level.
    void init(const LevelBrowser& level, bool isLastUnlocked, std::string levelUUID = {});
    void onBtnClick();

    bool isLastUnlocked() const { return isLastUnlocked_; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void showHeld(bool held) override;

    bool isLocked() const;
    bool isCurrent() const;
    void drawState(bool locked);
    void bounce();
    void applyTheme();

    BrowserKind kind_;
    LevelBrowser level_;
    std::string levelUUID_;
    bool isLastUnlocked_ = false;
    bool drawnLocked_ = true;
    Vec2 homePosition_;

    Box* edge_ = nullptr;
    Box* buttonImage_ = nullptr;
    Text* levelNoText_ = nullptr;
    Icon* ribbon_ = nullptr;
};

}  // namespace pellow
