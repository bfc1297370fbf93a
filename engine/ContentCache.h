#pragma once
// For the engine's files that keep something made from content read through Resources: how they
// know it is still current, and where a template's compiled form is kept.
#include <cstdint>
#include <memory>

namespace engine {

struct Template;
struct TemplatePlan; // engine/Instantiate.cpp

struct TemplatePlanSlot {
    std::shared_ptr<const TemplatePlan> plan; // null when the template could not be compiled
    bool tried = false;
};

namespace ContentCache {
// Changes whenever the data folder may have: what was read from the one before is stale. A stamp
// is never met twice, across restarts of the engine too.
uint64_t DataDirStamp();
// Where the compiled form of a template read by Resources::LoadTemplate is kept, for as long as the
// template is; null for a template made elsewhere, which may change and is built from its JSON.
TemplatePlanSlot* PlanSlotOf(const Template* tmpl);
} // namespace ContentCache

} // namespace engine
