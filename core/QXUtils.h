#pragma once
// Random rolls, 2D geometry, colour and hexadecimal conversions and compact numbers. Draws use the
// game's shared generator (integers: lower bound in, upper out; floats: both ends in).
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/ui/EventTrigger.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Image;
}

class QXUtils {
public:
    // True inside an editor; this game never runs in one.
    static bool isOnEditor() { return false; }

    // With even chance a draw in [-|absMax|, -|absMin|] or in [|absMin|, |absMax|].
    static float GetRandomPosOrNeg(float absMin, float absMax);
    // Degrees (-180..180) of the direction from fromPos to targetPos; 0 along +x, counter-clockwise.
    static float Get2DRotationToward(engine::Vec3 targetPos, engine::Vec3 fromPos);
    // (r sin a, r cos a, 0): 0 degrees points up and the angle grows clockwise.
    static engine::Vec3 PointOnArc(float radius, float angle);
    // startPoint +- the unit normal (dy, -dx) of end - start times width.
    static std::pair<engine::Vec3, engine::Vec3> CalcPerpendicularPoints2D(engine::Vec3 startPoint, engine::Vec3 endPoint,
                                                                          float width);
    // Stretches an interface image into a line from A to B, lineWidth thick: pivot at its left
    // middle, turned toward B, moved to A when repos. Nothing happens for a missing or flattened image.
    static void UIDrawLine(engine::Vec3 pointA, engine::Vec3 pointB, engine::Image* image, float lineWidth, bool repos);
    // replacement takes current's parent (keeping its world position), local scale and position;
    // current is switched off, replacement on, and the reference names replacement.
    static void ReplaceTransformRef(engine::Transform*& current, engine::Transform* replacement);
    // The device's attitude (x, y, -z, -w); a desktop has none, so the identity turned that way.
    static std::array<float, 4> GetGyro();
    // min(total, wanted) distinct indexes of 0..total-1, in the order drawn.
    static std::vector<int> GetRandomIndexes(int totalLength, int randomLength);
    static int Random2_JsonIntArray(const engine::Json& pair);
    static float Random2_JsonFloatArray(const engine::Json& pair);
    static int RollEqualChance(int totalChances);
    // An index picked by relative weight; a weight of 0 is never picked unless every weight is 0.
    // Always an index of the list (-1 only for an empty list).
    static int RollChance(const std::vector<float>& chances);
    static float AddResist(float baseResist, float addedResist) { return baseResist + addedResist; }
    // round(rate^(level-1) * basePrice / 10) * 10, halves to even.
    static int GetUpgradeGold(int level, float basePrice, float rate);
    // 999 -> "999", 1500 -> "1.5K", 2500000 -> "2.5M", 3e9 -> "3.0B" (always a '.' separator).
    static std::string GetCompactNumber(double rawNumber);
    static float RoundToTwoDecimalPlaces(float value);
    static float RoundToOneDecimalPlaces(float value);
    // "0123456789ABCDEF"[digit]; '0' (logged) outside 0..15.
    static char GetHex(int digit);
    // 0..15 for a hexadecimal digit in either case, -1 otherwise.
    static int HexToInt(char character);
    static engine::Color HexToRGB(const std::string& text);
    // toBaseColor's hue, saturation and value with fromColor's alpha.
    static engine::Color TintColor(const engine::Color& fromColor, const engine::Color& toBaseColor);
    // Position of value among the enumeration's values ordered as unsigned numbers.
    template <typename E> static int GetEnumIndexByValue(E value, std::span<const E> values) {
        auto sorted = SortedUnsigned(values);
        for (size_t i = 0; i < sorted.size(); ++i)
            if (sorted[i] == value) return static_cast<int>(i);
        return -1;
    }
    template <typename E> static E GetEnumValueByIndex(int index, std::span<const E> values) {
        auto sorted = SortedUnsigned(values);
        if (index < 0 || index >= static_cast<int>(sorted.size())) return E{};
        return sorted[static_cast<size_t>(index)];
    }
    // flag := number != 0 for number >= 0; a negative number leaves it.
    static void SetBoolByInt(bool& flag, int number) {
        if (number >= 0) flag = number != 0;
    }
    // Every T, active or not, under the roots of the active scene.
    template <typename T> static std::vector<T*> FindSceneObjectsOfTypeAll() {
        std::vector<T*> out;
        engine::Scene& scene = engine::SceneLoader::Instance().ActiveScene();
        if (!scene.isLoaded()) return out;
        for (engine::SceneObject* root : scene.RootObjects())
            for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
        return out;
    }
    // A new trigger on the object with one entry for eventType that calls callback.
    static engine::EventTrigger* AddTriggerListener(engine::SceneObject* object, engine::EventTriggerType eventType,
                                                    std::function<void(engine::PointerEvent*)> callback);
    // The same, calling callback with param.
    template <typename T>
    static engine::EventTrigger* AddTriggerListener(engine::SceneObject* object, engine::EventTriggerType eventType,
                                                    std::function<void(T)> callback, T param) {
        return AddTriggerListener(object, eventType, [callback = std::move(callback), param](engine::PointerEvent*) {
            if (callback) callback(param);
        });
    }
    // Ends once that many seconds of real time have passed, whatever the time scale.
    static engine::Routine WaitForRealSeconds(float time);

private:
    template <typename E> static std::vector<E> SortedUnsigned(std::span<const E> values) {
        std::vector<E> sorted(values.begin(), values.end());
        std::sort(sorted.begin(), sorted.end(), [](E a, E b) {
            return static_cast<uint64_t>(static_cast<int64_t>(a)) < static_cast<uint64_t>(static_cast<int64_t>(b));
        });
        return sorted;
    }
};
