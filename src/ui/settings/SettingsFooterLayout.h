#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Shrinks a list until it ends clear of Home's tab bar. Its node holds the list, and takes the height that shows.
class SettingsFooterLayout : public Component {
public:
    explicit SettingsFooterLayout(Node& content) : content_(content) {}

private:
    void lateUpdate() override;
    void layout() override { node().setHeight(content_.height() * content_.scale().y); }

    Node& content_;
};

}  // namespace pellow
