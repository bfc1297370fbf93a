#pragma once
// A fresh engine for the player state, with a fixed clock (the trusted one follows it), the
// network reachable, and a recorder of the currency and chest events the state reports.
#include "helpers/EngineTest.h"

#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SavedGameManager.h"
#include "state/SyncDataUtil.h"

#include "core/AnalysticManager.h"
#include "core/MissingOwner.h"
#include "core/UnbiasedTime.h"
#include "economy/DailyQuestManager.h"

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Prefs.h"

#include <string>
#include <vector>

class StateTest : public EngineTest {
protected:
    // 2024-06-15 12:00:00 UTC: day 167, noon everywhere near the meridian.
    static constexpr int64_t FIXED_UTC_TICKS = 638540496000000000;

    void SetUp() override {
        EngineTest::SetUp();
        engine::DateTime::SetClockOverride([] { return FIXED_UTC_TICKS; });
        UnbiasedTime::SetOverride([] { return engine::DateTime::UtcNow(); });
        engine::Device::SetReachabilitySetting(true);
        AnalysticManager::economySink = [this](const std::string& event, int reason, int amount) {
            calls.push_back(Call(event, reason, amount));
        };
    }

public:
    struct Call {
        std::string what;
        int a = 0, b = 0;
        Call(std::string w, int a, int b = 0) : what(std::move(w)), a(a), b(b) {}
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

inline void PrintTo(const StateTest::Call& c, std::ostream* os) { *os << c.what << "(" << c.a << ", " << c.b << ")"; }
