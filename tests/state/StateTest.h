#pragma once
// A fresh engine with the player state's links back at their stand-ins, a fixed clock, and a
// recorder for the analytics, quest and shop calls the state makes.
#include "helpers/EngineTest.h"

#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SavedGameManager.h"
#include "state/StateServices.h"
#include "state/SyncDataUtil.h"

#include "engine/DateTime.h"
#include "engine/Prefs.h"

#include <string>
#include <vector>

class StateTest : public EngineTest {
protected:
    // 2024-06-15 12:00:00 UTC: day 167, noon everywhere near the meridian.
    static constexpr int64_t FIXED_UTC_TICKS = 638540496000000000;

    void SetUp() override {
        EngineTest::SetUp();
        StateServices::Reset();
        SavedGameManager::SetTransport(nullptr);
        engine::DateTime::SetClockOverride([] { return FIXED_UTC_TICKS; });
        auto& s = StateServices::Get();
        s.trustedNow = [] { return engine::DateTime::Now(); };
        s.startInternetTime = [] {};
        s.deviceId = [] { return std::string("device-here"); };
        s.analyticsCollectGold = [this](CollectGold r, int v) { calls.push_back(Call("collectGold", int(r), v)); };
        s.analyticsSpendGold = [this](SpendGold r, int v) { calls.push_back(Call("spendGold", int(r), v)); };
        s.analyticsCollectCrystal = [this](CollectCrystal r, int v) { calls.push_back(Call("collectCrystal", int(r), v)); };
        s.analyticsSpendCrystal = [this](SpendCrystal r, int v) { calls.push_back(Call("spendCrystal", int(r), v)); };
        s.dailyQuestUpdate = [this](int v, int type, int id) { calls.push_back(Call("quest", id, v, type)); };
        s.openShop = [this](int tab, bool overlay) { calls.push_back(Call("shop", tab, overlay)); };
        GoldInapp::gold = GoldInapp::crystal = 0;
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::DateTime::SetClockOverride(nullptr);
        StateServices::Reset();
        SavedGameManager::SetTransport(nullptr);
    }

public:
    struct Call {
        std::string what;
        int a = 0, b = 0, c = 0;
        Call(std::string w, int a, int b = 0, int c = 0) : what(std::move(w)), a(a), b(b), c(c) {}
        bool operator==(const Call&) const = default;
    };

protected:
    std::vector<Call> calls;

    // The store object of the start-up scene, started by one frame.
    ItemManager* StartStore() {
        auto* go = engine::SceneObject::Create("ItemManager");
        auto* store = go->AddComponent<ItemManager>();
        Frames(1);
        return store;
    }
};

inline void PrintTo(const StateTest::Call& c, std::ostream* os) {
    *os << c.what << "(" << c.a << ", " << c.b << ", " << c.c << ")";
}
