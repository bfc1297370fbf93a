/*
 * Makes and fills the rows of the chat: message bubbles, the heads of private conversations and
 * participant rows. A row is instantiated from its template and then filled by SetAdapter or
 * SetData; message rows and heads keep their participant in info, and a head compares later events
 * with it. Heads listen to the event bus while enabled, and they report the player's clicks as
 * events on the same bus instead of calling the channels directly. Message rows escape names and
 * texts before they add their own colour tags, and pictures are left to the avatar downloader.
 */
#include "online/ChatRows.h"

#include "online/EventManager.h"
#include "online/FBAvatarDownloader.h"
#include "online/PvPRecords.h"
#include "screens/ScreenText.h"

#include "engine/DateTime.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIMessageBase) {
    type.Field("userInfo", &UIMessageBase::userInfo)
        .Field("avartar", &UIMessageBase::avartar)
        .Field("isEmotionMsg", &UIMessageBase::isEmotionMsg)
        .Field("isPrivateChannel", &UIMessageBase::isPrivateChannel)
        .Method("OnAvatarClick", &UIMessageBase::OnAvatarClick)
        .Method("Delete", &UIMessageBase::Delete);
}

NR_COMPONENT(UIMessageItem) {
    type.Base<UIMessageBase>()
        .Field("background", &UIMessageItem::background)
        .Field("emotion", &UIMessageItem::emotion)
        .Field("chatMessage", &UIMessageItem::chatMessage);
}

NR_COMPONENT(UIChatUser) { type.Field("onlineStateText", &UIChatUser::onlineStateText); }

NR_COMPONENT(UIChatHeadItem) {
    type.Base<UIChatUser>()
        .Field("avarta", &UIChatHeadItem::avarta)
        .Field("nickNameText", &UIChatHeadItem::nickNameText)
        .Field("addFriendButton", &UIChatHeadItem::addFriendButton)
        .Field("deleteButton", &UIChatHeadItem::deleteButton)
        .Field("rectTransform", &UIChatHeadItem::rectTransform)
        .Field("animator", &UIChatHeadItem::animator)
        .Field("toggle", &UIChatHeadItem::toggle)
        .Field("notification", &UIChatHeadItem::notification)
        .Method("OnDeleteConversationClick", &UIChatHeadItem::OnDeleteConversationClick)
        .Method("OnAddFriendClick", &UIChatHeadItem::OnAddFriendClick);
}

NR_COMPONENT(UIChatterItem) {
    type.Field("nickName", &UIChatterItem::nickName)
        .Field("onlineStatus", &UIChatterItem::onlineStatus)
        .Method("OnDeleteClick", &UIChatterItem::OnDeleteClick)
        .Method("OnAddFriendClick", &UIChatterItem::OnAddFriendClick);
}

SceneObject* MakeChatRow(const TemplateRef& tmpl, RectTransform* parent) {
    // An unset template or a missing parent returns null quietly; the error below is for a named
    // template that fails to load or instantiate.
    if (tmpl.empty() || !parent) return nullptr;
    const Template* t = Resources::LoadTemplate(tmpl.name);
    SceneObject* go = t ? Instantiate(t, parent->transform()) : nullptr;
    if (!go) Log::Error("chat: the template '{}' could not be made", tmpl.name);
    return go;
}

// ---------------------------------------------------------------------------------- message rows

std::string UIMessageBase::TimeText() {
    DateTime now = DateTime::Now();
    // The hour runs from 12 through 11: 00:05:09 reads "12:05:09 AM", 12:05:09 reads "12:05:09 PM"
    // and 15:05:09 reads "03:05:09 PM".
    int hour = now.Hour() % 12;
    return fmt::format("{:02}:{:02}:{:02} {}", hour == 0 ? 12 : hour, now.Minute(), now.Second(), now.Hour() < 12 ? "AM" : "PM");
}

// The object is destroyed within this call, so a caller must not use the row afterwards.
void UIMessageBase::Delete() { World::Instance().DestroyImmediate(object()); }

void UIMessageItem::SetAdapter(const ChatUserData& user, bool isOptMessage, const MessageData& msgInfo, bool isPrivate,
                               const std::optional<std::string>& emotionPicture) {
    info = user;
    isPrivateChannel = isPrivate;
    // The picture's id comes from the message and replaces the one in the user's record; a message
    // without an id leaves it empty, and no picture is requested below.
    info.fbId = msgInfo.fbId.value_or("");
    // Names and messages are other players' words: nothing in them may open a tag.
    std::string name = EscapeRichText(info.name);
    isEmotionMsg = emotionPicture.has_value();
    // Both branches set the emotion, the background and the text, so a row filled a second time as
    // the other kind keeps nothing of the first. An emotion row shows its header just when
    // isOptMessage is set, while a text row has one either way, with the time alone if the flag is
    // off.
    if (isEmotionMsg) {
        if (Image* e = emotion.Get()) {
            e->sprite = *emotionPicture;
            e->object()->SetActive(true);
        }
        if (Text* t = chatMessage.Get()) t->SetText("");
        if (Image* b = background.Get()) b->object()->SetActive(false);
        if (Text* header = userInfo.Get()) {
            header->object()->SetActive(isOptMessage);
            if (isOptMessage) header->SetText(fmt::format("<color=#FFFFFFFF>{} {}</color>", name, TimeText()));
        }
    } else {
        if (Text* header = userInfo.Get()) {
            // The name is already escaped here, so the colour tags around it are the line's own
            // markup.
            header->SetText(isOptMessage ? fmt::format("<color=#fb078b>{}</color> {}", name, TimeText()) : TimeText());
            header->object()->SetActive(true);
        }
        if (Image* e = emotion.Get()) e->object()->SetActive(false);
        if (Text* t = chatMessage.Get()) t->SetText(EscapeRichText(msgInfo.content));
        if (Image* b = background.Get()) b->object()->SetActive(true);
    }
    // The flag is set when the picture is requested, not when it arrives, so filling the row again
    // does not ask a second time.
    if (!info.fbId.empty() && avartar && !isAvatarLoaded) {
        isAvatarLoaded = true;
        FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(avartar.Get(), info.fbId);
    }
}

void UIMessageItem::AddChatMessage(const MessageData& msg) {
    // Just the new message is escaped: what the bubble already holds went through the same step
    // when it was added.
    if (Text* t = chatMessage.Get()) t->SetText(t->text + "\n" + EscapeRichText(msg.content));
}

// ------------------------------------------------------------------------------------ chat heads

void UIChatUser::ShowStatus() {
    // Until a presence is known the label keeps the text it has.
    if (!mStatusData) return;
    // The presence in the player's language; the record's own words are English.
    int status = mStatusData->status >= 1 && mStatusData->status <= 6 ? mStatusData->status : 0;
    if (Text* t = onlineStateText.Get()) t->SetText(Localized(fmt::format("txt_presence_{}", status)));
}

void UIChatUser::OnFriendStatusUpdate(const std::any& statusObj) {
    // The pointer form of any_cast yields null for a payload of another type, where the reference
    // form would throw; such an event is ignored.
    const StatusData* status = std::any_cast<StatusData>(&statusObj);
    if (!status) return;
    mStatusData = *status;
    if (status->user.IsSameUser(info)) ShowStatus();
}

void UIChatHeadItem::OnCreate() {
    if (Toggle* t = toggle.Get()) t->onValueChanged.AddListener([this](bool on) { OnToggleClick(on); }, this);
}

// These listeners last from enable to disable, so a head that is switched off hears none of these
// events. A name added here must also go into the list in OnDisable.
void UIChatHeadItem::OnEnable() {
    EventManager::AddListener(EventName::UnfriendEvent, [this](const std::any& a) { OnUnfriendEvent(a); }, this);
    EventManager::AddListener(EventName::FriendStatusUpdateEvent, [this](const std::any& a) { OnFriendStatusUpdate(a); }, this);
    // Shared by the two events that can make this participant a friend; for others the head stays
    // as it is.
    auto becameFriend = [this](const std::any& a) {
        if (const ChatUserData* u = std::any_cast<ChatUserData>(&a); u && u->IsSameUser(info)) UpdateFriendState(true);
    };
    EventManager::AddListener(EventName::AcceptFriendRequestSucessEvent, becameFriend, this);
    EventManager::AddListener(EventName::AddFriendSuccessEvent, becameFriend, this);
    // The payload is a chat id: when the conversation is opened by some other way than this head's
    // toggle, its notification still goes out.
    EventManager::AddListener(EventName::ActivePrivateChannel, [this](const std::any& a) {
        if (const std::string* id = std::any_cast<std::string>(&a); id && *id == info.id) HideNotification();
    }, this);
}

void UIChatHeadItem::OnDisable() {
    // The names must match those of OnEnable: one left out would stay registered, and the next
    // enable would add it again.
    for (EventName e : {EventName::UnfriendEvent, EventName::FriendStatusUpdateEvent, EventName::AcceptFriendRequestSucessEvent,
                        EventName::AddFriendSuccessEvent, EventName::ActivePrivateChannel})
        EventManager::RemoveListener(e, this);
}

void UIChatHeadItem::SetData(const ChatUserData& user, bool isFriend) {
    info = user;
    if (Text* t = nickNameText.Get()) t->SetText(user.Nickname());
    UpdateFriendState(isFriend);
    ShowStatus();
    if (user.IsHaveAvatar() && avarta) FBAvatarDownloader::Instance()->LoadOrDownloadAvatar(avarta.Get(), user.fbId);
}

void UIChatHeadItem::UpdateFriendState(bool isFriend) {
    // The add button and the presence take turns: a friend shows the presence, anyone else the
    // button.
    if (Button* b = addFriendButton.Get()) b->object()->SetActive(!isFriend);
    if (Text* t = onlineStateText.Get()) t->object()->SetActive(isFriend);
}

void UIChatHeadItem::MoveToTop(bool showNoti) {
    object()->transform()->SetAsFirstSibling();
    if (Animator* a = animator.Get()) a->Play("PopAnimation");
    // False leaves a notification that is already lit as it is; HideNotification is what puts it
    // out.
    if (showNoti)
        if (SceneObject* n = notification.Get()) n->SetActive(true);
}

void UIChatHeadItem::OnToggleClick(bool isOn) {
    // Just a switch to on by the player opens the conversation. A change made through
    // SetToggleState has the flag raised and sends no click event.
    if (isOn && !ForceToggleState) {
        HideNotification();
        EventManager::TriggerEvent(EventName::ChatClickEvent, ChannelData::Parse(info));
    }
    ForceToggleState = false;
}

void UIChatHeadItem::SetToggleState(bool isOn) {
    // Raised before SetIsOn because the toggle's listener, OnToggleClick, reads it while the
    // change is being made.
    ForceToggleState = true;
    if (Toggle* t = toggle.Get()) t->SetIsOn(isOn);
    // A toggle already in that state says nothing: the next change is the player's again.
    ForceToggleState = false;
}

void UIChatHeadItem::SetToggleGroup(ToggleGroup* group) {
    if (Toggle* t = toggle.Get()) t->SetGroup(group);
}

void UIChatHeadItem::HideNotification() {
    if (SceneObject* n = notification.Get()) n->SetActive(false);
}

void UIChatHeadItem::OnDeleteConversationClick() {
    // The payload is the ChannelData made from the participant, whereas the add-friend event below
    // carries the ChatUserData itself; a listener has to cast to exactly that type.
    EventManager::TriggerEvent(EventName::DeleteChatConversationEvent, ChannelData::Parse(info));
}

void UIChatHeadItem::OnAddFriendClick() { EventManager::TriggerEvent(EventName::AddFriendEvent, info); }

// The item brings both strings ready to show, and the row keeps no participant to match against
// later events, so a changed presence needs another call.
void UIChatterItem::SetAdapter(const ChatterItem& item) {
    if (Text* t = nickName.Get()) t->SetText(item.nickName);
    if (Text* t = onlineStatus.Get()) t->SetText(item.onlineStatus);
}
