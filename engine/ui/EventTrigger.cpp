#include "engine/ui/EventTrigger.h"

#include "engine/Registry.h"

namespace engine {

NR_COMPONENT(EventTrigger) {}

void EventTrigger::Fire(EventTriggerType type, PointerEvent* e) {
    // By index and on copies: a callback may add entries or listeners while this runs.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        std::vector<Callback> callbacks = triggers[i].callback;
        for (const Callback& cb : callbacks)
            if (cb) cb(e);
    }
}

} // namespace engine
