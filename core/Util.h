#pragma once
// Random draws under a lock (the game's only lock), readers of loosely typed dictionaries,
// delayed calls and a JSON download.
#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Web.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class Util {
public:
    // min..max, both included.
    static int RandomSyncLockInt(int min, int max);
    // A whole part and two decimals between min and max, both included.
    static float RandomSyncLockFloat(float min, float max);
    template <typename T> static T RandomSyncLockData(const std::vector<T>& values) {
        if (values.empty()) {
            engine::Log::Error("RandomSyncLockData of an empty list");
            return T{};
        }
        std::lock_guard lock(syncLock);
        return values[static_cast<size_t>(Generator().Range(0, static_cast<int>(values.size())))];
    }

    // The value's text; "" when the key is missing or null.
    static std::string TryGetDictString(const engine::Json& dictionary, const std::string& key);
    // The value's text as a whole number; 0 when missing, null or not one.
    static int TryGetDictInt(const engine::Json& dictionary, const std::string& key);
    static float TryGetDictFloat(const engine::Json& dictionary, const std::string& key);
    // Nothing when missing, null or not a list; an element that is not a number reads 0 (logged).
    static std::optional<std::vector<float>> TryGetDictFloats(const engine::Json& dictionary, const std::string& key);
    // The value when it is an object; nothing otherwise.
    static std::optional<engine::Json> TryGetDictByDict(const engine::Json& dictionary, const std::string& key);

    // Waits seconds of game time, calls callback when set, waits one frame.
    static engine::Routine IDelayForSecond(float seconds, std::function<void()> callback);
    // Waits seconds of game time and one frame; the callback is never called.
    static engine::Routine IDelayForSecond(float seconds, std::function<void(std::vector<engine::Object*>, int)> callback);

    // GETs url, reads the text as JSON into a T (numbers range-checked; a record type through its
    // from_json) and hands it to successCallback; any failure goes to faildCallback with its reason.
    template <typename T>
    static engine::Routine DownloadTxt(std::string url, std::function<void(T)> successCallback,
                                       std::function<void(std::string)> faildCallback) {
        auto op = engine::Web::Get(url);
        while (!op->isDone()) co_await engine::NextFrame();
        const engine::WebResponse& r = op->response();
        if (r.networkError || r.body.empty()) {
            if (faildCallback) faildCallback(r.networkError ? r.error : std::string("empty answer"));
            co_return;
        }
        std::string failure;
        // The game's one JSON reader: numbers past a double and runaway nesting are refused too.
        auto parsed = engine::Resources::ParseJson(r.body, "the answer of " + engine::Web::ForLog(url));
        if (!parsed) failure = "the answer is not JSON";
        else try {
            T value = engine::data::Convert<T>(*parsed);
            if (successCallback) successCallback(std::move(value));
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty() && faildCallback) faildCallback(failure);
    }

    // The platform's busy indicator (a desktop shows none).
    static void ShowIndicator();

    template <typename T> static std::vector<T> ArrayToList(const std::vector<T>& array) { return array; }
    template <typename T> static std::vector<T> ListToArrays(const std::vector<T>& list) { return list; }

private:
    static engine::RandomGenerator& Generator();
    static inline std::mutex syncLock;
};
