/*
 * Checks what the analytics code reports and how its helper singletons behave. Player properties
 * start as stored preferences, are reduced to coarse values by the manager, and leave through a
 * static sink that the fixture redirects into a map. The remaining tests cover the remote
 * configuration's default answers, the single persistent logger and the on-screen log's line
 * cycle.
 */
#include "CoreTest.h"

#include "core/AnalysticManager.h"
#include "core/FBRemoteConfigManager.h"
#include "core/FirebaseManager.h"
#include "core/TavAnalytic.h"
#include "core/WQDebug.h"

#include "engine/SceneObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"

#include <map>

using engine::Prefs;

class AnalyticsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The sink is static but captures this fixture, so TearDown must clear it before the
        // fixture is destroyed.
        AnalysticManager::propertySink = [this](const std::string& k, const std::string& v) { reported[k] = v; };
    }
    void TearDown() override {
        AnalysticManager::propertySink = nullptr;
        CoreTest::TearDown();
    }
    std::map<std::string, std::string> reported;
};

TEST_F(AnalyticsTest, BucketsKeepOneSignificantDigit) {
    struct Case { int value; int bucket; };
    // The first digit stays and the rest become zero: 345 gives 300 and 12345 gives 10000.
    // Negative values fall into bucket 0.
    for (Case c : {Case{-5, 0}, Case{0, 0}, Case{9, 9}, Case{57, 50}, Case{345, 300}, Case{6789, 6000}, Case{12345, 10000}})
        EXPECT_EQ(AnalysticManager::CrystalBucket(c.value), c.bucket) << c.value;
    // Gold is cut to whole thousands first and bucketed after that: 45678 becomes 45 and then 40,
    // while 999 becomes 0.
    for (Case c : {Case{9999, 9}, Case{45678, 40}, Case{123456, 100}, Case{2345678, 2000}, Case{12345678, 10000},
                   Case{-999, 0}, Case{-1000, 0}, Case{-50000, 0}, Case{999, 0}})
        EXPECT_EQ(AnalysticManager::GoldBucket(c.value), c.bucket) << c.value;
}

TEST_F(AnalyticsTest, PropertiesComeFromThePreferences) {
    AnalysticManager* manager = AnalysticManager::Instance();
    Prefs::SetInt("TotalCrystal", 345);
    Prefs::SetInt("Gold", 45678);
    Prefs::SetInt("CombatPower", 91234);
    Prefs::SetInt("Vip", 3);
    Prefs::SetInt("Level", 12);
    // Raising the flag only asks for the report; the frame loop sends it and lowers the flag, so
    // it goes out once.
    manager->initFirebase = true;
    Frames(2);
    EXPECT_FALSE(manager->initFirebase);
    EXPECT_EQ(reported["Crystal"], "300");
    EXPECT_EQ(reported["Gold"], "40");
    // Combat power is cut to thousands but not bucketed, otherwise 91234 would give 90.
    EXPECT_EQ(reported["CP"], "91");
    EXPECT_EQ(reported["Vip"], "3");
    EXPECT_EQ(reported["Level"], "12");
    // Nothing was stored for this one, and a missing preference is reported as 0 instead of being
    // left out.
    EXPECT_EQ(reported["Piece"], "0");
    EXPECT_TRUE(reported.contains("DayLastPlay"));
    EXPECT_FALSE(reported.contains("TryUser")); // "tryNowUser" 0 is not reported
}

TEST_F(AnalyticsTest, LevelOutsideTheCampaignIsNotReported) {
    AnalysticManager* manager = AnalysticManager::Instance();
    // 69 is the first level above the accepted range, whose top is 68; -1 lies below it.
    for (int level : {69, -1}) {
        // An entry left from the previous pass would hide whether this one reported anything.
        reported.clear();
        Prefs::SetInt("Level", level);
        manager->SetLevelProperties();
        EXPECT_FALSE(reported.contains("Level")) << level;
    }
    Prefs::SetInt("Level", 68);
    manager->SetLevelProperties();
    EXPECT_EQ(reported["Level"], "68");
    Prefs::SetInt("tryNowUser", 2);
    manager->SetTryUserProperties();
    EXPECT_EQ(reported["TryUser"], "2");
}

TEST_F(AnalyticsTest, HookInASceneWithoutTheManagerCreatesIt) {
    AnalysticManager::Instance()->PlayMode(ModePlay::BossWorld);
    auto* found = engine::SceneObject::Find("(singleton)AnalysticManager");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found->GetComponent<AnalysticManager>(), nullptr);
    AnalysticManager::Instance()->PopupShow("starter_pack_1");
    EXPECT_TRUE(Logged("starter_pack_1"));
}

TEST_F(AnalyticsTest, RemoteConfigurationAnswersItsDefaults) {
    FBRemoteConfigManager* config = FBRemoteConfigManager::Instance();
    EXPECT_EQ(config->object()->name(), "[FBRemoteConfigManager]");
    bool fetched = false;
    config->Init("", 1, [&] { fetched = true; });
    config->FetchAsync();
    // Walks the keys by number, so a key placed after this last one would not be covered.
    for (int k = 0; k <= static_cast<int>(RemoteConfigKey::not_spend_users_gold_index); ++k) {
        auto key = static_cast<RemoteConfigKey>(k);
        EXPECT_EQ(config->GetIntValue(key), 0);
        EXPECT_EQ(config->GetFloatValue(key), 0.0f);
        EXPECT_EQ(config->GetStringValue(key), "");
        EXPECT_FALSE(config->GetBoolValue(key));
    }
    EXPECT_FALSE(config->IsSpendUserGroup());
    Frames(2);
    // The callback given to Init() does not run, so callers must not wait for it before reading
    // values.
    EXPECT_FALSE(fetched);
    EXPECT_EQ(FirebaseManager::Instance()->countstar(), 0);
    EXPECT_EQ(ControlFirebaseDatabase{}.isClan, 1);
}

TEST_F(AnalyticsTest, SecondLoggerIsPersistentAndSingle) {
    TavAnalytic* logger = TavAnalytic::Instance();
    EXPECT_EQ(logger->object()->name(), "[TavAnalytic]");
    // Held by a Ref because the frame below destroys the duplicate.
    engine::Ref<engine::SceneObject> copy(engine::SceneObject::Create("Copy"));
    copy->AddComponent<TavAnalytic>();
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(TavAnalytic::Instance(), logger);
    engine::World::Instance().BeginScene("Next");
    Frames(1);
    EXPECT_EQ(TavAnalytic::Instance(), logger);
}

TEST_F(AnalyticsTest, ScreenLoggerLineCycle) {
    // Logging is off at this point: the call creates the logger object but adds no text.
    WQDebug::LogMessage("off");
    ASSERT_NE(engine::SceneObject::Find("ScreenLogger"), nullptr);
    WQDebug* logger = WQDebug::Instance();
    EXPECT_EQ(logger->logMessage, "");
    logger->enableLog = true;
    for (int i = 1; i <= 14; ++i) WQDebug::LogMessage("l" + std::to_string(i));
    EXPECT_EQ(std::count(logger->logMessage.begin(), logger->logMessage.end(), '\n'), 14);
    // Each fifteenth message wipes the text before it is added. Message 15 therefore stands alone,
    // messages 16 to 29 gather behind it, and message 30 starts over.
    WQDebug::LogMessage("l15");
    EXPECT_EQ(logger->logMessage, "\nl15");
    for (int i = 16; i <= 29; ++i) WQDebug::LogMessage("l" + std::to_string(i));
    WQDebug::LogMessage("l30");
    EXPECT_EQ(logger->logMessage, "\nl30");
    // The two flags drop the old text and leave out the leading line break; the next message uses
    // the defaults and is appended.
    WQDebug::LogMessage("cleared", true, false);
    WQDebug::LogMessage("next");
    EXPECT_EQ(logger->logMessage, "cleared\nnext");
}
