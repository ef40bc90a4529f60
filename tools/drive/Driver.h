#pragma once

#include <optional>
#include <stdexcept>

#include "app/Application.h"
#include "base/Clock.h"

namespace pellow {

/// A command could not be carried out.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game with no window, on a virtual clock, through the same input as a player. Positions are window
/// pixels from the top left. What cannot be done throws DriverError.
class Driver {
public:
    static constexpr Seconds FrameTime{1.0 / 60};
    /// How long the `until` commands wait.
    static constexpr Seconds Patience = 60s;

    explicit Driver(ApplicationOptions options, DateTime utcNow = DateTime(2026, 3, 2, 9));

    // The game's life

    bool running() const { return application_.has_value(); }
    /// As closing the window does.
    void quit();
    /// Quits if need be, and starts again on the same data folder.
    void restart();
    /// As reinstalling the game does: quits, removes what the game keeps of its player in the data folder, and starts
    /// a new player. The settings, the downloaded content and the services' shared files stay.
    void reinstall();
    VirtualClock& clock() { return clock_; }
    /// The exceptions that have escaped a handler, routine or tween, over all restarts.
    int errors() const;

    // Time

    void frame();
    void wait(Seconds length);
    /// `what` names the condition in the error.
    void until(const std::function<bool()>& condition, std::string_view what);
    void untilScene(std::string_view name);
    /// Until the screen is open and has come to rest.
    void untilScreen(std::string_view type);
    void untilText(std::string_view text);
    void untilTappable(std::string_view what);
    /// Until the splash has handed over to a scene.
    void awaitStartUp();
    /// Until a level's dots have appeared.
    void untilBoardReady();
    void background(Seconds length);

    // Looking

    std::string scene() const;
    /// Bottom first.
    std::vector<std::string> screens() const;
    bool isOpen(std::string_view type) const;
    /// Whether a text in the window holds this.
    bool shows(std::string_view text) const;
    bool canTap(std::string_view what) const;
    void shot(const Path& file);

    // Input

    /// The tappable node with this name or caption.
    void tap(std::string_view what);
    void tapAt(Vec2 pixel);
    void down(Vec2 pixel);
    void move(Vec2 pixel);
    void up();
    void drag(Vec2 from, Vec2 to, Seconds length);
    void wheel(Vec2 pixel, float notches);
    /// Scrolls the list that holds the node with this name or text until it is in view.
    void scrollTo(std::string_view what);
    /// Drags through the centres of these cells of the board.
    void stroke(const std::vector<int>& cells, Seconds step = 0.15s);
    /// Draws the lines of the level's stored solution.
    void solve(Seconds step = 0.15s);
    void back();
    /// While on, every full-screen ad is watched until it has earned its reward, if any, and then closed.
    void watchAds(bool on) { watchesAds_ = on; }
    /// Into the focused input.
    void type(const std::string& text);
    /// "Enter", "Backspace" and so on.
    void key(std::string_view name);

    // Short cuts that a player does not have

    /// Holds over restarts.
    void set(const std::string& assignment);
    void resize(Vec2 windowSize);
    void load(std::string_view scene);
    /// Goes straight to this level of the campaign.
    void level(int levelNo);
    /// Stores the first levels as completed, without their rewards.
    void complete(int levels);
    /// Pushes a screen with its sample record.
    void open(std::string_view type);

private:
    void requireRunning() const;
    void closeWatchedAd();

    ApplicationOptions options_;
    VirtualClock clock_;
    std::optional<Application> application_;
    int earlierErrors_ = 0;
    bool watchesAds_ = false;
    Seconds adShownFor_{};
};

}  // namespace pellow
