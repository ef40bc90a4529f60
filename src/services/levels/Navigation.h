#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/records/Session.h"

namespace pellow {

/// Where the player goes between scenes, and its one owner. The navigation of `Globals` keeps its names there
/// (`uiTarget`, `uiPrevious`, `previousScene`, `nextScene`, `targetScene`, `targetPanel` and `panelParam1`), and the
/// screens read it there, but only this writes it: a screen asks it to go somewhere. It has no state of its own.
class Navigation {
public:
    /// What the next scene opens on: its scene, its screen, and the friend, pack or tournament chosen.
    static const UINavigationInfo& target();
    /// Where the designer, the level browser and the tournament lead back to.
    static const UINavigationInfo& previous();
    /// The scene that the one being opened was left from: a level's return point while it is played.
    static const std::string& returnPoint();

    /// The next scene opens on this scene, and on this screen when one is given; the choices made stay.
    static void aimAt(int sceneIndex, std::optional<int> screen = std::nullopt);
    /// The next scene opens on this, and leads back to that.
    static void aimAt(const UINavigationInfo& target, const UINavigationInfo& previous);
    /// Back leads to this scene, and to this screen when one is given; the choices made stay.
    static void comeBackTo(int sceneIndex, std::optional<int> screen = std::nullopt);
    static void comeBackTo(const UINavigationInfo& previous);
    /// The next scene opens where Back leads.
    static void aimBack();
    /// A pack chosen, and the friend whose pack it is when one is given, for the next scene and for the way back.
    static void choosePack(std::string packId, std::optional<std::string> friendId = std::nullopt);
    /// The next scene opens on the pack that Back leads to, and on its friend too when `withFriend`.
    static void aimAtPreviousPack(bool withFriend);
    static void chooseTournament(int tourId);

    /// Changes to this scene by way of the scene "Empty", which then loads it. Given `from`, the scene that the player
    /// comes from as the next one sees it (`previousScene`, which a level browser reads to land on the page of the
    /// level just left); without it that stays as it was.
    static void hopTo(std::string scene, std::optional<std::string> from = std::nullopt);
    /// Changes to this scene at once, and tells the scene "Empty" where it leads, should it open on the way.
    static void goTo(std::string scene, std::optional<std::string> from = std::nullopt);
    /// The player leaves the level being played, for a scene that the caller loads or for the level that follows:
    /// where they go next sees them come from the board, "Game", unless that level's start names another way back.
    static void leaveLevel();
    /// Whether the player came to the scene `here` straight from a level, as the level browsers land on its page.
    /// That holds once: from then on they come from `here`.
    static bool cameFromLevel(std::string here);
    /// The scene that "Empty" leads to.
    static const std::string& nextScene();

    /// A panel to land on once this scene opens, as a notification names it, with its parameter.
    static void landOn(std::string scene, std::string panel, std::string parameter = {});
    /// The scene that the landing waits for; empty without one.
    static const std::string& landingScene();
    struct Landing {
        std::string panel;
        std::string parameter;
    };
    /// The landing's panel, once: the scene that it waits for has opened. None while no panel waits for `scene`.
    static std::optional<Landing> takeLanding(std::string_view scene);
};

}  // namespace pellow
