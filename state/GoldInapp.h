#pragma once
// The wallet of gold and crystals, and the top bar that shows it. Every change of a balance goes
// through the add and spend operations here, each with its reason; spending also counts toward the
// daily quests. A spend larger than the balance is refused and changes nothing.
#include "state/RewardReasons.h"
#include "core/Singleton.h"

#include "engine/StaticReset.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

class GoldInapp : public Singleton<GoldInapp> {
public:
    engine::Ref<engine::Button> btnCheat;
    int32_t clickCount = 1;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtCrystal;
    static inline int32_t gold = 0;
    static inline int32_t crystal = 0;
    static inline engine::StaticReset statics_{gold, crystal};
    bool inGame = false;
    bool move = false;
    bool notUpdate = false;
    engine::Ref<engine::Button> btnCrystal;
    engine::Ref<engine::Button> btnGold;
    engine::Ref<engine::Animator> anim;
    std::string strAnimUp = "TopBarUp";
    std::string strAnimUpIphoneX = "TopBarUpIphoneX";
    std::string strAnimDown = "TopBarDown";
    std::string strAnimDownIphoneX = "TopBarDownIphoneX";
    int32_t idShowGold = 0;
    int32_t idShowCrystal = 3;
    engine::Ref<engine::SceneObject> rectTrans;

    // The last animation state the bar played.
    std::string lastAnimState;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static bool CheckGold(int32_t coutCheck);
    static bool CheckCrystal(int32_t coutCheck);
    // Adds (or with a negative amount spends) and reports the reason. False when the change was
    // refused: a spend beyond the balance. A gain past the largest balance stops there.
    static bool UpdateGold(int32_t up, CollectGold collectGold);
    static bool UpdateGold(int32_t up, SpendGold spendGold);
    static bool UpdateCrystal(int32_t up, CollectCrystal collectCrystal);
    static bool UpdateCrystal(int32_t up, SpendCrystal spendCrystal);
    // Gold picked up during a run: no label and no report.
    static bool ShowGoldUp(int32_t up);
    // Reloads the cached gold and refreshes its label (the arguments are not used).
    static void UpdateTxtGold(bool roll = false, int32_t up = 0);
    static void ActiveSpriteSale();
    void ReceiveGoldLogin();
    void ClickGold();
    void ClickCrystal();
    // Developer cheat: every fifth press adds 1,000 gold and 1,000 crystals.
    void CheatClick(int32_t count);

    // The bar of the scene, when there is one (never created for a balance change).
    static GoldInapp* Bar();

private:
    enum class Balance { Gold, Crystal };
    // The stored balance plus up, or nothing when it would fall below 0.
    static std::optional<int32_t> NewBalance(Balance which, int32_t up);
    static void Store(Balance which, int32_t value, bool refreshLabel);
    void SetLabel(Balance which);
    void PlayAnim(const std::string& state);
    void OpenShop(int32_t tab);
};
