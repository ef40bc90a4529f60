#pragma once

#include <cstdint>

/// Randomness without state: a value follows from a seed and a salt, so a race looks the same after a restart. Each use
/// of a seed takes a salt of its own.
namespace pellow::ColorRaceRandom {

constexpr std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    return x ^ (x >> 16);
}

/// From 0 up to but not including 1.
constexpr float Value01(int seed, int salt) {
    constexpr std::uint32_t Steps = 1u << 24;
    const std::uint32_t hash =
        (static_cast<std::uint32_t>(seed) * 0x9E3779B1u) ^ ((static_cast<std::uint32_t>(salt) + 1) * 0x85EBCA77u);
    return static_cast<float>(Mix(hash) % Steps) / Steps;
}

constexpr float Range(int seed, int salt, float min, float max) {
    return (max - min) * Value01(seed, salt) + min;
}

/// From `min` up to but not including `max`; `min` when that range is empty.
constexpr int RangeInt(int seed, int salt, int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto width = static_cast<float>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Value01(seed, salt) * width));
}

/// A new seed.
constexpr int Derive(int seed, int salt) {
    return static_cast<int>(Mix(static_cast<std::uint32_t>(seed) ^ (static_cast<std::uint32_t>(salt) * 0x04F9FFB7u)));
}

/// The salts in use, by the seed they go with. Stored attempts depend on them.
namespace Salt {
// The cohort's seed. The slot is added to these, and alone gives the opponent's seed.
inline constexpr int Identity = 100;
inline constexpr int PickSeed = 900;
// An opponent's seed.
inline constexpr int Pace = 1;
inline constexpr int JitterSeed = 2;
inline constexpr int StaggerSeed = 3;
// A stagger seed. The step or gap is added to the last three; the step alone gives the place in the stagger band.
inline constexpr int ExtraMinutes = 300;
inline constexpr int FirstDelay = 301;
inline constexpr int LongPause = 401;
inline constexpr int GapWeight = 801;
inline constexpr int StaggerFraction = 1000;
// A pick seed.
inline constexpr int User = 1;
inline constexpr int Recording = 2;
}  // namespace Salt

}  // namespace pellow::ColorRaceRandom
