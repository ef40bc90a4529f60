#pragma once

#include <string>

#include "engine/draw/Picture.h"
#include "ui/kit/Gauges.h"
#include "ui/kit/Look.h"

namespace pellow {

/// What one row of a ListViewZembra shows. A new record holds sample texts, so a row should have only the parts that
/// its screen fills.
struct ListViewZembraItemDescription {
    std::string rowIndex = "1";
    std::string leftImage1Url;
    std::string leftText1 = "Player";
    std::string leftText2 = "Immature";
    std::string leftText3 = "Aug 19";
    std::string rightText1 = "780";
    std::string rightText2 = "Pending";
    std::string rightText3 = "Aug 19";
    Picture rightImage1Sprite;
    Picture bannerImageSprite;
    std::string bannerString = "SALE";
    bool strikeThroughImageState = false;
    bool checkBoxVisible = true;
    bool isChecked = false;
    std::string buttonText = "Button";
    Color buttonColor = kit::Green.face;
    bool buttonEnabled = true;
    bool buttonVisible = true;
    bool checkBoxInteractable = true;
    bool bannerImageState = false;
    Color bannerImageColor = kit::Red.face;
    // The second button.
    std::string buttonTextNew = "ButtonNew";
    Color buttonColorNew = kit::Violet.face;
    bool buttonEnabledNew = true;
    bool buttonVisibleNew = true;
    // The caller's own data, which is not shown.
    std::string hiddenField1;
    std::string hiddenField2;
    std::string hiddenField3;

    /// Two rows are two rows, however alike they look.
    bool operator==(const ListViewZembraItemDescription&) const { return false; }
    std::size_t hash() const;
};

/// Which parts a row has besides its first text, from left to right.
struct ListRowLayout {
    bool rowIndex = false;
    bool leftImage = false;
    bool leftText2 = false;
    bool leftText3 = false;
    bool rightImage = false;
    bool rightText1 = false;
    bool rightText2 = false;
    bool rightText3 = false;
    bool checkbox = false;
    bool button1 = false;
    bool button2 = false;
    bool banner = false;
    bool strikeThrough = false;

    float height() const;
};

/// One row of a ListViewZembra. It can also stand alone, as a header; its node takes the layout's height.
class ListViewZembraItemComponent : public Component {
public:
    explicit ListViewZembraItemComponent(ListRowLayout layout) : layout_(layout) {}

    void SetData(const ListViewZembraItemDescription& item);
    /// Shows no item.
    void clear();
    void setColors(Color background, Color text);

    /// Null where the layout has no picture.
    kit::Avatar* LImage1() const { return leftImage_; }

    Signal<bool> onCheckboxValueChanged;
    /// With the button's label.
    Signal<const std::string&> onButton1Click;
    Signal<const std::string&> onButton2Click;
    Signal<> onLeftImage1Click;

private:
    void onCreate() override;
    void buildTexts(Node& row);
    void buildControls(Node& row);
    kit::ExButton& buildButton(Node& column, std::string name, const Signal<const std::string&>& clicked);
    void getImage(const std::string& url);
    void showCheckbox(const ListViewZembraItemDescription& item);
    void showBanner(const ListViewZembraItemDescription& item);
    void showStrikeThrough(const ListViewZembraItemDescription& item);

    ListRowLayout layout_;
    Box* background_ = nullptr;
    Text* rowIndex_ = nullptr;
    kit::Avatar* leftImage_ = nullptr;
    Text* leftText1_ = nullptr;
    Text* leftText2_ = nullptr;
    Text* leftText3_ = nullptr;
    Text* rightText1_ = nullptr;
    Text* rightText2_ = nullptr;
    Text* rightText3_ = nullptr;
    Image* rightImage_ = nullptr;
    Icon* checkbox_ = nullptr;
    kit::ExButton* button1_ = nullptr;
    kit::ExButton* button2_ = nullptr;
    Text* bannerText_ = nullptr;
    Image* bannerImage_ = nullptr;
    Node* strikeThrough_ = nullptr;
    bool isChecked_ = false;
    /// Renewed with each item, so that a late picture cannot land in a row that has moved on.
    Owner pictureLoad_;
};

}  // namespace pellow
