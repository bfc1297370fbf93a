#pragma once
// The game keeps much of its shared state in static fields. A class lists its static fields once,
// right under their declarations, and a restart of the engine puts every listed field back to the
// value it had when the list was made, at start-up, just after the fields' own initialisers ran:
//
//   static inline int32_t count = 0;
//   static inline bool isPause = false;
//   static inline engine::StaticReset statics_{count, isPause};
//
// A field whose first value cannot be copied gets a reset of its own:
//   static inline engine::StaticReset statics_{engine::StaticReset::Custom, [] { ... }};
#include <functional>
#include <type_traits>

namespace engine {

class StaticReset {
public:
    template <typename... T>
        requires(sizeof...(T) > 0)
    explicit StaticReset(T&... fields) {
        (Remember(fields), ...);
    }
    enum CustomTag { Custom };
    template <typename F> StaticReset(CustomTag, F reset) { Register(std::function<void()>(std::move(reset))); }
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;

    // Puts every listed field back, in the order the lists were made (EngineContext::Restart).
    static void RunAll();

private:
    template <typename T> static void Remember(T& field) {
        static_assert(std::is_copy_assignable_v<T>, "a field that cannot be copied needs a reset of its own");
        Register([&field, first = T(field)] { field = first; });
    }
    static void Register(std::function<void()> reset);
};

} // namespace engine
