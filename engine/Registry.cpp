/*
 * Keeps one process-wide table of component types, indexed twice: by registered name, which owns
 * the TypeInfo, and by C++ type, which points at the same object. Base classes are stored as type
 * indexes and looked up again at each query, so a base may be registered after the types that
 * derive from it. The MethodArg conversions turn a JSON or stored value into what a method called
 * by name takes, falling back to an empty string or zero.
 */
#include "engine/Registry.h"

#include "engine/ContentCache.h"
#include "engine/Log.h"

#include <charconv>
#include <unordered_map>

namespace engine {
namespace {
struct Tables {
    std::map<std::string, std::unique_ptr<TypeInfo>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    uint64_t generation = 1;
};
Tables& tables() {
    static Tables t;
    return t;
}
} // namespace

MethodArg MethodArg::FromJson(const Json& j) {
    if (j.is_string()) return MethodArg(j.get<std::string>());
    // 3 becomes an int, while 3.0 fails the integer test and goes on to the float branch, as does
    // an integer that NumberAs<int> turns down.
    if (auto i = NumberAs<int>(j); i && j.is_number_integer()) return MethodArg(*i);
    if (auto f = NumberAs<float>(j)) return MethodArg(*f);
    if (j.is_boolean()) return MethodArg(j.get<bool>() ? 1 : 0);
    return {};
}

std::string MethodArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    // to_string writes six decimals, so 0.5 becomes "0.500000".
    if (auto* f = std::get_if<float>(&value)) return std::to_string(*f);
    return {};
}

int MethodArg::AsInt() const {
    if (auto* i = std::get_if<int>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) {
        auto i = TruncatedAs<int>(*f);
        return i ? *i : 0;
    }
    if (auto* s = std::get_if<std::string>(&value)) {
        int v = 0;
        // Reads leading digits and leaves v at 0 when nothing parses or the number overflows:
        // "12px" gives 12, "2.7" gives 2, " 5" gives 0.
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

float MethodArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&value)) {
        try { return std::stof(*s); } catch (...) { return 0; }
    }
    return 0;
}

std::vector<const TypeInfo*> TypeInfo::Bases() const {
    std::vector<const TypeInfo*> out;
    for (const auto& b : bases) {
        const TypeInfo* base = Registry::Of(b);
        if (!base) continue;
        // Ancestors go in before the base itself: for A from B from C the result is C, B. An
        // ancestor reached by two routes appears twice.
        auto inner = base->Bases();
        out.insert(out.end(), inner.begin(), inner.end());
        out.push_back(base);
    }
    return out;
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    // Own fields come first, so a derived type's field hides a base's of the same name.
    for (const auto& f : fields)
        if (f.name == field) return &f;
    for (const auto& b : bases)
        if (const TypeInfo* base = Registry::Of(b))
            if (const FieldInfo* f = base->FindField(field)) return f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    auto it = methods.find(method);
    if (it != methods.end()) return &it->second;
    for (const auto& b : bases)
        if (const TypeInfo* base = Registry::Of(b))
            if (const MethodInfo* m = base->FindMethod(method)) return m;
    return nullptr;
}

bool TypeInfo::IsA(const std::string& typeName) const {
    if (name == typeName) return true;
    for (const auto& b : bases)
        if (const TypeInfo* base = Registry::Of(b))
            if (base->IsA(typeName)) return true;
    return false;
}

TypeInfo& Registry::Add(const std::string& name, std::type_index type, std::function<std::unique_ptr<Component>()> create) {
    auto& t = tables();
    auto& slot = t.byName[name];
    if (slot) Log::Error("component type '{}' registered twice", name);
    slot = std::make_unique<TypeInfo>();
    // Changes the number ComponentTypesGeneration() returns, so a holder of an earlier number can
    // tell that the types changed.
    ++t.generation;
    slot->name = name;
    slot->type = type;
    slot->create = std::move(create);
    t.byType[type] = slot.get();
    return *slot;
}

uint64_t ContentCache::ComponentTypesGeneration() { return tables().generation; }

const TypeInfo* Registry::Find(const std::string& name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Of(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : tables().byName) out.push_back(info.get());
    return out;
}

// Describes no fields or methods, yet makes the type known by name once NrRegister_Transform()
// runs.
NR_COMPONENT(Transform) {}

} // namespace engine
