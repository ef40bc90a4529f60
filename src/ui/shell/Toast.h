#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellow {

class Text;

/// A line of text that fades in, stays for a while and fades out. It takes no touches.
///
///     toast_ = &node().spawn<Toast>("Toast");
class Toast : public Component {
public:
    static constexpr Seconds defaultTime = 3s;
    static constexpr Vec2 defaultPos{0, 0};

    /// Takes the place of a message that is still showing.
    void show(std::string text, Vec2 pos = defaultPos, Seconds time = defaultTime);
    void show(std::string text, Seconds time) { show(std::move(text), defaultPos, time); }

private:
    void onCreate() override;
    Routine stay(Seconds time);

    Text* msgText_ = nullptr;
};

}  // namespace pellow
