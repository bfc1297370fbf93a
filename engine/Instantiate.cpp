/*
 * Builds trees of scene objects from JSON nodes, templates and live objects. A node gets its
 * components, then its common values, then its children, while its root stays inactive; steps
 * queued in the context run once the tree stands, and the root is switched on last. Templates with
 * a compiled plan go through BuildPlanned, everything else through BuildNode, and the two paths
 * have to give the same result. A live object is copied by writing it to JSON with Serialize and
 * building that JSON again.
 */
#include "engine/Instantiate.h"

#include "engine/ContentCache.h"
#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"

#include <functional>

namespace engine {
namespace {

// A layer's number is its index in this list, so the order of the names matters.
struct Layers {
    std::vector<std::string> names = {"Default", "", "", "", "", ""};
};
EngineState<Layers> layers;

float ReadNumber(const Json& j, float fallback) {
    auto n = NumberAs<float>(j);
    return n ? *n : fallback;
}

// A bare number fills all axes, so a scale of 2 becomes (2, 2, 2). In an array, a missing third
// entry or one that cannot be read as a float keeps the fallback's axis: [5, 6] over (1, 1, 9)
// gives (5, 6, 9). Other kinds of value return the fallback with no error.
Vec3 ReadVec3(const Json& j, Vec3 fallback) {
    if (j.is_number()) { float s = j.get<float>(); return {s, s, s}; }
    if (!j.is_array() || j.size() < 2) return fallback;
    return {ReadNumber(j[0], fallback.x), ReadNumber(j[1], fallback.y), j.size() > 2 ? ReadNumber(j[2], fallback.z) : fallback.z};
}

// Asks IsA instead of comparing the type's own name; a component without type information does not
// match.
bool MatchesType(const Component* c, const std::string& typeName) {
    return c->Type() && c->Type()->IsA(typeName);
}

// One bad key does not stop the others: an unknown name or a throwing reader is reported and the
// loop goes on. ctx.field is set before the reader runs, so the context holds the right key when
// an error is raised. An "enabled" that is not a boolean is passed over silently.
void ReadFields(Component* c, const Json& node, BuildContext& ctx) {
    const TypeInfo* type = c->Type();
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "enabled") {
            if (it.value().is_boolean()) c->SetEnabled(it.value().get<bool>());
            continue;
        }
        const FieldInfo* field = type ? type->FindField(key) : nullptr;
        if (!field) {
            ctx.field = key;
            ctx.Error("no such field on " + (type ? type->name : std::string("this component")));
            continue;
        }
        ctx.field = key;
        try {
            field->read(c, it.value(), ctx);
        } catch (const DataError& e) {
            ctx.Error(e.what());
        } catch (const Json::exception& e) {
            // A reader that took a value of another kind than it checked for.
            ctx.Error(e.what());
        }
    }
}

Component* AddByName(SceneObject* go, const std::string& typeName, BuildContext& ctx) {
    const TypeInfo* type = Registry::Find(typeName);
    if (!type || !type->create) {
        ctx.field = "type";
        ctx.Error("unknown component type '" + typeName + "'");
        return nullptr;
    }
    // The object already has a transform, so the entry's fields are applied to that one instead of
    // to a second.
    if (typeName == "Transform") return go->transform();
    std::unique_ptr<Component> made = type->create();
    if (!made) {
        // A base type such as "Collider2D" names a family of components, not one that can stand alone.
        ctx.field = "type";
        ctx.Error("component type '" + typeName + "' cannot be made on its own; name one of its kinds");
        return nullptr;
    }
    return go->AddComponentInstance(std::move(made), type);
}

// Values missing from node stay as they are, so the same code can fill a new object or patch a
// template instance. desiredActive comes in as the answer to use when node has no boolean "active"
// and goes out as the final choice. Both callers pass true for isRootOfBuild, which keeps the
// object off until they have added its children.
void ApplyCommon(SceneObject* go, const Json& node, bool isRootOfBuild, bool& desiredActive, BuildContext& ctx) {
    if (node.contains("name") && node["name"].is_string()) go->SetName(node["name"].get<std::string>());
    if (node.contains("tag") && node["tag"].is_string()) go->SetTag(node["tag"].get<std::string>());
    if (node.contains("layer")) {
        const Json& l = node["layer"];
        if (l.is_number_integer()) {
            auto layer = NumberAs<int>(l);
            if (layer && *layer >= 0 && *layer < 32) go->SetLayer(*layer);
            else {
                ctx.field = "layer";
                ctx.Error("a layer is a name or a number from 0 to 31");
            }
        }
        else if (l.is_string()) go->SetLayer(Builder::LayerFromName(l.get<std::string>()));
    }
    // Fetched after the components were applied, because one of them may have replaced the
    // transform.
    Transform* t = go->transform();
    if (node.contains("position")) t->SetLocalPosition(ReadVec3(node["position"], t->localPosition()));
    if (node.contains("rotation")) t->SetLocalRotation(ReadNumber(node["rotation"], t->localRotation()));
    if (node.contains("scale")) t->SetLocalScale(ReadVec3(node["scale"], t->localScale()));
    bool active = node.contains("active") && node["active"].is_boolean() ? node["active"].get<bool>() : desiredActive;
    desiredActive = active;
    if (!isRootOfBuild) go->SetActive(active);
}

SceneObject* BuildNode(const Json& node, Transform* parent, BuildContext& ctx, bool isRootOfBuild, bool& desiredActive);

void BuildChildren(SceneObject* go, const Json& node, BuildContext& ctx) {
    if (!node.contains("children")) return;
    const Json& children = node["children"];
    if (!children.is_array()) { ctx.Error("children must be a list"); return; }
    for (const Json& child : children) {
        // A throwaway output: with isRootOfBuild false, BuildNode sets the child's own state
        // itself. The parent is still off at that point, so the child does not wake yet.
        bool active = true;
        BuildNode(child, go->transform(), ctx, false, active);
    }
}

// With patchExisting, an entry changes the first component that matches its type and adds one when
// none does, so two entries of the same type both patch the same component. Without it, each valid
// entry adds its own component, apart from "Transform", which reuses the object's.
void ApplyComponents(SceneObject* go, const Json& node, BuildContext& ctx, bool patchExisting) {
    if (!node.contains("components")) return;
    const Json& comps = node["components"];
    if (!comps.is_array()) { ctx.Error("components must be a list"); return; }
    for (const Json& cn : comps) {
        if (!cn.is_object() || !cn.contains("type") || !cn["type"].is_string()) {
            ctx.Error("a component needs a \"type\"");
            continue;
        }
        std::string typeName = cn["type"].get<std::string>();
        Component* target = nullptr;
        if (patchExisting) {
            for (auto& c : go->Components())
                if (MatchesType(c.get(), typeName)) { target = c.get(); break; }
        }
        if (!target) target = AddByName(go, typeName, ctx);
        if (target) ReadFields(target, cn, ctx);
    }
}

// The root is null until the tree's build call has returned, so a path looked up earlier finds
// nothing. That is why references have to wait for RunDeferred.
SceneObject* FindInBuild(SceneObject* root, const std::string& path) {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->object() : nullptr;
}

void RunDeferred(BuildContext& ctx) {
    // A deferred step may queue more (references inside lists of lists): run until none are left.
    for (size_t i = 0; i < ctx.deferred.size(); ++i) {
        // Copied out because a step may append to ctx.deferred, and a growing vector would move or
        // destroy the function while it runs. The loop rereads size() for the same reason.
        auto step = ctx.deferred[i];
        step();
    }
    ctx.deferred.clear();
}

// Far deeper than any design; a template that holds itself would never end.
constexpr int MAX_TEMPLATE_DEPTH = 32;

} // namespace

// A template compiled once: every key looked up, every component type and field found, so that a
// copy is made by walking these lists instead of the JSON. The values stay where they are in the
// template and are read by the fields' own readers, with their own checks. A template the compiler
// finds anything amiss in gets no plan and is built from its JSON, which reports what is wrong.
struct TemplatePlan {
    struct Step {
        const std::string* key = nullptr;
        const Json* value = nullptr;
        const FieldInfo* field = nullptr; // null for "enabled", or on a transform (found on the one there)
        bool enabled = false;
        // Tells an "enabled" step from a transform's field, as both leave field null.
        bool isEnabled = false;
    };
    struct Part {
        const TypeInfo* type = nullptr;
        bool transform = false;
        std::vector<Step> steps;
    };
    struct Node {
        const Json* json = nullptr;
        bool instance = false; // of another template, with json's changes
        std::string name = "SceneObject";
        const std::string* tag = nullptr;
        const Json* layer = nullptr;
        const Json* position = nullptr;
        const Json* rotation = nullptr;
        const Json* scale = nullptr;
        int active = -1; // -1 when the file leaves it
        std::vector<Part> parts;
        std::vector<Node> children;
    };
    std::string file;
    std::shared_ptr<const Template> source; // the template read, whose JSON the nodes point into
    Node root;
};

namespace {

// Returns false where the structure is wrong or a type or field is unknown, so that the JSON build
// runs and reports it. The values of fields are not checked here; their readers do that on each
// copy.
bool CompileParts(const Json& node, std::vector<TemplatePlan::Part>& parts) {
    auto comps = node.find("components");
    if (comps == node.end()) return true;
    if (!comps->is_array()) return false;
    for (const Json& cn : *comps) {
        if (!cn.is_object()) return false;
        auto typeName = cn.find("type");
        if (typeName == cn.end() || !typeName->is_string()) return false;
        TemplatePlan::Part part;
        part.type = Registry::Find(typeName->get_ref<const std::string&>());
        if (!part.type || !part.type->create) return false;
        part.transform = typeName->get_ref<const std::string&>() == "Transform";
        for (auto it = cn.begin(); it != cn.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            TemplatePlan::Step step{&key, &it.value()};
            if (key == "enabled") {
                // ReadFields ignores such a value without an error, so it is left out of the plan
                // instead of making the compile fail.
                if (!it.value().is_boolean()) continue;
                step.isEnabled = true;
                step.enabled = it.value().get<bool>();
            } else if (!part.transform) {
                step.field = part.type->FindField(key);
                if (!step.field) return false;
            }
            part.steps.push_back(step);
        }
        parts.push_back(std::move(part));
    }
    return true;
}

// An instance of another template keeps just its JSON and stops here, since its changes can be
// matched to components only once that template has been built. For other nodes, one failure
// anywhere below makes the whole plan fail. Tag, position and the like are stored as pointers into
// the JSON, so node must outlive out.
bool CompileNode(const Json& node, TemplatePlan::Node& out) {
    if (!node.is_object()) return false;
    out.json = &node;
    if (auto t = node.find("template"); t != node.end() && t->is_string()) {
        out.instance = true;
        return true;
    }
    if (!CompileParts(node, out.parts)) return false;
    if (auto n = node.find("name"); n != node.end() && n->is_string()) out.name = n->get<std::string>();
    if (auto t = node.find("tag"); t != node.end() && t->is_string()) out.tag = &t->get_ref<const std::string&>();
    if (auto l = node.find("layer"); l != node.end()) {
        if (l->is_number_integer()) {
            auto layer = NumberAs<int>(*l);
            if (!layer || *layer < 0 || *layer >= 32) return false;
        }
        out.layer = &*l;
    }
    if (auto p = node.find("position"); p != node.end()) out.position = &*p;
    if (auto r = node.find("rotation"); r != node.end()) out.rotation = &*r;
    if (auto sc = node.find("scale"); sc != node.end()) out.scale = &*sc;
    if (auto a = node.find("active"); a != node.end() && a->is_boolean()) out.active = a->get<bool>() ? 1 : 0;
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) return false;
        out.children.resize(children->size());
        for (size_t i = 0; i < children->size(); ++i)
            if (!CompileNode((*children)[i], out.children[i])) return false;
    }
    return true;
}

// The plan of a template the resource cache holds, compiled on its first copy; null when it cannot
// be compiled, and for a template made elsewhere.
std::shared_ptr<const TemplatePlan> PlanFor(const Template* tmpl) {
    TemplatePlanSlot* slot = ContentCache::PlanSlotOf(tmpl);
    if (!slot) return nullptr;
    // A plan outlives restarts of the engine with its template; the component types it found may
    // not, when a type is registered again.
    if (!slot->tried || slot->registryGeneration != ContentCache::ComponentTypesGeneration()) {
        // Set before compiling, so a template that cannot be compiled is not tried again on each
        // copy, but only after the generation of the component types changes.
        slot->tried = true;
        slot->registryGeneration = ContentCache::ComponentTypesGeneration();
        slot->plan.reset();
        auto plan = std::make_shared<TemplatePlan>();
        plan->file = "templates/" + tmpl->name + ".json";
        // A strong hold on the template, without which the pointers in the nodes could dangle. If
        // the lock yields nothing, no plan is made.
        plan->source = slot->source.lock();
        if (plan->source && CompileNode(tmpl->root, plan->root)) slot->plan = std::move(plan);
    }
    // Held by the caller while it builds: a component's reading may clear the cache.
    return slot->plan;
}

// Does for one step what a turn of the loop in ReadFields does for one key, with the same error
// texts. A change in how fields are read has to be made in both, or a planned copy and a JSON copy
// would differ.
void ReadStep(Component* c, const TemplatePlan::Step& step, BuildContext& ctx) {
    if (step.isEnabled) {
        c->SetEnabled(step.enabled);
        return;
    }
    const FieldInfo* field = step.field;
    if (!field) {
        // On a transform, which may be a richer kind put there earlier: its own type has the fields.
        const TypeInfo* type = c->Type();
        field = type ? type->FindField(*step.key) : nullptr;
        if (!field) {
            ctx.field = *step.key;
            ctx.Error("no such field on " + (type ? type->name : std::string("this component")));
            return;
        }
    }
    ctx.field = *step.key;
    try {
        field->read(c, *step.value, ctx);
    } catch (const DataError& e) {
        ctx.Error(e.what());
    } catch (const Json::exception& e) {
        ctx.Error(e.what());
    }
}

// The planned counterpart of AddByName. CompileParts has made sure that create is set, but not
// that it yields a component, so a base type is caught here; BuildPlanned then skips the part's
// steps.
Component* AddPart(SceneObject* go, const TemplatePlan::Part& part, BuildContext& ctx) {
    if (part.transform) return go->transform();
    std::unique_ptr<Component> made = part.type->create();
    if (!made) {
        ctx.field = "type";
        ctx.Error("component type '" + part.type->name + "' cannot be made on its own; name one of its kinds");
        return nullptr;
    }
    return go->AddComponentInstance(std::move(made), part.type);
}

SceneObject* BuildPlanned(const TemplatePlan::Node& node, Transform* parent, BuildContext& ctx, bool isRootOfBuild,
                          bool& desiredActive);
SceneObject* BuildTemplateInstance(const Json& node, Transform* parent, BuildContext& outer, bool isRootOfBuild,
                                  bool& desiredActive);

void BuildPlannedChildren(SceneObject* go, const TemplatePlan::Node& node, BuildContext& ctx) {
    for (const TemplatePlan::Node& child : node.children) {
        bool active = true;
        BuildPlanned(child, go->transform(), ctx, false, active);
    }
}

// Follows the order of BuildNode, ApplyCommon included. The root's wish to be active is handed
// back through desiredActive and not applied, because the caller still has deferred steps or
// changes to make before it wakes.
SceneObject* BuildPlanned(const TemplatePlan::Node& node, Transform* parent, BuildContext& ctx, bool isRootOfBuild,
                          bool& desiredActive) {
    // An instance of another template: built from that one's plan, with what this one changes read
    // from its JSON against the components it has.
    if (node.instance) return BuildTemplateInstance(*node.json, parent, ctx, isRootOfBuild, desiredActive);
    SceneObject* go = World::Instance().CreateObject(node.name, parent, false);
    // Components first (a UI rect replaces the transform), then the transform's values.
    for (const TemplatePlan::Part& part : node.parts)
        if (Component* c = AddPart(go, part, ctx))
            for (const TemplatePlan::Step& step : part.steps) ReadStep(c, step, ctx);
    if (node.tag) go->SetTag(*node.tag);
    if (node.layer) {
        // Dereferenced without a check because CompileNode refuses a number outside 0 to 31 and
        // any that does not fit an int.
        if (node.layer->is_number_integer()) go->SetLayer(*NumberAs<int>(*node.layer));
        else if (node.layer->is_string()) go->SetLayer(Builder::LayerFromName(node.layer->get_ref<const std::string&>()));
    }
    Transform* t = go->transform();
    if (node.position) t->SetLocalPosition(ReadVec3(*node.position, t->localPosition()));
    if (node.rotation) t->SetLocalRotation(ReadNumber(*node.rotation, t->localRotation()));
    if (node.scale) t->SetLocalScale(ReadVec3(*node.scale, t->localScale()));
    // The -1 of a file that says nothing counts as active; 0 keeps the object off.
    desiredActive = node.active < 0 ? true : node.active == 1;
    BuildPlannedChildren(go, node, ctx);
    if (!isRootOfBuild) go->SetActive(desiredActive);
    return go;
}

// Works with two contexts: inner reads the template and resolves its paths from the instance's
// root, while outer reads the changes made by node, whose paths belong to the surrounding build.
// Returns null after reporting a missing template or too deep a nesting, and the surrounding build
// goes on without the instance.
SceneObject* BuildTemplateInstance(const Json& node, Transform* parent, BuildContext& outer, bool isRootOfBuild,
                                  bool& desiredActive) {
    std::string name = node["template"].get<std::string>();
    // From a context at depth 31 an instance is still built, at depth 32; a template placed inside
    // that one is refused.
    if (outer.templateDepth >= MAX_TEMPLATE_DEPTH) {
        outer.field = "template";
        outer.Error("templates placed inside each other deeper than " + std::to_string(MAX_TEMPLATE_DEPTH) +
                    " (does '" + name + "' hold itself?)");
        return nullptr;
    }
    const Template* tmpl = Resources::LoadTemplate(name);
    if (!tmpl) {
        outer.Error("template '" + name + "' is missing");
        return nullptr;
    }
    const std::shared_ptr<const TemplatePlan> plan = PlanFor(tmpl);
    BuildContext inner;
    inner.file = plan ? plan->file : "templates/" + name + ".json";
    inner.templateDepth = outer.templateDepth + 1;
    SceneObject* root = nullptr;
    inner.resolve = [&root](const std::string& path) { return FindInBuild(root, path); };
    bool innerActive = true;
    // The instance is built inactive under its parent so that nothing wakes before it is complete.
    root = plan ? BuildPlanned(plan->root, parent, inner, true, innerActive) : BuildNode(tmpl->root, parent, inner, true, innerActive);
    if (!root) return nullptr;
    // Has to run before this function returns, since inner.resolve refers to the local root.
    // Running it before node's changes also settles the template's own references before node adds
    // further children that a path could match.
    RunDeferred(inner);
    // The template's choice becomes the default for the instance: a template with "active" false
    // stays off unless node itself says true.
    desiredActive = innerActive;
    ApplyCommon(root, node, true, desiredActive, outer);
    ApplyComponents(root, node, outer, true);
    BuildChildren(root, node, outer);
    if (!isRootOfBuild) root->SetActive(desiredActive);
    return root;
}

// Failure to read a component or a child is reported but does not undo the object, so a non-null
// result may be incomplete. Null comes back for a node that is not an object, or from a template
// instance that could not be built.
SceneObject* BuildNode(const Json& node, Transform* parent, BuildContext& ctx, bool isRootOfBuild, bool& desiredActive) {
    if (!node.is_object()) {
        ctx.Error("an object must be a JSON object");
        return nullptr;
    }
    if (node.contains("template") && node["template"].is_string())
        return BuildTemplateInstance(node, parent, ctx, isRootOfBuild, desiredActive);
    std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "SceneObject";
    SceneObject* go = World::Instance().CreateObject(name, parent, false);
    // Components first (a UI rect replaces the transform), then the transform's values.
    ApplyComponents(go, node, ctx, false);
    desiredActive = true;
    ApplyCommon(go, node, true, desiredActive, ctx);
    BuildChildren(go, node, ctx);
    if (!isRootOfBuild) go->SetActive(desiredActive);
    return go;
}

// Places a built copy and switches it on (if its file says so): it wakes only now, complete.
SceneObject* PlaceAndWake(SceneObject* root, const Vec3* position, const float* rotation, bool active) {
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    Ref<SceneObject> ref(root);
    root->SetActive(active);
    return ref.Get();
}

SceneObject* BuildRoot(const Json& node, Transform* parent, BuildContext& ctx, bool& desiredActive) {
    SceneObject* root = nullptr;
    auto previous = ctx.resolve;
    // A resolver set by the caller is kept. The one made here refers to the local root, so the
    // deferred steps must run before this function returns.
    if (!ctx.resolve) ctx.resolve = [&root](const std::string& path) { return FindInBuild(root, path); };
    root = BuildNode(node, parent, ctx, true, desiredActive);
    RunDeferred(ctx);
    return root;
}

} // namespace

// Expects j to hold "ref", which it looks up without a check. A context without a resolver is
// reported like a path that leads nowhere, and both give null.
SceneObject* ResolveRefTarget(const Json& j, BuildContext& ctx) {
    const Json& r = j["ref"];
    if (!r.is_string()) { ctx.Error("a reference path must be a text"); return nullptr; }
    std::string path = r.get<std::string>();
    SceneObject* go = ctx.resolve ? ctx.resolve(path) : nullptr;
    if (!go) ctx.Error("no object at path '" + path + "'");
    return go;
}

// A target under the copied root becomes a path from that root, so the copy refers to its own
// part: with root Ship, the object Ship/Turret/Gun is written as "Turret/Gun". A component is
// written as the object it sits on. Other targets go into externals by handle and are written as
// an index, the first as 0; the copy keeps pointing at the same outside object.
Json WriteContext::RefTo(const Object* object) {
    if (!object) return nullptr;
    const SceneObject* go = dynamic_cast<const SceneObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<const Component*>(object)) go = c->object();
    if (go && root && go->transform()->IsChildOf(root->transform())) {
        std::string path;
        for (const Transform* t = go->transform(); t != root->transform(); t = t->parent())
            path = path.empty() ? t->object()->name() : t->object()->name() + "/" + path;
        return Json{{"ref", path}};
    }
    externals.push_back(object->Handle());
    return Json{{"external", externals.size() - 1}};
}

// On an error v keeps the value it had.
void FieldCodec<Vec2>::Read(const Json& j, Vec2& v, BuildContext& ctx) {
    if (j.is_array() && j.size() >= 2 && j[0].is_number() && j[1].is_number()) v = {j[0].get<float>(), j[1].get<float>()};
    else ctx.Error("expected [x, y]");
}

// Looser than Vec2: an entry that is not a number keeps v's axis without an error. A bare number
// is refused here, although ReadVec3 would take it.
void FieldCodec<Vec3>::Read(const Json& j, Vec3& v, BuildContext& ctx) {
    if (j.is_array() && j.size() >= 2) v = ReadVec3(j, v);
    else ctx.Error("expected [x, y, z]");
}

// Array entries that are missing or unreadable become 1. In a text the "#" is optional: "#FF8000"
// gives the bytes 255, 128, 0 and alpha 255. Length and digits are checked before std::stoi, which
// would throw on other characters.
void FieldCodec<Color>::Read(const Json& j, Color& v, BuildContext& ctx) {
    if (j.is_array() && j.size() >= 3) {
        v = {ReadNumber(j[0], 1), ReadNumber(j[1], 1), ReadNumber(j[2], 1), j.size() > 3 ? ReadNumber(j[3], 1) : 1.0f};
        return;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if ((s.size() == 6 || s.size() == 8) && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)); };
            v = Color::FromBytes(byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 255);
            return;
        }
    }
    ctx.Error("expected [r, g, b, a] or \"#RRGGBB\"");
}

namespace Builder {

// The first match wins. An unknown name falls back to layer 0.
int LayerFromName(const std::string& name) {
    for (size_t i = 0; i < layers->names.size(); ++i)
        if (layers->names[i] == name) return static_cast<int>(i);
    Log::ErrorOnce("unknown layer '" + name + "'");
    return 0;
}

void SetLayerNames(const std::vector<std::string>& names) { layers->names = names; }

// Returns a reference into the list, which must not be kept across SetLayerNames. A number outside
// the list gets a static empty text, so the reference stays valid.
const std::string& LayerName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < static_cast<int>(layers->names.size()) ? layers->names[layer] : none;
}

std::vector<SceneObject*> BuildScene(const Json& scene, const std::string& file) {
    std::vector<SceneObject*> roots;
    std::vector<bool> active;
    BuildContext ctx;
    ctx.file = file;
    // The part before the first slash names a root, the rest is searched below it: "Level/Door"
    // looks for "Door" under a root called "Level". When roots share a name, the next one is tried
    // if the first lacks the path.
    ctx.resolve = [&roots](const std::string& path) -> SceneObject* {
        size_t slash = path.find('/');
        std::string rootName = path.substr(0, slash);
        for (SceneObject* r : roots) {
            if (!r || r->name() != rootName) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->object();
        }
        return nullptr;
    };
    const Json* objects = scene.is_object() && scene.contains("objects") ? &scene["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        Log::Error("{}: a scene needs a list \"objects\"", file);
        return roots;
    }
    for (const Json& node : *objects) {
        bool a = true;
        SceneObject* go = BuildNode(node, nullptr, ctx, true, a);
        // A failed node enters neither list, which keeps roots and active in step by index.
        if (!go) continue;
        roots.push_back(go);
        active.push_back(a);
    }
    // Waits until all roots are built, so a reference may point to an object that comes later in
    // the file.
    RunDeferred(ctx);
    // Waking one root may destroy another, so the roots are held by Ref from here on and the
    // returned list is rebuilt from those still there.
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (size_t i = 0; i < refs.size(); ++i)
        if (refs[i]) refs[i]->SetActive(active[i]);
    roots.clear();
    for (auto& r : refs)
        if (r) roots.push_back(r.Get());
    return roots;
}

SceneObject* BuildObject(const Json& node, Transform* parent, const std::string& file, const Vec3* position,
                        const float* rotation) {
    BuildContext ctx;
    ctx.file = file;
    bool active = true;
    SceneObject* root = BuildRoot(node, parent, ctx, active);
    return root ? PlaceAndWake(root, position, rotation, active) : nullptr;
}

// Writes the format that BuildNode reads, with local position, rotation and scale. Children share
// ctx, so the indices of external references run on through the whole tree.
Json Serialize(const SceneObject* go, WriteContext& ctx) {
    Json node;
    node["name"] = go->name();
    if (!go->tag().empty()) node["tag"] = go->tag();
    if (go->layer() != 0) node["layer"] = go->layer();
    node["active"] = go->activeSelf();
    const Transform* t = go->transform();
    Vec3 p = t->localPosition(), s = t->localScale();
    node["position"] = Json::array({p.x, p.y, p.z});
    node["rotation"] = t->localRotation();
    node["scale"] = Json::array({s.x, s.y, s.z});
    Json comps = Json::array();
    for (auto& c : go->Components()) {
        const TypeInfo* type = c->Type();
        // A plain transform is fully covered by the position, rotation and scale above.
        if (c.get() == t && (!type || type->name == "Transform")) continue;
        if (!type || !type->create) {
            Log::WarnOnce("a copy of " + go->name() + " leaves out a component of an unregistered type");
            continue;
        }
        Json cn;
        cn["type"] = type->name;
        if (!c->enabled()) cn["enabled"] = false;
        // Inherited fields are listed on the base types, so those are written along with the
        // type's own.
        std::vector<const TypeInfo*> chain = type->Bases();
        chain.push_back(type);
        for (const TypeInfo* ti : chain)
            for (const FieldInfo& f : ti->fields) cn[f.name] = f.write(c.get(), ctx);
        // A transform of a richer kind is written first so it replaces the plain one before the rest.
        if (c.get() == t) comps.insert(comps.begin(), cn);
        else comps.push_back(cn);
    }
    if (!comps.empty()) node["components"] = comps;
    Json children = Json::array();
    for (const Transform* child : t->Children()) children.push_back(Serialize(child->object(), ctx));
    if (!children.empty()) node["children"] = children;
    return node;
}

} // namespace Builder

namespace {
SceneObject* BuildCopy(const Template* tmpl, Transform* parent, const Vec3* position, const float* rotation) {
    if (!tmpl) return nullptr;
    // Held for the whole build, because reading a component may clear the cache that also holds
    // the plan. With no plan, the JSON is built instead and any errors in it are reported.
    const std::shared_ptr<const TemplatePlan> plan = PlanFor(tmpl);
    if (!plan) return Builder::BuildObject(tmpl->root, parent, "templates/" + tmpl->name + ".json", position, rotation);
    BuildContext ctx;
    ctx.file = plan->file;
    SceneObject* root = nullptr;
    ctx.resolve = [&root](const std::string& path) { return FindInBuild(root, path); };
    bool active = true;
    root = BuildPlanned(plan->root, parent, ctx, true, active);
    RunDeferred(ctx);
    return root ? PlaceAndWake(root, position, rotation, active) : nullptr;
}
} // namespace

SceneObject* Instantiate(const Template* tmpl, Transform* parent, bool worldPositionStays) {
    (void)worldPositionStays; // a template's values are local to the new parent, as files describe them
    return BuildCopy(tmpl, parent, nullptr, nullptr);
}

// Position and rotation are in world space even when a parent is given, because PlaceAndWake
// applies them after the build.
SceneObject* Instantiate(const Template* tmpl, Vec3 position, float rotation, Transform* parent) {
    return BuildCopy(tmpl, parent, &position, &rotation);
}

namespace {
// The copy takes over the original's own active flag, so a copy of a switched-off object stays
// off. Null or destroyed originals give null.
SceneObject* CopyLive(const SceneObject* original, Transform* parent, const Vec3* position, const float* rotation,
                     bool worldPositionStays) {
    if (!original || original->IsDestroyed()) return nullptr;
    WriteContext wctx;
    wctx.root = original;
    Json node = Builder::Serialize(original, wctx);
    BuildContext ctx;
    ctx.file = "copy of " + original->name();
    // Must be taken after Serialize, which fills the list that the "external" indices in node
    // count into.
    ctx.externals = wctx.externals;
    bool active = true;
    SceneObject* root = BuildRoot(node, parent, ctx, active);
    if (!root) return nullptr;
    // The JSON holds local values, which would put the copy elsewhere under a different parent, so
    // the original's world position and rotation are set again. The scale stays local.
    if (worldPositionStays && parent) {
        root->transform()->SetPosition(original->transform()->position());
        root->transform()->SetRotation(original->transform()->rotation());
    }
    return PlaceAndWake(root, position, rotation, active);
}
} // namespace

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    return CopyLive(original, parent, nullptr, nullptr, worldPositionStays);
}

SceneObject* Instantiate(const SceneObject* original, Vec3 position, float rotation, Transform* parent) {
    return CopyLive(original, parent, &position, &rotation, false);
}

SceneObject* InstantiateTemplate(const std::string& name, Transform* parent) {
    return Instantiate(Resources::LoadTemplate(name), parent);
}

} // namespace engine
