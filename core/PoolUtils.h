#pragma once
// The game's one door to the object pool: every spawn and despawn goes to the pool registered as
// "Pools" (the typed spawn may name another). Templates are named, or given as a template or a
// live object; copies come back switched on at the given position and rotation (degrees about z).
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Math.h"
#include "engine/Pool.h"
#include "engine/Resources.h"

#include <string>

class PoolUtils {
public:
    static inline const std::string POOL_KEY = engine::Pool::DEFAULT_NAME;

    static engine::Transform* Spawn(const std::string& prefapName, engine::Vec3 position, float rotation);
    static engine::Transform* Spawn(engine::Transform* prefab, engine::Vec3 position, float rotation);
    static engine::Transform* Spawn(const engine::Template* prefab, engine::Vec3 position, float rotation);
    static engine::Transform* Spawn(const engine::TemplateRef& prefab, engine::Vec3 position, float rotation) {
        return Spawn(prefab.name, position, rotation);
    }

    // From the pool named poolkey ("Pools" when empty); the copy's component T, or null.
    template <typename T>
    static T* Spawn(const std::string& prefapName, engine::Vec3 position, float rotation, const std::string& poolkey) {
        engine::Transform* t = SpawnFrom(poolkey.empty() ? POOL_KEY : poolkey, prefapName, position, rotation);
        return t ? t->object()->GetComponent<T>() : nullptr;
    }
    template <typename T> static T* Spawn(engine::Transform* prefab, engine::Vec3 position, float rotation) {
        engine::Transform* t = Spawn(prefab, position, rotation);
        return t ? t->object()->GetComponent<T>() : nullptr;
    }

    // Puts a switched-on copy away now (under the pool's object when resetParent); a copy already
    // switched off is left alone, so despawning twice is harmless.
    static void Despawn(engine::Transform* transform, bool resetParent = true);
    // Puts it away after `time` seconds of game time.
    static void Despawn(engine::Transform* transform, float time);
    // Registers a template (with its preload count) with "Pools".
    static void AddToPool(const engine::PoolTemplate& entry);
    // Whether a spawn of that name can be served: registered with "Pools" or shipped as a
    // template. Asking loads nothing and logs nothing.
    static bool HasTemplate(const std::string& prefapName);

    // The pool "Pools" (an empty one is made when the scene has none, with a note in the log).
    static engine::Pool& Pool() { return engine::Pool::Get(POOL_KEY); }

private:
    static engine::Transform* SpawnFrom(const std::string& poolName, const std::string& prefapName, engine::Vec3 position,
                                        float rotation);
};
