/*
 * Runs both ends of a chat challenge. The popup offers a set of stakes chosen by combat power and
 * hands the picked one to its callback. The row shows a challenge, and a click on its button
 * checks level, combat power and wallet before the challenge is announced as taken in the channel
 * and its room entered. What SetAdapter stores in the row is what the later click works with, so
 * it must run before the button is used. Both sides set the shared ItemManager::fromChat flag.
 */
#include "online/PlayWithMe.h"

#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "online/ChatChannel.h"
#include "online/ChatService.h"
#include "online/EventManager.h"
#include "online/FBAvatarDownloader.h"
#include "online/RoomManager.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

// The stake, its currency and the callback are not registered; they are set at run time by Show
// and OnClickBet.
NR_COMPONENT(PWMModePopup) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("groupPositions", &PWMModePopup::groupPositions)
        .Field("group1Buttons", &PWMModePopup::group1Buttons)
        .Field("group2Buttons", &PWMModePopup::group2Buttons)
        .Field("button1k", &PWMModePopup::button1k)
        .Field("button3k", &PWMModePopup::button3k)
        .Field("button10k", &PWMModePopup::button10k)
        .Field("button20k", &PWMModePopup::button20k)
        .Field("button4crystal", &PWMModePopup::button4crystal);
}

NR_COMPONENT(UIPlayWithMeItem) {
    type.Base<UIMessageBase>()
        .Field("FullInfoGroup", &UIPlayWithMeItem::FullInfoGroup)
        .Field("pwmRaiseEvent", &UIPlayWithMeItem::pwmRaiseEvent)
        .Field("level", &UIPlayWithMeItem::level)
        .Field("cp", &UIPlayWithMeItem::cp)
        .Field("bet", &UIPlayWithMeItem::bet)
        .Field("betTypeIcon", &UIPlayWithMeItem::betTypeIcon)
        .Field("betIcon", &UIPlayWithMeItem::betIcon)
        .Field("avatar", &UIPlayWithMeItem::avatar)
        .Field("pwmButton", &UIPlayWithMeItem::pwmButton)
        .Field("betLayoutGroup", &UIPlayWithMeItem::betLayoutGroup)
        .Method("OnClickJointPWM", &UIPlayWithMeItem::OnClickJointPWM);
}

namespace {
std::string Grouped(int n) { return engine::FormatNumber(n, 0); }
} // namespace

// ------------------------------------------------------------------------------------ bet popup

void PWMModePopup::OnCreate() {
    BasePopup::OnCreate();
    struct B {
        Ref<Button>& button;
        int bet;
        BetType type;
    };
    // The stakes are fixed here per button, not read from the button's label. A new stake needs a
    // new button reference, its registration above and an entry in this list.
    for (const B& b : {B{button1k, 1000, BetType::Gold}, B{button3k, 3000, BetType::Gold}, B{button10k, 10000, BetType::Gold},
                       B{button20k, 20000, BetType::Gold}, B{button4crystal, 4, BetType::Crystal}})
        if (Button* button = b.button.Get()) {
            // Copied into locals because the list entry is gone once the loop ends, while the
            // listener lives on.
            int amount = b.bet;
            BetType type = b.type;
            button->onClick.AddListener([this, amount, type] { OnClickBet(amount, type); }, this);
        }
}

// Does nothing, and drops the callback, when there is no popup instance. A combat power of 69999
// gets the first set, 70000 the second.
void PWMModePopup::Show(Callback callback) {
    PWMModePopup* popup = Instance();
    if (!popup) return;
    bool second = SetFor(ItemManager::combatPower) == 2;
    for (auto& b : popup->group1Buttons)
        if (Button* button = b.Get()) button->object()->SetActive(false);
    for (auto& b : popup->group2Buttons)
        if (Button* button = b.Get()) button->object()->SetActive(false);
    // Both groups are switched off before the chosen one is switched on, so a button listed in
    // both still ends up visible.
    auto& set = second ? popup->group2Buttons : popup->group1Buttons;
    for (size_t k = 0; k < set.size(); ++k) {
        Button* button = set[k].Get();
        if (!button) continue;
        // The k-th button takes the k-th place; buttons beyond the list of places stay where they
        // are.
        if (k < popup->groupPositions.size())
            if (RectTransform* place = popup->groupPositions[k].Get())
                if (auto* r = button->object()->GetComponent<RectTransform>()) r->SetAnchoredPosition(place->anchoredPosition);
        button->object()->SetActive(true);
    }
    popup->callback = std::move(callback);
    // The qualified name is needed because the static Show of this class hides the inherited one.
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void PWMModePopup::OnClickBet(int amount, BetType type) {
    PlayClickSound();
    // Stored before Hide, since CallbackResult takes no arguments and reads the choice from these
    // members.
    bet = amount;
    betType = type;
    Hide([this] { CallbackResult(); });
    ItemManager::fromChat = true;
}

void PWMModePopup::CallbackResult() {
    if (callback) callback(bet, betType);
}

// -------------------------------------------------------------------------------- challenge row

void UIPlayWithMeItem::OnCreate() {
    if (Button* b = pwmButton.Get()) b->onClick.AddListener([this] { OnClickJointPWM(); }, this);
}

// isOptMessage picks one of two layouts: the full one with the poster's name, level, power and
// stake, or the plain one with just the time. The stake texts are filled only for the full one.
void UIPlayWithMeItem::SetAdapter(const ChatUserData& user, const PWMData& record, const ChannelData& channel, bool isOptMessage,
                                  bool isPrivate) {
    data = record;
    info = user;
    channelInfo = channel;
    isPrivateChannel = isPrivate;
    if (SceneObject* g = FullInfoGroup.Get()) g->SetActive(isOptMessage);
    if (SceneObject* g = pwmRaiseEvent.Get()) g->SetActive(!isOptMessage);
    // The name is escaped so that markup typed into it shows as text and can't restyle the header.
    if (Text* header = userInfo.Get())
        header->SetText(isOptMessage ? fmt::format("<color=#fb078b>{}</color> {}", EscapeRichText(user.name), TimeText()) : TimeText());
    if (isOptMessage) {
        if (Text* t = level.Get()) t->SetText(std::to_string(record.level));
        if (Text* t = cp.Get()) t->SetText(Grouped(record.combat));
        if (Text* t = bet.Get()) t->SetText("PvP " + Grouped(record.bet));
        if (Image* i = betIcon.Get()) i->sprite = record.betType == BetType::Gold ? "icon_gold" : "icon_crystal";
    }
    if (!user.fbId.empty() && avatar) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(avatar.Get(), user.fbId);
    // Hidden here and shown again by the routine 0.1 seconds of real time later, when the new
    // texts are already in place.
    if (SceneObject* g = betLayoutGroup.Get()) g->SetActive(false);
    StartRoutine(ResizeBetLayout());
}

Routine UIPlayWithMeItem::ResizeBetLayout() {
    co_await WaitRealtime(0.1f);
    // The reference is resolved again after the wait, as the object may be gone by then.
    if (SceneObject* g = betLayoutGroup.Get()) g->SetActive(true);
}

void UIPlayWithMeItem::ShowNotEnough(BetType betType) {
    bool crystal = betType == BetType::Crystal;
    if (DialogConfirm* d = DialogConfirm::Instance())
        d->Show(Localized(crystal ? "msg_not_enough_crystal" : "msg_not_enough_gold"), [crystal] { DialogInapp::Show(crystal ? 3 : 0, true); },
                [] {}, "");
}

// The checks run from campaign level to combat power to wallet, and the first that fails explains
// itself and stops. Until all have passed nothing is sent or disabled, so a refused reader can try
// again later.
void UIPlayWithMeItem::OnClickJointPWM() {
    if (!isWaitingForOpt) return;
    PlayClickSound();
    DialogConfirm* dialog = DialogConfirm::Instance();
    // Level 4 itself is refused; 5 is the first that may join, while the message names 4 as the
    // level to pass.
    if (Prefs::GetInt("Level", 0) <= MIN_LEVEL) {
        if (dialog) dialog->Show(Localized("msg_pass_x_lv_campaign_first", MIN_LEVEL), nullptr, nullptr, "");
        return;
    }
    int64_t mine = ItemManager::combatPower;
    // Both ends are included. For a poster with 52000 the range is -48000 to 152000, so the lower
    // end refuses nobody there.
    if (mine < static_cast<int64_t>(data.combat) - CP_RANGE || mine > static_cast<int64_t>(data.combat) + CP_RANGE) {
        if (dialog) dialog->Show(Localized("cp_condition_from_chat"), nullptr, nullptr, "");
        return;
    }
    bool enough = data.betType == BetType::Gold ? GoldInapp::CheckGold(data.bet) : GoldInapp::CheckCrystal(data.bet);
    if (!enough) {
        ShowNotEnough(data.betType);
        return;
    }
    // Closed before anything is sent, so a second click stops at the flag and can't announce the
    // join twice.
    DisablePWM();
    UIChatChannel::ShowLoading();
    SendJointPWM();
    // The challenge's room, joined through the room service under its code.
    UIChatChannel::HideLoading();
    // A room for two with the poster's stake and currency; the code from the record is what brings
    // both players to the same room.
    RoomManager::Enter(UIChatChannel::CreateGameConfig(2, data.bet, data.betType, {}, data.roomCode));
}

// The flag alone is enough to stop OnClickJointPWM, even where no button is set.
void UIPlayWithMeItem::DisablePWM() {
    isWaitingForOpt = false;
    if (Button* b = pwmButton.Get()) b->SetInteractable(false);
}

void UIPlayWithMeItem::SendJointPWM() {
    ItemManager::fromChat = true;
    EventManager::TriggerEvent(EventName::JointPWMEvent);
    // The whole record travels back, room code included, in the same JSON that PWMData::Parse
    // reads.
    MessageData join(MessageCmd::JointPWM, data.ToJson());
    ChatService::Current().Publish(channelInfo.id, join);
    // A copy of its own, so it stays valid when the row is destroyed or given another record.
    ItemManager::pwmData = std::make_shared<PWMData>(data);
}
