/*
 * Builds one row of the list from a layout and fills it with one item after another. onCreate
 * makes only the parts that the layout asks for and leaves the pointers of the others null, so the
 * code that fills or colours a row tests for null first. SetData overwrites the content of the
 * parts that exist, which lets a row be reused without traces of its former item. Clicks are only
 * signalled outwards; the row does not change its own state in response. Background and text
 * colours come separately, through setColors.
 */
#include "ui/shell/list/ListViewZembraItemComponent.h"

#include "base/Strings.h"
#include "services/cloud/ImageCacheManager.h"

namespace pellow {
namespace {

constexpr Vec2 ButtonSize{300, kit::Target};
constexpr float ButtonGap = 14;
constexpr Color DisabledLabel = kit::QuietText;
/// A picture service answers with one this small when it has none.
constexpr int BlankPictureSide = 9;

// A null text is a line that the layout left out.
void setText(Text* text, const std::string& value) {
    if (text) {
        text->setText(value);
    }
}

void showButton(kit::ExButton* button, const std::string& label, Color color, bool enabled, bool visible) {
    if (!button) {
        return;
    }
    // A disabled button is slate whatever colour the item gives it.
    button->setText(label).setTone(enabled ? kit::Tone::of(color) : kit::Slate).setInteractable(enabled);
    button->label().setColor(enabled ? Color::White : DisabledLabel);
    button->node().setActive(visible);
}

/// The room of a text that may be struck through.
float strikeWidth(int length) {
    constexpr float Widths[] = {160, 190, 210, 240, 280};
    // Lengths below 7 count as 7 and those above 11 as 11. A length of 9 picks the third width,
    // 210; a length of 3 gives 160 and one of 20 gives 280.
    return Widths[std::clamp(length, 7, 11) - 7];
}

}  // namespace

// Mixes the tick, the first button's colour and nine of the texts. The second button, the banner
// and the visibility flags are left out, so equal hashes do not prove that two items look alike.
std::size_t ListViewZembraItemDescription::hash() const {
    std::size_t hash = isChecked ^ buttonColor.r ^ (buttonColor.g << 2) ^ (buttonColor.b >> 2) ^ (buttonColor.a >> 1);
    for (const std::string* text : {&rowIndex, &rightText1, &rightText2, &rightText3, &leftImage1Url, &leftText1,
                                    &leftText2, &leftText3, &buttonText}) {
        hash ^= std::hash<std::string>{}(*text);
    }
    return hash;
}

// Depends on the layout alone, so all rows of a list are equally high. Two buttons need their own
// heights, the gap of 14 and a margin above and below; otherwise a row is 200 high with both
// lesser left texts and 160 without.
float ListRowLayout::height() const {
    if (button1 && button2) {
        return 2 * ButtonSize.y + ButtonGap + 2 * kit::Gap;
    }
    return leftText2 && leftText3 ? 200 : 160;
}

// ---- The look

void ListViewZembraItemComponent::onCreate() {
    background_ = &node().setHeight(layout_.height()).add<Box>(kit::CardColor, kit::Corner);
    Node& row = kit::row(node(), 0, kit::Gap, Anchor::Left, 32).stretch();
    if (layout_.rowIndex) {
        rowIndex_ = &kit::label(row, "", kit::TextSize::Small);
        rowIndex_->node().setName("RowIndex").setWidth(64);
    }
    if (layout_.leftImage) {
        leftImage_ = &kit::avatar(row, kit::Target);
        leftImage_->node().setName("onLeftImage1Click").add<Button>([this] { onLeftImage1Click.emit(); });
    }
    buildTexts(row);
    buildControls(row);
    if (layout_.banner) {
        bannerText_ = &kit::chip(node(), "");
        // The banner is a child of the row's node and not of the horizontal row, so it lies over
        // the corner without pushing the other parts aside. The label's parent is the chip itself.
        Node& banner = bannerText_->node().parent()->place(Anchor::TopLeft, {kit::Gap, 10});
        bannerImage_ = &banner.spawn<Image>("BannerImage");
        // The picture fills the chip behind the label. If it took part in the layout, it would
        // claim room beside the text instead.
        bannerImage_->node().setIgnoresLayout(true).stretch().sendToBack();
    }
    // Comes last, since it fills the parts made above.
    clear();
}

void ListViewZembraItemComponent::buildTexts(Node& row) {
    // Makes one line of text, or answers null if the layout does not want it.
    const auto line = [](bool wanted, Node& column, const char* name, float size, Align align) -> Text* {
        if (!wanted) {
            return nullptr;
        }
        Text& text = kit::label(column, "", size, kit::TextColor, align);
        // The lesser lines are quieter whatever colour the list gives them.
        text.node().setName(name).setAlpha(size < kit::TextSize::Body ? 0.7F : 1);
        return &text;
    };
    using namespace kit::TextSize;
    Node& left = kit::grow(kit::column(row, 0));
    leftText1_ = line(true, left, "LText1", Body, Align::MiddleLeft);
    leftText2_ = line(layout_.leftText2, left, "LText2", Small, Align::MiddleLeft);
    leftText3_ = line(layout_.leftText3, left, "LText3", Caption, Align::MiddleLeft);
    if (layout_.strikeThrough) {
        left.get<Stack>()->setStyle({.gravity = Anchor::Left, .fill = true, .fit = true});
        // The text keeps the size that showStrikeThrough gives it, because the bar is stretched
        // across that size.
        leftText1_->node().add<KeepSize>();
        strikeThrough_ = &leftText1_->node().spawn<Box>("StrikeThrough", kit::Red.face, Box::Round).node();
        // The text is 60 high, so insets of 27 at top and bottom leave a bar 6 thick through its
        // middle.
        strikeThrough_->stretch({.top = 27, .bottom = 27});
    }

    if (layout_.rightImage) {
        rightImage_ = &row.spawn<Image>("RImage1");
        rightImage_->node().setSize({96, 96});
    }
    if (layout_.rightText1 || layout_.rightText2 || layout_.rightText3) {
        Node& right = kit::column(row, 0).setWidth(layout_.rightText3 ? 260 : 170);
        rightText1_ = line(layout_.rightText1, right, "RText1", Body, Align::MiddleRight);
        rightText2_ = line(layout_.rightText2, right, "RText2", Caption, Align::MiddleRight);
        rightText3_ = line(layout_.rightText3, right, "RText3", Caption, Align::MiddleRight);
    }
}

void ListViewZembraItemComponent::buildControls(Node& row) {
    if (layout_.checkbox) {
        // Sends the opposite of the state on show and leaves isChecked_ alone. The tick changes
        // only when the item comes back through SetData.
        checkbox_ = &kit::flatButton(row, "onCheckboxValueChanged", "check_box",
                                     [this] { onCheckboxValueChanged.emit(!isChecked_); });
    }
    if (layout_.button1 || layout_.button2) {
        Node& column = kit::column(row, ButtonGap).setWidth(ButtonSize.x);
        button1_ = layout_.button1 ? &buildButton(column, "onButton1Click", onButton1Click) : nullptr;
        button2_ = layout_.button2 ? &buildButton(column, "onButton2Click", onButton2Click) : nullptr;
    }
}

// Keeps a reference to the signal, which therefore has to live as long as the button. Both signals
// passed in are members of this component.
kit::ExButton& ListViewZembraItemComponent::buildButton(Node& column, std::string name,
                                                        const Signal<const std::string&>& clicked) {
    auto& button =
        kit::button(column, std::move(name), "", kit::Green, {}).setTextSize(kit::TextSize::Small).setRadius(30);
    // Set after the button exists, because the action needs a reference to it. The label is read
    // at the press and not when the row is built, so a reused row reports the text it shows now.
    // The listener gets a copy, which stays whole if it refills the row.
    button.setAction([&button, &clicked] { clicked.emit(std::string(button.label().text())); });
    button.node().setSize(ButtonSize);
    return button;
}

void ListViewZembraItemComponent::setColors(Color background, Color text) {
    background_->setColor(background);
    for (Text* line : {rowIndex_, leftText1_, leftText2_, leftText3_, rightText1_, rightText2_, rightText3_}) {
        if (line) {
            line->setColor(text);
        }
    }
}

// ---- The item

void ListViewZembraItemComponent::clear() {
    // Fields that are not named here take the record's own defaults.
    SetData({.rowIndex = "",
             .leftText1 = "",
             .leftText2 = "",
             .leftText3 = "",
             .rightText1 = "",
             .rightText2 = "",
             .rightText3 = "",
             .bannerString = "",
             .buttonText = "",
             .buttonEnabled = false,
             .buttonVisible = false,
             .buttonTextNew = "",
             .buttonEnabledNew = false,
             .buttonVisibleNew = false});
}

void ListViewZembraItemComponent::SetData(const ListViewZembraItemDescription& item) {
    setText(rowIndex_, item.rowIndex);
    getImage(item.leftImage1Url);
    // These hold names and titles that other players wrote.
    setText(leftText1_, plainName(item.leftText1));
    setText(leftText2_, plainName(item.leftText2));
    setText(leftText3_, item.leftText3);
    setText(rightText1_, item.rightText1);
    setText(rightText2_, item.rightText2);
    setText(rightText3_, item.rightText3);
    if (rightImage_) {
        rightImage_->setPicture(item.rightImage1Sprite);
    }
    showCheckbox(item);
    showButton(button1_, item.buttonText, item.buttonColor, item.buttonEnabled, item.buttonVisible);
    showButton(button2_, item.buttonTextNew, item.buttonColorNew, item.buttonEnabledNew, item.buttonVisibleNew);
    showBanner(item);
    showStrikeThrough(item);
}

void ListViewZembraItemComponent::getImage(const std::string& url) {
    // Renewed for each item and passed along with the callback, which ties a picture that arrives
    // late to the item it was requested for.
    pictureLoad_.renew();
    if (!leftImage_) {
        return;
    }
    // Blanked at once, so that the former item's picture is not seen while the new one loads, or
    // when the address is empty or the answer is turned down.
    leftImage_->setPicture({});
    const auto getImageCallback = [this](const Picture& picture) {
        // The shorter side decides: 10 by 10 is shown, 9 by 200 is not.
        if (picture && std::min(picture.width(), picture.height()) > BlankPictureSide) {
            leftImage_->setPicture(picture);
        }
    };
    if (!url.empty()) {
        ImageCacheManager::instance().getImage(url, {pictureLoad_, getImageCallback});
    }
}

void ListViewZembraItemComponent::showCheckbox(const ListViewZembraItemDescription& item) {
    // Remembered for the next click, which sends the opposite value.
    isChecked_ = item.isChecked;
    if (checkbox_) {
        checkbox_->setIcon(item.isChecked ? "check_box" : "check_box_outline_blank")
            .setColor(item.checkBoxInteractable ? kit::Green.face : kit::CardEdge);
        // checkbox_ is only the icon. The button around it takes the clicks, so that is what must
        // be locked or hidden.
        Button& button = *checkbox_->node().getInParents<Button>();
        button.setInteractable(item.checkBoxInteractable);
        button.node().setActive(item.checkBoxVisible);
    }
}

void ListViewZembraItemComponent::showBanner(const ListViewZembraItemDescription& item) {
    if (bannerText_) {
        bannerText_->setText(item.bannerString);
        bannerImage_->setPicture(item.bannerImageSprite).setColor(item.bannerImageColor);
        // Switches the whole chip, so label and picture appear and vanish together.
        bannerText_->node().parent()->setActive(item.bannerImageState).get<Box>()->setColor(item.bannerImageColor);
    }
}

void ListViewZembraItemComponent::showStrikeThrough(const ListViewZembraItemDescription& item) {
    if (!strikeThrough_) {
        return;
    }
    if (leftText3_) {
        // An empty or one-character third line is taken out, so that it claims no room in the
        // column.
        leftText3_->node().setActive(utf16Length(item.leftText3) > 1);
    }
    strikeThrough_->setActive(item.strikeThroughImageState);
    // The width follows the number of UTF-16 units, so "12345678" gets 190, and a character
    // outside the basic plane, such as many emoji, counts as two.
    leftText1_->node().setSize({strikeWidth(utf16Length(item.leftText1)), 60});
}

}  // namespace pellow
