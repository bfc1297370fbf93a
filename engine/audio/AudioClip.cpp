/*
 * Finds audio clips by name and turns WAV files into interleaved 16-bit samples in the machine's
 * byte order. Load only checks that the file exists and notes its path in the clip; ReadFile
 * decodes it later through ReadWavFile, which has ChunksFit look over the chunk sizes before SDL
 * parses the file. Clips built from samples in code go into the same store and are found ahead of
 * files. The store owns the clips, and callers get plain pointers.
 */
#include "engine/audio/AudioClip.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <memory>

namespace engine {
namespace {

// `loaded` owns every clip, including those made in code; `created` only points into it.
struct ClipStore {
    std::map<std::string, std::unique_ptr<AudioClip>> loaded;  // by file path (or name when no file)
    std::map<std::string, AudioClip*> created;                 // made in code, by name
};

EngineState<ClipStore> store;

ClipStore& Store() { return store.get(); }

// Whether every chunk of the RIFF file fits in it. The reader allocates what a chunk's header
// claims before it reads, so a damaged header once asked for 4 GB.
bool ChunksFit(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&bytes](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    // Anything that isn't RIFF/WAVE passes, leaving SDL to refuse it with its own error.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return true;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        // Held in 64 bits so that adding a size near 4 GB to the offset can't wrap where size_t is
        // 32 bits.
        uint64_t size = u32(at + 4);
        if (at + 8 + size > bytes.size()) {
            SDL_SetError("a chunk of %llu bytes runs past the end of the file", static_cast<unsigned long long>(size));
            return false;
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return true;
}

} // namespace

bool ReadWavFile(const std::string& file, std::vector<int16_t>& pcm, int& channels, int& frequency) {
    if (!ChunksFit(file)) return false;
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
            // SDL converts in place, so the buffer must hold the largest intermediate result: 1000
            // bytes of 8-bit sound need at least 2000.
            std::vector<Uint8> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) ok = false;
            else {
                // Without a conversion `len_cvt` isn't the result's length, so the original length
                // counts.
                int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
                pcm.resize(static_cast<size_t>(bytes) / 2);
                std::memcpy(pcm.data(), work.data(), pcm.size() * 2);
            }
        }
    }
    SDL_FreeWAV(buffer);
    // Drops an incomplete last frame: 7 samples in stereo become 6.
    if (ok) pcm.resize(pcm.size() / channels * channels);
    return ok;
}

AudioClip* AudioClip::Load(const std::string& name) {
    if (name.empty()) return nullptr;
    ClipStore& store = Store();
    // A clip made in code hides a file of the same name.
    if (auto it = store.created.find(name); it != store.created.end()) return it->second;
    std::string file = Resources::SafeJoin(Resources::DataDir() + "/audio", name + ".wav");
    // Refused names get a key of their own instead of all sharing the empty path.
    std::string key = file.empty() ? "?" + name : file;
    if (auto it = store.loaded.find(key); it != store.loaded.end()) return it->second.get();
    auto clip = std::make_unique<AudioClip>();
    clip->name_ = name;
    std::error_code ec;
    if (file.empty()) Log::ErrorOnce("audio clip name reaches outside the audio folder: " + name);
    else if (!std::filesystem::is_regular_file(file, ec)) Log::ErrorOnce("audio clip not found or unreadable: " + file + " (no such file); it plays nothing");
    else clip->unread_ = file;
    AudioClip* raw = clip.get();
    // Clips that can't play are stored too, so the next Load of that name returns the same silent
    // clip without checking the disk again.
    store.loaded[key] = std::move(clip);
    return raw;
}

void AudioClip::ReadFile() const {
    std::string file = std::move(unread_);
    // Emptied before reading, so a failed read leaves no path behind either.
    unread_.clear();
    if (!ReadWavFile(file, pcm_, channels_, frequency_)) {
        Log::ErrorOnce("audio clip not found or unreadable: " + file + " (" + SDL_GetError() + "); it plays nothing");
        pcm_.clear();
        // Keeps channels and frequency above zero for a clip without samples.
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
    // The running number keeps keys apart, so creating a name again leaves the earlier clip alive
    // for those holding it, while `created` moves to the new one.
    store.loaded[fmt::format("#{}:{}", store.loaded.size(), name)] = std::move(clip);
    store.created[name] = raw;
    return raw;
}

} // namespace engine
