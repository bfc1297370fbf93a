/*
 * Copies the player's state between the preferences store and a SyncData record, guided by the
 * table SyncDataFields::All(), which gives each field's kind, key, range and default.
 * GetAllPlayerPrefData fills a record from the store. SetAllPlayerPrefData first passes a received
 * record through Check and writes only the corrected copy that comes back, so a refused record
 * leaves the store as it was. The load and store loops leave out fields marked special: the three
 * wing states are joined into one text by hand, and other special fields are not restored.
 */
#include "state/SyncDataUtil.h"

#include "state/SavedGameManager.h"
#include "state/ScrambledNumber.h"

#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <algorithm>

using namespace engine;
using Kind = SyncField::Kind;

namespace {

std::string WingKey(int n) { return "SuperWing" + std::to_string(n); }

// The list starts with one empty part, so the result is never empty: "" gives one empty part and
// "a,,b" gives "a", "" and "b". Empty parts are kept because the position tells which wing a text
// belongs to.
std::vector<std::string> SplitWings(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == SyncDataUtil::WING_SEPARATOR) parts.emplace_back();
        else parts.back().push_back(c);
    }
    return parts;
}

// The three wing texts of a record: one text (an older record) stands for all three.
std::optional<std::array<std::string, 3>> WingTexts(const std::string& field) {
    std::vector<std::string> parts = SplitWings(field);
    if (parts.size() == 1) return std::array<std::string, 3>{parts[0], parts[0], parts[0]};
    // The three indices are written out, so a change of MAX_WING also needs this line and the
    // return type changed. Two parts, or four, give nothing.
    if (parts.size() == SyncDataUtil::MAX_WING) return std::array<std::string, 3>{parts[0], parts[1], parts[2]};
    return std::nullopt;
}

bool IsStoredDate(const std::string& text) {
    if (text.empty()) return true; // absent: the reader uses its default
    auto binary = ParseInt64(text);
    if (!binary) return false;
    return *binary == 0 || DateTime::FromBinary(*binary).has_value();
}

} // namespace

void SyncDataUtil::RaiseCrystalCapsForVip() {
    // Without this guard a second call would turn a cap of 2 into 4 instead of 3.
    if (crystalCapsRaised) return;
    crystalCapsRaised = true;
    for (int32_t& cap : maxValueCr) cap += 1;
}

SyncData SyncDataUtil::GetAllPlayerPrefData() {
    SyncData data;
    data.deviceId = SavedGameManager::GetDeviceId();
    for (const SyncField& f : SyncDataFields::All()) {
        if (f.special) continue;
        switch (f.kind) {
        case Kind::Int: data.*f.intMember = Prefs::GetInt(f.key, f.intDefault); break;
        case Kind::Text: data.*f.textMember = Prefs::GetString(f.key, f.textDefault); break;
        case Kind::Array: {
            auto& out = data.*f.arrayMember;
            // Every array gets its full length here, so a record built from the store passes the
            // length test in Check.
            out.assign(f.size, 0);
            for (int i = 0; i < f.size; ++i) out[i] = Prefs::GetInt(f.KeyAt(i), 0);
            break;
        }
        }
    }
    std::string wings;
    for (int n = 1; n <= MAX_WING; ++n) {
        // Absent wings still leave their separators: three empty texts become ",,", which
        // SplitWings turns back into three parts.
        if (n > 1) wings.push_back(WING_SEPARATOR);
        wings += Prefs::GetString(WingKey(n), "");
    }
    data.wingSuper = wings;
    // Ads bought away under the ads' own key travel in the snapshot's remove-ads field.
    if (Prefs::HasKey("RemoveAds")) data.removeAdsNew = 1;
    return data;
}

std::optional<SyncData> SyncDataUtil::Check(const SyncData& data, std::string* why) {
    auto refuse = [why](std::string reason) -> std::optional<SyncData> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    SyncData out = data;
    for (const SyncField& f : SyncDataFields::All()) {
        switch (f.kind) {
        case Kind::Int: {
            int32_t& v = out.*f.intMember;
            if (v >= f.minValue && v <= f.maxValue) break;
            // A date is refused, not clamped, since clamping would put a different but believable
            // date in its place.
            if (f.timestamp) return refuse(fmt::format("{} = {} is not a possible date", f.name, v));
            int32_t clamped = std::clamp(v, f.minValue, f.maxValue);
            Log::Warn("cloud save record: {} = {} is out of range, applied as {}", f.name, v, clamped);
            v = clamped;
            break;
        }
        case Kind::Text: {
            const std::string& v = out.*f.textMember;
            // The wing field has to be tested first: its joined text is three scrambled numbers,
            // not one that Decode could read whole.
            if (f.scrambled && f.special) {
                auto wings = WingTexts(v);
                if (!wings) return refuse(fmt::format("{} does not hold {} wing states", f.name, MAX_WING));
                for (const std::string& w : *wings)
                    if (!ScrambledNumber::Decode(w)) return refuse(fmt::format("{} holds an unreadable count", f.name));
            } else if (f.scrambled && !ScrambledNumber::Decode(v)) {
                return refuse(fmt::format("{} holds an unreadable count", f.name));
            } else if (f.timestamp && !IsStoredDate(v)) {
                return refuse(fmt::format("{} is not a possible date", f.name));
            }
            break;
        }
        case Kind::Array: {
            auto& v = out.*f.arrayMember;
            if (static_cast<int>(v.size()) < f.size && f.shortArray == SyncField::ShortArray::Refuse)
                return refuse(fmt::format("{} holds {} of its {} elements", f.name, v.size(), f.size));
            if (static_cast<int>(v.size()) > f.size) {
                Log::Warn("cloud save record: {} holds {} elements; the {} beyond {} are ignored", f.name, v.size(),
                          v.size() - f.size, f.size);
                // Cutting comes before the range loop, so dropped elements are not also reported
                // as out of range.
                v.resize(f.size);
            }
            for (size_t i = 0; i < v.size(); ++i) {
                if (v[i] >= f.minValue && v[i] <= f.maxValue) continue;
                int32_t clamped = std::clamp(v[i], f.minValue, f.maxValue);
                Log::Warn("cloud save record: {}[{}] = {} is out of range, applied as {}", f.name, i, v[i], clamped);
                v[i] = clamped;
            }
            break;
        }
        }
    }
    return out;
}

bool SyncDataUtil::SetAllPlayerPrefData(const SyncData& received) {
    std::string why;
    std::optional<SyncData> checked = Check(received, &why);
    if (!checked) {
        Log::Error("a cloud save record was refused and nothing was restored: {}", why);
        return false;
    }
    const SyncData& data = *checked;
    for (const SyncField& f : SyncDataFields::All()) {
        if (f.special) {
            if (f.textMember != &SyncData::wingSuper) continue; // this device's identifier stays ours
            // Dereferenced below without a test: Check has already refused a text that does not
            // split, provided the table marks this field as scrambled.
            auto wings = WingTexts(data.wingSuper);
            for (int n = 1; n <= MAX_WING; ++n) {
                // A wing owned here stays owned whatever the record says.
                auto owned = ScrambledNumber::Decode(Prefs::GetString(WingKey(n), ""));
                if (owned && *owned == 1) continue;
                Prefs::SetString(WingKey(n), (*wings)[n - 1]);
            }
            continue;
        }
        switch (f.kind) {
        case Kind::Int: Prefs::SetInt(f.key, data.*f.intMember); break;
        case Kind::Text: Prefs::SetString(f.key, data.*f.textMember); break;
        case Kind::Array: {
            const auto& v = data.*f.arrayMember;
            // With size 5 and 3 elements held, WriteHeld writes keys 0 to 2 and leaves 3 and 4
            // alone; otherwise keys 3 and 4 are set to 0.
            int count = f.shortArray == SyncField::ShortArray::WriteHeld ? static_cast<int>(v.size()) : f.size;
            for (int i = 0; i < count; ++i)
                Prefs::SetInt(f.KeyAt(i), i < static_cast<int>(v.size()) ? v[i] : 0);
            break;
        }
        }
    }
    return true;
}
