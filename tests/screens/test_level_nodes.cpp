// The level nodes and the difficulty chooser: stars and locks as a fresh and a seasoned player see
// them, the current level's pulse, the difficulty a click picks, the gold preview, the star gates
// and their refusals.
#include "FrontRun.h"

#include "core/DialogConfirm.h"
#include "economy/DialogItemManager.h"
#include "hangar/loadout/UICustomItem.h"
#include "hangar/ships/ImageChange.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventClickButton.h"
#include "screens/map/CampaignStars.h"
#include "screens/map/LevelItem.h"
#include "screens/map/UIChooseLevel.h"
#include "state/ItemManager.h"

#include "engine/WorldText.h"
#include "engine/ui/Image.h"

namespace {

using engine::Prefs;

// Reads the nodes of the open map. PassCampaignN holds the stars saved for level N, and tests
// write it before opening the map. The same number decides the stars a node shows and the
// difficulty its click picks.
class LevelNodeTest : public FrontRun {
protected:
    // Takes the level number, counted from 1, and needs the map open.
    LevelItem& Node(int level) { return *UIChooseLevel::instance()->listLevel[static_cast<size_t>(level - 1)].Get(); }
    // Returns how many of the three pictures carry the lit sprite, or -1 when the node has no star
    // display at all. Inactive children are searched too, so -1 does not just mean hidden.
    int StarsShown(int level) {
        StarOfLevel* stars = Node(level).object()->GetComponentInChildren<StarOfLevel>(true);
        if (!stars) return -1;
        int lit = 0;
        for (const auto* s : {&stars->star1, &stars->star2, &stars->star3})
            if (s->Get()->sprite == stars->activeSpr) ++lit;
        return lit;
    }
};

TEST_F(LevelNodeTest, AFreshPlayerSeesLevelOneOpenAndCurrent) {
    Open("ChoseLevel");
    LevelItem& first = Node(1);
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.img->sprite, first.activeSprite);
    // The default of -1 tells a 0 that was written from a key that is missing.
    EXPECT_EQ(Prefs::GetInt("PassCampaign1", -1), 0) << "the current level is written as not cleared";
    EXPECT_EQ(StarsShown(1), 0) << "and shown as saved";
    EXPECT_TRUE(first.isFade);
    // The pulse moves the alpha of the node's picture, so two readings 0.2 s apart must differ,
    // and the second may not have sunk below 0.39.
    float before = first.img->color.a;
    Seconds(0.2);
    EXPECT_NE(first.img->color.a, before) << "the current level pulses";
    EXPECT_GE(first.img->color.a, 0.39f);

    LevelItem& second = Node(2);
    EXPECT_FALSE(second.active);
    EXPECT_EQ(second.img->sprite, second.deActive);
    EXPECT_FALSE(second.mesh->object()->activeSelf());
    EXPECT_EQ(StarsShown(2), -1) << "a locked node has no star display";
    EXPECT_FALSE(second.isFade);

    ASSERT_TRUE(Tap(MapNode(1)));
    EXPECT_EQ(GameManager::difficultLevelCampaign, 0);
    EXPECT_EQ(GameManager::levelScene, 1);
    EXPECT_NE(UICustomItem::Existing(), nullptr);
}

TEST_F(LevelNodeTest, ALockedNodeOnlyPicksTheDifficulty) {
    SetCampaignLevel(1);
    Open("ChoseLevel");
    // Set to a level other than the clicked one, so that a locked node taking the click would show
    // as 3.
    GameManager::levelScene = 1;
    Node(3).ClickLevel();
    Seconds(0.5);
    EXPECT_EQ(GameManager::levelScene, 1);
    EXPECT_EQ(UICustomItem::Existing(), nullptr);
    EXPECT_EQ(TopPopup<DialogConfirm>(), nullptr) << "no message";
}

TEST_F(LevelNodeTest, TheStarsPickTheDifficultyOfAClick) {
    SetCampaignLevel(25);
    Prefs::SetInt("PassCampaign20", 2);
    Prefs::SetInt("PassCampaign21", 3);
    Prefs::SetInt("PassCampaign22", 1);
    Open("ChoseLevel");
    struct Case {
        int level, difficulty;
    };
    // The saved stars become the difficulty, held at 2: two and three stars both give hard (2),
    // one gives medium (1), and level 25 with nothing saved gives easy (0).
    for (Case c : {Case{20, 2}, Case{21, 2}, Case{22, 1}, Case{25, 0}}) {
        Node(c.level).ClickLevel();
        EXPECT_EQ(GameManager::difficultLevelCampaign, c.difficulty) << "level " << c.level;
        // Each click opens the loadout. It is closed before the next node is clicked, so every
        // case starts from the bare map.
        UICustomItem::Existing()->ClickClose();
        Seconds(0.5);
    }
    EXPECT_EQ(StarsShown(21), 3);
    EXPECT_EQ(StarsShown(20), 2);
}

TEST_F(LevelNodeTest, TheMapShowsTheSavedStarsOnEveryVisit) {
    // After the tutorial nothing of level 1 is saved yet; the first visit of the map and every one
    // after a restart show the same stars, those the save holds.
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        Open("ChoseLevel");
        EXPECT_EQ(StarsShown(1), Prefs::GetInt("PassCampaign1", -1));
        // Needed beside the line above: a node without a display and an unsaved level would both
        // read -1 and agree.
        EXPECT_EQ(StarsShown(1), 0);
        // Leaving for Home makes the next Open load the map anew instead of looking at the same
        // one.
        Open("Home");
    }
}

TEST_F(LevelNodeTest, TheLastLevelAsTheCurrentOneKeepsItsStarsAndPulses) {
    SetCampaignLevel(68);
    Prefs::SetInt("PassCampaign68", 1);
    Open("ChoseLevel");
    // Opening the map writes 0 for a current level that has nothing saved; a star already there
    // must survive that.
    EXPECT_EQ(Prefs::GetInt("PassCampaign68", -1), 1);
    EXPECT_TRUE(Node(68).isFade);
}

TEST(StarDisplay, ShowsOneToThreeStarsAndNothingElse) {
    // There is no fixture here, so the test begins its own scene and resets the world at the end.
    engine::World::Instance().BeginScene("Test");
    auto* view = engine::SceneObject::Create("Stars")->AddComponent<StarOfLevel>();
    view->activeSpr = "on";
    view->deactiveSpr = "off";
    for (auto* s : {&view->star1, &view->star2, &view->star3}) *s = engine::SceneObject::Create("S")->AddComponent<engine::Image>();
    auto lit = [&] {
        int n = 0;
        for (auto* s : {&view->star1, &view->star2, &view->star3}) n += s->Get()->sprite == "on";
        return n;
    };
    // Out-of-range counts light nothing; they are not clamped to 3 or 0. One view serves all cases
    // in turn, so 4 coming right after 3 also proves that lit stars are put out again.
    for (auto [stars, expected] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}}) {
        view->Show(stars);
        EXPECT_EQ(lit(), expected) << stars;
    }
    engine::World::Instance().Reset();
}

TEST(StarRules, TheGatesOfMediumAndHard) {
    // RefusalOf reads the saved stars, and without the fixture the test has to open its own store,
    // kept in memory.
    engine::Prefs::OpenInMemory();
    // The need is no single multiple of the level: medium and hard ask 60 and 90 at level 30, but
    // 10 and 30 at level 5.
    EXPECT_EQ(CampaignStars::Need(30, 1), 60);
    EXPECT_EQ(CampaignStars::Need(30, 2), 90);
    EXPECT_EQ(CampaignStars::Need(12, 2), 50);
    EXPECT_EQ(CampaignStars::Need(12, 1), 30);
    EXPECT_EQ(CampaignStars::Need(5, 1), 10);
    EXPECT_EQ(CampaignStars::Need(5, 2), 30);
    Prefs::SetInt("PassCampaign7", 1);
    // With 999 stars in hand the star count cannot be the reason, so the refusal has to come from
    // what is saved for level 7.
    EXPECT_STREQ(CampaignStars::RefusalOf(7, 2, 999), "msg_pass_hard_mode_first") << "hard wants medium cleared first";
    Prefs::SetInt("PassCampaign7", 0);
    EXPECT_STREQ(CampaignStars::RefusalOf(7, 1, 999), "msg_pass_medium");
    Prefs::SetInt("PassCampaign7", 2);
    // Hard at level 7 needs 30 stars: 29 are refused and exactly 30 pass.
    EXPECT_STREQ(CampaignStars::RefusalOf(7, 2, 29), "msg_not_enough_star");
    EXPECT_STREQ(CampaignStars::RefusalOf(7, 2, 30), "");
    EXPECT_STREQ(CampaignStars::RefusalOf(7, 0, 0), "") << "easy never needs stars";
}

TEST(NodePicture, TheSocialPicturePath) {
    // The query mark and its leading g appear only when at least one parameter follows; without
    // any, the path ends at picture.
    EXPECT_EQ(LevelItem::Getpicture("42", 50, std::nullopt, "", false), "/42/picture?g&width=50");
    EXPECT_EQ(LevelItem::Getpicture("42", std::nullopt, std::nullopt, "", false), "/42/picture");
    EXPECT_EQ(LevelItem::Getpicture("7", 1, 2, "large", true), "/7/picture?g&width=1&height=2&type=large&redirect=false");
    // An id or type from the network stays one path part and one value.
    EXPECT_EQ(LevelItem::Getpicture("../me", std::nullopt, std::nullopt, "", false), "/..%2Fme/picture");
    // In "../me" encoding the slash is enough to keep one path part. A bare ".." has no slash, so
    // its dots are encoded instead.
    EXPECT_EQ(LevelItem::Getpicture("..", std::nullopt, std::nullopt, "", false), "/%2E%2E/picture");
    // The ? and = of the id and the & and = of the type are encoded, so neither can start a query
    // or add a redirect parameter.
    EXPECT_EQ(LevelItem::Getpicture("1?x=2", std::nullopt, std::nullopt, "a&redirect=true", false),
              "/1%3Fx%3D2/picture?g&type=a%26redirect%3Dtrue");
}

// The world-object difficulty chooser on its own, as a scene would lay it out.
class ChooserTest : public FrontRun {
protected:
    // Builds the chooser under a root that is switched off, so that it first becomes active with
    // its buttons and labels assigned. Saved stars and levelScene have to be set before the call,
    // because the chooser decides on them as it is shown.
    ConfigDifficulCampaign* MakeChooser(bool active = true) {
        engine::SceneObject* root = engine::SceneObject::Create("Chooser");
        root->SetActive(false);
        auto button = [&](const char* name) {
            engine::SceneObject* go = engine::SceneObject::Create(name);
            go->transform()->SetParent(root->transform());
            return engine::Ref<EventClickButton>(go->AddComponent<EventClickButton>());
        };
        auto label = [&](const char* name) {
            engine::SceneObject* go = engine::SceneObject::Create(name);
            go->transform()->SetParent(root->transform());
            return engine::Ref<engine::WorldText>(go->AddComponent<engine::WorldText>());
        };
        auto* chooser = root->AddComponent<ConfigDifficulCampaign>();
        root->AddComponent<ImageChange>();
        chooser->next = button("Next");
        chooser->back = button("Back");
        chooser->startGame = button("Start");
        chooser->awardGold = label("Gold");
        chooser->starRequire = label("Need");
        if (active) root->SetActive(true);
        Frames(1);
        return chooser;
    }
};

TEST_F(ChooserTest, TheGoldPreviewByDifficultyAndStars) {
    Prefs::SetInt("PassCampaign10", 0);
    // Medium's 2375 is 1.25 times easy's 1900. Hard's 285 is a tenth of 2850, which is 1.5 times
    // 1900, since three stars mean hard is already cleared.
    EXPECT_EQ(ConfigDifficulCampaign::GoldPreview(10, 0), 1900);
    Prefs::SetInt("PassCampaign10", 1);
    EXPECT_EQ(ConfigDifficulCampaign::GoldPreview(10, 1), 2375);
    Prefs::SetInt("PassCampaign10", 3);
    EXPECT_EQ(ConfigDifficulCampaign::GoldPreview(10, 2), 285) << "a cleared difficulty previews a tenth";
}

TEST_F(ChooserTest, TheStarGateCountsTheStarsBeforeItFirstDecides) {
    // 30 levels of three stars: plenty for medium at level 30 (60 needed).
    SetCampaignLevel(30);
    for (int n = 1; n <= 30; ++n) Prefs::SetInt("PassCampaign" + std::to_string(n), 3);
    // Overwrites the three stars just given to level 30, so the total is 29 x 3 + 1 = 88: enough
    // for medium (60) and two short of hard (90). The one star also makes the chooser open at
    // medium.
    Prefs::SetInt("PassCampaign30", 1);
    GameManager::levelScene = 30;
    ConfigDifficulCampaign* chooser = MakeChooser();
    EXPECT_EQ(chooser->index, 1);
    EXPECT_EQ(chooser->coutStar, 88);
    EXPECT_FALSE(chooser->starRequire->object()->activeSelf()) << "the first showing already knows the stars";
    EXPECT_EQ(GameManager::difficultLevelCampaign, 1);
    EXPECT_TRUE(chooser->back->object()->activeSelf());
    chooser->ClickNext();
    EXPECT_EQ(chooser->index, 2);
    EXPECT_FALSE(chooser->next->object()->activeSelf());
    EXPECT_TRUE(chooser->starRequire->object()->activeSelf()) << "hard at level 30 needs 90";
    EXPECT_EQ(chooser->starRequire->text, "90");
    chooser->ClickStartGame();
    Seconds(0.5);
    // Both gates fail here, the uncleared medium and the 88 stars of 90; the uncleared medium is
    // the one reported.
    EXPECT_EQ(TopPopup<DialogConfirm>()->textContent->text, Localized("msg_pass_hard_mode_first"));
}

TEST_F(ChooserTest, AStartThatPassesTheGatesLoadsTheLevel) {
    SetCampaignLevel(3);
    GameManager::levelScene = 2;
    Prefs::SetInt("PassCampaign2", 1);
    ConfigDifficulCampaign* chooser = MakeChooser();
    // Steps from medium, picked by the one saved star, down to easy, which needs no stars.
    chooser->ClickBack();
    // Releases the button itself instead of calling ClickStartGame, so the chooser's hookup to it
    // is tested too.
    chooser->startGame->Release();
    EXPECT_TRUE(DialogItemManager::check);
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Level"; }, 10));
}

} // namespace
