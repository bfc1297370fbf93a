/*
 * Shows and hides the chat panel and gives its channel views the height that the chat heads leave
 * free. Opening wakes the panel, the channels and the friends tab, has both load, plays the
 * animation and then asks for a resize; hiding plays its animation first and rests the panel after
 * a delay. Views enrol with the scale manager while they are enabled, and one height, picked by
 * head count and screen shape, goes to the whole list. The managers are reached through static
 * references set at creation, and the scale manager's can also be found by a search of the scene.
 */
#include "online/ChatPanelManager.h"

#include "online/ChatChannel.h"
#include "online/ChatFriends.h"
#include "online/QuickChat.h"
#include "screens/ScreenText.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(ChatPanelManager) {
    type.Field("screenLocate", &ChatPanelManager::screenLocate)
        .Field("chatToggleGroup", &ChatPanelManager::chatToggleGroup)
        .Field("transparent", &ChatPanelManager::transparent)
        .Field("hideButton", &ChatPanelManager::hideButton)
        .Field("showButton", &ChatPanelManager::showButton)
        .Field("animator", &ChatPanelManager::animator)
        .Field("panel", &ChatPanelManager::panel)
        .Method("Show", &ChatPanelManager::Show)
        .Method("OnHideClick", &ChatPanelManager::OnHideClick)
        .Method("OnClickShow", &ChatPanelManager::OnClickShow);
}

NR_COMPONENT(ChatPanelScaleManager) {
    type.Field("chatPanels", &ChatPanelScaleManager::chatPanels)
        .Field("chatHead", &ChatPanelScaleManager::chatHead)
        .Field("chatHeadContent", &ChatPanelScaleManager::chatHeadContent)
        .Field("isPopup", &ChatPanelScaleManager::isPopup);
}

NR_COMPONENT(UIAutoScaleChannel) {
    type.Field("egnordScaleSize", &UIAutoScaleChannel::egnordScaleSize).Field("rectTransform", &UIAutoScaleChannel::rectTransform);
}

NR_COMPONENT(ChatHomeManager) {
    type.Field("userNameField", &ChatHomeManager::userNameField).Method("OnClickConnect", &ChatHomeManager::OnClickConnect);
}

// -------------------------------------------------------------------------------------- panel

void ChatPanelManager::OnCreate() {
    // Other places write 0 instead of leaving the key alone, so a panel made on the home screen
    // clears a 1 that an earlier clan panel may have set.
    Prefs::SetInt(PREF_SHOW_CLAN_TAB, screenLocate == ScreenLocate::Clan ? 1 : 0);
    // Either search may come back empty; Show then skips that part and still opens the rest.
    ChannelManager = World::Instance().FindComponent<UIChannelManager>(true);
    FriendManager = World::Instance().FindComponent<UIFriendManager>(true);
    instance_ = this;
    if (Button* b = hideButton.Get()) b->onClick.AddListener([this] { OnHideClick(); }, this);
    if (Button* b = showButton.Get()) b->onClick.AddListener([this] { OnClickShow(); }, this);
}

void ChatPanelManager::OnDestroy() { Prefs::SetInt(PREF_SHOW_CLAN_TAB, 0); }

void ChatPanelManager::Show() {
    isShowed = true;
    if (SceneObject* t = transparent.Get()) t->SetActive(true);
    if (SceneObject* p = panel.Get()) p->SetActive(true);
    if (UIChannelManager* channels = ChannelManager.Get()) {
        channels->object()->SetActive(true);
        channels->LoadStart();
    }
    if (UIFriendManager* friends = FriendManager.Get()) {
        friends->object()->SetActive(true);
        friends->Load();
    }
    if (Animator* a = animator.Get()) a->Play("ChatShowAnimation");
    if (ChatPanelScaleManager* sizes = ChatPanelScaleManager::Instance()) sizes->UpdateChannelSize();
}

void ChatPanelManager::OnHideClick() {
    isShowed = false;
    PlayClickSound();
    if (SceneObject* t = transparent.Get()) t->SetActive(false);
    if (Animator* a = animator.Get()) a->Play("ChatHideAnimation");
    if (EmotionManager* picker = EmotionManager::Existing()) picker->OnCloseClick();
    StartRoutine(RestAfterHide());
}

Routine ChatPanelManager::RestAfterHide() {
    co_await WaitRealtime(HIDE_SECONDS);
    // Read again after the wait: a Show within those 0.25 seconds has set isShowed, and resting
    // the panel now would close it under the player.
    if (!isShowed)
        if (SceneObject* p = panel.Get()) p->SetActive(false);
}

void ChatPanelManager::OnClickShow() {
    PlayClickSound();
    if (isFirstRequest) return;
    if (SceneObject* t = transparent.Get()) t->SetActive(true);
    if (Animator* a = animator.Get()) a->Play("ChatShowAnimation");
}

// -------------------------------------------------------------------------------------- sizes

ChatPanelScaleManager* ChatPanelScaleManager::Instance() {
    // A search that finds nothing leaves the reference null, so the next call searches again.
    if (!instance_)
        instance_ = World::Instance().FindComponent<ChatPanelScaleManager>(true);
    return instance_.Get();
}

bool ChatPanelScaleManager::IsTallScreen() {
    Vec2 screen = Canvas::ScreenSize();
    // The cast drops the fraction: 1080 by 2340 gives 2.17, so 2 and tall; 1080 by 1920 gives
    // 1.78, so 1 and not tall. The width test keeps the division from a zero.
    return screen.x > 0 && static_cast<int>(screen.y / screen.x) >= 2;
}

int ChatPanelScaleManager::HeadCount() const {
    RectTransform* heads = chatHeadContent.Get();
    // The result indexes the three-entry size tables, hence the cap: five heads count as 2.
    // Without a strip the count is 0.
    return heads ? std::clamp(static_cast<int>(heads->transform()->childCount()), 0, 2) : 0;
}

void ChatPanelScaleManager::OnCreate() {
    instance_ = this;
    // A tall screen gets the height for no heads, 970, shortly after creation, without waiting for
    // the panel to be shown.
    if (IsTallScreen()) StartRoutine(TallLayoutSoon());
}

void ChatPanelScaleManager::OnDestroy() {
    // A newer manager may already have taken the reference; clearing it regardless would lose that
    // one.
    if (instance_.Get() == this) instance_ = nullptr;
}

Routine ChatPanelScaleManager::TallLayoutSoon() {
    co_await Wait(0.1f);
    ChangeLayoutForIphoneX();
}

void ChatPanelScaleManager::ChangeLayoutForIphoneX() { ChangeChatPanelHeight(chatPanelSizesForIphoneX[0]); }

void ChatPanelScaleManager::ChangeChatPanelHeight(float height) {
    for (auto& view : chatPanels)
        if (UIAutoScaleChannel* v = view.Get()) v->OnScaleEvent(height);
}

void ChatPanelScaleManager::UpdateChannelSize() {
    // Dropping the pending resize makes a burst of calls end in one, timed from the last call.
    StopRoutine(resize_);
    resize_ = StartRoutine(ResizeSoon());
}

Routine ChatPanelScaleManager::ResizeSoon() {
    co_await WaitRealtime(0.01f);
    // Counted after the wait, so heads added or removed right after the request are included.
    auto n = static_cast<size_t>(HeadCount());
    // One index serves all the tables: with one head on an ordinary screen the channels get 695,
    // the strip 80 and the emotion picker 285; with none, 816, 0 and 175.
    ChangeChatPanelHeight(IsTallScreen() ? chatPanelSizesForIphoneX[n] : chatPanelSizes[n]);
    if (UIAutoScaleChannel* strip = chatHead.Get()) strip->OnForceScaleEvent(chatHeadPositions[n]);
    if (EmotionManager* picker = EmotionManager::Existing()) picker->ChangePosition(emotionPositions[n]);
}

void ChatPanelScaleManager::Register(UIAutoScaleChannel* view) {
    // A view can already be listed by the scene's own data before it enables, and must not be
    // listed twice.
    for (auto& v : chatPanels)
        if (v.Get() == view) return;
    chatPanels.emplace_back(view);
}

void ChatPanelScaleManager::Unregister(UIAutoScaleChannel* view) {
    // References whose view is gone are swept out in the same pass.
    std::erase_if(chatPanels, [view](const Ref<UIAutoScaleChannel>& v) { return !v || v.Get() == view; });
}

void UIAutoScaleChannel::OnCreate() {
    if (!rectTransform) rectTransform = object()->GetComponent<RectTransform>();
    // Width and x are kept from creation because the later calls write both components of the size
    // or position, though they are given just the vertical one.
    if (RectTransform* r = rectTransform.Get()) {
        initialWidth_ = r->sizeDelta.x;
        initialX_ = r->anchoredPosition.x;
    }
}

void UIAutoScaleChannel::OnEnable() {
    // A view with this flag does not enrol, so the shared height passes it by; OnForceScaleEvent
    // can still size it.
    if (egnordScaleSize) return;
    if (ChatPanelScaleManager* m = ChatPanelScaleManager::Instance()) m->Register(this);
}

void UIAutoScaleChannel::OnDisable() {
    if (egnordScaleSize) return;
    if (ChatPanelScaleManager* m = ChatPanelScaleManager::Instance()) m->Unregister(this);
}

void UIAutoScaleChannel::OnScaleEvent(float height) {
    if (RectTransform* r = rectTransform.Get()) r->SetSizeDelta({initialWidth_, height});
}

void UIAutoScaleChannel::OnForceScaleEvent(float height) { OnScaleEvent(height); }

void UIAutoScaleChannel::OnPositionChangeEvent(float yPos) {
    if (RectTransform* r = rectTransform.Get()) r->SetAnchoredPosition({initialX_, yPos});
}

float UIAutoScaleChannel::Height() const { return rectTransform ? rectTransform->sizeDelta.y : 0; }

// -------------------------------------------------------------------------------- chat's name

void ChatHomeManager::OnCreate() {
    // The field is filled from one key and saved under another, so a chat name typed here leaves
    // the stored nickname as it was. An empty value on either side changes nothing.
    std::string name = Prefs::GetString("NameUser", "");
    if (InputField* f = userNameField.Get(); f && !name.empty()) f->SetTextWithoutNotify(name);
}

void ChatHomeManager::OnClickConnect() {
    if (InputField* f = userNameField.Get(); f && !f->text.empty()) Prefs::SetString("chatUsername", f->text);
}
