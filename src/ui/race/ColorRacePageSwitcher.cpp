/*
 * Moves between pages by running one coroutine at a time, whose handle is changing_. Switch,
 * SetImmediate and onDisable stop that coroutine before they touch a page, so two changes never
 * work on the pages at once. Overlay fades run apart from it, and their handles are not kept.
 */
#include "ui/race/ColorRacePageSwitcher.h"

#include "ui/race/Timing.h"

namespace pellow {
namespace {

constexpr Seconds FadeOut = 0.14s;
constexpr Seconds FadeIn = 0.2s;
constexpr Seconds OverlayFade = 0.16s;

void run(const ColorRacePageSwitcher::Action& action) {
    if (action) {
        action();
    }
}

Routine fadeTo(Node* page, float alpha, Seconds length) {
    // Starting from the present alpha lets a page caught halfway through a fade go on from there
    // without a jump.
    const float from = page->alpha();
    for (Progress t(length); co_await t.step();) {
        page->setAlpha(lerp(from, alpha, t));
    }
}

}  // namespace

void ColorRacePageSwitcher::Switch(Node& page, Action onActivated, Action onComplete) {
    changing_.stop();
    Node* outgoing = std::exchange(current_, &page);
    // A page that is already current and active needs no fade, so both callbacks run before Switch
    // returns.
    if (outgoing == &page && page.active()) {
        SetImmediate(page);
        run(onActivated);
        run(onComplete);
    } else {
        changing_ = start(change(outgoing, &page, std::move(onActivated), std::move(onComplete)));
    }
}

void ColorRacePageSwitcher::SetImmediate(Node& page) {
    changing_.stop();
    hideAllBut(&page, nullptr);
    current_ = &page;
    Settle(page.setActive(true), 1, true);
}

void ColorRacePageSwitcher::Fade(Node& page, bool visible, Action onComplete) {
    if (visible || page.active()) {
        start(fadeOverlay(&page, visible, std::move(onComplete)));
    } else {
        run(onComplete);
    }
}

void ColorRacePageSwitcher::onDisable() {
    changing_.stop();
    for (Node* page : pages_) {
        // Undoes a half-finished fade without changing which pages are active.
        Settle(*page, 1, true);
    }
}

void ColorRacePageSwitcher::hideAllBut(const Node* kept, const Node* alsoKept) {
    for (Node* page : pages_) {
        if (page != kept && page != alsoKept) {
            Hide(*page);
        }
    }
}

Routine ColorRacePageSwitcher::change(Node* outgoing, Node* incoming, Action onActivated, Action onComplete) {
    // Clears what a stopped change left behind. If A to B is cut short by C, A vanishes here at
    // once and B is the one that fades out.
    hideAllBut(incoming, outgoing);
    Settle(incoming->setActive(true), 0, false);
    run(onActivated);
    if (outgoing && outgoing != incoming && outgoing->active()) {
        outgoing->setTouchable(false);
        co_await fadeTo(outgoing, 0, FadeOut);
        Hide(*outgoing);
    }
    co_await fadeTo(incoming, 1, FadeIn);
    Settle(*incoming, 1, true);
    run(onComplete);
}

Routine ColorRacePageSwitcher::fadeOverlay(Node* page, bool visible, Action onComplete) {
    if (visible) {
        Settle(page->setActive(true), 0, true);
        co_await fadeTo(page, 1, OverlayFade);
    } else {
        page->setTouchable(false);
        co_await fadeTo(page, 0, OverlayFade);
        Hide(*page);
    }
    run(onComplete);
}

}  // namespace pellow
