#pragma once

#include "ui/kit/Gauges.h"
#include "ui/social/PooledList.h"

namespace pellow {

/// Describes one row of a GiftListViewManager.
struct GiftListViewItemDesc {
    std::string leftImage1Url;
    std::string leftText1;
    std::string leftText2;
    std::string rightText1;
    Picture rightImage1Sprite;
    /// The number of a built-in avatar, shown when there is no address.
    int leftImage1Sprite = 0;
    std::string rightBtnText;
    Color rightBtnColor = kit::Green.face;
    bool isRightBtnEnable = true;
    bool isToggleEnable = false;
    /// A check box that cannot be pressed is never checked.
    bool isToggleIntractable = false;
    bool isChecked = false;
    /// The row's key, which its taps report, and a second one for the caller.
    std::string hiddenField1;
    std::string hiddenField2;
};

/// A box that is ticked or empty, and faint while it cannot be pressed.
class CheckBox : public Toggle {
public:
    void setInteractable(bool interactable) override;

private:
    void onCreate() override;
    void showValue(bool animated) override;

    Icon* mark_ = nullptr;
};

/// A friend with a button or a check box. They are named "onBtnListViewClick:KEY:KEY2" and "toggle:KEY".
class GiftListViewItem : public Component {
public:
    void fill(const GiftListViewItemDesc& item);
    void applyTheme();
    /// Whether it is in use and has a check box that can be pressed.
    bool isSelectable() const;
    CheckBox& toggle() const { return *toggle_; }

    Callback<const std::string&, const std::string&> onRightBtnClick;
    Callback<const std::string&> onLeftBtnClick;

    int indexNo = 0;
    std::string hiddenField1;
    std::string hiddenField2;

private:
    void onCreate() override;

    Box* background_ = nullptr;
    kit::Avatar* leftImage_ = nullptr;
    Text* leftText1_ = nullptr;
    Text* leftText2_ = nullptr;
    Text* rightText1_ = nullptr;
    Image* rightImage_ = nullptr;
    kit::ExButton* rightButton_ = nullptr;
    CheckBox* toggle_ = nullptr;
    Owner pictureLoad_;
};

/// The list of the gifts screen.
class GiftListViewManager : public PooledList<GiftListViewItem, GiftListViewItemDesc> {
public:
    using PooledList::PooledList;

    void setAllToggle(bool status);
    /// The keys of the checked rows, in order.
    std::vector<std::string> getSelectedFriendsIds() const;
    /// Only covers the rows, until the next preparation.
    void Clear() { view().node().setHidden(true); }

private:
    GiftListViewItem& createSingelItem(Node& contentPanel) override;
};

}  // namespace pellow
