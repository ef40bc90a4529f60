/*
 * Draws every seeded number from `next`, so the same seed and the same order of calls give the
 * same results. An added or dropped draw changes all that follow it. `newId` takes its bits from
 * the system instead and leaves that sequence alone.
 */
#include "base/Random.h"

#include <fmt/format.h>

#include <random>

namespace pellow {

std::uint64_t Random::next() {
    // SplitMix64.
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Widened first, as the difference may not fit an int: from -2000000000 to 2000000000 is
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::range(float low, float high) {
    // A unit just below 1 can round to 1.0f, so `high` itself may come out.
    return low + (high - low) * static_cast<float>(unit());
}

double Random::unit() {
    // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

namespace {

std::string guidOf(std::uint64_t high, std::uint64_t low) {
    // The fixed 4 is the GUID's version. `low >> 50` leaves 14 bits, so with 0x8000 the fourth
    // group runs from 8000 to bfff, the variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

std::string Random::guid() {
    // Drawn in two statements, since the order in which arguments are evaluated is not fixed and
    // the seed must give one GUID.
    const std::uint64_t high = next();
    const std::uint64_t low = next();
    return guidOf(high, low);
}

std::uint64_t GameRandom::freshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::string newId() {
    const std::uint64_t high = GameRandom::freshSeed();
    const std::uint64_t low = GameRandom::freshSeed();
    return guidOf(high, low);
}

}  // namespace pellow
