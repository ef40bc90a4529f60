#pragma once

#include "engine/scene/Component.h"

namespace pellow {

/// Three dots that swell one after the other while an answer is awaited. Its node is hidden while it rests.
class LoaderDots : public Component {
public:
    void begin(Seconds firstDelay = {});
    void stop();

private:
    void onCreate() override;
};

}  // namespace pellow
