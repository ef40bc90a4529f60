#pragma once

#include <string_view>

#include "ui/kit/Kit.h"
#include "ui/kit/Surface.h"

namespace pellow {
class HandDemoManager;
class Particles;
class PowerupsValueSpriteSelector;
}  // namespace pellow

// What the reward screens share.
namespace pellow::rewards {

/// Transparent black for a text that is no colour.
Color getHexColor(std::string_view hexString);

/// The badge on a picture that tells how many of it the player holds. It widens and moves to make room for the number.
///
/// It follows the profile until it is held at the amount on show, as while a reward flies towards it, so that the
/// new amount appears when the reward lands. `showPlayersCount` goes back to the profile.
class HeldCount : public Component {
public:
    explicit HeldCount(int UserProfile::*count) : count_(count) {}

    /// Keeps the amount on show through every change of the profile.
    HeldCount& hold();
    HeldCount& showPlayersCount();

private:
    void onCreate() override;

    void show(int held);

    int UserProfile::*count_;
    PowerupsValueSpriteSelector* badge_ = nullptr;
    bool held_ = false;
};

/// A picture with a `HeldCount` on it. Answers the picture's node.
Node& heldItem(Node& parent, std::string_view picture, float size, int UserProfile::*count);

/// A page in the colours of the theme, now and after each change of theme.
kit::Page themedPage(Node& screen, std::string title, kit::Action onBack);

/// A layer for particles over everything that the screen has so far.
Particles& effectsLayer(Node& screen);
/// A shower of gold and colours around a node.
void celebrate(Particles& effects, const Node& around);
/// Makes a node jump and settle at its normal size.
void bounce(Node& node);

/// The hand that shows a new player where to claim. It sets out from `startPos`, measured from its target.
HandDemoManager& claimHand(Node& screen, Vec2 startPos);

/// A video is ready, and there is a reward for watching one.
bool isVideoRewardOnOffer();

/// The time from this moment's whole second to 23:59:59.
TimeSpan timeLeftInDay(TimeSpan timeOfDay);
/// As "hh:mm:ss".
std::string countdownText(TimeSpan left);
/// Counts the time to the next daily reward down to zero, and shows it each second.
Routine countDownToNextReward(Text* timerText);

}  // namespace pellow::rewards
