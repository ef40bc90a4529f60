#pragma once

#include <cstdint>
#include <string>

#include "base/Time.h"
#include "ui/kit/Kit.h"

/// The small texts and parts that the event's screens share.
namespace pellow::raceui {

inline constexpr auto EventName = "Color Race";
inline constexpr int LeagueSlots = 3;

/// "27:05:09": the hours go on past a day.
std::string FormatRemaining(TimeSpan span);
/// "62:05": the minutes go on past an hour.
std::string FormatPlayTime(std::int64_t milliseconds);

/// A pill with a clock. Answers its text.
Text& timerChip(Node& parent);
/// A round mark on the lower right of its parent. It starts hidden.
Node& tickMark(Node& parent);
/// A node of this size, this far above the middle of its parent.
Node& block(Node& parent, std::string name, float y, Vec2 size);
/// Stops touches, and hides Home, whose title would show through a result's bare text.
Node& resultBackdrop(Node& screen);

/// The picture at the head of a result page, over its rays. The stage takes the height that the page's column leaves
/// it, and the picture grows with it from `least` up to `most`. Answers the picture.
Image& resultStage(Node& column, std::string_view picture, float least, float most, Color rays);
/// The picture of a league's chest; a plain one for a league that does not exist or names none.
std::string chestPicture(int leagueIndex, bool open);

}  // namespace pellow::raceui
