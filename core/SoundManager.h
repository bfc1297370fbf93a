#pragma once
// The one sound service: interface sounds, effects and music on three audio sources, each looked
// up by clip name in the matching list (the names are GAMESTATE's clip constants). The "Sound"
// and "Music" switches (1 on, 0 off) silence the sources and the mixer's SFX and BGM groups.
#include "core/Singleton.h"

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* PREF_SOUND = "Sound";
    static constexpr const char* PREF_MUSIC = "Music";
    static constexpr const char* SFX_VOLUME = "SFX_Volume";
    static constexpr const char* BGM_VOLUME = "BGM_Volume";
    static constexpr const char* SFX_GROUP = "SFX";
    static constexpr const char* BGM_GROUP = "BGM";
    static constexpr float ON_DB = 0;
    static constexpr float OFF_DB = -80;
    // The template with the clip lists, the sources and the mixer.
    static constexpr const char* TEMPLATE = "SoundManager";

    // The running manager (kept across scenes).
    static inline engine::Ref<SoundManager> instance;
    static inline engine::StaticReset statics_{instance};

    engine::AudioMixer* mixer = nullptr;
    engine::AudioMixerGroup* mixerGroupSFX = nullptr;
    engine::AudioMixerGroup* mixerGroupBGM = nullptr;
    std::vector<engine::AudioClip*> listSoundUI;
    std::vector<engine::AudioClip*> listSoundFx;
    std::vector<engine::AudioClip*> listMusic;
    engine::Ref<engine::AudioSource> fxSource;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> uiSource;

    // The running manager, else one found in the scene, else a new one from the template (a
    // bare one with its own sources and no clips when the template is missing).
    static SoundManager* Instance();
    // The running manager without finding or making one (may be null).
    static SoundManager* Existing() { return instance.Get(); }

    // A new interface sound cuts the one playing. A name in no list plays nothing.
    void PlaySoundUI(const std::string& clipName, bool isLoop = false);
    void StopSoundUI();
    // Effects overlap: each plays once over whatever is sounding.
    void PlaySoundFx(const std::string& clipName);
    void StopSoundFx();
    // The new track replaces the one playing.
    void PlayMusic(const std::string& clipName, bool isLoop = true);
    void StopMusic();
    void StopAllSound();

    int GetSoundPref() const;
    int GetMusicPref() const;
    void SetSoundPref(int value);
    // Also writes the preferences to disk at once.
    void SetMusicPref(int value);

    // Whether this copy was removed at creation because another one already runs.
    bool IsDuplicate() const { return duplicate_; }

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    void EnsureSources();
    void ApplySound(bool on);
    void ApplyMusic(bool on);

    bool duplicate_ = false;
};

// The interface's click, as every button of the game plays it.
void PlayClickSound();
