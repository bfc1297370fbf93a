#pragma once
// A sound the game plays, loaded by name from audio/<name>.wav of the data folder and kept for the
// run. A name with no file still gives a clip (reported once) that is silent and zero long, so
// code that finds clips by name keeps working.
#include "engine/FieldCodec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    const std::string& name() const { return name_; }
    // Seconds at pitch 1.
    float length() const {
        int n = samples();
        return frequency_ > 0 && channels_ > 0 ? static_cast<float>(n) / frequency_ : 0;
    }
    int frequency() const { return Read().frequency_; }
    int channels() const { return Read().channels_; }
    // Sample frames.
    int samples() const { return Read().channels_ > 0 ? static_cast<int>(pcm_.size() / channels_) : 0; }
    bool loaded() const { return !Read().pcm_.empty(); }
    // Interleaved signed 16-bit samples.
    const std::vector<int16_t>& pcm() const { return Read().pcm_; }

    // The clip of this name (null for an empty name). Never freed: pointers stay valid. Its file
    // is read when the clip is first asked about: a scene names many clips it never plays.
    static AudioClip* Load(const std::string& name);
    // A clip made in code; Load finds it by name from then on.
    static AudioClip* Create(const std::string& name, std::vector<int16_t> pcm, int channels, int frequency);

private:
    const AudioClip& Read() const {
        if (!unread_.empty()) ReadFile();
        return *this;
    }
    void ReadFile() const;

    std::string name_;
    mutable std::string unread_; // the file still to be read
    mutable std::vector<int16_t> pcm_;
    mutable int channels_ = 1;
    mutable int frequency_ = 22050;
};

// Reads a WAV file as interleaved signed 16-bit samples at its own rate and channel count; false
// when it is no sound this can read.
bool ReadWavFile(const std::string& file, std::vector<int16_t>& pcm, int& channels, int& frequency);

// Scene files name clips: "clip": "Enemy_Die".
template <> struct FieldCodec<AudioClip*> {
    static void Read(const Json& j, AudioClip*& v, BuildContext& ctx) {
        if (j.is_string()) v = AudioClip::Load(j.get<std::string>());
        else if (j.is_null()) v = nullptr;
        else ctx.Error("expected an audio clip name");
    }
    static Json Write(AudioClip* const& v, WriteContext&) { return v ? Json(v->name()) : Json(); }
};

} // namespace engine
