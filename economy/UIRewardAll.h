#pragma once
// The shared reward popup: the icons of what was handed out fly in, then a result panel lists each
// kind with its amount until the player taps its claim button. It only shows: every caller grants
// first, in the same step, and then shows (the daily subscription reward is granted through the
// subscriptions). Every scene can show it: the first show in a scene without one makes it from its
// template, above the popups.
#include "economy/RewardKinds.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// One slot of the result panel.
class ItemRewardAll : public engine::Component {
public:
    engine::Ref<engine::Image> imgItem;
    engine::Ref<engine::Text> txtValue;
    bool WantsUpdate() const override { return false; }
};

class UIRewardAll : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "UIRewardAll";
    static constexpr float FLY_SECONDS = 1.2f;

    // The popup of the scene, when one is there (the back key asks without making one).
    static UIRewardAll* instance() { return instance_.Get(); }

    engine::Ref<engine::SceneObject> uiReward;
    std::vector<engine::Ref<engine::Image>> imgItem;
    std::vector<std::string> sprItem;
    engine::Ref<engine::SceneObject> topSub;
    engine::Ref<engine::Text> txtTitleSub;
    engine::Ref<engine::Text> txtTimeSub;
    engine::Ref<engine::SceneObject> uiRewardResult;
    std::vector<engine::Ref<ItemRewardAll>> itemReward;
    bool isAllowSkip = false;

    // Kinds (TypeRewardAll values) with their amounts; with isRewardSub the subscription header of
    // tier typeSub (1 golden, 2 crystal, 3 legendary) with its time and days left; isOnlyAnim plays
    // the fly-in alone.
    static void ShowItem(const std::vector<int>& itemType, const std::vector<int>& valueItem, bool isRewardSub, bool isOnlyAnim,
                         int typeSub, const std::string& timeSub, int dayLeft);
    static void ShowGold(int value, bool isOnlyAnim);
    static void ShowCrystal(int value, bool isOnlyAnim);
    // The fly-in of one icon, no result panel and no skip.
    static void ShowOnlyAnim(TypeRewardAll typeReward);
    // Grants the day's reward of a held subscription tier and shows it with its header.
    static void ShowSubscription(int typeSub);

    void ClickSkipAnim();
    void ClickClaim();
    void DisableAll();

    void OnCreate() override { instance_ = this; }
    bool WantsUpdate() const override { return false; }

private:
    static UIRewardAll* Popup();
    void Fill(const std::vector<int>& itemType, const std::vector<int>& valueItem);
    void ShowOne(int kind, const std::string& text, bool isOnlyAnim);
    std::string SpriteOf(int kind) const;
    engine::Routine ShowSequence(bool onlyAnim);
    engine::Routine HideSequence();

    static inline engine::Ref<UIRewardAll> instance_;
    static inline engine::StaticReset statics_{instance_};
};
