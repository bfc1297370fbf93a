/*
 * Hands out copies of templates or scene objects and takes them back for reuse. Each source is an
 * entry and each copy has a record; the copy knows its pool and slot, so its record is found
 * without a search. Spawn picks the entry, takes a free slot or makes a copy, places it and
 * switches it on. Despawn puts it away, at once or from Update after a delay. Copies can be
 * destroyed from outside, so records hold weak handles, and a record's serial tells one use of a
 * slot from the next.
 */
#include "engine/Pool.h"

#include "engine/EngineContext.h"
#include "engine/FreeList.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {
namespace {
// The pools by name, and the last one found: a burst of spawns from one pool asks for it by the
// same name, and is answered without hashing that name while no name was given or taken since.
struct PoolNames {
    std::unordered_map<std::string, Ref<Pool>> byName;
    uint64_t changes = 0;
    std::string lastName;
    Ref<Pool> lastPool;
    // Differs from the starting count, so the first lookup goes to the map and not to the empty
    // cache.
    uint64_t lastAt = ~uint64_t{0};
};
EngineState<PoolNames> pools;

std::unordered_map<std::string, Ref<Pool>>& Pools() { return pools.get().byName; }
// After a name was given or taken back.
void NamesChanged() { ++pools.get().changes; }

// Stops at the first possible owner; a copy without one is spared KillTweensIn, which builds a
// list of handles at each level.
bool MayOwnTweensBelow(const SceneObject* go) {
    if (go->MayOwnTweens()) return true;
    for (const Transform* t : go->transform()->Children())
        if (MayOwnTweensBelow(t->object())) return true;
    return false;
}

void KillTweensIn(SceneObject* go) {
    Tweens::Kill(go);
    // Weak handles are gathered first, so the walk holds even if killing tweens further down
    // changes the child list or destroys a child.
    std::vector<Ref<SceneObject>> children;
    for (Transform* t : go->transform()->Children()) children.emplace_back(t->object());
    for (auto& child : children)
        if (child) KillTweensIn(child.Get());
}
} // namespace

NR_COMPONENT(Pool) {
    type.Field("poolName", &Pool::poolName)
        .Field("templates", &Pool::templates)
        .Field("killTweensOnDespawn", &Pool::killTweensOnDespawn);
}

void FieldCodec<PoolTemplate>::Read(const Json& j, PoolTemplate& v, BuildContext& ctx) {
    // A bare string is short for an object with just a name. Here, as with keys left out of an
    // object, the other fields keep the values v came with.
    if (j.is_string()) {
        v.name = j.get<std::string>();
        return;
    }
    if (!j.is_object()) {
        ctx.Error("expected a pool template {\"name\": ..., \"preload\": ...}");
        return;
    }
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], v.name, ctx);
    if (j.contains("path")) FieldCodec<std::string>::Read(j["path"], v.path, ctx);
    if (j.contains("preload")) FieldCodec<int>::Read(j["preload"], v.preload, ctx);
    if (j.contains("prefab")) FieldCodec<Ref<SceneObject>>::Read(j["prefab"], v.prefab, ctx);
}

Json FieldCodec<PoolTemplate>::Write(const PoolTemplate& v, WriteContext& ctx) {
    Json out;
    out["name"] = v.name;
    if (!v.path.empty()) out["path"] = v.path;
    if (v.prefab) out["prefab"] = FieldCodec<Ref<SceneObject>>::Write(v.prefab, ctx);
    out["preload"] = v.preload;
    return out;
}

Pool* Pool::Find(const std::string& name) {
    PoolNames& names = pools.get();
    // The remembered pool counts only while no name has changed since. If it was destroyed
    // meanwhile, its handle is empty and the search goes on to the map, which then drops the dead
    // name.
    if (names.lastAt == names.changes && names.lastName == name)
        if (Pool* p = names.lastPool.Get()) return p;
    auto& pools = names.byName;
    auto it = pools.find(name);
    if (it == pools.end()) return nullptr;
    if (!it->second) {
        pools.erase(it);
        NamesChanged();
        return nullptr;
    }
    names.lastName = name;
    names.lastPool = it->second;
    names.lastAt = names.changes;
    return it->second.Get();
}

Pool& Pool::Get(const std::string& name) {
    if (Pool* p = Find(name)) return *p;
    Log::Info("no pool named '{}' in the scene: making an empty one", name);
    SceneObject* go = SceneObject::Create(name);
    Pool* pool = go->AddComponent<Pool>();
    // AddComponent may already have registered the pool through OnCreate; registering by hand is
    // needed only if that did not happen or gave another name.
    if (pool->registeredName_ != name) {
        pool->poolName = name;
        pool->Register();
    }
    return *pool;
}

// Also null when a newer pool has taken the name, because Find then returns that one instead.
Pool* Pool::Owner(const SceneObject* copy) {
    if (!copy || !copy->pool_) return nullptr;
    // Only a pool still registered under its name hands its copies back.
    Pool* pool = copy->pool_;
    return Find(pool->registeredName_) == pool ? pool : nullptr;
}

// Null for an object that is not a copy, for another pool's copy and for a destroyed one, so
// poolSlot_ is used as an index only when it belongs to this table.
Pool::CopyRecord* Pool::RecordOf(const SceneObject* copy) {
    // A destroyed copy's record may already serve a new copy.
    if (!copy || copy->pool_ != this || copy->destroyed_ || copy->poolSlot_ >= records_.size()) return nullptr;
    return &records_[copy->poolSlot_];
}

const Pool::CopyRecord* Pool::RecordOf(const SceneObject* copy) const {
    return const_cast<Pool*>(this)->RecordOf(copy);
}

// A copy spawned under another parent can outlive the pool, and pool_ is a plain pointer, so it
// has to be cleared before the pool goes.
void Pool::ReleaseCopies() {
    for (CopyRecord& r : records_)
        if (SceneObject* go = r.object.Get(); go && go->pool_ == this) go->pool_ = nullptr;
}

Pool::~Pool() { ReleaseCopies(); }

void Pool::Register() {
    std::string name = poolName.empty() ? object()->name() : poolName;
    auto& pools = Pools();
    auto it = pools.find(name);
    if (it != pools.end() && it->second && it->second.Get() != this)
        Log::Warn("two pools are named '{}': the newer one takes the name", name);
    // A renamed pool gives up its old name, but only if the map still points to this pool: a newer
    // one may have taken it over.
    if (!registeredName_.empty() && registeredName_ != name) {
        auto old = pools.find(registeredName_);
        if (old != pools.end() && old->second.Get() == this) pools.erase(old);
    }
    registeredName_ = name;
    pools[name] = Ref<Pool>(this);
    NamesChanged();
}

void Pool::OnCreate() {
    Register();
    for (const PoolTemplate& t : templates) Add(t);
}

void Pool::OnDestroy() {
    auto& pools = Pools();
    auto it = pools.find(registeredName_);
    // Leaves the name alone when a newer pool holds it; an empty handle under the name is removed
    // too.
    if (it != pools.end() && (it->second.Get() == this || !it->second)) {
        pools.erase(it);
        NamesChanged();
    }
}

// True only when a new entry was made. A name already known is topped up to the given preload and
// answers false, as a failure does. The other overloads answer the same way.
bool Pool::Add(const PoolTemplate& entry) {
    PoolTemplate settings = entry;
    // An unnamed entry takes its prefab's name or, without a prefab, its path.
    if (settings.name.empty()) settings.name = settings.prefab ? settings.prefab->name() : settings.path;
    if (settings.name.empty()) {
        Log::Error("pool '{}': a template entry needs a name", registeredName_);
        return false;
    }
    if (settings.prefab) return Add(settings.prefab.Get(), settings.preload, settings.name);
    if (auto it = byName_.find(settings.name); it != byName_.end()) {
        Preload(it->second, settings.preload);
        return false;
    }
    // Without a path of its own, the name doubles as the path to load.
    const Template* tmpl = Resources::LoadTemplate(settings.path.empty() ? settings.name : settings.path);
    if (!tmpl) {
        Log::ErrorOnce("pool '" + registeredName_ + "': no template for '" + settings.name + "'");
        return false;
    }
    int index = AddEntry(settings, tmpl);
    Preload(index, settings.preload);
    return true;
}

bool Pool::Add(const std::string& name, const Template* tmpl, int preload) {
    if (!tmpl) {
        Log::ErrorOnce("pool '" + registeredName_ + "': no template given for '" + name + "'");
        return false;
    }
    std::string key = name.empty() ? tmpl->name : name;
    if (auto it = byName_.find(key); it != byName_.end()) {
        Preload(it->second, preload);
        return false;
    }
    PoolTemplate settings;
    settings.name = key;
    settings.preload = preload;
    Preload(AddEntry(settings, tmpl), preload);
    return true;
}

bool Pool::Add(const SceneObject* prefab, int preload, const std::string& name) {
    if (!prefab || prefab->IsDestroyed()) {
        Log::ErrorOnce("pool '" + registeredName_ + "': no object given for '" + name + "'");
        return false;
    }
    // Identity decides here, not the name: two prefabs that share a name get an entry each.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].prefabId == prefab->InstanceId()) {
            Preload(static_cast<int>(i), preload);
            return false;
        }
    PoolTemplate settings;
    settings.name = name.empty() ? prefab->name() : name;
    settings.prefab = Ref<SceneObject>(const_cast<SceneObject*>(prefab));
    settings.preload = preload;
    Preload(AddEntry(settings, nullptr), preload);
    return true;
}

int Pool::AddEntry(PoolTemplate settings, const Template* tmpl) {
    Entry e;
    e.tmpl = tmpl;
    // Dates the entry's spawned count, which CountSpawned relies on until another object is
    // destroyed.
    e.countedAt = World::Instance().DestroyedObjects();
    // Instance ids start at 1, so 0 marks an entry made from a template. The id also outlasts the
    // prefab, which lets MakeCopy tell a prefab that is gone from one never given.
    e.prefabId = settings.prefab ? settings.prefab->InstanceId() : 0;
    e.settings = std::move(settings);
    int index = static_cast<int>(entries_.size());
    // The first entry keeps the name; a later one with the same name is reached only through its
    // template or prefab.
    if (!byName_.contains(e.settings.name)) byName_[e.settings.name] = index;
    entries_.push_back(std::move(e));
    return index;
}

// Asks the few recent names, then the map, then tries to load a template of that name. A failed
// name is remembered and not loaded again, yet one added later is found, because the map is asked
// before missing_. Remembered indexes stay right since entries are only appended.
int Pool::EntryFor(const std::string& name) {
    for (const RecentName& r : recent_)
        if (r.entry >= 0 && r.name == name) return r.entry;
    if (auto it = byName_.find(name); it != byName_.end()) {
        // The slots are used in turn, so a new name overwrites the one stored longest ago.
        RecentName& r = recent_[nextRecent_++ % RECENT_NAMES];
        r.name = name;
        r.entry = it->second;
        return it->second;
    }
    if (missing_.contains(name)) return -1;
    if (const Template* tmpl = Resources::LoadTemplate(name)) {
        PoolTemplate settings;
        settings.name = name;
        return AddEntry(settings, tmpl);
    }
    missing_.insert(name);
    Log::ErrorOnce("pool '" + registeredName_ + "' has no template '" + name + "'");
    return -1;
}

// Gives the slots of destroyed copies back for reuse. Raising the serial makes a delayed despawn
// meant for the dead copy miss the slot's next user.
void Pool::Prune(Entry& e) {
    std::erase_if(e.copies, [this](uint32_t slot) {
        CopyRecord& r = records_[slot];
        if (r.object) return false;
        r.object.Reset();
        r.spawned = false;
        ++r.serial;
        freeRecords_.push_back(slot);
        return true;
    });
    // Must happen before a released slot is taken again: its record would then hold a living copy,
    // perhaps of another entry, and this list would hand it out.
    std::erase_if(e.free, [this](uint32_t slot) { return !records_[slot].object; });
}

// count is a total of living copies, spawned or put away: with 3 present and a count of 5, two are
// made. The first copy that fails ends the loop.
void Pool::Preload(int entry, int count) {
    if (entry < 0 || count <= 0) return;
    Prune(entries_[entry]);
    int have = static_cast<int>(entries_[entry].copies.size());
    for (int i = have; i < count; ++i) {
        SceneObject* go = MakeCopy(entry);
        if (!go) return;
        entries_[entry].free.push_back(go->poolSlot_);
    }
}

Transform* Pool::Holder() {
    if (!holder_) holder_ = Ref<SceneObject>(World::Instance().CreateObject("PoolHolder", transform(), false));
    return holder_->transform();
}

SceneObject* Pool::MakeCopy(int entry) {
    SceneObject* go = nullptr;
    {
        Entry& e = entries_[entry];
        Prune(e);
        if (e.prefabId != 0) {
            if (!e.settings.prefab) {
                Log::ErrorOnce("pool '" + registeredName_ + "': the object behind '" + e.settings.name + "' is gone");
                return nullptr;
            }
            go = Instantiate(e.settings.prefab.Get(), Holder());
        } else {
            go = Instantiate(e.tmpl, Holder());
        }
    }
    if (!go) return nullptr;
    // Switched off before it leaves the holder, so it does not become active under the pool on the
    // way.
    go->SetActive(false);
    go->transform()->SetParent(transform(), false);
    // Looked up afresh instead of held across Instantiate, in case code run by the new copy adds
    // an entry and moves the others.
    Entry& e = entries_[entry];
    // Taken from the entry's first copy before any spawn has changed it; SpawnFrom restores this
    // scale each time.
    if (!e.scaleKnown) {
        e.scale = go->transform()->localScale();
        e.scaleKnown = true;
    }
    const uint32_t slot = TakePlace(freeRecords_, records_);
    CopyRecord& record = records_[slot];
    record.object = Ref<SceneObject>(go);
    record.entry = entry;
    record.spawned = false;
    ++record.serial;
    go->pool_ = this;
    go->poolSlot_ = slot;
    e.copies.push_back(slot);
    return go;
}

SceneObject* Pool::SpawnFrom(int entry, Vec3 position, float rotation, Transform* parent) {
    SceneObject* go = nullptr;
    std::vector<uint32_t>& free = entries_[entry].free;
    // Slots are checked only when taken, so those whose copy has died or is in use are simply
    // dropped. Taking from the back reuses the copy put away last.
    while (!go && !free.empty()) {
        CopyRecord& r = records_[free.back()];
        free.pop_back();
        if (!r.object || r.spawned) continue;
        go = r.object.Get();
    }
    if (!go) go = MakeCopy(entry);
    if (!go) return nullptr;
    CopyRecord& record = records_[go->poolSlot_];
    // Marked before any component code runs, so a Despawn called while the copy is being switched
    // on finds it spawned.
    record.spawned = true;
    ++record.serial;
    ++entries_[entry].spawned;
    // Switching on and the spawn hook can both destroy the copy; the handle shows that, the plain
    // pointer would not.
    Ref<SceneObject> ref(go);
    // A put-away copy someone switched on still gets its enable step afresh.
    if (go->activeSelf()) go->SetActive(false);
    Transform* t = go->transform();
    if (!parent && !object()->activeInHierarchy())
        Log::WarnOnce("pool '" + registeredName_ + "' is switched off: its copies stay hidden");
    // All of this is set while the copy is off, so its enable step already sees the final parent,
    // scale, position and rotation.
    t->SetParent(parent ? parent : transform(), false);
    t->SetLocalScale(entries_[entry].scale);
    t->SetPosition(position);
    t->SetRotation(rotation);
    go->SetActive(true);
    if (!ref) return nullptr;
    go->SendToComponents(&Component::OnSpawned);
    return ref.Get();
}

SceneObject* Pool::Spawn(const std::string& name, Vec3 position, float rotation, Transform* parent) {
    int entry = EntryFor(name);
    return entry < 0 ? nullptr : SpawnFrom(entry, position, rotation, parent);
}

SceneObject* Pool::Spawn(const Template* tmpl, Vec3 position, float rotation, Transform* parent) {
    if (!tmpl) {
        Log::ErrorOnce("pool '" + registeredName_ + "': spawn of a missing template");
        return nullptr;
    }
    // Matched by pointer, so a different template with the same name does not count as this one.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].tmpl == tmpl) return SpawnFrom(static_cast<int>(i), position, rotation, parent);
    if (auto it = byName_.find(tmpl->name); it != byName_.end() && entries_[it->second].tmpl == tmpl)
        return SpawnFrom(it->second, position, rotation, parent);
    PoolTemplate settings;
    settings.name = tmpl->name;
    return SpawnFrom(AddEntry(settings, tmpl), position, rotation, parent);
}

SceneObject* Pool::Spawn(const SceneObject* prefab, Vec3 position, float rotation, Transform* parent) {
    if (!prefab || prefab->IsDestroyed()) {
        Log::ErrorOnce("pool '" + registeredName_ + "': spawn of a missing object");
        return nullptr;
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].prefabId == prefab->InstanceId()) return SpawnFrom(static_cast<int>(i), position, rotation, parent);
    // The loop found no match, so Add appends an entry, and it is the last one. A preload of 0
    // leaves making the copy to SpawnFrom.
    Add(prefab, 0);
    return SpawnFrom(static_cast<int>(entries_.size()) - 1, position, rotation, parent);
}

bool Pool::Despawn(SceneObject* go, bool resetParent) {
    if (!go) return false;
    CopyRecord* found = RecordOf(go);
    if (!found) {
        Log::WarnOnce("pool '" + registeredName_ + "': " + go->name() + " is not one of its copies");
        return false;
    }
    // Copied out now, because go can no longer be read once a hook has destroyed it.
    uint32_t slot = go->poolSlot_;
    CopyRecord& record = *found;
    if (!record.spawned || !go->activeSelf()) {
        Log::Debug("pool '{}': {} is already put away or switched off", registeredName_, go->name());
        return false;
    }
    // Cleared before the hook runs, so a second Despawn from within OnDespawned returns early and
    // the count drops only once.
    record.spawned = false;
    ++record.serial;
    int entry = record.entry;
    --entries_[entry].spawned;
    Ref<SceneObject> ref(go);
    // The copy is still active and under its old parent here. The hook may destroy it, which is
    // why the steps below ask ref first.
    go->SendToComponents(&Component::OnDespawned);
    if (ref && resetParent) go->transform()->SetParent(transform(), false);
    if (ref) go->SetActive(false);
    if (ref && killTweensOnDespawn && MayOwnTweensBelow(go)) KillTweensIn(go);
    // A copy destroyed on the way still counts as put away for the caller; Prune collects its slot
    // later.
    if (!ref) return true;
    // A hook may have spawned it again meanwhile; only a copy still put away is free.
    if (go->pool_ == this && !records_[slot].spawned) entries_[entry].free.push_back(slot);
    return true;
}

void Pool::DespawnAfter(SceneObject* go, float delay, bool resetParent) {
    if (!go) return;
    // Written as a negation so that a NaN delay despawns at once, as zero and negative ones do.
    if (!(delay > 0)) {
        Despawn(go, resetParent);
        return;
    }
    const CopyRecord* record = RecordOf(go);
    if (!record) {
        Log::WarnOnce("pool '" + registeredName_ + "': " + go->name() + " is not one of its copies");
        return;
    }
    if (!record->spawned || !go->activeSelf()) {
        Log::Debug("pool '{}': {} is already put away or switched off", registeredName_, go->name());
        return;
    }
    // The serial ties the request to this one spawn. If the copy is put away and spawned again
    // before the time is up, its serial has moved on and Update drops the request. Several
    // requests for one spawn may wait side by side; the earliest takes effect.
    pending_.push_back({go->poolSlot_, record->serial, Time::timeAsDouble() + delay, resetParent});
}

void Pool::Update() {
    if (pending_.empty()) return;
    double now = Time::timeAsDouble();
    // Due requests are moved out first, because Despawn runs hooks that may add to pending_ while
    // it is being walked.
    std::vector<PendingDespawn> due;
    std::erase_if(pending_, [&](const PendingDespawn& p) {
        // The small margin keeps a rounding error in the sum from costing one more frame.
        if (now + 1e-7 < p.due) return false;
        due.push_back(p);
        return true;
    });
    for (const PendingDespawn& p : due) {
        if (p.record >= records_.size()) continue;
        const CopyRecord& r = records_[p.record];
        if (!r.object || r.serial != p.serial) continue;
        Despawn(r.object.Get(), p.resetParent);
    }
}

bool Pool::IsSpawned(const SceneObject* go) const {
    const CopyRecord* r = RecordOf(go);
    return r && r->spawned && r->object;
}

// SpawnFrom and Despawn keep e.spawned up to date, but a spawned copy destroyed from outside
// leaves it too high. So it is trusted only while the world's tally of destroyed objects stands
// still: with 5 spawned and one of them destroyed, the tally differs, the records are counted
// again and give 4.
int Pool::CountSpawned(Entry& e) const {
    uint64_t destroyed = World::Instance().DestroyedObjects();
    if (e.countedAt == destroyed) return e.spawned;
    int n = 0;
    for (uint32_t slot : e.copies) {
        const CopyRecord& r = records_[slot];
        if (r.object && r.spawned) ++n;
    }
    e.spawned = n;
    e.countedAt = destroyed;
    return n;
}

// Unlike Spawn, asking for an unknown name loads nothing and gives 0.
int Pool::SpawnedCount(const std::string& name) const {
    auto e = byName_.find(name);
    return e == byName_.end() ? 0 : CountSpawned(entries_[e->second]);
}

int Pool::FreeCount(const std::string& name) const {
    auto e = byName_.find(name);
    if (e == byName_.end()) return 0;
    int n = 0;
    // Counted from the records, since the free list may still hold slots of destroyed copies.
    for (uint32_t slot : entries_[e->second].copies) {
        const CopyRecord& r = records_[slot];
        if (r.object && !r.spawned) ++n;
    }
    return n;
}

// Goes by entry and not by name, so entries whose name belongs to an earlier one are counted too.
int Pool::SpawnedCount() const {
    int n = 0;
    for (Entry& e : entries_) n += CountSpawned(e);
    return n;
}

} // namespace engine
