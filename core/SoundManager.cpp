/*
 * Plays clips by name on three audio sources and applies the saved sound and music switches to
 * them. OnCreate claims the shared instance, fills in missing sources, routes them to mixer groups
 * and mutes what the saved switches turn off. A play call searches the list that belongs to its
 * source. Muting works through volume, so a play call made while muted still starts its clip,
 * unheard. The two setters save a switch, apply it and mirror it into Context for the per-object
 * sounds.
 */
#include "core/SoundManager.h"

#include "state/Context.h"
#include "state/GAMESTATE.h"

#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"

using engine::AudioClip;
using engine::AudioSource;
namespace Log = engine::Log;
using engine::Prefs;

NR_COMPONENT(SoundManager) {
    type.Field("mixer", &SoundManager::mixer)
        .Field("listSoundUI", &SoundManager::listSoundUI)
        .Field("listSoundFx", &SoundManager::listSoundFx)
        .Field("listMusic", &SoundManager::listMusic)
        .Field("fxSource", &SoundManager::fxSource)
        .Field("musicSource", &SoundManager::musicSource)
        .Field("uiSource", &SoundManager::uiSource);
}

namespace {

// Every clip of the list with that exact name, first to last.
template <typename F> void ForEachNamed(const std::vector<AudioClip*>& list, const std::string& clipName, F&& act) {
    // Null entries are skipped. Two clips sharing a name both reach act: PlaySoundFx then sounds
    // both, while PlaySoundUI and PlayMusic end with the later one on the source.
    for (AudioClip* clip : list)
        if (clip && clip->name() == clipName) act(clip);
}

// The switches' mirror for per-object sounds, in the same sense as the saved keys.
int32_t ContextSwitch(bool on) { return on ? 1 : 0; }

} // namespace

SoundManager* SoundManager::Instance() {
    // A manager whose object is waiting to be destroyed can still be held by the reference, so it
    // is passed over and another one is looked for or made.
    if (SoundManager* existing = instance.Get(); existing && !existing->object()->IsDestroyPending()) return existing;
    if (SoundManager* found = singleton_detail::FindFirst<SoundManager>()) return found;
    if (const engine::Template* t = engine::Resources::LoadTemplate(TEMPLATE)) {
        // Instantiation may give no object, or one without a manager in it; both cases fall
        // through to the bare manager below.
        if (engine::SceneObject* go = engine::Instantiate(t))
            if (SoundManager* made = go->GetComponentInChildren<SoundManager>(true)) return made;
    }
    Log::Warn("SoundManager: no '{}' template; the sound service has no clips", TEMPLATE);
    engine::SceneObject* go = engine::SceneObject::Create("[SoundManager]");
    return go->AddComponent<SoundManager>();
}

void SoundManager::OnCreate() {
    // A second copy (its scene entered again) must not play beside the first.
    if (!ClaimPersistentInstance(this, instance)) {
        duplicate_ = true;
        return;
    }
    // Must come before the routing and muting below, which skip an empty slot: a source made later
    // would be neither routed nor silenced.
    EnsureSources();
    if (mixer) {
        auto sfx = mixer->FindMatchingGroups(SFX_GROUP);
        auto bgm = mixer->FindMatchingGroups(BGM_GROUP);
        mixerGroupSFX = sfx.empty() ? nullptr : sfx.front();
        mixerGroupBGM = bgm.empty() ? nullptr : bgm.front();
        // A source that already has an output group keeps it; only unrouted ones get the first
        // group found, or null when the mixer has no match.
        for (auto* source : {fxSource.Get(), uiSource.Get()})
            if (source && !source->outputAudioMixerGroup) source->outputAudioMixerGroup = mixerGroupSFX;
        if (AudioSource* source = musicSource.Get(); source && !source->outputAudioMixerGroup)
            source->outputAudioMixerGroup = mixerGroupBGM;
    }
    // Switched off at start: silent from the first sound. With the switches on, the volumes stay
    // as the object sets them.
    if (GetSoundPref() == 0) ApplySound(false);
    if (GetMusicPref() == 0) ApplyMusic(false);
    // Any non-zero saved value counts as on, so a stored 5 reaches Context as 1.
    Context::soundSetting = ContextSwitch(GetSoundPref() != 0);
    Context::musicSetting = ContextSwitch(GetMusicPref() != 0);
}

// Fills only empty slots, so sources that came with the object are kept and a second call adds
// nothing. A new source becomes a child of this object.
void SoundManager::EnsureSources() {
    auto make = [this](engine::Ref<AudioSource>& slot, const char* name) {
        if (slot.Get()) return;
        engine::SceneObject* child = engine::World::Instance().CreateObject(name, transform(), true);
        AudioSource* source = child->AddComponent<AudioSource>();
        source->playOnAwake = false;
        slot = source;
    };
    make(fxSource, "FxSource");
    make(musicSource, "MusicSource");
    make(uiSource, "UiSource");
}

void SoundManager::PlaySoundUI(const std::string& clipName, bool isLoop) {
    AudioSource* source = uiSource.Get();
    if (!source) return;
    ForEachNamed(listSoundUI, clipName, [&](AudioClip* clip) {
        source->clip = clip;
        // Set on every call because the source is shared: a click after a looping clip would
        // otherwise loop too.
        source->loop = isLoop;
        source->Play();
    });
}

void SoundManager::StopSoundUI() {
    if (AudioSource* source = uiSource.Get()) {
        source->loop = false;
        source->Stop();
    }
}

void SoundManager::PlaySoundFx(const std::string& clipName) {
    AudioSource* source = fxSource.Get();
    if (!source) return;
    ForEachNamed(listSoundFx, clipName, [&](AudioClip* clip) { source->PlayOneShot(clip); });
}

void SoundManager::StopSoundFx() {
    if (AudioSource* source = fxSource.Get()) {
        source->loop = false;
        source->Stop();
    }
}

void SoundManager::PlayMusic(const std::string& clipName, bool isLoop) {
    AudioSource* source = musicSource.Get();
    if (!source) return;
    ForEachNamed(listMusic, clipName, [&](AudioClip* clip) {
        source->clip = clip;
        source->loop = isLoop;
        source->Play();
    });
}

void SoundManager::StopMusic() {
    if (AudioSource* source = musicSource.Get()) source->Stop();
}

// Leaves the switches and volumes alone, so the next play call is heard as before.
void SoundManager::StopAllSound() {
    for (AudioSource* source : {fxSource.Get(), musicSource.Get(), uiSource.Get()})
        if (source) source->Stop();
}

// An absent key reads as 1, so both switches are on until the player changes them.
int SoundManager::GetSoundPref() const { return Prefs::GetInt(PREF_SOUND, 1); }
int SoundManager::GetMusicPref() const { return Prefs::GetInt(PREF_MUSIC, 1); }

// Works at two levels: off gives source volume 0 and -80 dB on the mixer, so it also silences when
// there is no mixer. Switching on sets the volume to 1, replacing any other level the source had.
void SoundManager::ApplySound(bool on) {
    for (AudioSource* source : {fxSource.Get(), uiSource.Get()})
        if (source) source->volume = on ? 1.0f : 0.0f;
    if (mixer) mixer->SetFloat(SFX_VOLUME, on ? ON_DB : OFF_DB);
}

void SoundManager::ApplyMusic(bool on) {
    if (AudioSource* source = musicSource.Get()) source->volume = on ? 1.0f : 0.0f;
    if (mixer) mixer->SetFloat(BGM_VOLUME, on ? ON_DB : OFF_DB);
}

void SoundManager::SetSoundPref(int value) {
    Prefs::SetInt(PREF_SOUND, value);
    ApplySound(value != 0);
    // Per-object sounds follow Context and not the saved key, so both must change together.
    Context::soundSetting = ContextSwitch(value != 0);
}

void SoundManager::SetMusicPref(int value) {
    Prefs::SetInt(PREF_MUSIC, value);
    ApplyMusic(value != 0);
    Context::musicSetting = ContextSwitch(value != 0);
    // The store commits every frame anyway; the settings screen still writes at once.
    Prefs::Flush();
}

void PlayClickSound() {
    // Goes through Instance(), so a click can itself bring the manager into being.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
}
