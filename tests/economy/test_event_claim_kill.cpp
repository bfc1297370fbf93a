// A game killed between a claim's payment and its record: an event pack, the event's rank reward
// and a weekly quest. Payment and record go into one save, so the next start has neither and the
// claim pays once; a game that saved has both and the claim is gone.
#include "economy/AchivermentManager.h"
#include "economy/Manager.h"
#include "economy/WeekyQuestPanel.h"
#include "hangar/loadout/UICustomItem.h"
#include "helpers/KillAt.h"
#include "helpers/SavedGame.h"
#include "helpers/ScratchDir.h"
#include "screens/map/LevelItem.h"
#include "screens/map/UIChooseLevel.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

using engine::Prefs;

// Inside the event of the local schedule.
const engine::DateTime DURING_EVENT(2026, 12, 20, 12, 0, 0, engine::DateTimeKind::Utc);

bool OpenEvent() {
    if (!SavedGame::Open("Event")) return false;
    for (int i = 0; i < 60 && !Manager::Find(); ++i) SavedGame::Frames(1);
    return Manager::Find() != nullptr;
}

WeekyQuestPanel* WeeklyBox() {
    UICustomItem* loadout = UICustomItem::Existing();
    return loadout ? loadout->GetComponentInChildren<WeekyQuestPanel>(true) : nullptr;
}

// The loadout popup of level 13, with the weekly-quest box in it.
bool OpenWeeklyBox() {
    if (!SavedGame::Open("ChoseLevel") || !UIChooseLevel::instance()) return false;
    UIChooseLevel::instance()->listLevel[12]->ClickLevel();
    SavedGame::Frames(30);
    return WeeklyBox() != nullptr;
}

struct Claim {
    const char* name;
    const char* mark;
    // Sets up the save for the claim (before the first frame is saved).
    std::function<void()> prepare;
    // Opens the screen of the claim.
    std::function<bool()> open;
    // Makes the claim.
    std::function<void()> claim;
    // What one payment leaves: gold, crystals.
    int gold, crystals;
};

const Claim CLAIMS[] = {
    {"an event pack", "event pack 3 granted", [] { Prefs::SetInt("coineventE", 1000); }, OpenEvent,
     [] { Manager::Find()->exchange[2]->ClickExchange(); }, 4000, 0},
    {"the rank reward", "event rank 2 rewarded", [] {}, OpenEvent,
     [] {
         GAMESTATE::CheckClamGive = 1;
         GAMESTATE::rank = 2;
         Manager::Find()->ClamGiveEvent();
     },
     50000, 50},
    // The first weekly quest: five items of a target of five.
    {"a weekly quest", "weekly quest 1 paid",
     [] {
         Prefs::SetInt("Level", 13);
         AchivermentManager::LoadData();
     },
     OpenWeeklyBox,
     [] {
         ItemManager::Instance()->SetItemWeekyQuest(5);
         WeeklyBox()->CheckCurrentQuest();
         WeeklyBox()->ClaimWeekyQuest();
     },
     2000, 0},
};

[[noreturn]] void ClaimAndDie(const std::string& dir, const Claim& c, const std::string& mark) {
    {
        SavedGame game(dir, DURING_EVENT);
        Prefs::SetInt("firstTutorialPass", 1);
        c.prepare();
        SavedGame::Frames(3);
        if (!c.open()) _exit(3);
        engine::Log::Get().sinks().push_back(std::make_shared<KillAt>(mark));
        c.claim();
        SavedGame::Frames(5);
    }
    _exit(0);
}

TEST(EventClaimKillTest, AClaimKilledBeforeItsRecordPaysOnceAfterARestart) {
    for (size_t i = 0; i < std::size(CLAIMS); ++i) {
        const Claim& c = CLAIMS[i];
        for (bool killed : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (killed ? ", killed" : ", saved"));
            std::string dir = ScratchDir("claim-kill-" + std::to_string(i) + (killed ? "k" : "s")).string();
            ASSERT_EQ(ExitOfChild([&] { ClaimAndDie(dir, c, killed ? c.mark : "nothing marks this"); }), killed ? 9 : 0);

            SavedGame again(dir, DURING_EVENT);
            SavedGame::Frames(3);
            int gold = Prefs::GetInt("Gold"), crystals = Prefs::GetInt("TotalCrystal");
            ASSERT_TRUE(c.open());
            c.claim();
            SavedGame::Frames(3);
            EXPECT_EQ(Prefs::GetInt("Gold") - gold, killed ? c.gold : 0) << "claimed again after the restart";
            EXPECT_EQ(Prefs::GetInt("TotalCrystal") - crystals, killed ? c.crystals : 0);
        }
    }
}

} // namespace
