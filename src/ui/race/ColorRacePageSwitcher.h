#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace pellow {

/// Shows one of several pages, fading from one to the next with input blocked meanwhile, and fades overlays over them.
/// The pages must live as long as it does.
class ColorRacePageSwitcher : public Component {
public:
    using Action = std::function<void()>;

    explicit ColorRacePageSwitcher(std::vector<Node*> pages) : pages_(std::move(pages)) {}

    /// `onActivated` runs while the page is still unseen, and `onComplete` when it has settled. Either may be empty.
    void Switch(Node& page, Action onActivated, Action onComplete);
    void SetImmediate(Node& page);
    /// For an overlay. It is no change of page, so neither of the above stops it.
    void Fade(Node& page, bool visible, Action onComplete = {});

    static void Settle(Node& page, float alpha, bool interactive) { page.setAlpha(alpha).setTouchable(interactive); }
    /// Leaves the page ready for its next showing.
    static void Hide(Node& page) { Settle(page.setActive(false), 1, true); }

private:
    void onDisable() override;

    void hideAllBut(const Node* kept, const Node* alsoKept);
    Routine change(Node* outgoing, Node* incoming, Action onActivated, Action onComplete);
    Routine fadeOverlay(Node* page, bool visible, Action onComplete);

    std::vector<Node*> pages_;
    Node* current_ = nullptr;
    RoutineHandle changing_;
};

}  // namespace pellow
