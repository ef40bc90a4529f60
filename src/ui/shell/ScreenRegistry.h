#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Instance.h"
#include "ui/shell/Screen.h"

namespace pellow {

using ScreenFactory = std::function<std::unique_ptr<IScreen>()>;

/// How one kind of screen is made and how it behaves on the stack. The flags come from ScreenTable.cpp.
struct ScreenRegistryRow {
    ScreenType type{};
    /// Empty until the screen's feature has added it.
    ScreenFactory obj;
    /// Destroyed shortly after each closing, and made anew at the next opening.
    bool destroyIt = false;
    /// A dialog: it grows in, leaves at once, and the screen below stays in view.
    bool isSmallScreen = false;
    /// Appears shortly after the opening without moving, and leaves at once.
    bool animationOff = false;
    /// The advertising banner shows while it is on top.
    bool isBannerAdON = false;
    /// Stays where it is when a full screen covers it.
    bool ignoreOffscreening = false;

    /// Makes a record that shows the screen well, for the driver and the picture gallery.
    std::function<std::any()> sample;
    /// The number of the scene that the screen needs, if it needs one.
    std::optional<int> scene;
};

/// Knows every scene and screen. Each feature adds its own in one function, which the application calls:
///
///     void addGameScreens(ScreenRegistry& registry) {
///         registry.addScene(GameScenes::Game, "Game", [](Node& scene) { scene.add<GameUIManager>(); });
///         registry.add<Help>(ScreenType::Help, [] { return HelpData{"HELP", "Join the dots."}; });
///         registry.add<PauseScreen>(ScreenType::PauseScreen, GameScenes::Game);
///     }
class ScreenRegistry : public Instance<ScreenRegistry> {
public:
    ScreenRegistry();

    /// `build` fills a node that covers the canvas and lies behind every screen. The scene's ScreensManager exists by
    /// then.
    void addScene(int number, std::string name, std::function<void(Node& scene)> build);

    /// Adds the class T as the screen of this type. `sample` answers an init record; it may also prepare the game.
    template <class T>
    void add(ScreenType type, std::function<std::any()> sample, std::optional<int> scene = {}) {
        add(
            type, [] { return std::unique_ptr<IScreen>(std::make_unique<T>()); }, std::move(sample), scene);
    }
    /// The same, with a default record as the sample.
    template <class T>
    void add(ScreenType type, std::optional<int> scene = {}) {
        add<T>(
            type, [] { return std::any(typename T::Record{}); }, scene);
    }
    void add(ScreenType type, ScreenFactory factory, std::function<std::any()> sample, std::optional<int> scene = {});

    /// One for every ScreenType, in the order of their values.
    const std::vector<ScreenRegistryRow>& rows() const { return rows_; }
    /// Throws for a value that is no ScreenType.
    ScreenRegistryRow& row(ScreenType type);

    /// The reverse of `screenName`.
    static std::optional<ScreenType> typeNamed(std::string_view name);

private:
    std::vector<ScreenRegistryRow> rows_;
};

}  // namespace pellow
