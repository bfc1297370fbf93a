#pragma once
// Base of everything that lives in a scene, and the weak handle that outlives it.
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct HandleBlock {
    Object* object = nullptr;
    // Its destruction has begun (its OnDestroy runs): handles still read it until it is gone, but
    // callbacks bound to it (events, routines of its own) are over.
    bool ending = false;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<HandleBlock>& Handle() const { return handle_; }
    // Unique for the whole run; stable across scene loads.
    uint64_t InstanceId() const { return instanceId_; }

protected:
    void MarkEnding() { handle_->ending = true; }
    // Clears every handle: from here on they read as absent.
    void ReleaseHandle() { handle_->object = nullptr; }

private:
    std::shared_ptr<HandleBlock> handle_;
    uint64_t instanceId_;
};

// A weak handle: reads as empty once its object is destroyed, never dangles (also in static fields).
// It never turns into a pointer by itself: Get() says where the check belongs.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : block_(object ? object->Handle() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : block_(other.Block()) {}

    T* Get() const { return block_ && block_->object ? static_cast<T*>(block_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { block_.reset(); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const std::shared_ptr<HandleBlock>& Block() const { return block_; }

private:
    std::shared_ptr<HandleBlock> block_;
};

} // namespace engine
