// Start-up, the scene switcher and the loading scenes, on the game's own scene files.
#include "FrameworkTest.h"

#include "core/LoadingController.h"
#include "core/LocalizationManager.h"
#include "core/PopupManager.h"
#include "core/StartupLanguageLoader.h"
#include "core/StartupLoading.h"
#include "core/WaitScene.h"

#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/Instantiate.h"
#include "engine/Prefs.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace engine;

// Scene changes here finish over several frames, so these tests ask for a scene and then step
// frames until its name is the active one, rather than expecting it straight after the call.
class SceneSwitchTest : public FrameworkTest {
protected:
    static std::string ActiveScene() { return SceneLoader::Instance().ActiveScene().name(); }
    // Runs frames until the scene is active (at most a few seconds).
    static bool RunUntilScene(const std::string& name, int maxFrames = 300) {
        // The name is compared before each step, so a scene that is already active costs no frame.
        // With the default limit, 300 steps are made and 300 checks; a scene that only becomes
        // active on the last step still gives false. The comparison is exact, including upper and
        // lower case.
        for (int i = 0; i < maxFrames; ++i) {
            if (ActiveScene() == name) return true;
            Step();
        }
        return false;
    }
};

TEST_F(SceneSwitchTest, SceneNamesSetThePlayModeExactlyAsListed) {
    struct Case {
        const char* scene;
        // An empty optional means that the scene name has no entry and the current play mode is to
        // be left alone.
        std::optional<GamePlayMode> mode;
    };
    // Names alone do not tell the mode: LoadingEndLess gives Endless while LoadingEndLessMulti
    // gives Tournament. Among the play scenes, MultiPlayerGame and 4PlayerGame set PVP themselves,
    // but EndLess sets nothing because its mode was already set by its loading scene.
    const Case cases[] = {
        {"LoadingEndLess", GamePlayMode::Endless},      {"MultiPlayerGame", GamePlayMode::PVP},
        {"4PlayerGame", GamePlayMode::PVP},             {"LoadingEvent", GamePlayMode::Event},
        {"Loading", GamePlayMode::Campaign},            {"LoadingGameTournament", GamePlayMode::Tournament},
        {"LoadingEndLessMulti", GamePlayMode::Tournament}, {"LoadingBoss", GamePlayMode::BossCampaign},
        {"Home", std::nullopt},                         {"ChoseLevel", std::nullopt},
        {"BossWorldPlay", std::nullopt},                {"loading", std::nullopt}, // the table is exact
        {"EndLess", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(WaitScene::PlayModeForScene(c.scene), c.mode);
    }
}

TEST_F(SceneSwitchTest, LoadSceneSetsTheModeAndCoversTheScreenUntilTheSceneIsIn) {
    // Starting from a mode other than Campaign makes the check after the call prove that LoadScene
    // wrote it.
    ItemManager::PlayMode = GamePlayMode::Endless;
    WaitScene* switcher = WaitScene::Instance();
    ASSERT_TRUE(switcher->contentLoading);
    EXPECT_TRUE(switcher->object()->IsDestroyPending() == false);

    switcher->LoadScene("Loading");
    // Mode, overlay and next scene name are all checked before a frame has run, so LoadScene has
    // to set them during the call itself.
    EXPECT_EQ(ItemManager::PlayMode, GamePlayMode::Campaign);
    EXPECT_TRUE(switcher->contentLoading->activeSelf());
    EXPECT_EQ(switcher->nameSceneNext, "Loading");
    ASSERT_TRUE(RunUntilScene("Loading"));
    // The overlay gets one more frame after the scene turns active before it must be off.
    Step();
    EXPECT_FALSE(switcher->contentLoading->activeSelf());
    EXPECT_EQ(WaitScene::Instance(), switcher) << "the switcher is kept across scenes";

    switcher->LoadScene("Home");
    EXPECT_EQ(ItemManager::PlayMode, GamePlayMode::Campaign) << "Home leaves the mode as it was";
    ASSERT_TRUE(RunUntilScene("Home"));
}

TEST_F(SceneSwitchTest, SceneNamesAreFoundWhateverTheirCase) {
    // The request has a small l and the wait below a capital L. As RunUntilScene compares exactly,
    // the test passes only if the active scene carries its own spelling and not the requested one.
    // The play mode table is stricter: there "loading" does not match "Loading".
    WaitScene::Instance()->LoadScene("EndlessChose");
    ASSERT_TRUE(RunUntilScene("EndLessChose"));
}

TEST_F(SceneSwitchTest, AForcedOverlayOutlastsTheLoadUntilHidden) {
    WaitScene* switcher = WaitScene::Instance();
    // The overlay is forced on before the load starts, so the end of the load must not switch it
    // off as it does for a plain LoadScene.
    switcher->ShowLoading();
    switcher->LoadScene("Upgrade");
    ASSERT_TRUE(RunUntilScene("Upgrade"));
    // Five frames are well past the single frame after which an unforced overlay has to be gone.
    Step(5);
    EXPECT_TRUE(switcher->contentLoading->activeSelf());
    switcher->HideLoading();
    EXPECT_FALSE(switcher->contentLoading->activeSelf());
    // Two more frames check that nothing left over from the load switches the overlay on again.
    Step(2);
    EXPECT_FALSE(switcher->contentLoading->activeSelf());
}

TEST_F(SceneSwitchTest, PurchaseOverlayTimesOutOnGameTimeAndNotWhilePaused) {
    WaitScene* switcher = WaitScene::Instance();
    Time::SetTimeScale(0);
    switcher->ShowProcessInapp();
    EXPECT_TRUE(switcher->objLoadInapp->activeSelf());
    // 40 s is longer than the 30 s limit, so a countdown on real time would have switched the
    // overlay off by now.
    StepSeconds(40);
    EXPECT_TRUE(switcher->objLoadInapp->activeSelf()) << "paused game time does not run the 30 s";
    // Game time has to run again before the countdown can move; the time spent paused must not
    // count towards it.
    Time::SetTimeScale(1);
    // The two waits close in on the limit from both sides: at 29 s the overlay is still up, and at
    // 29 + 1.1 = 30.1 s it must be gone.
    Seconds(29);
    EXPECT_TRUE(switcher->objLoadInapp->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(switcher->objLoadInapp->activeSelf());

    switcher->ShowProcessInapp();
    Seconds(1);
    switcher->HideProcessInapp();
    EXPECT_FALSE(switcher->objLoadInapp->activeSelf());
    switcher->ShowProcessInapp(); // a fresh 30 s, not the rest of the stopped one
    // If hiding had left the first countdown running, it would stand at 1 + 29.5 = 30.5 s here and
    // would have closed the overlay. The new countdown is only at 29.5 s, so the overlay has to be
    // showing.
    Seconds(29.5);
    EXPECT_TRUE(switcher->objLoadInapp->activeSelf());
}

TEST_F(SceneSwitchTest, ASecondSwitcherRemovesItself) {
    WaitScene* first = WaitScene::Instance();
    SceneObject* second = InstantiateTemplate(WaitScene::TEMPLATE);
    ASSERT_NE(second, nullptr);
    // The second copy marks itself while it is being instantiated, with no frame in between. The
    // object itself goes later, which is why a step runs before the components are counted.
    EXPECT_TRUE(second->IsDestroyPending());
    Step();
    EXPECT_EQ(WaitScene::Instance(), first);
    EXPECT_EQ(FindComponents<WaitScene>().size(), 1u);
}

TEST_F(SceneSwitchTest, LoadingSwitchesPickThePlaySceneAndThePvPFlag) {
    struct Case {
        // Pointers to bool members let a row name any set of switches; an empty list leaves the
        // controller at its defaults.
        std::vector<bool LoadingController::*> on;
        const char* scene;
        bool pvp;
    };
    using L = LoadingController;
    // The PvP flag belongs to the switch that wins. isClan alone gives ClanHome without PvP, but
    // isClan together with multi gives MultiPlayerGame with PvP, whatever order the row lists them
    // in.
    const Case cases[] = {
        {{}, "Level", false},
        {{&L::endless}, "EndLess", false},
        {{&L::boss}, "BossCampaign", false},
        {{&L::multi}, "MultiPlayerGame", true},
        {{&L::fourPlayer}, "4PlayerGame", true},
        {{&L::tournament}, "GameTournament", false},
        {{&L::isEvent}, "LevelEvent", false},
        {{&L::isArena}, "ArenaHome", true},
        {{&L::isClan}, "ClanHome", false},
        {{&L::endless, &L::boss}, "EndLess", false},     // the first switch in order wins
        {{&L::isClan, &L::multi}, "MultiPlayerGame", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each row needs a new controller, because a switch left on by an earlier row could win
        // over the one being tested. It is not attached to any scene object, so ChosenScene has to
        // work from the switches alone.
        LoadingController controller;
        for (auto sw : c.on) controller.*sw = true;
        LoadingController::Choice choice = controller.ChosenScene();
        EXPECT_EQ(choice.scene, c.scene);
        EXPECT_EQ(choice.isPvP, c.pvp);
    }
}

TEST_F(SceneSwitchTest, EachLoadingSceneLeadsToItsPlayScene) {
    struct Case {
        const char* loading;
        const char* play;
        GamePlayMode mode;
    };
    const Case cases[] = {
        {"Loading", "Level", GamePlayMode::Campaign},
        {"LoadingBoss", "BossCampaign", GamePlayMode::BossCampaign},
        {"LoadingEvent", "LevelEvent", GamePlayMode::Event},
        {"LoadingEndLess", "EndLess", GamePlayMode::Endless},
        {"LoadingGameTournament", "GameTournament", GamePlayMode::Tournament},
        {"LoadingEndLessMulti", "GameTournament", GamePlayMode::Tournament},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loading);
        // The six play scenes are not PvP ones, so the flag is first set to true. A false seen
        // later then proves that the loading scene wrote it, and is not just left over from the
        // previous row.
        GAMESTATE::isPvP = true;
        WaitScene::Instance()->LoadScene(c.loading);
        ASSERT_TRUE(RunUntilScene(c.loading));
        // The flag is read while the loading scene is still active, so it must be settled before
        // the play scene comes in.
        EXPECT_FALSE(GAMESTATE::isPvP);
        ASSERT_TRUE(RunUntilScene(c.play));
        // The mode was set from the loading scene's name and has to survive the second switch into
        // the play scene.
        EXPECT_EQ(ItemManager::PlayMode, c.mode);
    }
}

TEST_F(SceneSwitchTest, ABrokenLoadingSceneSendsThePlayerHome) {
    struct Case {
        const char* what;
        // Receives the root of a copied resource folder, which it may change or delete from
        // freely.
        std::function<void(const std::filesystem::path&)> damage;
        const char* logged;
    };
    auto replaceIn = [](const std::filesystem::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the first match is replaced. If the text is not in the file, find gives npos and
        // replace throws std::out_of_range, so an edited scene file makes the test fail instead of
        // quietly running on undamaged data.
        text.replace(text.find(from), from.size(), to);
        // The temporary stream closes at the end of this statement, so the new text is on disk
        // before the scene is loaded.
        std::ofstream(file, std::ios::trunc) << text;
    };
    // The first case leaves the scene without a controller to lead anywhere. In the second the
    // controller is there and isClan makes it choose ClanHome, but that scene's file has been
    // deleted, so the load itself fails.
    const Case cases[] = {
        {"a misspelt controller",
         [&](const std::filesystem::path& d) { replaceIn(d / "scenes/Loading.json", "\"LoadingController\"", "\"LoadingControler\""); },
         "the loading scene 'Loading' has no loading controller"},
        {"a switch to a play scene that is not there",
         [&](const std::filesystem::path& d) { replaceIn(d / "scenes/Loading.json", "\"type\": \"LoadingController\",", "\"type\": \"LoadingController\", \"isClan\": true,"); std::filesystem::remove(d / "scenes/ClanHome.json"); },
         "the loading scene could not load 'ClanHome'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The process id in the name keeps test processes that run at the same time out of each
        // other's copies.
        std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("nr-broken-loading-" + std::to_string(::getpid()));
        // An old copy must go first, because a recursive copy without an overwrite option fails on
        // files that already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::copy(NR_SOURCE_DIR "/resources", dir, std::filesystem::copy_options::recursive);
        c.damage(dir);
        // The switch to the damaged copy has to come before LoadScene, so that the scene is read
        // from there.
        Resources::SetDataDir(dir.string());
        WaitScene::Instance()->LoadScene("Loading");
        ASSERT_TRUE(RunUntilScene("Loading"));
        EXPECT_TRUE(RunUntilScene(WaitScene::HOME_SCENE)); // not the loading screen for ever
        EXPECT_TRUE(Logged(c.logged));
        // The data folder is set back before the copy is deleted, so that the next case and later
        // tests do not look for files in a folder that is gone.
        Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        std::filesystem::remove_all(dir);
    }
}

TEST_F(SceneSwitchTest, LoadingTextsShowTheProgressInHundredths) {
    // The ratio is shown times 100, with decimals only when there are some: 0.9 gives 90 and 0.125
    // gives 12.5. A value a hair below, 0.8999999, must still read 90 and not 89.99999.
    EXPECT_EQ(LoadingController::ProgressText(0.9f), "LOADING: 90");
    EXPECT_EQ(LoadingController::ProgressText(0.3f), "LOADING: 30");
    EXPECT_EQ(LoadingController::ProgressText(0.6f), "LOADING: 60");
    EXPECT_EQ(LoadingController::ProgressText(1.0f), "LOADING: 100");
    EXPECT_EQ(LoadingController::ProgressText(0.0f), "LOADING: 0");
    EXPECT_EQ(LoadingController::ProgressText(0.125f), "LOADING: 12.5");
    EXPECT_EQ(LoadingController::ProgressText(0.8999999f), "LOADING: 90");

    ASSERT_TRUE(SceneLoader::Instance().LoadNow("LoadingBoss"));
    auto* controller = FindComponent<LoadingController>();
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> texts;
    std::vector<float> fills;
    while (ActiveScene() == "LoadingBoss") {
        Step();
        // The step may have left the loading scene, and the controller belongs to that scene, so
        // its text and bar must not be read after the switch.
        if (ActiveScene() != "LoadingBoss") break;
        texts.push_back(controller->loadingText->text);
        fills.push_back(controller->imageUi->fillAmount);
    }
    // The label on the screen adds a percent sign that ProgressText does not return.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "LOADING: 30%"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "LOADING: 90%"), texts.end());
    // The bar may stand still between frames but must never move back.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_EQ(ActiveScene(), "BossCampaign");
}

// The whole start-up: texts, managers switched on, the first screen by the tutorial flag.
TEST_F(SceneSwitchTest, StartUpShowsTheLoadingTextAndReachesTheFirstScreen) {
    struct Case {
        // An empty value leaves the key out of the preferences, as on a first start; it has to
        // lead to the same screen as a stored 0.
        std::optional<int> tutorialPass;
        const char* first;
    };
    for (const Case& c : {Case{std::nullopt, "Level"}, Case{0, "Level"}, Case{1, "Home"}}) {
        SCOPED_TRACE(c.first);
        // World and preferences are cleared for each case, so managers kept across scenes and keys
        // written by the previous start-up cannot decide the result.
        World::Instance().Reset();
        Prefs::DeleteAll();
        if (c.tutorialPass) Prefs::SetInt("firstTutorialPass", *c.tutorialPass);
        ASSERT_TRUE(SceneLoader::Instance().LoadNow("LoadStart"));
        auto* loading = StartupLoading::instance.Get();
        ASSERT_NE(loading, nullptr);
        auto* loader = Localization::StartupLanguageLoader::instance.Get();
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(Time::targetFrameRate(), 60);

        std::vector<std::string> texts;
        // One text is added for each frame spent in the scene, so the size also serves as a limit
        // of 300 frames should the start-up never move on.
        while (ActiveScene() == "LoadStart" && texts.size() < 300) {
            Step();
            if (ActiveScene() == "LoadStart") texts.push_back(loading->loadingText->text);
        }
        EXPECT_EQ(ActiveScene(), c.first);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "LOADING: 30"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "LOADING: 90"), texts.end());
        EXPECT_EQ(GameContext::Instance()->isTutorial, std::string(c.first) == "Level");
        // The player-state store woke in the start-up scene and stayed.
        EXPECT_EQ(Prefs::GetInt("tryNowUser", 0), 1);
        EXPECT_NE(FindComponent<ItemManager>(), nullptr);
        EXPECT_TRUE(Localization::LocalizationManager::Instance()->isReady);
        EXPECT_NE(WaitScene::Instance()->contentLoading.Get(), nullptr);
    }
}

TEST_F(SceneSwitchTest, ASecondStartUpLoaderRemovesItsOwnObject) {
    ASSERT_TRUE(SceneLoader::Instance().LoadNow("LoadStart"));
    auto* first = Localization::StartupLanguageLoader::instance.Get();
    SceneObject* other = SceneObject::Create("Loader2");
    other->AddComponent<Localization::StartupLanguageLoader>();
    // No frame runs between adding the component and this check, so the second loader has to give
    // way as soon as it is added.
    EXPECT_TRUE(other->IsDestroyPending());
    EXPECT_EQ(Localization::StartupLanguageLoader::instance.Get(), first);
}

TEST_F(SceneSwitchTest, RetryHidesTheNoInternetPanel) {
    ASSERT_TRUE(SceneLoader::Instance().LoadNow("LoadStart"));
    auto* loading = StartupLoading::instance.Get();
    // The panel is switched on by hand, so the test depends on the button alone and not on the
    // state of the network.
    loading->noInternetPopup->SetActive(true);
    SceneObject* retry = World::Instance().FindByPath("Canvas/NoInternet/Panel/Retry", false);
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(Tap(retry));
    EXPECT_FALSE(loading->noInternetPopup->activeSelf());
}
