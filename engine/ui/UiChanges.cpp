/*
 * Keeps one change counter in engine state, starting at 1; Mark raises it, Serial reads it.
 */
#include "engine/ui/UiChanges.h"

#include "engine/EngineContext.h"

namespace engine::UiChanges {

namespace {
struct Marks {
    uint64_t serial = 1;
};
EngineState<Marks> marks;
} // namespace

void Mark() { ++marks->serial; }
uint64_t Serial() { return marks->serial; }

} // namespace engine::UiChanges
