#pragma once

#include <typeinfo>

namespace pellow {

[[noreturn]] void throwMissingInstance(const std::type_info& type);

/// Makes the living object of a class reachable as `T::instance()`. It creates and owns nothing: the application or a
/// scene owns the object, so a test can start, stop and restart the whole game within one process.
template <class T>
class Instance {
public:
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    /// Throws when there is none.
    static T& instance() {
        if (!current_) {
            throwMissingInstance(typeid(T*));
        }
        return *static_cast<T*>(current_);
    }

    /// Null when there is none.
    static T* find() { return static_cast<T*>(current_); }

protected:
    Instance() { current_ = this; }
    ~Instance() {
        if (current_ == this) {
            current_ = nullptr;
        }
    }

private:
    static inline Instance* current_ = nullptr;
};

}  // namespace pellow
