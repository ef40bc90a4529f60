/*
 * Builds the views of one row for its template and then fills them from a description, again and
 * again as the list reuses the row. Views that the template lacks stay null, so code that serves
 * both templates tests for them. A filling stores the key first, since the button names are made
 * from it and the taps read it later. Colours of the theme go on after a filling, which may set
 * its own.
 */
#include "ui/social/ListviewItem.h"

#include <algorithm>

#include "base/Numbers.h"
#include "model/Globals.h"
#include "model/UIGlobals.h"
#include "ui/kit/Surface.h"
#include "ui/social/Players.h"

namespace pellow {
namespace {

constexpr int LevelButtonCount = 3;
constexpr const char* Medals[] = {"medal_gold", "medal_silver", "medal_bronze"};

// Multiplies channel by channel, so a white tint changes nothing and a black one gives black. A
// channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100, rounded down.
Color tinted(Color color, Color tint) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b), channel(color.a, tint.a)};
}

}  // namespace

void ListviewItem::onCreate() {
    node().setSize({kit::ContentWidth, Height});
    backgroundImage = &node().add<Box>(kit::CardColor, kit::Corner);
    const bool isPlayer = template_ == RowTemplate::Player;
    Node& line = kit::row(node(), Height, kit::Gap, Anchor::Left, isPlayer ? kit::Gap : 36).stretch();
    if (isPlayer) {
        buildPortrait(line);
    }

    Node& texts = kit::grow(kit::column(line, 0));
    leftText1 = &kit::label(texts, "", kit::TextSize::Body, kit::TextColor, Align::MiddleLeft);
    leftText2 = &kit::label(texts, "", kit::TextSize::Caption, kit::QuietText, Align::MiddleLeft);

    if (isPlayer) {
        rightImage = &line.spawn<Image>("Medal");
        rightImage->node().setSize({90, 90}).setActive(false);
        rightText1 = &kit::word(line, "", kit::TextSize::Body, kit::Gold.face, 220);
        kit::spacer(line, 0);
    } else {
        buildButtons(line);
    }
}

void ListviewItem::buildPortrait(Node& line) {
    indexText = &kit::label(line, "", kit::TextSize::Small, kit::QuietText);
    indexText->node().setWidth(90);
    leftImage = &kit::avatar(line, kit::Target);
    // The key is read at the tap and not at the building, so a reused row reports the player it
    // shows now. The handler gets a copy, which stays the same even if it fills this row anew.
    leftImageButton = &leftImage->node().add<Button>([this] { onLeftBtnClick(std::string(hiddenField1)); });
    flagImage = &kit::icon(leftImage->node(), "", 46);
    flagImage->node().place(Anchor::BottomRight, {10, -4});
}

void ListviewItem::buildButtons(Node& line) {
    const auto report = [this](const std::string& text) { onRightBtnClick(text, std::string(hiddenField1)); };
    rightButton =
        &kit::button(line, "", "", kit::Green, [=, this] { report(std::string(rightButton->label().text())); });
    rightButton->setTextSize(kit::TextSize::Small).node().setSize({400, kit::Target + 6});

    levelsContainer = &kit::row(line, Height, 35).setName("LevelsContainer").setWidth(400);
    for (int number = 1; number <= LevelButtonCount; ++number) {
        const std::string text = std::to_string(number);
        auto& button = kit::iconButton(
            *levelsContainer, "", "", kit::Slate, [=] { report(text); }, kit::Target);
        levelButtons.push_back(&button.setText(text).setTextSize(kit::TextSize::Body));
        // Marks and buttons are added in step, so one index serves both vectors in
        // fillLevelButton.
        levelMarks_.push_back(&kit::icon(button.node(), "", 36));
        levelMarks_.back()->node().place(Anchor::TopRight, {-4, -6});
    }
}

void ListviewItem::fill(const ListViewItemDesc& item) {
    hiddenField1 = item.hiddenField1;
    leftText1->setText(shownName(item.leftText1));
    leftText2->setText(shownName(item.leftText2)).node().setActive(!item.leftText2.empty());
    if (template_ == RowTemplate::Challenge) {
        // A pooled row may have shown another day before.
        backgroundImage->setColor(kit::CardColor).setOutline(item.highlighted ? 5 : 0, kit::Blue.face);
        leftText1->setColor(kit::TextColor);
        fillButtons(item);
        return;
    }
    indexText->setText(item.rowIndex);
    rightText1->setText(item.rightText1);
    // Rank 0 has no medal, so this takes away the one a reused row may still show.
    showMedal(0);
    fillPortrait(item);
}

// Goes through fill like any other row and then adds what marks it as the player's own. The medal
// must come after, because fill clears it.
void ListviewItem::fillOwnRank(int rank, std::string score) {
    const auto profile = globals().userProfile;
    fill({.rowIndex = std::to_string(rank),
          .leftImage1Url = profile->getImageUrl(),
          .leftText1 = profile->firstName,
          .leftText2 = profile->careerRank,
          .rightText1 = std::move(score),
          .hiddenField1 = profile->userId});
    // fill was given no built-in number and has put avatar 0 in place. The profile's own avatar
    // replaces it when there is no address, or when the portrait holds no picture yet. An avatar
    // text that is no number gives 0.
    if (leftImage1Url.empty() || !leftImage->node().getInChildren<Image>()->picture()) {
        leftImage->setAvatar(parseInt(profile->avatar).value_or(0));
    }
    showMedal(rank);
    // Nothing in this class clears it again, so applyTheme keeps the outline for as long as the
    // row lives.
    isOwnRow_ = true;
    backgroundImage->setColor(kit::Blue.edge).setOutline(5, kit::Blue.face);
    indexText->setColor(kit::TextColor);
    leftText2->setColor(kit::TextColor);
}

void ListviewItem::fillPortrait(const ListViewItemDesc& item) {
    leftImage1Url = item.leftImage1Url;
    // With an address, avatar 0 fills the place until the picture comes. It is set before
    // getImage, so that it cannot cover a picture that is there at once.
    leftImage->setAvatar(leftImage1Url.empty() ? item.leftImage1Sprite.value_or(0) : 0);
    getImage();
    leftImage->node().setName("onLeftImageClick:" + hiddenField1);
    // Read here and not at the tap, so a handler must be set before the filling, as
    // ListViewManager::setData does.
    leftImageButton->setInteractable(bool(onLeftBtnClick));
    if (!item.flagSprite.empty()) {
        flagImage->setIcon(item.flagSprite);
    }
}

void ListviewItem::fillButtons(const ListViewItemDesc& item) {
    // The wide button and the level buttons share one place. Both are switched at each filling,
    // because a reused row may have shown the other kind before.
    rightButton->node().setActive(!item.showLevels).setName("onRightBtnClick:" + hiddenField1);
    levelsContainer->setActive(item.showLevels);
    if (!item.showLevels) {
        rightButton->setText(item.rightBtnText).setTone(kit::Tone::of(item.rightBtnColor));
        if (!item.rightBtnSprite.empty()) {
            rightButton->setIcon(item.rightBtnSprite, 52);
        }
        return;
    }
    // A count of 0 still shows one button, and a count of 5 shows the three that exist.
    const std::size_t shown = std::clamp(item.levelsCount, 1, LevelButtonCount);
    for (std::size_t index = 0; index < levelButtons.size(); ++index) {
        if (levelButtons[index]->node().setActive(index < shown).active()) {
            fillLevelButton(index, item);
        }
    }
}

void ListviewItem::fillLevelButton(std::size_t index, const ListViewItemDesc& item) {
    // The button's own entry comes first, then the row's common one, then plain slate without a
    // mark. With entries {A, none} and a common look B, the first button shows A and the other two
    // show B.
    const bool hasOwn = index < item.levelBtnSprites.size() && item.levelBtnSprites[index];
    const auto sprite = (hasOwn ? item.levelBtnSprites[index] : item.levelBtnSprite)
                            .value_or(LevelButtonSprite{.color = kit::Slate.face});
    kit::ExButton& button = *levelButtons[index];
    button.node().setName("onLevelBtnClick:" + hiddenField1);
    button.setTone(kit::Tone::of(tinted(sprite.color, item.levelBtnColor)));
    button.label().setColor(uiGlobals().gameTheme.gameTopBannerTextColor);
    // A list that is too short leaves the remaining buttons open: with {true, false}, buttons 1
    // and 3 can be tapped and button 2 cannot.
    button.setInteractable(index >= item.levelBtnInteractable.size() || item.levelBtnInteractable[index]);
    levelMarks_[index]->setIcon(sprite.mark);
}

void ListviewItem::getImage() {
    if (leftImage) {
        loadPortrait(*leftImage, leftImage1Url, pictureLoad_);
    }
}

void ListviewItem::showMedal(int rank) {
    // Ranks count from 1 and the table from 0. Rank 3 takes Medals[2], while rank 4 empties the
    // picture and hides it.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(Medals);
    if (rightImage) {
        rightImage->setPicture(hasMedal ? Picture::named(Medals[rank - 1]) : Picture()).node().setActive(hasMedal);
    }
}

// Must follow fill, which puts a challenge row's card and first text back to the default colours.
void ListviewItem::applyTheme() {
    const kit::Surface surface = kit::themedSurface();
    // The player's own row keeps the edge that marks it.
    if (isOwnRow_) {
        backgroundImage->setColor(surface.card);
    } else {
        kit::paintCard(*backgroundImage, surface);
    }
    for (Text* text : {indexText, leftText1, rightText1}) {
        if (text) {
            text->setColor(surface.text);
        }
    }
    if (leftText2) {
        leftText2->setColor(surface.quietText);
    }
}

}  // namespace pellow
