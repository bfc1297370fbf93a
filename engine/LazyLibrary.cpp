#include "engine/LazyLibrary.h"

#include "engine/Log.h"

#include <dlfcn.h>

namespace engine {

bool LazyLibrary::OpenFile() {
    std::string errors;
    for (const char* file : files_) {
        // Its own symbols stay out of the global scope, so they cannot stand in for anyone else's.
        handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (handle_) return true;
        const char* why = dlerror();
        errors += std::string(errors.empty() ? "" : "; ") + (why ? why : file);
    }
    Log::Error("{}: the library could not be loaded ({}); the game goes on without it", what_, errors);
    return false;
}

void* LazyLibrary::Find(const char* symbol) {
    dlerror();
    void* found = dlsym(handle_, symbol);
    if (!found) missing_ += std::string(missing_.empty() ? "" : ", ") + symbol;
    return found;
}

void LazyLibrary::Fail() {
    Log::Error("{}: the library lacks {}; the game goes on without it", what_, missing_);
    // Nothing of it is used; the handle stays open, as a library that was loaded may have started
    // threads or registered handlers of its own.
}

} // namespace engine
