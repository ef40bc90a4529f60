#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace pellow {

class Fields;

template <class T>
concept Record = requires(T record, Fields& fields) {
    record.fields(fields);
};

/// A std::vector, or a std::deque where the elements are bools: those of a std::vector<bool> have no address.
template <class T>
concept GrowingList = requires(T list) {
    list.emplace_back();
};

/// A JSON object whose member names are data, in order.
template <class T>
using NamedValues = std::vector<std::pair<std::string, T>>;

/// A reference to a field, with its type hidden so that the code that stores records is compiled only once.
///
/// A field is a bool, an integer, an enum, a float, a double, a std::string or a record, or a std::optional,
/// std::shared_ptr, GrowingList or NamedValues of any of these.
class ValueRef {
public:
    enum class Kind { Bool, Integer, Float, Double, Text, Nullable, List, Map, Record };

    template <class T>
    requires(!std::same_as<std::remove_const_t<T>, ValueRef>) explicit ValueRef(T& value)
        : target_(&value), type_(&typeOf<T>()) {}

    Kind kind() const { return type_->kind; }

    /// For Bool, Float, Double and Text: the bool, float, double or std::string itself.
    template <class T>
    T& as() const {
        return *static_cast<T*>(target_);
    }

    std::int64_t integer() const { return type_->integer(target_); }
    /// False, and nothing changed, when the number does not fit the field.
    bool setInteger(std::int64_t number) const { return type_->setInteger(target_, number); }

    /// For Nullable (which holds no element or one), List and Map.
    std::size_t size() const { return type_->size(target_); }
    ValueRef at(std::size_t index) const { return type_->at(target_, index); }
    void clear() const { type_->clear(target_); }
    /// Adds a fresh element; a Nullable's replaces the one it had.
    ValueRef append() const { return type_->append(target_); }
    /// For Map.
    std::string& nameAt(std::size_t index) const { return type_->nameAt(target_, index); }

    /// For Record.
    void listFields(Fields& fields) const { type_->listFields(target_, fields); }

private:
    struct Type {
        Kind kind;
        std::int64_t (*integer)(void*) = nullptr;
        bool (*setInteger)(void*, std::int64_t) = nullptr;
        std::size_t (*size)(void*) = nullptr;
        ValueRef (*at)(void*, std::size_t) = nullptr;
        void (*clear)(void*) = nullptr;
        ValueRef (*append)(void*) = nullptr;
        std::string& (*nameAt)(void*, std::size_t) = nullptr;
        void (*listFields)(void*, Fields&) = nullptr;
    };

    template <class T>
    static T& cast(void* target) {
        return *static_cast<T*>(target);
    }

    template <class T>
    static const Type& typeOf() {
        static const Type type = describe(static_cast<T*>(nullptr));
        return type;
    }

    static Type describe(bool*) { return {.kind = Kind::Bool}; }
    static Type describe(float*) { return {.kind = Kind::Float}; }
    static Type describe(double*) { return {.kind = Kind::Double}; }
    static Type describe(std::string*) { return {.kind = Kind::Text}; }

    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    static Type describe(T*) {
        return {.kind = Kind::Integer,
                .integer = [](void* target) { return static_cast<std::int64_t>(cast<T>(target)); },
                .setInteger =
                    [](void* target, std::int64_t number) {
                        const bool fits = static_cast<std::int64_t>(static_cast<T>(number)) == number;
                        if (fits) {
                            cast<T>(target) = static_cast<T>(number);
                        }
                        return fits;
                    }};
    }

    template <Record T>
    static Type describe(T*) {
        return {.kind = Kind::Record, .listFields = [](void* target, Fields& list) { cast<T>(target).fields(list); }};
    }

    template <class Holder>
    static Type describeNullable(ValueRef (*append)(void*)) {
        return {.kind = Kind::Nullable,
                .size = [](void* target) -> std::size_t { return cast<Holder>(target) ? 1 : 0; },
                .at = [](void* target, std::size_t) { return ValueRef(*cast<Holder>(target)); },
                .clear = [](void* target) { cast<Holder>(target).reset(); },
                .append = append};
    }

    template <class T>
    static Type describe(std::optional<T>*) {
        using Holder = std::optional<T>;
        return describeNullable<Holder>([](void* target) { return ValueRef(*(cast<Holder>(target) = T{})); });
    }

    template <class T>
    static Type describe(std::shared_ptr<T>*) {
        using Holder = std::shared_ptr<T>;
        return describeNullable<Holder>(
            [](void* target) { return ValueRef(*(cast<Holder>(target) = std::make_shared<T>())); });
    }

    template <GrowingList List>
    static Type describe(List*) {
        return {.kind = Kind::List,
                .size = [](void* target) { return cast<List>(target).size(); },
                .at = [](void* target, std::size_t index) { return ValueRef(cast<List>(target)[index]); },
                .clear = [](void* target) { cast<List>(target).clear(); },
                .append = [](void* target) { return ValueRef(cast<List>(target).emplace_back()); }};
    }

    template <class T>
    static Type describe(NamedValues<T>*) {
        using Map = NamedValues<T>;
        return {
            .kind = Kind::Map,
            .size = [](void* target) { return cast<Map>(target).size(); },
            .at = [](void* target, std::size_t index) { return ValueRef(cast<Map>(target)[index].second); },
            .clear = [](void* target) { cast<Map>(target).clear(); },
            .append = [](void* target) { return ValueRef(cast<Map>(target).emplace_back().second); },
            .nameAt = [](void* target, std::size_t index) -> std::string& { return cast<Map>(target)[index].first; }};
    }

    void* target_;
    const Type* type_;
};

}  // namespace pellow
