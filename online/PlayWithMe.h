#pragma once
// Play-with-me challenges: the bet popup the poster chooses the stake in, and the challenge row of
// a chat channel whose join button checks that the reader may take it on (campaign level, combat
// power near the poster's, the stake in the wallet) before both meet in the challenge's room.
#include "core/SingletonPopup.h"
#include "online/ChatData.h"
#include "online/ChatRows.h"
#include "online/PWMData.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class PWMModePopup : public LumoraAPI::SingletonPopup<PWMModePopup> {
public:
    using Callback = std::function<void(int bet, BetType betType)>;
    // From this combat power on the second set of bets is offered.
    static constexpr int SECOND_SET_FROM_CP = 70000;

    std::vector<engine::Ref<engine::RectTransform>> groupPositions;
    std::vector<engine::Ref<engine::Button>> group1Buttons;
    std::vector<engine::Ref<engine::Button>> group2Buttons;
    engine::Ref<engine::Button> button1k, button3k, button10k, button20k, button4crystal;
    int bet = 0;
    BetType betType = BetType::Gold;
    Callback callback;

    static void Show(Callback callback);
    // The set of bets the player is offered: 1 or 2.
    static int SetFor(int combatPower) { return combatPower > SECOND_SET_FROM_CP - 1 ? 2 : 1; }
    void OnClickBet(int bet, BetType betType);
    void CallbackResult();

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};

class UIPlayWithMeItem : public UIMessageBase {
public:
    // A reader must be past this campaign level, and within this much of the poster's combat power.
    static constexpr int MIN_LEVEL = 4;
    static constexpr int CP_RANGE = 100000;

    PWMData data;
    ChannelData channelInfo;
    engine::Ref<engine::SceneObject> FullInfoGroup;
    engine::Ref<engine::SceneObject> pwmRaiseEvent;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> cp;
    engine::Ref<engine::Text> bet;
    engine::Ref<engine::Image> betTypeIcon;
    engine::Ref<engine::Image> betIcon;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Button> pwmButton;
    engine::Ref<engine::SceneObject> betLayoutGroup;
    bool isWaitingForOpt = true;

    void SetAdapter(const ChatUserData& user, const PWMData& data, const ChannelData& channel, bool isOptMessage, bool isPrivateChannel);
    void OnClickJointPWM();
    void DisablePWM();
    void SendJointPWM();
    // The confirm dialog that offers the shop's tab of the missing currency.
    static void ShowNotEnough(BetType betType);

    void OnCreate() override;

private:
    engine::Routine ResizeBetLayout();
};
