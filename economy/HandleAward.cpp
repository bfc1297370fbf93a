/*
 * Turns an award's JSON texts into grants in two stages. Handle parses all three sets, applies
 * progress at once, and leaves the remaining amounts and rows in the static fields ID_Set1,
 * ID_Set2 and ID_Set3, which Keep writes to Prefs. HandleSet1Final later pays out the list and
 * Done clears both the fields and the kept text. After a restart, Resume refills the same fields
 * from that text, so the second stage doesn't depend on where the award came from.
 */
#include "economy/HandleAward.h"

#include "economy/InAppGrants.h"
#include "hangar/ships/ShipCatalogue.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"

#include <algorithm>
#include <map>

using engine::Json;
using engine::Prefs;

NR_COMPONENT(HandleAward) {}

namespace {

// The pointer to member lets one loop read or write whichever field of Set1 a JSON key names.
struct Member {
    int Set1::*field;
    int max;
    // The item number in the award list (0: applied at once).
    int id;
};

// Every member of the first set, its largest amount and its item number.
const std::map<std::string, Member>& Members() {
    // Item numbers here must agree with the switch in HandleSet1Final. Keep also stores them in
    // the save, so renumbering would change what an already kept award gives.
    static const std::map<std::string, Member> members = {
            {"eventCoin", {&Set1::eventCoin, 10'000'000, 0}}, {"Vip", {&Set1::Vip, 12, 0}}, {"VipPoint", {&Set1::VipPoint, 10'000'000, 0}},
            {"level", {&Set1::level, SyncDataUtil::MAX_LEVEL, 0}}, {"pice", {&Set1::pice, 10'000, 18}},
            {"normalChest", {&Set1::normalChest, 1'000, 19}}, {"epicChest", {&Set1::epicChest, 1'000, 20}},
            {"coin", {&Set1::coin, 10'000'000, 1}}, {"B", {&Set1::B, 10'000, 2}}, {"DanB", {&Set1::DanB, 100'000, 3}},
            {"DanP", {&Set1::DanP, 10'000, 4}}, {"Heart", {&Set1::Heart, 10'000, 5}}, {"Bomb", {&Set1::Bomb, 10'000, 6}},
            {"Shield", {&Set1::Shield, 10'000, 7}}, {"SungDo", {&Set1::SungDo, 1, 8}}, {"SungXanh", {&Set1::SungXanh, 1, 9}},
            {"SungVang", {&Set1::SungVang, 1, 10}}, {"SungDuoi", {&Set1::SungDuoi, 1, 11}}, {"SungLaser", {&Set1::SungLaser, 1, 12}},
            {"SungLan", {&Set1::SungLan, 1, 13}}, {"SungXuyen", {&Set1::SungXuyen, 1, 14}}, {"SungHaiTac", {&Set1::SungHaiTac, 1, 15}},
            {"SungHuyDiet", {&Set1::SungHuyDiet, 1, 16}}, {"Sung10", {&Set1::Sung10, 1, 17}}, {"Drone1", {&Set1::Drone1, 1, 0}},
            {"Drone2", {&Set1::Drone2, 1, 0}}, {"Drone3", {&Set1::Drone3, 1, 0}}, {"Drone4", {&Set1::Drone4, 1, 0}},
            {"Drone5", {&Set1::Drone5, 1, 0}}, {"Drone6", {&Set1::Drone6, 1, 0}}, {"Drone7", {&Set1::Drone7, 1, 0}}};
    return members;
}

// The amount of the award list's item `id` in a set.
int AmountOf(const Set1& set, int id) {
    // Number 0 is shared by several members, so asking for it would return whichever comes first;
    // HandleSet1 asks from 1 up.
    for (const auto& [name, m] : Members())
        if (m.id == id) return set.*m.field;
    return 0;
}

// A missing key counts as 0, and a stored value that is equal or higher stays: with 5 stored,
// raising to 3 writes nothing.
void RaiseTo(const std::string& key, int value) {
    if (Prefs::GetInt(key, 0) < value) Prefs::SetInt(key, value);
}


} // namespace

// An empty object is valid and gives a set of zeros. One unknown name or bad amount refuses the
// whole set, so a misspelt member is reported instead of being quietly lost.
std::optional<Set1> HandleAward::ParseSet1(const std::string& text) {
    std::optional<Json> j = engine::Resources::ParseJson(text, "award set 1");
    if (!j || !j->is_object()) {
        engine::Log::Error("award: the first set is not an object; the award is refused");
        return std::nullopt;
    }
    Set1 set;
    bool ok = engine::ReadChecked("award set 1", *j, [&] {
        for (auto it = j->begin(); it != j->end(); ++it) {
            auto m = Members().find(it.key());
            if (m == Members().end()) throw engine::DataError(*j, it.key(), "not a member of an award");
            int value = engine::data::As<int>(it.value(), *j, it.key());
            // Both ends are allowed: a member with a maximum of 1 accepts 0 and 1 and refuses 2.
            if (value < 0 || value > m->second.max)
                throw engine::DataError(*j, it.key(), "out of its range 0.." + std::to_string(m->second.max));
            // The arrow and dot bind tighter than the pointer-to-member operator, so this writes
            // to the field of set that the table entry points at.
            set.*m->second.field = value;
        }
    });
    if (!ok) return std::nullopt;
    return set;
}

// Row 0 means no special item and is a valid result, so callers must test the optional itself and
// not its number.
std::optional<int> HandleAward::ParseData(const std::string& text, int rows, const char* which) {
    std::optional<Json> j = engine::Resources::ParseJson(text, which);
    if (!j || !j->is_object()) {
        engine::Log::Error("award: {} is not an object; the award is refused", which);
        return std::nullopt;
    }
    int data = 0;
    bool ok = engine::ReadChecked(which, *j, [&] {
        // Other names are refused before Data is read; otherwise a misspelt Data would pass as a
        // missing one and give row 0.
        for (auto it = j->begin(); it != j->end(); ++it)
            if (it.key() != "Data") throw engine::DataError(*j, it.key(), "not a member of an award");
        data = engine::data::Get<int>(*j, "Data", 0);
        // With 25 rows, 0 to 25 pass and 26 is refused.
        if (data < 0 || data > rows) throw engine::DataError(*j, "Data", "not a row of its table 1.." + std::to_string(rows));
    });
    if (!ok) return std::nullopt;
    return data;
}

bool HandleAward::OK_Start() { return Handle(GAMESTATE::award); }

bool HandleAward::Handle(const Award& award) {
    // The whole award is checked before any of it is granted.
    std::optional<Set1> first = ParseSet1(award.Set1.empty() ? "{}" : award.Set1);
    // An empty text stands for an empty object, here and for the other two sets, so an award may
    // leave sets out.
    std::optional<int> second = ParseData(award.Set2.empty() ? "{}" : award.Set2, SET2_ROWS, "award set 2");
    std::optional<int> third = ParseData(award.Set3.empty() ? "{}" : award.Set3, SET3_ROWS, "award set 3");
    // Tested after all three are parsed, so each faulty set has logged its own reason by now.
    if (!first || !second || !third) {
        engine::Log::Error("award '{}' is refused; nothing of it is granted", award.Tit);
        return false;
    }
    set1 = *first;
    // The entries are appended to ID_Set1, so amounts from an award still waiting for the gift
    // screen stay in the list.
    HandleSet1(set1);
    HandleSet2(Set2{*second});
    HandleSet3(Set3{*third});
    Tit = award.Tit;
    GAMESTATE::IsGift = 1;
    // Keep writes the static fields, so it has to come after the three sets and Tit have been
    // stored.
    Keep();
    return true;
}

void HandleAward::HandleSet1(const Set1& set) {
    // Zero amounts get no entry. A set with coin 500 and Bomb 2 becomes {1, 500}, {6, 2}, in order
    // of item number.
    for (int id = 1; id <= SET1_ROWS; ++id)
        if (int amount = AmountOf(set, id); amount != 0) ID_Set1.push_back({id, amount});
    if (set.level != 0) {
        // Progress only goes forward: a level already passed keeps its stars.
        RaiseTo("Level", set.level);
        RaiseTo("LevelBossSee", set.level);
        // Level 3 raises PassCampaign1, PassCampaign2 and PassCampaign3 to at least 1, so no
        // campaign below the awarded level is left unpassed.
        for (int c = 1; c <= set.level; ++c) RaiseTo("PassCampaign" + std::to_string(c), 1);
    }
    if (set.VipPoint != 0) {
        RaiseTo("PointVip", set.VipPoint);
        ItemManager::Instance()->SetVip(std::max(Prefs::GetInt("Vip", 0), set.Vip), 12);
    }
    // Pointers to the seven fields let the loop pair wingman n with index n - 1 and its key
    // MiniShip n.
    const int* drones[7] = {&set.Drone1, &set.Drone2, &set.Drone3, &set.Drone4, &set.Drone5, &set.Drone6, &set.Drone7};
    for (int n = 1; n <= 7; ++n)
        if (*drones[n - 1] != 0) Prefs::SetInt("MiniShip" + std::to_string(n), 1);
    if (set.eventCoin != 0) InAppGrants::AddEventCoins(set.eventCoin);
}

void HandleAward::HandleSet2(const Set2& set) { ID_Set2 = set.Data; }
void HandleAward::HandleSet3(const Set3& set) { ID_Set3 = set.Data; }

void HandleAward::HandleSet1Final() {
    ItemManager* items = ItemManager::Instance();
    for (const Infor1& e : ID_Set1) {
        // Item numbers are not booster kinds: items 5, 6 and 7 go to AddBoosters as kinds 6, 7 and
        // 5. Keep the two numberings apart when adding a case.
        switch (e.id) {
        case 1: GoldInapp::UpdateGold(e.data, CollectGold::GilfCode); break;
        case 2: InAppGrants::AddBoosters(3, e.data); break;
        case 3: GoldInapp::UpdateCrystal(e.data, CollectCrystal::GiftCode); break;
        case 4: InAppGrants::AddBoosters(4, e.data); break;
        case 5: InAppGrants::AddBoosters(6, e.data); break;
        case 6: InAppGrants::AddBoosters(7, e.data); break;
        case 7: InAppGrants::AddBoosters(5, e.data); break;
        case 18: items->AddPiece(e.data); break;
        case 19: items->AddNormalChest(e.data); break;
        case 20: items->AddEpicChest(e.data); break;
        default:
            // Items 8 to 17 are ships 1 to 10. The amount isn't passed on, since the table caps
            // these members at 1 and owning has no count.
            if (e.id >= 8 && e.id <= 17) InAppGrants::OwnShip(e.id - 7);
            break;
        }
    }
    // Granted once: a later award starts from an empty list.
    ID_Set1.clear();
}

// Each call replaces the kept text. An award might be stored as set1 [[1,500],[6,2]], set2 4, set3
// 0; Resume expects the same names and pairs.
void HandleAward::Keep() {
    Json list = Json::array();
    for (const Infor1& e : ID_Set1) list.push_back(Json::array({e.id, e.data}));
    Prefs::SetString(PREF_PENDING, Json{{"Tit", Tit}, {"set1", list}, {"set2", ID_Set2}, {"set3", ID_Set3}}.dump());
}

// Everything is read into locals first, so a text that fails halfway leaves the static fields as
// they were.
bool HandleAward::Resume() {
    std::string text = Prefs::GetString(PREF_PENDING, "");
    if (text.empty()) return false;
    std::optional<Json> j = engine::Resources::ParseJson(text, PREF_PENDING);
    std::vector<Infor1> list;
    int second = 0, third = 0;
    std::string title;
    // The test of j comes first so that a failed parse isn't dereferenced.
    bool ok = j && engine::ReadChecked(PREF_PENDING, *j, [&] {
        title = engine::data::Get(*j, "Tit", "");
        second = engine::data::Get<int>(*j, "set2", 0);
        third = engine::data::Get<int>(*j, "set3", 0);
        if (second < 0 || second > SET2_ROWS || third < 0 || third > SET3_ROWS) throw engine::DataError(*j, "set2", "not a row");
        for (const std::vector<int>& e : engine::data::Convert<std::vector<std::vector<int>>>((*j)["set1"])) {
            // The pair [1, 500] passes; [21, 1] doesn't, because item numbers end at 20.
            if (e.size() != 2 || e[0] < 1 || e[0] > SET1_ROWS || e[1] < 0) throw engine::DataError(*j, "set1", "not an award entry");
            list.push_back({e[0], e[1]});
        }
    });
    if (!ok) {
        engine::Log::Error("award: the one kept for the gift screen is unreadable; it is dropped");
        // Without this, each later start would read the same bad text and fail again.
        Prefs::DeleteKey(PREF_PENDING);
        return false;
    }
    // Assigned, not appended, so resuming twice doesn't double the amounts.
    ID_Set1 = list;
    ID_Set2 = second;
    ID_Set3 = third;
    Tit = title;
    GAMESTATE::IsGift = 1;
    return true;
}

// Call this after the grants: while the kept text exists, Resume brings the award back.
void HandleAward::Done() {
    ID_Set1.clear();
    ID_Set2 = 0;
    ID_Set3 = 0;
    GAMESTATE::IsGift = 0;
    Prefs::DeleteKey(PREF_PENDING);
}
