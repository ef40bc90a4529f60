#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Fits a list between its top and its foot: clear of Home's tab bar when the list is a tab of Home, and otherwise the
/// foot of its view. A list that holds less lets its roomy rows grow, and one that holds more shrinks. Its node holds
/// the list and takes the height that shows; the list keeps the node's whole width.
class SettingsFooterLayout : public Component {
public:
    explicit SettingsFooterLayout(Node& content) : content_(content) {}

    void setUnderTabBar(bool underTabBar) { underTabBar_ = underTabBar; }

private:
    void lateUpdate() override;
    void layout() override;
    /// Where the list must end, in world space.
    float foot() const;

    Node& content_;
    bool underTabBar_ = false;
};

}  // namespace pellow
