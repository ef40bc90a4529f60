#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pellow {

class Text;

/// A heap of coins before a turning shine, over its amount.
class Prize : public Component {
public:
    void show(std::string amount);
    /// Also ends the turning.
    void hide();

private:
    void onCreate() override;

    Node* shine_ = nullptr;
    Text* amount_ = nullptr;
};

}  // namespace pellow
