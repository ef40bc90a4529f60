#include "base/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <string_view>

#include "base/Strings.h"

namespace pellow {
namespace {

constexpr int MaxDepth = 128;

/// Below this many members a name is found by looking through them, which costs less than keeping an index.
constexpr std::size_t IndexedMembers = 16;

using Members = Json::object_t::Container;

/// Copying and writing a value recurse, so the depth is checked before anything is built.
bool nestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\' ? 1 : 0;
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > MaxDepth;
}

/// The members of one object, with the place of each name once there are many of them. The places sit in a table
/// of their own, open-addressed, so that no name is copied and a look-up seldom leaves the cache.
class MemberIndex {
public:
    explicit MemberIndex(Members& members) : members_(members) {}

    /// The value under this name, added with null when the object has none yet.
    Json& slot(std::string&& name) {
        if (members_.size() < IndexedMembers) {
            for (auto& member : members_) {
                if (member.first == name) {
                    return member.second;
                }
            }
            return members_.emplace_back(std::move(name), nullptr).second;
        }
        if (2 * (members_.size() + 1) > places_.size()) {
            rebuild();
        }
        std::size_t at = std::hash<std::string_view>()(name) & (places_.size() - 1);
        for (; places_[at] != 0; at = (at + 1) & (places_.size() - 1)) {
            if (Json& value = members_[places_[at] - 1].second; members_[places_[at] - 1].first == name) {
                return value;
            }
        }
        places_[at] = members_.size() + 1;
        return members_.emplace_back(std::move(name), nullptr).second;
    }

private:
    /// Twice as many places as members or more, a power of two; 0 is an empty place, else a member's index plus 1.
    void rebuild() {
        places_.assign(std::bit_ceil(4 * (members_.size() + 1)), 0);
        for (std::size_t i = 0; i < members_.size(); ++i) {
            std::size_t at = std::hash<std::string_view>()(members_[i].first) & (places_.size() - 1);
            while (places_[at] != 0) {
                at = (at + 1) & (places_.size() - 1);
            }
            places_[at] = i + 1;
        }
    }

    Members& members_;
    std::vector<std::size_t> places_;
};

/// Builds the value as the parser reads it. The library's own builder looks up every name among the members before
/// it, which costs time with the square of an object's size.
class Builder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit Builder(std::size_t maxValues) : maxValues_(maxValues) {}

    bool null() { return place(nullptr) != nullptr; }
    bool boolean(bool value) { return place(value) != nullptr; }
    bool number_integer(number_integer_t value) { return place(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return place(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return place(value) != nullptr; }
    bool string(string_t& value) { return place(std::move(value)) != nullptr; }
    bool binary(binary_t& value) { return place(Json::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) {
        Json* object = place(Json::object());
        if (object) {
            open_.push_back({object, MemberIndex(object->get_ref<Json::object_t&>())});
        }
        return object != nullptr;
    }
    bool key(string_t& name) {
        slot_ = &open_.back().members->slot(std::move(name));
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Json* array = place(Json::array());
        if (array) {
            open_.push_back({array, std::nullopt});
        }
        return array != nullptr;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) {
        error_.emplace(error.what(), byte == 0 ? 0 : byte - 1);
        return false;
    }

    Json& root() { return root_; }
    bool tooMany() const { return count_ > maxValues_; }
    const std::optional<JsonSyntaxError>& error() const { return error_; }

private:
    struct Open {
        Json* container;
        std::optional<MemberIndex> members;
    };

    /// Where the next value goes. The containers open above it do not grow until it is complete, so it stays put.
    template <class Value>
    Json* place(Value&& value) {
        if (++count_ > maxValues_) {
            return nullptr;
        }
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        if (open_.back().members) {
            *slot_ = Json(std::forward<Value>(value));
            return slot_;
        }
        auto& elements = open_.back().container->get_ref<Json::array_t&>();
        return &elements.emplace_back(std::forward<Value>(value));
    }

    std::size_t maxValues_;
    std::size_t count_ = 0;
    Json root_;
    std::vector<Open> open_;
    Json* slot_ = nullptr;
    std::optional<JsonSyntaxError> error_;
};

}  // namespace

Json parseJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.bytes) {
        throw JsonError(fmt::format("The text is longer than {} bytes", limits.bytes));
    }
    if (nestedTooDeeply(text)) {
        throw JsonError("The JSON is nested too deeply");
    }
    Builder builder(limits.values);
    if (!Json::sax_parse(text, &builder)) {
        if (builder.tooMany()) {
            throw JsonError(fmt::format("The JSON holds more than {} values", limits.values));
        }
        throw builder.error().value_or(JsonSyntaxError("The JSON ends too early", text.size()));
    }
    return std::move(builder.root());
}

std::string jsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json* findMember(const Json& json, std::string_view name) {
    if (!json.is_object()) {
        return nullptr;
    }
    const Json* similar = nullptr;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        if (key.size() != name.size()) {
            continue;
        }
        if (key == name) {
            return &value;
        }
        if (!similar && equalsIgnoreCase(key, name)) {
            similar = &value;
        }
    }
    return similar;
}

Json jsonObject(std::vector<std::pair<std::string, Json>> members) {
    Json object = Json::object();
    MemberIndex index(object.get_ref<Json::object_t&>());
    for (auto& [name, value] : members) {
        index.slot(std::move(name)) = std::move(value);
    }
    return object;
}

}  // namespace pellow
