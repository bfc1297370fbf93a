// A game killed while the store answers a purchase: at the moment the store has charged, after the
// gold is granted but before the save is written, and once the frame is saved. The next start gets
// the purchase once, as a store hands an unfinished transaction again: nothing paid is lost and
// nothing is granted twice.
#include "BuildPaths.h"
#include "app/GameApp.h"
#include "core/SimulatedStore.h"
#include "economy/InAppManager.h"
#include "helpers/KillAt.h"
#include "helpers/SavedGame.h"
#include "helpers/ScratchDir.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using engine::Prefs;

constexpr int START_GOLD = 1000;

// The child: a player buys 4,000 gold, and the game dies where `mark` is logged (or runs on when
// it is never logged).
[[noreturn]] void BuyAndDie(const std::string& dir, const std::string& mark) {
    {
        SavedGame game(dir);
        Prefs::SetInt("Gold", START_GOLD);
        SavedGame::Frames(3);
        if (!InAppManager::IsInitialized()) _exit(3);
        engine::Log::Get().sinks().push_back(std::make_shared<KillAt>(mark));
        InAppManager::PurchaseProduct("cobaltvortex.item199", 4000, IapStatus::BuyItem, [](const PurchaseCallBack&) {});
        SavedGame::Frames(90);
    }
    _exit(0);
}

TEST(PurchaseKillTest, AKillBetweenTheStoresAnswerAndTheSaveLosesNothingAndGivesNothingTwice) {
    struct Case {
        const char* when;
        const char* mark;
        int exitCode;
    };
    // "bought" is logged once the store has charged and before anything is granted; "Price" once
    // the gold and the VIP points are granted, before the frame is saved; the last runs on.
    const Case cases[] = {{"the store has charged", "'cobaltvortex.item199' bought", 9}, {"granted, not saved", "Price", 9},
                          {"saved", "nothing marks this", 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.when);
        std::string dir = ScratchDir("purchase-kill-" + std::to_string(i)).string();
        ASSERT_EQ(ExitOfChild([&] { BuyAndDie(dir, c.mark); }), c.exitCode);

        SavedGame again(dir);
        SavedGame::Frames(5);
        EXPECT_EQ(Prefs::GetInt("Gold"), START_GOLD + 4000) << "the purchase is granted once";
        EXPECT_EQ(Prefs::GetInt("PointVip"), 20);
        EXPECT_EQ(Prefs::GetInt("TimesPurchase"), 1);
        EXPECT_FALSE(Prefs::HasKey(InAppManager::PREF_PENDING));
        EXPECT_TRUE(SimulatedStore::Instance().Unfinished().empty()) << "the store was told the game has it";
        SavedGame::Frames(60);
        EXPECT_EQ(Prefs::GetInt("Gold"), START_GOLD + 4000) << "and never again";
    }
}

} // namespace
