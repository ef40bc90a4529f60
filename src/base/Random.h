#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Instance.h"

namespace pellow {

/// Random numbers that are the same for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// From `low` up to but not including `high`; `low` when that range is empty.
    int range(int low, int high);
    /// From `low` to `high`.
    float range(float low, float high);
    /// From 0 up to but not including 1.
    double unit();
    bool chance(double probability) { return unit() < probability; }
    /// A version 4 GUID in the 36-character lower-case form.
    std::string guid();

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[i], items[range(0, i + 1)]);
        }
    }

private:
    std::uint64_t state_;
};

/// The game's one source of randomness.
class GameRandom : public Random, public Instance<GameRandom> {
public:
    using Random::Random;

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();
};

inline Random& gameRandom() {
    return GameRandom::instance();
}

/// A GUID for something that is stored: a player, a designed level, a gift. It comes from the system rather than from
/// `gameRandom()`, so that a game replayed from the same seed never hands out an id that its data already holds, and
/// drawing one leaves the seeded game as it was.
std::string newId();

}  // namespace pellow
