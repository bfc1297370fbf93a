// The daily quests' rules on the shipped quest table: what each slot can draw (with the world boss
// open and with every endless milestone reached), the default list, how reports count, the claim
// badge, and a quest table that is missing, short or does not hold an id.
#include "BuildPaths.h"
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"
#include "helpers/ScratchDir.h"

#include "core/TimeFromToGoogle.h"
#include "economy/DailyQuestManager.h"
#include "state/GAMESTATE.h"

#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <fstream>
#include <set>
#include <string>

namespace {

using engine::Prefs;

// Tests the daily quest rules directly on DailyQuestManager, without a screen. Slots 1 to 6 each
// keep a quest id, a progress and a claim state in Prefs, under a prefix plus the slot number, and
// the manager holds quest and progress in memory as well. The tests write the keys, let the
// manager read them through GetCurrentValue or ActiveDailyQuest, send reports through UpdateData
// and compare memory with the save. Requirements come from the quest table in the data directory,
// which the last test swaps for broken ones, so it must load the table again each time.
std::string Key(const char* prefix, int n) { return DailyQuestManager::Key(prefix, n); }

class DailyQuests : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Set again for each test, because the broken-table test points the data directory
        // elsewhere.
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    }
    // A saved set as the home screen left it: the slot's quest and progress.
    static void Saved(TypeDailyQuest slot, int id, int progress = 0) {
        int s = static_cast<int>(slot);
        Prefs::SetInt(Key(GAMESTATE::PREF_ITEM_QUEST_ID, s), id);
        Prefs::SetInt(Key(GAMESTATE::PREF_ITEM_QUEST_PROGRESS, s), progress);
        // The keys alone do not reach the manager's own fields; this reads them in, so that the
        // next report is matched against this quest and progress. The claim state is not touched.
        DailyQuestManager::GetCurrentValue();
    }
    // The value in memory, as opposed to Stored, which reads the save. The pointer is used
    // unchecked, so the slot must be one the manager holds.
    static int Progress(TypeDailyQuest slot) { return *DailyQuestManager::ValueOf(static_cast<int>(slot)); }
    // The default of -1 tells a key that was never written from a stored 0.
    static int Stored(TypeDailyQuest slot) { return Prefs::GetInt(Key(GAMESTATE::PREF_ITEM_QUEST_PROGRESS, static_cast<int>(slot)), -1); }
    // 0 is still open, 1 complete and waiting to be claimed, 2 claimed.
    static int Claim(TypeDailyQuest slot) { return DailyQuestManager::ClaimState(static_cast<int>(slot)); }
};

TEST_F(DailyQuests, EachSlotDrawsOnlyItsOwnQuests) {
    struct Case {
        const char* when;
        bool bossWorld;
        int endlessMilestone;
        std::set<int> boss, endless;
    };
    // The open world boss narrows the boss slot to quest 12, which is never drawn otherwise;
    // milestone 22 takes quest 14 out of the endless slot. The last row also leaves the global
    // isBossWorld false for later tests.
    const Case cases[] = {
        {"an ordinary day", false, 1, {8, 9, 10, 11, 13}, {14, 15, 16, 17, 18, 19}},
        {"the world boss open", true, 1, {12}, {14, 15, 16, 17, 18, 19}},
        {"every endless milestone reached", false, 22, {8, 9, 10, 11, 13}, {15, 16, 17, 18, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        GAMESTATE::isBossWorld = c.bossWorld;
        Prefs::SetInt("mileStoneWave", c.endlessMilestone);
        // Seven sets so that slots 1 to 6 index directly; set 0 stays unused.
        std::set<int> drawn[7];
        // The sets are compared exactly, so every allowed id has to turn up at least once. The
        // largest pool has 7 ids: if all are equally likely, the chance of missing a given one is
        // (6/7)^400, which is negligible.
        for (int draw = 0; draw < 400; ++draw) {
            DailyQuestManager::StartNew();
            for (int slot = 1; slot <= 6; ++slot) drawn[slot].insert(*DailyQuestManager::QuestOf(slot));
        }
        EXPECT_EQ(drawn[1], (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(drawn[2], c.boss);
        EXPECT_EQ(drawn[3], c.endless);
        EXPECT_EQ(drawn[4], std::set<int>{20});
        EXPECT_EQ(drawn[5], (std::set<int>{22, 23, 24, 25, 26}));
        EXPECT_EQ(drawn[6], std::set<int>{27});
    }
}

TEST_F(DailyQuests, ANewSetClearsEveryProgressClaimAndMilestone) {
    // Progress, claims and milestones start with values other than 0, so that a key the new set
    // forgets to clear would show.
    for (int slot = 1; slot <= 6; ++slot) {
        Prefs::SetInt(Key(GAMESTATE::PREF_ITEM_QUEST_PROGRESS, slot), 7);
        Prefs::SetInt(Key(GAMESTATE::PREF_CLAIM_ITEM_QUEST, slot), 2);
    }
    for (int step : {1, 3, 5}) Prefs::SetInt(Key(GAMESTATE::PREF_CLAIM_DAILY_QUEST, step), 1);
    for (auto start : {&DailyQuestManager::StartNew, &DailyQuestManager::SetListDefaultQuest}) {
        // Put back to 0 before each of the two functions, so each has to set the flag itself.
        Prefs::SetInt("IsNewDailyQuest1", 0);
        start();
        for (int slot = 1; slot <= 6; ++slot) {
            // Reading with -1 as the default demands that 0 was really written, not merely that
            // the key is absent.
            EXPECT_EQ(Prefs::GetInt(Key(GAMESTATE::PREF_ITEM_QUEST_PROGRESS, slot), -1), 0);
            EXPECT_EQ(DailyQuestManager::ClaimState(slot), 0);
            EXPECT_EQ(*DailyQuestManager::ValueOf(slot), 0);
        }
        for (int step : {1, 3, 5}) EXPECT_EQ(Prefs::GetInt(Key(GAMESTATE::PREF_CLAIM_DAILY_QUEST, step), -1), 0);
        EXPECT_EQ(Prefs::GetInt("IsNewDailyQuest1"), 1);
    }
    // The default list.
    const int ids[6] = {1, 8, 15, 21, 26, 35};
    // SetListDefaultQuest ran last in the loop, so its quests are the ones in place. Its 21 in
    // slot 4 and 35 in slot 6 are never drawn, which lets the start-up test tell a drawn set from
    // this list.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(*DailyQuestManager::QuestOf(slot), ids[slot - 1]) << "slot " << slot;
}

TEST_F(DailyQuests, TheDaysStartUpDrawsOnceAndKeepsTheSetUntilTheHomeScreenAsksForANewOne) {
    // A fresh install: the one-time draws replace the default list at once.
    DailyQuestManager::ActiveDailyQuest();
    DailyQuestManager::SavePrefCurrent();
    EXPECT_EQ(Prefs::GetString("HasDaily"), "Checked");
    EXPECT_EQ(Prefs::GetInt("NewUpdate310"), 1);
    EXPECT_EQ(*DailyQuestManager::QuestOf(4), 20);
    EXPECT_EQ(*DailyQuestManager::QuestOf(6), 27) << "a drawn set, not the default list";
    int campaign = DailyQuestManager::campain_Quest;
    // A progress of 3 marks this set: a fresh draw would put it back to 0, even if it happened to
    // pick the same quest.
    Saved(TypeDailyQuest::CAMPAIN, campaign, 3);

    // The login day is counted (the home screen writes "DayNew"): later starts that day keep the set.
    Prefs::SetInt("DayNew", 100);
    Prefs::SetInt("YearNew", TimeFromToGoogle::UtcNow().Year());
    for (int start = 0; start < 3; ++start) {
        // Stands in for the empty memory of a new start; the id has to come back from the save.
        DailyQuestManager::campain_Quest = 0;
        DailyQuestManager::ActiveDailyQuest();
        EXPECT_EQ(DailyQuestManager::campain_Quest, campaign);
        EXPECT_EQ(DailyQuestManager::campain_Value, 3);
    }
    // A new login day asks for a new set: its progress starts at 0.
    Prefs::SetInt("IsNewDailyQuest1", 0);
    DailyQuestManager::ActiveDailyQuest();
    EXPECT_EQ(DailyQuestManager::campain_Value, 0);
    EXPECT_EQ(Stored(TypeDailyQuest::CAMPAIN), 0);
    EXPECT_EQ(Prefs::GetInt("IsNewDailyQuest1"), 1);
}

TEST_F(DailyQuests, AReportCountsOnlyForTheSlotsQuestUntilItIsComplete) {
    Saved(TypeDailyQuest::CAMPAIN, 4);   // destroy 300 enemies
    Saved(TypeDailyQuest::ENDLESS, 18);  // spend 10,000 gold
    Saved(TypeDailyQuest::BOSS, 13);     // revive twice
    Saved(TypeDailyQuest::OTHER, 25);    // play 10 minutes

    // A report names both a slot and a quest, and both must fit: quest 19 is dropped while the
    // slot holds 18.
    DailyQuestManager::UpdateData(1, TypeDailyQuest::ENDLESS, 19);
    EXPECT_EQ(Progress(TypeDailyQuest::ENDLESS), 0) << "a chest opened while the slot holds another quest";
    DailyQuestManager::UpdateData(300, TypeDailyQuest::ENDLESS, 18);
    DailyQuestManager::UpdateData(300, TypeDailyQuest::ENDLESS, 18);
    // Reports to this slot add up, 300 + 300, and reach memory and save alike.
    EXPECT_EQ(Progress(TypeDailyQuest::ENDLESS), 600);
    EXPECT_EQ(Stored(TypeDailyQuest::ENDLESS), 600);

    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, 13);
    EXPECT_EQ(Claim(TypeDailyQuest::BOSS), 0);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, 13);
    EXPECT_EQ(Claim(TypeDailyQuest::BOSS), 1) << "two revives complete it";
    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, 13);
    EXPECT_EQ(Progress(TypeDailyQuest::BOSS), 2) << "a complete quest takes no more";

    // The play time replaces the progress and completes in whole minutes.
    DailyQuestManager::UpdateData(599, TypeDailyQuest::OTHER, 25);
    // 59 overwrites the 599 before it. Added up they would make 658 seconds, which is 10 whole
    // minutes, and the quest would wrongly be complete. 599 seconds are only 9 whole minutes, so
    // 600 is the first value that completes it.
    DailyQuestManager::UpdateData(59, TypeDailyQuest::OTHER, 25);
    EXPECT_EQ(Progress(TypeDailyQuest::OTHER), 59);
    EXPECT_EQ(Claim(TypeDailyQuest::OTHER), 0);
    DailyQuestManager::UpdateData(600, TypeDailyQuest::OTHER, 25);
    EXPECT_EQ(Claim(TypeDailyQuest::OTHER), 1);

    // A report of nothing is not stored; a slot outside 1..6 is ignored.
    DailyQuestManager::UpdateData(0, TypeDailyQuest::CAMPAIN, 4);
    EXPECT_EQ(Stored(TypeDailyQuest::CAMPAIN), 0);
    // The quest id fits the campaign slot but the slot number does not exist. The report must not
    // land anywhere: the next report of 1 has to give exactly 1, not 6.
    DailyQuestManager::UpdateData(5, static_cast<TypeDailyQuest>(9), 4);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::CAMPAIN, 4);
    EXPECT_EQ(Stored(TypeDailyQuest::CAMPAIN), 1);
}

TEST_F(DailyQuests, TheBadgeLightsWhileAQuestOrAReachedMilestoneWaits) {
    struct Case {
        const char* when;
        int claims[6];
        int paid[3]; // milestones 1, 3, 5
        bool badge;
    };
    // Milestones count claimed quests, those with state 2. With three claimed and milestone 1
    // paid, milestone 3 is reached and unpaid, so the badge lights; with two claimed it is not
    // reached yet and the badge stays off. A quest in state 1 lights it by itself.
    const Case cases[] = {
        {"nothing done", {0, 0, 0, 0, 0, 0}, {0, 0, 0}, false},
        {"a quest complete", {0, 1, 0, 0, 0, 0}, {0, 0, 0}, true},
        {"one claimed, milestone 1 unpaid", {2, 0, 0, 0, 0, 0}, {0, 0, 0}, true},
        {"two claimed, milestone 1 paid", {2, 2, 0, 0, 0, 0}, {1, 0, 0}, false},
        {"three claimed, milestone 3 unpaid", {2, 2, 2, 0, 0, 0}, {1, 0, 0}, true},
        {"four claimed, milestones 1 and 3 paid", {2, 2, 2, 2, 0, 0}, {1, 1, 0}, false},
        {"five claimed, milestone 5 unpaid", {2, 2, 2, 2, 2, 0}, {1, 1, 0}, true},
        {"five claimed, all paid", {2, 2, 2, 2, 2, 0}, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        for (int slot = 1; slot <= 6; ++slot) Prefs::SetInt(Key(GAMESTATE::PREF_CLAIM_ITEM_QUEST, slot), c.claims[slot - 1]);
        // Turns positions 0, 1 and 2 of the paid list into milestones 1, 3 and 5, the only ones
        // there are.
        const int steps[3] = {1, 3, 5};
        for (int i = 0; i < 3; ++i) Prefs::SetInt(Key(GAMESTATE::PREF_CLAIM_DAILY_QUEST, steps[i]), c.paid[i]);
        EXPECT_EQ(DailyQuestManager::GetNotifiCation(), c.badge);
    }
}

TEST_F(DailyQuests, EveryQuestTheGameCanHoldIsInTheTableWithItsTextInEveryLanguage) {
    LoadDataJson::LoadDataDailyQuest();
    // Stops here on a short table, since the loops below would pass on an empty one without
    // checking anything.
    ASSERT_GE(LoadDataJson::listDailyQuest.size(), 39u);
    for (size_t i = 0; i < LoadDataJson::listDailyQuest.size(); ++i) {
        const DailyQuest& q = LoadDataJson::listDailyQuest[i];
        EXPECT_EQ(q.id, static_cast<int>(i) + 1) << "quest n is line n";
        EXPECT_GT(q.require, 0) << q.id;
    }
    // The play-time count stops at 10 minutes.
    EXPECT_LE(LoadDataJson::Quest(25)->require, 10);
    for (const char* language : {"English", "Chinese", "French", "German", "Indonesian", "Italian", "Japanese", "Korean", "Portuguese",
                                 "Russian", "Spanish", "Thai", "Turkish"}) {
        const engine::Json* table = engine::Resources::LoadJson(language);
        ASSERT_NE(table, nullptr) << language;
        std::set<std::string> keys;
        // A quest's name is a key into the language tables, not the shown text. An item without a
        // key adds an empty string instead of failing.
        for (const auto& item : (*table)["items"]) keys.insert(item.value("key", ""));
        for (const DailyQuest& q : LoadDataJson::listDailyQuest) EXPECT_TRUE(keys.count(q.name)) << language << " lacks " << q.name;
    }
}

TEST_F(DailyQuests, ABrokenOrShortTableLeavesTheQuestsEmptyAndNothingCrashes) {
    struct Case {
        const char* when;
        const char* text; // nothing: no table at all
        size_t kept;
        bool logged;
    };
    const Case cases[] = {
        {"no table", nullptr, 0, true},
        {"not JSON", "[{\"id\": 1,", 0, true},
        {"a line with a word for a number", R"([{"id": 1, "name": "a", "reward": 0, "require": 5, "go": 1},
            {"id": 2, "name": "b", "reward": 0, "require": "many", "go": 1},
            {"id": 3, "name": "c", "reward": 0, "require": 5, "go": 1}])", 1, true},
        {"numbers as text", R"([{"id": "1", "name": "a", "reward": "0", "require": "2", "go": "1"}])", 1, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.when);
        std::filesystem::path dir = ScratchDir("daily-quest-table-" + std::to_string(i));
        std::filesystem::create_directories(dir / "data/gift");
        // Without text the folder exists but holds no file. The temporary stream closes at the end
        // of this statement, so the table is on disk before it is loaded.
        if (c.text) std::ofstream(dir / "data/gift/DailyQuest.json") << c.text;
        engine::Resources::SetDataDir(dir.string());
        // Drops what was loaded for the preceding case, so the table comes from this case's
        // folder.
        engine::Resources::ClearCache();
        // Opened before the load, and anew for each case, so that it catches this table's errors
        // and no earlier ones.
        LogCapture log;
        LoadDataJson::LoadDataDailyQuest();
        EXPECT_EQ(LoadDataJson::listDailyQuest.size(), c.kept);
        EXPECT_EQ(log.Has("[error]", "gift/DailyQuest"), c.logged);

        // Reports for quests the table does not hold change nothing.
        Saved(TypeDailyQuest::CAMPAIN, 4);
        // None of these tables holds more than quest 1, so the slot and the report agree on quest
        // 4 but no requirement can be found. The quest must stay open, not count as complete.
        DailyQuestManager::UpdateData(1, TypeDailyQuest::CAMPAIN, 4);
        EXPECT_EQ(Claim(TypeDailyQuest::CAMPAIN), 0);
        EXPECT_TRUE(log.Has("[error]", "no daily quest 4"));
    }
    // A saved id beyond the table.
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    LoadDataJson::LoadDataDailyQuest();
    // Slot and report name the same id, so the report passes that match and the table lookup
    // itself has to cope with 999.
    Saved(TypeDailyQuest::OTHER, 999);
    LogCapture log;
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 999);
    EXPECT_EQ(Claim(TypeDailyQuest::OTHER), 0);
    EXPECT_TRUE(log.Has("[error]", "no daily quest 999"));
}

} // namespace
