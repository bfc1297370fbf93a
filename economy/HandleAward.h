#pragma once
// Server awards: a title and three JSON sets. The first set names amounts of gold, boosters,
// crystals, ships, pieces and chests (granted when the gift screen opens) and progress (a campaign
// level, VIP, wingmen, event coins, applied at once); the second and third name one special item
// each by its row in the gift screen's tables. An award is checked whole before anything of it is
// granted: known members only, every amount and level within its range, rows within their tables.
// What waits for the gift screen is kept in the save, so an award is granted once, whole.
#include "core/Singleton.h"
#include "state/SharedRecords.h"

#include "engine/StaticReset.h"

#include <optional>
#include <string>
#include <vector>

// The first set: every member a whole number, a missing one 0.
struct Set1 {
    int eventCoin = 0, Vip = 0, VipPoint = 0, level = 0, pice = 0, normalChest = 0, epicChest = 0, coin = 0, B = 0, DanB = 0, DanP = 0,
        Heart = 0, Bomb = 0, Shield = 0, SungDo = 0, SungXanh = 0, SungVang = 0, SungDuoi = 0, SungLaser = 0, SungLan = 0,
        SungXuyen = 0, SungHaiTac = 0, SungHuyDiet = 0, Sung10 = 0, Drone1 = 0, Drone2 = 0, Drone3 = 0, Drone4 = 0, Drone5 = 0,
        Drone6 = 0, Drone7 = 0;
};
struct Set2 {
    int Data = 0;
};
struct Set3 {
    int Data = 0;
};

// One entry of the award list: an item number 1..20 and its amount.
struct Infor1 {
    int id = 0;
    int data = 0;
};

class HandleAward : public Singleton<HandleAward> {
public:
    static constexpr const char* PREF_PENDING = "AwardPending";
    // The gift screen's tables.
    static constexpr int SET1_ROWS = 20, SET2_ROWS = 25, SET3_ROWS = 40;

    static inline std::vector<Infor1> ID_Set1;
    static inline int ID_Set2 = 0;
    static inline int ID_Set3 = 0;
    static inline Set1 set1;
    static inline std::string Tit;
    static inline engine::StaticReset statics_{ID_Set1, ID_Set2, ID_Set3, set1, Tit};

    // Handles GAMESTATE::award.
    static bool OK_Start();
    // Checks the award, applies its progress and keeps the rest for the gift screen; false (and
    // nothing changed) when it breaks a rule.
    static bool Handle(const Award& award);
    static void HandleSet1(const Set1& set);
    static void HandleSet2(const Set2& set);
    static void HandleSet3(const Set3& set);
    // Grants the award list's amounts, once: the list is emptied.
    static void HandleSet1Final();

    // The sets of an award's texts, checked; nothing (with the reason logged) when one breaks a rule.
    static std::optional<Set1> ParseSet1(const std::string& text);
    static std::optional<int> ParseData(const std::string& text, int rows, const char* which);
    // An award kept for the gift screen by an earlier start comes back; true when one waits.
    static bool Resume();
    // The gift screen has granted it all.
    static void Done();

    bool WantsUpdate() const override { return false; }

private:
    static void Keep();
};
