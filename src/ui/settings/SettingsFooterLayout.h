#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Shrinks a list until it ends clear of Home's tab bar. Its node holds the list and takes the height that shows;
/// the list keeps the node's whole width.
class SettingsFooterLayout : public Component {
public:
    explicit SettingsFooterLayout(Node& content) : content_(content) {}

private:
    void lateUpdate() override;
    void layout() override;

    Node& content_;
};

}  // namespace pellow
