#pragma once

#include <functional>

#include "engine/input/Touchable.h"

namespace pellow {

/// Runs an action when it is tapped, and shrinks a little while it is held.
class Button : public Touchable {
public:
    explicit Button(std::function<void()> action = {}) : action_(std::move(action)) {}

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    bool tappable() const override { return interactable(); }

protected:
    void onCreate() override;
    void onDisable() override { setHeld(false); }

private:
    virtual void showHeld(bool held);
    void setHeld(bool held);

    std::function<void()> action_;
    bool held_ = false;
    Vec2 restScale_;
    Vec2 heldScale_;
};

/// A button that is on or off, and flips when it is tapped.
class Toggle : public Button {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    bool isOn() const { return on_; }
    /// Shows the value without raising `onChanged`.
    void setOn(bool on);

    Signal<bool> onChanged;

protected:
    void onCreate() override;

private:
    virtual void showValue(bool /*animated*/) {}

    bool on_;
};

}  // namespace pellow
