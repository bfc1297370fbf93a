#pragma once
// The shared reward popup, as the result screens call it. The popup is not in this version yet:
// its fly-in shows nothing (and says so once); the callers credit the rewards themselves.
enum class TypeRewardAll { GOLD = 1, CRYSTAL = 2, NORMAL_CHEST = 24, EPIC_CHEST = 25 };

class UIRewardAll {
public:
    // The 1.2 s fly-in of one reward icon.
    static void ShowOnlyAnim(TypeRewardAll typeReward);
};
