/*
 * Runs the boss-mode lobby: a list that shows one boss at a time, the difficulty buttons and a
 * help popup. Start opens the list at the furthest boss reached; the arrows then go through
 * ChangeBossView, which refreshes title, arrows, stars, chest and crystal counters and slides the
 * new entry in. checkClick is the lock shared by these steps and must be released on each path, or
 * the arrows stop responding. The chooser forwards its buttons to the list, where TryDifficulty
 * checks reached level and stars, stores the choice in GameManager and loads the battle.
 */
#include "bosses/modes/OnlyBossTypeManager.h"

#include "battle/GameManager.h"
#include "bosses/modes/BossModeRules.h"
#include "bosses/modes/UIRewardBoss.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/OnClick.h"
#include "core/SoundManager.h"
#include "core/WaitScene.h"
#ifdef NR_DEVELOPMENT
#include "devtools/QXDebugHotkey.h"
#endif
#include "screens/map/UIChooseLevel.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(CheckBoss) {
    type.Field("viewObj", &CheckBoss::viewObj)
        .Field("listOtherView", &CheckBoss::listOtherView)
        .Field("activeObj", &CheckBoss::activeObj)
        .Field("lvBoss", &CheckBoss::lvBoss);
}

NR_COMPONENT(OnlyBossTypeManager) {
    type.Field("uiRewardBoss", &OnlyBossTypeManager::uiRewardBoss)
        .Field("txtLevelBoss", &OnlyBossTypeManager::txtLevelBoss)
        .Field("stars", &OnlyBossTypeManager::stars)
        .Field("next", &OnlyBossTypeManager::next)
        .Field("back", &OnlyBossTypeManager::back)
        .Field("bossListView", &OnlyBossTypeManager::bossListView)
        .Field("txtCurrentCrystal", &OnlyBossTypeManager::txtCurrentCrystal)
        .Method("HandleEventManagerOnClickNext", &OnlyBossTypeManager::HandleEventManagerOnClickNext)
        .Method("HandleEventManagerOnClickBack", &OnlyBossTypeManager::HandleEventManagerOnClickBack)
        .Method("HandleEventManagerOnClickEasy", &OnlyBossTypeManager::HandleEventManagerOnClickEasy)
        .Method("HandleEventManagerOnClickMedium", &OnlyBossTypeManager::HandleEventManagerOnClickMedium)
        .Method("HandleEventManagerOnClickHard", &OnlyBossTypeManager::HandleEventManagerOnClickHard);
}

NR_COMPONENT(UIChooseBoss) {
    type.Field("onlyBoss", &UIChooseBoss::onlyBoss)
        .Field("btnEasy", &UIChooseBoss::btnEasy)
        .Field("btnMedium", &UIChooseBoss::btnMedium)
        .Field("btnHard", &UIChooseBoss::btnHard)
        .Field("btnHelpBoss", &UIChooseBoss::btnHelpBoss)
        .Field("txtNameBoss", &UIChooseBoss::txtNameBoss)
        .Field("txtEasyPercentDrop", &UIChooseBoss::txtEasyPercentDrop)
        .Field("txtMediumPercentDrop", &UIChooseBoss::txtMediumPercentDrop)
        .Field("txtHardPercentDrop", &UIChooseBoss::txtHardPercentDrop)
        .Method("ClickShowHelp", &UIChooseBoss::ClickShowHelp);
}

NR_COMPONENT(UIHelpBoss) {
    type.Base<LumoraAPI::BasePopup>().Field("btnClose", &UIHelpBoss::btnClose).Method("ClickClose", &UIHelpBoss::ClickClose);
}

namespace {

void SetShown(const Ref<SceneObject>& go, bool shown) {
    if (SceneObject* g = go.Get()) g->SetActive(shown);
}
// For a button the whole object is switched, so a hidden arrow cannot be clicked either.
void SetShown(const Ref<Button>& b, bool shown) {
    if (Button* button = b.Get()) button->object()->SetActive(shown);
}
void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.Get()) t->text = value;
}
void SetLocalX(Transform* t, float x) {
    Vec3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}

// The boss level the player has reached in the campaign; in the developer build every boss counts
// as reached while the developer overlay is up.
int BossLevelSeen() {
    // Read from Prefs on each call and copied to ItemManager, so progress saved since the last
    // call is picked up by both.
    ItemManager::lvBossSee = Prefs::GetInt("LevelBossSee", 0);
#ifdef NR_DEVELOPMENT
    // Comes after the read so that it wins, and it changes the value in memory without saving it.
    if (QXDebugHotkey::instance) ItemManager::lvBossSee = BossModeRules::LAST_LEVEL;
#endif
    return ItemManager::lvBossSee;
}

// Returns void, which lets TryDifficulty refuse and leave in one return statement.
void ShowRefusal(const std::string& text) {
    if (DialogConfirm* dialog = DialogConfirm::Instance()) dialog->Show(text, nullptr, nullptr, "");
}

} // namespace

// ------------------------------------------------------------------------------------ entries

void CheckBoss::OnEnable() {
    int seen = BossLevelSeen();
    // The name is set before the check below, so a boss not yet reached has its name shown too. It
    // needs both the chooser and the map, which supplies the name.
    if (UIChooseBoss* choose = UIChooseBoss::instance())
        if (UIChooseLevel* map = UIChooseLevel::instance()) SetText(choose->txtNameBoss, map->BossName(lvBoss));
    // A boss counts as reached when the level seen equals its own. An entry not yet reached keeps
    // the look it was set up with.
    if (seen < lvBoss) return;
    SetShown(activeObj, false);
    // White is the neutral tint, so the pictures appear in their own colours.
    if (Image* view = viewObj.Get()) view->color = Color::White();
    for (const Ref<Image>& other : listOtherView)
        if (Image* view = other.Get()) view->color = Color::White();
}

// --------------------------------------------------------------------------------------- list

void OnlyBossTypeManager::Start() {
    OnClick(next, this, &OnlyBossTypeManager::HandleEventManagerOnClickNext);
    OnClick(back, this, &OnlyBossTypeManager::HandleEventManagerOnClickBack);
    // Opens the list without a slide. The change of 0 leaves the position worked out from the
    // player's progress as it is.
    ChangeBossView(0, true, true);
}

// Gives null for a position outside the list as well as for an empty reference. Slide and the
// EndMove methods rely on this when they ask for a neighbour beyond either end.
CheckBoss* OnlyBossTypeManager::Entry(int position) const {
    if (position < 0 || position >= static_cast<int>(bossListView.size())) return nullptr;
    return bossListView[static_cast<size_t>(position)].Get();
}

CheckBoss* OnlyBossTypeManager::Shown() const { return Entry(indexBossView); }

void OnlyBossTypeManager::ChangeBossView(int change, bool isNext, bool isStart) {
    // While a change is in progress further clicks are dropped, not queued. UpdateListBoss
    // releases the lock on the first showing, otherwise Slide or one of the EndMove methods does.
    if (checkClick) return;
    checkClick = true;
    const int last = std::max(0, static_cast<int>(bossListView.size()) - 1);
    if (isStart) {
        // Everything is switched off first, since entries may have been left on in the scene and
        // the slides later put away one neighbour at a time.
        for (const Ref<CheckBoss>& entry : bossListView)
            if (CheckBoss* e = entry.Get()) e->object()->SetActive(false);
        int seen = BossLevelSeen();
        // Seen level 72 opens position 72 / 4 - 1 = 17. Levels 0 to 3 would give -1 and open the
        // first boss instead.
        indexBossView = seen < 4 ? 0 : seen / 4 - 1;
    }
    indexBossView += change;
    // The title takes the position before it is held inside the list.
    SetText(txtLevelBoss, Localized("title_level_with_value", indexBossView + 1));
    indexBossView = std::clamp(indexBossView, 0, last);
    // At the first boss the back arrow goes, at the last the next arrow. A list with one entry has
    // neither, because last is then 0.
    SetShown(back, indexBossView != 0);
    SetShown(next, indexBossView != last);
    UpdateListBoss(isStart, isNext);
    UpdateStar();
    int level = BossModeRules::LevelOfPosition(indexBossView);
    // The entry's own level takes precedence; the level worked out from the position serves when
    // the entry is missing.
    if (CheckBoss* shown = Shown()) level = shown->lvBoss;
    // Limited by the number of labels as well as by the three difficulties. A label reads
    // dropped/cap, for example "3/20". The cap depends on the position alone, so the three labels
    // show the same one.
    for (int d = 1; d <= 3 && d <= static_cast<int>(txtCurrentCrystal.size()); ++d)
        SetText(txtCurrentCrystal[static_cast<size_t>(d - 1)], std::to_string(Prefs::GetInt(BossModeRules::CrystalKey(d, level), 0)) + "/" +
                                                                  std::to_string(BossModeRules::CrystalCap(indexBossView)));
}

void OnlyBossTypeManager::UpdateListBoss(bool isStart, bool isNext) {
    CheckBoss* shown = Shown();
    if (isStart) {
        if (shown) {
            // The first boss goes straight to the middle, and as no tween will end later, the lock
            // is released here.
            SetLocalX(shown->transform(), 0);
            shown->object()->SetActive(true);
        }
        checkClick = false;
        return;
    }
    // indexBossView already holds the new position, so the boss being left is one before it after
    // a next and one after it after a back. Going from 4 to 5 calls Slide(4, 5, true).
    Slide(isNext ? indexBossView - 1 : indexBossView + 1, indexBossView, isNext);
}

void OnlyBossTypeManager::Slide(int from, int to, bool isNext) {
    CheckBoss* incoming = Entry(to);
    CheckBoss* left = Entry(from);
    if (incoming) {
        // Placed to the side before it is switched on, so it does not flash up in the middle. A
        // next comes in from +SLIDE, a back from -SLIDE.
        SetLocalX(incoming->transform(), isNext ? SLIDE : -SLIDE);
        incoming->object()->SetActive(true);
        Tweens::LocalMoveX(incoming->transform(), 0, SLIDE_SECONDS);
    }
    // Clamped at an end of the list (nothing moved): nothing to put away.
    if (!left || left == incoming) {
        // No tween callback follows on this path, so the lock has to be released here.
        checkClick = false;
        return;
    }
    // The callback keeps a reference instead of this, so it does nothing when the list is gone by
    // the time it runs.
    Ref<OnlyBossTypeManager> self = this;
    // The boss being left does not slide out: its tween takes 0 seconds and serves to call the
    // matching EndMove method. The lock therefore opens with this tween and does not wait for the
    // incoming slide.
    Tweens::LocalMoveX(left->transform(), 0, 0).OnComplete([self, isNext] {
        if (OnlyBossTypeManager* list = self.Get()) isNext ? list->EndMoveBoss() : list->EndMoveBoss2();
    });
}

void OnlyBossTypeManager::EndMoveBoss() {
    // Finds the boss to hide from the current position, which works because the lock kept
    // indexBossView unchanged since the click.
    if (CheckBoss* left = Entry(indexBossView - 1)) left->object()->SetActive(false);
    checkClick = false;
}

void OnlyBossTypeManager::EndMoveBoss2() {
    // The mirror case: after going back from 5 to 4 the boss to hide is 4 + 1 = 5.
    if (CheckBoss* left = Entry(indexBossView + 1)) left->object()->SetActive(false);
    checkClick = false;
}

void OnlyBossTypeManager::UpdateStar() {
    // The level comes from the position here, while TryDifficulty uses the entry's lvBoss. The two
    // agree as long as the list is in level order, with entry i holding level 4i + 4.
    const int level = BossModeRules::LevelOfPosition(indexBossView);
    const int starCount = BossModeRules::Stars(level);
    const int chest = BossModeRules::ChestIndexOfPosition(indexBossView);
    for (int k = 1; k <= 3; ++k) {
        if (k <= static_cast<int>(stars.size())) {
            SetShown(stars[static_cast<size_t>(k - 1)], false);
            // With 2 stars, the first two are switched on again and the third stays off.
            if (k <= starCount) SetShown(stars[static_cast<size_t>(k - 1)], true);
        }
        UIRewardBoss* panel = uiRewardBoss.Get();
        // Without a reward panel the loop still goes on to set the remaining stars.
        if (!panel) continue;
        // A claimed chest hides the reward. Otherwise it is shown and the panel gets the chest
        // index with the stars earned, 1000 being the index for level 72.
        if (BossModeRules::Claimed(chest)) {
            SetShown(panel->objReward, false);
        } else {
            SetShown(panel->objReward, true);
            panel->CheckRewardBoss(chest, starCount);
        }
    }
}

void OnlyBossTypeManager::HandleEventManagerOnClickNext() {
    PlayClickSound();
    ChangeBossView(+1, true, false);
}

void OnlyBossTypeManager::HandleEventManagerOnClickBack() {
    PlayClickSound();
    ChangeBossView(-1, false, false);
}

void OnlyBossTypeManager::HandleEventManagerOnClickEasy() { TryDifficulty(1); }
void OnlyBossTypeManager::HandleEventManagerOnClickMedium() { TryDifficulty(2); }
void OnlyBossTypeManager::HandleEventManagerOnClickHard() { TryDifficulty(3); }

// The shared path of the three difficulty buttons: record the quest state, check the conditions,
// store the choice, then load. A refusal returns before GameManager is touched, so an earlier
// choice stays in place.
void OnlyBossTypeManager::TryDifficulty(int difficulty) {
    PlayClickSound();
    bool questBoxWaiting = false;
    if (UIChooseLevel* map = UIChooseLevel::instance()) {
        SceneObject* box = map->questObject.Get();
        Text* timer = map->txtTimeQuest.Get();
        // True while the map's quest box is visible and its timer text is empty. With no map, box
        // or timer it stays false.
        questBoxWaiting = box && box->activeInHierarchy() && timer && timer->text.empty();
    }
    // Written before the checks below, so a refused click updates it too.
    ItemManager::isQuestAvaiable = questBoxWaiting;
    CheckBoss* shown = Shown();
    if (!shown) return;
    const int level = shown->lvBoss;
    const int starCount = BossModeRules::Stars(level);
    const bool discovered = BossLevelSeen() >= level;
    // Easy needs the boss to be reached, medium also one star, and the same message covers both
    // reasons. Hard asks for two stars alone: DialogBossCampaign adds one per first clear, so two
    // stand for wins on easy and medium.
    switch (difficulty) {
    case 1:
        if (!discovered) return ShowRefusal(Localized("msg_boss_not_discovered"));
        break;
    case 2:
        if (!discovered || starCount < 1) return ShowRefusal(Localized("title_pass_campaign_defeat_boss", level));
        break;
    default:
        if (starCount < 2) return ShowRefusal(Localized("title_defeat_boss_medium"));
        break;
    }
    // Both fields must be set before the scene loads, because the end dialog reads them to choose
    // the star key and the gold.
    GameManager::levelScene = level;
    GameManager::difficultLevelBoss = difficulty;
    // The enum counts from 0, so easy is passed as 1 - 1 = 0. Existing may give null, and the
    // battle then starts without the report.
    if (AnalysticManager* a = AnalysticManager::Existing()) a->BossMode(static_cast<TypeBossMode>(difficulty - 1), level);
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("LoadingBoss");
}

// ------------------------------------------------------------------------------------ chooser

void UIChooseBoss::Start() {
    // The handlers belong to the list, which knows the boss on show. Without a list the three
    // difficulty buttons are left unbound, while the help button below still works.
    if (OnlyBossTypeManager* list = onlyBoss.Get()) {
        OnClick(btnEasy, list, &OnlyBossTypeManager::HandleEventManagerOnClickEasy);
        OnClick(btnMedium, list, &OnlyBossTypeManager::HandleEventManagerOnClickMedium);
        OnClick(btnHard, list, &OnlyBossTypeManager::HandleEventManagerOnClickHard);
    }
    OnClick(btnHelpBoss, this, &UIChooseBoss::ClickShowHelp);
    const bool raised = BossModeRules::CrystalSubscription();
    // Pointers to the labels in order of difficulty, so that difficulty d finds its label at d -
    // 1.
    const Ref<Text>* labels[3] = {&txtEasyPercentDrop, &txtMediumPercentDrop, &txtHardPercentDrop};
    for (int d = 1; d <= 3; ++d) {
        Text* label = labels[d - 1]->Get();
        if (!label) continue;
        // Easy reads 20, or 30 with the subscription, and a raised chance is also coloured red.
        // The subscription is read once in Start, so a later change does not reach these labels
        // from here.
        label->text = Localized("msg_drop", BossModeRules::DropChance(d, raised));
        if (raised) label->color = Color::Red();
    }
}

void UIChooseBoss::ClickShowHelp() { UIHelpBoss::Show(); }

// --------------------------------------------------------------------------------------- help

void UIHelpBoss::Show() { Instance()->BasePopup::Show(nullptr, true); }

void UIHelpBoss::Start() { OnClick(btnClose, this, &UIHelpBoss::ClickClose); }

void UIHelpBoss::ClickClose() {
    PlayClickSound();
    Hide();
}
