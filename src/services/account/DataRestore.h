#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "model/records/Profile.h"

namespace pellow {

/// Keeps the restore grants that were found in the cloud until they are applied.
class DataRestore : public Owner {
public:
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

    Kept dataRestoreReward;
    Kept giftAwarded;
};

}  // namespace pellow
