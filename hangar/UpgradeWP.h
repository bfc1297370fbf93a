#pragma once
// A ship's unlock or upgrade button in the hangar, and the owned-flag key of a ship that every
// feature asks. An unlock button (ships 4..10) buys the ship with gold, crystals, pieces or a store
// purchase behind its campaign gate; an upgrade button raises the ship's power (0..10) or limit
// (0..3) one step at a time, each step behind its own gate and priced by `coin`.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class ImageChange;
struct PurchaseCallBack;

class UpgradeWP : public engine::Component {
public:
    // The owned-flag key of a ship: "SpaceShip" + n, "SpaceShipNew9" for ship 9 (1 = owned).
    static std::string GetSpaceShipPrefs(int typeSpaceship);

    int typeSpaceship = 1;
    bool unlock = false;
    bool isLimit = false;
    bool isInapp = false;
    std::string skuInapp;
    std::string skuSaveSale;
    std::string priceDefault;
    std::string priceSale;
    // Price of the next step by the track's current level.
    std::vector<int> coin;
    int coinUnlock = 0;
    int power = 0;
    int limitPower = 0;
    float minPowerLevel = 0, maxLevelPower = 10, minLimitLevel = 0, maxLevelLimit = 3;
    engine::Ref<engine::Text> txtCoin, txtTile, txtPiece, powerText, limitText;
    engine::Ref<engine::Image> powerProgress, limitProgress;
    engine::Ref<engine::Image> iconCoin;
    std::string gold = "icon_gold", crystal = "icon_crystal";
    std::vector<engine::Ref<engine::Image>> pips;
    std::string boughtPip;
    engine::Ref<engine::SceneObject> noticeUpgrade;
    engine::Ref<engine::SceneObject> uiActive;
    engine::Ref<engine::SceneObject> objUnlock;
    engine::Ref<ImageChange> spaceship;
    engine::Vec3 saveScale{1, 1, 1};

    void ClickUpgrade();
    void UnLock();
    void UpgradeWeapon();
    void UpdateTextCoin();
    void UpdateItem();
    void Full();
    // Reads the ship's stored levels again (they changed elsewhere) and shows them.
    void Refresh();
    void ShowDialog(const std::string& mes, std::function<void()> YesAction);
    void InApp();
    void InAppCrystasll();

    // The day's sale pack that puts this ship's in-app unlock on sale.
    static int SaleIndex(int ship);

    void Start() override;
    void Update() override;

private:
    engine::Button* OwnButton() const;
    void SetClickable(bool clickable);
    // The level of this button's track.
    int TrackLevel() const { return isLimit ? limitPower : power; }
    void BecomeContent();
    void OnInAppResult(const PurchaseCallBack& result);
    void RefreshHangar();
};
