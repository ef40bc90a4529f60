#pragma once

#include "base/Instance.h"
#include "base/Signal.h"
#include "engine/scene/Node.h"

namespace pellow {

class ListViewZembraItemComponent;

/// Drops the current in-app notification in from the top of a node that covers the canvas, for its show time or until
/// it is tapped.
class InGameNotificationManager : public Component, public Instance<InGameNotificationManager> {
public:
    void loadNotification();
    void onClickPanel();

    /// The banner is leaving, or there was nothing to show.
    Signal<> hideNowCallback;

private:
    void onCreate() override;
    Routine hideAfter(Seconds waitTime);
    void hideNow();

    Node* panel_ = nullptr;
    ListViewZembraItemComponent* list_ = nullptr;
};

}  // namespace pellow
