#pragma once

#include <string_view>

#include "ui/kit/Kit.h"
#include "ui/kit/Surface.h"

namespace pellow {
class HandDemoManager;
class Particles;
}  // namespace pellow

// What the reward screens share.
namespace pellow::rewards {

/// Transparent black for a text that is no colour.
Color getHexColor(std::string_view hexString);

/// A picture with a badge for how many of it the player holds, now and after every change of the profile. The badge
/// widens and moves to make room for the number. Answers the picture's node.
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
