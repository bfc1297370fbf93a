#include "core/UnbiasedTime.h"

namespace {
std::function<engine::DateTime()>& Override() {
    static std::function<engine::DateTime()> clock;
    return clock;
}

struct Anchor {
    int64_t utcTicks;
    int64_t monotonicTicks;
};

const Anchor& GetAnchor() {
    static const Anchor anchor{engine::DateTime::UtcNow().Ticks(), engine::MonotonicClock::Ticks()};
    return anchor;
}
} // namespace

engine::DateTime UnbiasedTime::UtcNow() {
    if (auto& clock = Override()) return clock().WithKind(engine::DateTimeKind::Utc);
    const Anchor& a = GetAnchor();
    return engine::DateTime(a.utcTicks, engine::DateTimeKind::Utc).AddTicks(engine::MonotonicClock::Ticks() - a.monotonicTicks);
}

engine::DateTime UnbiasedTime::Now() { return UtcNow().ToLocalTime(); }

void UnbiasedTime::SetOverride(std::function<engine::DateTime()> utcNow) { Override() = std::move(utcNow); }
