/*
 * Exercises ItemManager, the persistent store object that loads counters from preferences at start
 * and then steps once per second of game time. Tests usually write preferences, start the store,
 * run frames or call a method, and compare both the preference and the member that mirrors it. The
 * order matters, because start-up applies defaults, one-time corrections and VIP grants to
 * whatever is stored by then. Cloud saves are observed through a counting transport, which has to
 * be in place before the period runs out. Static members and the engine's clock settings are
 * shared by all the tests, so some are put back by hand.
 */
#include "state/StateTest.h"
#include "helpers/LogCapture.h"

#include "state/ScrambledNumber.h"

#include "hangar/ships/CardCatalogue.h"

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

#include <functional>

using engine::Prefs;

namespace {

class ItemManagerTest : public StateTest {
protected:
    // Runs frames until the store's one-second step has come round n times (a step takes a
    // little over 60 frames: the overshoot of the last frame is dropped).
    static void Ticks(ItemManager* store, int n) {
        for (int i = 0; i < n; ++i) {
            float before;
            // sec grows with each frame until the step takes a second off it, so the first frame
            // on which it fails to grow is the one that stepped. A sec that did not move at all
            // would end the loop as well, so this helper cannot measure a paused game.
            do {
                before = store->sec;
                Frames(1);
            } while (store->sec <= before);
        }
    }
};

// A transport that only counts what it is asked to send.
struct CountingTransport : SaveTransport {
    int sends = 0;
    void Send(const SyncData&, SyncType, const std::string&, std::function<void(bool)> cb) override {
        ++sends;
        // Reports success before Send returns, so a save is complete within the same frame and the
        // tests need no waiting.
        cb(true);
    }
    // Never calls back, so a load started through this transport gets no result.
    void Load(SyncType, const std::string&, SysnDataResult, float) override {}
};

// Lets the periodic save reach the transport: online, and this install's checks have run.
std::shared_ptr<CountingTransport> ArmCloudSave() {
    auto transport = std::make_shared<CountingTransport>();
    // The test keeps its own shared pointer to the same object, so it can read the count after the
    // saves.
    SavedGameManager::SetTransport(transport);
    Prefs::SetInt("firstOpen", 0);
    Prefs::SetInt("sysnSuccess", 1);
    return transport;
}

TEST_F(ItemManagerTest, FirstStartOnEmptyStoreWritesTheStartDefaults) {
    ItemManager* store = StartStore();
    EXPECT_EQ(Prefs::GetInt("tryNowUser"), 1);
    EXPECT_EQ(Prefs::GetInt("Level"), 1); // tutorial not passed
    EXPECT_EQ(Prefs::GetString("buildVersion"), "6.18");
    for (const char* ship : {"SpaceShip1", "SpaceShip2", "SpaceShip3"}) EXPECT_EQ(Prefs::GetInt(ship), 1) << ship;
    EXPECT_FALSE(Prefs::HasKey("SpaceShip4"));
    EXPECT_EQ(store->GetSuperWingUsing(), 1);
    EXPECT_EQ(Prefs::GetInt("vipUpdate1"), 1);
    // The fallback of -1 proves that 0 was really written, and does not just stand for a missing
    // key.
    EXPECT_EQ(Prefs::GetInt("Vip", -1), 0);
    // VIP level 0 earns no reward, so start-up must not leave a mark even for level 1.
    EXPECT_FALSE(Prefs::HasKey("CollectVip1"));
    EXPECT_EQ(Prefs::GetInt("CombatPower", -1), 30000) << "three ships of 10,000, seven more counted alike, no card";
    EXPECT_EQ(store->secSaveData, 1800);
    EXPECT_TRUE(store->object()->scene() == &engine::World::Instance().PersistentScene());
}

TEST_F(ItemManagerTest, PassedTutorialKeepsTheLevel) {
    // Without this flag start-up puts Level back to 1, as on an empty store. Other tests here that
    // need a higher level at start set it for the same reason.
    Prefs::SetInt("firstTutorialPass", 1);
    Prefs::SetInt("Level", 9);
    StartStore();
    EXPECT_EQ(Prefs::GetInt("Level"), 9);
}

TEST_F(ItemManagerTest, OneSecondTickCountsDownTheFreeSpinAndTheSavePeriod) {
    Prefs::SetInt("SecFreeSpinNew", 2);
    Prefs::SetInt("SaveDataDuraction", 100);
    ItemManager* store = StartStore();
    ASSERT_EQ(store->secFreeSpin, 2);
    Ticks(store, 1);
    EXPECT_EQ(store->secFreeSpin, 1);
    EXPECT_EQ(store->secSaveData, 99);
    EXPECT_EQ(Prefs::GetInt("SecFreeSpinNew"), 1);
    // One second was left, so the first of these three steps reaches 0 and the other two must not
    // go below it. The save period takes all of them: 99 - 3 = 96.
    Ticks(store, 3);
    EXPECT_EQ(store->secFreeSpin, 0); // floored
    EXPECT_EQ(Prefs::GetInt("SecFreeSpinNew", -1), 0);
    EXPECT_EQ(store->secSaveData, 96);

    // The tick follows game time: nothing moves while the game is paused.
    engine::Time::SetTimeScale(0);
    // More than enough frames for a step at normal speed. Ticks is no use here, since it relies on
    // sec moving.
    Frames(120);
    EXPECT_EQ(store->secSaveData, 96);
    // The scale belongs to the engine, not to the store, so a 0 left behind would also freeze
    // tests that wait for a tick.
    engine::Time::SetTimeScale(1);
}

TEST_F(ItemManagerTest, GlobalAudioPauseFollowsTheFlagEveryFrame) {
    StartStore();
    ItemManager::pausAudioListener = true;
    // The flag is copied to the listener during a frame, so setting it has no effect until one has
    // run.
    Frames(1);
    EXPECT_TRUE(engine::AudioListener::pause());
    ItemManager::pausAudioListener = false;
    Frames(1);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(ItemManagerTest, CloudSaveRunsWhenThePeriodEndsAndThePeriodRestarts) {
    auto transport = ArmCloudSave();
    Prefs::SetInt("SaveDataDuraction", 3);
    ItemManager* store = StartStore();
    // Two steps take the period from 3 to 1, which is still too early. The third reaches 0, sends,
    // and starts again at 1800.
    Ticks(store, 2);
    EXPECT_EQ(transport->sends, 0);
    EXPECT_EQ(store->secSaveData, 1);
    // Created after the first two steps, so the log lines checked are those around the save
    // itself.
    LogCapture log;
    Ticks(store, 1);
    EXPECT_EQ(transport->sends, 1); // the device copy
    EXPECT_EQ(store->secSaveData, 1800);
    // A routine save, not a fault.
    EXPECT_TRUE(log.Has("[info]", "SendSyncData"));
    EXPECT_FALSE(log.Has("[error]", "SendSyncData"));
    // The period now runs from 1800 to 1795, so a second send here would mean that it had not
    // restarted.
    Ticks(store, 5);
    EXPECT_EQ(transport->sends, 1);
}

TEST_F(ItemManagerTest, FirstCloudSaveComes1800TicksAfterAFirstStart) {
    auto transport = ArmCloudSave();
    ItemManager* store = StartStore();
    // Leaves exactly one second of the default period, so a save that came one step early or late
    // would be noticed.
    Ticks(store, 1799);
    EXPECT_EQ(transport->sends, 0);
    Ticks(store, 1);
    EXPECT_EQ(transport->sends, 1);
}

TEST_F(ItemManagerTest, DamagedSavePeriodCannotStopTheCloudSave) {
    // 0 and -7 are not usable as a remaining time, and 5000 is longer than a full period. All
    // three are replaced by 1800.
    for (int stored : {0, -7, 5000}) {
        Prefs::SetInt("SaveDataDuraction", stored);
        auto* store = engine::SceneObject::Create("store")->AddComponent<ItemManager>();
        Frames(1);
        EXPECT_EQ(store->secSaveData, 1800) << stored;
        // Removes this store before the next pass, or the new one would step aside for it.
        // Whatever the old store saves on the way out is overwritten by the next SetInt.
        engine::World::Instance().Reset();
    }
}

TEST_F(ItemManagerTest, RemainingSavePeriodIsKeptWhenTheStoreGoes) {
    Prefs::SetInt("SaveDataDuraction", 50);
    // Ten steps from 50 leave 40, the value that has to be in the preferences once the world is
    // gone.
    Ticks(StartStore(), 10);
    engine::World::Instance().Reset(); // quit
    EXPECT_EQ(Prefs::GetInt("SaveDataDuraction"), 40);
}

TEST_F(ItemManagerTest, SecondStoreStepsAsideForTheFirst) {
    ItemManager* first = StartStore();
    // A Ref turns false when its object is destroyed, which a raw pointer cannot show. That makes
    // the check after the two frames possible.
    engine::Ref<ItemManager> second = engine::SceneObject::Create("again")->AddComponent<ItemManager>();
    Frames(2);
    EXPECT_EQ(ItemManager::Instance(), first);
    EXPECT_FALSE(second);
}

struct VipCase {
    int points;
    int level;
};

TEST_F(ItemManagerTest, VipIsRecomputedOnceFromThePoints) {
    // The pairs sit at the edges of the levels: 19 points still give 4 and 20 give 5, 1999 give 11
    // and 2000 give 12. Beyond that the level stays at 12.
    for (VipCase c : {VipCase{0, 0}, {1, 1}, {4, 2}, {19, 4}, {20, 5}, {1999, 11}, {2000, 12}, {900000, 12}})
        EXPECT_EQ(ItemManager::VipLevelForPoints(c.points), c.level) << c.points;

    // Stored before the start, because the one recomputation happens there, while vipUpdate1 is
    // not yet set.
    Prefs::SetInt("PointVip", 19);
    ItemManager* store = StartStore();
    EXPECT_EQ(ItemManager::vip, 4);
    EXPECT_EQ(Prefs::GetInt("Vip"), 4);
    for (int level = 1; level <= 12; ++level)
        EXPECT_EQ(Prefs::GetInt("CollectVip" + std::to_string(level)), level <= 4 ? 1 : 0) << level;

    // A later start does not recompute.
    Prefs::SetInt("PointVip", 2000);
    // 2000 points would mean level 12, but the first start has recorded vipUpdate1, so this call
    // leaves level 4 alone.
    store->CheckVipForUpdateOnly();
    EXPECT_EQ(Prefs::GetInt("Vip"), 4);
}

TEST_F(ItemManagerTest, SetVipMarksRewardsOnlyWhereNoneIsRecorded) {
    ItemManager* store = StartStore();
    Prefs::SetInt("CollectVip2", 2); // already collected
    // Rewards 1 and 3 have no record and become 1. Reward 2 holds 2, and writing 1 over it would
    // offer a collected reward again.
    store->SetVip(3, 12);
    EXPECT_EQ(Prefs::GetInt("CollectVip1"), 1);
    EXPECT_EQ(Prefs::GetInt("CollectVip2"), 2);
    EXPECT_EQ(Prefs::GetInt("CollectVip3"), 1);
    EXPECT_FALSE(Prefs::HasKey("CollectVip4"));
}

TEST_F(ItemManagerTest, VipGrantsAndCrystalCapsAtStart) {
    Prefs::SetInt("Vip", 7);
    // Marks the recomputation as done. Otherwise start-up would derive the level from the missing
    // points and replace 7 with 0.
    Prefs::SetInt("vipUpdate1", 1);
    // The caps are static, so the test measures the change from the value found here and does not
    // assume a fixed start.
    int before = SyncDataUtil::maxValueCr[0];
    StartStore();
    EXPECT_EQ(Prefs::GetInt("CardSnowBullet"), 1);
    EXPECT_EQ(Prefs::GetInt("CardSheildTime"), 1);
    EXPECT_EQ(SyncDataUtil::maxValueCr[0], before + 1);
    // The start-up running again does not raise the caps twice.
    SyncDataUtil::RaiseCrystalCapsForVip();
    EXPECT_EQ(SyncDataUtil::maxValueCr[0], before + 1);
}

TEST_F(ItemManagerTest, HalloweenDaysAreInclusive) {
    // Read as DateTime ticks these are noon on 15 and 16 October and on 7 and 8 November 2024. The
    // first and last Halloween days are thus each tested next to the day outside them.
    struct Day { int64_t ticks; bool halloween; };
    for (Day d : {Day{638645904000000000, false}, {638646768000000000, true}, {638665776000000000, true},
                  {638666640000000000, false}}) {
        // The tick value is copied into the lambda, because the clock may still be asked after
        // this pass's d is gone.
        engine::DateTime::SetClockOverride([t = d.ticks] { return t; });
        ItemManager::isHalloween = false;
        // The previous pass's store has to go first: the flag is worked out when a store starts,
        // and a second store would step aside.
        engine::World::Instance().Reset();
        engine::SceneObject::Create("store")->AddComponent<ItemManager>();
        Frames(1);
        EXPECT_EQ(ItemManager::isHalloween, d.halloween) << engine::DateTime::Now().DayOfYear();
    }
}

TEST_F(ItemManagerTest, StarterPacksAdvanceAfterFourShows) {
    ItemManager* store = StartStore();
    EXPECT_EQ(store->GetCurrentStartPack(), 1);
    for (int shown = 0; shown < 4; ++shown) {
        store->SetShowStartPack();
        EXPECT_EQ(store->GetShowStartPack(), shown + 1);
    }
    // The fifth call does not count to 5: it sets the counter back to 0 and moves on from pack 1
    // to pack 2.
    store->SetShowStartPack();
    EXPECT_EQ(store->GetShowStartPack(), 0);
    EXPECT_EQ(store->GetCurrentStartPack(), 2);
}

TEST_F(ItemManagerTest, AllStarterPacksBoughtMarkThePass) {
    for (int n = 1; n <= 4; ++n) Prefs::SetInt("StartPackNew" + std::to_string(n), 1);
    // The unnumbered key is separate from the four numbered ones and is set as well before
    // start-up decides on the pass.
    Prefs::SetInt("StartPackNew", 1);
    StartStore();
    EXPECT_EQ(Prefs::GetInt("Pass3Days"), 1);
}

TEST_F(ItemManagerTest, WeeklyChainsStopAtTheirEnds) {
    ItemManager* store = StartStore();
    Prefs::SetInt("CurrentWeekyQuest", 12);
    // With false the chain moves on by one but holds at its last step, 12. With true it goes back
    // to 1 from wherever it is.
    store->SetCurrentWeekyQuest(false);
    EXPECT_EQ(store->GetCurrentWeekyQuest(), 12);
    store->SetCurrentWeekyQuest(true);
    EXPECT_EQ(store->GetCurrentWeekyQuest(), 1);
    Prefs::SetInt("CurrentWeek", 10);
    store->SetCurrentWeek(false);
    EXPECT_EQ(store->GetCurrentWeek(), 10);
    store->SetItemWeekyQuest(3);
    // The setter adds to the stored count, so 3 and then 2 give 5. An argument of 0 is special and
    // clears the count.
    store->SetItemWeekyQuest(2);
    EXPECT_EQ(store->GetItemWeekyQuest(), 5);
    store->SetItemWeekyQuest(0);
    EXPECT_EQ(store->GetItemWeekyQuest(), 0);
}

TEST_F(ItemManagerTest, NewQuestWeekStartsWhenTheOldOneIsOver) {
    ItemManager* store = StartStore();
    // Read once and compared for equality below, which works only if the clock stands still during
    // the test.
    engine::DateTime now = engine::DateTime::Now();
    Prefs::SetInt("CurrentWeek", 10);
    Prefs::SetInt("CurrentWeekyQuest", 7);
    Prefs::SetInt("ItemWeekyQuest", 4);
    // A deadline one second in the past is enough to end the week.
    ItemManager::WriteTimestamp("TimeWeekyQuest", now.AddSeconds(-1));
    store->UpdateTimeWeekyQuest();
    // 604800 seconds are seven days, counted from now. Counting from the old deadline would end
    // the new week one second earlier.
    EXPECT_EQ(ItemManager::ReadTimestamp("TimeWeekyQuest", {}), now.AddSeconds(604800));
    EXPECT_EQ(ItemManager::timeRemainQuest, now.AddSeconds(604800));
    EXPECT_EQ(store->GetCurrentWeekyQuest(), 1);
    EXPECT_EQ(ItemManager::ReadTimestamp("TimeWaittingQuest", {}), now);
    EXPECT_EQ(ItemManager::ReadTimestamp("CountDownWeekyQuest", {}), now); // step 1 waits 0 s
    EXPECT_EQ(store->GetCurrentWeek(), 1);                                 // 10 wraps to 1
    EXPECT_EQ(store->GetItemWeekyQuest(), 0);

    // Within the week nothing changes but the countdown.
    Prefs::SetInt("ItemWeekyQuest", 2);
    // The deadline now lies ahead, so the count of 2 survives. The clock has not moved, so the
    // countdown shows the whole week.
    store->UpdateTimeWeekyQuest();
    EXPECT_EQ(store->GetItemWeekyQuest(), 2);
    EXPECT_EQ(ItemManager::countDownWeekyQuest, engine::TimeSpan::FromSeconds(604800));
}

TEST_F(ItemManagerTest, StoreStartsTheQuestClockFromLevelFour) {
    Prefs::SetInt("firstTutorialPass", 1);
    Prefs::SetInt("Level", 4);
    StartStore();
    EXPECT_TRUE(Prefs::HasKey("TimeWeekyQuest"));
    // CurrentWeek was absent and reads as 0, so opening the first quest week moves it to 1.
    EXPECT_EQ(Prefs::GetInt("CurrentWeek"), 1);
}

TEST_F(ItemManagerTest, WinPercentage) {
    ItemManager* store = StartStore();
    // No games played gives 0, where a plain division would have a total of 0 below the line.
    EXPECT_EQ(store->GetWLPercent(2), 0);
    Prefs::SetInt("WinMulti2", 3);
    Prefs::SetInt("LoseMulti2", 1);
    // 3 wins out of 3 + 1 games make 75 percent.
    EXPECT_EQ(store->GetWLPercent(2), 75);
    Prefs::SetInt("WinMulti4", 2);
    Prefs::SetInt("LoseMulti4", -2); // damaged counts never divide by zero
    EXPECT_EQ(store->GetWLPercent(4), 0);
    // Two billion fits in 32 bits, but a hundred times as much does not, so the percentage has to
    // be worked out in a wider type.
    Prefs::SetInt("WinMulti4", 2000000000);
    Prefs::SetInt("LoseMulti4", 0);
    EXPECT_EQ(store->GetWLPercent(4), 100);
}

TEST_F(ItemManagerTest, BossLevelFixRunsOnce) {
    ItemManager* store = StartStore();
    Prefs::SetInt("Level", 11);
    store->UpdateValueBoss();
    EXPECT_EQ(Prefs::GetInt("LevelBoss"), 8);
    EXPECT_EQ(Prefs::GetInt("LevelBossSee"), 8);
    EXPECT_EQ(ItemManager::lvBoss, 8);
    // A second calculation from level 30 would show as a changed LevelBoss. It stays at 8 because
    // the correction has already run.
    Prefs::SetInt("Level", 30);
    store->UpdateValueBoss();
    EXPECT_EQ(Prefs::GetInt("LevelBoss"), 8);
}

TEST_F(ItemManagerTest, LevelFixOf128) {
    Prefs::SetInt("firstTutorialPass", 1);
    Prefs::SetInt("Level", 128);
    // Level 128 is stored as passed although the player still stands on it. Start-up moves on to
    // 129 and enters that level with a pass value of 0.
    Prefs::SetInt("PassCampaign128", 2);
    StartStore();
    EXPECT_EQ(Prefs::GetInt("Level"), 129);
    EXPECT_EQ(Prefs::GetInt("PassCampaign129", -1), 0);
    EXPECT_EQ(Prefs::GetInt("UpdateLV129"), 1);
}

TEST_F(ItemManagerTest, BoosterStocksAreFlooredExceptPower) {
    ItemManager* store = StartStore();
    ItemManager::numPower = ItemManager::numSuper = ItemManager::numLife = -3;
    ItemManager::numBoom = ItemManager::numShield = -1;
    // With false the static count is written to the preferences, and with true it is read back
    // from them, as the NumBoom check at the end does.
    store->UpdateNumPower(false);
    store->UpdateNumSuper(false);
    store->UpdateNumLife(false);
    store->UpdateNumBoom(false);
    store->UpdateNumShield(false);
    // Power is the one stock of the five that keeps its negative value. The other four are stored
    // as 0.
    EXPECT_EQ(Prefs::GetInt("NumPower"), -3);
    for (const char* key : {"NumSuper", "NumLife", "NumBoom", "NumShield"}) EXPECT_EQ(Prefs::GetInt(key, -9), 0) << key;
    Prefs::SetInt("NumBoom", 6);
    store->UpdateNumBoom(true);
    EXPECT_EQ(ItemManager::numBoom, 6);
}

TEST_F(ItemManagerTest, ControlModeToggles) {
    ItemManager* store = StartStore();
    EXPECT_FALSE(ItemManager::isDrag);
    store->ChangeDrag();
    EXPECT_TRUE(ItemManager::isDrag);
    // The mode is kept under IsTouch as 1 or 0, and each call flips both the member and the key.
    EXPECT_EQ(Prefs::GetInt("IsTouch"), 1);
    store->ChangeDrag();
    EXPECT_EQ(Prefs::GetInt("IsTouch", -1), 0);
    store->ChangePositionDrag();
    EXPECT_TRUE(ItemManager::isBottom);
}

// Each counter's key and default, read back through the store.
TEST_F(ItemManagerTest, CounterKeysAndDefaults) {
    ItemManager* s = StartStore();
    // One row per counter. absent is what the getter returns while the key is missing, and
    // afterSet is the value expected after a single call of the setter from that state.
    struct Row {
        const char* key;
        int absent;
        std::function<int()> get;
        std::function<void()> set; // one step of the setter
        int afterSet;
    };
    // The lambdas hold s by reference and touch the store when called, not when the table is
    // built. Rows must not share a key, or a later one would no longer find its key absent.
    std::vector<Row> rows = {
        {"ShowStartPack", 0, [&] { return s->GetShowStartPack(); }, [&] { s->SetShowStartPack(); }, 1},
        {"CurrentStartPack", 1, [&] { return s->GetCurrentStartPack(); }, [&] { s->SetCurrentStartPack(); }, 2},
        {"TimeReceiveCrystal", 0, [&] { return s->GetTimeReceiveCrystal(); }, [&] { s->SetTimeReceiveCrystal(5); }, 5},
        {"DayPlayed", 0, [&] { return s->GetDayPlayed(); }, [&] { s->SetDayPlayed(); }, 1},
        {"CurrentSaleItem3", 0, [&] { return s->GetDaySaleItem(3); }, [&] { s->SetDaySaleItem(3, 4); }, 4},
        {"PassLevelSpecial2", 0, [&] { return s->GetPassLevelSpecial(2); }, [&] { s->SetPassLevelSpecial(2); }, 1},
        {"PassSkinSpecial2", 0, [&] { return s->GetPassSkinSpecial(2); }, [&] { s->SetPassSkinSpecial(2); }, 1},
        {"CurrentWeekyQuest", 1, [&] { return s->GetCurrentWeekyQuest(); }, [&] { s->SetCurrentWeekyQuest(false); }, 2},
        {"CurrentWeek", 0, [&] { return s->GetCurrentWeek(); }, [&] { s->SetCurrentWeek(false); }, 1},
        {"WaitingQuest", 0, [&] { return s->GetWaittingQuest(); }, [&] { s->SetWaitingQuest(7); }, 7},
        {"MiniShip4", 0, [&] { return s->GetMiniShip(4); }, [&] { s->SetMiniShip(4); }, 1},
        {"PowerMiniShip4", 0, [&] { return s->GetPowerMiniShip(4); }, [&] { s->SetPowerMiniShip(4); }, 1},
        {"CountShowSub2", 0, [&] { return s->GetCountShowSub(2); }, [&] { s->SetCountShowSub(2, 3); }, 3},
        {"CountViewRewardedVideo", 0, [&] { return s->GetCountVideoReward(); }, [&] { s->SetCountVideoReward(); }, 1},
        {"CountClickRewardedVideo", 0, [&] { return s->GetCountClickVideoReward(); }, [&] { s->SetCountClickVideoReward(); }, 1},
        {"CountOpenRewardedVideo", 0, [&] { return s->GetOpenVideoReward(); }, [&] { s->SetOpenVideoReward(); }, 1},
        {"RewardPVPRank5", 0, [&] { return s->GetRewardPVPRank(5); }, [&] { s->SetRewardPVPRank(5); }, 1},
        {"arenaWinCount", 0, [&] { return s->GetArenaWin(); }, [&] { s->SetArenaWin(2); }, 2},
        {"arenaHeartCount", 3, [&] { return s->GetArenaRemainHeart(); }, [&] { s->SetArenaRemainHeart(1); }, 1},
        {"ButtonHaveNotice6", 1, [&] { return s->GetButtonHaveNotice(6); }, [&] { s->CheckButtonHaveNotice(6, true); }, 2},
        {"SeenNewShip6", 0, [&] { return s->GetSeenNewShip(6); }, [&] { s->SetSeenNewShip(6); }, 1},
        {"NumSpaceship5", 0, [&] { return Prefs::GetInt("NumSpaceship5"); }, [&] { s->AddNumSpaceShip(5, 2); }, 2},
    };
    for (const Row& r : rows) {
        // Also proves that start-up has not written the key, so the value read next is the
        // getter's own default.
        EXPECT_FALSE(Prefs::HasKey(r.key)) << r.key;
        EXPECT_EQ(r.get(), r.absent) << r.key;
        r.set();
        // Reads the raw key as well as the getter, so a getter and setter that agree on a wrong
        // key are still caught.
        EXPECT_EQ(Prefs::GetInt(r.key), r.afterSet) << r.key;
        EXPECT_EQ(r.get(), r.afterSet) << r.key;
    }
    s->CheckButtonHaveNotice(6, false);
    EXPECT_EQ(s->GetButtonHaveNotice(6), 0);
}

TEST_F(ItemManagerTest, ScrambledCountsRoundTripAndNeverThrow) {
    for (int32_t v : {0, 1, 2, 49, 1000, 123456, ScrambledNumber::MAX_VALUE}) {
        // The values run from 0 up to the largest one that can be stored, and each has to come
        // back unchanged.
        ItemManager::WriteCode(v, "Piece");
        EXPECT_EQ(ItemManager::ReadCode("Piece"), v) << v;
        EXPECT_NE(Prefs::GetString("Piece"), std::to_string(v)) << "stored in clear";
    }
    // Beyond the stored range: kept at the limit, read back without overflow.
    ItemManager::WriteCode(INT32_MAX, "Piece");
    EXPECT_EQ(ItemManager::ReadCode("Piece"), ScrambledNumber::MAX_VALUE);
    // Negative values read as 0, including the most negative 32-digit text.
    for (int32_t v : {-1, -5000, INT32_MIN}) {
        ItemManager::WriteCode(v, "Piece");
        EXPECT_EQ(Prefs::GetString("Piece").size(), 32u) << v;
        EXPECT_EQ(ItemManager::ReadCode("Piece"), 0) << v;
    }
    struct Text { const char* text; int32_t value; };
    // Texts that are empty, too long, signed or hold characters other than 0 and 1 read as 0 and
    // do not throw. The 31 ones are the sole entry with a value, and one more digit on either side
    // of the limit shows where that ends.
    for (Text t : {Text{"", 0}, {"0", 0}, {"11111111111111111111111111111111", 0},
                   {"10000000000000000000000000000000", 0}, {"1111111111111111111111111111111", 165191049},
                   {"abc", 0}, {"10201", 0}, {"111111111111111111111111111111111", 0}, {"-101", 0}}) {
        Prefs::SetString("EpicChest", t.text);
        EXPECT_EQ(ItemManager::ReadCode("EpicChest"), t.value) << t.text;
    }
    EXPECT_EQ(ItemManager::ReadCode("NeverWritten"), 0);
}

TEST_F(ItemManagerTest, CountsInScrambledText) {
    ItemManager* s = StartStore();
    s->AddPiece(30);
    s->AddPiece(-10);
    EXPECT_EQ(s->GetPiece(), 20);
    // 20 - 50 would be -30, but the count stops at 0.
    s->AddPiece(-50);
    EXPECT_EQ(s->GetPiece(), 0);
    s->SetTicketMiniship(4);
    // Despite its name the setter adds, so the second 4 makes 8.
    s->SetTicketMiniship(4);
    EXPECT_EQ(s->GetTicketMiniship(), 8);
    s->AddNormalChest(2, CollectChest::Boss);
    s->AddEpicChest(1);
    EXPECT_EQ(s->GetNormalChest(), 2);
    EXPECT_EQ(s->GetEpicChest(), 1);
    s->AddPiece(INT32_MAX);
    // The stored count is already at its limit, so adding this in 32 bits would overflow. The sum
    // has to be limited before it is stored.
    s->AddPiece(INT32_MAX);
    EXPECT_EQ(s->GetPiece(), ScrambledNumber::MAX_VALUE);

    EXPECT_EQ(s->GetMaxWing(), 1);
    s->SetSuperWing(3, 1);
    // Counts the wings owned and does not return the highest number: wing 3 raises the result from
    // 1 to 2, and wing 2 then raises it to 3.
    EXPECT_EQ(s->GetMaxWing(), 2);
    s->SetSuperWing(2, 1);
    EXPECT_EQ(s->GetMaxWing(), 3);
    s->SetSuperWing(2, 5); // written as given, not added
    EXPECT_EQ(s->GetSuperWing(2), 5);
}

TEST_F(ItemManagerTest, ChestSourcesReachAnalytics) {
    ItemManager* s = StartStore();
    // Drops the events recorded during start-up, so the comparison covers the three chest calls
    // alone.
    calls.clear();
    s->AddNormalChest(1, CollectChest::SpecialMode);
    s->AddEpicChest(1, CollectChest::Boss);
    s->AddEpicChest(1);
    // Three calls but two events: the chest added without a source is not reported. SpecialMode is
    // sent as 9 and Boss as 2.
    EXPECT_EQ(calls, (std::vector<Call>{{"CollectNormalChest", 9}, {"CollectEpicChest", 2}}));
}

TEST_F(ItemManagerTest, TimestampsAsBinaryText) {
    engine::DateTime fallback(2001, 2, 3);
    EXPECT_EQ(ItemManager::ReadTimestamp("TimeWeekyQuest", fallback), fallback);
    engine::DateTime when(2024, 5, 6, 7, 8, 9, engine::DateTimeKind::Utc);
    ItemManager::WriteTimestamp("TimeWeekyQuest", when);
    // The binary form carries the kind along with the ticks, so a UTC time is still UTC when read
    // back.
    EXPECT_EQ(Prefs::GetString("TimeWeekyQuest"), std::to_string(when.ToBinary()));
    EXPECT_EQ(ItemManager::ReadTimestamp("TimeWeekyQuest", fallback), when);
    // 0 is a readable number but counts as no time at all. The last text is too large for 64 bits,
    // so a failed conversion also has to end in the fallback.
    for (const char* bad : {"0", "", "soon", "99999999999999999999"}) {
        Prefs::SetString("TimeWeekyQuest", bad);
        EXPECT_EQ(ItemManager::ReadTimestamp("TimeWeekyQuest", fallback), fallback) << bad;
    }
}

TEST_F(ItemManagerTest, UnixMillisecondsConvertBothWays) {
    engine::DateTime t = ItemManager::ConvertTimestampToUTCtime(1718452800123);
    EXPECT_EQ(t, engine::DateTime(2024, 6, 15, 12, 0, 0, 123, engine::DateTimeKind::Utc));
    EXPECT_EQ(ItemManager::ConvertUTCtimeToTimestamp(t), 1718452800123);
    // A tick is 100 ns, so 9999 of them are just short of one millisecond. Rounding would give 124
    // at the end instead of 123.
    EXPECT_EQ(ItemManager::ConvertUTCtimeToTimestamp(t.AddTicks(9999)), 1718452800123); // truncated
}

TEST_F(ItemManagerTest, SuperLeagueSkinsSwitchOffAndBack) {
    // Stored before the start, since start-up loads the skin choices into the static indexes.
    Prefs::SetInt("SkinActive3", 2);
    Prefs::SetInt("SkinActive8", 1);
    StartStore();
    EXPECT_EQ(ItemManager::indexSkinSpaceship3, 2);
    // Sets the indexes to 0 for the moment. The choices themselves must not be lost, because the
    // enabling call has to bring back 2 and 1.
    ItemManager::DisableSkinSuperLeague();
    EXPECT_EQ(ItemManager::indexSkinSpaceship3, 0);
    EXPECT_EQ(ItemManager::indexSkinSpaceship8, 0);
    ItemManager::EnableSkinSuperLeague();
    EXPECT_EQ(ItemManager::indexSkinSpaceship3, 2);
    EXPECT_EQ(ItemManager::indexSkinSpaceship8, 1);
}

TEST_F(ItemManagerTest, CombatPowerAndBracket) {
    // A new player's 30,000, all ten cards at level 4 (80,000) and wingman 7 at level 10 (28,000).
    for (const char* card : CardCatalogue::KEYS) Prefs::SetInt(card, 4);
    Prefs::SetInt("MiniShip7", 1);
    Prefs::SetInt("PowerMiniShip7", 10);
    ItemManager* s = StartStore();
    EXPECT_EQ(ItemManager::combatPower, 138000);
    EXPECT_EQ(Prefs::GetInt("CombatPower"), 138000);
    // 30,000 + 80,000 + 28,000 = 138,000 falls into the third range, and the league number follows
    // it.
    EXPECT_EQ(ItemManager::activeTourCP, CPRange::Range_3);
    EXPECT_EQ(ItemManager::tournamentLeague, 3);
    // The combat power is unchanged, so the move from Range_3 to Range_6 comes from this flag
    // alone.
    ItemManager::isPvpFullSkill = true;
    s->UpdateCP();
    EXPECT_EQ(ItemManager::activeTourCP, CPRange::Range_6);
    // Put back before the last check, which expects the range to follow the combat power again.
    // The flag is static and would also reach other tests.
    ItemManager::isPvpFullSkill = false;

    for (const char* card : CardCatalogue::KEYS) Prefs::DeleteKey(card);
    // PowerMiniShip7 keeps its 10, so the drop to 30,000 shows that a wingman's level counts only
    // while the wingman is owned.
    Prefs::SetInt("MiniShip7", 0);
    s->UpdateCP();
    EXPECT_EQ(ItemManager::combatPower, 30000) << "a new player's ships, no card";
    EXPECT_EQ(ItemManager::activeTourCP, CPRange::Range_1);
}

} // namespace
