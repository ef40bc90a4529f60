/*
 * Turns valid input into damaged input by random draws from one seeded generator. Text that parses
 * as JSON is usually changed value by value and written out again; the rest is damaged as raw
 * bytes. A change walks down from the root through random members until it reaches a value to
 * alter, and a string that itself holds JSON starts the same process again inside it.
 */
#include "support/Mutator.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Numbers.h"

namespace pellow::test {
namespace {

// An entry listed twice is drawn twice as often: 0 comes up in 2 of 11 picks here.
const Json PlausibleNumbers = {0, 0, 1, 2, 3, 5, -1, 35, 36, 100, -100};
const Json AbsurdNumbers = {INT_MAX, INT_MAX, INT_MIN, INT_MAX - 1, 1'000'000, -1'000'000, 65'536};
const Json OutsizedNumbers = {LLONG_MAX, LLONG_MIN, DateTime::MaxTicks, 4'294'967'296, 0.5, 1e-30, 3e38, -1e99};
const Json Dates = {"0001-01-01 00:00:00", "9999-12-31 23:59:59", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z",
                    "2026-02-30 25:61:00"};
const Json Texts = {"",    " ",       "null", "[]",    "{}",        ",,",           "-1",
                    "NaN", "../../x", "/",    "'; --", "{0} {} %s", "<b><color=é😀", std::string(3000, 'W')};
const Json OtherKinds = {nullptr, true, 7, "text", Json::array(), Json::object(), Json::array({nullptr})};

}  // namespace

std::string Mutator::text(const std::string& json) {
    // With exceptions off, broken JSON gives a discarded value instead of a throw.
    Json value = Json::parse(json, nullptr, false);
    if (value.is_discarded() || random_.chance(0.1)) {
        return bytes(json);
    }
    for (int changes = random_.range(1, 4); changes > 0; --changes) {
        change(value);
    }
    return jsonText(value);
}

void Mutator::change(Json& value) {
    // An empty collection has no member to descend into, so it is replaced by a value from
    // OtherKinds, as null is.
    if (value.is_structured() && !value.empty() && random_.chance(0.97)) {
        changeCollection(value);
    } else if (value.is_number() && random_.chance(0.9)) {
        value = changedNumber(value);
    } else if (value.is_string() && random_.chance(0.9)) {
        value = changedText(value.get<std::string>());
    } else if (value.is_boolean() && random_.chance(0.9)) {
        value = !value.get<bool>();
    } else {
        value = pick(OtherKinds);
    }
}

// Must not get an empty collection. The chances are rolled in turn, so about 92% of calls on an
// object go on down to the member.
void Mutator::changeCollection(Json& collection) {
    const auto member = std::next(collection.begin(), below(collection.size()));
    if (random_.chance(0.06)) {
        collection.erase(member);
    } else if (collection.is_array() && random_.chance(0.06)) {
        collection.push_back(Json(*member));
    } else if (random_.chance(0.02)) {
        outgrow(collection);
    } else {
        change(*member);
    }
}

void Mutator::outgrow(Json& collection) {
    // Enough that a reader which compares each member with the ones before it takes minutes.
    constexpr int Added = 30'000;
    if (collection.is_array()) {
        const Json element = pick(PlausibleNumbers);
        collection.insert(collection.end(), Added, element);
        return;
    }
    // The old members are moved out and the object is built anew in one go. Names come from a
    // range of about a billion, so few of the added ones repeat, if any.
    std::vector<std::pair<std::string, Json>> members;
    for (auto& [name, value] : collection.items()) {
        members.emplace_back(name, std::move(value));
    }
    for (int i = 0; i < Added; ++i) {
        members.emplace_back(std::to_string(random_.range(0, 1 << 30)), pick(PlausibleNumbers));
    }
    collection = jsonObject(std::move(members));
}

Json Mutator::changedNumber(const Json& number) {
    const double roll = random_.unit();
    // The bound keeps both the conversion and the step of one inside int. A fraction is lost: 2.5
    // becomes 3 or 1. Larger numbers fall through to the plausible list.
    if (roll < 0.2 && std::abs(number.get<double>()) < INT_MAX) {
        return number.get<int>() + (random_.chance(0.5) ? 1 : -1);
    }
    return pick(roll < 0.55 ? PlausibleNumbers : roll < 0.9 ? AbsurdNumbers : OutsizedNumbers);
}

std::string Mutator::changedText(const std::string& text) {
    if (random_.chance(0.85)) {
        if (text.starts_with('{') || text.starts_with('[')) {
            return this->text(text);
        }
        // Tried before the date check, so "2048" is treated as a number though it starts with
        // "20".
        if (const auto number = parseInt64(text)) {
            return jsonText(changedNumber(*number));
        }
        if (text.starts_with("20")) {
            return pick(Dates);
        }
    }
    return random_.chance(0.7) ? pick(Texts).get<std::string>() : bytes(text);
}

std::string Mutator::bytes(std::string data) {
    // A cut at position 0 leaves nothing to index, so the loop stops on empty data.
    for (int changes = random_.range(1, 4); changes > 0 && !data.empty(); --changes) {
        const int at = below(data.size());
        const int roll = below(10);
        if (roll < 6) {
            // Flips one bit or writes 0xff, a byte that never occurs in valid UTF-8.
            data[at] = static_cast<char>(random_.chance(0.5) ? data[at] ^ (1 << below(8)) : 0xff);
        } else if (roll < 7) {
            data.resize(at);
        } else if (roll < 8) {
            data.erase(at, below(16));
        } else {
            data.insert(at, data.substr(below(data.size()), below(16)));
        }
    }
    return data;
}

Json Mutator::pick(const Json& choices) {
    return choices[below(choices.size())];
}

// Results serve as indexes, so count must not be 0.
int Mutator::below(std::size_t count) {
    return random_.range(0, static_cast<int>(count));
}

}  // namespace pellow::test
