/*
 * Carries out the calls that scene files attach to interface events and converts them from and to
 * JSON. ReadFileCalls fills the list, FileCall::Invoke later runs each entry, and WriteFileCalls
 * puts the list back into the same form.
 */
#include "engine/ui/UiEvent.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"

namespace engine {

// A bool is passed on as the integer 1 or 0.
MethodArg ToMethodArg(bool v) { return MethodArg(v ? 1 : 0); }
MethodArg ToMethodArg(int v) { return MethodArg(v); }
MethodArg ToMethodArg(float v) { return MethodArg(v); }
MethodArg ToMethodArg(const std::string& v) { return MethodArg(v); }
// A vector has no argument form, so the method gets an empty argument unless the file gives one.
MethodArg ToMethodArg(Vec2) { return {}; }

void FileCall::Invoke(const MethodArg& dynamicArg) const {
    SceneObject* go = target.Get();
    if (!go || method.empty()) return;
    // An argument from the file takes precedence over the event's value.
    MethodArg value = !arg.is_null() ? MethodArg::FromJson(arg) : dynamicArg;
    if (!go->CallOnComponents(method, value)) Log::ErrorOnce("interface event: " + go->name() + " has no method " + method);
}

namespace detail {

void ReadFileCalls(const Json& j, std::vector<FileCall>& calls, BuildContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list of calls [{\"target\": {\"ref\": path}, \"method\": name}]");
        return;
    }
    // Sized once: the references bind into these elements after the file is built.
    calls.clear();
    calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
            ctx.Error("a call needs a \"method\"");
            // The entry stays in the list with an empty method, which Invoke skips, so later calls
            // keep their positions.
            continue;
        }
        calls[i].method = c["method"].get<std::string>();
        if (c.contains("arg")) calls[i].arg = c["arg"];
        if (c.contains("target")) FieldCodec<Ref<SceneObject>>::Read(c["target"], calls[i].target, ctx);
        else ctx.Error("a call needs a \"target\"");
    }
}

Json WriteFileCalls(const std::vector<FileCall>& calls, WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& c : calls) {
        Json e = Json::object();
        e["target"] = FieldCodec<Ref<SceneObject>>::Write(c.target, ctx);
        e["method"] = c.method;
        // Left out when null, so reading it back again means "pass the event's value".
        if (!c.arg.is_null()) e["arg"] = c.arg;
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace detail
} // namespace engine
