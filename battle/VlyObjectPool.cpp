/*
 * Hands out pattern bullets by searching a template's list for a switched-off copy and
 * instantiating one under the pool's own transform when none is found or a new one is forced.
 */
#include "battle/VlyObjectPool.h"

#include "engine/Instantiate.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(VlyObjectPool) {}

SceneObject* VlyObjectPool::GetGameObject(const Template* prefab, Vec3 position, float rotation, bool forceInstantiate) {
    if (!prefab) return nullptr;
    auto [it, isNew] = _PooledGoDic.try_emplace(prefab);
    if (isNew) _PooledKeyList.push_back(prefab);
    std::vector<Ref<SceneObject>>& copies = it->second;
    if (!forceInstantiate) {
        // Walking from the end finds the newest copy first and lets dead entries be erased without
        // disturbing the indices still to be visited. Destroyed copies leave the list only here.
        for (size_t i = copies.size(); i-- > 0;) {
            SceneObject* go = copies[i].Get();
            if (!go || go->IsDestroyPending()) {
                copies.erase(copies.begin() + static_cast<long>(i));
                continue;
            }
            if (go->activeSelf()) continue;
            // The copy is placed before it is switched on, so whatever runs on activation already
            // sees the new position and rotation.
            go->transform()->SetPosition(position);
            go->transform()->SetRotation(rotation);
            go->SetActive(true);
            return go;
        }
    }
    SceneObject* go = Instantiate(prefab, position, rotation, transform());
    if (go) copies.emplace_back(go);
    return go;
}

void VlyObjectPool::ReleaseGameObject(SceneObject* go, bool destroy) {
    if (!go) return;
    if (destroy) engine::Destroy(go);
    else go->SetActive(false);
}

int VlyObjectPool::GetActivePooledObjectCount() const {
    int n = 0;
    for (const auto& [key, copies] : _PooledGoDic)
        for (const Ref<SceneObject>& r : copies)
            if (SceneObject* go = r.Get(); go && go->activeInHierarchy()) ++n;
    return n;
}

bool VlyObjectPool::Owns(const SceneObject* go) const {
    if (!go) return false;
    for (const auto& [key, copies] : _PooledGoDic)
        for (const Ref<SceneObject>& r : copies)
            if (r.Get() == go) return true;
    return false;
}
