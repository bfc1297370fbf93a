/*
 * Plays one audio source under the player's sound or music setting. PlaySound checks the sound
 * setting at each call, while Update, when musicNotSound is set, follows the music setting every
 * frame through PlayMusic and PauseMusic.
 */
#include "core/SoundFollow.h"

#include "state/Context.h"

#include "engine/Random.h"
#include "engine/Registry.h"

NR_COMPONENT(SoundFollow) {
    type.Field("musicNotSound", &SoundFollow::musicNotSound)
        .Field("playOnAwake", &SoundFollow::playOnAwake)
        .Field("randomMusic", &SoundFollow::randomMusic)
        .Field("clips", &SoundFollow::clips)
        .Method("PlaySound", &SoundFollow::PlaySound)
        .Method("StopSound", &SoundFollow::StopSound)
        .Method("PlayMusic", &SoundFollow::PlayMusic)
        .Method("PauseMusic", &SoundFollow::PauseMusic);
}

void SoundFollow::OnCreate() { mAudioSource = GetComponent<engine::AudioSource>(); }

void SoundFollow::Start() {
    isMusic = Context::musicSetting != 0;
    isSound = Context::soundSetting != 0;
    // The pick is made once, before playOnAwake can start the source, so the chosen clip is the
    // one heard.
    if (randomMusic && !clips.empty())
        if (engine::AudioSource* source = mAudioSource.Get())
            source->clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (playOnAwake) PlaySound();
}

void SoundFollow::PlaySound() {
    if (Context::soundSetting == 0) return;
    if (engine::AudioSource* source = mAudioSource.Get()) source->Play();
}

void SoundFollow::StopSound() {
    if (engine::AudioSource* source = mAudioSource.Get()) source->Stop();
}

// Update calls this every frame; checkMusic lets Play through only on the first call after a
// pause. Each of the pair sets its own flag and clears the other's.
void SoundFollow::PlayMusic() {
    if (!checkMusic)
        if (engine::AudioSource* source = mAudioSource.Get()) source->Play();
    checkMusic = true;
    checkMusic2 = false;
}

void SoundFollow::PauseMusic() {
    if (!checkMusic2)
        if (engine::AudioSource* source = mAudioSource.Get()) source->Pause();
    checkMusic = false;
    checkMusic2 = true;
}

void SoundFollow::Update() {
    if (!musicNotSound) return;
    if (Context::musicSetting == 0) PauseMusic();
    else PlayMusic();
}
