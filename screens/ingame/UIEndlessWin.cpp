/*
 * Everything happens when the object is enabled: the win flags are set, the passed milestone's
 * reward is looked up, shown and paid, and the gold texts and quest counters are updated. The
 * reward is kept in rewardInfo, which ShowReward and PayReward both read, so it must be filled
 * before either runs. The total is written last, after the payment. The claim button pays nothing;
 * it leads back to the map, and both it and OnDisable clear the saved-run key.
 */
#include "screens/ingame/UIEndlessWin.h"

#include "battle/GameManager.h"
#include "core/WaitScene.h"
#include "economy/DailyQuestManager.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/GoldDoubleView.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UIEndlessWin) {
    type.Field("claimBtn", &UIEndlessWin::claimBtn)
        .Field("groupReward", &UIEndlessWin::groupReward)
        .Field("rewardQualityTexts", &UIEndlessWin::rewardQualityTexts)
        .Field("goldWave", &UIEndlessWin::goldWave)
        .Field("goldBoss", &UIEndlessWin::goldBoss)
        .Field("txtTotalGold", &UIEndlessWin::txtTotalGold)
        .Method("OnNextClick", &UIEndlessWin::OnNextClick)
        .Method("ShowGoldTotal", &UIEndlessWin::ShowGoldTotal)
        .Method("AutoDoubleGold", &UIEndlessWin::AutoDoubleGold);
}

// Works in two passes: everything is hidden and filled first, then the one matching group and
// label are switched on, so nothing from an earlier reward stays visible. With
// timesBelowThousandOnly set, 999 gets the "x" prefix and 1000 does not; without it every amount
// gets one.
void ShowRewardKinds(const std::vector<Ref<SceneObject>>& groups, const std::vector<Ref<Text>>& labels,
                     const EndlessRewardInfo& reward, bool timesBelowThousandOnly) {
    std::string amount = FormatNumber(reward.quality, 0);
    bool times = !timesBelowThousandOnly || reward.quality < 1000;
    for (size_t j = 0; j < labels.size(); ++j)
        if (Text* t = labels[j].Get()) {
            t->object()->SetActive(false);
            t->SetText(times ? "x" + amount : amount);
        }
    for (const Ref<SceneObject>& g : groups)
        if (SceneObject* group = g.Get()) group->SetActive(false);
    // The enum value is the index into both lists. They are checked separately because they may
    // differ in length, and a kind beyond a list's end just leaves that list hidden.
    size_t kind = static_cast<size_t>(reward.type);
    if (kind < groups.size())
        if (SceneObject* group = groups[kind].Get()) group->SetActive(true);
    if (kind < labels.size())
        if (Text* t = labels[kind].Get()) t->object()->SetActive(true);
}

std::optional<EndlessRewardInfo> UIEndlessWin::PassedReward() {
    // The run has raised the stored milestone already, so the one just passed is two below the
    // stored one's number counted from 0; milestone 1 has none before it.
    int index = EndlessLevelGenerator::GetSaveMileStone() - 2;
    // A stored milestone of 1 gives -1 and so no reward; 2 gives index 0, and 5 gives index 3.
    if (index < 0) return std::nullopt;
    return EndlessLevelGenerator::Instance()->GetRewardInfo(index);
}

void UIEndlessWin::OnEnable() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(GAMESTATE::MUSIC_VICTORY2, false);
    EventBackButton::endGameSuccess = true;
    if (GameManager* gm = GameManager::Instance()) gm->isWinEndless = true;
    if (Button* claim = claimBtn.Get()) {
        // Enabling can happen more than once, so this component's old listener goes first;
        // otherwise one click would run OnNextClick twice.
        claim->onClick.RemoveListeners(this);
        Ref<UIEndlessWin> self = this;
        claim->onClick.AddListener(
            [self] {
                if (UIEndlessWin* w = self.Get()) w->OnNextClick();
            },
            this);
    }
    std::optional<EndlessRewardInfo> passed = PassedReward();
    if (!passed) Log::Error("endless stage win at milestone {}: no milestone was passed, nothing to pay",
                            EndlessLevelGenerator::GetSaveMileStone());
    // Without a passed milestone a default reward replaces whatever an earlier enabling left here.
    rewardInfo = passed.value_or(EndlessRewardInfo{});
    ShowReward(passed.has_value());
    const int gold = GameManager::goldMake;
    const int boss = GameManager::goldBossMake;
    // goldMake already contains the boss gold, so the two labels split it: 1200 with 300 from
    // bosses shows 900 and 300.
    if (Text* t = goldWave.Get()) t->SetText(FormatNumber(gold - boss, 0));
    if (Text* t = goldBoss.Get()) t->SetText(FormatNumber(boss, 0));
    // The quest is given the whole run gold, boss part included, but not the milestone reward.
    DailyQuestManager::UpdateData(gold, TypeDailyQuest::ENDLESS, 14);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::ENDLESS, 15);
    if (passed) PayReward();
    ShowGoldTotal();
}

// When nothing was passed, just the groups are switched off; the labels are neither hidden nor
// rewritten.
void UIEndlessWin::ShowReward(bool shown) {
    if (shown) {
        ShowRewardKinds(groupReward, rewardQualityTexts, rewardInfo, false);
        return;
    }
    for (const Ref<SceneObject>& g : groupReward)
        if (SceneObject* group = g.Get()) group->SetActive(false);
}

void UIEndlessWin::PayReward() {
    // Only the milestone's reward: the run's own gold was credited when the stage was won.
    const int q = rewardInfo.quality;
    // Each kind goes to its own balance with an endless source tag. A new reward kind needs a case
    // here as well as a group and label at its index.
    switch (rewardInfo.type) {
    case EndlessRewardType::Gold: GoldInapp::UpdateGold(q, CollectGold::Endless); break;
    case EndlessRewardType::Crystal: GoldInapp::UpdateCrystal(q, CollectCrystal::Endless); break;
    case EndlessRewardType::Normal:
        if (ItemManager* store = ItemManager::Instance()) store->AddNormalChest(q, CollectChest::Endless);
        break;
    case EndlessRewardType::Epic:
        if (ItemManager* store = ItemManager::Instance()) store->AddEpicChest(q, CollectChest::Endless);
        break;
    }
}

void UIEndlessWin::ShowGoldTotal() { GoldDoubleView::WriteTotal(this, txtTotalGold, false); }

void UIEndlessWin::AutoDoubleGold() { GoldDoubleView::CountUpOn(txtTotalGold); }

void UIEndlessWin::OnNextClick() {
    // ReviveStep in UIGameplay sets this key to 1 for an endless run that continues; a won stage
    // puts it back to 0.
    Prefs::SetInt("SaveGameNew", 0);
    DailyQuestManager::isGoEndless = true;
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("ChoseLevel");
}

// Covers leaving the screen by a way other than the claim button.
void UIEndlessWin::OnDisable() { Prefs::SetInt("SaveGameNew", 0); }
