#pragma once
// The sale-pack popup: one of 17 packs (ships, boosters, chests, gold and crystal bundles, and two
// free doubling offers), either as the day's sale (sale prices, a countdown to the end of the local
// day) or as a normal offer the recommender picks among the packs still worth offering. Each pack
// carries its buy button (InappSaleController), which buys under Sale with the pack's type.
#include "economy/InAppManager.h"
#include "economy/TimedOfferPopup.h"

#include "core/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

enum class SalePackType {
    GunPack = 0, SupplyPack = 1, UltraPack = 2, OfferPack = 3, DroneTicket = 4, FlowShip = 5, LaserShip = 6, ArrangeShip = 7,
    ThroughShip = 8, LegendaryPack = 9, X2InappGold = 10, KingPack = 11, X2InappCrystal = 12, PirateKing = 13, SuperShip = 14,
    MillionairePack = 15, Terminator = 16
};

namespace SalePacks {
inline constexpr int COUNT = 17;
// The title a normal offer shows: a text key, or a name shown as it stands.
struct Title {
    const char* text;
    bool key;
};
Title TitleOf(int pack);
} // namespace SalePacks

// How worth showing a pack is for the player's progress.
class SalePackInfo {
public:
    explicit SalePackInfo(SalePackType type) : packType(type) {}
    SalePackType packType;
    int defaultViewScore = 10;
    int viewScore = 10;

    int CalculateViewScore(int level);
    static bool OwnedShip(int shipIndex);
    // Whether any ship from shipIndex to 9 is owned.
    static bool OwnedStrongerShip(int shipIndex);
    static bool DoubleGoldBought();
    float CalculatePercentage(int totalViewScore) const;
};

class SalePackRecommender : public Singleton<SalePackRecommender> {
public:
    std::vector<SalePackInfo> listPacks;

    // A pack drawn with odds by view score among those still worth offering (the Sound Breaker's
    // pack when none is).
    SalePackType GetRecommendSalePack();
    bool IsPackSaled(int) const { return false; }
    // The view scores of the packs still worth offering, added up.
    int CalculateTotalViewScore(int currentLevel);
    static void SetBuyDoubleGoldState();
    void UnitTest() {}

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};

class DialogSaleItem : public TimedOfferPopup<DialogSaleItem> {
public:
    // The most packs a normal offer draws before it gives up (and shows nothing).
    static constexpr int MAX_DRAWS = 24;

    std::vector<engine::Ref<engine::SceneObject>> pack;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Text> txtCountdown;
    engine::Ref<engine::Text> txtSale;
    bool startCD = false;
    std::string time;

    static void Show(int item, bool sale, const std::function<void()>& callback);
    static void ShowRandom(const std::function<void()>& callBack, bool isSale);
    // The day's sale: chosen afresh on a new day of the trusted clock, then shown with its countdown.
    static void ShowDaySale(const std::function<void()>& callback);
    // Whether the pack is still worth offering.
    static bool checkSale(int packIndex);
    // The countdown to the end of the local day at a time of day.
    static std::string CountdownText(int hour, int minute, int second);

    const engine::Ref<engine::Button>& CloseButton() const { return close; }
    static bool& ShownFlag();
    // Past level 7, closing the sale switches on the card offer the player has not taken yet.
    void BeforeClose();
    void Update() override;
};

// The buy button of one pack of the popup.
class InappSaleController : public engine::Component {
public:
    engine::Ref<engine::Button> btnBuy;
    std::string sku;
    int type = 0;
    engine::Ref<engine::Text> textTrue;
    engine::Ref<engine::Text> textSale;
    std::string truePrice;
    std::string salePrice;
    engine::Ref<engine::SceneObject> lineSale;

    void ClickBuySale();
    void ClickBuy();
    // To the shop's tab, over what is open.
    void GoInapp(int index);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};

// A price label of a sale pack, by the same rule as its button.
class UIElementSale : public engine::Component {
public:
    std::string sku;
    int type = 0;
    engine::Ref<engine::Text> textTrue;
    engine::Ref<engine::Text> textSale;
    std::string truePrice;
    std::string salePrice;
    engine::Ref<engine::SceneObject> lineSale;

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
