/*
 * Turns the versus records into text and back, and holds the small conversions around them: event
 * and badge names, room codes that carry the stake, avatar pictures, name cutting and the league's
 * minimum HP. A player record travels as a JSON object through one shared field table, and a
 * received one is checked before it is handed on. Most conversions clamp their input or fall back
 * to a default instead of failing; FromProperties is the one that reports an error.
 */
#include "online/PvPRecords.h"

#include "core/RecordFields.h"

#include "engine/DataCheck.h"
#include "engine/Random.h"

#include <algorithm>
#include <fmt/format.h>

using engine::Json;

std::string_view ToString(BetType type) { return type == BetType::Crystal ? "Crystal" : "Gold"; }

std::string_view ToString(DataIn place) { return place == DataIn::Room ? "Room" : "Game"; }

// The event's numeric value is the index into the table, so the names have to stay in the enum's
// order. A value outside it, negative ones included since the cast makes them huge, gives
// "Unknown".
std::string_view ToString(PvPGameFlowEvent event) {
    static constexpr std::array<std::string_view, 15> names{"Disconnected",
                                                            "MatchEndedWhileInBackground",
                                                            "LoadGamePlayFaildCauseTimeOut",
                                                            "StartLoadingGameScene",
                                                            "StartGame",
                                                            "WaitOptLoadingTimeOut",
                                                            "WaitOptReplayTimeOut",
                                                            "AllPlayerJoinedRoomDone",
                                                            "LoseGame",
                                                            "ReplayRequest",
                                                            "ReplayFailedSomePlayerLeavedRoom",
                                                            "JoinRoomFailed",
                                                            "StartGameFailed",
                                                            "LoadingWaitingRoom",
                                                            "WinGame"};
    auto i = static_cast<size_t>(event);
    return i < names.size() ? names[i] : "Unknown";
}

std::string_view ToString(PvPBadge badge) {
    static constexpr std::array<std::string_view, 6> names{"None", "Bronze", "Silver", "Gold", "Platinum", "Diamond"};
    auto i = static_cast<size_t>(badge);
    return i < names.size() ? names[i] : "None";
}

// Leagues count from 1 and the table from 0; anything below 1 gets the first name and anything
// above 6 the sixth.
const char* PvPConst::LeagueName(int cpRange) {
    return LEAGUE_NAMES[static_cast<size_t>(std::clamp(cpRange, 1, 6) - 1)];
}

// ------------------------------------------------------------------------------- player record

namespace {

// The record's room properties. A peer that leaves a key out means the field's default, which is
// what a new record holds but for the ship: every player flies at least ship 1.
const auto& PlayerFields() {
    using P = PvPPlayerData;
    // Built once on first use and shared by Write and Read, so a field listed here goes both ways
    // under the same key. A member left out is neither sent nor received. The keys are the
    // contract with the other players' devices.
    static const auto fields = RecordFields<P, std::string, bool, float, int, WinReason>()
                                   .Field(PvPConst::USER_ID_KEY, &P::userId)
                                   .Field(PvPConst::DEFEATED_KEY, &P::isDefeat)
                                   .Field(PvPConst::MATCH_TIME_KEY, &P::matchTime)
                                   .Field(PvPConst::WIN_REASON_KEY, &P::winReason)
                                   .Field(PvPConst::NAME_KEY, &P::name)
                                   .Field(PvPConst::PVP_POIN_KEY, &P::pvpPoint)
                                   .Field(PvPConst::CP_KEY, &P::cp)
                                   .Field(PvPConst::WIN_PERCENTAGE_KEY, &P::winPercent)
                                   .Field(PvPConst::OWNER_SHIP_KEY, &P::ownedShip)
                                   .Field(PvPConst::SHIP_SKILL_KEY, &P::shipSkill)
                                   .Field(PvPConst::COUNTRY_CODE_KEY, &P::countryCode)
                                   .Field(PvPConst::ID_KEY, &P::id)
                                   .Field(PvPConst::WAVE_KEY, &P::wave)
                                   .Field(PvPConst::LIFE_KEY, &P::life)
                                   .Field(PvPConst::WAVE_TIME_KEY, &P::waveTime)
                                   .Field(PvPConst::VIP_KEY, &P::vip)
                                   .Field(PvPConst::KEY_CHAT_CODE, &P::chatCode)
                                   .Field(PvPConst::KEY_CHAT_AFTER_MATCH, &P::chatAfterMacth)
                                   .Field(PvPConst::KEY_REPLAY_AFTER_MATCH, &P::replayAfterMath)
                                   .Field(PvPConst::KEY_CHAT_SENDER_ID, &P::chatSenderID)
                                   .Field(PvPConst::KEY_ARENA_WIN, &P::arenaWin)
                                   .Field(PvPConst::KEY_ARENA_REMAIN_HEART, &P::arenaRemainHeart);
    return fields;
}

} // namespace

std::string PvPPlayerData::ToProperties() const { return PlayerFields().Write(*this).dump(); }

// Returns nullopt with the reason in error when the text is not an object, a field has the wrong
// kind or a value is out of range. Keys that are absent are not errors.
std::optional<PvPPlayerData> PvPPlayerData::FromProperties(const std::string& text, std::string& error) {
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        error = j.is_discarded() ? "not JSON" : std::string("expected an object, found ") + j.type_name();
        return std::nullopt;
    }
    PvPPlayerData d;
    // Set before reading, because Read passes the member's present value as the default for an
    // absent key. Without it a record that omits the ship would fail the 1 to 10 check below.
    d.ownedShip = 1;
    try {
        // A value of the wrong kind or out of range throws, naming its key.
        PlayerFields().Read(j, d, [](const Json& row, const char* key, auto& value) { value = engine::data::Get(row, key, value); });
        int reason = static_cast<int>(d.winReason);
        // WinOnReachTarget is the highest reason accepted, so a reason added after it has to move
        // this bound. Throwing here lets the catch below word the error like the other field
        // errors.
        if (reason < 0 || reason > static_cast<int>(WinReason::WinOnReachTarget)) throw engine::DataError(j, PvPConst::WIN_REASON_KEY, "no win reason " + std::to_string(reason));
    } catch (const engine::DataError& e) {
        error = "field '" + e.key + "': " + e.what();
        return std::nullopt;
    }
    // Fills error with the name and the offending number, such as "ship 11", and yields the empty
    // result for the caller to return.
    auto refuse = [&](const char* what, int value) {
        error = std::string(what) + " " + std::to_string(value);
        return std::nullopt;
    };
    if (d.pvpPoint < 0) return refuse("rank points", d.pvpPoint);
    if (d.cp < 0) return refuse("combat power", d.cp);
    if (d.wave < 0) return refuse("wave", d.wave);
    if (d.life < 0) return refuse("lives", d.life);
    if (d.ownedShip < 1 || d.ownedShip > 10) return refuse("ship", d.ownedShip);
    if (!(d.matchTime >= 0)) return refuse("match time", static_cast<int>(d.matchTime));
    return d;
}

// ----------------------------------------------------------------------------------- badges

PvPBadgeInfo PvPBadgeInfo::Parse(int pvpLevel) { return PvPBadgeInfo((pvpLevel - 1) / 3 + 1, (pvpLevel - 1) % 3 + 1); }

// The values 2 to 5 are Silver to Diamond. Everything else becomes Bronze, so None is never
// returned, not even for 0.
PvPBadge PvPBadgeInfo::ToPvPBadgeEnum(int badge) {
    return badge >= 2 && badge <= 5 ? static_cast<PvPBadge>(badge) : PvPBadge::Bronze;
}

// Matches the exact spelling that ToString(PvPBadge) writes, case included. "None" and unknown
// names become Bronze.
PvPBadge PvPBadgeInfo::ToPvPBadgeEnum(std::string_view badge) {
    if (badge == "Silver") return PvPBadge::Silver;
    if (badge == "Gold") return PvPBadge::Gold;
    if (badge == "Platinum") return PvPBadge::Platinum;
    if (badge == "Diamond") return PvPBadge::Diamond;
    return PvPBadge::Bronze;
}

// ------------------------------------------------------------------------------- room codes

namespace {
// A room code is the stake's type times this span plus a random remainder below it, so the type
// can be read back as the leading digit of a six-digit code.
constexpr int CODE_SPAN = 100000;
}

// Gold and crystal amounts share one switch, which works because no amount occurs in both: 4 and 7
// are crystals, the others gold. The amount 4 maps to Crystal5 despite the name, and BetTypeToCoin
// turns it back into 4.
BetTypeAmount RoomCodeFactory::CoinToBetTypeAmount(int gold) {
    switch (gold) {
    case 1000: return BetTypeAmount::Gold1000;
    case 3000: return BetTypeAmount::Gold3000;
    case 5000: return BetTypeAmount::Gold5000;
    case 10000: return BetTypeAmount::Gold10000;
    case 20000: return BetTypeAmount::Gold20K;
    case 4: return BetTypeAmount::Crystal5;
    case 7: return BetTypeAmount::Crystal7;
    default: return BetTypeAmount::Nothing;
    }
}

int RoomCodeFactory::BetTypeToCoin(BetTypeAmount betType) {
    // Indexed by the enum's value, so the order is fixed by it. The zeros at 6 and 8 mark values
    // without a stake, and 0 is also the answer for values outside 1 to 9.
    static constexpr std::array<int, 10> stakes{0, 1000, 3000, 5000, 10000, 4, 0, 7, 0, 20000};
    auto i = static_cast<int>(betType);
    return i >= 1 && i <= 9 ? stakes[static_cast<size_t>(i)] : 0;
}

int RoomCodeFactory::CoinToRoomCode(int coin) {
    // Range excludes its upper bound, so the remainder is at most 99999 and cannot spill into the
    // next type. Type 2 gives codes from 200000 to 299999.
    return static_cast<int>(CoinToBetTypeAmount(coin)) * CODE_SPAN + engine::Random::Range(0, CODE_SPAN);
}

// Accepts 100000 to 999999 and takes the leading digit: 734512 gives 7. Codes outside that range,
// and types 6 and 8 which have no stake, give 0.
int RoomCodeFactory::ConvertRoomCodeToBetType(int code) {
    if (code < CODE_SPAN || code >= 10 * CODE_SPAN) return 0;
    int type = code / CODE_SPAN;
    return type == 6 || type == 8 ? 0 : type;
}

// Code 234512 gives type 2 and so 3000; code 612345 gives 0, meaning no stake. The result does not
// say whether it is gold or crystals.
int RoomCodeFactory::RoomCodeToCoin(int roomCode) {
    return BetTypeToCoin(static_cast<BetTypeAmount>(ConvertRoomCodeToBetType(roomCode)));
}

// ----------------------------------------------------------------------------- match helpers

std::string FirstCharacters(const std::string& text, size_t count) {
    // Counts UTF-8 characters, not bytes, and cuts just before the first one too many, so a
    // character is never split. "aéb" is four bytes long; with a count of 2 the cut falls at byte
    // 3 and leaves "aé".
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte that does not continue a character starts one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == count) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

// Ships count from 1 and skins from 0. Out-of-range values are clamped to the nearest picture, so
// the name always belongs to the avatar set: ship 0 shows as ship 1.
std::string PvPAvatarSprite(int ship, int skin) {
    return fmt::format("pvp_avatar_{}_{}", std::clamp(ship, 1, AVATAR_SHIPS), std::clamp(skin, 0, AVATAR_SKINS - 1));
}

// Lays the pictures out ship by ship. With four skins, index 5 is ship 2 in skin 1 (5 / 4 + 1 and
// 5 % 4).
std::string PvPAvatarSpriteByIndex(int pictureIndex) {
    int index = std::clamp(pictureIndex, 0, AVATAR_SHIPS * AVATAR_SKINS - 1);
    return PvPAvatarSprite(index / AVATAR_SKINS + 1, index % AVATAR_SKINS);
}

std::string EscapeRichText(const std::string& text) {
    // A zero-width space after '<' keeps the tag reader from seeing a tag, and shows nothing.
    std::string out;
    // The result grows by three bytes for each '<', so this is only a first guess. Cut a name to
    // length before escaping it, since FirstCharacters would count the added spaces as characters.
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') out += "\xE2\x80\x8B";
    }
    return out;
}

// The shortened name is written back to the member, so the rest is gone after the first call and
// later calls change nothing. The reference stays tied to this record.
const std::string& PlayerPvP::Name() {
    name = FirstCharacters(name, NAME_LENGTH);
    return name;
}

// Grows in a straight line: the league's base at waveIndex 0, then one hpStep for each wave. The
// league is clamped to 1 to 6 before it becomes an index; the wave is used as given.
float PVPHPCustomize::GetMinHP(int leagueType, int waveIndex) {
    size_t i = static_cast<size_t>(std::clamp(leagueType, 1, 6) - 1);
    return minHPs[i] + hpStep[i] * static_cast<float>(waveIndex);
}
