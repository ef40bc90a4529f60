/*
 * Reads and writes the navigation fields held in the globals, and asks the engine to change
 * scenes. Targets, ways back and landings wait there until a later scene reads them, while hopTo
 * and goTo record the next scene's name before they load. Leaving a level marks the board as the
 * previous scene, and cameFromLevel later tests that mark and replaces it.
 */
#include "services/levels/Navigation.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "model/Globals.h"

namespace pellow {

const UINavigationInfo& Navigation::target() {
    return globals().uiTarget;
}

const UINavigationInfo& Navigation::previous() {
    return globals().uiPrevious;
}

const std::string& Navigation::returnPoint() {
    return globals().previousScene;
}

void Navigation::aimAt(int sceneIndex, std::optional<int> screen) {
    UINavigationInfo& target = globals().uiTarget;
    target.sceneIndex = sceneIndex;
    // Without a screen the old number stays, even when the scene changes.
    target.screen = screen.value_or(target.screen);
}

void Navigation::aimAt(const UINavigationInfo& target, const UINavigationInfo& previous) {
    globals().uiTarget = target;
    globals().uiPrevious = previous;
}

void Navigation::comeBackTo(int sceneIndex, std::optional<int> screen) {
    UINavigationInfo& previous = globals().uiPrevious;
    previous.sceneIndex = sceneIndex;
    previous.screen = screen.value_or(previous.screen);
}

void Navigation::comeBackTo(const UINavigationInfo& previous) {
    globals().uiPrevious = previous;
}

void Navigation::aimBack() {
    // Takes over the scene and the screen only; the friend and the pack stay as they are until
    // aimAtPreviousPack copies them.
    aimAt(previous().sceneIndex, previous().screen);
}

void Navigation::choosePack(std::string packId, std::optional<std::string> friendId) {
    Globals& game = globals();
    if (friendId) {
        // The assignment runs from the right: the way back takes the moved string, and the target
        // copies it from there.
        game.uiTarget.selectedFriendId = game.uiPrevious.selectedFriendId = std::move(*friendId);
    }
    game.uiTarget.selectedPackId = game.uiPrevious.selectedPackId = std::move(packId);
}

void Navigation::aimAtPreviousPack(bool withFriend) {
    Globals& game = globals();
    if (withFriend) {
        game.uiTarget.selectedFriendId = game.uiPrevious.selectedFriendId;
    }
    game.uiTarget.selectedPackId = game.uiPrevious.selectedPackId;
}

void Navigation::chooseTournament(int tourId) {
    globals().uiTarget.tournamentId = tourId;
}

namespace {

constexpr auto Board = "Game";

void comeFrom(std::optional<std::string> from) {
    if (from) {
        globals().previousScene = std::move(*from);
    }
}

}  // namespace

void Navigation::hopTo(std::string scene, std::optional<std::string> from) {
    comeFrom(std::move(from));
    globals().nextScene = std::move(scene);
    engine().loadScene(GameScenes::Empty);
}

void Navigation::goTo(std::string scene, std::optional<std::string> from) {
    comeFrom(std::move(from));
    // Copied and not moved, since the load on the next line still needs the name.
    globals().nextScene = scene;
    engine().loadScene(scene);
}

void Navigation::leaveLevel() {
    globals().previousScene = Board;
}

bool Navigation::cameFromLevel(std::string here) {
    if (globals().previousScene != Board) {
        return false;
    }
    // With a `here` other than the board, this makes the next call answer false.
    globals().previousScene = std::move(here);
    return true;
}

const std::string& Navigation::nextScene() {
    return globals().nextScene;
}

void Navigation::landOn(std::string scene, std::string panel, std::string parameter) {
    Globals& game = globals();
    game.targetScene = std::move(scene);
    game.targetPanel = std::move(panel);
    game.panelParam1 = std::move(parameter);
}

const std::string& Navigation::landingScene() {
    return globals().targetScene;
}

std::optional<Navigation::Landing> Navigation::takeLanding(std::string_view scene) {
    Globals& game = globals();
    // A landing meant for another scene is left in place: one set for scene A survives a call for
    // scene B, and is handed out when A asks.
    if (game.targetPanel.empty() || game.targetScene != scene) {
        return std::nullopt;
    }
    game.targetScene.clear();
    return Landing{std::exchange(game.targetPanel, {}), std::exchange(game.panelParam1, {})};
}

}  // namespace pellow
