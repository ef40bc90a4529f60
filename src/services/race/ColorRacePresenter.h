#pragma once

namespace pellow {

/// What the event's services ask of the screens, which lie in a layer that they cannot see.
class ColorRacePresenter {
public:
    enum class OptIn { Join, Retry, Replay };

    virtual ~ColorRacePresenter() = default;

    /// Whether the scene can open screens at all.
    virtual bool hasScreens() const = 0;
    /// Home's panel is up with no screen over it, and one could be opened.
    virtual bool isHomeIdle() const = 0;
    virtual bool isResultPresenting() const = 0;

    virtual void showOptIn(OptIn face) = 0;
    virtual void showBoard() = 0;
    virtual void showResult() = 0;
    virtual void showStore() = 0;
};

}  // namespace pellow
