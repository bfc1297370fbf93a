#pragma once
// The home screen: a ship drawn at random, the menu music, the main buttons (campaign, hangar,
// daily tasks, settings, free gift, shop, lucky spin), the count of the days the player comes back
// (the login calendar and streak the daily gift and quests read), and two watchers: the best-sale
// offer and the free-gift marker. Popups that cover the screen show its back object.
#include "core/Singleton.h"
#include "state/SharedRecords.h"

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <functional>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

class HomeController : public Singleton<HomeController> {
public:
    // The login calendar's current day, 1..28 (0 before the first counted day).
    static inline int dayReturn = 0;
    static inline engine::StaticReset statics_{dayReturn};

    engine::Ref<engine::Button> btnSingleplayer;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnDailyTask;
    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Button> btnChest;
    engine::Ref<engine::Button> btnBossWorld;
    engine::Ref<engine::Button> btnMultiplayer;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::SceneObject> backObj;
    engine::Ref<engine::SceneObject> iconShip;
    engine::Ref<engine::Text> txtFirsttime;
    bool isStart = false;
    int sizeSale = 18;
    // Written by the lucky-spin and chest popups.
    bool isSpinning = false;
    bool isStaySpin = false;
    bool isOpenChest = false;
    User user;
    int countCheck = 0;
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Button> btnGift;
    // The login calendar, with its dot while today's gift waits.
    engine::Ref<engine::Button> btnDailyGift;
    engine::Ref<engine::Transform> homeSpaceshipSkeleton;

    // The dots of the quest screen's and the calendar's buttons.
    void CheckNotiButtons();
    // Hides the back object for true, shows it for false (when it is set).
    void CheckShowAvatar(bool isShow);
    // The login-day counters; false when the day was not new (the start ends early then).
    bool CountLoginDay();

    void ClickSingleplayer();
    void ClickUpgrade();
    void ClickDailyTask();
    void ClickSpin();
    // The lucky-spin popup on its chest tab.
    void ClickChest();
    // The world-boss lobby.
    void ClickBossWorld();
    // The versus hub.
    void ClickMultiplayer();
    void ClickDailyGift();
    void ClickLeaderboard();
    void ClickGift();
    void ClickShop();
    void OnReward();
    // Called by other screens; nothing to do on this one.
    void CheckNotifiQuest() {}
    void ActiveSalePack() {}
    void CheckStartpackSale() {}
    void Idle() {}

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    // Runs open and answers whether a new popup is now on top.
    static bool OpensPopup(const std::function<void()>& open);
    engine::Routine BestSaleWatcher();
    engine::Routine FreeGiftWatcher();
};

// World-space buttons of the home scene.
class ButtonHomeController : public engine::Component {
public:
    void StartGame();
    void Setting() {}
    void LeaderBoard() {}
    void InviteFB() {}
    bool WantsUpdate() const override { return false; }
};
