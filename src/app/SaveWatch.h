#pragma once

#include "base/Lifetime.h"
#include "base/Time.h"

namespace pellow {

namespace platform {
class Presenter;
}

/// Tells the player when the disk stops taking their progress, keeps trying to save it, and says when that has worked.
class SaveWatch : public Owner {
public:
    explicit SaveWatch(platform::Presenter& presenter);

private:
    void check();

    platform::Presenter& presenter_;
    bool warned_ = false;
    Seconds nextTry_{};
};

}  // namespace pellow
