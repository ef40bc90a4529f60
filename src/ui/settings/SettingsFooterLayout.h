#pragma once

#include "engine/scene/Node.h"

namespace pellow {

/// Fits a list between its top and its foot: clear of Home's tab bar, or the foot of its view in any other scene. A
/// list that holds less lets its roomy rows grow, and one that holds more shrinks. Its node holds the list and takes
/// the height that shows; the list keeps the node's whole width.
class SettingsFooterLayout : public Component {
public:
    explicit SettingsFooterLayout(Node& content) : content_(content) {}

private:
    void lateUpdate() override;
    void layout() override;
    /// Where the list must end, in world space.
    float foot() const;

    Node& content_;
};

}  // namespace pellow
