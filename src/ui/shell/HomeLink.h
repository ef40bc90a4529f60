#pragma once

#include "base/Instance.h"

namespace pellow {

class Node;

/// What the screens that open over Home may ask of it. `HomeLink::find()` is null in every other scene.
class HomeLink : public Instance<HomeLink> {
public:
    /// Slides the tab bar in or out. It stays out while More games or a ColorRace screen is open.
    virtual void ToogleBottomBar(bool visible) = 0;
    /// Brings the Play button's caption up to date.
    virtual void SetUserLevelTxt() = 0;

    /// Everything of Home but the tab bar.
    virtual Node& homePanel() const = 0;
    virtual Node& bottomBar() const = 0;

protected:
    ~HomeLink() = default;
};

/// Shows or hides Home's tab bar; does nothing in any other scene.
inline void ToogleFooter(bool isVisible) {
    if (HomeLink* home = HomeLink::find()) {
        home->ToogleBottomBar(isVisible);
    }
}

}  // namespace pellow
