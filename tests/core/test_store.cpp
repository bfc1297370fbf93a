// The local store answers as its setting says, and a setting nobody meant grants nothing.
#include "CoreTest.h"

#include "helpers/LogCapture.h"
#include "helpers/ScratchDir.h"

#include "core/SimulatedStore.h"
#include "economy/InAppManager.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

class StoreTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The store sells what the game's own catalogue holds.
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    }
    void Restart() {
        TearDown();
        SetUp();
    }
    // Buys one product and waits for the answer; nothing when the store never answered.
    std::optional<bool> Buy() {
        InAppManager::Open();
        Frames(3); // the store opens
        std::optional<bool> success;
        InAppManager::PurchaseProduct("cobaltvortex.item199", 4000, IapStatus::BuyItem,
                                      [&success](const PurchaseCallBack& answer) { success = answer.success; });
        Seconds(1);
        return success;
    }
};

TEST_F(StoreTest, OnlyAKnownSettingDecidesTheAnswer) {
    struct Case {
        const char* setting;
        std::optional<bool> success;
        bool logged; // an error names the setting
    };
    // A store that is not ready, or knows no product, answers the buyer with a failure.
    const Case cases[] = {
        {"purchase", true, false}, {"Cancel", false, false},    {"fail", false, false},    {"notready", false, false},
        {"unknown", false, false}, {"", false, true},           {"sometimes", false, true}, {"granted", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Restart();
        GameSettings::Set(GameSettings::STORE_OUTCOME, c.setting);
        LogCapture log;
        EXPECT_EQ(Buy(), c.success);
        if (c.logged)
            EXPECT_TRUE(log.Has("[error]", "storeOutcome", *c.setting ? "'" + std::string(c.setting) + "'" : "not set"));
        else
            EXPECT_FALSE(log.Has("[error]", "storeOutcome"));
    }
}

// The settings file is outside data: a value of the wrong kind, or none at all, is no purchase.
TEST_F(StoreTest, AWrongTypedOrMissingSettingInTheFileFailsThePurchase) {
    const std::filesystem::path dir = ScratchDir("store-settings");
    for (const char* file : {R"({"storeOutcome": 1})", R"({"storeOutcome": ["purchase"]})", R"({"storeOutcome": true})", "{}"}) {
        SCOPED_TRACE(file);
        Restart();
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "templates");
        const std::filesystem::path game = NR_SOURCE_DIR "/resources";
        for (const char* kept : {"data/StoreCatalogue.json", "templates/InAppManager.json"})
            std::filesystem::copy_file(game / kept, dir / kept, std::filesystem::copy_options::overwrite_existing);
        std::ofstream(dir / "data/settings.json", std::ios::trunc) << file;
        engine::Resources::SetDataDir(dir.string());
        LogCapture log;
        EXPECT_EQ(Buy(), std::optional<bool>(false));
        EXPECT_TRUE(log.Has("[error]", "storeOutcome"));
    }
}

} // namespace
