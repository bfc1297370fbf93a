#pragma once
// Multicast events: handlers are added and removed by token or by owner, and an event raised while
// its handlers change calls the handlers it had when raised.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler, const void* owner = nullptr) {
        Token token = ++lastToken_;
        entries_.push_back({token, owner, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    void Remove(Token token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveOwner(const void* owner) {
        std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
    }
    bool HasOwner(const void* owner) const {
        for (auto& e : entries_) if (e.owner == owner) return true;
        return false;
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) (*e.handler)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Token token;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

} // namespace engine
