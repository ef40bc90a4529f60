#include "ui/social/GiftListViewManager.h"

#include "ui/kit/Surface.h"
#include "ui/social/Players.h"

namespace pellow {

void CheckBox::onCreate() {
    mark_ = &kit::icon(node().setSize({kit::Target, kit::Target}), "", 80);
    Toggle::onCreate();
    showValue(false);
}

void CheckBox::showValue(bool) {
    mark_->setIcon(isOn() ? "check_box" : "check_box_outline_blank")
        .setColor(isOn() ? kit::Green.face : kit::QuietText);
}

void CheckBox::setInteractable(bool interactable) {
    Toggle::setInteractable(interactable);
    node().setAlpha(interactable ? 1 : 0.3F);
}

void GiftListViewItem::onCreate() {
    constexpr float Height = 160;
    background_ = &node().setHeight(Height).add<Box>(kit::CardColor, kit::Corner);
    Node& line = kit::row(node(), Height, kit::Gap, Anchor::Left, kit::Gap).stretch();
    leftImage_ = &kit::avatar(line, kit::Target);
    leftImage_->node().add<Button>([this] { onLeftBtnClick(std::string(hiddenField1)); });

    Node& texts = kit::grow(kit::column(line, 0));
    leftText1_ = &kit::label(texts, "", kit::TextSize::Body, kit::TextColor, Align::MiddleLeft);
    leftText2_ = &kit::label(texts, "", kit::TextSize::Caption, kit::QuietText, Align::MiddleLeft);

    rightText1_ = &kit::word(line, "", kit::TextSize::Body, kit::Gold.face, 200);
    rightImage_ = &line.spawn<Image>("Picture");
    const auto report = [this] {
        onRightBtnClick(std::string(rightButton_->label().text()), std::string(hiddenField1));
    };
    rightButton_ = &kit::button(line, "", "", kit::Green, report).setTextSize(kit::TextSize::Small);
    rightButton_->node().setSize({250, kit::Target});
    toggle_ = &line.spawn<CheckBox>("");
}

void GiftListViewItem::fill(const GiftListViewItemDesc& item) {
    hiddenField1 = item.hiddenField1;
    hiddenField2 = item.hiddenField2;
    leftText1_->setText(shownName(item.leftText1));
    leftText2_->setText(shownName(item.leftText2));
    rightText1_->setText(item.rightText1).node().setActive(!item.rightText1.empty());
    rightImage_->setPicture(item.rightImage1Sprite).node().setActive(bool(item.rightImage1Sprite));

    leftImage_->setAvatar(item.leftImage1Url.empty() ? item.leftImage1Sprite : 0);
    leftImage_->node().get<Button>()->setInteractable(bool(onLeftBtnClick));
    loadPortrait(*leftImage_, item.leftImage1Url, pictureLoad_);

    rightButton_->setText(item.rightBtnText).setTone(kit::Tone::of(item.rightBtnColor));
    rightButton_->node().setName("onBtnListViewClick:" + hiddenField1 + ":" + hiddenField2);
    rightButton_->node().setActive(item.isRightBtnEnable);

    toggle_->node().setName("toggle:" + hiddenField1).setActive(item.isToggleEnable);
    toggle_->setInteractable(item.isToggleIntractable);
    toggle_->setOn(item.isToggleIntractable && item.isChecked);
}

void GiftListViewItem::applyTheme() {
    const kit::Surface surface = kit::themedSurface();
    kit::paintCard(*background_, surface);
    for (Text* text : {leftText1_, rightText1_}) {
        text->setColor(surface.text);
    }
    leftText2_->setColor(surface.quietText);
}

bool GiftListViewItem::isSelectable() const {
    return node().active() && toggle_->node().active() && toggle_->interactable();
}

GiftListViewItem& GiftListViewManager::createSingelItem(Node& contentPanel) {
    return contentPanel.spawn<GiftListViewItem>("Row");
}

void GiftListViewManager::setAllToggle(bool status) {
    for (GiftListViewItem* row : itemList()) {
        if (row->isSelectable()) {
            row->toggle().setOn(status);
        }
    }
}

std::vector<std::string> GiftListViewManager::getSelectedFriendsIds() const {
    std::vector<std::string> ids;
    for (const GiftListViewItem* row : itemList()) {
        if (row->isSelectable() && row->toggle().isOn()) {
            ids.push_back(row->hiddenField1);
        }
    }
    return ids;
}

}  // namespace pellow
