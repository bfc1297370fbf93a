// The records the online modes put on the wire, byte for byte: a board row, a versus player's
// record, a tournament player, an all-tournament row and a day's configuration. Other devices and
// stored boards read these bytes, so a key, its place or a number's form never changes; and each
// record read back from its own bytes writes them again (a field read into the wrong member shows).
#include "helpers/EngineTest.h"

#include "online/PvPRecords.h"
#include "online/SocialBoards.h"
#include "online/TournamentRecords.h"

#include <string>

namespace {

using engine::Json;

class RecordWireFormTest : public EngineTest {};

// Every field set, each to a value of its own.
const User ROW{.n = "Nova", .a = 12345, .b = 2, .c = 3, .d = 4, .e = 5, .f = 6, .g = 7, .h = 8, .k = "fb-9", .idCountry = "DE",
               .timeSpan = 10, .pvpPoint = 11, .listSpaceShip = int64_t{1} << 40, .listCard = 13, .listMiniShip = 14, .vip = 15,
               .clanName = "Orion", .clanAvatar = 16, .clanAvatarVip = 17};

// A float is widened to double when written, which is why 61.3f appears in the bytes as
// 61.29999923706055. The local flag is set here but has no key there. The initializers follow the
// members' order, as C++ requires, so moving a member in the struct stops this from compiling.
const PvPPlayerData PLAYER{.isLocalPlayer = true, .userId = "u1", .isDefeat = true, .matchTime = 61.3f,
                           .winReason = WinReason::WinOnReachTarget, .name = "Vega", .pvpPoint = 1500, .cp = 98000,
                           .winPercent = 55, .ownedShip = 7, .shipSkill = 3, .countryCode = "KR", .id = "AB12", .wave = 12,
                           .life = 2, .waveTime = 33, .vip = 4, .chatCode = 9, .chatAfterMacth = true, .replayAfterMath = false,
                           .chatSenderID = "CD34", .arenaWin = 6, .arenaRemainHeart = 1};

// The reward types are written as their enum numbers, 1 and 2 here, so renumbering that enum would
// change the bytes. The scores are written as 30.0 and 20.0, the form of a floating-point value.
const TournamentConfig CONFIG{.level = {1, 2}, .req = 1000, .bonusType = "Gold", .date = "2026/12/30", .numTour = 10,
                              .startTime = "1:0:0", .playDur = 60, .rewardDur = 15, .waitDur = 105, .rePercent = {0.5f, 0.1f},
                              .reScore = {30, 20}, .reChest = {2, 1}, .reChestType = {RewardType::EpicChess, RewardType::Crystal}};

TEST_F(RecordWireFormTest, EveryRecordWritesItsKeysInTheirPlaceAndReadsBackWhole) {
    std::string error;
    // Reads a record and writes it again. A refusal is returned as text, which matches no expected
    // bytes, so the reason appears in the failed comparison.
    auto peer = [&](const std::string& text) {
        auto d = PvPPlayerData::FromProperties(text, error);
        return d ? d->ToProperties() : "refused: " + error;
    };
    TopPlayerInfo top("t1", "Nick", "fb", "");
    top.score = 300;
    // This count is absent from the expected bytes, as a row is sent without it; reading a row
    // that has it still works.
    top.totalMatchs = 4;
    struct Case {
        const char* what;
        std::string written;
        std::string readBack;
        const char* bytes;
    };
    // The id is not part of the row and is passed beside it, so the table below has to hand over
    // p7 again to get the same bytes.
    const std::string row = SocialBoards::ToDictionary(ROW, "p7").dump();
    const std::string player = PLAYER.ToProperties();
    const std::string tourPlayer = PlayerInfo("a", "fb", "A", 12, "03:00").ToDictionary().dump();
    const std::string config = CONFIG.ToDictionary().dump();
    for (const Case& c : {
             // The row's listSpaceShip is 1 << 40, 1099511627776, which no 32-bit int holds, so a
             // narrower read on the way would show. The versus record with nothing sent shows what
             // a missing key reads as: x is 1, and ae, ai and ak are -1, not 0.
             Case{"a board row", row, SocialBoards::ToDictionary(SocialBoards::Parse(Json::parse(row)), "p7").dump(),
                  R"({"id":"p7","n":"Nova","a":12345,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"k":"fb-9","idCountry":"DE",)"
                  R"("timeSpan":10,"pvpPoint":11,"listSpaceShip":1099511627776,"listCard":13,"listMiniShip":14,"vip":15,)"
                  R"("clanName":"Orion","clanAvatar":16,"clanAvatarVip":17})"},
             Case{"a versus player", player, peer(player),
                  R"({"o":"u1","q":true,"r":61.29999923706055,"s":2,"t":"Vega","u":1500,"v":98000,"w":55,"x":7,"y":3,"z":"KR",)"
                  R"("ad":"AB12","aa":12,"ac":2,"ab":33,"p":4,"ae":9,"af":true,"ag":false,"ah":"CD34","ai":6,"ak":1})"},
             Case{"a versus player with nothing sent", peer("{}"), peer(peer("{}")),
                  R"({"o":"","q":false,"r":0.0,"s":0,"t":"","u":0,"v":0,"w":0,"x":1,"y":0,"z":"","ad":"","aa":0,"ac":0,"ab":0,)"
                  R"("p":0,"ae":-1,"af":false,"ag":false,"ah":"","ai":-1,"ak":-1})"},
             Case{"a tournament player", tourPlayer, PlayerInfo::FromDictionary(Json::parse(tourPlayer)).ToDictionary().dump(),
                  R"({"id":"a","nickname":"A","wave":12,"maTime":"03:00"})"},
             Case{"an all-tournament row", top.ToDictionary().dump(), TopPlayerInfo::FromDictionary(top.ToDictionary()).ToDictionary().dump(),
                  R"({"id":"t1","nickname":"Nick","score":300})"},
             Case{"a day's configuration", config, TournamentConfig::Parse(Json::parse(config))->ToDictionary().dump(),
                  R"({"level":[1,2],"req":1000,"bonusType":"Gold","date":"2026/12/30","numTour":10,"startTime":"1:0:0","playDur":60,)"
                  R"("rewardDur":15,"waitDur":105,"rePercent":[0.5,0.10000000149011612],"reScore":[30.0,20.0],"reChest":[2,1],)"
                  R"("reChestType":[1,2]})"},
         }) {
        SCOPED_TRACE(c.what);
        // Text is compared, not parsed JSON, because two objects with the same keys in another
        // order could compare as equal.
        EXPECT_EQ(c.written, c.bytes);
        EXPECT_EQ(c.readBack, c.bytes);
    }
    // What a row sends and what it only learns.
    EXPECT_EQ(TopPlayerInfo::FromDictionary(Json::parse(R"({"id":"t1","totalMatchs":4})")).totalMatchs, 4);
    // Starts from filled members on purpose: Parse has to reset what the new row leaves out, so
    // the wave falls from 30 to 0 instead of staying with the old player.
    PlayerInfo stale("old", "fb", "Old", 30, "09:00");
    stale.Parse(Json::parse(R"({"id":"new"})"));
    EXPECT_EQ(stale.ToDictionary().dump(), R"({"id":"new","nickname":"","wave":0,"maTime":""})") << "a row read is the row sent, nothing kept";
}

} // namespace
