/*
 * Turns a tapped emotion or mood message into one integer code, hands it to the running match, and
 * shows the codes that the match carries in two bubbles. Emotions and messages share one number
 * line: -1 is silence, 1 up to the emotion count are emotions, and the messages follow. Sending
 * and showing are separate: a click passes the code to GameManager, while Update reads the player
 * record and the room's player list and wakes a bubble when its code changes. The emotion picker
 * stands apart, giving the chosen code string to the callback it was opened with.
 */
#include "online/QuickChat.h"

#include "battle/GameManager.h"
#include "battle/PvPGameManager.h"
#include "core/LocalizationManager.h"
#include "online/LocalRoomService.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(ChatMood) {
    type.Field("background", &ChatMood::background)
        .Field("msgObj", &ChatMood::msgObj)
        .Field("message", &ChatMood::message)
        .Field("emotionObj", &ChatMood::emotionObj)
        .Field("emotion", &ChatMood::emotion)
        .Field("emotionCount", &ChatMood::emotionCount);
}

NR_COMPONENT(InGameChatManager) {
    type.Field("controlPanel", &InGameChatManager::controlPanel)
        .Field("controlButton", &InGameChatManager::controlButton)
        .Field("emotionButtons", &InGameChatManager::emotionButtons)
        .Field("moodMsgButtons", &InGameChatManager::moodMsgButtons)
        .Field("myChatMood", &InGameChatManager::myChatMood)
        .Field("optChatMood", &InGameChatManager::optChatMood)
        .Field("chatSetting", &InGameChatManager::chatSetting)
        .Method("ShowControlPanel", &InGameChatManager::ShowControlPanel)
        .Method("HideControlPanel", &InGameChatManager::HideControlPanel);
}

NR_COMPONENT(Emotion) { type.Field("code", &Emotion::code); }

NR_COMPONENT(EmotionManager) {
    type.Field("panel", &EmotionManager::panel)
        .Field("transparent", &EmotionManager::transparent)
        .Field("emontionList", &EmotionManager::emontionList)
        .Method("OnCloseClick", &EmotionManager::OnCloseClick);
}

// ------------------------------------------------------------------------------------ a bubble

std::string ChatMood::MoodKey(int i) { return fmt::format("txt_chat_mood_{}", i); }

// With six emotions, codes 1 to 6 are emotions and 7 to 13 are mood messages 0 to 6. Code 0, codes
// below -1 and codes from 14 on are logged and hide the bubble.
void ChatMood::ShowMessage(int chatCode) {
    Log::Info("ShowMessage : {}", chatCode);
    SceneObject* self = object();
    bool shown = Prefs::GetInt(PREF_CHAT_SETTING, 1) != 0;
    // Silence is handled before the range checks, which would otherwise log -1 as an unknown
    // emotion.
    if (chatCode == -1) {
        self->SetActive(false);
        return;
    }
    if (chatCode <= emotionCount) {
        if (chatCode < 1) {
            Log::Error("quick chat: no emotion {}; nothing shown", chatCode);
            self->SetActive(false);
            return;
        }
        if (!shown) return;
        if (SceneObject* b = background.Get()) b->SetActive(false);
        if (SceneObject* m = msgObj.Get()) m->SetActive(false);
        if (SceneObject* e = emotionObj.Get()) e->SetActive(true);
        if (Image* e = emotion.Get()) e->sprite = fmt::format("emotion_{}", chatCode);
        self->SetActive(true);
        return;
    }
    // Codes up to emotionCount have returned above, so the index cannot be negative. With six
    // emotions, code 10 gives 10 - 6 - 1 = 3.
    int index = chatCode - emotionCount - 1;
    if (index >= MOOD_COUNT) {
        Log::Error("quick chat: no mood message for code {}; nothing shown", chatCode);
        self->SetActive(false);
        return;
    }
    if (SceneObject* b = background.Get()) b->SetActive(true);
    if (SceneObject* m = msgObj.Get()) m->SetActive(true);
    if (SceneObject* e = emotionObj.Get()) e->SetActive(false);
    // The bubble speaks the player's language.
    if (Text* t = message.Get()) t->SetText(Localized(MoodKey(index)));
    self->SetActive(true);
    // With the setting off, messages 0 to 2 are hidden again, while 3 to 6 stay visible.
    if (!shown && index < FIRST_ALWAYS_SHOWN) self->SetActive(false);
}

// -------------------------------------------------------------------------------- quick chat

void InGameChatManager::OnCreate() {
    instance_ = this;
    // Emotion codes start at 1, hence i + 1. The mood buttons below pass their plain index, and
    // OnMoodMsgClick adds the offset.
    for (size_t i = 0; i < emotionButtons.size(); ++i)
        if (Button* b = emotionButtons[i].Get()) b->onClick.AddListener([this, i] { OnEmotionClick(static_cast<int>(i) + 1); }, this);
    for (size_t i = 0; i < moodMsgButtons.size(); ++i)
        if (Button* b = moodMsgButtons[i].Get()) b->onClick.AddListener([this, i] { OnMoodMsgClick(static_cast<int>(i)); }, this);
    if (Button* b = controlButton.Get()) b->onClick.AddListener([this] { isHiding ? ShowControlPanel() : HideControlPanel(); }, this);
    if (Toggle* t = chatSetting.Get()) {
        // The stored choice is set without notice, so that filling in the toggle does not count as
        // a change by the player.
        t->SetIsOnWithoutNotify(Prefs::GetInt(ChatMood::PREF_CHAT_SETTING, 1) != 0);
        t->onValueChanged.AddListener([this](bool on) { OnChatSettingChange(on); }, this);
    }
    // The bubbles must decode with the same emotion count that OnMoodMsgClick encodes with, so it
    // comes from the button list and replaces their default of 6.
    for (auto* mood : {myChatMood.Get(), optChatMood.Get()})
        if (mood) mood->emotionCount = EmotionCount();
}

// The index is already the code, counted from 1. Only emotions start the cooldown; a mood message
// leaves the control button usable.
void InGameChatManager::OnEmotionClick(int index) {
    SendMessageWithCode(index);
    StartCoolDown();
}

// With six emotion buttons, message 0 is sent as 7 and message 6 as 13.
void InGameChatManager::OnMoodMsgClick(int index) { SendMessageWithCode(index + EmotionCount() + 1); }

void InGameChatManager::SendMessageWithCode(int chatCode) {
    // A reset still waiting from the previous message is dropped first. Otherwise a message sent
    // 1.5 seconds after another would be withdrawn after half a second.
    CancelCalls(&InGameChatManager::ResetState);
    if (GameManager* run = GameManager::Instance()) run->SendShortChat(chatCode);
    CallLater(&InGameChatManager::ResetState, SIGNAL_SECONDS);
    HideControlPanel();
}

// Going back to -1 also lets the same code show again later, because the bubbles ignore a code
// equal to the last one.
void InGameChatManager::ResetState() {
    if (GameManager* run = GameManager::Instance()) run->SendShortChat(-1);
}

void InGameChatManager::StartCoolDown() {
    if (Button* b = controlButton.Get()) b->SetInteractable(false);
    // A running cooldown is restarted, so an older call cannot enable the button early.
    CancelCalls(&InGameChatManager::OnCoolDownFinish);
    CallLater(&InGameChatManager::OnCoolDownFinish, COOLDOWN_SECONDS);
}

void InGameChatManager::OnCoolDownFinish() {
    if (Button* b = controlButton.Get()) b->SetInteractable(true);
}

void InGameChatManager::ShowControlPanel() {
    if (SceneObject* p = controlPanel.Get()) p->SetActive(true);
    // The control button's listener reads this flag to choose between opening and closing, so it
    // must change together with the panel.
    isHiding = false;
}

void InGameChatManager::HideControlPanel() {
    if (SceneObject* p = controlPanel.Get()) p->SetActive(false);
    isHiding = true;
}

void InGameChatManager::HideControlButton() {
    if (Button* b = controlButton.Get()) b->object()->SetActive(false);
}

// ShowMessage reads this setting at each new code, so a bubble already on screen is not changed by
// it.
void InGameChatManager::OnChatSettingChange(bool value) { Prefs::SetInt(ChatMood::PREF_CHAT_SETTING, value ? 1 : 0); }

// Update calls this every frame; the comparison lets ShowMessage run once per change. The
// remembered code starts at -1, so initial silence does nothing.
void InGameChatManager::ShowMyShortChat(int chatCode) {
    if (chatCode == myCurrentChatCode) return;
    myCurrentChatCode = chatCode;
    if (ChatMood* mood = myChatMood.Get()) mood->ShowMessage(chatCode);
}

void InGameChatManager::ShowOptShortChat(int chatCode) {
    if (chatCode == optCurrentChatCode) return;
    optCurrentChatCode = chatCode;
    if (ChatMood* mood = optChatMood.Get()) mood->ShowMessage(chatCode);
}

void InGameChatManager::Update() {
    if (!PvPGameManager::Instance()) return;
    ShowMyShortChat(PvPGameManager::playerData.chatCode);
    if (LocalRoomService* service = LocalRoomService::Existing()) {
        auto players = service->Players();
        // The first slot may be empty, so it is tested before its code is read.
        if (players.size() > 1 && players[0]) ShowOptShortChat(players[0]->chatCode);
    }
}

// ------------------------------------------------------------------------------ emotion picker

void Emotion::OnCreate() {
    button = object()->GetComponent<Button>();
    picture = object()->GetComponent<Image>();
}

void EmotionManager::OnCreate() {
    _instance = this;
    if (auto* r = object()->GetComponent<RectTransform>()) initialX_ = r->anchoredPosition.x;
    for (auto& ref : emontionList) {
        Emotion* e = ref.Get();
        if (!e) continue;
        // The length counts bytes, not characters: a five-letter code gets neither a listener nor
        // a table entry. GetEmotionSprite applies the same limit.
        if (e->code.empty() || e->code.size() > MAX_CODE) {
            Log::Error("emotion picker: the code '{}' is no emotion code; the button is left out", e->code);
            continue;
        }
        // The buttons' own parts, whether or not they were created yet.
        Button* b = e->object()->GetComponent<Button>();
        Image* picture = e->object()->GetComponent<Image>();
        if (b) b->onClick.AddListener([this, self = Ref<Emotion>(e)] { OnEmotionClick(self.Get()); }, this);
        // If two buttons share a code, the later sprite wins. A button without a picture still
        // registers its code, with an empty sprite name.
        emotionCodes[e->code] = picture ? picture->sprite : "";
    }
    if (SceneObject* p = panel.Get()) p->SetActive(false);
    if (SceneObject* t = transparent.Get()) t->SetActive(false);
}

void EmotionManager::Show(OnEmotionEnter callback) {
    callback_ = std::move(callback);
    if (SceneObject* p = panel.Get()) p->SetActive(true);
    if (SceneObject* t = transparent.Get()) t->SetActive(true);
}

// The callback runs while the panel is still open; the panel then closes even if there was no
// callback or emotion.
void EmotionManager::OnEmotionClick(Emotion* emotion) {
    if (callback_ && emotion) callback_(emotion->code);
    OnCloseClick();
}

void EmotionManager::OnCloseClick() {
    if (SceneObject* p = panel.Get()) p->SetActive(false);
    if (SceneObject* t = transparent.Get()) t->SetActive(false);
}

// Only the height moves. The x position is the one noted in OnCreate, so this must not run before
// it.
void EmotionManager::ChangePosition(float posY) {
    if (auto* r = object()->GetComponent<RectTransform>()) r->SetAnchoredPosition({initialX_, posY});
}

// An empty, overlong or unknown code gives no value, whereas a known code whose button has no
// picture gives an empty string. Callers need to tell the two apart.
std::optional<std::string> EmotionManager::GetEmotionSprite(const std::string& code) const {
    if (code.empty() || code.size() > MAX_CODE) return std::nullopt;
    auto it = emotionCodes.find(code);
    if (it == emotionCodes.end()) return std::nullopt;
    return it->second;
}
