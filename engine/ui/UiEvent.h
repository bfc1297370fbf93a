#pragma once
// The change and click events of interface controls: listeners added in code (bound to an owner or
// not; removable one by one, by owner or all at once) and calls set up in scene files, which name an
// object and a registered method: {"target": {"ref": "Panel"}, "method": "Close", "arg": 2}. A file
// call without "arg" receives the event's own value when it is a bool, int, float or text.
#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Registry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct FileCall {
    Ref<SceneObject> target;
    std::string method;
    Json arg; // null: pass the event's value
    // Calls the method on every component of the target that has it (a missing one is logged once).
    void Invoke(const MethodArg& dynamicArg) const;
};

MethodArg ToMethodArg(bool v);
MethodArg ToMethodArg(int v);
MethodArg ToMethodArg(float v);
MethodArg ToMethodArg(const std::string& v);
MethodArg ToMethodArg(Vec2 v);

template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token AddListener(Handler handler) { return listeners_.Add(std::move(handler)); }
    // Bound to the owner's life, as Event::Add with an owner.
    Token AddListener(Handler handler, const Object* owner) { return listeners_.Add(std::move(handler), owner); }
    void RemoveListener(Token token) { listeners_.Remove(token); }
    void RemoveListeners(const Object* owner) { listeners_.RemoveOwner(owner); }
    // Listeners added in code; the calls of the scene file stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t ListenerCount() const { return listeners_.Count(); }

    void Invoke(Args... args) const {
        listeners_.Invoke(args...);
        if (fileCalls.empty()) return;
        auto calls = fileCalls; // a call may change the list
        for (const auto& call : calls) call.Invoke(DynamicArg(args...));
    }

    std::vector<FileCall> fileCalls;

private:
    static MethodArg DynamicArg() { return {}; }
    template <typename A> static MethodArg DynamicArg(const A& a) { return ToMethodArg(a); }
    Event<Args...> listeners_;
};

namespace detail {
void ReadFileCalls(const Json& j, std::vector<FileCall>& calls, BuildContext& ctx);
Json WriteFileCalls(const std::vector<FileCall>& calls, WriteContext& ctx);
} // namespace detail

template <typename... Args> struct FieldCodec<UiEvent<Args...>> {
    static constexpr FieldNames names = FieldNames::Calls;
    static void Read(const Json& j, UiEvent<Args...>& v, BuildContext& ctx) { detail::ReadFileCalls(j, v.fileCalls, ctx); }
    static Json Write(const UiEvent<Args...>& v, WriteContext& ctx) { return detail::WriteFileCalls(v.fileCalls, ctx); }
};

} // namespace engine
