#pragma once

#include <string>

#include "base/Json.h"
#include "base/Random.h"

namespace pellow::test {

/// Damages data, in the same way for the same seed. Most changes keep the format and a value's kind, since input that
/// is refused at the door never reaches the code behind it.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// A JSON text with a few values changed, or now and then with broken syntax.
    std::string text(const std::string& json);
    /// One change somewhere in the value, which may be inside JSON that a text holds. Now and then an object or a list
    /// grows by thousands of members.
    void change(Json& value);
    /// Flips, cuts, repeats or inserts bytes.
    std::string bytes(std::string data);

    Random& random() { return random_; }

private:
    void changeCollection(Json& collection);
    /// Adds many members to an object or a list.
    void outgrow(Json& collection);
    Json changedNumber(const Json& number);
    std::string changedText(const std::string& text);
    Json pick(const Json& choices);
    int below(std::size_t count);

    Random random_;
};

}  // namespace pellow::test
