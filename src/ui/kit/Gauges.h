#pragma once

#include "model/records/Profile.h"
#include "ui/kit/Buttons.h"

// Parts that show a number or a state.
namespace pellow::kit {

/// Calls `show` with the player's profile now, when there is one, and again each time it is replaced, for as long as
/// `owner` lives. Whatever shows a part of the profile listens so: a balance that another screen changed is never
/// stale.
void followProfile(const Owner& owner, std::function<void(const UserProfile&)> show);

/// A red count on the top right corner of its parent.
class Badge : public Component {
public:
    /// Hides itself at 0.
    Badge& setCount(int count);
    /// Hides itself when the text is empty.
    Badge& setText(std::string text);
    /// Shows how many of something the player holds, now and after every change of the profile.
    Badge& showHeld(int UserProfile::*count);
    Text& label() const { return *label_; }

private:
    void onCreate() override;

    Text* label_ = nullptr;
};

/// How far a badge reaches past the top and the right of its parent. A part that clips what it holds, as a list
/// does, keeps this much room around anything that carries a badge.
inline constexpr Vec2 BadgeReach{14, 22};

/// It starts hidden.
Badge& badge(Node& parent);

/// The pill that shows the player's coins; with an action it has a plus sign and can be tapped.
///
/// It shows the profile's coins from the start and whenever they change, until it is given an amount of its own: a
/// count-up, or the balance that a purchase would leave. `showPlayersCoins` goes back to the profile.
class CoinCounter : public Component {
public:
    explicit CoinCounter(Action action) : action_(std::move(action)) {}

    /// Shows this amount, and no longer follows the profile.
    CoinCounter& setCoins(std::int64_t coins);
    CoinCounter& showPlayersCoins();
    /// The amount on show.
    std::int64_t coins() const { return coins_; }
    Text& label() const { return *label_; }
    /// Where flying coins land.
    Node& coin() const { return *coin_; }

private:
    void onCreate() override;

    void show(std::int64_t coins);

    Action action_;
    Node* coin_ = nullptr;
    Text* label_ = nullptr;
    std::int64_t coins_ = 0;
    bool followsProfile_ = true;
};

/// It starts in the top right corner of `parent`, level with a header's title, and grows to the left.
CoinCounter& coinCounter(Node& parent, std::string name = "Coins", Action action = {});

/// A coin and an amount, as wide as it needs to be. Answers the amount's text.
Text& coinAmount(Node& parent, std::string amount, float size = TextSize::Body, Color color = TextColor);

/// A bar that fills from the left, with an optional text over it.
class ProgressBar : public Component {
public:
    explicit ProgressBar(Color color) : color_(color) {}

    /// From 0 to 1.
    ProgressBar& setValue(float value);
    float value() const { return value_; }
    ProgressBar& setText(std::string text);
    ProgressBar& setColor(Color color);

private:
    void onCreate() override;
    void layout() override;

    Color color_;
    float value_ = 0;
    Box* fill_ = nullptr;
    Text* label_ = nullptr;
};

ProgressBar& progressBar(Node& parent, Vec2 size = {600, 48}, Color color = Green.face);

/// A turning arc, for a wait of unknown length.
Node& spinner(Node& parent, float size = 130, Color color = Blue.face);

/// A short text on a coloured pill, as wide as it needs to be. Answers the text.
Text& chip(Node& parent, std::string text, Color color = WellColor, float size = TextSize::Caption);

/// A player's round portrait: a picture where there is one, else one of the game's avatars.
class Avatar : public Component {
public:
    /// How many avatars a player can choose from.
    static const int Count;

    /// A number outside the list gives the first. Drops the picture.
    Avatar& setAvatar(int number);
    /// An empty picture brings the avatar back.
    Avatar& setPicture(Picture picture);
    Avatar& setRing(Color color);

private:
    void onCreate() override;
    void layout() override;

    Box* ring_ = nullptr;
    Icon* face_ = nullptr;
    Image* picture_ = nullptr;
};

Avatar& avatar(Node& parent, float size, int number = 0);

/// The flag of a two-letter country code, for an Icon; a globe for anything else.
std::string flag(std::string_view countryCode);

}  // namespace pellow::kit
