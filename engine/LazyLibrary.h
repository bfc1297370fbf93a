#pragma once
// A shared library that only some runs need (the web, the sound mixer), opened on its first use
// instead of by the dynamic loader at every start. When it cannot be opened, or lacks a function,
// that is logged once and the caller carries on without it.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class LazyLibrary {
public:
    // `what` names it in the log; `files` are tried in order (the versioned name first).
    LazyLibrary(const char* what, std::initializer_list<const char*> files) : what_(what), files_(files) {}

    // Opens the library and fills every function pointer; false (logged once) when any is missing.
    // Later calls answer at once.
    template <typename... F> bool Load(std::pair<const char*, F**>... functions) {
        if (tried_) return ok_;
        tried_ = true;
        if (!OpenFile()) return false;
        ok_ = true;
        ((ok_ = Bind(functions.first, [&](void* found) { *functions.second = reinterpret_cast<F*>(found); }) && ok_), ...);
        if (!ok_) Fail();
        return ok_;
    }

private:
    bool OpenFile();
    template <typename Store> bool Bind(const char* symbol, Store store) {
        void* found = Find(symbol);
        if (found) store(found);
        return found != nullptr;
    }
    void* Find(const char* symbol);
    void Fail();

    const char* what_;
    std::vector<const char*> files_;
    void* handle_ = nullptr;
    bool tried_ = false, ok_ = false;
    std::string missing_;
};

} // namespace engine
