/*
 * Provides a single analytics component that is found or created on demand and kept across scenes.
 * Instance() hands it out, and OnCreate claims mInstance, which Instance() only reads.
 */
#include "core/TavAnalytic.h"

#include "core/Singleton.h"

#include "engine/Device.h"
#include "engine/Registry.h"

NR_COMPONENT(TavAnalytic) {
    type.Field("mAnalyticUserId", &TavAnalytic::mAnalyticUserId).Field("enableLog", &TavAnalytic::enableLog);
}

TavAnalytic* TavAnalytic::Instance() {
    // An object already due for destruction is passed over, so callers are not handed a component
    // about to vanish.
    if (TavAnalytic* existing = mInstance.Get(); existing && !existing->object()->IsDestroyPending()) return existing;
    if (TavAnalytic* found = singleton_detail::FindFirst<TavAnalytic>()) return found;
    engine::SceneObject* go = engine::SceneObject::Create("[TavAnalytic]");
    engine::KeepAcrossScenes(go);
    return go->AddComponent<TavAnalytic>();
}

void TavAnalytic::OnCreate() {
    // Persistent from first use: a later copy removes itself rather than logging twice.
    ClaimPersistentInstance(this, mInstance);
}

bool TavAnalytic::IsMobilePlatform() { return engine::Device::IsMobilePlatform(); }

void TavAnalytic::LogEvent(GameEvent) { (void)IsMobilePlatform(); }
void TavAnalytic::LogEvent(GameEvent, const std::string&) { (void)IsMobilePlatform(); }
void TavAnalytic::LogEvent(GameEvent, float) { (void)IsMobilePlatform(); }
