#pragma once
// The audio mixer: groups in a tree under "Master" ("SFX" and "BGM" below it), each with a volume
// in decibels; exposed parameters name those volumes ("Master_Volume", "SFX_Volume",
// "BGM_Volume") so settings can set them. A source routed to a group is heard at its own volume
// times the gains of its group and every group above it.
#include "engine/FieldCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    // "Master/SFX".
    std::string path() const;
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer* audioMixer() const { return mixer_; }
    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db) { volumeDb_ = db; }
    // Linear gain of this group and the groups above it.
    float Gain() const;

private:
    friend class AudioMixer;
    std::string name_;
    AudioMixerGroup* parent_ = nullptr;
    AudioMixer* mixer_ = nullptr;
    float volumeDb_ = 0;
};

class AudioMixer {
public:
    static constexpr float MIN_DB = -80;
    static constexpr float MAX_DB = 20;

    // The mixer of this name, made with the standard groups and parameters on first use.
    static AudioMixer* Find(const std::string& name);
    // The game's mixer ("Main").
    static AudioMixer& Main();

    const std::string& name() const { return name_; }
    AudioMixerGroup* master() { return groups_.front().get(); }
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent);
    // Exposes the volume of a group under a parameter name.
    void Expose(const std::string& parameter, AudioMixerGroup* group);
    // Groups whose path equals or ends with subPath, or whose name is subPath, in tree order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath);
    AudioMixerGroup* FindGroup(const std::string& nameOrPath);

    // Sets an exposed parameter in decibels; false when no parameter has that name.
    bool SetFloat(const std::string& parameter, float db);
    bool GetFloat(const std::string& parameter, float& db) const;
    // Back to 0 dB.
    bool ClearFloat(const std::string& parameter);

    // 0 dB is 1; -80 dB and below is silence.
    static float DbToGain(float db);
    static float GainToDb(float gain);

private:
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    struct Parameter { std::string name; AudioMixerGroup* group; };
    std::vector<Parameter> parameters_;
};

// Scene files name a mixer ("Main") and a group ("SFX", or "Mixer:Master/SFX" for another mixer).
template <> struct FieldCodec<AudioMixer*> {
    static void Read(const Json& j, AudioMixer*& v, BuildContext& ctx) {
        if (j.is_string()) v = j.get<std::string>().empty() ? nullptr : AudioMixer::Find(j.get<std::string>());
        else if (j.is_null()) v = nullptr;
        else ctx.Error("expected an audio mixer name");
    }
    static Json Write(AudioMixer* const& v, WriteContext&) { return v ? Json(v->name()) : Json(); }
};

template <> struct FieldCodec<AudioMixerGroup*> {
    static void Read(const Json& j, AudioMixerGroup*& v, BuildContext& ctx);
    static Json Write(AudioMixerGroup* const& v, WriteContext&);
};

} // namespace engine
