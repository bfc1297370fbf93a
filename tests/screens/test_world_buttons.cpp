// The buttons made of world objects: the click event of EventClickButton and its growth under the
// finger; the handlers of ButtonController (boosters, switches, revives, win-screen steps, links);
// and the numbered looks of ImageChange.
#include "helpers/EngineTest.h"

#include "core/DialogConfirm.h"
#include "core/DialogRate.h"
#include "core/MissingOwner.h"
#include "core/SoundManager.h"
#include "hangar/ships/ImageChange.h"
#include "screens/frontend/ButtonController.h"
#include "screens/frontend/EventClickButton.h"
#include "state/Context.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "battle/GameManager.h"

#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/WorldText.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/SkeletonGraphic.h"

#include <vector>

namespace {

using engine::Prefs;
using engine::SceneObject;
using engine::Vec3;

// Buttons are made in an empty scene without the game's own screens. Links are caught in a list
// instead of being opened.
class WorldButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        engine::World::Instance().BeginScene("Test");
        engine::Device::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it has to be taken out before the
        // fixture is gone, or a later link would call into a dead object.
        engine::Device::SetOpenUrlHandler(nullptr);
        EngineTest::TearDown();
    }
    // The handlers take the event by reference, so one shared object serves the calls. The tests
    // do not set anything in it.
    static engine::PointerEvent& Pointer() {
        static engine::PointerEvent e;
        return e;
    }
    // The method is set before the first frame, so code that runs when the button starts already
    // sees it; the revive button, for one, hides itself there. Objects such as gob are attached by
    // the tests after that frame.
    ButtonController* MakeButton(ButtonController::Method method) {
        SceneObject* go = SceneObject::Create(ButtonController::MethodName(method));
        auto* b = go->AddComponent<ButtonController>();
        b->methodName = method;
        Frames(1);
        return b;
    }
    std::vector<std::string> opened;
};

TEST_F(WorldButtonTest, AClickReachesItsSubscribersInOrderAndTheScaleComesBack) {
    auto* button = SceneObject::Create("Button")->AddComponent<EventClickButton>();
    // This scale of 2 is the one saved when the button starts in the next frame.
    button->transform()->SetLocalScale({2, 2, 1});
    Frames(1);
    std::vector<int> calls;
    button->OnClickButton.Add([&] { calls.push_back(1); });
    auto second = button->OnClickButton.Add([&] { calls.push_back(2); });
    // Grown from the scale it has now, back to the scale saved when it started.
    button->transform()->SetLocalScale({3, 3, 1});
    // Entering multiplies the current scale, 3 × 1.1 = 3.3, but the click goes back to the saved 2
    // and not to 3.
    button->OnPointerEnter(Pointer());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 3.3f);
    button->OnPointerClick(Pointer());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Removal goes by the handle that Add returned. The next click then calls only the first
    // subscriber, which adds a single 1 to the list.
    button->OnClickButton.Remove(second);
    button->OnPointerClick(Pointer());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));

    // The flag stops only the growth. Leaving still restores the saved scale, so 5 becomes 2.
    button->dontScale = true;
    button->OnPointerEnter(Pointer());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2);
    button->transform()->SetLocalScale({5, 5, 1});
    button->OnPointerExit(Pointer());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2);
}

TEST_F(WorldButtonTest, TheSoundAndMusicSwitchesStoreOneForOn) {
    SoundManager::Instance();
    ButtonController* sound = MakeButton(ButtonController::Method::Sound);
    sound->gob = SceneObject::Create("SoundOn");
    // With nothing stored the sound counts as on, so the first release turns it off and the second
    // on again. The marker object follows each time.
    sound->Release();
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 0) << "off is stored as 0, as the sound manager reads it";
    EXPECT_EQ(SoundManager::Instance()->GetSoundPref(), 0);
    EXPECT_EQ(Context::soundSetting, 0);
    EXPECT_FALSE(sound->gob->activeSelf());
    sound->Release();
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
    EXPECT_TRUE(sound->gob->activeSelf());

    ButtonController* music = MakeButton(ButtonController::Method::Music);
    music->gob = SceneObject::Create("MusicOn");
    music->Release();
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    EXPECT_EQ(Context::musicSetting, 0);
    music->Release();
    EXPECT_EQ(SoundManager::Instance()->GetMusicPref(), 1);
}

TEST_F(WorldButtonTest, AnExistingSaveIsReadTheSameWay) {
    // Stored before the sound manager and the button are created, so both meet it as they would an
    // earlier save.
    Prefs::SetInt("Sound", 0);
    SoundManager::Instance();
    ButtonController* sound = MakeButton(ButtonController::Method::Sound);
    sound->gob = SceneObject::Create("SoundOn");
    sound->gob->SetActive(false);
    Frames(1);
    EXPECT_FALSE(sound->gob->activeSelf()) << "a stored 0 is off: the on-marker stays off";
    sound->Release();
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
}

TEST_F(WorldButtonTest, BoosterTogglesFollowTheStockAndTheVipLevel) {
    ItemManager::vip = 10;
    ItemManager::numLife = 0;
    ButtonController* life = MakeButton(ButtonController::Method::ActiveLife);
    life->gob2 = SceneObject::Create("Count");
    auto* label = life->gob2->AddComponent<engine::WorldText>();
    // Three rounds of on and off with a stock of 0. Switching on must not take a life, and
    // switching off must not hand one back, or the count checked after the loop would drift.
    for (int i = 0; i < 3; ++i) {
        life->Release();
        EXPECT_TRUE(ItemManager::life);
        life->Release();
        EXPECT_FALSE(ItemManager::life);
    }
    EXPECT_EQ(ItemManager::numLife, 0);
    EXPECT_EQ(label->text, "Unlimit");

    // Uses the same VIP level of 10 as above, so the difference lies in the booster: life was free
    // at this level and power is not.
    ButtonController* power = MakeButton(ButtonController::Method::ActivePower);
    power->gob2 = SceneObject::Create("PowerCount");
    auto* powerLabel = power->gob2->AddComponent<engine::WorldText>();
    power->Release();
    EXPECT_FALSE(ItemManager::powerUp) << "power is never free: an empty stock asks for gold";
    EXPECT_EQ(powerLabel->text, "x0") << "the label is written before the answer";
}

TEST_F(WorldButtonTest, PauseWorksOnlyWhileTheRunPlays) {
    ButtonController* pause = MakeButton(ButtonController::Method::Pause);
    pause->gob = SceneObject::Create("Menu");
    pause->gob->SetActive(false);
    // The release is tried first in a state where it must be ignored: neither the menu nor the
    // time scale may move.
    GameManager::state = GameManager::State::GameOver;
    pause->Release();
    EXPECT_FALSE(pause->gob->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    GameManager::state = GameManager::State::Playing;
    pause->Release();
    EXPECT_TRUE(pause->gob->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The time scale is shared by the whole process, so the test puts it back instead of leaving
    // time stopped.
    engine::Time::SetTimeScale(1);
}

TEST_F(WorldButtonTest, NextVictoryAsksForARatingAtLevelsFourSevenAndTen) {
    ButtonController* next = MakeButton(ButtonController::Method::NextVictory);
    ItemManager::statusFirstGame = true;
    // Level 7 is one of the three asking levels. The first release opens the rating and holds the
    // level; once "RateGame" is 1 the same button moves on to 8.
    GameManager::levelScene = 7;
    next->Release();
    EXPECT_EQ(GameManager::levelScene, 7) << "the rating is asked for instead";
    EXPECT_NE(DialogRate::Existing(), nullptr);
    Prefs::SetInt("RateGame", 1);
    next->Release();
    EXPECT_EQ(GameManager::levelScene, 8);
    // 68 is the last level, so the number must not grow to 69.
    GameManager::levelScene = 68;
    next->Release();
    EXPECT_EQ(GameManager::levelScene, 68) << "after the last level the player goes home";
}

TEST_F(WorldButtonTest, TheCrystalReviveCostsOneThenTwoFromVipFive) {
    ItemManager::vip = 5;
    // The stored total and the value in memory are set alike, so a price is taken from the same 10
    // whichever of them is read.
    Prefs::SetInt("TotalCrystal", 10);
    GoldInapp::crystal = 10;
    ButtonController* revive = MakeButton(ButtonController::Method::RelileCrystal);
    EXPECT_FALSE(revive->object()->activeSelf()) << "hidden until the offer shows it";
    // The button is switched on by hand here, in place of the offer that shows it in play.
    revive->object()->SetActive(true);
    revive->gob2 = SceneObject::Create("Price");
    auto* price = revive->gob2->AddComponent<engine::WorldText>();
    revive->Release();
    EXPECT_EQ(Prefs::GetInt("TotalCrystal", 0), 9);
    EXPECT_TRUE(revive->object()->activeSelf()) << "from VIP 5 the button stays";
    EXPECT_EQ(price->text, "x2");
    // The second revive costs 2: 10 goes to 9 and then to 7. After it the button hides even at VIP
    // 5.
    revive->Release();
    EXPECT_EQ(Prefs::GetInt("TotalCrystal", 0), 7);
    EXPECT_FALSE(revive->object()->activeSelf());
}

TEST_F(WorldButtonTest, TheHelpLinkOfTheTrialLevelIsNotLookedUp) {
    ButtonController* help = MakeButton(ButtonController::Method::Tutorial);
    // Entries lie one below the level number: level 5 uses entry 4, and level 0 would need entry
    // -1, so it has to be turned away before the lookup.
    GAMESTATE::Url[4] = "https://help.example/level5";
    GameManager::levelScene = 0;
    help->Release();
    EXPECT_TRUE(opened.empty()) << "level 0 has no entry (and none before the first)";
    GameManager::levelScene = 5;
    help->Release();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://help.example/level5"}));
    // The table is static and outlives the test, so the entry is emptied again.
    GAMESTATE::Url[4].clear();
}

TEST_F(WorldButtonTest, AHandlerNameWithoutAReceiverIsLoggedAndDoesNothing) {
    ButtonController* play = MakeButton(ButtonController::Method::Play);
    // There is nothing to observe but the return itself: the test passes when both releases come
    // back without ending the run.
    play->Release();
    ButtonController* vip = MakeButton(ButtonController::Method::Vip);
    vip->Release();
    SUCCEED();
}

TEST_F(WorldButtonTest, TheLooksOfAPicture) {
    auto* parent = SceneObject::Create("Parent");
    auto* skeleton = parent->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData("ship1");
    auto* picture = parent->AddComponent<ImageChange>();
    picture->spaceshipSkeleton = skeleton;
    picture->spaceshipSkinName = {0, 1, 2, 3};
    std::vector<engine::SkeletonAnimation*> children;
    for (int i = 0; i < 3; ++i) {
        SceneObject* child = SceneObject::Create("Child");
        // Parented under the picture, because the change made on the parent has to reach the looks
        // of its children too.
        child->transform()->SetParent(parent->transform());
        auto* s = child->AddComponent<engine::SkeletonAnimation>();
        s->SetSkeletonData("ship1");
        child->AddComponent<ImageChange>()->spaceshipSkeleton = s;
        children.push_back(s);
    }
    Frames(1);
    // Looks count from 0 and the skin names from 1, so look 2 is "body 3".
    picture->ChangeAll(2, false);
    EXPECT_EQ(skeleton->SkinName(), "body 3");
    for (auto* s : children) EXPECT_EQ(s->SkinName(), "body 3");

    // The fade steps back to "body 2" at once, then swaps between "body 1" and "body 2" about
    // every 0.3 seconds. The waits of 0.35 and 0.3 land after the first and the second swap.
    picture->Fade();
    EXPECT_EQ(skeleton->SkinName(), "body 2");
    Seconds(0.35);
    EXPECT_EQ(skeleton->SkinName(), "body 1");
    Seconds(0.3);
    EXPECT_EQ(skeleton->SkinName(), "body 2");
    picture->StopFade();
    // Long enough for several more swaps, so an unchanged skin shows that the fade has really
    // stopped.
    Seconds(1);
    EXPECT_EQ(skeleton->SkinName(), "body 2");

    picture->title = SceneObject::Create("Title")->AddComponent<engine::Text>();
    picture->listName = {"Default", "First"};
    // The title still changes although the skin does not: it takes the first of the two names.
    picture->UpdateSkinSpaceship(9);
    EXPECT_EQ(skeleton->SkinName(), "body 2") << "ships 9 and 10 change no skin";
    EXPECT_EQ(picture->title->text, "Default");

    // An interface picture without a skeleton still keeps the look asked for.
    picture->ChangeImageUI(3, false);
    EXPECT_EQ(picture->currentType, 3);
}

TEST(EnemyLooks, TheDataSetOfEachEnemyType) {
    EXPECT_EQ(ImageChange::EnemyDataSetFor(0), 0);
    EXPECT_EQ(ImageChange::EnemyDataSetFor(13), 1);
    EXPECT_EQ(ImageChange::EnemyDataSetFor(17), 4);
    EXPECT_EQ(ImageChange::EnemyDataSetFor(20), 5);
    EXPECT_EQ(ImageChange::EnemyDataSetFor(30), 8);
    // 31 lies outside the types that have a set of their own and falls back to 0, the same answer
    // as type 0.
    EXPECT_EQ(ImageChange::EnemyDataSetFor(31), 0);
}

} // namespace
