// The popup framework on the game's own templates: the stack and its drawing order, the dim panel,
// the back step, the confirm dialog's action order, the waiting popup and the rate popup.
#include "FrameworkTest.h"

#include "core/DialogConfirm.h"
#include "core/DialogRate.h"
#include "core/GenericPopups.h"
#include "core/PopupManager.h"
#include "core/UIWating.h"
#include "core/WaitScene.h"

#include "screens/frontend/HomeController.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"

using namespace engine;
using LumoraAPI::BasePopup;
using LumoraAPI::PopupManager;

// A popup no template carries: it must still open and close.
class BarePopup : public LumoraAPI::SingletonPopup<BarePopup> {};
NR_COMPONENT(BarePopup) { type.Base<BasePopup>(); }

class PopupTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // These flags are static, so a value left by an earlier test would carry over into the
        // next.
        GAMESTATE::isWaitting = false;
        ItemManager::isHome = false;
        ItemManager::isVipShow = false;
    }

    static PopupManager* Manager() { return PopupManager::Instance(); }
    static std::vector<BasePopup*> Stacked() { return Manager()->popupStacks->Items(); }
    static SceneObject* Dim() { return Manager()->transparent.Get(); }
    static int IndexOf(Component* c) { return c->transform()->GetSiblingIndex(); }
    // Reads the animator without a check, so it is only for popups that have one, which BarePopup
    // does not.
    static std::string State(BasePopup* p) { return p->animator->GetCurrentStateName(); }
    // Long enough for any show or hide clip of the templates.
    static void Settle() { StepSeconds(0.5); }
};

TEST_F(PopupTest, ConfirmWithoutActionsShowsOkAloneAndTheNextShowIsAFreshCopy) {
    DialogConfirm* dialog = DialogConfirm::Instance();
    // Ids are compared and not pointers, since a new dialog may be placed at the address of the
    // destroyed one.
    uint64_t first = dialog->InstanceId();
    // With both actions null there is nothing to choose between, so the dialog shows Ok in place
    // of Yes and No.
    dialog->Show("Saved", nullptr, nullptr, "");
    Settle();
    EXPECT_EQ(dialog->textContent->text, "Saved");
    EXPECT_FALSE(dialog->YesButton->object()->activeSelf());
    EXPECT_FALSE(dialog->NoButton->object()->activeSelf());
    EXPECT_TRUE(dialog->OkButton->object()->activeSelf());
    EXPECT_EQ(State(dialog), "PopupShow");
    EXPECT_EQ(Stacked(), std::vector<BasePopup*>{dialog});

    dialog->OnClickOk();
    Settle();
    EXPECT_EQ(DialogConfirm::Existing(), nullptr);
    EXPECT_TRUE(Stacked().empty());
    EXPECT_FALSE(Dim()->activeSelf());
    // Hiding destroyed the dialog, so Instance() has to make another one here.
    EXPECT_NE(DialogConfirm::Instance()->InstanceId(), first);
}

TEST_F(PopupTest, ConfirmActionsRunOnceTheDialogIsGoneInButtonOrder) {
    struct Case {
        const char* button;
        std::vector<std::string> expected;
    };
    // Ok stands for both buttons: it runs the yes action and then the no action, while Yes and No
    // run only their own.
    for (const Case& c : {Case{"yes", {"yes"}}, Case{"no", {"no"}}, Case{"ok", {"yes", "no"}}}) {
        SCOPED_TRACE(c.button);
        std::vector<std::string> ran;
        DialogConfirm* dialog = DialogConfirm::Instance();
        // The returned action holds ran by reference and outlives the call to record, which works
        // because each round settles before ran goes out of scope.
        auto record = [&](const char* what) {
            return [&ran, what] {
                // The dialog is off the stack and on its way out when its action runs.
                EXPECT_EQ(DialogConfirm::Existing(), nullptr);
                EXPECT_TRUE(Stacked().empty());
                ran.push_back(what);
            };
        };
        dialog->Show("Quit?", record("yes"), record("no"), "");
        Settle();
        std::string button = c.button;
        if (button == "yes") dialog->OnClickYes();
        if (button == "no") dialog->OnClickNo();
        if (button == "ok") dialog->OnClickOk();
        EXPECT_TRUE(ran.empty()) << "actions wait for the hide";
        // The dialog still exists while its hide clip plays, so the pointer is valid. In the "no"
        // round this press must not add a "yes".
        dialog->OnClickYes(); // a second press while hiding changes nothing
        Settle();
        EXPECT_EQ(ran, c.expected);
    }
}

TEST_F(PopupTest, AnActionThatOpensAnotherDialogGetsAFreshCopy) {
    DialogConfirm* first = DialogConfirm::Instance();
    uint64_t firstId = first->InstanceId();
    // The action asks for the dialog while the first one is on its way out. Getting that same copy
    // back would show the message on a dialog about to be destroyed.
    first->Show("Buy?", [] { DialogConfirm::Instance()->Show("Not enough gold", nullptr, nullptr, ""); }, nullptr, "");
    Settle();
    first->OnClickYes();
    Settle();
    DialogConfirm* second = DialogConfirm::Existing();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->InstanceId(), firstId);
    EXPECT_TRUE(second->IsShowed());
    EXPECT_EQ(second->textContent->text, "Not enough gold");
    EXPECT_TRUE(second->OkButton->object()->activeSelf());
    EXPECT_TRUE(Dim()->activeSelf());
}

TEST_F(PopupTest, TappingTheYesButtonWorksWhileTheGameIsPaused) {
    // At time scale 0 the show clip only finishes if popups run on unscaled time; otherwise the
    // state would never reach PopupShow.
    Time::SetTimeScale(0);
    bool yes = false;
    DialogConfirm* dialog = DialogConfirm::Instance();
    dialog->Show("Leave the level?", [&] { yes = true; }, [] {}, "");
    Settle();
    EXPECT_EQ(State(dialog), "PopupShow");
    ASSERT_TRUE(Tap(dialog->YesButton->object()));
    Settle();
    EXPECT_TRUE(yes);
    EXPECT_EQ(DialogConfirm::Existing(), nullptr);
    // The time scale is global, so it is set back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(PopupTest, ShowingWithoutOverlayHidesTheOpenPopupsAndWaitsForTheirHideClips) {
    InfoPopup* a = InfoPopup::Instance();
    a->Show("A", "first", false);
    QuestionPopup* b = QuestionPopup::Instance();
    // Shown as an overlay, so the first popup stays open and there are two to hide when the third
    // comes.
    b->Show("B", "second", true, nullptr);
    Settle();
    ASSERT_EQ(Stacked().size(), 2u);

    ConfirmPopup* c = ConfirmPopup::Instance();
    // Read from the third popup but used as the length of the other two's hide clips, so the
    // timing below relies on all three having clips of equal length.
    float hide = c->GetAnimationClipDuration(c->hideAnimationClip);
    ASSERT_GT(hide, 0);
    double shownAt = Time::unscaledTimeAsDouble();
    c->Show("C", "third", false, nullptr);
    EXPECT_FALSE(a->IsShowed());
    EXPECT_FALSE(b->IsShowed());
    EXPECT_EQ(Stacked(), std::vector<BasePopup*>{c});
    // The hides are waited for one after the other. With clips of length h the show starts at 2h,
    // so the checks sit 0.05 seconds before and after that moment.
    StepSeconds(2 * hide - 0.05);
    EXPECT_EQ(State(c), "PopupHidden") << "the show waits for both hides";
    StepSeconds(0.1);
    EXPECT_EQ(State(c), "PopupShow");
    EXPECT_GE(Time::unscaledTimeAsDouble() - shownAt, 2 * hide);
    Settle();
    EXPECT_EQ(InfoPopup::Existing(), nullptr);
    EXPECT_EQ(QuestionPopup::Existing(), nullptr);
}

TEST_F(PopupTest, TheDimPanelSitsJustBelowTheTopPopupAndFallsBackWhenItHides) {
    InfoPopup* a = InfoPopup::Instance();
    a->Show("A", "under", false);
    Settle();
    ASSERT_TRUE(Dim()->activeSelf());
    // Siblings draw in index order, so one index lower puts the panel directly behind the popup
    // and in front of everything older.
    EXPECT_EQ(IndexOf(Dim()->transform()), IndexOf(a) - 1);

    QuestionPopup* b = QuestionPopup::Instance();
    b->Show("B", "over", true, nullptr);
    Settle();
    EXPECT_TRUE(a->IsShowed()) << "an overlay leaves the first open";
    EXPECT_LT(IndexOf(a), IndexOf(Dim()->transform()));
    EXPECT_EQ(IndexOf(Dim()->transform()), IndexOf(b) - 1);

    b->Hide();
    Settle();
    // With one popup left the panel moves down behind it; it switches off only when the stack is
    // empty.
    EXPECT_TRUE(Dim()->activeSelf());
    EXPECT_EQ(IndexOf(Dim()->transform()), IndexOf(a) - 1);

    a->Hide();
    Settle();
    EXPECT_FALSE(Dim()->activeSelf());
}

TEST_F(PopupTest, ShowingAPopupAlreadyUpBringsItToTheTopKeepingTheOthersInOrder) {
    InfoPopup* a = InfoPopup::Instance();
    a->Show("A", "", true);
    QuestionPopup* b = QuestionPopup::Instance();
    b->Show("B", "", true, nullptr);
    ConfirmPopup* c = ConfirmPopup::Instance();
    c->Show("C", "", true, nullptr);
    Settle();
    int lowest = b->SortOrder();

    // The popup is already stacked, so it is moved and not added again: a, b, c becomes b, c, a.
    a->Show(nullptr, true, nullptr);
    Settle();
    EXPECT_EQ(Stacked(), (std::vector<BasePopup*>{b, c, a}));
    // b keeps the number it had and c stays right above it; only a takes a new one, on top of
    // both.
    EXPECT_EQ(b->SortOrder(), lowest);
    EXPECT_EQ(c->SortOrder(), lowest + 1);
    EXPECT_EQ(a->SortOrder(), lowest + 2);
    EXPECT_LT(IndexOf(b), IndexOf(c));
    EXPECT_LT(IndexOf(c), IndexOf(a));
    EXPECT_EQ(IndexOf(Dim()->transform()), IndexOf(a) - 1);
}

TEST_F(PopupTest, BackKeyHidesTheTopPopupOneStepAtATime) {
    // The home screen's object that shows while a popup covers it.
    auto* home = SceneObject::Create("Home")->AddComponent<HomeController>();
    home->backObj = SceneObject::Create("Back");
    ItemManager::isHome = true;

    // With nothing stacked the back step reports false, which tells the caller that no popup used
    // it.
    EXPECT_FALSE(Manager()->SequenceHidePopup());
    EXPECT_FALSE(Dim()->activeSelf());

    InfoPopup* a = InfoPopup::Instance();
    a->Show("A", "", false);
    QuestionPopup* b = QuestionPopup::Instance();
    b->Show("B", "", true, nullptr);
    Settle();
    // Switched on by hand, so that it going off later can only come from hiding the last popup.
    home->backObj->SetActive(true);

    PressBack();
    EXPECT_FALSE(b->IsShowed());
    EXPECT_TRUE(a->IsShowed());
    EXPECT_TRUE(home->backObj->activeSelf()) << "two popups were still stacked";
    PressBack(); // while B plays its hide clip it is still the top: nothing more happens
    EXPECT_TRUE(a->IsShowed());
    Settle();
    EXPECT_EQ(Stacked(), std::vector<BasePopup*>{a});

    PressBack();
    EXPECT_FALSE(a->IsShowed());
    // Checked before the hide clip has ended: the home screen is uncovered as soon as the hide
    // starts.
    EXPECT_FALSE(home->backObj->activeSelf()) << "the last popup uncovers the home screen";
    Settle();
    EXPECT_TRUE(Stacked().empty());
    EXPECT_FALSE(Dim()->activeSelf());
}

TEST_F(PopupTest, HidingTwiceRunsTheHideOnce) {
    int hidden = 0;
    InfoPopup* a = InfoPopup::Instance();
    a->Show("A", "", false);
    Settle();
    a->Hide([&] { ++hidden; });
    // One step puts the second Hide in the middle of the first one's clip. The callback of the
    // first call has to survive it and run a single time.
    Step();
    a->Hide();
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(InfoPopup::Existing(), nullptr);
}

TEST_F(PopupTest, APopupWithoutTemplateOrAnimatorShowsAndHidesAtOnce) {
    bool shown = false, hidden = false;
    BarePopup* p = BarePopup::Instance();
    ASSERT_NE(p, nullptr);
    // With no animator there is no clip to wait for, so both callbacks run inside the calls
    // themselves, without a step in between.
    p->Show([&] { shown = true; }, false, [&] { hidden = true; });
    EXPECT_TRUE(shown);
    p->Hide();
    EXPECT_TRUE(hidden);
    // The object is only marked for destruction at this point, which is why p can still be read.
    EXPECT_TRUE(p->object()->IsDestroyPending());
    EXPECT_TRUE(Stacked().empty());
}

TEST_F(PopupTest, WaitingPopupRaisesTheFlagAndHandsTheErrorToTheConfirmDialog) {
    UIWating* waiting = UIWating::Instance();
    waiting->Show();
    Settle();
    EXPECT_TRUE(GAMESTATE::isWaitting);

    int yes = 0;
    waiting->Hide("No connection", [&] { ++yes; }, "Oops");
    // The flag drops with the call to Hide, ahead of the clip, while the error dialog opens only
    // after it.
    EXPECT_FALSE(GAMESTATE::isWaitting);
    EXPECT_EQ(DialogConfirm::Existing(), nullptr) << "the error waits for the hide";
    Settle();
    DialogConfirm* dialog = DialogConfirm::Existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textContent->text, "No connection");
    EXPECT_EQ(dialog->txtTit->text, "Oops");
    EXPECT_TRUE(dialog->YesButton->object()->activeSelf());
    dialog->OnClickNo();
    Settle();
    EXPECT_EQ(yes, 1) << "the same action stands behind both buttons";
}

TEST_F(PopupTest, WaitingPopupThatWasNeverShownStillShowsTheError) {
    // A popup that never opened has nothing to hide, but the error still has to be passed on, and
    // the copy made for this call has to go away.
    UIWating::Instance()->Hide("Purchase failed", nullptr, "");
    Settle();
    DialogConfirm* dialog = DialogConfirm::Existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShowed());
    EXPECT_EQ(dialog->textContent->text, "Purchase failed");
    EXPECT_EQ(UIWating::Existing(), nullptr);
}

TEST_F(PopupTest, WaitingFlagClearsWhenAnotherPopupPushesTheWaitingPopupAway) {
    UIWating::Instance()->Show();
    Settle();
    InfoPopup::Instance()->Show("News", "", false);
    // No step is run before this check, so the flag has to drop within the other popup's Show.
    // Left set, the game would seem to be waiting with no popup on screen.
    EXPECT_FALSE(GAMESTATE::isWaitting);
}

TEST_F(PopupTest, RateStarsBelowFiveThankAndGoToTheLevelMapOnce) {
    int loads = 0;
    // The comparison adds 1 for ChoseLevel and 0 for other scenes, so loads counts visits to the
    // level map alone.
    SceneLoader::Instance().sceneLoaded.Add([&](const std::string& name) { loads += name == "ChoseLevel"; });
    DialogRate* rate = DialogRate::Instance();
    rate->Show();
    Settle();
    // Stars count from 0, so 2 is the third one: indexes 0 to 2 are filled, and 3 and 4 stay
    // empty.
    rate->OnClick(2);
    rate->OnClick(4); // only the first choice counts
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->btnStar[i]->sprite, i <= 2 ? "icon_star" : "icon_star_empty") << i;
    EXPECT_FALSE(rate->content[0]->object()->activeSelf());
    EXPECT_TRUE(rate->content[1]->object()->activeSelf());
    Settle();
    EXPECT_EQ(SceneLoader::Instance().ActiveScene().name(), "ChoseLevel");
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Logged("replaced by")) << "the level map was asked for twice";
    // Fewer than five stars leaves no mark in Prefs and opens no page.
    EXPECT_FALSE(Prefs::HasKey("RateGame"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(DialogRate::Existing(), nullptr);
    EXPECT_FALSE(Dim()->activeSelf()) << "the dim panel went with the popup";
}

TEST_F(PopupTest, FifthStarMarksTheGameRatedAndOpensTheStorePage) {
    DialogRate* rate = DialogRate::Instance();
    rate->Show();
    Settle();
    // Index 4 is the fifth star. The mark and the store page come with the click itself, while the
    // level map waits until the popup has closed.
    rate->OnClick(4);
    EXPECT_EQ(Prefs::GetInt("RateGame", 0), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.cobaltvortex.starskirmish.nebularaider");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rate->btnStar[i]->sprite, "icon_star");
    Settle();
    EXPECT_EQ(SceneLoader::Instance().ActiveScene().name(), "ChoseLevel");
}

TEST_F(PopupTest, ClosingTheRatePopupWithoutAStarAlsoGoesOnOnce) {
    DialogRate* rate = DialogRate::Instance();
    rate->Show();
    Settle();
    // Takes the back step instead of a star. The move to the level map has to follow from the
    // popup closing, not from a choice made in it.
    EXPECT_TRUE(Manager()->SequenceHidePopup());
    Settle();
    EXPECT_EQ(SceneLoader::Instance().ActiveScene().name(), "ChoseLevel");
    EXPECT_FALSE(Logged("replaced by"));
    EXPECT_FALSE(Prefs::HasKey("RateGame"));
}

TEST_F(PopupTest, ASecondManagerRemovesItselfAndOpenPopupsSurviveSceneChanges) {
    PopupManager* first = Manager();
    EXPECT_EQ(first->object()->name(), "[PopupManager]");
    // The template carries a manager of its own. The newcomer has to give way, since two managers
    // would each keep a stack.
    SceneObject* second = InstantiateTemplate("PopupManager");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsDestroyPending());
    EXPECT_EQ(Manager(), first);

    DialogConfirm* dialog = DialogConfirm::Instance();
    dialog->Show("Still here", nullptr, nullptr, "");
    // Loads with no step after Show, so the scene changes while the dialog has only just been
    // opened.
    ASSERT_TRUE(SceneLoader::Instance().LoadNow("Home"));
    Settle();
    EXPECT_EQ(DialogConfirm::Existing(), dialog);
    EXPECT_EQ(Stacked(), std::vector<BasePopup*>{dialog});
    // The extra manager is really gone by now, and the new scene has not added another.
    EXPECT_EQ(FindComponents<PopupManager>().size(), 1u);
}
