#pragma once

#include "engine/scene/Node.h"

namespace pellow {

class Text;

/// Fills a row with the player's own user id, which a tap copies, and a button that says what it is good for.
class UserIdCopyController : public Component {
public:
    void UpdateUserID();

private:
    void onCreate() override;
    void onBtnUserIdClick();
    void onBtnAboutClick();

    Text* userIdText_ = nullptr;
    Node* toast_ = nullptr;
};

}  // namespace pellow
