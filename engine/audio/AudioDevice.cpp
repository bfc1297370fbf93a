#include "engine/audio/AudioDevice.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine::audio {
namespace {

constexpr int FIRST_CHANNELS = 32;
constexpr int MAX_CHANNELS = 256;
constexpr size_t MAX_CHUNKS = 1024;

bool IsSilentDriver(const char* name) {
    if (!name) return false;
    std::string n = name;
    return n == "dummy" || n == "disk";
}

int VolumeOf(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

namespace {
EngineState<AudioDevice> device;
}

AudioDevice& AudioDevice::Get() { return device.get(); }

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(bool wanted) {
    if (tried_) return open_;
    tried_ = true;
    if (!wanted) return false;
    if (IsSilentDriver(std::getenv("SDL_AUDIODRIVER"))) {
        Log::Info("audio: the {} driver is in use; sources keep time without sound", std::getenv("SDL_AUDIODRIVER"));
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warn("audio: no audio device ({}); sources keep time without sound", SDL_GetError());
            return false;
        }
        startedSubsystem_ = true;
    }
    if (IsSilentDriver(SDL_GetCurrentAudioDriver())) {
        Log::Info("audio: the {} driver is in use; sources keep time without sound", SDL_GetCurrentAudioDriver());
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn("audio: the mixer did not open ({}); sources keep time without sound", Mix_GetError());
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(FIRST_CHANNELS);
    channelSerial_.assign(FIRST_CHANNELS, 0);
    open_ = true;
    Log::Info("audio: {} Hz, {} channels, driver {}", frequency_, channels_, SDL_GetCurrentAudioDriver());
    return true;
}

void AudioDevice::Close() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [key, c] : chunks_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedSubsystem_ = false;
    open_ = false;
    tried_ = false;
    channelSerial_.clear();
}

Mix_Chunk* AudioDevice::ChunkFor(const AudioClip* clip, float pitch) {
    if (!clip || !clip->loaded()) return nullptr;
    int key = static_cast<int>(std::lround(std::clamp(pitch, MIN_PITCH, MAX_PITCH) * 100));
    if (chunks_.size() >= MAX_CHUNKS && !chunks_.count({clip, key})) key = 100;
    auto [it, fresh] = chunks_.try_emplace({clip, key});
    Converted& c = it->second;
    if (!fresh) return c.chunk;
    // Playing the samples as if recorded at rate × pitch shifts the pitch (and the speed).
    int sourceRate = std::max(1, static_cast<int>(std::lround(clip->frequency() * key / 100.0)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::ErrorOnce("audio: cannot convert clip " + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    size_t length = clip->pcm().size() * sizeof(int16_t);
    c.bytes.resize(length * std::max(cvt.len_mult, 1));
    std::memcpy(c.bytes.data(), clip->pcm().data(), length);
    cvt.buf = c.bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) < 0) {
            Log::ErrorOnce("audio: cannot convert clip " + clip->name() + ": " + SDL_GetError());
            c.bytes.clear();
            return nullptr;
        }
        c.bytes.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
        c.bytes.resize(length);
    }
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    return c.chunk;
}

Voice AudioDevice::Start(const AudioClip* clip, float pitch, bool loop, float gain) {
    if (!open_) return {};
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return {};
    // A free channel of our own choosing, so its volume is set before the first sample mixes.
    int count = static_cast<int>(channelSerial_.size());
    int channel = -1;
    for (int ch = 0; ch < count && channel < 0; ++ch)
        if (!Mix_Playing(ch)) channel = ch;
    if (channel < 0 && count < MAX_CHANNELS) {
        int grown = std::min(count * 2, MAX_CHANNELS);
        Mix_AllocateChannels(grown);
        channelSerial_.resize(grown, 0);
        channel = count;
    }
    if (channel < 0) return {};
    Mix_Volume(channel, VolumeOf(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    channelSerial_[channel] = nextSerial_++;
    return {channel, channelSerial_[channel]};
}

bool AudioDevice::Owns(Voice v) const {
    return open_ && v.channel >= 0 && v.channel < static_cast<int>(channelSerial_.size()) && channelSerial_[v.channel] == v.serial;
}

void AudioDevice::SetGain(Voice v, float gain) {
    if (Owns(v)) Mix_Volume(v.channel, VolumeOf(gain));
}

void AudioDevice::Pause(Voice v) {
    if (Owns(v)) Mix_Pause(v.channel);
}

void AudioDevice::Resume(Voice v) {
    if (Owns(v)) Mix_Resume(v.channel);
}

void AudioDevice::Stop(Voice v) {
    if (!Owns(v)) return;
    Mix_HaltChannel(v.channel);
    channelSerial_[v.channel] = 0;
}

bool AudioDevice::IsSounding(Voice v) const { return Owns(v) && Mix_Playing(v.channel); }

} // namespace engine::audio
