/*
 * Registers PrefSetter's fields and setters by name, and passes each typed value on to Prefs under
 * the component's key once HasKey has found that key non-empty.
 */
#include "engine/ui/PrefSetter.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"

namespace engine {

NR_COMPONENT(PrefSetter) {
    type.Field("key", &PrefSetter::key)
        .Field("intValue", &PrefSetter::intValue)
        .Method("SetInt", &PrefSetter::SetInt)
        .Method("SetFloat", &PrefSetter::SetFloat)
        .Method("SetString", &PrefSetter::SetString)
        .Method("Apply", &PrefSetter::Apply);
}

PrefSetter::~PrefSetter() = default;

namespace {
// With an empty key the calling setter returns without touching Prefs, and the logged error names
// the component to look for.
bool HasKey(const PrefSetter& p) {
    if (!p.key.empty()) return true;
    Log::ErrorOnce("a PrefSetter on " + p.name() + " has no key");
    return false;
}
} // namespace

void PrefSetter::SetInt(int value) {
    if (HasKey(*this)) Prefs::SetInt(key, value);
}
void PrefSetter::SetFloat(float value) {
    if (HasKey(*this)) Prefs::SetFloat(key, value);
}
void PrefSetter::SetString(std::string value) {
    if (HasKey(*this)) Prefs::SetString(key, value);
}

} // namespace engine
