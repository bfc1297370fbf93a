#pragma once
// The shared reward popup, as the result screens and the back key use it. The popup is not in
// this version yet: showing a reward shows nothing (and says so once), the callers credit the
// rewards themselves, and no popup exists for the back key to close.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

enum class TypeRewardAll { GOLD = 1, CRYSTAL = 2, NORMAL_CHEST = 24, EPIC_CHEST = 25 };

class UIRewardAll : public engine::Component {
public:
    // The popup when one exists, with its fly-in panel and its result panel.
    static UIRewardAll* instance() { return instance_.Get(); }
    engine::Ref<engine::SceneObject> uiReward;
    engine::Ref<engine::SceneObject> uiRewardResult;

    // The 1.2 s fly-in of one reward icon.
    static void ShowOnlyAnim(TypeRewardAll typeReward);
    // One row per reward kind and amount; display only.
    static void ShowItem(const std::vector<int>& itemType, const std::vector<int>& valueItem, bool isRewardSub, bool isOnlyAnim,
                         int typeSub, const std::string& timeSub, int dayLeft);
    static void ShowGold(int value, bool isOnlyAnim);
    static void ShowCrystal(int value, bool isOnlyAnim);

    void OnCreate() override { instance_ = this; }
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<UIRewardAll> instance_;
    static inline engine::StaticReset statics_{instance_};
};
