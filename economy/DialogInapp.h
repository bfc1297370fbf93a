#pragma once
// The shop: four tabs of product buttons (coins, packs, items, crystals), the free gold for a
// rewarded video once every 300 s, a VIP banner that says how many points the next VIP level needs,
// and the ways to the VIP screen and the card screen. Every screen that lacks gold or crystals opens
// it on the matching tab.
#include "core/SingletonPopup.h"

#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <array>
#include <map>
#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class DialogInapp : public LumoraAPI::SingletonPopup<DialogInapp> {
public:
    static constexpr const char* PREF_FREE_GOLD = "CountDownFreeGold";
    enum Tab { COINS = 0, PACKS = 1, ITEMS = 2, CRYSTALS = 3 };

    engine::Vec3 savePosition;
    engine::Ref<engine::RectTransform> goldTrans;
    engine::Ref<engine::Button> btnGold, btnPack, btnItem, btnCrystal;
    std::string sprSelect, sprUnSelect;
    engine::Ref<engine::Text> txtCountVideo;
    engine::Ref<engine::Button> btnFreeGold;
    engine::Ref<engine::Text> txtContentFreeGold;
    engine::Ref<engine::SceneObject> fxReceiveGold;
    engine::Ref<engine::Text> txtGoldReceive;
    engine::Ref<engine::SceneObject> groupCoins, groupPacks, groupItems, groupCrystal;
    engine::Ref<engine::SceneObject> gobShow;
    bool checkShow = false;
    engine::Ref<engine::Image> imgGold, imgPack, imgItem, imgCrystal;
    engine::Ref<engine::SceneObject> banner, firstBanner, secondBanner;
    engine::Ref<engine::Text> txtSecondBanner;
    int gold = 0, maxGold = 0, finalMaxGold = 0, finalMinGold = 0, minGold = 0;
    engine::DateTime timeRemainVideo;
    engine::TimeSpan countDownVideo;
    int timeResetVideo = 300;
    bool isSetFreeGold = false;
    int goldIndex = 0;
    float percentCrystal = 0;
    int rateCrystal = 0;
    static constexpr std::array<int, 12> _pointVipMax = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 1500, 2000};
    int vipPoint = 0;
    // The tab the last show asked for, and how often the shop was opened on each.
    int lastTab = -1;
    static int TimesShown(int tab);

    // Opens the shop on a tab (0 coins, 1 packs, 2 items, 3 crystals; another number leaves the tabs
    // as they are). With overlay the popups open stay under it.
    static void Show(int indexShow, bool overlay);

    void HandClickCoins();
    void HandClickPacks();
    void HandClickItems();
    void HandClickCrystal();
    void ClickFreeGold();
    void ClickGoVip();
    void ClickGoCard();
    void OnClickNo();
    void OnRewardFreeGold();
    void OnClose() {}

    // The free gold's range at a campaign level: gold = the level's reward / 10 times the index,
    // 30 % either side, rounded down to hundreds.
    struct FreeGoldRange {
        int gold, min, max;
    };
    static FreeGoldRange FreeGold(int campaignLevel, int goldIndex);
    // A draw within the range, a multiple of 10.
    int DrawFreeGold() const;

    void Start() override;
    // Popups update nothing unless they ask: these count down.
    bool WantsUpdate() const override { return true; }
    void Update() override;
    void OnDestroy() override;

private:
    void SelectTab(int tab);
    void UpdateFreeGoldTime();
    void SetFreeGoldReady(bool ready);
    void GoToScene(const std::string& scene);
    engine::Routine FreeGoldRoutine();
    bool started_ = false;
    static inline std::map<int, int> shown_;
    static inline engine::StaticReset statics_{shown_};
};
