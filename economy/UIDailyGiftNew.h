#pragma once
// The 28-day login calendar: one reward a day of the home screen's login cycle, VIP extras with
// every claim, a doubled reward from VIP 9, and on day 28 a skin of ship 1, then a card, then
// crystals. Opened to look (every day up to today covered) or to claim (today's cell can be tapped
// once); the home screen opens it to claim while today's gift is waiting.
#include "core/SingletonPopup.h"

#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class ImageChange;

class UIDailyGiftNew : public LumoraAPI::SingletonPopup<UIDailyGiftNew> {
public:
    static constexpr int DAYS = 28;
    // The login day (the home screen's "ActiveDay") whose gift was taken last.
    static constexpr const char* PREF_CLAIMED = "DailyGiftClaimedDay";

    std::vector<engine::Ref<engine::Image>> listDayBg;
    std::string sprReceived;
    engine::Ref<engine::SceneObject> vipObj;
    engine::Ref<ImageChange> showVip;
    std::vector<engine::Ref<engine::SceneObject>> contentV9;
    engine::Ref<engine::SceneObject> contentV1, contentV2, contentV4, contentV7, contentV8;
    bool isLocalVip = false;
    engine::Ref<engine::SceneObject> skinShip1, cardSlowEnemy, cardSlowBullet, cardBombDamage, crystal10;
    std::vector<engine::Ref<engine::SceneObject>> listBgBlack;
    std::vector<std::string> listSprReward;
    engine::Ref<engine::SceneObject> panelReward;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::SceneObject> rewardCardSlowEnemy, rewardCardSlowBullet, rewardCardBombDamage, rewardSkinShip1;
    engine::Ref<engine::Button> btnClose;
    int x = 0;
    int x2GiftVip9 = 1;
    bool isGot = false;

    // isShowClose true only shows the calendar; false lets today's cell (dayReturn 1..28) be claimed.
    static void Show(int dayReturn, bool isShowClose);
    // Today's gift waits: a counted login day whose gift was not taken.
    static bool CanClaimToday();
    void ClickGetDailyGift(int index);
    void SetTextReward(const std::string& strValue);
    void SetTextReward(int value);

    // A day's reward as the popup lists it (days 1..27), before the VIP doubling.
    struct DayReward {
        int kind;
        int amount;
    };
    static DayReward RewardOfDay(int day);
    // The VIP extras of a level, granted with every claim before the day's reward.
    struct Extras {
        int gold = 0, spins = 0, normalChests = 0, crystals = 0, tickets = 0, epicChests = 0;
        bool operator==(const Extras&) const = default;
    };
    static Extras VipExtras(int vip);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowDays(int dayReturn, bool claim);
    static void GrantVipExtras(int vip);
    static void Grant(int kind, int amount);
    void Day28();
    engine::Routine RewardPanel();
    static void AfterHide();
    bool started_ = false;
};
