#pragma once
// The one-against-one popup of the versus hub: the stakes in gold and crystals, for a quick match
// or for a room the player opens for a friend (with a room code). A stake that passes the entry
// rules closes the popup and opens the waiting room with the room request.
#include "core/SingletonPopup.h"
#include "online/PvPRecords.h"

#include "engine/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

class UIQuickPlay1vs1 : public LumoraAPI::SingletonPopup<UIQuickPlay1vs1> {
public:
    static constexpr int PVP_CRAZY_CRYSTAL = 7;
    // The setting that names the one host whose https pages a message's link may open.
    static constexpr const char* LINK_HOST_SETTING = "pvpLinkHost";

    std::vector<engine::Vec2> groupPositions;
    std::vector<engine::Ref<engine::Button>> group1Buttons;
    std::vector<engine::Ref<engine::Button>> group2Buttons;
    engine::Ref<engine::SceneObject> groupButton;
    engine::Ref<engine::SceneObject> groupHelp;
    engine::Ref<engine::Button> btnHelpOK, btnClose, btnGold20k, btnGold1000, btnGold3000, btnGold5000, btnCrystal4, btnCrystal7, btnHelp;
    engine::Ref<engine::Text> txtTittle;

    // Opens the popup for a quick match or, with isCreate, for a room with a code.
    void Show(bool isCreate);
    void ClickClose();
    void ClickHelpPvPCrazy();
    void OnClickHelpOK();
    void ClickGoldQuickPlay(int gold, bool isCreate);
    void ClickOnlineCrystal(int crystal, bool isCreate);

    static PvPGameConfig CreateGameConfig(int maxPlayer, int bet, BetType betType, std::vector<int> roomFilters, std::string pasword);
    // The filter of a quick match: the player's combat-power bracket (10000 in the super league).
    static std::vector<int> PlayPVP(int crystal, int roomFilter);
    // Readies the game for a match on a stake that passed (the super league's full skill, no
    // campaign difficulty) and gives the room filters it is found by.
    static std::vector<int> StartMatch(int amount, bool fullSkill);
    // A message; a link in it opens only as an https page of the configured host.
    static void HandlerMessage(const std::string& msg, const std::string& actionLink);
    // Whether a message's link may open: https, on the host the setting names, nothing else.
    static bool IsAllowedLink(const std::string& actionLink);
    static void ShowRecommendCP(std::function<void()> yesCallback, int recommendedCP);

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    // A stake the player picked: the entry rules, then the waiting room.
    void Take(int amount, BetType type, bool isCreate);
    bool bound_ = false;
};
