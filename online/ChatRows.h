#pragma once
// What a chat channel shows: the message rows (another player's or the player's own, a text or an
// emotion), the chat heads of private conversations in their strip, and a participant row. Names
// and texts come from other players: they are shown as text, never read as markup.
#include "online/ChatData.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Object.h"

#include <optional>
#include <string>

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
} // namespace engine

// A row made from its template under the parent; null, with a logged error, when it cannot be made.
engine::SceneObject* MakeChatRow(const engine::TemplateRef& tmpl, engine::RectTransform* parent);

// A row of a channel: the sender, the header with the name and the time, the sender's picture.
class UIMessageBase : public engine::Component {
public:
    ChatUserData info;
    engine::Ref<engine::Text> userInfo;
    engine::Ref<engine::Image> avartar;
    bool isEmotionMsg = false;
    bool isPrivateChannel = false;

    // "hh:mm:ss AM" of the local clock, as the row's header shows it.
    static std::string TimeText();
    void Delete();
    void OnAvatarClick() {}
    template <typename T> bool IsOfType() const { return dynamic_cast<const T*>(this) != nullptr; }
    bool WantsUpdate() const override { return false; }
};

class UIMessageItem : public UIMessageBase {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> emotion;
    engine::Ref<engine::Text> chatMessage;
    bool isAvatarLoaded = false;

    // Fills the row; an emotion picture (a sprite name) makes it an emotion row.
    void SetAdapter(const ChatUserData& user, bool isOptMessage, const MessageData& msgInfo, bool isPrivateChannel,
                    const std::optional<std::string>& emotionPicture);
    // The next message of the same sender, on a line of its own in this bubble.
    void AddChatMessage(const MessageData& msg);
};

// Base of a chat head and of the friend rows: a participant and its presence.
class UIChatUser : public engine::Component {
public:
    ChatUserData info;
    engine::Ref<engine::Text> onlineStateText;
    std::optional<StatusData> mStatusData;

    void ShowStatus();
    void OnFriendStatusUpdate(const std::any& statusObj);
    bool WantsUpdate() const override { return false; }
};

// The button of one private conversation in the strip above the channels.
class UIChatHeadItem : public UIChatUser {
public:
    engine::Ref<engine::Image> avarta;
    engine::Ref<engine::Text> nickNameText;
    engine::Ref<engine::Button> addFriendButton;
    engine::Ref<engine::Button> deleteButton;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::SceneObject> notification;
    bool ForceToggleState = false;

    void SetData(const ChatUserData& user, bool isFriend);
    void UpdateFriendState(bool isFriend);
    void MoveToTop(bool showNoti);
    void OnToggleClick(bool isOn);
    void SetToggleState(bool isOn);
    void SetToggleGroup(engine::ToggleGroup* group);
    void HideNotification();
    void OnDeleteConversationClick();
    void OnAddFriendClick();
    void OnUnfriendEvent(const std::any&) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// A row of a participant list.
class UIChatterItem : public engine::Component {
public:
    engine::Ref<engine::Text> nickName;
    engine::Ref<engine::Text> onlineStatus;

    void SetAdapter(const ChatterItem& item);
    void OnDeleteClick() {}
    void OnAddFriendClick() {}
    bool WantsUpdate() const override { return false; }
};
