/*
 * Keeps named mixers, each a tree of volume groups, and turns their decibels into the gain a
 * source is multiplied by. Find makes a mixer on first request, with its standard groups and
 * parameters. Settings go through SetFloat to a group's stored decibels, and Gain reads them on
 * each call, so nothing has to be notified of a change. The codecs at the end translate between
 * group pointers and the names in scene files.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

EngineState<std::map<std::string, std::unique_ptr<AudioMixer>>> mixers;

std::map<std::string, std::unique_ptr<AudioMixer>>& Mixers() { return mixers.get(); }

} // namespace

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Multiplying gains adds decibels: SFX at -20 dB under Master at -20 dB gives 0.1 × 0.1 = 0.01.
// One group at -80 dB silences everything below it.
float AudioMixerGroup::Gain() const {
    float gain = 1;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= AudioMixer::DbToGain(g->volumeDb_);
    return gain;
}

AudioMixer* AudioMixer::Find(const std::string& name) {
    auto& mixers = Mixers();
    auto it = mixers.find(name);
    if (it != mixers.end()) return it->second.get();
    auto mixer = std::make_unique<AudioMixer>();
    mixer->name_ = name;
    // Master has to be added first, since master() and AddGroup take the first group as the root.
    AudioMixerGroup* master = mixer->AddGroup("Master", nullptr);
    mixer->Expose("Master_Volume", master);
    mixer->Expose("SFX_Volume", mixer->AddGroup("SFX", master));
    mixer->Expose("BGM_Volume", mixer->AddGroup("BGM", master));
    AudioMixer* raw = mixer.get();
    mixers[name] = std::move(mixer);
    return raw;
}

AudioMixer& AudioMixer::Main() { return *Find("Main"); }

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    auto group = std::make_unique<AudioMixerGroup>();
    group->name_ = name;
    group->mixer_ = this;
    // Without a parent a group goes under the root, unless it is the first and becomes the root
    // itself.
    group->parent_ = parent ? parent : (groups_.empty() ? nullptr : groups_.front().get());
    groups_.push_back(std::move(group));
    return groups_.back().get();
}

void AudioMixer::Expose(const std::string& parameter, AudioMixerGroup* group) {
    // A known parameter is pointed at the new group instead of added twice, as SetFloat stops at
    // the first match. The group must not be null: SetFloat and GetFloat dereference it.
    for (auto& p : parameters_)
        if (p.name == parameter) { p.group = group; return; }
    parameters_.push_back({parameter, group});
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : groups_) {
        std::string path = g->path();
        // The slash makes the match cover whole names: "SFX" finds "Master/SFX", but "FX" does
        // not. An empty subPath matches every group.
        bool match = subPath.empty() || path == subPath || g->name() == subPath ||
                     (path.size() > subPath.size() && path.ends_with("/" + subPath));
        if (match) out.push_back(g.get());
    }
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& nameOrPath) {
    auto found = FindMatchingGroups(nameOrPath);
    return found.empty() ? nullptr : found.front();
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
    for (auto& p : parameters_)
        if (p.name == parameter) {
            // Infinity and NaN, such as the logarithm of a slider at zero, are stored as silence.
            // Finite values are kept as given and limited only in DbToGain.
            p.group->SetVolumeDb(std::isfinite(db) ? db : MIN_DB);
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
    for (const auto& p : parameters_)
        if (p.name == parameter) {
            db = p.group->volumeDb();
            return true;
        }
    return false;
}

bool AudioMixer::ClearFloat(const std::string& parameter) { return SetFloat(parameter, 0); }

float AudioMixer::DbToGain(float db) {
    // Written as a negated comparison so that NaN also ends up silent.
    if (!(db > MIN_DB)) return 0;
    return std::pow(10.0f, std::min(db, MAX_DB) / 20.0f);
}

float AudioMixer::GainToDb(float gain) {
    if (!(gain > 0)) return MIN_DB;
    return std::max(MIN_DB, 20.0f * std::log10(gain));
}

void FieldCodec<AudioMixerGroup*>::Read(const Json& j, AudioMixerGroup*& v, BuildContext& ctx) {
    if (j.is_null()) { v = nullptr; return; }
    if (!j.is_string()) { ctx.Error("expected an audio mixer group name"); return; }
    std::string s = j.get<std::string>();
    if (s.empty()) { v = nullptr; return; }
    size_t colon = s.find(':');
    // "Music:SFX" looks for SFX in the mixer Music, while plain "SFX" looks in Main.
    AudioMixer* mixer = colon == std::string::npos ? &AudioMixer::Main() : AudioMixer::Find(s.substr(0, colon));
    v = mixer->FindGroup(colon == std::string::npos ? s : s.substr(colon + 1));
    if (!v) ctx.Error("no audio mixer group " + s);
}

Json FieldCodec<AudioMixerGroup*>::Write(AudioMixerGroup* const& v, WriteContext&) {
    if (!v) return Json();
    // The full path keeps groups of the same name under different parents apart.
    if (v->audioMixer() == &AudioMixer::Main()) return v->path();
    return v->audioMixer()->name() + ":" + v->path();
}

} // namespace engine
