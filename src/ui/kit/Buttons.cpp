/*
 * Builds the controls that can be tapped: the raised button, bare icons and texts, the switch,
 * settings rows and tabs. The components create their child nodes in onCreate and keep plain
 * pointers to them, so setters and show methods may run only after that. The free functions spawn
 * a component, size it and then fill it in, and the rows combine these pieces with the containers
 * from Basics.
 */
#include "ui/kit/Buttons.h"

#include "engine/motion/Tween.h"
#include "ui/kit/ExButton2.h"

namespace pellow::kit {
namespace {

constexpr float EdgeHeight = 12;
constexpr float ContentGap = 20;
constexpr Vec2 SwitchSize{140, 76};

struct RowCaption {
    Icon& icon;
    Text& label;
};

// The label grows to take the spare width, which pushes whatever the caller adds next to the right
// end of the row.
RowCaption rowCaption(Node& row, std::string iconName, std::string text) {
    Icon& rowIcon = icon(row, std::move(iconName), 60, QuietText);
    Text& rowLabel = label(row, std::move(text), TextSize::Body, TextColor, Align::MiddleLeft);
    grow(rowLabel.node());
    return {rowIcon, rowLabel};
}

Node& settingsRow(Node& parent, std::string name) {
    return row(parent, RowHeight, 40, Anchor::Left, Gap).setName(std::move(name));
}

}  // namespace

// The edge is made before the face so that the face lies over it. The setters at the end touch the
// icon, the label and the coins alike, so they come last; the empty values hide all three until a
// caller fills them, and setTone gives them their ink.
void ExButton::onCreate() {
    Button::onCreate();
    edge_ = &node().spawn<Box>("Edge", tone_.edge, Corner);
    edge_->node().stretch({.top = EdgeHeight});
    face_ = &node().spawn<Box>("Face", tone_.face, Corner);
    showHeld(false);

    Node& content = row(face(), 0, ContentGap).stretch();
    icon_ = &kit::icon(content, "");
    label_ = &word(content, "", TextSize::Heading);
    coins_ = &content.addChild("Coins");
    coins_->add<Stack>(Axis::Horizontal, StackStyle{.spacing = 10, .fit = true});
    picture(*coins_, "coin", 60);
    amount_ = &word(*coins_, "", TextSize::Heading);
    setIcon("").setText("").setCoins("").setTone(tone_);
}

// Emptiness is tested before the text is moved away. An inactive label takes no room in the row.
ExButton& ExButton::setText(std::string text) {
    label_->node().setActive(!text.empty());
    label_->setText(std::move(text));
    return *this;
}

ExButton& ExButton::setTextSize(float size) {
    label_->setSize(size);
    amount_->setSize(size);
    return *this;
}

ExButton& ExButton::setIcon(std::string name, float size) {
    icon_->node().setActive(!name.empty()).setSize({size, size});
    icon_->setIcon(std::move(name));
    return *this;
}

ExButton& ExButton::setCoins(std::string amount) {
    coins_->setActive(!amount.empty());
    amount_->setText(std::move(amount));
    return *this;
}

// Red and green alone decide the ink: 255 + 200 = 455 counts as a light face and gets WellColor,
// while 100 + 200 = 300 gets TextColor. Blue is left out of the sum.
ExButton& ExButton::setTone(Tone tone) {
    tone_ = tone;
    edge_->setColor(tone.edge);
    face_->setColor(tone.face);
    const bool lightFace = tone.face.r + tone.face.g > 440;
    const Color ink = lightFace ? WellColor : TextColor;
    icon_->setColor(ink);
    label_->setColor(ink);
    amount_->setColor(ink);
    return *this;
}

ExButton& ExButton::setRadius(float radius) {
    edge_->setRadius(radius);
    face_->setRadius(radius);
    return *this;
}

void ExButton::setInteractable(bool interactable) {
    Button::setInteractable(interactable);
    // The edge would show through a faded face.
    edge_->node().setActive(interactable);
    face().setAlpha(interactable ? 1 : 0.5F);
}

// Gives the label what the icon and the coins leave over. With 400 between the side gaps and only
// an icon of 68 showing, that is 400 - (68 + 20) = 312. The neighbours are laid out first, since
// their widths may be out of date after a change of text. The limit stays at 1 or more even when
// they fill the button.
void ExButton::layout() {
    float room = node().width() - 2 * Gap;
    for (Node* neighbour : {&icon_->node(), coins_}) {
        neighbour->layoutNow();
        room -= neighbour->active() ? neighbour->width() + ContentGap : 0;
    }
    label_->node().setHeight(face().height()).get<FitText>()->setLimit(std::max(room, 1.0F));
}

// At rest the insets are 0 above and 12 below, and held they are 10 and 2. Their sum stays 12, so
// the face moves without changing height and 2 of the edge remain in sight.
void ExButton::showHeld(bool held) {
    const float sunk = held ? EdgeHeight - 2 : 0;
    face().stretch({.top = sunk, .bottom = EdgeHeight - sunk});
}

ExButton& button(Node& parent, std::string name, std::string text, Tone tone, Action action) {
    auto& button = parent.spawn<ExButton>(std::move(name), tone, std::move(action));
    button.node().setSize({560, ButtonHeight});
    return button.setText(std::move(text));
}

// The extra height makes up for half of the edge. At size 124 the button is 130 high and its face
// 118, with an icon of about 67 and a corner radius of about 37.
ExButton& iconButton(Node& parent, std::string name, std::string icon, Tone tone, Action action, float size) {
    auto& button = parent.spawn<ExButton>(std::move(name), tone, std::move(action));
    button.node().setSize({size, size + EdgeHeight / 2}).add<KeepSize>();
    return button.setIcon(std::move(icon), size * 0.54F).setRadius(size * 0.3F);
}

// Reads the button's width once, so size the button first. The caption is 76 wider than the button
// and lies below its bottom edge.
Text& caption(Button& button, std::string text) {
    Text& caption = label(button.node(), std::move(text), TextSize::Caption, QuietText);
    caption.node().place(Anchor::Bottom, {0, -50}, {button.node().width() + 76, 42});
    return caption;
}

Icon& flatButton(Node& parent, std::string name, std::string icon, Action action, Color color) {
    Icon& shown = parent.spawn<Icon>(std::move(name), std::move(icon), color, 72.0F);
    shown.node().setSize({Target, Target}).add<Button>(std::move(action));
    return shown;
}

// The fixed size replaces the one that label took from the parent, so the area that takes the tap
// does not depend on the text.
Text& textButton(Node& parent, std::string name, std::string text, Action action, Color color) {
    Text& shown = label(parent, std::move(text), TextSize::Body, color);
    shown.node().setName(std::move(name)).setSize({480, Target}).add<Button>(std::move(action));
    return shown;
}

// Each button grows with the same weight, which overrides the width set by button(). The result
// keeps the order of the definitions, and each action is copied because the list's elements are
// const.
std::vector<ExButton*> buttonRow(Node& parent, std::initializer_list<ButtonDef> buttons) {
    Node& line = row(parent, ButtonHeight, Margin * 0.75F);
    std::vector<ExButton*> made;
    for (const ButtonDef& def : buttons) {
        made.push_back(&button(line, def.name, def.text, def.tone, def.action));
        grow(made.back()->node());
    }
    return made;
}

// The track ignores layout because toggleRow puts the switch on a row with a Stack, which would
// otherwise place the track among the row's children.
void Switch::onCreate() {
    Toggle::onCreate();
    track_ = &node().spawn<Box>("Track", WellColor, Box::Round);
    track_->node().setIgnoresLayout(true).place(Anchor::Right, {}, SwitchSize);
    knob_ = &track_->node().spawn<Box>("Knob", QuietText, Box::Round);
    knob_->node().setSize({SwitchSize.y - 16, SwitchSize.y - 16});
    showValue(false);
}

// Starts from share_ and not from an end, so a switch flipped halfway turns back from where the
// knob is. The check at 0.2 s comes after the 0.14 s of the tween; if a newer one is running by
// then, it is left to go on.
void Switch::showValue(bool animated) {
    cancelTweens(*this);
    const float target = isOn() ? 1 : 0;
    if (animated) {
        // The knob goes to its end also when the tween is cancelled from outside.
        tween(*this).value(share_, target, 0.14s, [this](float share) { showShare(share); }).ease(Ease::OutQuad);
        after(0.2s, [this] { showShare(isTweening(*this) ? share_ : static_cast<float>(isOn())); });
    } else {
        showShare(target);
    }
}

// The knob travels 140 - 76 = 64, from -32 at share 0 to 32 at share 1. It is 60 wide, which
// leaves a rim of 8 at either end.
void Switch::showShare(float share) {
    share_ = share;
    track_->setColor(lerp(WellColor, Green.face, share));
    knob_->setColor(lerp(QuietText, Color::White, share));
    knob_->node().setOffset({(share - 0.5F) * (SwitchSize.x - SwitchSize.y), 0});
}

Switch& toggle(Node& parent, std::string name, bool on, std::function<void(bool)> changed) {
    auto& toggle = parent.spawn<Switch>(std::move(name), on);
    toggle.node().setSize({SwitchSize.x, Target});
    toggle.onChanged.connect(toggle, std::move(changed));
    return toggle;
}

// The button component sits on the row itself, so the tap area is the whole row, and it is given
// the icon and the label to work with.
Text& linkRow(Node& parent, std::string name, std::string iconName, std::string text, Action action) {
    Node& line = settingsRow(parent, std::move(name));
    const RowCaption caption = rowCaption(line, std::move(iconName), std::move(text));
    line.add<ExButton2>(caption.icon, caption.label, std::move(action));
    icon(line, "chevron_right", 60, QuietText);
    return caption.label;
}

// The track takes no part in the layout, so the spacer holds its width free and keeps the label
// from running beneath it. Adding the switch creates the track, so the search for it by name must
// come afterwards.
Switch& toggleRow(Node& parent, std::string name, std::string icon, std::string text, bool on,
                  std::function<void(bool)> changed) {
    Node& line = settingsRow(parent, std::move(name));
    rowCaption(line, std::move(icon), std::move(text));
    spacer(line, SwitchSize.x);
    auto& toggle = line.add<Switch>(on);
    line.find("Track")->setOffset({-Gap, 0});
    toggle.onChanged.connect(toggle, std::move(changed));
    return toggle;
}

void Tabs::onCreate() {
    node().add<Box>(WellColor, Corner);
    node().add<Stack>(Axis::Horizontal, StackStyle{.padding = Insets::all(TabsPadding), .fill = true});
}

// The index is the child count before the tab is added, so tabs must be the only children of this
// node. The label has to exist before select runs, since select colours the text of every child.
// With selected_ starting at 0, the first tab lights up as soon as it is added.
Button& Tabs::addTab(std::string name, std::string text, Action action) {
    const int index = node().childCount();
    Node& tab = grow(node().spawn<Box>(std::move(name), Color::Clear, Corner - TabsPadding).node());
    label(tab, std::move(text), TextSize::Small).node().stretch({.left = 12, .right = 12});
    select(selected_);
    return tab.add<Button>([this, index, action = std::move(action)] {
        // Selecting first lets an action that calls select itself have the last word.
        select(index);
        action();
    });
}

// An index without a tab is kept and lights none. When tabs are added later, the one that reaches
// this index lights up.
void Tabs::select(int index) {
    selected_ = index;
    for (int i = 0; i < node().childCount(); ++i) {
        node().child(i).get<Box>()->setColor(i == index ? Blue.face : Color::Clear);
        node().child(i).getInChildren<Text>()->setColor(i == index ? TextColor : quiet_);
    }
}

Tabs& Tabs::setQuietColor(Color color) {
    quiet_ = color;
    select(selected_);
    return *this;
}

Tabs& tabs(Node& parent) {
    return parent.addChild("Tabs").setSize({ContentWidth, TabsHeight}).add<Tabs>();
}

}  // namespace pellow::kit
