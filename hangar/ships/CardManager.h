#pragma once
// The card screen: the ten passive cards with their level pictures, a detail panel for the
// selected card, and one buy button per card level (gold, crystals or the store), the gold and
// crystal ones behind a number of campaign stars. CardStart is the item-sale dialog's empty hook.
#include "core/Singleton.h"

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine
class ImageChange;
struct PurchaseCallBack;

class CardManager : public Singleton<CardManager> {
public:
    std::vector<engine::Ref<engine::SceneObject>> listCard;
    std::vector<engine::Ref<ImageChange>> changeList;
    std::vector<engine::Ref<engine::SceneObject>> listSelect;
    std::vector<engine::Ref<engine::Button>> cardButtons;

    void UpdateColor();
    void OnLickCard(int index);
    void DeactiveAll();
    // Every buy button of a card looks at the card's level again (after one of them sold).
    void RefreshButtons(const std::string& idCard);

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class BuyCardManager : public engine::Component {
public:
    enum TypeBuy { Gold = 0, Crystal = 1, InApp = 2 };

    int typeBuy = Gold;
    int cost = 0;
    int requireStar = 0;
    engine::Ref<engine::Text> txtRequire;
    engine::Ref<engine::SceneObject> txtHaveThis;
    engine::Ref<engine::SceneObject> sameThis;
    int typeCard = 1;
    std::string idCard;
    std::string skuInapp;
    std::string costInapp;
    int coutStar = 0;
    bool notBuy = false;
    engine::Ref<engine::Text> txtPrice;

    // The player's campaign stars: "PassCampaign" n over the levels passed.
    static int CampaignStars();

    void CardBought();
    void Click();
    // Shows whether this level is owned or on sale.
    void SetUp();

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool OnSale() const;
};

class CardStart : public Singleton<CardStart> {
public:
    engine::Ref<engine::SceneObject> objCard;
    void ActiveCard() {}
    bool WantsUpdate() const override { return false; }
};
