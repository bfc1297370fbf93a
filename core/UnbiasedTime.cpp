#include "core/UnbiasedTime.h"

#include "engine/EngineContext.h"
#include "engine/StaticReset.h"

namespace {
std::function<engine::DateTime()> clockOverride;
engine::StaticReset resetOverride{clockOverride};

std::function<engine::DateTime()>& Override() { return clockOverride; }

// The device clock at the first reading, and the monotonic clock then; taken again when the
// game starts afresh, as a phone's clock is at boot.
struct Anchor {
    int64_t utcTicks = engine::DateTime::UtcNow().Ticks();
    int64_t monotonicTicks = engine::MonotonicClock::Ticks();
};
engine::EngineState<Anchor> anchor;

const Anchor& GetAnchor() { return anchor.get(); }
} // namespace

engine::DateTime UnbiasedTime::UtcNow() {
    if (auto& clock = Override()) return clock().WithKind(engine::DateTimeKind::Utc);
    const Anchor& a = GetAnchor();
    return engine::DateTime(a.utcTicks, engine::DateTimeKind::Utc).AddTicks(engine::MonotonicClock::Ticks() - a.monotonicTicks);
}

engine::DateTime UnbiasedTime::Now() { return UtcNow().ToLocalTime(); }

void UnbiasedTime::SetOverride(std::function<engine::DateTime()> utcNow) { Override() = std::move(utcNow); }
