#pragma once
// The component registry: each component type registers its name, its fields (for scenes and
// templates) and its methods (for calls by name: delayed calls, messages, animation events).
// A type describes itself beside its class:
//
//   NR_COMPONENT(Spawner) {
//       type.Field("delay", &Spawner::delay).Field("enemy", &Spawner::enemy).Method("Spawn", &Spawner::Spawn);
//   }
//
// and its folder's component list (Components.cpp, walked by the folder's install step) registers
// it with NR_REGISTER(Spawner): nothing registers itself before main(), and the composition root
// names every class the game can build.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

// The one argument a method called by name may take.
struct MethodArg {
    std::variant<std::monostate, std::string, int, float, Object*> value;
    MethodArg() = default;
    MethodArg(const char* s) : value(std::string(s)) {}
    MethodArg(std::string s) : value(std::move(s)) {}
    MethodArg(int i) : value(i) {}
    MethodArg(float f) : value(f) {}
    MethodArg(Object* o) : value(o) {}
    static MethodArg FromJson(const Json& j);

    std::string AsString() const;
    int AsInt() const;
    float AsFloat() const;
    Object* AsObject() const { auto* p = std::get_if<Object*>(&value); return p ? *p : nullptr; }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component*, const Json&, BuildContext&)> read;
    std::function<Json(const Component*, WriteContext&)> write;
    FieldNames names = FieldNames::Nothing;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component*, const MethodArg&)> call;
};

class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, MethodInfo> methods;
    std::vector<std::type_index> bases;

    const FieldInfo* FindField(const std::string& field) const;
    const MethodInfo* FindMethod(const std::string& method) const;
    bool IsA(const std::string& typeName) const;
    std::vector<const TypeInfo*> Bases() const;
};

class Registry {
public:
    static TypeInfo& Add(const std::string& name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Of(std::type_index type);
    static std::vector<const TypeInfo*> All();
};

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename F>
    TypeBuilder& Field(const std::string& name, F T::*member) {
        info_.fields.push_back({name,
            [member, name](Component* c, const Json& j, BuildContext& ctx) {
                ctx.field = name;
                FieldCodec<F>::Read(j, static_cast<T*>(c)->*member, ctx);
            },
            [member](const Component* c, WriteContext& ctx) {
                return FieldCodec<F>::Write(static_cast<const T*>(c)->*member, ctx);
            },
            NamesOf<F>()});
        return *this;
    }

    // A field behind a getter and a setter: read through the setter, so what it keeps in step
    // with the value follows.
    template <typename F>
    TypeBuilder& Field(const std::string& name, F (T::*get)() const, void (T::*set)(F)) {
        info_.fields.push_back({name,
            [get, set, name](Component* c, const Json& j, BuildContext& ctx) {
                ctx.field = name;
                T* self = static_cast<T*>(c);
                F value = (self->*get)();
                FieldCodec<F>::Read(j, value, ctx);
                (self->*set)(value);
            },
            [get](const Component* c, WriteContext& ctx) {
                return FieldCodec<F>::Write((static_cast<const T*>(c)->*get)(), ctx);
            },
            NamesOf<F>()});
        return *this;
    }

    TypeBuilder& Method(const std::string& name, void (T::*fn)()) {
        info_.methods[name] = {name, [fn](Component* c, const MethodArg&) { (static_cast<T*>(c)->*fn)(); }};
        return *this;
    }
    template <typename A>
    TypeBuilder& Method(const std::string& name, void (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.methods[name] = {name, [fn](Component* c, const MethodArg& arg) {
            T* self = static_cast<T*>(c);
            if constexpr (std::is_same_v<Arg, std::string>) (self->*fn)(arg.AsString());
            else if constexpr (std::is_same_v<Arg, int>) (self->*fn)(arg.AsInt());
            else if constexpr (std::is_same_v<Arg, float>) (self->*fn)(arg.AsFloat());
            else if constexpr (std::is_same_v<Arg, bool>) (self->*fn)(arg.AsInt() != 0);
            else if constexpr (std::is_pointer_v<Arg>) (self->*fn)(dynamic_cast<Arg>(arg.AsObject()));
            else static_assert(sizeof(Arg) == 0, "methods called by name take a string, int, float, bool or object");
        }};
        return *this;
    }
    // Inherits the fields and methods registered for a base class.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.bases.push_back(typeid(B));
        return *this;
    }

private:
    TypeInfo& info_;
};

// Registers T under name, described by describe. The registry outlives engine restarts (it holds
// code, not state), so a second registration of the same type under the same name is a no-op:
// every fresh game walks the lists again.
template <typename T>
bool RegisterComponent(const std::string& name, void (*describe)(TypeBuilder<T>&)) {
    if (const TypeInfo* known = Registry::Find(name); known && known->type == std::type_index(typeid(T))) return false;
    TypeInfo& info = Registry::Add(name, typeid(T), [] {
        if constexpr (std::is_abstract_v<T>) return std::unique_ptr<Component>();
        else return std::unique_ptr<Component>(MakeComponent<T>());
    });
    TypeBuilder<T> builder(info);
    if (describe) describe(builder);
    return true;
}

// The engine's own component types (engine/Components.cpp); the game's install registers them
// before its folders' own.
void RegisterEngineComponents();

template <typename T> Component* FieldCodec<Ref<T>>::FindFirst(SceneObject* g) {
    if constexpr (std::is_base_of_v<Component, T>) return g->GetComponent<T>();
    else return nullptr;
}

template <typename T> Component* FieldCodec<Ref<T>>::FindNamed(SceneObject* g, const std::string& typeName) {
    if constexpr (std::is_base_of_v<Component, T>) {
        for (T* c : g->GetComponents<T>())
            if (const TypeInfo* info = static_cast<const Component*>(c)->Type(); info && info->IsA(typeName)) return c;
    }
    return nullptr;
}

} // namespace engine

// Defines T's registration, NrRegister_T() in the enclosing namespace; the block that follows
// describes T's fields, methods and bases.
#define NR_COMPONENT_NAMED(T, NAME)                                                              \
    static void NrDescribe_##T(::engine::TypeBuilder<T>& type);                                  \
    void NrRegister_##T() { ::engine::RegisterComponent<T>(NAME, &NrDescribe_##T); }             \
    static void NrDescribe_##T([[maybe_unused]] ::engine::TypeBuilder<T>& type)

#define NR_COMPONENT(T) NR_COMPONENT_NAMED(T, #T)

// A line of a component list: registers T, described with NR_COMPONENT(T) in another file of the
// list's namespace. A name missing from every file fails at link time.
#define NR_REGISTER(T)              \
    do {                            \
        void NrRegister_##T();      \
        NrRegister_##T();           \
    } while (false)

// Registers T, described with NR_COMPONENT(T) earlier in this same file (a test's own types).
#define NR_REGISTER_HERE(T) NrRegister_##T()
