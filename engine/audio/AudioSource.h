#pragma once
// A component that plays clips: one clip at a time (Play, PlayDelayed, Stop, Pause, UnPause,
// loop) plus any number of overlapping one-shots. Its state runs on unscaled game time, the same
// with and without a sound card, so game logic that waits for a sound to end behaves alike
// headless and in a window.
//
// Departures from a full audio engine, kept small on purpose:
// - pitch resamples the clip when it starts (so it also changes speed, and isPlaying lasts
//   length / pitch); changing pitch while playing applies from the next Play. Range 0.1 .. 3.
// - SetTime moves the play position of the logical state only; the sound card keeps its place.
// - isPlaying is about the main clip; one-shots are counted by OneShotCount().
// - a source with no output group is heard at its own volume (no mixer group gains apply).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

#include <vector>

namespace engine {

namespace Audio {
void Step(float dt);
}

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;
    bool playOnAwake = true;   // plays the clip whenever the source becomes enabled
    bool loop = false;
    bool mute = false;
    float volume = 1;          // 0..1
    float pitch = 1;
    bool ignoreListenerPause = false;

    ~AudioSource() override;

    // Starts the clip from the beginning (the clip playing stops; one-shots go on).
    void Play();
    // Starts the clip after delay seconds; isPlaying is true while waiting.
    void PlayDelayed(float delay);
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever this source plays, at volume × volumeScale.
    void PlayOneShot(AudioClip* shot, float volumeScale = 1);

    bool isPlaying() const { return active_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip (0 when stopped).
    float time() const { return active_ ? time_ : 0; }
    void SetTime(float seconds);
    int OneShotCount() const { return static_cast<int>(shots_.size()); }
    // The gain this source is heard at: volume × group gains × listener volume (0 when muted).
    float EffectiveGain(float volumeScale = 1) const;

    // Plays a clip once from a temporary object that goes when the clip ends.
    static void PlayClipAtPoint(AudioClip* clip, Vec3 position, float volume = 1);

    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The audio step: advances play positions by dt seconds and keeps the sound card in step.
    void Advance(float dt);

private:
    friend void Audio::Step(float dt);
    struct Shot {
        AudioClip* clip;
        float volumeScale;
        float pitch;
        float time;
        audio::Voice voice;
        float lastGain;
    };

    void Begin(float delay);
    void StartVoice();
    void StopMain();
    void Join();
    void Leave();
    bool HeldByListener() const;

    bool active_ = false;      // the main clip is playing or waiting to
    bool paused_ = false;
    float delay_ = 0;
    float time_ = 0;
    float playPitch_ = 1;
    AudioClip* playingClip_ = nullptr;
    audio::Voice voice_;
    bool voiceLoops_ = false;
    bool voicePaused_ = false;
    float lastGain_ = -1;
    std::vector<Shot> shots_;
    int slot_ = -1;            // index in the list of sources the audio step advances
};

// The ears of the game: a global pause and a master volume for every source.
class AudioListener : public Component {
public:
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
