#pragma once

#include "drive/Sight.h"
#include "engine/scene/Engine.h"
#include "model/Globals.h"
#include "play/PlayTest.h"
#include "services/AppManager.h"
#include "store/DatabaseManager.h"
#include "ui/shell/ScreensManager.h"

namespace pellow::test {

/// For the screens that pay and charge.
class RewardsTest : public PlayTest {
protected:
    static UserProfile stored() { return *DatabaseManager::instance().GetUserProfile(); }
    static void setCoins(int coins) { AppManager::instance().giveCurrency(coins - stored().coins); }

    template <class T>
    static T& screen(ScreenType type) {
        return dynamic_cast<T&>(*ScreensManager::instance().screen(type));
    }

    /// Taps the place of a button on several frames in a row, whatever comes to lie there meanwhile.
    void hammer(std::string_view what) {
        game().untilTappable(what);
        const Vec2 point = findTapPoint(what).value();
        for (int taps = 0; taps < 8; ++taps) {
            game().tapAt(point);
        }
    }

    void untilClosed(std::string_view type) {
        game().until([&] { return !game().isOpen(type); }, "the screen to close");
    }
};

}  // namespace pellow::test
