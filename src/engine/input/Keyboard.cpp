/*
 * Holds a back press until deliverBack, which gives it to the newest living interceptor, or to
 * onBack if there is none.
 */
#include "engine/input/Keyboard.h"

namespace pellow {

void Keyboard::interceptBack(const Owner& owner, std::function<void()> instead) {
    std::erase_if(interceptors_, [](const auto& interceptor) { return !interceptor; });
    interceptors_.emplace_back(owner, std::move(instead));
}

void Keyboard::setClipboard(const std::string& text) {
    clipboard_ = text;
    onCopy.emit(text);
}

void Keyboard::deliverBack() {
    // Cleared before any callback runs, so a press made inside one waits for the next delivery.
    if (!std::exchange(backPending_, false)) {
        return;
    }
    std::erase_if(interceptors_, [](const auto& interceptor) { return !interceptor; });
    if (interceptors_.empty()) {
        onBack.emit();
    } else {
        guarded("the back key", interceptors_.back());
    }
}

}  // namespace pellow
