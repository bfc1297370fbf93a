#pragma once
// How a field of a component is read from and written to a scene or template file.
#include "engine/DataCheck.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;
class Component;

// While a file is built: where references by path are looked up, and what to report on errors.
struct BuildContext {
    std::string file;
    std::string field;
    // Finds an object of the file being built by its path from the file's root ("" is the root).
    std::function<SceneObject*(const std::string&)> resolve;
    // References are bound once the whole file is built.
    std::vector<std::function<void()>> deferred;
    // Objects outside a copied tree that its references keep pointing at.
    std::vector<std::shared_ptr<HandleBlock>> externals;
    // Templates placed inside templates: how deep this file is.
    int templateDepth = 0;
    void Error(const std::string& message) const;
};

// While a live tree is written (to be copied): how to name the objects it points at.
struct WriteContext {
    const SceneObject* root = nullptr;
    std::vector<std::shared_ptr<HandleBlock>> externals;
    Json RefTo(const Object* object);
};

// A reference to an object template by name, loaded when used.
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

// Enumerations may give their names so files can write them as text.
template <typename E> struct EnumNames {
    static constexpr bool available = false;
    static const std::vector<std::string>& Names() { static const std::vector<std::string> none; return none; }
};

SceneObject* ResolveRefTarget(const Json& j, BuildContext& ctx);

template <typename T, typename = void> struct FieldCodec;

// What a field's value names, so that a check of the data can look each name up: object
// templates, or calls of methods on objects of the file. A codec says so with a `names` member.
enum class FieldNames { Nothing, Templates, Calls };
template <typename F> constexpr FieldNames NamesOf() {
    if constexpr (requires { FieldCodec<F>::names; }) return FieldCodec<F>::names;
    else return FieldNames::Nothing;
}

template <> struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, BuildContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number()) v = j.get<double>() != 0;
        else ctx.Error("expected a boolean");
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, BuildContext& ctx) {
        if (auto n = NumberAs<T>(j)) v = *n;
        else if (j.is_boolean()) v = static_cast<T>(j.get<bool>());
        else if (j.is_number()) ctx.Error("the number " + j.dump() + " is out of range");
        else ctx.Error("expected a number");
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& v, BuildContext& ctx) {
        const auto& names = EnumNames<E>::Names();
        if (auto n = NumberAs<int>(j); n && j.is_number_integer()) {
            if (!EnumNames<E>::available || (*n >= 0 && *n < static_cast<int>(names.size()))) { v = static_cast<E>(*n); return; }
            ctx.Error("no value " + j.dump() + " in this enumeration");
            return;
        }
        if (j.is_string() && EnumNames<E>::available) {
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) { v = static_cast<E>(i); return; }
        }
        ctx.Error("expected an enumeration value");
    }
    static Json Write(const E& v, WriteContext&) { return static_cast<int>(v); }
};

template <> struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, BuildContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else if (j.is_null()) v.clear();
        else ctx.Error("expected a text");
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <> struct FieldCodec<TemplateRef> {
    static constexpr FieldNames names = FieldNames::Templates;
    static void Read(const Json& j, TemplateRef& v, BuildContext& ctx) {
        if (j.is_string()) v.name = j.get<std::string>();
        else if (j.is_null()) v.name.clear();
        else ctx.Error("expected a template name");
    }
    static Json Write(const TemplateRef& v, WriteContext&) { return v.name; }
};

template <> struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& v, BuildContext& ctx);
    static Json Write(const Vec2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <> struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& v, BuildContext& ctx);
    static Json Write(const Vec3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <> struct FieldCodec<Color> {
    // [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static void Read(const Json& j, Color& v, BuildContext& ctx);
    static Json Write(const Color& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <typename T> struct FieldCodec<std::vector<T>> {
    static constexpr FieldNames names = NamesOf<T>();
    static void Read(const Json& j, std::vector<T>& v, BuildContext& ctx) {
        if (!j.is_array()) { ctx.Error("expected a list"); return; }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx);
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(FieldCodec<T>::Write(e, ctx));
        return out;
    }
};

// References to objects of the same file, written {"ref": "path/from/root"}; for a component
// reference the first component of the field's type on that object is taken, or, with
// "component": "TypeName", the first component registered under that name (or a type derived
// from it) that is also of the field's type (a list of any components names each one so).
template <typename T> struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, BuildContext& ctx) {
        if (j.is_null()) { v.Reset(); return; }
        if (!j.is_object() || (!j.contains("ref") && !j.contains("external"))) { ctx.Error("expected {\"ref\": path}"); return; }
        Ref<T>* target = &v;
        Json copy = j;
        std::string field = ctx.field;
        ctx.deferred.push_back([target, copy, &ctx, field] {
            BuildContext& c = ctx;
            c.field = field;
            if (copy.contains("external")) {
                auto index = NumberAs<size_t>(copy["external"]);
                if (!index) { c.Error("an external reference is a number"); return; }
                if (*index < c.externals.size() && c.externals[*index] && c.externals[*index]->object)
                    if (auto* t = dynamic_cast<T*>(c.externals[*index]->object)) *target = Ref<T>(t);
                return;
            }
            SceneObject* go = ResolveRefTarget(copy, c);
            if (!go) return;
            if constexpr (std::is_same_v<T, SceneObject>) {
                *target = Ref<T>(go);
            } else {
                Component* found = copy.contains("component") && copy["component"].is_string()
                                       ? FindNamed(go, copy["component"].get<std::string>())
                                       : FindFirst(go);
                if (found) *target = Ref<T>(static_cast<T*>(found));
                else c.Error("the object at " + copy["ref"].dump() + " has no component of the field's type");
            }
        });
    }
    static Json Write(const Ref<T>& v, WriteContext& ctx) { return ctx.RefTo(v.Get()); }

private:
    static Component* FindFirst(SceneObject* g);
    static Component* FindNamed(SceneObject* g, const std::string& typeName);
};

} // namespace engine
