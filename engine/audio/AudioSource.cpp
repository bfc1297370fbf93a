/*
 * Runs each source on two tracks: a logical clock that decides what is playing, and voices on the
 * sound card that follow it. Begin sets up the main clip and StartVoice gives it a voice, while
 * PlayOneShot adds entries that keep their own time. Both join the list of sources to be stepped,
 * and Advance then moves the clocks, ends what has run out and passes on changed gains. The clocks
 * never read the card, so a source without a voice runs through the same states.
 */
#include "engine/audio/AudioSource.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

NR_COMPONENT(AudioSource) {
    type.Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Method("Play", &AudioSource::Play)
        .Method("PlayDelayed", &AudioSource::PlayDelayed)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

NR_COMPONENT(AudioListener) {}

namespace {
audio::AudioDevice& Device() { return audio::AudioDevice::Get(); }
// Infinity and NaN become 1, and zero or negative pitches become 0.1, so a playing clip's clock
// moves forward and reaches its end.
float ClampPitch(float p) { return std::clamp(std::isfinite(p) ? p : 1.0f, audio::AudioDevice::MIN_PITCH, audio::AudioDevice::MAX_PITCH); }
} // namespace

// Stops its voices itself, since a looping one would otherwise play on with nobody left to stop
// it.
AudioSource::~AudioSource() {
    if (voice_.valid()) Device().Stop(voice_);
    for (auto& s : shots_) Device().Stop(s.voice);
    audio::LeaveSource(this, slot_);
}

// For example, volume 0.5, scale 1, listener volume 0.8 and a group gain of 0.5 give 0.2. The
// scale has no upper limit here; the device caps the result at 1.
float AudioSource::EffectiveGain(float volumeScale) const {
    if (mute) return 0;
    float gain = std::clamp(volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f) * audio::ListenerVolume();
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->Gain();
    return gain;
}

bool AudioSource::HeldByListener() const { return audio::ListenerPaused() && !ignoreListenerPause; }

void AudioSource::Join() { audio::JoinSource(this, slot_); }
void AudioSource::Leave() { audio::LeaveSource(this, slot_); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::WarnOnce("audio: cannot play a disabled audio source (" + name() + ")");
        return;
    }
    Begin(0);
}

void AudioSource::PlayDelayed(float delay) {
    if (!isActiveAndEnabled()) {
        Log::WarnOnce("audio: cannot play a disabled audio source (" + name() + ")");
        return;
    }
    Begin(std::isfinite(delay) ? std::max(delay, 0.0f) : 0.0f);
}

void AudioSource::Begin(float delay) {
    StopMain();
    paused_ = false;
    // A missing clip (or none) plays nothing.
    if (!clip || !clip->loaded() || clip->length() <= 0) return;
    active_ = true;
    delay_ = delay;
    time_ = 0;
    // Pitch and clip are copied, so later changes to the public fields do not disturb the pass
    // under way: Advance uses the copies.
    playPitch_ = ClampPitch(pitch);
    playingClip_ = clip;
    if (delay_ <= 0) StartVoice();
    Join();
}

void AudioSource::StartVoice() {
    voice_ = {};
    voiceLoops_ = loop;
    voicePaused_ = false;
    // Without a device voice_ stays empty, and the clip still plays through on the clock in
    // Advance.
    if (!audio::EnsureDevice()) return;
    lastGain_ = EffectiveGain();
    voice_ = Device().Start(playingClip_, playPitch_, loop, lastGain_);
    if (paused_ || HeldByListener()) {
        Device().Pause(voice_);
        voicePaused_ = true;
    }
}

// Ends only the main clip: one-shots, the pause flag and the place in the step list are left to
// the caller.
void AudioSource::StopMain() {
    if (voice_.valid()) Device().Stop(voice_);
    voice_ = {};
    active_ = false;
    delay_ = 0;
    time_ = 0;
    playingClip_ = nullptr;
}

void AudioSource::Stop() {
    StopMain();
    for (auto& s : shots_) Device().Stop(s.voice);
    shots_.clear();
    paused_ = false;
    Leave();
}

void AudioSource::Pause() {
    // An idle source does not become paused, so a one-shot played on it later is not held back.
    if (!active_ && shots_.empty()) return;
    paused_ = true;
    if (voice_.valid() && !voicePaused_) { Device().Pause(voice_); voicePaused_ = true; }
    for (auto& s : shots_) Device().Pause(s.voice);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // The listener still holds the source. voicePaused_ stays set, and Advance resumes the main
    // voice when that pause ends.
    if (HeldByListener()) return;
    if (voice_.valid() && voicePaused_) { Device().Resume(voice_); voicePaused_ = false; }
    for (auto& s : shots_) Device().Resume(s.voice);
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!shot) {
        Log::WarnOnce("audio: a one-shot without a clip on " + name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::WarnOnce("audio: cannot play a disabled audio source (" + name() + ")");
        return;
    }
    if (!shot->loaded() || shot->length() <= 0) return;
    // Pitch and scale are fixed for the life of the shot; its gain is worked out again on each
    // step.
    Shot s{shot, volumeScale, ClampPitch(pitch), 0, {}, EffectiveGain(volumeScale)};
    if (audio::EnsureDevice()) {
        s.voice = Device().Start(shot, s.pitch, false, s.lastGain);
        if (paused_ || HeldByListener()) Device().Pause(s.voice);
    }
    shots_.push_back(s);
    Join();
}

void AudioSource::SetTime(float seconds) {
    if (!active_ || !playingClip_ || !std::isfinite(seconds)) return;
    // Stays just short of the end, so the seek itself does not finish the clip: on a 2 second
    // clip, SetTime(5) gives about 1.9999.
    time_ = std::clamp(seconds, 0.0f, std::max(0.0f, playingClip_->length() - 1e-4f));
}

void AudioSource::Advance(float dt) {
    const bool held = paused_ || HeldByListener();
    // The listener's pause comes and goes without the source knowing: follow it here.
    if (voice_.valid() && held != voicePaused_) {
        if (held) Device().Pause(voice_);
        else Device().Resume(voice_);
        voicePaused_ = held;
        for (auto& s : shots_) held ? Device().Pause(s.voice) : Device().Resume(s.voice);
    }
    // While held, the clocks stand still, including a delay still being waited out.
    const float step = held ? 0 : dt;

    if (active_ && clip != playingClip_) StopMain(); // a new clip set on a playing source stops it
    if (active_) {
        if (delay_ > 0) {
            delay_ -= step;
            if (delay_ <= 0) {
                // The part of the step beyond the delay counts as playing time: with 0.02 s of
                // delay left, a step of 0.05 s at pitch 2 starts the clip at 0.06.
                float over = -delay_;
                delay_ = 0;
                StartVoice();
                time_ = over * playPitch_;
            }
        } else {
            time_ += step * playPitch_;
        }
        const float length = playingClip_->length();
        if (delay_ <= 0 && time_ >= length) {
            if (loop) {
                // Keeps the overshoot so that loops do not drift: 2.05 in a 2 second clip becomes
                // 0.05.
                time_ = std::fmod(time_, length);
                if (!voiceLoops_) StartVoice(); // looping was switched on while it played
            } else {
                if (voiceLoops_) Device().Stop(voice_); // looping was switched off: end with this pass
                // A voice that does not loop is let go without being stopped, so the card can play
                // out whatever it still has.
                voice_ = {};
                active_ = false;
                time_ = 0;
                playingClip_ = nullptr;
            }
        }
    }
    // Time counts in clip seconds, so a 3 second shot at pitch 1.5 is over after 2 seconds.
    for (auto& s : shots_) s.time += step * s.pitch;
    std::erase_if(shots_, [](const Shot& s) { return s.time >= s.clip->length(); });

    if (voice_.valid()) {
        // Volume, mute, group and listener settings are polled here, so a change is heard from the
        // next step; the card is called only when the gain differs.
        float g = EffectiveGain();
        if (g != lastGain_) { Device().SetGain(voice_, g); lastGain_ = g; }
    }
    for (auto& s : shots_) {
        float g = EffectiveGain(s.volumeScale);
        if (g != s.lastGain) { Device().SetGain(s.voice, g); s.lastGain = g; }
    }
    // A paused source stays in the list, because its clip or shots are still there.
    if (!active_ && shots_.empty()) Leave();
}

void AudioSource::OnEnable() {
    // A source enabled again starts its clip from the beginning, since OnDisable stopped it.
    if (playOnAwake && clip) Begin(0);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::PlayClipAtPoint(AudioClip* clip, Vec3 position, float volume) {
    if (!clip || !clip->loaded()) return;
    SceneObject* go = World::Instance().CreateObject("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    // The new source has no clip until the next line, so OnEnable cannot have started anything
    // before this point.
    source->playOnAwake = false;
    source->clip = clip;
    source->volume = volume;
    source->Begin(0);
    // The new source keeps pitch 1, so the clip's length is also its playing time. The position
    // only places the object: no gain here depends on distance.
    World::Instance().Destroy(go, clip->length());
}

} // namespace engine
