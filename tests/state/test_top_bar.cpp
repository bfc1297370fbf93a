// The top bar as the game ships it: the "TopBar" template with its labels, shop buttons and the
// four slide states, driven headless.
#include "BuildPaths.h"
#include "state/StateTest.h"

#include "battle/GameManager.h"
#include "core/DialogConfirm.h"
#include "core/SoundManager.h"
#include "economy/DialogInapp.h"

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Prefs;

namespace {

// The helpers build the bar from the shipped template and read back its position and sound. Time
// moves only through Frames and Seconds, so a slide can be checked after an exact stretch of game
// time.
class TopBarTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    }
    // Both values are static and outlive the test, so they are put back here; otherwise a later
    // test would start in the last state set by this one.
    void TearDown() override {
        GameManager::levelScene = 1;
        GameManager::state = GameManager::State::Playing;
        StateTest::TearDown();
    }

    // Uses EXPECT and returns null on failure because an ASSERT cannot be used in a function that
    // returns a value. Callers must therefore check the pointer themselves.
    GoldInapp* MakeBar(bool inGame = false) {
        engine::SceneObject* go = engine::InstantiateTemplate("TopBar");
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        auto* bar = go->GetComponent<GoldInapp>();
        EXPECT_NE(bar, nullptr);
        if (bar && inGame) {
            // As a play scene holds it: the animator is switched on by the bar's enable.
            go->SetActive(false);
            // The flag has to be set while the object is inactive, because the enable step reads
            // it. Setting it on an active bar would come too late for the animator.
            bar->inGame = true;
            go->SetActive(true);
        }
        Frames(1);
        return bar;
    }

    // Measures the inner content node, which the slide moves, and not the bar's own rectangle,
    // which carries the tall-screen offset.
    static float ContentY(GoldInapp* bar) {
        return bar->transform()->Find("Bar/Content")->localPosition().y;
    }

    // The interface sound playing now.
    static std::string UiSound() {
        // Returns an empty string when there is no sound manager, no clip or nothing playing, so a
        // silent press fails the comparison instead of crashing.
        SoundManager* sound = SoundManager::Existing();
        engine::AudioSource* source = sound ? sound->uiSource.Get() : nullptr;
        return source && source->clip && source->isPlaying() ? source->clip->name() : "";
    }
};

TEST_F(TopBarTest, TemplateWiresEveryFieldAndTheLabelsFollowTheWallet) {
    Prefs::SetInt("Gold", 1234);
    Prefs::SetInt("TotalCrystal", 56789);
    GoldInapp* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->txtGold && bar->txtCrystal && bar->btnGold && bar->btnCrystal && bar->btnCheat && bar->anim &&
                bar->rectTrans);
    EXPECT_EQ(bar->txtGold->text, "1,234");
    EXPECT_EQ(bar->txtCrystal->text, "56,789");
    EXPECT_FALSE(bar->anim->enabled()) << "outside a play scene the animator stays off";

    // The amount is a signed change, not a new total: 1234 + 766 = 2000 gold, and 56789 - 789 =
    // 56000 crystals.
    ASSERT_TRUE(GoldInapp::UpdateGold(766, CollectGold::Campaign));
    EXPECT_EQ(bar->txtGold->text, "2,000");
    ASSERT_TRUE(GoldInapp::UpdateCrystal(-789, SpendCrystal::BuyShip));
    EXPECT_EQ(bar->txtCrystal->text, "56,000");
    // A refused spend leaves the label as it was.
    EXPECT_FALSE(GoldInapp::UpdateGold(-5000, SpendGold::Card));
    EXPECT_EQ(bar->txtGold->text, "2,000");
    // A direct write shows at the next refresh.
    Prefs::SetInt("Gold", 42);
    GoldInapp::UpdateTxtGold();
    EXPECT_EQ(bar->txtGold->text, "42");
}

TEST_F(TopBarTest, ShopButtonsOpenTheirTabsOncePerPress) {
    GoldInapp* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    bar->btnGold->Press();
    EXPECT_EQ(UiSound(), GAMESTATE::SOUND_CLICK);
    bar->btnCrystal->Press();
    // Re-enabling binds again, replacing the old binding rather than adding a second.
    bar->object()->SetActive(false);
    bar->object()->SetActive(true);
    bar->btnGold->Press();
    // Gold was pressed once before and once after the re-enable. A doubled binding would have
    // counted 3.
    EXPECT_EQ(DialogInapp::TimesShown(0), 2);
    EXPECT_EQ(DialogInapp::TimesShown(3), 1);
}

// The steps build on each other. Before the first slide no state name is recorded; Pause then
// sends the bar out, WinMulti finds it already out and keeps the same name, and Playing brings it
// back.
TEST_F(TopBarTest, InAPlaySceneTheBarSlidesOutAndBackWithTheRun) {
    using State = GameManager::State;
    GameManager::levelScene = 5;
    GameManager::state = State::Playing;
    GoldInapp* bar = MakeBar(true);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->anim->enabled());
    EXPECT_FLOAT_EQ(ContentY(bar), 0);

    struct Step { State state; const char* anim; bool outOfView; };
    for (Step step : {Step{State::StartGame, "", false}, Step{State::WaitWin, "", false},
                      Step{State::Pause, "TopBarDown", true}, Step{State::WinMulti, "TopBarDown", true},
                      Step{State::Playing, "TopBarUp", false}}) {
        GameManager::state = step.state;
        // Half a second is enough for a slide to finish, so the position is read at rest.
        Seconds(0.5f);
        EXPECT_EQ(bar->lastAnimState, step.anim) << "state " << int(step.state);
        EXPECT_EQ(bar->move, step.outOfView) << "state " << int(step.state);
        if (step.outOfView) EXPECT_GT(ContentY(bar), 100) << "state " << int(step.state);
        else EXPECT_NEAR(ContentY(bar), 0, 0.01) << "state " << int(step.state);
    }
}

TEST_F(TopBarTest, TallScreensMoveTheBarDownAndUseTheirOwnStates) {
    // A normal bar is measured first to give the baseline, then destroyed so that only the
    // tall-screen bar remains.
    GoldInapp* plain = MakeBar();
    ASSERT_NE(plain, nullptr);
    float plainY = plain->rectTrans->transform()->localPosition().y;
    engine::Destroy(plain->object());

    // Must be set before the bar is made, since the offset is already expected one frame after
    // creation.
    ItemManager::isIphoneX = true;
    GameManager::levelScene = 5;
    GameManager::state = GameManager::State::Playing;
    GoldInapp* bar = MakeBar(true);
    ASSERT_NE(bar, nullptr);
    auto* rect = bar->rectTrans->transform();
    float movedY = rect->localPosition().y;
    EXPECT_FLOAT_EQ(movedY, plainY - 60);
    GameManager::state = GameManager::State::Pause;
    Seconds(0.5f);
    EXPECT_EQ(bar->lastAnimState, "TopBarDownIphoneX");
    // The limit is the 100 units used for normal screens plus the 60 by which this bar sits lower.
    EXPECT_GT(ContentY(bar), 160) << "clears the extra 60 units";
    GameManager::state = GameManager::State::Playing;
    Seconds(0.5f);
    EXPECT_EQ(bar->lastAnimState, "TopBarUpIphoneX");
    // A full slide out and back must not apply the offset a second time.
    EXPECT_FLOAT_EQ(rect->localPosition().y, movedY);
    // This flag is static too and TearDown does not reset it, so the test does.
    ItemManager::isIphoneX = false;
}

} // namespace

// The wallet's links reach the real framework: the localized text in the shared dialog.
class TopBarServicesTest : public StateTest {
protected:
    // The language is fixed because the dialog text is compared word for word with its English
    // form.
    void SetUp() override {
        StateTest::SetUp();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        Prefs::SetInt("Language", 0);
    }
};

TEST_F(TopBarServicesTest, LoginRewardOpensTheSharedDialogWithTheLocalizedText) {
    engine::SceneObject* go = engine::InstantiateTemplate("TopBar");
    ASSERT_NE(go, nullptr);
    Frames(1);
    Prefs::SetInt("FirstLoginFB", 1);
    // The flag is static and is raised only around the call, so it does not leak into later tests.
    ItemManager::isLoginFBInvite = true;
    go->GetComponent<GoldInapp>()->ReceiveGoldLogin();
    ItemManager::isLoginFBInvite = false;
    // The dialog is checked one frame after the call, once it has had an update to appear.
    Frames(1);
    DialogConfirm* dialog = DialogConfirm::Existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShowed());
    ASSERT_TRUE(dialog->textContent);
    EXPECT_EQ(dialog->textContent->text, "You received 1000 gold!");
    ASSERT_TRUE(dialog->OkButton);
    EXPECT_TRUE(dialog->OkButton->object()->activeSelf()) << "Ok alone: no action to confirm";
    EXPECT_FALSE(dialog->YesButton->object()->activeSelf());
}
