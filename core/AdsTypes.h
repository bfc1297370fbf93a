#pragma once
// Enumerations of the advertising facade. Their names are also the texts the ad settings use.
#include "engine/FieldCodec.h"

#include <string>
#include <vector>

// Where an ad is asked for. Interstitials show at EndGame and HomeBack, rewarded videos at Gift.
enum class AdsNameSpace { None = 0, Banner = 1, EndGame = 2, Gift = 3, HomeBack = 4 };
// The network adapter.
enum class AdsType { AdsAdmob = 0, AdsZelvo = 1 };
// The kind of ad unit.
enum class AdsIDType { Banner = 0, Inter = 1, Reward = 2 };
// The kind of show rule.
enum class ShowAdsType { Count = 0, Time = 1 };

template <> struct engine::EnumNames<AdsNameSpace> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {"None", "Banner", "EndGame", "Gift", "HomeBack"};
        return names;
    }
};
template <> struct engine::EnumNames<AdsType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {"AdsAdmob", "AdsZelvo"};
        return names;
    }
};
template <> struct engine::EnumNames<AdsIDType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {"Banner", "Inter", "Reward"};
        return names;
    }
};
template <> struct engine::EnumNames<ShowAdsType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {"Count", "Time"};
        return names;
    }
};

template <typename E> const char* AdsEnumName(E value) {
    const auto& names = engine::EnumNames<E>::Names();
    size_t i = static_cast<size_t>(value);
    return i < names.size() ? names[i].c_str() : "?";
}
