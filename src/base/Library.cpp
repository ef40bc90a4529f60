#include "base/Library.h"

#include <dlfcn.h>

namespace pellow {
namespace {

std::string lastError(const char* name) {
    const char* error = dlerror();
    return error ? error : std::string(name) + " is missing";
}

}  // namespace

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

}  // namespace pellow
