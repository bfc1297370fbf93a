#include "engine/audio/AudioClip.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace engine {
namespace {

struct ClipStore {
    std::map<std::string, std::unique_ptr<AudioClip>> loaded;  // by file path (or name when no file)
    std::map<std::string, AudioClip*> created;                 // made in code, by name
};

EngineState<ClipStore> store;

ClipStore& Store() { return store.get(); }

} // namespace

bool ReadWavFile(const std::string& file, std::vector<int16_t>& pcm, int& channels, int& frequency) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return false;
    channels = spec.channels;
    frequency = spec.freq;
    bool ok = channels > 0 && frequency > 0;
    if (ok && spec.format == AUDIO_S16SYS) {
        pcm.resize(length / 2);
        std::memcpy(pcm.data(), buffer, pcm.size() * 2);
    } else if (ok) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) < 0) {
            ok = false;
        } else {
            std::vector<Uint8> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) ok = false;
            else {
                int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
                pcm.resize(static_cast<size_t>(bytes) / 2);
                std::memcpy(pcm.data(), work.data(), pcm.size() * 2);
            }
        }
    }
    SDL_FreeWAV(buffer);
    if (ok) pcm.resize(pcm.size() / channels * channels);
    return ok;
}

AudioClip* AudioClip::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    ClipStore& store = Store();
    if (auto it = store.created.find(name); it != store.created.end()) return it->second;
    std::string file = Resources::SafeJoin(Resources::DataDir() + "/audio", name + ".wav");
    std::string key = file.empty() ? "?" + name : file;
    if (auto it = store.loaded.find(key); it != store.loaded.end()) return it->second.get();
    auto clip = std::make_unique<AudioClip>();
    clip->name_ = name;
    std::error_code ec;
    if (file.empty()) Log::ErrorOnce("audio clip name reaches outside the audio folder: " + name);
    else if (!std::filesystem::is_regular_file(file, ec)) Log::ErrorOnce("audio clip not found or unreadable: " + file + " (no such file); it plays nothing");
    else clip->unread_ = file;
    AudioClip* raw = clip.get();
    store.loaded[key] = std::move(clip);
    return raw;
}

void AudioClip::ReadFile() const {
    std::string file = std::move(unread_);
    unread_.clear();
    if (!ReadWavFile(file, pcm_, channels_, frequency_)) {
        Log::ErrorOnce("audio clip not found or unreadable: " + file + " (" + SDL_GetError() + "); it plays nothing");
        pcm_.clear();
        channels_ = 1;
        frequency_ = 22050;
    }
}

AudioClip* AudioClip::Create(const std::string& name, std::vector<int16_t> pcm, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->name_ = name;
    clip->channels_ = std::max(channels, 1);
    clip->frequency_ = std::max(frequency, 1);
    clip->pcm_ = std::move(pcm);
    clip->pcm_.resize(clip->pcm_.size() / clip->channels_ * clip->channels_);
    AudioClip* raw = clip.get();
    ClipStore& store = Store();
    store.loaded["#" + std::to_string(store.loaded.size()) + ":" + name] = std::move(clip);
    store.created[name] = raw;
    return raw;
}

} // namespace engine
