#pragma once
// For the files that keep something made from content read through Resources: how they
// know it is still current, and where a template's compiled form is kept.
//
// What is parsed from a file is kept for the whole process, across restarts of the engine, and
// handed out again only for the very same text of the same file: the file is read each time and
// its text compared, so an edit, a rewrite or another data folder is always seen. Only what
// parsed is kept, so a broken file is reported every time it is read. Each kind keeps a bounded
// amount of text; the least recently used goes first.
#include "engine/FieldCodec.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct Template;
struct TemplatePlan; // engine/Instantiate.cpp

struct TemplatePlanSlot {
    std::shared_ptr<const TemplatePlan> plan; // null when the template could not be compiled
    bool tried = false;
    uint64_t registryGeneration = 0; // the component types the plan was compiled against
    std::weak_ptr<const Template> source; // held by the plan, so that a copy being built keeps it
};

namespace ContentCache {
// Changes whenever the data folder may have: what was read from the one before is stale. A stamp
// is never met twice, across restarts of the engine too.
uint64_t DataDirStamp();
// Where the compiled form of a template read by Resources::LoadTemplate is kept, for as long as the
// template is; null for a template made elsewhere, which may change and is built from its JSON.
TemplatePlanSlot* PlanSlotOf(const Template* tmpl);
// Changes with every component type registered (engine/Registry.cpp): what a plan found by name
// may have been replaced.
uint64_t ComponentTypesGeneration();
// The document of a file's text (ParseJson's rules and errors); null when it does not parse.
std::shared_ptr<const Json> Parsed(const std::string& file, std::string text, const std::string& fileForErrors);
// How much text each kind keeps at most, in bytes.
constexpr size_t TEXT_BUDGET = 8u << 20;
} // namespace ContentCache

} // namespace engine
