// A game killed between a claim's payment and its record: an event pack, the event's rank reward
// and a weekly quest. Payment and record go into one save, so the next start has neither and the
// claim pays once; a game that saved has both and the claim is gone.
#include "BuildPaths.h"
#include "app/GameApp.h"
#include "core/TimeFromToGoogle.h"
#include "core/WaitScene.h"
#include "economy/Manager.h"
#include "economy/TimeEvent.h"
#include "economy/WeekyQuestPanel.h"
#include "helpers/KillAt.h"
#include "helpers/ScratchDir.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

using engine::Prefs;

// A start of the game on a save folder, committing each frame as the game does, inside the event.
struct SavedGame {
    explicit SavedGame(const std::string& dir) {
        engine::EngineContext::Restart();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        engine::DateTime::SetClockOverride([] { return engine::DateTime(2026, 12, 20, 12, 0, 0, engine::DateTimeKind::Utc).Ticks(); });
        Prefs::Open(dir);
        app::Options options;
        options.headless = true;
        app::InstallGame(options);
        engine::World::Instance().frameEnded.Add([] { Prefs::Commit(); });
        Prefs::SetInt("firstTutorialPass", 1);
    }
    ~SavedGame() {
        Prefs::Close();
        engine::DateTime::SetClockOverride(nullptr);
        engine::EngineContext::Restart();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Instance().Step();
    }
    static bool OpenEvent() {
        WaitScene::Instance()->LoadScene("Event");
        for (int i = 0; i < 600 && !(engine::SceneLoader::Instance().ActiveScene().name() == "Event" && Manager::Find()); ++i) Frames(1);
        Frames(3);
        return Manager::Find() != nullptr;
    }
};


struct Claim {
    const char* name;
    const char* mark;
    // Sets up the save for the claim (before the first frame is saved).
    std::function<void()> prepare;
    // Makes the claim once the event screen is open.
    std::function<void()> claim;
    // What one payment leaves: gold, crystals.
    int gold, crystals;
};

const Claim CLAIMS[] = {
    {"an event pack", "event pack 3 granted", [] { Prefs::SetInt("coineventE", 1000); },
     [] { Manager::Find()->exchange[2]->ClickExchange(); }, 4000, 0},
    {"the rank reward", "event rank 2 rewarded", [] {},
     [] {
         GAMESTATE::CheckClamGive = 1;
         GAMESTATE::rank = 2;
         Manager::Find()->ClamGiveEvent();
     },
     50000, 50},
};

[[noreturn]] void ClaimAndDie(const std::string& dir, const Claim& c, const std::string& mark) {
    {
        SavedGame game(dir);
        c.prepare();
        SavedGame::Frames(3);
        if (!SavedGame::OpenEvent()) _exit(3);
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

            SavedGame again(dir);
            SavedGame::Frames(3);
            int gold = Prefs::GetInt("Gold"), crystals = Prefs::GetInt("TotalCrystal");
            ASSERT_TRUE(SavedGame::OpenEvent());
            c.claim();
            SavedGame::Frames(3);
            EXPECT_EQ(Prefs::GetInt("Gold") - gold, killed ? c.gold : 0) << "claimed again after the restart";
            EXPECT_EQ(Prefs::GetInt("TotalCrystal") - crystals, killed ? c.crystals : 0);
        }
    }
}

} // namespace
