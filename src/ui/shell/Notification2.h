#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellow {

class Box;
class Text;

/// A banner with a message that fades in across the middle of its parent. It takes no touches.
class Notification2 : public Component {
public:
    /// Stays until its owner removes it.
    void show(std::string message);
    /// Stays this long, and then fades out.
    void show(std::string message, Seconds time);

private:
    void onCreate() override;
    void fadeIn(std::string message, float bannerAlpha);
    Routine leaveAfter(Seconds time);

    Box* bgImage_ = nullptr;
    Text* msgText_ = nullptr;
};

}  // namespace pellow
