#pragma once

#include <algorithm>
#include <optional>

namespace pellow {

/// Makes sure that a stage's reward is paid at most once, in whatever order taps and video results arrive.
class StageCompletionClaim {
public:
    void Reset(int reward) {
        inProgress_ = granted_ = false;
        amount_ = std::max(reward, 0);
    }

    /// Refuses while another claim is under way, and after the payment.
    bool TryBegin() {
        if (inProgress_ || granted_) {
            return false;
        }
        inProgress_ = true;
        return true;
    }

    /// The coins to pay for the claim that has begun, single or double.
    std::optional<int> TryAward(int multiplier) {
        if (!inProgress_ || granted_ || (multiplier != 1 && multiplier != 2)) {
            return std::nullopt;
        }
        granted_ = true;
        return multiplier * amount_;
    }

    /// Gives up a claim that has not been paid.
    void Cancel() { inProgress_ = granted_; }

    /// Stays set after the payment.
    bool InProgress() const { return inProgress_; }
    bool Granted() const { return granted_; }
    int amount() const { return amount_; }

private:
    bool inProgress_ = false;
    bool granted_ = false;
    int amount_ = 0;
};

}  // namespace pellow
