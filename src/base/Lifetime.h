#pragma once

#include <memory>
#include <type_traits>

namespace pellow {

/// Tells whether an Owner still lives, without keeping it alive.
class Lifetime {
public:
    /// The lifetime of nothing: never alive.
    Lifetime() = default;

    bool alive() const { return flag_ && *flag_; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<const bool> flag_;
};

/// Something that callbacks, subscriptions, routines and tweens belong to. They are dropped when it goes.
///
/// Derive from it to tie work to an object. Hold one as a member to tie work to a shorter span, such as one request,
/// and call `renew` to drop that work.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { expire(); }

    Lifetime lifetime() const { return Lifetime(flag_); }
    bool alive() const { return *flag_; }

    /// Drops everything owned so far; the owner can be used again.
    void renew() {
        expire();
        flag_ = std::make_shared<bool>(true);
    }

protected:
    /// Counts as gone from now on, though the object may be freed later.
    void expire() { *flag_ = false; }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(true);
};

/// A pointer to an Owner that turns null when the object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : target_(&target), lifetime_(target.lifetime()) {}
    Weak(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime{}) {}

    T* get() const { return lifetime_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return lifetime_.alive(); }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace pellow
