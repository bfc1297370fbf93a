#pragma once
// Multicast events. A handler added with an owner (a component or an object of a scene) is bound to
// it: from the moment the owner is being destroyed the handler is never called again, and it is
// dropped. Plain adds are for code that outlives every object (statics, the frame loop, tests).
// An event raised while its handlers change calls the handlers it had when raised, less those
// whose owner died meanwhile.
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) { return Push(std::move(handler), nullptr); }
    // Bound to the owner's life: capture the owner's `this` only in handlers added this way.
    Token Add(Handler handler, const Object* owner) { return Push(std::move(handler), owner ? owner->Handle() : nullptr); }

    void Remove(Token token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    // For owners that stop listening before they die (on disable, on rebinding).
    void RemoveOwner(const Object* owner) {
        if (!owner) return;
        const HandleBlock* block = owner->Handle().get();
        std::erase_if(entries_, [block](const Entry& e) { return e.owner.get() == block; });
    }
    bool HasOwner(const Object* owner) const {
        if (!owner) return false;
        for (auto& e : entries_)
            if (e.owner.get() == owner->Handle().get() && e.Live()) return true;
        return false;
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return Count() == 0; }
    // Handlers that can still be called.
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.Live() ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        if (hasOwners_) Prune();
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e.Live()) (*e.handler)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Token token;
        std::shared_ptr<HandleBlock> owner; // null: not bound to anything
        std::shared_ptr<Handler> handler;
        bool Live() const { return !owner || (owner->object && !owner->ending); }
    };

    Token Push(Handler handler, std::shared_ptr<HandleBlock> owner) {
        // Subscribers that come and go on an event nobody raises must not pile up.
        if (hasOwners_) Prune();
        if (owner) hasOwners_ = true;
        Token token = ++lastToken_;
        entries_.push_back({token, std::move(owner), std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    void Prune() const {
        std::erase_if(entries_, [](const Entry& e) { return !e.Live(); });
    }

    // Pruning dead owners' handlers is not a change anyone can see.
    mutable std::vector<Entry> entries_;
    Token lastToken_ = 0;
    bool hasOwners_ = false;
};

} // namespace engine
