#include "economy/UIRewardAll.h"

#include "core/MissingOwner.h"

void UIRewardAll::ShowOnlyAnim(TypeRewardAll typeReward) {
    MissingOwner::Called("the reward popup", "UIRewardAll::ShowOnlyAnim", static_cast<int>(typeReward));
}
