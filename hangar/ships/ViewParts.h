#pragma once
// Showing, hiding and labelling the hangar's scene references, each of which may be unset.
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace hangar {

inline void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) { SetShown(object.Get(), shown); }
template <typename T> void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->object()->SetActive(shown);
}
inline void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}
// Entry i of a list of references, or null outside it.
template <typename T> T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

} // namespace hangar
