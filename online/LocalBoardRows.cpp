/*
 * Builds the starting rows of the leaderboards as JSON objects keyed by player id. Make checks the
 * split path with IsBoard, joins it to a node string and passes that to SocialGlobal,
 * SocialCountry or Versus. Each of these seeds a generator of its own from the node text, so the
 * boards do not disturb one another's draws. The order of draws within a board matters: an added,
 * removed or moved Range call changes the players that follow.
 */
#include "online/LocalBoardRows.h"

#include "online/LocalSocialNetwork.h"
#include "online/PVPPointCalculator.h"
#include "online/SocialBoards.h"
#include "online/TavPvPLeaderBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

using engine::Json;

namespace LocalBoardRows {
namespace {

// Name picks by position, so inserting or reordering entries renames players on the boards.
constexpr std::array<const char*, 24> NAMES{"StarHawk", "NovaPilot", "Comet77", "VoidRunner", "Lumen",    "AstroKid", "Meteorite", "Zenith",
                                            "OrionX",   "PixelAce",  "Quasar",  "RedGiant",   "Nebulon",  "SkyFox",   "IonStorm",  "Vega",
                                            "Photon",   "Rook",      "Kestrel", "Draco",      "Solaris",  "Tachyon",  "Blink",     "Aurora"};
constexpr std::array<const char*, 6> CLANS{"Star Forge", "Night Comets", "Iron Wing", "Blue Nova", "Void Lions", "Sky Guard"};
constexpr std::array<const char*, 13> COUNTRIES{"US", "ID", "BR", "JP", "CN", "ES", "RU", "KR", "IT", "DE", "FR", "TH", "TR"};

// A player's figures on the social boards, drawn around a campaign level.
User SocialRow(engine::RandomGenerator& rng, std::string name, int level) {
    User u;
    u.n = std::move(name);
    u.c = std::clamp(level, 1, 68);
    // Range leaves out its upper bound, so stars run from the level to three times the level:
    // level 10 gives 10 to 30.
    u.d = std::min(u.c * 3, u.c + rng.Range(0, u.c * 2 + 1));
    u.b = rng.Range(0, 40 + 3 * u.c);
    u.a = SocialBoards::Score(u.c, u.b);
    u.e = 90 + 2 * u.c + rng.Range(0, 40);
    // The clamp matters at the top: level 68 gives 1 + 9 + (0 or 1), and the 11 is cut to 10.
    u.h = std::clamp(1 + u.c / 7 + rng.Range(0, 2), 1, 10);
    u.f = rng.Range(0, 10);
    u.g = rng.Range(0, 10);
    u.timeSpan = rng.Range(0, 1000000);
    u.pvpPoint = rng.Range(0, 12000);
    // About one player in four is a VIP, of level 1 to 12. The second draw happens on that branch
    // only, so players use up different numbers of draws.
    u.vip = rng.Range(0, 4) == 0 ? rng.Range(1, 13) : 0;
    if (rng.Range(0, 3) == 0) {
        u.clanName = CLANS[static_cast<size_t>(rng.Range(0, static_cast<int>(CLANS.size())))];
        u.clanAvatar = rng.Range(0, 6);
    }
    return u;
}

Json SocialGlobal(const std::string& node) {
    engine::RandomGenerator rng(Seed(node));
    Json rows = Json::object();
    // The network's computer friends play too, with their own level, stars and best wave.
    for (const SocialUser& f : LocalSocialNetwork::Instance().ComputerPlayers()) {
        User u = SocialRow(rng, f.name, f.level);
        u.k = f.id;
        u.d = f.stars;
        u.b = f.bestWave;
        // SocialRow scored the wave it drew itself, so the score is worked out again once the
        // friend's own best wave is in place.
        u.a = SocialBoards::Score(u.c, u.b);
        u.idCountry = COUNTRIES[static_cast<size_t>(rng.Range(0, static_cast<int>(COUNTRIES.size())))];
        std::string id = ComputerId(rng);
        rows[id] = SocialBoards::ToDictionary(u, id);
    }
    for (int i = 0; i < SOCIAL_GLOBAL_PLAYERS; ++i) {
        User u = SocialRow(rng, Name(i), rng.Range(1, 69));
        u.idCountry = COUNTRIES[static_cast<size_t>(rng.Range(0, static_cast<int>(COUNTRIES.size())))];
        std::string id = ComputerId(rng);
        // The id is the key, so a repeated id would replace the earlier row instead of adding one.
        rows[id] = SocialBoards::ToDictionary(u, id);
    }
    return rows;
}

Json SocialCountry(const std::string& node, const std::string& country) {
    engine::RandomGenerator rng(Seed(node));
    Json rows = Json::object();
    for (int i = 0; i < SOCIAL_COUNTRY_PLAYERS; ++i) {
        // The offset starts this board at "Zenith", while the global one starts at "StarHawk".
        User u = SocialRow(rng, Name(i + 7), rng.Range(1, 69));
        u.idCountry = country;
        std::string id = ComputerId(rng);
        rows[id] = SocialBoards::ToDictionary(u, id);
    }
    return rows;
}

// Points within a rank level: above the level below's threshold, up to the level's own.
int PointsOf(engine::RandomGenerator& rng, int level) {
    // Level 0 has no level below it to index, so it returns before the table is read and without a
    // draw.
    if (level <= 0) return 0;
    const auto& t = PVPPointCalculator::PointDatas;
    return rng.Range(t[static_cast<size_t>(level - 1)] + 1, t[static_cast<size_t>(level)] + 1);
}

// A board of versus players; a badge's board holds the levels of that badge only.
Json Versus(const std::string& node, int count, int lowLevel, int highLevel) {
    engine::RandomGenerator rng(Seed(node));
    Json rows = Json::object();
    for (int i = 0; i < count; ++i) {
        // The 1 is added because Range excludes its upper bound; highLevel itself must be drawn
        // too.
        int level = rng.Range(lowLevel, highLevel + 1);
        PvPBadgeInfo badge = PvPBadgeInfo::Parse(level);
        PvPRankUser u(ComputerId(rng), Name(i + 3), "", PointsOf(rng, level), badge.stars, badge.badge);
        rows[u.id] = TavPvPLeaderBoard::ToDictionaryPvPRankUser(u);
    }
    return rows;
}

} // namespace

// This is the 32-bit FNV-1a hash, one byte at a time, with unsigned wraparound. Changing it
// changes the players of every board.
uint32_t Seed(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

std::string Name(int i) {
    int n = static_cast<int>(NAMES.size());
    i = std::max(0, i);
    // Past the list the name repeats with its round number: i = 61 gives 61 % 24 = 13 and 61 / 24
    // + 1 = 3, hence "SkyFox3".
    return i < n ? std::string(NAMES[static_cast<size_t>(i)]) : fmt::format("{}{}", NAMES[static_cast<size_t>(i % n)], i / n + 1);
}

std::string ComputerId(engine::RandomGenerator& rng) {
    static constexpr char DIGITS[] = "0123456789";
    std::string id = "cpu";
    for (int i = 0; i < 7; ++i) id += DIGITS[rng.Range(0, 10)];
    return id;
}

bool IsBoard(const std::vector<std::string>& s) {
    if (s.size() == 2 && s[0] == SocialBoards::NODE_LEADERBOARD) return s[1] == SocialBoards::NODE_GLOBAL;
    // Only the length of the country code is checked; a code absent from COUNTRIES still gets a
    // board.
    if (s.size() == 3 && s[0] == SocialBoards::NODE_LEADERBOARD) return s[1] == SocialBoards::NODE_COUNTRY && s[2].size() == 2;
    if (s.size() == 2 && s[0] == TavPvPLeaderBoard::NODE_PVP_LEADERBOARD)
        for (bool global : {true, false})
            for (int b = 1; b <= 5; ++b)
                if (TavPvPLeaderBoard::BoardNode(global, static_cast<PvPBadge>(b)) == s[0] + "/" + s[1]) return true;
    return false;
}

std::optional<Json> Make(const std::vector<std::string>& s) {
    if (!IsBoard(s)) return std::nullopt;
    std::string node = s[0];
    for (size_t i = 1; i < s.size(); ++i) node += "/" + s[i];
    // IsBoard has passed, so two segments mean the global board and three a country board, and
    // s[2] exists.
    if (s[0] == SocialBoards::NODE_LEADERBOARD) return s.size() == 2 ? SocialGlobal(node) : SocialCountry(node, s[2]);
    if (node == TavPvPLeaderBoard::BoardNode(true, PvPBadge::None)) return Versus(node, PVP_GLOBAL_PLAYERS, 0, PVPPointCalculator::MAX_LEVEL);
    // Badge 1 also takes level 0 and so spans 0 to 3; the others span three levels each, such as 4
    // to 6 for badge 2 and 13 to 15 for badge 5.
    for (int b = 1; b <= 5; ++b)
        if (node == TavPvPLeaderBoard::BoardNode(false, static_cast<PvPBadge>(b)))
            return Versus(node, PVP_BADGE_PLAYERS, b == 1 ? 0 : (b - 1) * 3 + 1, b * 3);
    return std::nullopt;
}

} // namespace LocalBoardRows
