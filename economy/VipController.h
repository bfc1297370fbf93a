#pragma once
// VIP: purchases earn points (InAppManager) and the points raise the VIP level, 0 to 12. The "Vip"
// scene shows a page per level (its perks), the player's badge and the progress to the next level,
// and each level's one-time reward, claimed once: a level's reward state is 0 (not reached), 1
// (reached, to be claimed) and 2 (claimed), under "CollectVip" + level.
#include "core/Singleton.h"
#include "core/SingletonPopup.h"

#include "engine/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class ImageChange;

namespace Vip {
inline constexpr int LEVELS = 12;
inline constexpr std::array<int, LEVELS> THRESHOLDS = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 1500, 2000};
// The reward state of a level 1..12.
int State(int level);
// Grants the reward of a level (the reward table) and shows it; nothing outside 1..12.
void GrantReward(int level);
// What a level's reward shows: kinds and amounts.
void RewardList(int level, std::vector<int>& kinds, std::vector<int>& amounts);
} // namespace Vip

class VipController : public Singleton<VipController> {
public:
    static VipController* instance() { return instance_.Get(); }

    std::vector<engine::Ref<engine::SceneObject>> _contentVip;
    engine::Ref<engine::Image> titleVip;
    engine::Ref<engine::Image> imgVip;
    std::vector<std::string> sprVipTop;
    std::vector<std::string> listSprVip;
    std::vector<std::string> sprClaim;
    engine::Ref<engine::Button> next, previous, helpBtn;
    engine::Ref<engine::Image> progressVip;
    engine::Ref<engine::Text> requied;
    engine::Ref<engine::Text> txtProgress;
    int vipPoint = 0;
    int index = 1;
    engine::Ref<engine::SceneObject> lineVip;
    std::vector<engine::Ref<engine::SceneObject>> listReward;

    void Show();
    void Next();
    void Previous();
    void Help();
    void ClickForDetail();
    void UpdateVip();
    void CheckCollectVip(int indexVip);

    void OnCreate() override { instance_ = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Entry `level` of a list indexed by level (entry 0 unused where the list starts at level 1).
    template <typename T> static T* ByLevel(const std::vector<engine::Ref<T>>& list, int level);
    void SetButtonShown(const engine::Ref<engine::Button>& b, bool shown);
    static inline engine::Ref<VipController> instance_;
    static inline engine::StaticReset statics_{instance_};
};

// The claim button of one level's reward panel.
class CollectVip : public engine::Component {
public:
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtClaim;
    engine::Ref<engine::Image> imgClaim;
    int vipIndex = 1;

    void ClickClaim();
    void ClickGoCard();
    void ChangeStatusButton(int index);

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    bool bound_ = false;
};

// VIP marks on any screen: the player's badge, or marks that light from a level on.
class VipShow : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> contentV9;
    engine::Ref<engine::SceneObject> contentV1, contentV4;
    engine::Ref<ImageChange> showVip;
    bool isLocalVip = false;
    int x = -1;

    void Start() override;
    void Update() override;

private:
    bool redrawn_ = false;
};

// Announces VIP points; nothing in the game shows it.
class DialogGetVipPoint : public LumoraAPI::SingletonPopup<DialogGetVipPoint> {
public:
    engine::Ref<engine::Button> btnOk, btnDetail;
    engine::Ref<engine::Text> txtGetPoint, txtVip;

    static void Show(int vipPoint);
    void ClickOk();
    void ClickDetail();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// How VIP points are earned.
class UIDialogHelpVip : public LumoraAPI::SingletonPopup<UIDialogHelpVip> {
public:
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Text> txtContent1, txtContent2;
    std::string skuInapp = "startpack2";

    static void Show();
    void ClickOk();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
