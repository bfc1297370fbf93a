// A game killed in the middle of a claim: a chest opened, a spin turned, an achievement tier
// claimed. What a claim pays and what it records land in one saved frame, so a kill after the
// payment and before the frame is saved loses the claim whole (it can be made again, once), and a
// claim that was saved is never paid again.
#include "BuildPaths.h"
#include "app/GameApp.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "economy/SpinController.h"
#include "economy/UIChestController.h"
#include "helpers/KillAt.h"
#include "helpers/SavedGame.h"
#include "helpers/ScratchDir.h"
#include "state/ItemManager.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>

#include <functional>
#include <mutex>
#include <unistd.h>

namespace {

using engine::Prefs;

// The start-up scene leads on to the home screen, where the claims are made.
bool AtHome() {
    WaitScene::Instance()->LoadScene("Home");
    for (int i = 0; i < 1200; ++i) {
        if (engine::SceneLoader::Instance().ActiveScene().name() == "Home") {
            SavedGame::Frames(5);
            return true;
        }
        SavedGame::Frames(1);
    }
    return false;
}

// Everything a claim can pay into.
int Wealth() {
    ItemManager* items = ItemManager::Instance();
    int tickets = 0;
    for (int ship = 2; ship <= 10; ++ship) tickets += Prefs::GetInt("NumSpaceship" + std::to_string(ship), 0);
    return Prefs::GetInt("Gold") + Prefs::GetInt("TotalCrystal") + Prefs::GetInt("NumPower") + Prefs::GetInt("NumSuper") +
           Prefs::GetInt("NumLife") + Prefs::GetInt("NumBoom") + Prefs::GetInt("NumShield") + tickets + items->GetPiece();
}

struct Claim {
    const char* what;
    // Logged after the payment, in the step that records it.
    const char* mark;
    std::function<void()> setUp;
    std::function<void()> make;
    // What the claim recorded: 0 before, 1 once made.
    std::function<int()> recorded;
};

UIChestController* Chests() {
    SpinController::ShowChest();
    SpinController* popup = SpinController::Existing();
    engine::SceneObject* tab = popup ? popup->panelChest.Get() : nullptr;
    return tab ? tab->GetComponent<UIChestController>() : nullptr;
}

const Claim CLAIMS[] = {
    {"a chest", "normal chest opened",
     [] { ItemManager::Instance()->AddNormalChest(1); },
     [] {
         if (UIChestController* c = Chests()) c->ClickOpenNormal();
     },
     [] { return 1 - ItemManager::Instance()->GetNormalChest(); }},
    {"a spin", "lucky spin paid",
     [] { Prefs::SetInt("NumSpin", 1); },
     [] {
         SpinController::Show();
         if (SpinController* s = SpinController::Existing()) {
             s->Start();
             s->ClickSpin();
         }
     },
     [] { return 1 - Prefs::GetInt("NumSpin"); }},
    {"an achievement tier", "achievement 10 tier 1 paid",
     [] {
         AchivermentManager::timesKillboss = 5;
         AchivermentManager::UpdateData();
     },
     [] { AchivermentManager::Claim(10); },
     [] { return Prefs::GetInt("Archiverment10"); }},
};

[[noreturn]] void ClaimAndDie(const std::string& dir, const Claim& claim, const std::string& mark) {
    {
        SavedGame game(dir);
        Prefs::SetInt("firstTutorialPass", 1);
        claim.setUp();
        if (!AtHome()) _exit(3);
        Prefs::SetInt("wealthBefore", Wealth());
        SavedGame::Frames(2);
        engine::Log::Get().sinks().push_back(std::make_shared<KillAt>(mark));
        claim.make();
        SavedGame::Frames(30);
    }
    _exit(0);
}

TEST(RewardKillTest, AClaimKilledBeforeItsFrameIsSavedIsPaidOnceAfterTheRestart) {
    int n = 0;
    for (const Claim& claim : CLAIMS) {
        for (bool killed : {true, false}) {
            SCOPED_TRACE(std::string(claim.what) + (killed ? ", killed" : ", saved"));
            std::string dir = ScratchDir("reward-kill-" + std::to_string(n++)).string();
            ASSERT_EQ(ExitOfChild([&] { ClaimAndDie(dir, claim, killed ? claim.mark : "nothing marks this"); }), killed ? 9 : 0);

            SavedGame again(dir);
            ASSERT_TRUE(AtHome());
            int before = Prefs::GetInt("wealthBefore");
            if (killed) {
                EXPECT_EQ(claim.recorded(), 0) << "the claim is lost whole";
                EXPECT_EQ(Wealth(), before) << "and nothing of it was paid";
                claim.make();
                SavedGame::Frames(2);
            }
            EXPECT_EQ(claim.recorded(), 1);
            int paid = Wealth() - before;
            EXPECT_GT(paid, 0) << "paid once";
            claim.make();
            SavedGame::Frames(2);
            EXPECT_EQ(claim.recorded(), 1);
            EXPECT_EQ(Wealth() - before, paid) << "and never again";
        }
    }
}

} // namespace
