#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "model/records/Profile.h"

namespace pellow {

/// Keeps the restore grants that were found in the cloud until they are applied.
class DataRestore : public Owner {
public:
    static constexpr int NotGranted = -100;
    static constexpr auto NoGrantMessage = "GetAndApplyUserGift:Rewards are null";

    /// A grant that holds only for the player it was fetched for: signing in or out leaves it behind.
    class Kept {
    public:
        void keep(const UserDataRestoreDef& grant);
        void forget() { grant_.reset(); }
        std::optional<UserDataRestoreDef> get() const;

    private:
        std::string userId_;
        std::optional<UserDataRestoreDef> grant_;
    };

    /// Answers with the player's grant, which `into` then keeps, or with null when it restores nothing.
    void fetch(Kept& into, const Callback<const UserDataRestoreDef*>& callback);
    /// Overwrites the player's grant in the cloud, and forgets both copies so that neither button pays it again.
    void markUsed();

    /// Whether the grant offers the whole game back and says how far it had come.
    static bool restoresGame(const UserDataRestoreDef& grant);

    Kept dataRestoreReward;
    Kept giftAwarded;
};

}  // namespace pellow
