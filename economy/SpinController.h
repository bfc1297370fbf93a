#pragma once
// The lucky spin: a wheel of 14 slots in a popup of the home screen, with the chests in a second
// tab. A turn costs a held spin; a spin is bought for gold, comes free again 30 or 60 minutes after
// the last free one (on the trusted clock), or once a free-spin period for a rewarded video. The
// slot is drawn before the wheel turns and paid in that same step; the wheel's stop shows it.
#include "core/SingletonPopup.h"

#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <array>
#include <string>

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Transform;
} // namespace engine

class SpinController : public LumoraAPI::SingletonPopup<SpinController> {
public:
    static constexpr int SLOTS = 14;
    static constexpr int ROLLS = 322;
    static constexpr double SLOT_DEGREES = 25.714;
    static constexpr const char* PREF_FREE_END = "FreeSpinEnd";

    struct Slot {
        int lastRoll;  // the slot's rolls end here (inclusive)
        int kind;      // TypeRewardAll
        int amountMin, amountMax;
    };
    static const std::array<Slot, SLOTS>& Slots();
    // The slot (1..14) of a roll 0..321; 0 outside.
    static int SlotOfRoll(int r);
    static float AngleOfSlot(int slot);
    static int CostSpin(int vip) { return vip < 5 ? 2500 : 2000; }
    static int FreeSpinSeconds(int vip) { return vip < 2 ? 3600 : 1800; }
    // The free-spin countdown: minutes and seconds, two digits each below 100 minutes.
    static std::string FreeCountdownText(int seconds);
    // Brings the free-spin countdown to the trusted clock: the seconds left until its stored end,
    // never more than one period.
    static void SyncFreeSpin();

    engine::Ref<engine::SceneObject> panelSpin, panelChest;
    engine::Ref<engine::Button> btnTabSpin, btnTabChest;
    std::string sprTabEnable, sprTabDisable;
    engine::Ref<engine::SceneObject> aboutSpin;
    engine::Ref<engine::Transform> spinTrans, bgSpin;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtNumSpin;
    engine::Ref<engine::Button> btnGoldSpin, btnFreeSpin, btnVideoAds;
    std::string sprDisableFree, sprEnableFree, sprDisableVideo, sprEnableVideo;
    engine::Ref<engine::Text> coutDownFree, txtFree;
    engine::Ref<engine::Animator> animIconSpin;
    engine::Ref<engine::SceneObject> aboutNormal, bgSpinNormal;
    engine::Ref<engine::Button> btnAbout;
    engine::Ref<engine::SceneObject> aboutVip;
    engine::Ref<engine::SceneObject> noticeSpin, noticeChest;
    engine::Ref<engine::Transform> rectTrans;

    int numSpin = 0;
    int indexQuay = 1;
    int costSpin = 2500;

    // Shows the popup over what is shown.
    static void Show();
    // Shows the popup on its chest tab.
    static void ShowChest();
    // Hides the info panel (also from the home screen's back key).
    static void CloseAbout();

    void ClickTabSpin();
    void ClickTabChest();
    void ClickGold();
    void ClickFree();
    void ClickVideoAds();
    void ClickSpin();
    void EndRotate();
    void OnReward();
    void OnClose() {}
    void ShowAnimIconSpin();
    void ClickClose();
    void OpenAbout();
    void CloseAboutPanel();

    static engine::DateTime ReadTimestamp(const std::string& key, const engine::DateTime& defaultValue);
    static void WriteTimestamp(const std::string& key, const engine::DateTime& time);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The countdowns and badges run every frame.
    bool WantsUpdate() const override { return true; }

    // What the last turn paid (the stop shows it).
    int LastAmount() const { return amount_; }

private:
    bool started_ = false;
    int amount_ = 0;
    static bool Spinning();
    void RefreshNumSpin();
    void SaveNumSpin();
    void Pay(int slot);
    void ShowReward(int slot);
    engine::Routine FreeSpinDone();
    engine::Routine VideoWatch();
};

// The home screen's spin button badge: lit when a chest is ready or the free spin is back.
class TimeDelaySpin : public engine::Component {
public:
    engine::Ref<engine::SceneObject> noti;
    engine::Ref<engine::Text> txtCountdown;
    // A chest of the kind can be opened: one held and its countdown over.
    static bool ChestReady(bool normal);
    void Update() override;
};
