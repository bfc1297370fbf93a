/*
 * Passes spawns and despawns on to engine::Pool and turns the copies into their transforms, or
 * null when the pool gives none. A despawn goes to the pool that owns the copy, or to the default
 * one when it has no owner. A copy that is null, destroyed or switched off is ignored.
 */
#include "core/PoolUtils.h"

#include "engine/Log.h"

#include <filesystem>

using namespace engine;

namespace {
Transform* TransformOf(SceneObject* go) { return go ? go->transform() : nullptr; }

// A copy that is switched off is put away already (or was never handed out).
bool SwitchedOn(Transform* t) { return t && !t->object()->IsDestroyed() && t->object()->activeSelf(); }
} // namespace

Transform* PoolUtils::SpawnFrom(const std::string& poolName, const std::string& prefapName, Vec3 position, float rotation) {
    return TransformOf(engine::Pool::Get(poolName).Spawn(prefapName, position, rotation));
}

Transform* PoolUtils::Spawn(const std::string& prefapName, Vec3 position, float rotation) {
    return SpawnFrom(POOL_KEY, prefapName, position, rotation);
}

Transform* PoolUtils::Spawn(Transform* prefab, Vec3 position, float rotation) {
    if (!prefab) {
        Log::ErrorOnce("PoolUtils: spawn of a missing template");
        return nullptr;
    }
    return TransformOf(Pool().Spawn(prefab->object(), position, rotation));
}

Transform* PoolUtils::Spawn(const Template* prefab, Vec3 position, float rotation) {
    if (!prefab) {
        Log::ErrorOnce("PoolUtils: spawn of a missing template");
        return nullptr;
    }
    return TransformOf(Pool().Spawn(prefab, position, rotation));
}

void PoolUtils::Despawn(Transform* transform, bool resetParent) {
    if (!SwitchedOn(transform)) return;
    // A copy of another pool goes back to its own.
    engine::Pool* owner = engine::Pool::Owner(transform->object());
    (owner ? *owner : Pool()).Despawn(transform->object(), resetParent);
}

// The switched-on check is made now, when the delay starts, not when it ends.
void PoolUtils::Despawn(Transform* transform, float time) {
    if (!SwitchedOn(transform)) return;
    engine::Pool* owner = engine::Pool::Owner(transform->object());
    (owner ? *owner : Pool()).DespawnAfter(transform->object(), time);
}

void PoolUtils::AddToPool(const PoolTemplate& entry) { Pool().Add(entry); }

bool PoolUtils::HasTemplate(const std::string& prefapName) {
    // Find is used because Pool() would make an empty pool when the scene has none.
    if (engine::Pool* pool = engine::Pool::Find(POOL_KEY); pool && pool->Has(prefapName)) return true;
    std::string file = Resources::SafeJoin(Resources::DataDir() + "/templates", prefapName);
    std::error_code ec;
    // An empty join is tested before the extension is added, as ".json" alone would no longer look
    // empty. The error_code form turns a failed file check into false where the other would throw.
    return !file.empty() && std::filesystem::is_regular_file(file + ".json", ec);
}
