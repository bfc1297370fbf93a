// Versus matches played headless through the real scenes against the local room service: the
// waiting room fills with computer opponents, the match scene plays the room's list of waves with
// the finger, the match's rules decide the result, and the stake and the rank points move once.
// A room nobody joins gives the stake back.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/LevelManager.h"
#include "battle/PvPGameManager.h"
#include "core/DialogConfirm.h"
#include "online/LocalRoomService.h"
#include "online/PvPLevelGenerator.h"
#include "online/RoomManager.h"
#include "online/TavPvPLeaderBoard.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using Phase = LocalRoomService::Phase;
using State = GameManager::State;

std::string SceneName() { return engine::SceneLoader::Instance().ActiveScene().name(); }

int Pref(const char* key) { return engine::Prefs::GetInt(key, 0); }

// A player who can afford the stakes, with some rank points.
void Player(int gold, int crystals, int points) {
    engine::Prefs::SetInt("Gold", gold);
    engine::Prefs::SetInt("TotalCrystal", crystals);
    GoldInapp::gold = gold;
    GoldInapp::crystal = crystals;
    engine::Prefs::SetInt("Level", 20);
    engine::Prefs::SetInt("RankPoint", points);
    engine::Prefs::SetString("NameUser", "Tester");
}

LocalRoomService& Service() { return *LocalRoomService::Instance(); }

struct Match {
    const char* what;
    PvPGameConfig room;
    const char* scene;
    State won, lost;
};

TEST(PvPMatch, OneAgainstOneAndOneAgainstThreeArePlayedToAResultThatMovesStakeAndPointsOnce) {
    for (const Match& m : {Match{"1v1 for 3,000 gold", {3000, BetType::Gold, {}, 0, "", 2}, "MultiPlayerGame", State::WinMulti, State::LoseMulti},
                           Match{"1v3 for 2 crystals", {2, BetType::Crystal, {}, 0, "", 4}, "4PlayerGame", State::Win4Pvp, State::Lose4PvP}}) {
        SCOPED_TRACE(m.what);
        e2e::LevelRun run(NR_SOURCE_DIR "/resources");
        Player(50000, 50, 300);
        const bool crystals = m.room.betType == BetType::Crystal;
        const int before = crystals ? 50 : 50000;
        auto balance = [&] { return Pref(crystals ? "TotalCrystal" : "Gold"); };

        RoomManager::Enter(m.room);
        ASSERT_TRUE(run.RunUntil([&] { return Service().phase() == Phase::Waiting; }, 10)) << "the waiting room never opened";
        EXPECT_EQ(SceneName(), RoomManager::SceneFor(m.room.maxPlayer));
        EXPECT_EQ(balance(), before - m.room.bet) << "the stake is taken as the room opens";
        ASSERT_TRUE(run.RunUntil([&] { return SceneName() == m.scene && Service().phase() == Phase::Playing; }, 30))
            << "the match never started";
        // Everyone plays the room's one list, the same the generator holds.
        EXPECT_EQ(PvPLevelGenerator::Instance()->Levels().size(), 48u);
        EXPECT_EQ(PvPGameManager::playerData.life, m.room.maxPlayer == 2 ? 3 : 1);
        const int win = RoomManager::winPointEnd, lose = RoomManager::losePointEnd;
        EXPECT_GT(win, 0);
        EXPECT_GT(lose, 0);

        // Pickups change the wallet during the match; the stake moves in the frame the match ends.
        run.fingerDown = true;
        int beforeResult = balance();
        ASSERT_TRUE(run.RunUntil([&] {
            if (Service().phase() == Phase::Over) return true;
            beforeResult = balance();
            return false;
        }, 420)) << "the match never ended";
        const int payout = balance() - beforeResult;
        run.RunUntil([] { return false; }, 2);
        bool won = GameManager::state == m.won;
        ASSERT_TRUE(won || GameManager::state == m.lost) << "state " << static_cast<int>(GameManager::state);
        PvPGameManager* match = PvPGameManager::Instance();
        ASSERT_NE(match, nullptr);
        EXPECT_TRUE((won ? match->dialogWinMulti : match->dialogLoseMulti)->activeSelf());
        EXPECT_FALSE((won ? match->dialogLoseMulti : match->dialogWinMulti)->activeSelf());
        // Paid or lost once, and the points moved by the room's preview.
        EXPECT_EQ(payout, won ? m.room.bet * m.room.maxPlayer : 0) << "after " << Service().MatchTime() << " s";
        EXPECT_TRUE(PvPGameManager::stakeCharged);
        EXPECT_EQ(PvPGameManager::stakeReturned, won);
        EXPECT_EQ(Pref("RankPoint"), won ? 300 + win : std::max(0, 300 - lose));
        // The versus board shows the points the match left, on the board of the badge they give.
        PvPRankUser onBoard;
        PvPRankUser me = TavPvPLeaderBoard::LocalRankUser();
        TavPvPLeaderBoard::Instance()->ReadPvPLeaderboard(me, false, false, nullptr);
        TavPvPLeaderBoard::Instance()->ReadOwnerInfo(me, false, [&onBoard](const PvPRankUser& u) { onBoard = u; });
        EXPECT_EQ(onBoard.pvpPoint, Pref("RankPoint"));
        EXPECT_GT(onBoard.rank, 0);
        EXPECT_EQ(Pref(won ? (m.room.maxPlayer == 2 ? "WinMulti2" : "WinMulti4") : (m.room.maxPlayer == 2 ? "LoseMulti2" : "LoseMulti4")), 1);
        int settled = balance();
        run.RunUntil([] { return false; }, 5);
        EXPECT_EQ(balance(), settled) << "nothing moves after the result";
        if (m.room.maxPlayer == 2) {
            EXPECT_NE(engine::Prefs::GetString("lastOpponent").find("opponents"), std::string::npos);
        }
    }
}

TEST(PvPMatch, ARoomNobodyJoinsReturnsTheStakeAndSaysSo) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    Player(50000, 50, 0);
    LocalRoomService::opponentsAvailable = false;
    RoomManager::Enter({1000, BetType::Gold, {}, 0, "", 2});
    ASSERT_TRUE(run.RunUntil([&] { return Service().phase() == Phase::Waiting; }, 10));
    EXPECT_EQ(Pref("Gold"), 49000);
    ASSERT_TRUE(run.RunUntil([&] { return Service().phase() == Phase::Over; }, LocalRoomService::QUICK_JOIN_TIME_OUT + 5));
    EXPECT_EQ(Pref("Gold"), 50000) << "the stake came back";
    DialogConfirm* message = DialogConfirm::Instance();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->object()->activeInHierarchy());
    run.RunUntil([] { return false; }, 3);
    EXPECT_EQ(Pref("Gold"), 50000) << "returned once";
    EXPECT_EQ(Pref("RankPoint"), 0);
    LocalRoomService::opponentsAvailable = true;
}

} // namespace
