/*
 * Maps linear progress to eased progress with closed formulas picked in one switch. The input is
 * clamped before the switch, so no formula sees a value outside 0..1. Bounce and elastic each have
 * one helper, and their other directions are made by mirroring it: out(t) = 1 - in(1 - t), with
 * in-out joining two half-size copies at t = 0.5. The name table is indexed by enum value, so its
 * order is tied to the enum.
 */
#include "engine/tween/Ease.h"

#include "engine/Math.h"

#include <cmath>

namespace engine {
namespace {
constexpr float BACK = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

// Four parabolas of the same steepness, each shifted so that neighbours meet at 1. The first
// reaches 1 at t = 1 / 2.75 because 7.5625 is 2.75 squared. For t = 0.5 the second arc applies: t
// becomes about -0.045 and the result is about 0.766.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine wave whose height doubles with every tenth of progress. The quarter-period shift s puts a
// peak exactly at t = 1, where the formula gives 1. At t = 0 the power term is still 2^-10, so the
// ends are returned directly to be exact.
float InElastic(float t, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = period / 4;
    float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * PI / period);
}
} // namespace

float EaseValue(Ease ease, float t) {
    t = math::Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    // Shares the OutQuad formula, for example 0.5 -> 0.75. The system's defaultEase is not looked
    // up here.
    case Ease::Default:
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::InOutCubic: { float u = 1 - t; return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u; }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = 1 - t; return 1 - u * u * u * u; }
    case Ease::InOutQuart: { float u = 1 - t; return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u; }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = 1 - t; return 1 - u * u * u * u * u; }
    case Ease::InOutQuint: { float u = 1 - t; return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u; }
    // The raw power is about 0.001 at t = 0, so the ends of the expo curves are pinned to land
    // exactly on 0 and 1.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0 || t >= 1) return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
    case Ease::InElastic: return InElastic(t, ELASTIC_PERIOD);
    case Ease::OutElastic: return 1 - InElastic(1 - t, ELASTIC_PERIOD);
    case Ease::InOutElastic: {
        // Each half plays in half the time, so the period is widened to keep the swings from
        // getting too quick.
        constexpr float period = ELASTIC_PERIOD * 1.5f;
        return t < 0.5f ? InElastic(2 * t, period) / 2 : 1 - InElastic(2 - 2 * t, period) / 2;
    }
    case Ease::InBack: return t * t * ((BACK + 1) * t - BACK);
    case Ease::OutBack: { float u = t - 1; return u * u * ((BACK + 1) * u + BACK) + 1; }
    case Ease::InOutBack: {
        constexpr float s = BACK * 1.525f;
        float u = 2 * t;
        if (u < 1) return u * u * ((s + 1) * u - s) / 2;
        u -= 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached by a value outside the enum, which then eases linearly.
    return t;
}

// Must list the names in the order of the enum: EaseName uses the enum value as the index.
const std::vector<std::string>& EnumNames<Ease>::Names() {
    static const std::vector<std::string> names = {
        "Default", "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint",
        "InOutQuint", "InExpo", "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InElastic",
        "OutElastic", "InOutElastic", "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce"};
    return names;
}

// A value past the table reads as "Default". The reference points into a static table, so it stays
// valid.
const std::string& EaseName(Ease ease) {
    const auto& names = EnumNames<Ease>::Names();
    size_t i = static_cast<size_t>(ease);
    return i < names.size() ? names[i] : names[0];
}

} // namespace engine
