/*
 * Keeps the list of audio sources, advances them each frame and decides when the sound device
 * opens. A source enters through JoinSource, whose first call also registers Step with the world.
 * Leaving only blanks the slot, so other indices hold while Step walks the list; Step closes the
 * holes afterwards and writes the new indices back. The list, the device mode and the listener's
 * settings share one State.
 */
#include "engine/Audio.h"

#include "engine/Backend.h"
#include "engine/EngineContext.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct State {
    // Contiguous, with holes filled at the end of each step.
    std::vector<AudioSource*> sources;
    // Null entries in sources; the list size minus this is the number of live ones.
    size_t holes = 0;
    bool registered = false;
    Audio::DeviceMode mode = Audio::DeviceMode::Auto;
    bool listenerPaused = false;
    float listenerVolume = 1;
};

EngineState<State> state;

State& S() { return state.get(); }

// Keeps the order: [A, null, B] becomes [A, B], while B's own slot still says 2 until Step
// rewrites it.
void Compact() {
    State& s = S();
    if (s.holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < s.sources.size(); ++r)
        if (s.sources[r]) s.sources[w++] = s.sources[r];
    s.sources.resize(w);
    s.holes = 0;
}

} // namespace

namespace audio {

void JoinSource(AudioSource* source, int& slot) {
    State& s = S();
    if (!s.registered) {
        s.registered = true;
        World::Instance().AddSystem(FramePhase::Input, "engine.audio", [] { Audio::Step(Time::unscaledDeltaTime()); });
    }
    // A slot of zero or more means the source is already listed, so joining twice changes nothing.
    if (slot >= 0) return;
    slot = static_cast<int>(s.sources.size());
    s.sources.push_back(source);
}

void LeaveSource(AudioSource* source, int& slot) {
    State& s = S();
    if (slot < 0) return;
    // Blanks the entry only if it really holds this source, so an outdated index cannot remove
    // another one.
    if (static_cast<size_t>(slot) < s.sources.size() && s.sources[slot] == source) {
        s.sources[slot] = nullptr;
        ++s.holes;
    }
    slot = -1;
}

bool EnsureDevice() {
    AudioDevice& device = AudioDevice::Get();
    switch (S().mode) {
    case Audio::DeviceMode::Off: return false;
    case Audio::DeviceMode::On: return device.Open(true);
    case Audio::DeviceMode::Auto:
        // Headless runs never open it; a window opens it at the first sound.
        if (!device.Tried() && CurrentBackend().IsHeadless()) return false;
        return device.Open(true);
    }
    return false;
}

bool ListenerPaused() { return S().listenerPaused; }
float ListenerVolume() { return S().listenerVolume; }

} // namespace audio

namespace Audio {

bool Init(DeviceMode mode) {
    State& s = S();
    if (mode != s.mode) {
        s.mode = mode;
        if (mode == DeviceMode::Off) audio::AudioDevice::Get().Close();
    }
    return audio::EnsureDevice();
}

void Shutdown() {
    State& s = S();
    for (AudioSource* source : s.sources)
        if (source) source->Stop();
    audio::AudioDevice::Get().Close();
}

bool HasDevice() { return audio::AudioDevice::Get().IsOpen(); }

void Step(float dt) {
    State& s = S();
    // Sources may leave (or join) while they advance: walk by index over what was there.
    size_t count = s.sources.size();
    // Sources that join during the walk land past count and first advance in the next step.
    for (size_t i = 0; i < count && i < s.sources.size(); ++i)
        if (AudioSource* source = s.sources[i]) source->Advance(dt);
    // Must precede the loop below, which dereferences each entry without a null check.
    Compact();
    // Slots moved: tell each source where it now is.
    for (size_t i = 0; i < s.sources.size(); ++i) s.sources[i]->slot_ = static_cast<int>(i);
}

size_t PlayingSourceCount() {
    State& s = S();
    return s.sources.size() - s.holes;
}

} // namespace Audio

bool AudioListener::pause() { return S().listenerPaused; }
void AudioListener::SetPause(bool paused) { S().listenerPaused = paused; }
float AudioListener::volume() { return S().listenerVolume; }
// Out-of-range volumes are clamped: 1.5 is stored as 1, -0.2 as 0.
void AudioListener::SetVolume(float v) { S().listenerVolume = std::clamp(v, 0.0f, 1.0f); }

} // namespace engine
