/*
 * The helpers keep no state between calls, so they can be called in any order. The random ones
 * draw from the engine's generator, and a change in the number or order of draws shifts what later
 * draws return for a given seed. Null objects make the scene helpers return early. Malformed
 * pairs, out-of-range digits and empty weight lists are logged and answered with a fallback value,
 * which callers cannot tell from a real result by type alone.
 */
#include "core/QXUtils.h"

#include "core/QXExtensionMethods.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using engine::Random;
using engine::Vec3;

float QXUtils::GetRandomPosOrNeg(float absMin, float absMax) {
    float v = Random::Value();
    // One draw picks the sign and a second the size. On the negative side the bounds swap so that
    // the lower comes first: 2 and 5 give -5 to -2.
    if (v <= 0.5f) return Random::Range(-std::fabs(absMax), -std::fabs(absMin));
    return Random::Range(std::fabs(absMin), std::fabs(absMax));
}

float QXUtils::Get2DRotationToward(Vec3 targetPos, Vec3 fromPos) {
    // atan2 takes y first and copes with a zero x difference: a target straight above gives 90,
    // and two equal points give 0.
    return std::atan2(targetPos.y - fromPos.y, targetPos.x - fromPos.x) * engine::RAD2DEG;
}

Vec3 QXUtils::PointOnArc(float radius, float angle) {
    float r = angle * engine::DEG2RAD;
    return {radius * std::sin(r), radius * std::cos(r), 0};
}

std::pair<Vec3, Vec3> QXUtils::CalcPerpendicularPoints2D(Vec3 startPoint, Vec3 endPoint, float width) {
    engine::Vec2 d = (endPoint - startPoint).xy();
    // For a line along +x, d is (4, 0) and n is (0, -1), so the first point lies below the start
    // and the second above it. The two are twice width apart.
    engine::Vec2 n = engine::Vec2(d.y, -d.x).Normalized();
    Vec3 offset(n.x * width, n.y * width, 0);
    return {startPoint + offset, startPoint - offset};
}

void QXUtils::ReplaceTransformRef(engine::Transform*& current, engine::Transform* replacement) {
    if (!current || !replacement) return;
    // The parent has to change before the local values are copied, because they are relative to it
    // and keeping the world placement rewrites them. Rotation is not copied from current.
    replacement->SetParent(current->parent(), true);
    replacement->SetLocalScale(current->localScale());
    replacement->SetLocalPosition(current->localPosition());
    current->object()->SetActive(false);
    replacement->object()->SetActive(true);
    current = replacement;
}

std::array<float, 4> QXUtils::GetGyro() {
    std::array<float, 4> attitude = {0, 0, 0, 1};
    return {attitude[0], attitude[1], -attitude[2], -attitude[3]};
}

// Draws without putting back: a picked index leaves the list, so it cannot come again and the
// range shrinks with it. Asking for 5 of 3 gives all three in random order; a count of zero or
// less gives an empty list.
std::vector<int> QXUtils::GetRandomIndexes(int totalLength, int randomLength) {
    std::vector<int> left;
    for (int i = 0; i < totalLength; ++i) left.push_back(i);
    std::vector<int> out;
    int wanted = std::min(totalLength, randomLength);
    for (int n = 0; n < wanted; ++n) {
        int k = Random::Range(0, static_cast<int>(left.size()));
        out.push_back(left[static_cast<size_t>(k)]);
        left.erase(left.begin() + k);
    }
    return out;
}

int QXUtils::Random2_JsonIntArray(const engine::Json& pair) {
    if (!pair.is_array() || pair.size() < 2) {
        engine::Log::Error("Random2_JsonIntArray needs a pair, got {}", pair.dump());
        return 0;
    }
    // The integer draw leaves out its upper bound, so 1 is added: [2, 5] can give 5. Elements
    // after the second are ignored.
    return Random::Range(QXExtensionMethods::ToInt(pair[0]), QXExtensionMethods::ToInt(pair[1]) + 1);
}

float QXUtils::Random2_JsonFloatArray(const engine::Json& pair) {
    if (!pair.is_array() || pair.size() < 2) {
        engine::Log::Error("Random2_JsonFloatArray needs a pair, got {}", pair.dump());
        return 0.0f;
    }
    return Random::Range(QXExtensionMethods::ToFloat(pair[0]), QXExtensionMethods::ToFloat(pair[1]));
}

int QXUtils::RollEqualChance(int totalChances) { return Random::Range(0, totalChances); }

int QXUtils::RollChance(const std::vector<float>& chances) {
    if (chances.empty()) {
        engine::Log::Error("RollChance of an empty list");
        return -1;
    }
    float total = 0;
    for (float c : chances) total += c;
    // The weights lie end to end and r falls into one of them. With {1, 3} the total is 4: r = 0.5
    // picks index 0, r = 1 or 2.5 picks index 1. Starting above 0 and comparing with a strict >
    // keeps a leading weight of 0 from winning.
    float r = Random::Range(0.001f, total);
    float running = 0;
    int lastPositive = -1;
    for (size_t i = 0; i < chances.size(); ++i) {
        running += chances[i];
        if (chances[i] > 0) lastPositive = static_cast<int>(i);
        if (running > r) return static_cast<int>(i);
    }
    // r drawn equal to the total (or a total of almost nothing): the last weight that can win,
    // so callers always get an index they can use.
    if (lastPositive < 0) engine::Log::Warn("RollChance: every weight is 0; taking the first");
    return lastPositive < 0 ? 0 : lastPositive;
}

int QXUtils::GetUpgradeGold(int level, float basePrice, float rate) {
    // Dividing by 10 before rounding and multiplying after gives whole tens. Level 3 with price
    // 100 and rate 1.5 is 225, so 22.5 rounds to 22 and the result is 220.
    float value = std::pow(rate, static_cast<float>(level - 1)) * basePrice / 10.0f;
    return static_cast<int>(std::nearbyint(value)) * 10;
}

std::string QXUtils::GetCompactNumber(double rawNumber) {
    // Floor rather than rounding keeps 999.7 at "999" instead of a "1000" without its K.
    if (rawNumber < 1000) return engine::FormatFixed(std::floor(rawNumber), 0);
    if (rawNumber < 1000000) return engine::FormatFixed(rawNumber / 1000.0, 1) + "K";
    if (rawNumber < 1000000000) return engine::FormatFixed(rawNumber / 1000000.0, 1) + "M";
    return engine::FormatFixed(rawNumber / 1000000000.0, 1) + "B";
}

float QXUtils::RoundToTwoDecimalPlaces(float value) {
    // nearbyint sends halves to the even neighbour in the default rounding mode: 0.125 becomes
    // 12.5, then 12, then 0.12.
    float scaled = value * 100.0f;
    return std::nearbyint(scaled) / 100.0f;
}

float QXUtils::RoundToOneDecimalPlaces(float value) {
    float scaled = value * 10.0f;
    return std::nearbyint(scaled) / 10.0f;
}

char QXUtils::GetHex(int digit) {
    static const char* DIGITS = "0123456789ABCDEF";
    if (digit < 0 || digit > 15) {
        engine::Log::Error("GetHex: {} is not a hexadecimal digit", digit);
        return '0';
    }
    return DIGITS[digit];
}

int QXUtils::HexToInt(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

engine::Color QXUtils::HexToRGB(const std::string& text) { return QXExtensionMethods::ToColor(text); }

engine::Color QXUtils::TintColor(const engine::Color& fromColor, const engine::Color& toBaseColor) {
    // RGB -> HSV -> RGB keeps the colour (up to rounding) and drops its alpha.
    float r = toBaseColor.r, g = toBaseColor.g, b = toBaseColor.b;
    float maxC = std::max({r, g, b}), minC = std::min({r, g, b});
    float delta = maxC - minC;
    float h = 0;
    if (delta > 0) {
        // fmod keeps the sign, so a red with more blue than green comes out negative here and is
        // wrapped by the + 1 below: (1, 0, 0.5) gives -0.5, and in the end sector 5. A grey skips
        // this and keeps hue 0.
        if (maxC == r) h = std::fmod((g - b) / delta, 6.0f);
        else if (maxC == g) h = (b - r) / delta + 2.0f;
        else h = (r - g) / delta + 4.0f;
        h /= 6.0f;
        if (h < 0) h += 1.0f;
    }
    float s = maxC > 0 ? delta / maxC : 0;
    float v = maxC;
    float hh = h * 6.0f;
    // The remainder covers a hue that rounds up to a full turn, which would give 6. For (0.2, 0.4,
    // 0.6) hh is 3.5, so the sector is 3, f is 0.5, p is 0.2 and q is 0.4, which returns the same
    // colour.
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float outR = v, outG = t, outB = p;
    switch (sector) {
    case 0: outR = v; outG = t; outB = p; break;
    case 1: outR = q; outG = v; outB = p; break;
    case 2: outR = p; outG = v; outB = t; break;
    case 3: outR = p; outG = q; outB = v; break;
    case 4: outR = t; outG = p; outB = v; break;
    default: outR = v; outG = p; outB = q; break;
    }
    return engine::Color(outR, outG, outB, fromColor.a);
}

engine::Routine QXUtils::WaitForRealSeconds(float time) { co_await engine::WaitRealtime(time); }

void QXUtils::UIDrawLine(engine::Vec3 pointA, engine::Vec3 pointB, engine::Image* image, float lineWidth, bool repos) {
    engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
    if (!rect) return;
    float scaleY = rect->lossyScale().y;
    if (scaleY == 0) { // a zero scale would make the length infinite
        engine::Log::ErrorOnce("UIDrawLine: the line image has no height scale");
        return;
    }
    float dx = pointB.x - pointA.x, dy = pointB.y - pointA.y;
    float dz = pointB.z - pointA.z;
    // The distance is divided by the accumulated scale because that scale is applied again on
    // display: 100 apart at a scale of 0.5 needs a width of 200.
    rect->SetSizeDelta({std::sqrt(dx * dx + dy * dy + dz * dz) / scaleY, lineWidth});
    rect->SetPivot({0, 0.5f});
    if (repos) rect->SetPosition(pointA);
    rect->SetRotation(std::atan2(dy, dx) * engine::RAD2DEG);
}

engine::EventTrigger* QXUtils::AddTriggerListener(engine::SceneObject* object, engine::EventTriggerType eventType,
                                                  std::function<void(engine::PointerEvent*)> callback) {
    if (!object) return nullptr;
    // Each call adds another trigger component, so listening twice on one object leaves two
    // entries, not a replaced one.
    auto* trigger = object->AddComponent<engine::EventTrigger>();
    trigger->triggers.push_back({eventType, {std::move(callback)}});
    return trigger;
}
