#pragma once

#include <string>
#include <utility>

#include "base/Signal.h"

namespace pellow {

enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

/// The back key, typing and the clipboard.
class Keyboard {
public:
    /// The key is delivered at the end of the next frame's updates.
    void pressBack() { backPending_ = true; }
    /// Pasted text arrives here too.
    void type(const std::string& text) { onText.emit(text); }
    void press(Key key) { onKey.emit(key); }

    /// Whether an input is waiting for text.
    bool typing() const { return onText.hasListeners(); }

    /// Keeps the back key from `onBack` until the owner goes or is renewed, and calls `instead`: for whatever covers
    /// the whole game. The latest one wins.
    void interceptBack(const Owner& owner, std::function<void()> instead);

    void setClipboard(const std::string& text);
    /// What the game last copied.
    const std::string& clipboard() const { return clipboard_; }

    Signal<> onBack;
    Signal<const std::string&> onText;
    Signal<Key> onKey;
    /// For the window, which passes the text on to the desktop.
    Signal<const std::string&> onCopy;

private:
    friend class Engine;
    void deliverBack();

    bool backPending_ = false;
    std::vector<Callback<>> interceptors_;
    std::string clipboard_;
};

}  // namespace pellow
