#pragma once
// Named pools of reusable copies of object templates. A pool is a component on a scene object
// (the game's is named "Pools"); it registers under its name when it wakes and hands out copies:
//
//   SceneObject* b = Pool::Get("Pools").Spawn("BullPlayer", pos, 0);
//   ...
//   Pool::Get("Pools").Despawn(b);
//
// - Spawn takes a put-away copy (the newest first) or makes a new one, puts it under the given
//   parent (under the pool's own object when none is given), resets its scale to the template's,
//   places it at the given world position and rotation, and switches it on: OnCreate runs once per
//   copy, OnEnable on every spawn. The copy then gets the message "OnSpawned" (Component::OnSpawned).
// - Despawn sends "OnDespawned", kills the tweens of the copy and its children, puts it back
//   under the pool's object (unless told to keep the parent) and switches it off, which runs
//   OnDisable and stops its routines. A copy already switched off or put away is left alone.
// - Nothing else is reset: components put their own state right in OnEnable. Delayed calls of a
//   put-away copy still fire, as they do on any inactive object.
// - A template not registered is looked up once in the templates folder under its name.
// - New copies are built under an inactive holder, so nothing of them runs before their spawn.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// One template of a pool: the name copies are spawned by, where the template comes from (a
// template file, by default the one of that name, or a live object kept as a prefab) and how
// many copies to make up front. In files: {"name": "Bonus", "path": "battle/Bonus", "preload": 10}
// or {"name": "Spark", "prefab": {"ref": "Prefabs/Spark"}}.
struct PoolTemplate {
    std::string name;
    std::string path;
    Ref<SceneObject> prefab;
    int preload = 0;
};

template <> struct FieldCodec<PoolTemplate> {
    static constexpr FieldNames names = FieldNames::Templates;
    static void Read(const Json& j, PoolTemplate& v, BuildContext& ctx);
    static Json Write(const PoolTemplate& v, WriteContext& ctx);
};

class Pool : public Component {
public:
    static constexpr const char* DEFAULT_NAME = "Pools";

    // The name it registers under; the object's name when empty.
    std::string poolName;
    std::vector<PoolTemplate> templates;
    // Kills tweens of a copy (and its children) when it is put away, so a reused copy is never
    // pulled by a tween of its last use.
    bool killTweensOnDespawn = true;

    // The live pool of that name, or null.
    static Pool* Find(const std::string& name);
    // The live pool of that name; makes an empty one in the active scene when there is none.
    static Pool& Get(const std::string& name = DEFAULT_NAME);
    // The live pool a copy came from, or null.
    static Pool* Owner(const SceneObject* copy);

    const std::string& PoolName() const { return registeredName_; }

    // Registers a template (and makes its preload copies). False when the name is already there
    // (its preload is topped up) or the template cannot be found.
    bool Add(const PoolTemplate& entry);
    bool Add(const std::string& name, const Template* tmpl, int preload = 0);
    bool Add(const SceneObject* prefab, int preload = 0, const std::string& name = {});
    bool Has(const std::string& name) const { return byName_.contains(name); }

    // A switched-on copy, or null when the template is unknown (logged once).
    SceneObject* Spawn(const std::string& name, Vec3 position, float rotation = 0, Transform* parent = nullptr);
    SceneObject* Spawn(const Template* tmpl, Vec3 position, float rotation = 0, Transform* parent = nullptr);
    SceneObject* Spawn(const SceneObject* prefab, Vec3 position, float rotation = 0, Transform* parent = nullptr);
    template <typename T>
    T* Spawn(const std::string& name, Vec3 position, float rotation = 0, Transform* parent = nullptr);

    // Puts a spawned copy away now; false when it is not a spawned, switched-on copy of this pool.
    bool Despawn(SceneObject* copy, bool resetParent = true);
    // Puts it away after `delay` seconds of game time, unless it was put away (and perhaps spawned
    // again) in between.
    void DespawnAfter(SceneObject* copy, float delay, bool resetParent = true);
    bool IsSpawned(const SceneObject* copy) const;

    // Copies of a template handed out and not put back, and copies waiting to be reused.
    int SpawnedCount(const std::string& name) const;
    int FreeCount(const std::string& name) const;
    int SpawnedCount() const;

    ~Pool() override;
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        PoolTemplate settings;
        const Template* tmpl = nullptr;
        uint64_t prefabId = 0;
        Vec3 scale{1, 1, 1};
        bool scaleKnown = false;
        std::vector<uint32_t> copies; // every copy made, by record
        std::vector<uint32_t> free;   // put away, newest last
        // Copies handed out and not put back, counted as they go; a copy destroyed while out is
        // only found by counting again, once the world has destroyed something since.
        int spawned = 0;
        uint64_t countedAt = 0; // the world's destroyed objects when `spawned` was last exact
    };
    // A copy's record; the copy holds its place in records_, so putting it away looks nothing up.
    // A record whose copy is gone is given to a new copy, its serial carried on.
    struct CopyRecord {
        Ref<SceneObject> object;
        int entry = 0;
        bool spawned = false;
        uint32_t serial = 0; // changes at every spawn and despawn
    };
    struct PendingDespawn {
        uint32_t record;
        uint32_t serial;
        double due;
        bool resetParent;
    };

    void Register();
    int EntryFor(const std::string& name);
    int AddEntry(PoolTemplate settings, const Template* tmpl);
    void Preload(int entry, int count);
    SceneObject* MakeCopy(int entry);
    SceneObject* SpawnFrom(int entry, Vec3 position, float rotation, Transform* parent);
    Transform* Holder();
    void Prune(Entry& e);
    int CountSpawned(Entry& e) const;
    // The record of one of its own live copies, or null.
    CopyRecord* RecordOf(const SceneObject* copy);
    const CopyRecord* RecordOf(const SceneObject* copy) const;
    // Its copies forget it (it is going).
    void ReleaseCopies();

    std::string registeredName_;
    mutable std::vector<Entry> entries_; // a count is brought up to date when asked for
    std::unordered_map<std::string, int> byName_;
    // The last few names spawned by and their entries: a burst of one template's shots is found
    // without hashing its name each time. Entries are never removed, so a place stays right.
    static constexpr size_t RECENT_NAMES = 4;
    struct RecentName {
        std::string name;
        int entry = -1;
    };
    std::array<RecentName, RECENT_NAMES> recent_;
    uint32_t nextRecent_ = 0;
    std::vector<CopyRecord> records_;
    std::vector<uint32_t> freeRecords_;
    std::vector<PendingDespawn> pending_;
    std::unordered_set<std::string> missing_;
    Ref<SceneObject> holder_;
};

template <typename T>
T* Pool::Spawn(const std::string& name, Vec3 position, float rotation, Transform* parent) {
    SceneObject* go = Spawn(name, position, rotation, parent);
    return go ? go->template GetComponent<T>() : nullptr;
}

} // namespace engine
