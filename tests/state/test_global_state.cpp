/*
 * Checks game-wide state against the preference store: rules derived from stored values, initial
 * constants, lookups over users and clan pictures, and the mapping between a gamstate record and
 * its keys. The rule tests write preferences first, then call ApplyStoredRules or start the hub
 * for one frame, and read the result from static members. Those statics outlive a test body, so
 * tests that depend on them set or clear them by hand. The catalogue tests expand
 * GAMSTATE_PROPERTIES into a key list and use it to fill and count the store around getdata and
 * setdata.
 */
#include "state/StateTest.h"

#include "state/Context.h"
#include "state/GameContext.h"
#include "state/GameStateItem.h"
#include "state/gamstate.h"

#include "engine/ui/Text.h"

using engine::Prefs;

namespace {

class GlobalStateTest : public StateTest {
protected:
    void StartHub() {
        engine::SceneObject::Create("GAMESTATE")->AddComponent<GAMESTATE>();
        Frames(1);
    }
};

TEST_F(GlobalStateTest, WorldBossTurnRulesFollowVip) {
    struct Case { int vip; int turns; bool hasTurns; int wait; bool maxTurn; };
    // The wait drops from 30 to 15 between VIP 10 and VIP 11, so both sides of that step are in
    // the table.
    for (Case c : {Case{11, 0, false, 15, true}, {10, 0, false, 30, true}, {3, 2, true, 30, false},
                   {12, 4, true, 15, false}, {0, 3, true, 30, true}}) {
        // hasTurns false has to mean an absent key, not a count left by another case, so the store
        // is emptied before each one.
        Prefs::DeleteAll();
        Prefs::SetInt("Vip", c.vip);
        if (c.hasTurns) Prefs::SetInt("TotalTurnPlayBossMode", c.turns);
        GAMESTATE::ApplyStoredRules();
        EXPECT_EQ(GAMESTATE::timeWaitForOneTurn, c.wait) << c.vip;
        EXPECT_EQ(GAMESTATE::isMaxTurnInBossWorld, c.maxTurn) << c.vip;
    }
}

TEST_F(GlobalStateTest, LuckyShipCardFactor) {
    struct Case { int card; float factor; };
    // Cards 1 to 4 add 0.05 apiece, so card 3 gives 1.15. Card 5 lies past the known range and has
    // to leave the factor at 1.
    for (Case c : {Case{0, 1.0f}, {1, 1.05f}, {2, 1.1f}, {3, 1.15f}, {4, 1.2f}, {5, 1.0f}}) {
        // The factor is static and card 5 runs straight after card 4, so without this reset a
        // leftover 1.2 could be taken for the result.
        GAMESTATE::percentLuckyShip = 1.0f;
        Prefs::SetInt("CardLuckyShip", c.card);
        GAMESTATE::ApplyStoredRules();
        EXPECT_FLOAT_EQ(GAMESTATE::percentLuckyShip, c.factor) << c.card;
    }
}

TEST_F(GlobalStateTest, HubStartsOnceAndSurvivesSceneChanges) {
    // Has to be stored before the hub starts: the 15 below shows that start-up itself applies the
    // stored rules, with no explicit call.
    Prefs::SetInt("Vip", 11);
    StartHub();
    EXPECT_EQ(GAMESTATE::timeWaitForOneTurn, 15);
    GAMESTATE* hub = GAMESTATE::Instance();
    EXPECT_TRUE(hub->object()->scene() == &engine::World::Instance().PersistentScene());
    engine::World::Instance().BeginScene("Home");
    Frames(1);
    EXPECT_EQ(GAMESTATE::Instance(), hub);
}

TEST_F(GlobalStateTest, InitialValues) {
    EXPECT_EQ(GAMESTATE::nameEvent, "eventE");
    EXPECT_TRUE(GAMESTATE::isPushNotification);
    EXPECT_TRUE(GAMESTATE::isFirstTimeStart);
    EXPECT_TRUE(GAMESTATE::scrollLevelFirstTime);
    EXPECT_TRUE(GAMESTATE::isClan);
    EXPECT_EQ(GAMESTATE::typeDevice, 1);
    EXPECT_EQ(GAMESTATE::Url.size(), 141u);
    EXPECT_FALSE(GAMESTATE::dataBestSale.has_value());
    // Compares characters, not pointers: the two names may be separate constants as long as they
    // give the same clip.
    EXPECT_STREQ(GAMESTATE::SOUND_MINI_4, GAMESTATE::SOUND_TWIN_LASER);
    EXPECT_STREQ(GAMESTATE::SOUND_BOMB, "Bomb+1");
    EXPECT_STREQ(GAMESTATE::MUSIC_DEFEAT, "Defeat 2");
    EXPECT_STREQ(GAMESTATE::CLAIM_CHEST_BOSS, "ClaimChestBoss");
    EXPECT_EQ(GameContext::Instance()->maxLevelCampain, 68);
    EXPECT_TRUE(GameContext::Instance()->usingAbiServerForSaveGame);
    EXPECT_EQ(GameContext::Instance()->object()->name(), "[GameContext]");
}

TEST_F(GlobalStateTest, TiesAreOrderedByTheLargerTimeSpan) {
    auto user = [](int a, int span) {
        User u;
        u.a = a;
        u.timeSpan = span;
        return u;
    };
    // Users with equal a stand with the smaller timeSpan first, so a sort on a alone that kept
    // ties in place would leave 5 before 9 and fail.
    std::vector<User> board = {user(10, 5), user(10, 9), user(7, 1), user(7, 4), user(7, 2)};
    GAMESTATE::HandhleTopUser(board);
    std::vector<std::pair<int, int>> order;
    for (const User& u : board) order.push_back({u.a, u.timeSpan});
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{10, 9}, {10, 5}, {7, 4}, {7, 2}, {7, 1}}));
}

TEST_F(GlobalStateTest, FriendsByLevel) {
    // No match is an empty optional, not an empty vector. The same holds at level 9 further down,
    // where the list has friends but none fits.
    EXPECT_FALSE(GAMESTATE::GetFriendByLevel(3).has_value());
    User a, b, c;
    a.n = "a";
    a.c = 3;
    b.n = "b";
    b.c = 4;
    c.n = "c";
    c.c = 3;
    GAMESTATE::friend_ = {a, b, c};
    auto found = GAMESTATE::GetFriendByLevel(3);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].n, "a");
    EXPECT_EQ((*found)[1].n, "c");
    EXPECT_FALSE(GAMESTATE::GetFriendByLevel(9).has_value());
    // friend_ is static, so these three users would otherwise stay in the list for whatever runs
    // next.
    GAMESTATE::friend_.clear();
}

TEST_F(GlobalStateTest, ClanAvatars) {
    auto* hub = engine::SceneObject::Create("GAMESTATE")->AddComponent<GAMESTATE>();
    // With both picture lists still empty even index 0 has nothing to point at, and the answer is
    // an empty name.
    EXPECT_EQ(hub->GetAvatarClan(0, 0), "");
    hub->avatarClan = {"clan0", "clan1"};
    hub->avatarVipClan = {"vip0", "vip1", "vip2"};
    EXPECT_EQ(hub->GetAvatarClan(1, 0), "clan1");
    // Index 2 is one past the two clan pictures. An index outside the list, above or below, falls
    // back to the first entry.
    EXPECT_EQ(hub->GetAvatarClan(2, 0), "clan0");
    EXPECT_EQ(hub->GetAvatarClan(-1, 0), "clan0");
    EXPECT_EQ(hub->GetAvatarClan(2, 1), "vip2");
    // The second argument picks the list: 0 takes the plain pictures, while 1 and 7 both take the
    // VIP ones. Index 3 is past the end there, hence vip0.
    EXPECT_EQ(hub->GetAvatarClan(3, 7), "vip0");
}

TEST_F(GlobalStateTest, StateRowShowsGroupedAmounts) {
    auto* go = engine::SceneObject::Create("Row");
    auto* row = go->AddComponent<GameStateItem>();
    row->level = engine::SceneObject::Create("level")->AddComponent<engine::Text>();
    row->gold = engine::SceneObject::Create("gold")->AddComponent<engine::Text>();
    row->crystal = engine::SceneObject::Create("crystal")->AddComponent<engine::Text>();
    row->SetInfo(12, 1234567, 0);
    EXPECT_EQ(row->level->text, "12");
    EXPECT_EQ(row->gold->text, "1,234,567");
    EXPECT_EQ(row->crystal->text, "0");
    // A row without labels still keeps its texts.
    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<GameStateItem>();
    bare->SetInfo(1, 1000, 2500);
    EXPECT_EQ(bare->goldText, "1,000");
    EXPECT_EQ(bare->crystalText, "2,500");
}

// ---------------------------------------------------------------- the key catalogue

std::vector<std::pair<std::string, std::string>> CatalogueKeys() {
    std::vector<std::pair<std::string, std::string>> keys; // key, "text" or "int"
#define K_TEXT(p, k, d) keys.push_back({k, "text"});
#define K_INT(p, k) keys.push_back({k, "int"});
#define K_NONE(p)
    GAMSTATE_PROPERTIES(K_TEXT, K_INT, K_NONE)
#undef K_TEXT
#undef K_INT
#undef K_NONE
    return keys;
}

TEST_F(GlobalStateTest, CatalogueOnAnEmptyStoreReadsTheDefaults) {
    // Starts at the opposite of the expected 1, so the value has to come from getdata.
    Context::musicSetting = 0;
    gamstate g;
    g.getdata();
    EXPECT_EQ(g.NameUser, "NoName");
    EXPECT_EQ(g.currentID, "empty");
    EXPECT_EQ(g.currentVRs, "empty");
    EXPECT_EQ(g.Gold, 0);
    EXPECT_EQ(g.HighScore60, 0);
    EXPECT_EQ(Context::musicSetting, 1) << "no stored choice: music on";
    EXPECT_EQ(engine::Prefs::Store().Count(), 0u) << "reading writes nothing";

    // Writing back creates exactly the listed keys, with their defaults.
    g.setdata();
    auto keys = CatalogueKeys();
    // Equal counts also need the catalogue to name no key twice, since a repeated key would be
    // stored once but listed twice.
    EXPECT_EQ(engine::Prefs::Store().Count(), keys.size());
    EXPECT_EQ(Prefs::GetString("NameUser"), "NoName");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("SpaceShipNew9", -1), 0);
    EXPECT_EQ(Prefs::GetInt("CardSheildTime", -1), 0);
    EXPECT_EQ(Prefs::GetInt("SaveGameNew", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("SpaceShip9"));
    EXPECT_FALSE(Prefs::HasKey("HighWave"));
}

// "Music" is 1 for on; the switch that objects' own sounds follow is 0 for on.
TEST_F(GlobalStateTest, CatalogueTurnsTheMusicPreferenceIntoTheSwitch) {
    struct Case { int stored; bool present; int expected; };
    for (Case c : {Case{1, true, 1}, Case{0, true, 0}, Case{5, true, 1}, Case{0, false, 1}}) {
        Prefs::DeleteAll();
        if (c.present) Prefs::SetInt("Music", c.stored);
        // 7 is no valid result, so an expected 0 or 1 has to be written by getdata. A stored 5
        // also shows that nonzero values are reduced to 1.
        Context::musicSetting = 7;
        gamstate g;
        g.getdata();
        EXPECT_EQ(Context::musicSetting, c.expected) << "Music=" << c.stored << " present=" << c.present;
    }
}

TEST_F(GlobalStateTest, CatalogueRoundTripsEveryKey) {
    auto keys = CatalogueKeys();
    int n = 1;
    for (auto& [key, kind] : keys) {
        if (kind == "text") Prefs::SetString(key, "text" + std::to_string(n));
        else Prefs::SetInt(key, n * 7 - 100);
        ++n;
    }
    Prefs::SetInt("HighWave", 42); // not listed: never touched
    nlohmann::ordered_json before = Prefs::Dump();

    gamstate g;
    g.getdata();
    EXPECT_EQ(Context::musicSetting, g.Music != 0 ? 1 : 0);
    Prefs::DeleteAll();
    // Put back by hand because setdata does not write it, while the dump taken earlier contains
    // it.
    Prefs::SetInt("HighWave", 42);
    // Differs from the stored 42 on purpose: the dump has to keep 42, while the JSON further down
    // has to show the member's 5.
    g.HighWave = 5;
    g.setdata();
    EXPECT_EQ(Prefs::Dump(), before);

    nlohmann::ordered_json json = nlohmann::ordered_json::parse(g.GetJson());
    EXPECT_EQ(json.begin().key(), "NameUser");
    EXPECT_EQ(json["HighWave"], 5);
    // JSON uses the property name, which can differ from the preference key, as SaveGame and
    // SaveGameNew do.
    EXPECT_EQ(json["SaveGame"], Prefs::GetInt("SaveGameNew"));
    EXPECT_EQ(json["cardShieldTime"], Prefs::GetInt("CardSheildTime"));
}

} // namespace
