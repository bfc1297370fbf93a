#include "economy/UIRewardAll.h"

#include "core/MissingOwner.h"

#include "engine/Registry.h"

NR_COMPONENT(UIRewardAll) { type.Field("uiReward", &UIRewardAll::uiReward).Field("uiRewardResult", &UIRewardAll::uiRewardResult); }

void UIRewardAll::ShowOnlyAnim(TypeRewardAll typeReward) {
    MissingOwner::Called("the reward popup", "UIRewardAll::ShowOnlyAnim", static_cast<int>(typeReward));
}

void UIRewardAll::ShowItem(const std::vector<int>& itemType, const std::vector<int>&, bool, bool, int, const std::string&, int) {
    MissingOwner::Called("the reward popup", "UIRewardAll::ShowItem", itemType.empty() ? 0 : itemType.front());
}

void UIRewardAll::ShowGold(int value, bool) { MissingOwner::Called("the reward popup", "UIRewardAll::ShowGold", value); }

void UIRewardAll::ShowCrystal(int value, bool) { MissingOwner::Called("the reward popup", "UIRewardAll::ShowCrystal", value); }
