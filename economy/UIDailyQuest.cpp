/*
 * Draws the daily quest list with its three milestones, pays claims and sends the player to where
 * a quest is done. DailyQuestManager holds the quests, values and claim states, and LoadDataToUI
 * copies them into the rows, so it must run before a row's go button can lead anywhere. A row
 * moves from go (0) to claim (1) to done (2), and claimed rows count towards the milestones at 1,
 * 3 and 5. Both claim methods write the preference first, pay next, then update the buttons and
 * the quest screen's notice.
 */
#include "economy/UIDailyQuest.h"

#include "core/DialogRate.h"
#include "core/WaitScene.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "economy/UIQuest.h"
#include "economy/UIRewardAll.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(QuestItem) {
    type.Field("txtNameQuest", &QuestItem::txtNameQuest)
        .Field("btnClaim", &QuestItem::btnClaim)
        .Field("txtClaim", &QuestItem::txtClaim)
        .Field("imgProgress", &QuestItem::imgProgress)
        .Field("animClaim", &QuestItem::animClaim);
}

NR_COMPONENT(UIDailyQuest) {
    type.Field("listQuest", &UIDailyQuest::listQuest)
        .Field("sprBtnGo", &UIDailyQuest::sprBtnGo)
        .Field("sprBtnClaim", &UIDailyQuest::sprBtnClaim)
        .Field("sprBtnDone", &UIDailyQuest::sprBtnDone)
        .Field("btnClaimStep1", &UIDailyQuest::btnClaimStep1)
        .Field("btnClaimStep3", &UIDailyQuest::btnClaimStep3)
        .Field("btnClaimStep5", &UIDailyQuest::btnClaimStep5)
        .Field("txtClaimStep1", &UIDailyQuest::txtClaimStep1)
        .Field("txtClaimStep3", &UIDailyQuest::txtClaimStep3)
        .Field("txtClaimStep5", &UIDailyQuest::txtClaimStep5)
        .Field("txtQuestComplete", &UIDailyQuest::txtQuestComplete)
        .Field("questCompleted", &UIDailyQuest::questCompleted)
        .Method("ClickClaimItemQuest", &UIDailyQuest::ClickClaimItemQuest)
        .Method("ClickClaimDailyQuest", &UIDailyQuest::ClickClaimDailyQuest)
        .Method("GoToScene", &UIDailyQuest::GoToScene);
}

namespace {

// The quest number whose value is kept in seconds while its requirement is in minutes;
// GetProgressByQuest converts it.
constexpr int PLAY_TIME_QUEST = 25;
// The VIP level from which milestones pay twice. The gold of a single quest is not affected.
constexpr int VIP_DOUBLE = 10;

void SetAnim(Animator* anim, bool on) {
    if (!anim) return;
    anim->SetEnabled(on);
    // A pulse stopped halfway would leave the button swollen.
    if (!on) anim->transform()->SetLocalScale({1, 1, 1});
}

void Refresh() {
    if (UIQuest* quest = UIQuest::instance()) quest->CheckNotiDailyQuest();
}

} // namespace

void UIDailyQuest::Start() {
    // Runs before the rows are read, so any change it makes to the quest values shows in this
    // first drawing.
    if (DailyQuestManager* manager = DailyQuestManager::instance()) manager->CheckTimePlay();
    LoadDataToUI();
}

// Rebuilds the rows from the manager's data and can be called again, since both lists are cleared
// first. The data must be loaded before the loop, because the result of QuestOf is dereferenced
// without a check for slots 1 to ROWS.
void UIDailyQuest::LoadDataToUI() {
    DailyQuestManager::EnsureLoaded();
    indexQuest.clear();
    goScene.clear();
    for (int slot = 1; slot <= ROWS; ++slot) indexQuest.push_back(*DailyQuestManager::QuestOf(slot));
    for (size_t i = 0; i < listQuest.size() && i < indexQuest.size(); ++i) {
        QuestItem* row = listQuest[i].Get();
        const DailyQuest* quest = LoadDataJson::Quest(indexQuest[i]);
        // Added before the empty row check so that goScene stays in step with the rows:
        // ClickClaimItemQuest reads entry index - 1. A quest that is not found adds 0, which leads
        // nowhere.
        goScene.push_back(quest ? quest->go : 0);
        if (!row) continue;
        if (Text* t = row->txtNameQuest.Get()) t->SetText(quest ? Localized(quest->name, FormatNumber(quest->require, 0)) : "");
        Button* button = row->btnClaim.Get();
        Image* face = button ? button->object()->GetComponent<Image>() : nullptr;
        Text* caption = row->txtClaim.Get();
        Image* bar = row->imgProgress.Get();
        int slot = static_cast<int>(i) + 1;
        // A row's look by its claim state: go, claim, done; any other value keeps the row as it is.
        struct Look {
            const std::string* face;
            bool pressable;
            const char* caption;
            bool full, pulse;
        };
        const Look looks[3] = {{&sprBtnGo, true, "msg_go", false, false}, {&sprBtnClaim, true, "btn_claim", true, true},
                               {&sprBtnDone, false, "btn_done", true, false}};
        int state = DailyQuestManager::ClaimState(slot);
        if (state < 0 || state > 2) continue;
        const Look& look = looks[state];
        if (face) face->sprite = *look.face;
        if (button) button->interactable = look.pressable;
        if (caption) caption->SetText(Localized(look.caption));
        // Rows to claim or already done show a full bar whatever the stored value is; only a row
        // still in progress works out its share.
        if (bar) bar->SetFillAmount(look.full ? 1.0f : GetProgressByQuest(slot));
        SetAnim(row->animClaim.Get(), look.pulse);
    }
    CheckComplete();
}

// Returns the share done, where 1 is complete. A play-time quest of 10 minutes with 450 seconds
// stored gives 450 / 60 = 7.5, then 0.75. An unknown slot or quest gives 0, and a requirement of 0
// or less gives 1, which also avoids the division. The result is not capped here, so a value above
// the requirement goes past 1.
float UIDailyQuest::GetProgressByQuest(int indexTypeQuest) const {
    const int* quest = DailyQuestManager::QuestOf(indexTypeQuest);
    if (!quest) return 0;
    const DailyQuest* q = LoadDataJson::Quest(*quest);
    if (!q || q->require <= 0) return q ? 1.0f : 0.0f;
    float value = static_cast<float>(*DailyQuestManager::ValueOf(indexTypeQuest));
    // The play-time quest counts seconds and shows them as (fractional) minutes.
    if (indexTypeQuest == static_cast<int>(TypeDailyQuest::OTHER) && *quest == PLAY_TIME_QUEST) value /= 60.0f;
    return value / static_cast<float>(q->require);
}

// Counts slots whose reward was taken, state 2; a finished quest still waiting for its claim does
// not count. It goes through all SLOTS of the manager, not the rows on screen.
int UIDailyQuest::CountQuestDone() {
    int count = 0;
    for (int slot = 1; slot <= DailyQuestManager::SLOTS; ++slot)
        if (DailyQuestManager::ClaimState(slot) > 1) ++count;
    return count;
}

// Milestones exist for steps 1, 3 and 5. Other steps give null, which MarkDone accepts.
Button* UIDailyQuest::StepButton(int step) const {
    return step == 1 ? btnClaimStep1.Get() : step == 3 ? btnClaimStep3.Get() : step == 5 ? btnClaimStep5.Get() : nullptr;
}

Text* UIDailyQuest::StepCaption(int step) const {
    return step == 1 ? txtClaimStep1.Get() : step == 3 ? txtClaimStep3.Get() : step == 5 ? txtClaimStep5.Get() : nullptr;
}

// Shared by rows and milestones. The button and the caption are handled separately, so either may
// be null.
void UIDailyQuest::MarkDone(Button* button, Text* caption) {
    if (button) {
        button->interactable = false;
        if (Image* face = button->object()->GetComponent<Image>()) face->sprite = sprBtnDone;
        SetAnim(button->object()->GetComponent<Animator>(), false);
    }
    if (caption) caption->SetText(Localized("btn_done"));
}

// Redraws markers and milestones from the number of claimed quests. With 3 claimed, markers 0 to 2
// turn white and stand still, marker 3 pulses, and milestones 1 and 3 are open or done while 5 is
// left as it was.
void UIDailyQuest::CheckComplete() {
    int c = CountQuestDone();
    if (Text* t = txtQuestComplete.Get()) t->SetText(Localized("msg_quest_completed") + " " + std::to_string(c));
    // The markers of the claimed quests, and the next one pulsing.
    for (int i = 0; i <= c && i < ROWS && i < static_cast<int>(questCompleted.size()); ++i) {
        Image* marker = questCompleted[static_cast<size_t>(i)].Get();
        if (!marker) continue;
        marker->object()->SetActive(true);
        SetAnim(marker->object()->GetComponent<Animator>(), i == c);
        if (i < c) marker->color = Color::White();
    }
    // All captions go back to claim first; the loop below then writes done over the ones already
    // taken. The other order would erase that.
    for (int step : {1, 3, 5}) {
        if (Text* caption = StepCaption(step)) caption->SetText(Localized("btn_claim"));
    }
    for (int step : {1, 3, 5}) {
        if (c < step) continue;
        Button* button = StepButton(step);
        // A value other than 0 means the milestone was paid, as ClickClaimDailyQuest writes 1.
        if (Prefs::GetInt(DailyQuestManager::Key(GAMESTATE::PREF_CLAIM_DAILY_QUEST, step), 0) != 0) {
            MarkDone(button, StepCaption(step));
        } else if (button) {
            button->interactable = true;
            if (Image* face = button->object()->GetComponent<Image>()) face->sprite = sprBtnClaim;
            SetAnim(button->object()->GetComponent<Animator>(), true);
        }
    }
}

// The index counts from 1, like the manager's slots, and the stored state decides what the tap
// does: 0 goes to the quest's place, 1 pays, and 2 falls through to nothing.
void UIDailyQuest::ClickClaimItemQuest(int index) {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
    if (index < 1 || index > ROWS) return;
    std::string key = DailyQuestManager::Key(GAMESTATE::PREF_CLAIM_ITEM_QUEST, index);
    switch (Prefs::GetInt(key, 0)) {
    case 0:
        // The size check covers a tap on a row that LoadDataToUI has not filled in.
        if (static_cast<size_t>(index) <= goScene.size()) GoToScene(goScene[static_cast<size_t>(index - 1)]);
        break;
    case 1: {
        // The claim is recorded before the gold, in the same frame: a second tap finds it done.
        Prefs::SetInt(key, 2);
        if (QuestItem* row = static_cast<size_t>(index) <= listQuest.size() ? listQuest[static_cast<size_t>(index - 1)].Get() : nullptr) {
            SetAnim(row->animClaim.Get(), false);
            MarkDone(row->btnClaim.Get(), row->txtClaim.Get());
        }
        GoldInapp::UpdateGold(QUEST_GOLD, CollectGold::DailyQuest);
        UIRewardAll::ShowGold(QUEST_GOLD, false);
        // Comes after the state is written as 2, so this claim can count towards the milestones
        // and open the next one straight away.
        CheckComplete();
        Refresh();
        break;
    }
    default: break;
    }
}

// Pays a milestone by its step. A step other than 1, 3 or 5, or one already taken, pays nothing
// and just refreshes the notice.
void UIDailyQuest::ClickClaimDailyQuest(int step) {
    std::string key = DailyQuestManager::Key(GAMESTATE::PREF_CLAIM_DAILY_QUEST, step);
    if ((step == 1 || step == 3 || step == 5) && Prefs::GetInt(key, 0) == 0) {
        // Recorded first: the milestone pays once, whatever taps or restarts follow.
        Prefs::SetInt(key, 1);
        // The payment is repeated rather than multiplied, while the popup shows the sum. At VIP
        // 10, step 3 pays 1500 gold and 1 crystal twice, and the popup shows 3000 and 2.
        int times = ItemManager::vip >= VIP_DOUBLE ? 2 : 1;
        if (step == 1) {
            for (int i = 0; i < times; ++i) GoldInapp::UpdateGold(500, CollectGold::DailyQuest);
            UIRewardAll::ShowGold(500 * times, false);
        } else if (step == 3) {
            for (int i = 0; i < times; ++i) {
                GoldInapp::UpdateGold(1500, CollectGold::DailyQuest);
                GoldInapp::UpdateCrystal(1, CollectCrystal::DailyQuest);
            }
            UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::GOLD), static_cast<int>(TypeRewardAll::CRYSTAL)},
                                  {1500 * times, times}, false, false, 0, "", 0);
        } else {
            for (int i = 0; i < times; ++i) {
                if (ItemManager* items = ItemManager::Instance()) items->AddNormalChest(1, CollectChest::DailyQuest);
                GoldInapp::UpdateCrystal(1, CollectCrystal::DailyQuest);
            }
            UIRewardAll::ShowItem({static_cast<int>(TypeRewardAll::NORMAL_CHEST), static_cast<int>(TypeRewardAll::CRYSTAL)},
                                  {times, times}, false, false, 0, "", 0);
        }
        MarkDone(StepButton(step), StepCaption(step));
    }
    Refresh();
}

// Turns a quest's go number into a destination. Several numbers load the same scene and differ by
// a DailyQuestManager flag, which is set before the load so that it is already there when the
// scene starts. Numbers without a case, 0 among them, do nothing.
void UIDailyQuest::GoToScene(int scene) {
    auto load = [](const char* name) {
        if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(name);
    };
    switch (scene) {
    case 1: load("ChoseLevel"); break;
    case 2: DailyQuestManager::isGoBoss = true; load("ChoseLevel"); break;
    case 3: DailyQuestManager::isGoEndless = true; load("ChoseLevel"); break;
    case 4: load("EndlessChose"); break;
    case 5: load("Upgrade"); break;
    case 6: DailyQuestManager::isGoSpin = true; load("Home"); break;
    case 10: DailyQuestManager::isGoChest = true; load("Home"); break;
    // Opens the shop dialog over the current screen instead of changing scene.
    case 11: DialogInapp::Show(DialogInapp::COINS, true); break;
    case 12: DailyQuestManager::isGoMiniship = true; load("Upgrade"); break;
    case 13: load("Home"); break;
    case 15: DailyQuestManager::isGoChat = true; load("EndlessChose"); break;
    case 17:
        // No scene is loaded here: the quest value is updated first, then the store page opens
        // outside the game.
        DailyQuestManager::UpdateData(1, TypeDailyQuest::SOCIAL, 39);
        Device::OpenURL(DialogRate::StorePageUrl());
        Prefs::SetInt("RateGameStore", 1);
        break;
    default: break;
    }
}
