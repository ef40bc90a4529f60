#pragma once

#include <string>

namespace pellow {

/// A shared library that the game opens while it runs instead of linking it. Every library linked to the game makes
/// each start longer, and slows down loading the graphics driver, whose symbols are looked for in all of them first.
/// An opened library stays loaded, as its functions may still be in use when this object has gone.
class Library {
public:
    /// Whether it opened, `error()` tells.
    explicit Library(const char* name);

    /// False, with `error()` set, when the library is not open or has no such function.
    template <class Function>
    bool find(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

    /// Why the library, or the last function looked for, is missing; empty while nothing is.
    const std::string& error() const { return error_; }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace pellow
