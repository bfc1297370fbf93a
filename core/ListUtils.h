#pragma once
// Sorting of ranking lists.
#include "online/PlayerInfo.h"
#include "online/TopPlayerInfo.h"

#include "engine/FieldCodec.h"

#include <algorithm>
#include <utility>
#include <vector>

class ListUtils {
public:
    template <typename T> static std::vector<T> ParserListPlayer(const std::vector<T>& array) { return array; }
    template <typename T> static std::vector<T> ParserPlayerArrays(const std::vector<T>& list) { return list; }
    template <typename T> static void Swap(std::vector<T>& list, int indexA, int indexB) {
        if (indexA < 0 || indexB < 0 || indexA >= static_cast<int>(list.size()) || indexB >= static_cast<int>(list.size())) return;
        std::swap(list[static_cast<size_t>(indexA)], list[static_cast<size_t>(indexB)]);
    }
    // Sorts in natural order and keeps the first max elements.
    template <typename T> static void SortAndCut(std::vector<T>& list, int max) {
        std::sort(list.begin(), list.end());
        if (max >= 0 && static_cast<int>(list.size()) > max) list.resize(static_cast<size_t>(max));
    }
    // By the records' own comparison: highest wave first.
    static std::vector<PlayerInfo> SortTopUser(const std::vector<PlayerInfo>& players);
    // Highest wave (score) first; equal ones keep their input order.
    static std::vector<PlayerInfo> SortTopCurrentUser(const std::vector<PlayerInfo>& players);
    static std::vector<TopPlayerInfo> SortTopAllUser(const std::vector<TopPlayerInfo>& players);
    // users: record key -> record dictionary. Leaves the 10 highest waves, each under its id.
    static void SortAndCutTopUser(engine::Json& users);

    static constexpr int TOP_USERS = 10;
};
