#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pellow {

/// A shared library that the game opens while it runs instead of linking it. Every library linked to the game makes
/// each start longer, and slows down loading the graphics driver, whose symbols are looked for in all of them first.
/// An opened library stays loaded, as its functions may still be in use when this object has gone.
class Library {
public:
    /// A function to look up: its name, and the pointer that finding it fills.
    class Function {
    public:
        template <class Pointee>
        Function(const char* name, Pointee*& function)
            : name_(name), function_(&function), find_([](Library& library, const char* name, void* function) {
                  return library.find(name, *static_cast<Pointee**>(function));
              }) {}

    private:
        friend class Library;

        const char* name_;
        void* function_;
        bool (*find_)(Library& library, const char* name, void* function);
    };

    /// Whether it opened, `error()` tells.
    explicit Library(const char* name);

    /// False, with `error()` set, when the library is not open or has no such function.
    template <class Pointee>
    bool find(const char* name, Pointee*& function) {
        function = reinterpret_cast<Pointee*>(symbol(name));
        return function != nullptr;
    }

    /// Looks up each function in turn, and stops at the first that is missing.
    bool find(std::initializer_list<Function> functions);

    /// Why the library, or the last function looked for, is missing; empty while nothing is.
    const std::string& error() const { return error_; }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

/// Opens the library `name` and fills `functions` in turn. Answers why the library, or the first function that it
/// lacks, is missing; empty when all are there.
std::string openLibrary(const char* name, std::initializer_list<Library::Function> functions);

/// The table of a library's functions, made the first time it is asked for; calls on other threads meanwhile wait for
/// it. `Table` opens the library when it is made, and keeps in `error` why it cannot be used (empty when it can).
template <class Table>
const Table& libraryTable() {
    static const Table table;
    return table;
}

/// As `libraryTable`, but throws std::runtime_error with `failure` followed by why the library cannot be used.
template <class Table>
const Table& usableLibraryTable(std::string_view failure) {
    const Table& table = libraryTable<Table>();
    if (!table.error.empty()) {
        throw std::runtime_error(std::string(failure) + table.error);
    }
    return table;
}

}  // namespace pellow
