#pragma once

#include <functional>
#include <vector>

#include "base/Callback.h"
#include "base/Instance.h"
#include "engine/scene/Node.h"

namespace pellow {

class Icon;
class Text;

/// The tabs of Home, from left to right.
namespace HomeTab {
inline constexpr int Profile = 0;
inline constexpr int Settings = 1;
inline constexpr int Home = 2;
inline constexpr int Shop = 3;
inline constexpr int Rank = 4;
}  // namespace HomeTab

/// Draws Home's tab bar: five icons, and a plate that slides under the selected one. It reports taps and knows nothing
/// of what the tabs open.
class BottomBarAnim : public Component, public Instance<BottomBarAnim> {
public:
    explicit BottomBarAnim(std::function<void(int index)> onTap) : onTap_(std::move(onTap)) {}

    void ApplyInstantEffect(int index, const Callback<>& onComplete = {});
    void MoveToIndex(int index, Callback<> onComplete = {});
    /// Leaves the plate and the icons where they are.
    void ResetAnimating();
    /// Raises the icons, once.
    void ApplyTallPhoneYOffset(float yOffset);

    int selectedIndex() const { return selectedIndex_; }

private:
    void onCreate() override;
    void onStart() override { onResize(); }
    void onResize() override;

    void SetBaseSize();
    void ApplyLabelStyle();
    void SetTabLabelText(int index);
    void raise(Icon& icon) const;
    void lower(Icon& icon) const;
    float xOf(int index) const;
    float UnselectedY() const { return tallPhoneYOffset_; }
    float SelectedY() const;

    std::function<void(int)> onTap_;
    std::vector<Icon*> barIcons_;
    Node* moveableBase_ = nullptr;
    Text* selectedTabLabel_ = nullptr;
    int selectedIndex_ = HomeTab::Home;
    float tallPhoneYOffset_ = 0;
};

}  // namespace pellow
