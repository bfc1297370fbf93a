// The match's rules (who is ahead, who is too far behind, which claimed wins are believable), its
// two countdown displays, the players' entries, the stake's movements within the room's bet, and
// the waiting room's slots.
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"

#include "battle/PVPPlayerInGame.h"
#include "battle/PvPGameManager.h"
#include "core/LocalizationManager.h"
#include "online/PvPPlayerProfile.h"
#include "online/RoomManager.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/World.h"

#include <string>
#include <vector>

namespace {

// Builds a record from just the fields the rules compare. The ship is set to 1 so that it is a
// real one, and the other fields keep their defaults.
PvPPlayerData Rec(int wave, int waveTime, float matchTime, WinReason reason = WinReason::None) {
    PvPPlayerData d;
    d.wave = wave;
    d.waveTime = waveTime;
    d.matchTime = matchTime;
    d.winReason = reason;
    d.ownedShip = 1;
    return d;
}

// Calls the match component directly, without a scene. Each test wires just the fields that the
// methods it calls will touch.
class PvPMatchRulesTest : public EngineTest {
protected:
    PvPGameManager* match = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // Never started: the rules and displays need no running match.
        engine::SceneObject* go = engine::World::Instance().CreateObject("Match", nullptr, false);
        match = go->AddComponent<PvPGameManager>();
    }
    // Stands in for a label that a scene would provide; the tests assign the result to the
    // component's public fields.
    engine::Text* AddText(const char* name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Text>();
    }
};

// Three tables for three separate rules. Their rows sit close to the limits, so a changed
// comparison or threshold flips at least one of them.
TEST_F(PvPMatchRulesTest, WhoIsAheadWhoIsTooFarBehindAndWhichWinsAreBelieved) {
    struct Ahead {
        const char* what;
        PvPPlayerData first, second;
        bool firstAhead, secondAhead;
    };
    // Wave decides first, then wave time, then the shorter match: at wave 9 with wave time 5 on
    // both sides, 120.5 seconds beats 130.
    for (const Ahead& c : {Ahead{"a higher wave whatever the times", Rec(20, 0, 200), Rec(19, 50, 10), true, false},
                           Ahead{"equal waves: the higher wave time", Rec(9, 12, 100), Rec(9, 11, 50), true, false},
                           Ahead{"equal waves and times: the shorter match", Rec(9, 5, 120.5f), Rec(9, 5, 130), true, false},
                           Ahead{"two equal records", Rec(9, 5, 100), Rec(9, 5, 100), false, false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(match->IsFirstHigherSecondResult(c.first, c.second), c.firstAhead);
        // Asked in both directions, because equal records put neither side ahead. A false answer
        // therefore does not mean that the other player leads.
        EXPECT_EQ(match->IsFirstHigherSecondResult(c.second, c.first), c.secondAhead);
    }
    struct Behind {
        const char* what;
        int player, leader;
        float playerTime, leaderTime;
        bool behind;
    };
    // Two conditions have to hold together: a gap of six waves (14 - 8, while 14 - 9 = 5 is not
    // enough) and a time past thirty seconds, with exactly thirty still too early.
    for (const Behind& c : {Behind{"six waves behind after half a minute", 8, 14, 31, 31, true},
                            Behind{"five waves behind", 9, 14, 31, 31, false},
                            Behind{"exactly thirty seconds in", 8, 14, 30, 31, false}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(match->IsLoseSoFarCompareWithLeader(Rec(c.player, 0, c.playerTime), Rec(c.leader, 0, c.leaderTime)), c.behind);
    }
    struct Claim {
        const char* what;
        PvPPlayerData winner;
        float localTime;
        bool believed;
    };
    // A countdown win needs one of the two records past a minute: 59 and 61 pass, 59 and 59.9 do
    // not. A target win needs wave 48 and a match that ran long enough, so 299 against 301 passes
    // while 200 on both sides is refused. A claim without a reason is refused whatever its wave.
    for (const Claim& c : {Claim{"countdown win, one side past a minute", Rec(10, 0, 59, WinReason::WinOnCountdown), 61, true},
                           Claim{"countdown win inside the first minute", Rec(10, 0, 59, WinReason::WinOnCountdown), 59.9f, false},
                           Claim{"the last wave reached at the end", Rec(48, 0, 299, WinReason::WinOnReachTarget), 301, true},
                           Claim{"the target claimed short of the last wave", Rec(47, 0, 301, WinReason::WinOnReachTarget), 301, false},
                           Claim{"the target claimed before the match could end", Rec(48, 0, 200, WinReason::WinOnReachTarget), 200, false},
                           Claim{"a win that gives no reason", Rec(30, 0, 250, WinReason::None), 250, false}}) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so an error logged for an earlier claim cannot satisfy the check
        // on this one.
        LogCapture log;
        EXPECT_EQ(match->IsValidOpponentWinResult(c.winner, Rec(5, 0, c.localTime)), c.believed);
        // A refused claim has to leave an error in the log, and an accepted one must not.
        EXPECT_EQ(log.Has("[error]", "IsValidOpponentWinResult false"), !c.believed);
    }
}

// One label serves both countdowns, and whichever is running locks the other out. The order of the
// calls is the test: start, ending refused, start finished, ending accepted, start refused.
TEST_F(PvPMatchRulesTest, TheTwoCountdownsShareTheirTextAndTheEndingOneKeepsIt) {
    match->countDown = AddText("Countdown");
    match->OnCountDownTickEvent("3");
    EXPECT_EQ(match->countDown->text, "3");
    match->OnCountDownEndingMatchTickEvent("45");
    EXPECT_EQ(match->countDown->text, "3") << "ignored while the start countdown shows";
    // A blank text is how the start countdown reports that it is over. It clears the label and
    // isCountdownTick, and without that the ending countdown would stay locked out.
    match->OnCountDownTickEvent("");
    EXPECT_EQ(match->countDown->text, "");
    EXPECT_FALSE(match->isCountdownTick);
    match->OnCountDownEndingMatchTickEvent("44");
    EXPECT_EQ(match->countDown->text, "44");
    match->OnCountDownTickEvent("2");
    EXPECT_EQ(match->countDown->text, "44") << "ignored while the ending countdown shows";
}

// One entry is taken through its three states, playing, defeated and disconnected, by calling
// SetData again on the same object, so each call has to replace what the last one wrote.
TEST_F(PvPMatchRulesTest, APlayersEntryShowsWavesLivesAndAnEscapedName) {
    engine::SceneObject* go = engine::SceneObject::Create("Entry");
    auto* entry = go->AddComponent<PVPPlayerInGame>();
    entry->wave = AddText("Wave");
    entry->waveTime = AddText("WaveTime");
    entry->nickname = AddText("Nickname");
    // Three icons for a record with two lives: the first two must stay on and the third must go
    // off.
    for (int i = 0; i < 3; ++i) entry->lifes.push_back(engine::SceneObject::Create("Life"));
    PvPPlayerData d = Rec(9, 12, 0);
    d.life = 2;
    // The name comes from another player's record and the label understands markup, so a tag in it
    // must arrive as plain characters and not recolour the text.
    d.name = "<color=red>Impostor</color>";
    entry->SetData(d, true);
    // Waves are padded to two digits, so 9 reads 09 while 10 below stays as it is.
    EXPECT_EQ(entry->wave->text, "W: 09");
    EXPECT_EQ(entry->waveTime->text, "T: 12");
    EXPECT_TRUE(entry->lifes[0]->activeSelf());
    EXPECT_TRUE(entry->lifes[1]->activeSelf());
    EXPECT_FALSE(entry->lifes[2]->activeSelf());
    EXPECT_EQ(entry->nickname->text.find("<color"), std::string::npos) << "a peer's name opens no tag";
    d.wave = 10;
    d.isDefeat = true;
    entry->SetData(d, true);
    EXPECT_EQ(entry->wave->text, "W: 10");
    EXPECT_EQ(entry->nickname->text, Localized("txt_defeated"));
    // An empty optional stands for a player whose record is gone, which is shown differently from
    // a defeat.
    entry->SetData(std::nullopt, true);
    EXPECT_EQ(entry->nickname->text, Localized("txt_disconnected"));
    EXPECT_EQ(entry->nickname->color.r, 1.0f) << "in red";
    // (3 - 1) * 4 + 2 = 10, the same numbering that PvPAvatarSpriteByIndex turns back into a ship
    // and a skin.
    EXPECT_EQ(PVPPlayerInGame::GetShipIndex(3, 2), 10);
}

TEST_F(PvPMatchRulesTest, AStakeMovesOnceEachWayAndNeverPastTheRoomsBet) {
    // The amount is what the caller asks for, negative for a charge and positive for a payout;
    // moved is what ApplyStake must report, with 0 for a refusal.
    struct Step {
        int amount;
        BetType type;
        int moved;
    };
    struct Case {
        const char* what;
        PvPGameConfig room;
        std::vector<Step> steps;
        int gold, crystal;
    };
    // A charge is limited to the bet and a payout to the bet times the players. In the four-player
    // room 90,000 is cut to 4 x 1,000, so the wallet goes 50,000, 49,000, 53,000. In the last row
    // the charge fails, and the payout after it is refused because nothing was staked.
    const Case cases[] = {
        {"a 1v1 gold stake lost", {3000, BetType::Gold, {}, 0, "", 2}, {{-3000, BetType::Gold, -3000}}, 47000, 100},
        {"a 1v1 gold stake won", {3000, BetType::Gold, {}, 0, "", 2}, {{-3000, BetType::Gold, -3000}, {6000, BetType::Gold, 6000}}, 53000, 100},
        {"crystals: -4 spent, +8 paid", {4, BetType::Crystal, {}, 0, "", 2}, {{-4, BetType::Crystal, -4}, {8, BetType::Crystal, 8}}, 50000, 104},
        {"a charge past the bet is cut to it", {1000, BetType::Gold, {}, 0, "", 2}, {{-50000, BetType::Gold, -1000}}, 49000, 100},
        {"a payout past the pot is cut to it", {1000, BetType::Gold, {}, 0, "", 4}, {{-1000, BetType::Gold, -1000}, {90000, BetType::Gold, 4000}}, 53000, 100},
        {"a second charge and a second payout are refused",
         {1000, BetType::Gold, {}, 0, "", 2},
         {{-1000, BetType::Gold, -1000}, {-1000, BetType::Gold, 0}, {2000, BetType::Gold, 2000}, {2000, BetType::Gold, 0}},
         51000,
         100},
        {"a payout with nothing staked is refused", {1000, BetType::Gold, {}, 0, "", 2}, {{2000, BetType::Gold, 0}}, 50000, 100},
        {"another currency is taken as the room's", {1000, BetType::Gold, {}, 0, "", 2}, {{-1000, BetType::Crystal, -1000}}, 49000, 100},
        {"a stake the wallet cannot pay is not taken", {90000, BetType::Gold, {}, 0, "", 2}, {{-90000, BetType::Gold, 0}, {90000, BetType::Gold, 0}}, 50000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::SetInt("Gold", 50000);
        engine::Prefs::SetInt("TotalCrystal", 100);
        GoldInapp::gold = 50000;
        GoldInapp::crystal = 100;
        // Opens a fresh room for each row. The marks of a stake taken and paid must not survive
        // it, or the first charge of the next row would be refused as a second one.
        PvPGameManager::BeginRoom(c.room);
        for (const Step& s : c.steps) EXPECT_EQ(PvPGameManager::ApplyStake(s.amount, s.type), s.moved) << s.amount;
        EXPECT_EQ(engine::Prefs::GetInt("Gold"), c.gold);
        EXPECT_EQ(engine::Prefs::GetInt("TotalCrystal"), c.crystal);
    }
}

// A waiting room with its slots, built in code.
class RoomSlotsTest : public EngineTest {
protected:
    RoomManager* room = nullptr;
    std::vector<PvPPlayerProfile*> slots;
    // Wires everything first and calls OnCreate last, so the room finds its slots, labels and
    // buttons in place when it sets itself up.
    void Make(int players) {
        engine::SceneObject* go = engine::World::Instance().CreateObject("Room", nullptr, false);
        room = go->AddComponent<RoomManager>();
        for (int i = 0; i < players; ++i) {
            auto* slot = engine::SceneObject::Create("Slot")->AddComponent<PvPPlayerProfile>();
            slot->nickname = engine::SceneObject::Create("Name")->AddComponent<engine::Text>();
            slot->avata = engine::SceneObject::Create("Ship")->AddComponent<engine::Image>();
            room->playerProfiles.push_back(slot);
            // The same pointers as in the room's own list, in the same order, so slots[1] is the
            // slot that shows the second entry.
            slots.push_back(slot);
        }
        for (const char* name : {"WinPoint", "LosePoint", "BetAmount"}) {
            auto* t = engine::SceneObject::Create(name)->AddComponent<engine::Text>();
            // A visible starting text, so that a blank label later proves the room cleared it and
            // not that it was never written.
            t->SetText("unchanged");
            (std::string(name) == "WinPoint" ? room->winPoint : std::string(name) == "LosePoint" ? room->losePoint : room->betAmount) = t;
        }
        room->leaveButton = engine::SceneObject::Create("Leave");
        room->betAmoutObj = engine::SceneObject::Create("Stake");
        room->OnCreate();
    }
    static PvPPlayerData Player(const char* name, int points) {
        PvPPlayerData d = Rec(0, 0, 0);
        d.name = name;
        d.pvpPoint = points;
        d.id = std::string(name) + "-id";
        // Differs from the 1 that Rec sets, which lets the avatar check tell the player's own ship
        // from a default.
        d.ownedShip = 7;
        return d;
    }
};

// The room is filled and then loses a player, because the lock has to work both ways: the leave
// button goes when the last slot fills and returns when one empties.
TEST_F(RoomSlotsTest, AFullTwoSlotRoomLocksItsLeaveButtonAndPreviewsItsPoints) {
    Make(2);
    engine::Prefs::SetInt("RankPoint", 300);
    room->OnSomePlayerDataChangeEvent({Player("Vega", 1500), Player("Me", 300)}, DataIn::Room);
    EXPECT_EQ(slots[0]->nickname->text, "Vega");
    EXPECT_EQ(slots[0]->avata->sprite, "pvp_avatar_7_0") << "the ship in the skin it is flown in";
    EXPECT_FALSE(room->leaveButton->activeSelf());
    EXPECT_FALSE(RoomManager::isCanLeaveRoom);
    EXPECT_FALSE(room->betAmoutObj->activeSelf());
    EXPECT_GT(RoomManager::winPointEnd, 0);
    EXPECT_GT(RoomManager::losePointEnd, 0);
    room->OnSomePlayerDataChangeEvent({std::nullopt, Player("Me", 300)}, DataIn::Room);
    EXPECT_EQ(slots[0]->nickname->text, "...");
    // An empty slot goes back to its waiting look, three dots and a moving avatar, instead of
    // keeping the player who left.
    EXPECT_TRUE(slots[0]->mAvatarAnimateEnable);
    EXPECT_TRUE(room->leaveButton->activeSelf());
    EXPECT_EQ(room->winPoint->text, "");
    EXPECT_EQ(room->betAmount->text, "");
}

// The fourth entry is the player, so the preview is worked out from the other three. Their points
// lie far apart (60, 300, 8000), so leaving one out or counting the player in would be likely to
// show.
TEST_F(RoomSlotsTest, AFourSlotRoomPreviewsWithItsFirstThreeEntries) {
    Make(4);
    engine::Prefs::SetInt("RankPoint", 300);
    room->OnSomePlayerDataChangeEvent({Player("A", 60), Player("B", 300), Player("C", 8000), Player("Me", 300)}, DataIn::Room);
    CPRange r = RoomManager::CalcCPRange();
    EXPECT_EQ(RoomManager::winPointEnd, PVPPointCalculator::GetPVP4WinPoint(r, {60, 300, 8000}));
    EXPECT_EQ(RoomManager::losePointEnd, PVPPointCalculator::GetPVP4LosePoint(r, {60, 300, 8000}));
    EXPECT_FALSE(room->leaveButton->activeSelf());
    // The gap stays in its place in the list, so the second slot empties and the others do not
    // move up.
    room->OnSomePlayerDataChangeEvent({Player("A", 60), std::nullopt, Player("C", 8000), Player("Me", 300)}, DataIn::Room);
    EXPECT_EQ(slots[1]->nickname->text, "...");
    EXPECT_TRUE(room->leaveButton->activeSelf());
    // Ship numbers outside the known ones, here 8 and -1, answer 0.
    EXPECT_EQ(RoomManager::GetSkillSpaceShip(8), 0);
    EXPECT_EQ(RoomManager::GetSkillSpaceShip(-1), 0);
}

// With nothing bought the answer is 3. Ships 5 and 6 are not owned in the second check, so the
// search must not stop at the first gap after ship 4.
TEST_F(RoomSlotsTest, ThePlayerEntersWithTheHighestShipOwnedFromFourUp) {
    EXPECT_EQ(RoomManager::HighestOwnedShip(), 3);
    engine::Prefs::SetInt("SpaceShip4", 1);
    engine::Prefs::SetInt("SpaceShip7", 1);
    EXPECT_EQ(RoomManager::HighestOwnedShip(), 7);
    ItemManager::isPvpFullSkill = true;
    EXPECT_EQ(RoomManager::CalcCPRange(), CPRange::Range_6);
    // The flag is static and would otherwise reach the tests that run after this one.
    ItemManager::isPvpFullSkill = false;
}

} // namespace
