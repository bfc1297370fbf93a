#pragma once
// The sound card through SDL2_mixer: voices on mixer channels, each clip converted once per pitch
// to the device's format. When there is no device (headless runs, the dummy audio driver, no
// sound card) nothing is opened and every call does nothing: sources keep their state in game time.
#include <cstdint>
#include <map>
#include <vector>

struct Mix_Chunk;

namespace engine {
class AudioClip;
}

namespace engine::audio {

// A voice: a channel and the serial of the start that owns it (a channel that finished and was
// reused by another sound no longer answers to the old voice).
struct Voice {
    int channel = -1;
    uint32_t serial = 0;
    bool valid() const { return channel >= 0; }
};

class AudioDevice {
public:
    static AudioDevice& Get();
    ~AudioDevice();

    // Opens the device unless told not to, the driver is "dummy" or none works; true when sound plays.
    bool Open(bool wanted);
    void Close();
    bool IsOpen() const { return open_; }
    // Whether SDL_mixer can be loaded with every function the device calls (loads it if not yet).
    static bool MixerAvailable();
    bool Tried() const { return tried_; }

    Voice Start(const AudioClip* clip, float pitch, bool loop, float gain);
    void SetGain(Voice v, float gain);
    void Pause(Voice v);
    void Resume(Voice v);
    void Stop(Voice v);
    bool IsSounding(Voice v) const;

    // Pitch is applied by resampling when a clip starts; this is the range kept.
    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 3.0f;

private:
    struct Converted {
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> bytes;
    };
    bool Owns(Voice v) const;
    Mix_Chunk* ChunkFor(const AudioClip* clip, float pitch);

    bool open_ = false;
    bool tried_ = false;
    bool startedSubsystem_ = false;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int channels_ = 0;
    std::vector<uint32_t> channelSerial_;
    uint32_t nextSerial_ = 1;
    std::map<std::pair<const AudioClip*, int>, Converted> chunks_;
};

} // namespace engine::audio
