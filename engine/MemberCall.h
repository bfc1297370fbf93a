#pragma once
// A component's member function without arguments, kept as plain data: stored, compared and called
// where its type is not known (the world's delayed calls). Made from `&Enemy::StartAnim`, so a
// renamed or removed method fails the build instead of a call by name failing at run time.
#include <cstring>
#include <type_traits>

namespace engine {

class Component;

class MemberCall {
public:
    MemberCall() = default;
    template <typename T>
    MemberCall(void (T::*method)()) : call_(&CallOn<T>) {
        static_assert(std::is_base_of_v<Component, T>, "delayed calls go to members of components");
        static_assert(sizeof(method) <= sizeof(bytes_));
        std::memcpy(bytes_, &method, sizeof(method));
    }

    // The component must be a T (whoever schedules the call checks that).
    void operator()(Component* component) const { call_(component, *this); }
    explicit operator bool() const { return call_ != nullptr; }
    bool operator==(const MemberCall& o) const {
        return call_ == o.call_ && std::memcmp(bytes_, o.bytes_, sizeof(bytes_)) == 0;
    }

private:
    template <typename T> static void CallOn(Component* component, const MemberCall& self) {
        void (T::*method)();
        std::memcpy(&method, self.bytes_, sizeof(method));
        (static_cast<T*>(component)->*method)();
    }

    // One function per component type: with the bytes it tells two members apart.
    void (*call_)(Component*, const MemberCall&) = nullptr;
    alignas(void*) unsigned char bytes_[2 * sizeof(void*)] = {};
};

} // namespace engine
