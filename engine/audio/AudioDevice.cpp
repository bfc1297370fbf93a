/*
 * Plays clips on SDL_mixer channels and hands out voices to control them. Open has to succeed
 * before Start gives a voice: it loads the mixer, opens the device and reads back the format it
 * runs at. Start takes samples from ChunkFor, already converted to that format and pitch, picks a
 * free channel and stamps it with a new serial. Calls on a voice pass through Owns, which compares
 * serials, so a voice whose channel has moved on does nothing. Close releases it all and lets Open
 * try again.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/EngineContext.h"
#include "engine/LazyLibrary.h"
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
// Start doubles the channel count up to this limit; with all 256 busy, a new sound is dropped.
constexpr int MAX_CHANNELS = 256;
constexpr size_t MAX_CHUNKS = 1024;

// SDL's dummy driver discards the samples and its disk driver writes them to a file, so neither is
// heard.
bool IsSilentDriver(const char* name) {
    if (!name) return false;
    std::string n = name;
    return n == "dummy" || n == "disk";
}

// Mixer volumes are whole numbers from 0 to 128, so a gain of 0.5 gives 64. Gains above 1, which a
// group raised over 0 dB can produce, play at full volume.
int VolumeOf(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// SDL_mixer, opened when a window first plays a sound: headless and silent runs never need it,
// and it pulls in a dozen decoder libraries the dynamic loader would map at every start.
struct MixerApi {
    // decltype takes only the type from the SDL_mixer header and makes no reference to the
    // function, so these pointers need no link to the library.
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
};

// Null when SDL_mixer cannot be had (logged once): the device then stays closed, without sound.
const MixerApi* Mixer() {
    // Once a process: a loaded library is not unloaded, whatever the engine restarts.
    static MixerApi api;
    static LazyLibrary library("sound (SDL_mixer)", {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    bool ok = library.Load(std::pair{"Mix_OpenAudio", &api.OpenAudio}, std::pair{"Mix_QuerySpec", &api.QuerySpec},
                           std::pair{"Mix_AllocateChannels", &api.AllocateChannels}, std::pair{"Mix_CloseAudio", &api.CloseAudio},
                           std::pair{"Mix_HaltChannel", &api.HaltChannel}, std::pair{"Mix_FreeChunk", &api.FreeChunk},
                           std::pair{"Mix_QuickLoad_RAW", &api.QuickLoad_RAW}, std::pair{"Mix_Playing", &api.Playing},
                           std::pair{"Mix_Volume", &api.Volume}, std::pair{"Mix_PlayChannel", &api.PlayChannel},
                           std::pair{"Mix_Pause", &api.Pause}, std::pair{"Mix_Resume", &api.Resume});
    return ok ? &api : nullptr;
}

} // namespace

namespace {
EngineState<AudioDevice> device;
}

AudioDevice& AudioDevice::Get() { return device.get(); }

bool AudioDevice::MixerAvailable() { return Mixer() != nullptr; }

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(bool wanted) {
    // The first answer holds until Close, a refusal included: after Open(false), Open(true) still
    // returns false.
    if (tried_) return open_;
    tried_ = true;
    if (!wanted) return false;
    // Checked before SDL is touched, so a run that asks for a silent driver does not start the
    // audio subsystem here.
    if (IsSilentDriver(std::getenv("SDL_AUDIODRIVER"))) {
        Log::Info("audio: the {} driver is in use; sources keep time without sound", std::getenv("SDL_AUDIODRIVER"));
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warn("audio: no audio device ({}); sources keep time without sound", SDL_GetError());
            return false;
        }
        // Remembers who started the subsystem: one that was already running belongs to other code
        // and must not be shut down by Close or the failure paths.
        startedSubsystem_ = true;
    }
    // SDL may have settled on a silent driver without the environment variable, which shows only
    // after it has started.
    if (IsSilentDriver(SDL_GetCurrentAudioDriver())) {
        Log::Info("audio: the {} driver is in use; sources keep time without sound", SDL_GetCurrentAudioDriver());
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    if (!Mixer()) {
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    if (Mixer()->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warn("audio: the mixer did not open ({}); sources keep time without sound", SDL_GetError());
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    // The device may run at another rate or channel count than asked for, and ChunkFor converts to
    // what is read here.
    Mixer()->QuerySpec(&frequency_, &format_, &channels_);
    Mixer()->AllocateChannels(FIRST_CHANNELS);
    channelSerial_.assign(FIRST_CHANNELS, 0);
    open_ = true;
    Log::Info("audio: {} Hz, {} channels, driver {}", frequency_, channels_, SDL_GetCurrentAudioDriver());
    return true;
}

void AudioDevice::Close() {
    if (open_) {
        // The order matters: channels stop before their chunks are freed, and the sample bytes go
        // with the map only once no chunk points at them.
        Mixer()->HaltChannel(-1);
        for (auto& [key, c] : chunks_)
            if (c.chunk) Mixer()->FreeChunk(c.chunk);
        chunks_.clear();
        Mixer()->CloseAudio();
    }
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedSubsystem_ = false;
    open_ = false;
    tried_ = false;
    // nextSerial_ is not reset, so voices from before a Close do not match channels started after
    // a new Open.
    channelSerial_.clear();
}

Mix_Chunk* AudioDevice::ChunkFor(const AudioClip* clip, float pitch) {
    if (!clip || !clip->loaded()) return nullptr;
    // Pitch is kept in hundredths so that close values share one conversion: 1.204 and 1.2 both
    // give key 120.
    int key = static_cast<int>(std::lround(std::clamp(pitch, MIN_PITCH, MAX_PITCH) * 100));
    // With the cache full, a pitch not converted yet falls back to pitch 1, so from then on the
    // map gains at most one entry per clip.
    if (chunks_.size() >= MAX_CHUNKS && !chunks_.count({clip, key})) key = 100;
    auto [it, fresh] = chunks_.try_emplace({clip, key});
    Converted& c = it->second;
    // A failed conversion leaves its entry with a null chunk, so it is not tried again at this
    // pitch until Close empties the map.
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
    // SDL converts in place and may need more room on the way than the result takes, hence
    // len_mult; len_cvt then gives the final size.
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
    // The chunk points into c.bytes without copying, so the bytes must not be resized after this.
    // Map entries do not move when others are added, which keeps the pointer good.
    c.chunk = Mixer()->QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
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
        if (!Mixer()->Playing(ch)) channel = ch;
    // All channels are busy: 32 become 64, and the sound takes channel 32, the first new one.
    if (channel < 0 && count < MAX_CHANNELS) {
        int grown = std::min(count * 2, MAX_CHANNELS);
        Mixer()->AllocateChannels(grown);
        channelSerial_.resize(grown, 0);
        channel = count;
    }
    if (channel < 0) return {};
    Mixer()->Volume(channel, VolumeOf(gain));
    if (Mixer()->PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    // Replacing the serial is what cuts off the voice that used this channel before.
    channelSerial_[channel] = nextSerial_++;
    return {channel, channelSerial_[channel]};
}

bool AudioDevice::Owns(Voice v) const {
    return open_ && v.channel >= 0 && v.channel < static_cast<int>(channelSerial_.size()) && channelSerial_[v.channel] == v.serial;
}

void AudioDevice::SetGain(Voice v, float gain) {
    if (Owns(v)) Mixer()->Volume(v.channel, VolumeOf(gain));
}

void AudioDevice::Pause(Voice v) {
    if (Owns(v)) Mixer()->Pause(v.channel);
}

void AudioDevice::Resume(Voice v) {
    if (Owns(v)) Mixer()->Resume(v.channel);
}

void AudioDevice::Stop(Voice v) {
    if (!Owns(v)) return;
    Mixer()->HaltChannel(v.channel);
    // Serials start at 1, so 0 marks a channel without an owner and the stopped voice loses its
    // hold at once.
    channelSerial_[v.channel] = 0;
}

// A paused voice still counts as sounding, because Mix_Playing reports paused channels as playing.
bool AudioDevice::IsSounding(Voice v) const { return Owns(v) && Mixer()->Playing(v.channel); }

} // namespace engine::audio
