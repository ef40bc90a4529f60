/*
 * Opens a shared library and fills function pointers from it, keeping the reason for a failure as
 * text instead of throwing.
 */
#include "base/Library.h"

#include <dlfcn.h>

#include <algorithm>

namespace pellow {
namespace {

std::string lastError(const char* name) {
    // dlerror gives null when no error is pending, hence the fallback text.
    const char* error = dlerror();
    return error ? error : std::string(name) + " is missing";
}

}  // namespace

// RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here and not
// at a later call.
Library::Library(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        error_ = lastError(name);
    }
}

void* Library::symbol(const char* name) {
    if (!handle_) {
        return nullptr;
    }
    void* found = dlsym(handle_, name);
    if (!found) {
        error_ = lastError(name);
    }
    return found;
}

bool Library::find(std::initializer_list<Function> functions) {
    return std::ranges::all_of(functions, [this](const Function& function) {
        return function.find_(*this, function.name_, function.function_);
    });
}

std::string openLibrary(const char* name, std::initializer_list<Library::Function> functions) {
    Library library(name);
    library.find(functions);
    return library.error();
}

}  // namespace pellow
