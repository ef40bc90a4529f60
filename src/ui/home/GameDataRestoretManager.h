#pragma once

#include "base/Callback.h"
#include "engine/scene/Node.h"

namespace pellow {

struct UserDataRestoreDef;

/// A gift button that shows when support has granted the signed-in player a restore, and reports each granted item.
class GameDataRestoretManager : public Component {
public:
    /// `applied` lets the scene show the new coins and progress.
    explicit GameDataRestoretManager(Callback<> applied) : applied_(std::move(applied)) {}

private:
    void onCreate() override;
    void onStart() override;
    void onBtnGiftClick();
    void giftConfirmationCallback(int status, const UserDataRestoreDef* grant);
    void finish();

    Callback<> applied_;
    Node* giftBtn_ = nullptr;
};

}  // namespace pellow
