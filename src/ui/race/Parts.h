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

/// The height that a result page is laid out for.
inline constexpr float DesignHeight = 1920;
/// How a result page, laid out about its middle for a phone's height, takes the window: its top part keeps to the top
/// and its lowest part stands a margin above the foot, its picture grows by `growth`, and each gap between the parts in
/// between by `gap`.
struct TallResult {
    /// How far the top part moves up from where the design has it.
    float top = 0;
    /// How far the lowest part moves down from where the design has it.
    float foot = 0;
    float growth = 0;
    float gap = 0;
};
/// `footRoom` is what the design leaves under its lowest part.
TallResult tallResult(float height, float footRoom);
/// The picture of a league's chest; a plain one for a league that does not exist or names none.
std::string chestPicture(int leagueIndex, bool open);

}  // namespace pellow::raceui
