/*
 * Turns the player's save into a board row, exchanges it with the realtime database and sorts what
 * comes back into the lists the screens read. Request drives it: OwnRecord builds the row,
 * ToDictionary shapes it for the global and the country node, and ParseBoard turns each answer
 * into records and a rank. The results are left in GAMESTATE, which a new request overwrites. The
 * friends' figures come from the global answer alone, so they are filled in that callback, once
 * the board is sorted.
 */
#include "online/SocialBoards.h"

#include "core/LanguageSetting.h"
#include "core/LocalizationManager.h"
#include "core/RecordFields.h"
#include "core/Util.h"
#include "hangar/CombatPowerManager.h"
#include "hangar/UpgradeWP.h"
#include "online/PVPPointCalculator.h"
#include "online/RealtimeDatabase.h"
#include "online/TavPvPLeaderBoard.h"
#include "screens/map/LevelItem.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>

using engine::Json;
using engine::Prefs;

namespace SocialBoards {
namespace {

// The country of each language, by LanguageSetting value.
constexpr std::array<const char*, Localization::LANGUAGE_COUNT> COUNTRY_OF_LANGUAGE{"US", "ID", "BR", "JP", "CN", "ES", "RU",
                                                                       "KR", "IT", "DE", "FR", "TH", "TR"};

int32_t Count(const Json& row, const char* key) { return std::max(0, Util::TryGetDictInt(row, key)); }

// Reads a whole number that may be too wide for Count. A missing key, a text or a fraction such as
// 12.5 reads 0, and a negative value is raised to 0.
int64_t Count64(const Json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number_integer()) return 0;
    return std::max<int64_t>(0, it->get<int64_t>());
}

// Fills the friends' figures from their rows on the global board, found by their network id, and
// makes the friends board of the world boards: the friends and the player, in board order.
void FillFriends(const std::vector<User>& global, int ownRank) {
    // The empty id is ruled out first, since a row without a network id would otherwise match a
    // friend who has none either.
    auto isFriend = [](const User& u) {
        return !u.k.empty() && std::any_of(GAMESTATE::friend_.begin(), GAMESTATE::friend_.end(), [&](const User& f) { return f.k == u.k; });
    };
    for (User& f : GAMESTATE::friend_) {
        if (f.k.empty()) continue;
        auto row = std::find_if(global.begin(), global.end(), [&](const User& u) { return u.k == f.k; });
        if (row == global.end()) continue;
        // The whole row replaces the friend's record, so the name held before is put back; the
        // row's name stays only where the friend had none.
        std::string name = f.n;
        f = *row;
        if (!name.empty()) f.n = name;
    }
    // ownRank is 1-based and the index 0-based: rank 3 picks global[2]. Rank 0, the player not
    // found, matches no index, so only friends are listed then.
    GAMESTATE::USfr.clear();
    for (size_t i = 0; i < global.size(); ++i)
        if (static_cast<int>(i) + 1 == ownRank || isFriend(global[i])) GAMESTATE::USfr.push_back(global[i]);
}

// A row's fields as every board stores them.
const auto& RowFields() {
    // Built on the first call and shared by ToDictionary and Parse, so a field added here is both
    // written and read under the same key.
    static const auto fields = RecordFields<User, std::string, int32_t, int64_t>()
                                   .Field("n", &User::n)
                                   .Field("a", &User::a)
                                   .Field("b", &User::b)
                                   .Field("c", &User::c)
                                   .Field("d", &User::d)
                                   .Field("e", &User::e)
                                   .Field("f", &User::f)
                                   .Field("g", &User::g)
                                   .Field("h", &User::h)
                                   .Field("k", &User::k)
                                   .Field("idCountry", &User::idCountry)
                                   .Field("timeSpan", &User::timeSpan)
                                   .Field("pvpPoint", &User::pvpPoint)
                                   .Field("listSpaceShip", &User::listSpaceShip)
                                   .Field("listCard", &User::listCard)
                                   .Field("listMiniShip", &User::listMiniShip)
                                   .Field("vip", &User::vip)
                                   .Field("clanName", &User::clanName)
                                   .Field("clanAvatar", &User::clanAvatar)
                                   .Field("clanAvatarVip", &User::clanAvatarVip);
    return fields;
}

} // namespace

std::string GlobalPath() { return fmt::format("{}/{}", NODE_LEADERBOARD, NODE_GLOBAL); }

std::string CountryPath(const std::string& country) { return fmt::format("{}/{}/{}", NODE_LEADERBOARD, NODE_COUNTRY, country); }

std::string PlayerCountry() {
    // A saved language outside the table falls back to index 0, "US", which also keeps the lookup
    // below within the array.
    int language = Prefs::GetInt(Localization::LocalizationManager::PREF_LANGUAGE, 0);
    if (language < 0 || language >= Localization::LANGUAGE_COUNT) language = 0;
    return COUNTRY_OF_LANGUAGE[static_cast<size_t>(language)];
}

Json ToDictionary(const User& u, const std::string& id) {
    Json row = Json::object();
    // The id is not among the shared fields, so Parse does not bring it back; ParseBoard tells
    // rows apart by their key in the node.
    row["id"] = id;
    RowFields().WriteTo(u, row);
    return row;
}

User Parse(const Json& row) {
    User u;
    if (!row.is_object()) return u;
    // Figures from outside that are no numbers, or below zero, read 0.
    RowFields().Read(row, u, [](const Json& r, const char* key, auto& value) {
        using T = std::decay_t<decltype(value)>;
        // The field's type picks the reader. Whatever is neither text nor 64-bit goes to Count, so
        // a further type would need its own branch.
        if constexpr (std::is_same_v<T, std::string>) value = Util::TryGetDictString(r, key);
        else if constexpr (std::is_same_v<T, int64_t>) value = Count64(r, key);
        else value = Count(r, key);
    });
    return u;
}

// Compares by the same two keys as ParseBoard, so a change to one comparison must be made in the
// other. Records equal in both keep their order.
void Sort(std::vector<User>& board) {
    std::stable_sort(board.begin(), board.end(), [](const User& x, const User& y) {
        if (x.a != y.a) return x.a > y.a;
        return x.timeSpan > y.timeSpan;
    });
}

std::vector<User> ParseBoard(const Json& node, const std::string& id, int* rankOfId) {
    if (rankOfId) *rankOfId = 0;
    // Each record stays paired with its key through the sort, because the place of the wanted id
    // is known only afterwards.
    std::vector<std::pair<std::string, User>> rows;
    if (!node.is_object()) {
        // A null node counts as a board without rows and is not logged; any other node that is no
        // map is.
        if (!node.is_null()) engine::Log::Error("boards: a board is a map of rows; this one is left empty");
        return {};
    }
    for (const auto& [key, value] : node.items()) {
        if (!value.is_object()) {
            engine::Log::Error("boards: the row '{}' is no record; left out", key);
            continue;
        }
        rows.emplace_back(key, Parse(value));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
        if (x.second.a != y.second.a) return x.second.a > y.second.a;
        return x.second.timeSpan > y.second.timeSpan;
    });
    std::vector<User> board;
    board.reserve(rows.size());
    for (auto& [key, user] : rows) {
        // The place is taken before the push: with two records already on the board, this row gets
        // rank 3. Rows left out above take no place.
        if (rankOfId && !id.empty() && key == id) *rankOfId = static_cast<int>(board.size()) + 1;
        board.push_back(std::move(user));
    }
    return board;
}

// Level 12 with best wave 37 gives 12037; wave 1500 is cut to 999 and gives 12999. The wave thus
// orders players within a level but cannot lift one to the next, which starts at 13000.
int32_t Score(int32_t level, int32_t bestWave) { return std::max(0, level) * 1000 + std::clamp(bestWave, 0, 999); }

User OwnRecord() {
    User me;
    std::string nickname = Prefs::GetString("NameUser", "");
    me.n = !nickname.empty() && nickname != "NoName" ? nickname : !GAMESTATE::name.empty() ? GAMESTATE::name : std::string("NoName");
    me.c = Prefs::GetInt("Level", 1);
    me.d = NumStarView::TotalStars();
    me.b = Prefs::GetInt("HighWave", 0);
    me.a = Score(me.c, me.b);
    // Whole division drops the rest: a total of 12999 is stored as 12.
    me.e = CombatPowerManager().CalculateTotalCP() / 1000;
    // The best ship is the strongest one owned; ship 1 is every player's.
    me.h = 1;
    // Counting down makes the highest-numbered owned ship win. Ship 1 passes without its
    // preference being read.
    for (int ship = CombatPowerManager::MAX_SHIP; ship >= 1; --ship)
        if (ship == 1 || Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(ship), 0) == 1) {
            me.h = ship;
            break;
        }
    // Both keys carry the number of the ship just chosen, so they can be read only after the loop:
    // ship 7 reads "LimitPower7" and "PowerUpShip7".
    me.f = Prefs::GetInt(fmt::format("LimitPower{}", me.h), 0);
    me.g = Prefs::GetInt(fmt::format("PowerUpShip{}", me.h), 0);
    me.k = GAMESTATE::user_id;
    me.idCountry = PlayerCountry();
    me.pvpPoint = std::max(0, Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0));
    me.vip = ItemManager::vip;
    me.clanName = Prefs::GetString("ClanName", "");
    me.clanAvatar = Prefs::GetInt("ClanAvatar", 0);
    me.clanAvatarVip = Prefs::GetInt("ClanAvatarVip", 0);
    return me;
}

void Request(std::function<void()> done) {
    RealtimeDatabase& db = RealtimeDatabase::Current();
    std::string id = TavPvPLeaderBoard::GetOrRandomUserId();
    User me = OwnRecord();
    std::string country = PlayerCountry();
    // The writes are issued before the reads, so that the boards read back can hold the new row
    // and give its rank.
    db.WriteOwnRow(GlobalPath(), id, ToDictionary(me, id));
    db.WriteOwnRow(CountryPath(country), id, ToDictionary(me, id));
    // Both answers fill the lists; done hears once, after the second.
    auto left = std::make_shared<int>(2);
    // The count is held by pointer because each callback owns a copy of finish; separate counts
    // would each stop at 1 and done would not run.
    auto finish = [left, done] {
        if (--*left == 0 && done) done();
    };
    GAMESTATE::Us = me;
    db.Read(GlobalPath(), [id, finish](const Json& node) {
        int rank = 0;
        GAMESTATE::USall = ParseBoard(node, id, &rank);
        // A rank of 0 is stored as an empty text, not as "0".
        GAMESTATE::rankGlobal = rank > 0 ? std::to_string(rank) : std::string();
        FillFriends(GAMESTATE::USall, rank);
        finish();
    });
    db.Read(CountryPath(country), [id, finish](const Json& node) {
        int rank = 0;
        GAMESTATE::UScontry = ParseBoard(node, id, &rank);
        GAMESTATE::rankCountry = rank > 0 ? std::to_string(rank) : std::string();
        finish();
    });
}

} // namespace SocialBoards
