/*
 * Shows the chest of one boss and pays it out on a click. CheckRewardBoss lights the matching icon
 * and label and remembers the kind in typeRewardBoss; ClickClaimReward later pays that remembered
 * kind, but takes the amount and the chest from the position the boss list holds at the click.
 * Both must therefore speak of the same boss, so CheckRewardBoss has to run again when the list
 * moves on. A paid chest is marked in Prefs under its claim key.
 */
#include "bosses/modes/UIRewardBoss.h"

#include "bosses/modes/BossModeRules.h"
#include "bosses/modes/OnlyBossTypeManager.h"
#include "core/SoundManager.h"
#include "economy/UIRewardAll.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using BossModeRules::ChestKind;

NR_COMPONENT(UIRewardBoss) {
    type.Field("objReward", &UIRewardBoss::objReward)
        .Field("chestNormal", &UIRewardBoss::chestNormal)
        .Field("txtNormal", &UIRewardBoss::txtNormal)
        .Field("chestEpic", &UIRewardBoss::chestEpic)
        .Field("txtEpic", &UIRewardBoss::txtEpic)
        .Field("gold", &UIRewardBoss::gold)
        .Field("txtGold", &UIRewardBoss::txtGold)
        .Field("crystal", &UIRewardBoss::crystal)
        .Field("txtCrystal", &UIRewardBoss::txtCrystal)
        .Field("btnClaimReward", &UIRewardBoss::btnClaimReward)
        .Method("ClickClaimReward", &UIRewardBoss::ClickClaimReward);
}

// The button is settled before the reward is looked up, so it is right even when the kind is None
// and the method leaves early. Zero stars keep it closed; one star with an unclaimed chest opens
// it.
void UIRewardBoss::CheckRewardBoss(int indexBoss, int starBoss) {
    if (Button* claim = btnClaimReward.Get()) claim->SetInteractable(starBoss >= 1 && !BossModeRules::Claimed(indexBoss));
    // All four icons go dark first, so the one of the boss shown before can't stay lit beside the
    // new one.
    for (const Ref<SceneObject>* icon : {&chestNormal, &chestEpic, &gold, &crystal})
        if (SceneObject* go = icon->Get()) go->SetActive(false);
    BossModeRules::ChestReward reward = BossModeRules::RewardOfChest(indexBoss);
    // These point at the members chosen below and are dereferenced without a check, so a case that
    // does not return must set both.
    const Ref<SceneObject>* icon = nullptr;
    const Ref<Text>* label = nullptr;
    switch (reward.kind) {
    case ChestKind::Gold: icon = &gold, label = &txtGold; break;
    case ChestKind::Crystal: icon = &crystal, label = &txtCrystal; break;
    case ChestKind::Normal: icon = &chestNormal, label = &txtNormal; break;
    case ChestKind::Epic: icon = &chestEpic, label = &txtEpic; break;
    case ChestKind::None: return;
    }
    if (SceneObject* go = icon->Get()) go->SetActive(true);
    if (Text* t = label->Get()) t->text = reward.label;
    // The cast carries the number over unchanged, so the values of ChestKind have to match those
    // of TypeRewardBoss, 1 for gold to 4 for epic.
    typeRewardBoss = static_cast<TypeRewardBoss>(reward.kind);
}

void UIRewardBoss::ClickClaimReward() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS, false);
    OnlyBossTypeManager* list = OnlyBossTypeManager::instance();
    if (!list) return;
    // The position leads to a reward index and that to a chest index. The amount is looked up by
    // the reward index, the claimed state by the chest index; the two are not interchangeable.
    const int position = list->indexBossView;
    const int rewardIndex = BossModeRules::RewardIndexOfPosition(position);
    const int chest = BossModeRules::ChestIndexOfReward(rewardIndex);
    // The button is only open with a star and an unclaimed chest; a call by other means is held to the same.
    if (BossModeRules::Claimed(chest) || BossModeRules::Stars(BossModeRules::LevelOfPosition(position)) < 1) return;
    const int amount = BossModeRules::RewardAmount(rewardIndex);
    TypeRewardAll shown;
    switch (typeRewardBoss) {
    case TypeRewardBoss::GOLD:
        GoldInapp::UpdateGold(amount, CollectGold::BossReward);
        shown = TypeRewardAll::GOLD;
        break;
    case TypeRewardBoss::CRYSTAL:
        GoldInapp::UpdateCrystal(amount, CollectCrystal::BossReward);
        shown = TypeRewardAll::CRYSTAL;
        break;
    case TypeRewardBoss::NORMAL:
        if (ItemManager* store = ItemManager::Instance()) store->AddNormalChest(amount, CollectChest::Boss);
        shown = TypeRewardAll::NORMAL_CHEST;
        break;
    case TypeRewardBoss::EPIC:
        if (ItemManager* store = ItemManager::Instance()) store->AddEpicChest(amount, CollectChest::Boss);
        shown = TypeRewardAll::EPIC_CHEST;
        break;
    default: return; // nothing shown yet: nothing to grant
    }
    UIRewardAll::ShowItem({static_cast<int>(shown)}, {amount}, false, false, 0, "", 0);
    // Written only past the switch: a click before any kind was shown returns in the default case
    // and leaves the chest unclaimed.
    Prefs::SetInt(BossModeRules::ClaimKey(chest), 1);
    if (SceneObject* panel = objReward.Get()) panel->SetActive(false);
}
