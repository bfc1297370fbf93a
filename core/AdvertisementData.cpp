/*
 * Parses the ad settings from JSON and keeps one copy in engine state. Instance fills that copy on
 * first use, Set swaps it, and Reload empties it so that the next Instance call reads the resource
 * again. FromJson goes through both arrays entry by entry: an entry without a usable network or
 * position is dropped, while a bad optional field mostly just keeps its default. The two Find
 * methods scan in asset order, so an earlier entry hides a later duplicate.
 */
#include "core/AdvertisementData.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <memory>

namespace {
engine::EngineState<std::unique_ptr<AdvertisementData>> kept;

std::unique_ptr<AdvertisementData>& Kept() { return kept.get(); }

// Accepts an index or an exact, case-sensitive name. The position in the name table is cast
// straight to the enum, so this suits only enums numbered from 0 without gaps. With three names, 2
// is accepted while 3 and -1 are refused. On false, out is untouched.
template <typename E> bool ReadEnum(const engine::Json& j, E& out) {
    const auto& names = engine::EnumNames<E>::Names();
    if (j.is_number_integer()) {
        auto n = engine::NumberAs<int>(j);
        if (!n) return false;
        int v = *n;
        if (v < 0 || v >= static_cast<int>(names.size())) return false;
        out = static_cast<E>(v);
        return true;
    }
    if (j.is_string())
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == j.get<std::string>()) {
                out = static_cast<E>(i);
                return true;
            }
    return false;
}

void ReadText(const engine::Json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

// An absent key or a non-number keeps the default silently; only a number that N cannot hold is
// logged.
template <typename N> void ReadNumber(const engine::Json& j, const char* key, N& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return;
    if (auto n = engine::NumberAs<N>(*it)) out = *n;
    else engine::Log::Error("AdsData: '{}' {} is out of range; keeping {}", key, it->dump(), out);
}
} // namespace

AdvertisementData AdvertisementData::FromJson(const engine::Json& json) {
    AdvertisementData data;
    if (!json.is_object()) {
        engine::Log::Error("AdsData: expected an object; no ads");
        return data;
    }
    if (auto it = json.find("adsDataInfo"); it != json.end() && it->is_array()) {
        for (const auto& e : *it) {
            AdvertisementDataInfo info;
            if (!e.is_object() || !e.contains("adsType") || !ReadEnum(e["adsType"], info.adsType)) {
                engine::Log::Error("AdsData: a network entry without a known adsType was skipped");
                continue;
            }
            ReadNumber(e, "piority", info.piority);
            ReadText(e, "androidBannerID", info.androidBannerID);
            ReadText(e, "androidIntersID", info.androidIntersID);
            ReadText(e, "androidRewardID", info.androidRewardID);
            ReadText(e, "iosBannerID", info.iosBannerID);
            ReadText(e, "iosIntersID", info.iosIntersID);
            ReadText(e, "iosRewardID", info.iosRewardID);
            data.adsDataInfo.push_back(std::move(info));
        }
    }
    if (auto it = json.find("showAdsDataInfo"); it != json.end() && it->is_array()) {
        for (const auto& e : *it) {
            ShowAdvertisementDataInfo rule;
            if (!e.is_object() || !e.contains("position") || !ReadEnum(e["position"], rule.position)) {
                engine::Log::Error("AdsData: a show rule without a known position was skipped");
                continue;
            }
            // A missing type still adds the rule, with Count as its type. A type that is present
            // but unreadable drops the whole rule, so FindRule returns null for that position
            // unless another entry covers it.
            if (auto t = e.find("type"); t != e.end() && !ReadEnum(*t, rule.type)) {
                engine::Log::Error("AdsData: the rule of {} has an unknown type; it stays off", AdsEnumName(rule.position));
                continue;
            }
            // Only a JSON boolean counts: 1 or "true" leaves the rule inactive.
            if (auto a = e.find("isActive"); a != e.end() && a->is_boolean()) rule.isActive = a->get<bool>();
            ReadNumber(e, "time", rule.time);
            ReadNumber(e, "count", rule.count);
            ReadNumber(e, "reward", rule.reward);
            data.showAdsDataInfo.push_back(rule);
        }
    }
    return data;
}

AdvertisementData& AdvertisementData::Instance() {
    auto& kept = Kept();
    if (!kept) {
        const engine::Json* json = engine::Resources::LoadJson(RESOURCE);
        // A missing resource also stores an object, an empty one, so the load and its error happen
        // once and not on every call.
        kept = std::make_unique<AdvertisementData>(json ? FromJson(*json) : AdvertisementData{});
        if (!json) engine::Log::Error("AdsData is missing: no ads will show");
    }
    return *kept;
}

// Set and Reload destroy the previous object, so references from Instance and pointers from the
// Find methods must not be held across them.
void AdvertisementData::Set(AdvertisementData data) { Kept() = std::make_unique<AdvertisementData>(std::move(data)); }

void AdvertisementData::Reload() { Kept().reset(); }

const AdvertisementDataInfo* AdvertisementData::FindNetwork(AdsType type) const {
    for (const auto& info : adsDataInfo)
        if (info.adsType == type) return &info;
    return nullptr;
}

const ShowAdvertisementDataInfo* AdvertisementData::FindRule(AdsNameSpace position) const {
    for (const auto& rule : showAdsDataInfo)
        if (rule.position == position) return &rule;
    return nullptr;
}
