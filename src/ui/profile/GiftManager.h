#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Offers a signed-in player the restore that support has granted them, and applies it. It belongs on a node that stays
/// active while its button is hidden.
class GiftManager : public Component {
public:
    explicit GiftManager(Node& giftBtn) : giftBtn_(giftBtn) {}

    /// Shows the button once the cloud has said that a grant is waiting.
    void init();
    void DeactivateGiftBtn() { giftBtn_.setActive(false); }
    void OnBtnGiftClick();

private:
    Routine restore();

    Node& giftBtn_;
    RoutineHandle restoring_;
};

}  // namespace pellow
