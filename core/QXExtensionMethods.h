#pragma once
// The game's small helpers over texts, numbers, colours, time spans, collections, JSON values and
// scene objects. Each takes the value it works on as its first argument. Display texts (timers
// with rich-text tags, Roman numerals, colour tags) are exact: screens show them as they are.
// Malformed input gets a logged error and a neutral answer instead of an exception.
#include "engine/DateTime.h"
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <nlohmann/ordered_map.hpp>

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {
class Animator;
struct AnimationCurve;
class ParticleSystem;
class RectTransform;
class Transform;
struct Template;
} // namespace engine

template <typename V> using OrderedDict = nlohmann::ordered_map<std::string, V>;

class QXExtensionMethods {
public:
    // ---- texts ----
    static std::string ToString_yyyyMMddHHmmss(const engine::DateTime& date);
    // Hours (days counted in), minutes and seconds, each in a gold size-50 tag; without the hour
    // part when ignoreHour and there are no hours.
    static std::string ToStringHHMMSS(const engine::TimeSpan& span, bool ignoreHour);
    // "1d 02:03:04", or "02:03:04" without whole days.
    static std::string ToStringDDHHMMSS(const engine::TimeSpan& span);
    // The first tag "<varName=...>" and its value; nothing when there is none.
    static std::optional<std::pair<std::string, std::string>> ReplaceRichTextVar(const std::string& text,
                                                                                  const std::string& varName);
    static std::string ToRoman(int number);
    // Every run of characters outside allowedChars (a regular-expression class body) -> replaceTo.
    static std::string ReplaceSpecialChars(const std::string& text, const std::string& allowedChars,
                                           const std::string& replaceTo);
    static std::string ToColorTagged(const std::string& text, const std::string& color);
    // "RRGGBB", upper case, no alpha.
    static std::string ToHex(const engine::Color& colour);
    // RRGGBB of the first six characters, alpha 1.
    static engine::Color ToColor(const std::string& text);
    static std::string ReplaceIn(const std::string& text, const std::string& chars, const std::string& newValue);
    static std::string ToUpperFirstLetter(const std::string& text);
    // "lastShipLevel" -> "Last Ship Level".
    static std::string ToUpperFirstLetterWithSpaces(const std::string& text);
    static std::string ToLongString(const std::vector<std::string>& texts);
    static bool In(const std::string& text, const std::vector<std::string>& texts);
    static bool In(float number, const std::vector<float>& numbers);
    static bool In(int number, const std::vector<int>& numbers);

    // ---- numbers ----
    // (|value| + increment) with the sign of value, 0 counting as negative.
    static float PlusAbsolute(float value, float increment);
    static int PlusAbsolute(int value, int increment);
    template <typename T> static bool IsInRange(T value, T min, T max) { return min <= value && value <= max; }
    // The first i with lower(i) <= value <= bounds[i] (lower(0) = 0, lower(i) = bounds[i-1]); -1 for none.
    static int GetIndexInRangeArray(float value, const std::vector<float>& bounds);
    static int GetIndexInRangeJson(float value, const engine::Json& jsonArray);
    // value times a draw in [1 - offset, 1 + offset], rounded half to even.
    static int ApplyOffset(float value, float offset);
    // A draw from pair[0] to pair[1], both included.
    static int GetRandomBetween(const std::vector<int>& pair);
    // A draw between pair[0] and pair[1] for exactly two elements, else 0.
    static float GetRandomWithin(const std::vector<float>& pair);

    // ---- collections ----
    template <typename T> static bool Contains(const std::vector<T>& array, const T& item) {
        for (const auto& e : array)
            if (e == item) return true;
        return false;
    }
    template <typename T> static T GetRandomELement(const std::vector<T>& array) {
        if (array.empty()) {
            engine::Log::Error("GetRandomELement of an empty list");
            return T{};
        }
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }
    // In place, with a generator of its own seeded from the game's (so a seed still fixes the run).
    template <typename T> static void Shuffle(std::vector<T>& list) {
        engine::RandomGenerator gen(engine::Random::Shared().NextUInt());
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = gen.Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
    // The elements with the numElements from startIndex moved in front of position insertionPoint
    // (insertionPoint == size appends them).
    template <typename T>
    static std::vector<T> MoveSection(const std::vector<T>& sequence, int insertionPoint, int startIndex, int numElements) {
        std::vector<T> out;
        int size = static_cast<int>(sequence.size());
        auto section = [&] {
            for (int i = startIndex; i < startIndex + numElements && i < size; ++i)
                if (i >= 0) out.push_back(sequence[static_cast<size_t>(i)]);
        };
        int counter = 0;
        for (const auto& e : sequence) {
            if (counter == insertionPoint) section();
            if (counter < startIndex || counter >= startIndex + numElements) out.push_back(e);
            ++counter;
        }
        if (counter == insertionPoint) section();
        return out;
    }
    template <typename Map, typename K, typename V> static void AddOrSet(Map& dictionary, const K& key, const V& value) {
        dictionary[key] = value;
    }
    template <typename Map> static void Merge(Map& dictionary, const Map& other) {
        for (const auto& [k, v] : other) dictionary[k] = v;
    }
    // New lists with the same elements under the same keys.
    template <typename Map> static Map Clone(const Map& dictionary) { return Map(dictionary); }

    // ---- JSON values ----
    // The value's text: a text as is, a number in decimal, true/false; "" for null, objects and arrays.
    static std::string Text(const engine::Json& value);
    static int ToInt(const engine::Json& value);
    static int64_t ToLong(const engine::Json& value);
    static float ToFloat(const engine::Json& value);
    static bool ToBool(const engine::Json& value);
    static std::optional<std::vector<std::string>> ToArrayString(const engine::Json& value);
    static std::optional<std::vector<float>> ToArrayFloat(const engine::Json& value);
    static std::optional<std::vector<int>> ToArrayInt(const engine::Json& value);
    static std::optional<std::vector<engine::Json>> ToList(const engine::Json& value);
    static OrderedDict<float> ToDicFloat(const engine::Json& object);
    static OrderedDict<int64_t> ToDicLong(const engine::Json& object);
    static engine::Json ToJsonData(const OrderedDict<float>& dictionary);
    static std::optional<std::string> GetKeyByIndex(const engine::Json& object, int index);
    static int GetIndexByKey(const engine::Json& object, const std::string& key);
    static bool ContainsKey(const engine::Json& value, const std::string& key);
    static int GetObjectIndexWithKeyValue(const engine::Json& array, const std::string& value, const std::string& key);
    static bool ContainsString(const engine::Json& value, const std::string& text);
    static int IndexOf(const engine::Json& value, const engine::Json& item);
    // Removes key and gives its former value; nothing for an array or an absent key.
    static std::optional<engine::Json> Remove(engine::Json& object, const std::string& key);
    static void RemoveAt(engine::Json& value, int index);
    static engine::Json& RemoveString(engine::Json& value, const std::string& text);
    static void AddUniqueString(engine::Json& array, const std::string& text);
    static float AddOrSetFloat(engine::Json& object, const std::string& key, float amount, bool removeIfZero);
    static int AddOrSetInt(engine::Json& object, const std::string& key, int amount, bool removeIfZero);
    static int GetRandomIndex(const engine::Json& value);
    static engine::Json GetRandomElement(const engine::Json& value);
    static engine::Json Shuffle(engine::Json& value, bool apply);
    static engine::Json& ToListDataFromLabels(engine::Json& array, const std::vector<std::string>& labels);
    static std::string ToFormatedJson(const engine::Json& value);
    static void LogLineByLine(const engine::Json& value);
    static engine::Json CloneDataFull(const engine::Json& value);

    // ---- scene objects ----
    // The object's name with its parents' in front ("a/b/c"), up to targetParent; nothing when the
    // walk needed loopLimit steps or more.
    static std::optional<std::string> GetPathToParent(const engine::Transform* transform, const engine::Transform* targetParent,
                                                      int loopLimit);
    static void ZeroToParent(engine::Transform* transform, bool pos, bool rot, bool scale);
    // The sorting order of the object's renderers and of every renderer below it.
    static void SetSortingOrder(engine::SceneObject* object, int order);
    // A copy of the template below parent (keeping its world position), then local scale one and
    // local position zero as asked.
    static engine::SceneObject* InstantiatePrefab(engine::Transform* parent, const engine::Template* prefab, bool resetScale,
                                                 bool resetPos);
    template <typename T>
    static T* InstantiatePrefab(engine::Transform* parent, const engine::Template* prefab, bool resetScale, bool resetPos) {
        engine::SceneObject* copy = InstantiatePrefab(parent, prefab, resetScale, resetPos);
        if (!copy) return nullptr;
        return GetOrAddComponent<T>(copy);
    }
    template <typename T> static T* GetOrAddComponent(engine::SceneObject* object) {
        if (T* c = object->GetComponent<T>()) return c;
        return object->AddComponent<T>();
    }
    template <typename T> static bool HasComponent(const engine::SceneObject* object) { return object->GetComponent<T>() != nullptr; }
    // Exactly that type: a subclass does not count.
    static bool HasComponent(const engine::SceneObject* object, std::type_index type);
    // Keeps a tintable graphic's colour and sets its alpha.
    static void SetAlpha(engine::Component* graphic, float alpha);
    template <typename... A> static void AttachEventTrigger(engine::SceneObject*, A&&...) {}
    static bool HasParameter(const engine::Animator* animator, const std::string& paramName);
    // Sets the slopes of the key at index (ignored past the keys) and makes the curve follow them.
    static void SetTangents(engine::AnimationCurve& curve, int index, float inTangent, float outTangent);
    static void EaseIn(engine::AnimationCurve& curve);
    static void EaseOut(engine::AnimationCurve& curve);
    // The start colour of the effect, or of every active effect in its tree (itself included).
    static void SetStartColor(engine::ParticleSystem* particleEffect, const engine::Color& colour, bool withChildren);
    // The start colour takes colour's hue, saturation and value, keeping its alpha.
    static void TintColor(engine::ParticleSystem* particleEffect, const engine::Color& colour, bool withChildren);

    // ---- insets of an interface rectangle (offsets from its anchors) ----
    static float GetLeft(const engine::RectTransform* rect);
    static float GetBottom(const engine::RectTransform* rect);
    static float GetRight(const engine::RectTransform* rect);
    static float GetTop(const engine::RectTransform* rect);
    static void SetLeftRightTopBottom(engine::RectTransform* rect, float left, float right, float top, float bottom);
    static void SetLeft(engine::RectTransform* rect, float value);
    static void SetBottom(engine::RectTransform* rect, float value);
    static void SetRight(engine::RectTransform* rect, float value);
    static void SetTop(engine::RectTransform* rect, float value);
};
