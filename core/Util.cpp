/*
 * Draws random numbers from one shared generator, reads loosely typed JSON objects and runs
 * delayed callbacks. Each draw holds syncLock, which also covers the generator's first use. The
 * number readers go through TryGetDictString, so a missing key and unreadable text both end as the
 * default value.
 */
#include "core/Util.h"

#include "core/QXExtensionMethods.h"

#include "engine/Format.h"

#include <algorithm>
#include <cmath>

engine::RandomGenerator& Util::Generator() {
    // Seeded from the game's generator at first use, so a seeded run stays repeatable.
    static engine::RandomGenerator rand(engine::Random::Shared().NextUInt());
    return rand;
}

int Util::RandomSyncLockInt(int min, int max) {
    std::lock_guard lock(syncLock);
    // Range leaves out its upper end, hence the + 1; max must therefore be below the largest int.
    return Generator().Range(min, max + 1);
}

float Util::RandomSyncLockFloat(float min, float max) {
    if (max < min) std::swap(min, max);
    // Hundredths from the first at or above min to the last at or below max, so the result keeps
    // its two-decimal form and never leaves the bounds.
    int lo = static_cast<int>(std::ceil(static_cast<double>(min) * 100.0 - 1e-7));
    // The small slack absorbs float error: 0.07f times 100 is slightly above 7, and a bare ceil
    // would make the lower bound 8. Bounds 0.5 and 0.75 give 50 to 75.
    int hi = static_cast<int>(std::floor(static_cast<double>(max) * 100.0 + 1e-7));
    // No hundredth fits between close bounds: 0.121 and 0.129 give lo 13 and hi 12, so min is
    // returned.
    if (hi < lo) return min;
    int hundredths;
    {
        std::lock_guard lock(syncLock);
        hundredths = Generator().Range(lo, hi + 1);
    }
    return std::clamp(static_cast<float>(hundredths / 100.0), min, max);
}

std::string Util::TryGetDictString(const engine::Json& dictionary, const std::string& key) {
    if (!dictionary.is_object()) return "";
    auto it = dictionary.find(key);
    if (it == dictionary.end() || it->is_null()) return "";
    // Nested objects and lists come back as their JSON text.
    if (it->is_object() || it->is_array()) return it->dump();
    return QXExtensionMethods::Text(*it);
}

int Util::TryGetDictInt(const engine::Json& dictionary, const std::string& key) {
    // A stored 0 and a failed read look the same to the caller.
    return engine::ParseInt32(TryGetDictString(dictionary, key)).value_or(0);
}

float Util::TryGetDictFloat(const engine::Json& dictionary, const std::string& key) {
    return engine::ParseFloat(TryGetDictString(dictionary, key)).value_or(0.0f);
}

std::optional<std::vector<float>> Util::TryGetDictFloats(const engine::Json& dictionary, const std::string& key) {
    if (!dictionary.is_object()) return std::nullopt;
    auto it = dictionary.find(key);
    if (it == dictionary.end() || !it->is_array()) return std::nullopt;
    // An empty list yields an empty vector, which differs from the nothing returned for a missing
    // key.
    std::vector<float> out;
    for (const auto& e : *it) out.push_back(QXExtensionMethods::ToFloat(e));
    return out;
}

std::optional<engine::Json> Util::TryGetDictByDict(const engine::Json& dictionary, const std::string& key) {
    if (!dictionary.is_object()) return std::nullopt;
    auto it = dictionary.find(key);
    if (it == dictionary.end() || !it->is_object()) return std::nullopt;
    return *it;
}

engine::Routine Util::IDelayForSecond(float seconds, std::function<void()> callback) {
    co_await engine::Wait(seconds);
    // Runs before the last frame wait, so a routine awaiting this one resumes a frame after the
    // callback.
    if (callback) callback();
    co_await engine::NextFrame();
}

engine::Routine Util::IDelayForSecond(float seconds, std::function<void(std::vector<engine::Object*>, int)>) {
    co_await engine::Wait(seconds);
    co_await engine::NextFrame();
}

void Util::ShowIndicator() {}
