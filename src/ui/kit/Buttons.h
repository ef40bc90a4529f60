#pragma once

#include <initializer_list>
#include <vector>

#include "engine/widgets/Button.h"
#include "ui/kit/Basics.h"

namespace pellow::kit {

using Action = std::function<void()>;

/// The game's button: a coloured face that sinks onto its edge. From left to right it can show an icon, a label and an
/// amount of coins; whatever is empty takes no room.
class ExButton : public Button {
public:
    ExButton(Tone tone, Action action) : Button(std::move(action)), tone_(tone) {}

    ExButton& setText(std::string text);
    ExButton& setTextSize(float size);
    ExButton& setIcon(std::string name, float size = 68);
    /// Such as "+50" or "200", shown after a coin.
    ExButton& setCoins(std::string amount);
    ExButton& setTone(Tone tone);
    ExButton& setRadius(float radius);
    /// Fades the button to half while it cannot be used.
    void setInteractable(bool interactable) override;

    Text& label() const { return *label_; }
    Icon& icon() const { return *icon_; }
    /// The part that sinks; children added to it sink along.
    Node& face() const { return face_->node(); }

private:
    void onCreate() override;
    void layout() override;
    void showHeld(bool held) override;

    Tone tone_;
    Box* edge_ = nullptr;
    Box* face_ = nullptr;
    Icon* icon_ = nullptr;
    Text* label_ = nullptr;
    Node* coins_ = nullptr;
    Text* amount_ = nullptr;
};

// A button is named after its handler, such as "onBtnNextLevel": that is how the driver taps it.

ExButton& button(Node& parent, std::string name, std::string text, Tone tone, Action action);
/// A square button with an icon.
ExButton& iconButton(Node& parent, std::string name, std::string icon, Tone tone, Action action, float size = 124);
/// Adds a quiet caption beneath a button.
Text& caption(Button& button, std::string text);
/// A bare icon that can be tapped, as in a header.
Icon& flatButton(Node& parent, std::string name, std::string icon, Action action, Color color = TextColor);
/// A bare text that can be tapped, such as "No thanks".
Text& textButton(Node& parent, std::string name, std::string text, Action action, Color color = QuietText);

struct ButtonDef {
    std::string name;
    std::string text;
    Tone tone;
    Action action;
};
/// Buttons of equal width, side by side; a hidden one leaves its room to the others.
std::vector<ExButton*> buttonRow(Node& parent, std::initializer_list<ButtonDef> buttons);

/// An on/off switch.
class Switch : public Toggle {
public:
    using Toggle::Toggle;

private:
    void onCreate() override;
    void showHeld(bool) override {}
    void showValue(bool animated) override;
    void showShare(float share);

    Box* track_ = nullptr;
    Box* knob_ = nullptr;
    float share_ = 0;
};

Switch& toggle(Node& parent, std::string name, bool on, std::function<void(bool)> changed);

/// A row of a settings card that leads somewhere: an icon, a text and a chevron. Answers its text.
Text& linkRow(Node& parent, std::string name, std::string icon, std::string text, Action action);
/// A row of a settings card with a switch. The whole row takes the tap.
Switch& toggleRow(Node& parent, std::string name, std::string icon, std::string text, bool on,
                  std::function<void(bool)> changed);

/// A strip of tabs of which one is selected.
class Tabs : public Component {
public:
    /// A tap selects the tab and then runs its action.
    Button& addTab(std::string name, std::string text, Action action);
    /// Runs no action; -1 selects none.
    void select(int index);
    int selected() const { return selected_; }
    /// The colour of the captions of the tabs not selected, which must read on the well.
    Tabs& setQuietColor(Color color);

private:
    void onCreate() override;

    int selected_ = 0;
    Color quiet_ = QuietText;
};

Tabs& tabs(Node& parent);

}  // namespace pellow::kit
