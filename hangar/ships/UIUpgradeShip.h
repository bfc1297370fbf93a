/*
 * Declares a component that works from clicks and direct calls and asks for no per-frame update.
 * Its currentIndexMini is shared state: UIMiniShip finds this object through instance() and prices
 * its purchases by that index. The lists pair up by position, so their order in the scene data
 * matters as much as their contents.
 */
#pragma once
// The hangar's view controller: the ship tab and the wingman tab, the locked or unlocked view of
// the selected ship with its stars and pieces, its skin view, and the wingman list with its name
// and arrows.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
// A forward declaration is enough, since this header just holds a Ref to the panel.
class UIMiniShip;

class UIUpgradeShip : public engine::Component {
public:
    // Indexed from 0, one below the numbers ItemManager uses: Bot ERA-7 is index 1 and number 2.
    // The length also bounds ClickSelectMini, and UIMiniShip takes the predecessor's name from
    // here.
    static constexpr std::array<const char*, 7> listNameMini = {"Alien Mercenacy", "Bot ERA-7",  "Rush Fighter", "Death Light",
                                                                "Thunder Spirit",  "NEO Frost", "Titan Wings"};

    engine::Ref<engine::Button> tabMainShip, tabMiniShip;
    std::string sprTabActive = "tab_on", sprTabDeactive = "tab_off";
    engine::Ref<engine::SceneObject> selectMain, selectMini;
    engine::Ref<engine::SceneObject> groupMain, uiMain, groupMini, uiMini;
    engine::Ref<engine::SceneObject> uiMainUnlocked;
    // The position in each list is the ship index given to ShowMainLock and ShowMainUnlock.
    std::vector<engine::Ref<engine::SceneObject>> listMainLock, listMainUnlock;
    engine::Ref<engine::Text> txtPieceLock, txtPieceUnlock;
    std::vector<engine::Ref<engine::Image>> starMain;
    std::string sprStarActive = "icon_star", sprStarDeactive = "icon_star_off";
    engine::Ref<engine::SceneObject> uiMainSkin;
    std::vector<engine::Ref<engine::SceneObject>> mainSkin;
    // Button i selects view i and name i, so this list, listMiniShip and listNameMini must keep
    // the same order.
    std::vector<engine::Ref<engine::Button>> btnMiniShip;
    std::vector<engine::Ref<engine::SceneObject>> listMiniShip;
    engine::Ref<engine::Text> txtNameMini;
    engine::Ref<engine::Button> btnBack, btnNext;
    engine::Ref<UIMiniShip> uiMiniShip;
    // Zero-based, 0..6. ClickSelectMini checks the range before it writes here.
    int currentIndexMini = 0;

    // Set in OnCreate, so a caller tests the result for null, as UIMiniShip::Selected() does.
    static UIUpgradeShip* instance() { return instance_.Get(); }

    void ShowMainLock(int indexShip);
    void ShowMainUnlock(int indexShip);
    void HideAllMain();
    void HideUiMainSkin();
    void UpdateStar(int index);
    void ClickTabMain();
    void ClickTabMini();
    void ClickSelectMini(int indexShip);
    void ClickBack();
    void ClickNext();
    void CheckBackNext();
    void HideAllMini();
    void ClickInfoCP();

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowPieces();
    static inline engine::Ref<UIUpgradeShip> instance_;
    static inline engine::StaticReset statics_{instance_};
};
