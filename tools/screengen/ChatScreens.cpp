/*
 * Builds the chat's objects as trees of nodes with components and returns them as JSON. Components
 * find their parts by path strings, so a node's name and the references to it must change
 * together; the paths start at the root of the file, or at the object's name in a scene. Rows,
 * private channels and chat heads are separate templates that the panel names as "Chat/...", and
 * ChatFiles stores each under the matching path. The panel, the bet popup and the rows become
 * files, while the home screen's button, the panel's scene object and the quick chat are handed to
 * the scene builders.
 */
#include "tools/screengen/ChatScreens.h"

#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/HomeLayout.h"
#include "tools/screengen/ScreenParts.h"

#include <fmt/format.h>

namespace screengen {
namespace {

// VIEW_W is centred in PANEL_W, which leaves 10 on each side. The rows take VIEW_W - 40, that is
// 640, and their parts are placed by hand for that width, so a new width means checking the
// offsets in the row builders too.
constexpr float PANEL_W = 700, PANEL_H = 960, VIEW_W = 680;
constexpr const char* PINK = "#fb078b";
// Sizes the code table and drives the loops of both the picker and the quick chat. The picker has
// three pictures to a line and the quick chat four, so six fill two lines in each; more would need
// a larger panel.
constexpr int EMOTIONS = 6;
// The order ties a code to its picture: entry i goes with the picture emotion_{i + 1}, so ":)"
// belongs to emotion_1 and ":@" to emotion_6.
const char* const EMOTION_CODES[EMOTIONS] = {":)", ":D", ":(", ":o", ";)", ":@"};

// Words of other players show as written: the rows escape them before they go into rich text.
J Words(float size, const std::string& align, const std::string& color = "#ffffff") {
    // The text starts empty and is filled at run time. Wrapping makes a long message grow in
    // height instead of width, and the layout groups around it pass that height on to the row.
    J t = Text("", size, align, false, color);
    t["horizontalOverflow"] = "Wrap";
    return t;
}

// The padding is left, right, top, bottom. Heights are not force-expanded, so children keep their
// preferred height instead of sharing out the spare space; widths are, so each child fills the
// column.
J Vertical(J padding, float spacing, const std::string& alignment = "UpperLeft") {
    return {{"type", "VerticalLayoutGroup"}, {"padding", padding}, {"spacing", spacing}, {"childAlignment", alignment},
            {"childControlWidth", true}, {"childControlHeight", true}, {"childForceExpandWidth", true}, {"childForceExpandHeight", false}};
}
// Lets a list's content grow with its rows. The contents below start with height 0 and depend on
// this to have something to scroll.
J FitHeight() { return {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}; }
// A negative size leaves its key out, so the layout takes that size from elsewhere: Element(-1,
// 28) fixes the height alone. With ignore set, the object stays where its own rect puts it and
// takes no slot in the parent's layout.
J Element(float w, float h, bool ignore = false) {
    J e = {{"type", "LayoutElement"}};
    if (w >= 0) e["preferredWidth"] = w;
    if (h >= 0) e["preferredHeight"] = h;
    if (ignore) e["ignoreLayout"] = true;
    return e;
}
// Anchored at the top left of its parent.
Rect TopLeft(float x, float y, float w, float h) { return Rect{{0, 1}, {0, 1}, {x, y}, {w, h}, {0, 1}}; }

// ------------------------------------------------------------------------------ message rows

// A text or emotion row: the header, the bubble with its text, the emotion picture.
J MessageRow(bool mine) {
    // The height of 100 is just a starting value, since the vertical layout below works from the
    // header and the bubble or picture.
    Node root(mine ? "MessageMine" : "MessageOpt", Rect{{0, 1}, {0, 1}, {0, 0}, {VIEW_W - 40, 100}, {0, 1}});
    // The wide side of the padding tells the two kinds of row apart. The player's own row keeps
    // 150 free on the left; another player's keeps 92, which clears the picture (10 + 72 = 82) and
    // leaves a gap of 10.
    root.With(Vertical(mine ? J::array({150, 14, 4, 6}) : J::array({92, 70, 4, 6}), 4, mine ? "UpperRight" : "UpperLeft"));
    J fields = {{"type", "UIMessageItem"}, {"userInfo", Ref("Header")}, {"background", Ref("Bubble")},
                {"emotion", Ref("Emotion")}, {"chatMessage", Ref("Bubble/Message")}};
    // Another player's row alone has a picture and the field that points to it. The picture
    // ignores the layout, or the vertical group would stack it above the header as one more line.
    if (!mine) {
        fields["avartar"] = Ref("Avatar");
        root.Add(Node("Avatar", TopLeft(10, -6, 72, 72)).With(Keep(Image("avatar_0"))).With(Element(-1, -1, true)));
    }
    // Attached after the branch above, so that the picture's reference is already among the
    // fields.
    root.With(fields);
    root.Add(Node("Header", Fill()).With(Text("", 22, mine ? "MiddleRight" : "MiddleLeft", false, PALE)).With(Element(-1, 28)));
    // The bubble has a layout of its own, so its background follows the text: the text's height
    // plus 12 above and 12 below.
    Node bubble("Bubble", Fill());
    bubble.With(Sliced(mine ? "chat_bubble_mine" : "chat_bubble_opt")).With(Vertical(J::array({18, 18, 12, 12}), 0));
    bubble.Add(Node("Message", Fill()).With(Words(26, mine ? "UpperRight" : "UpperLeft")));
    root.Add(bubble);
    // Starts hidden, so a fresh row is a text row. Bubble and picture are separate children of the
    // same layout, and the row's UIMessageItem holds a reference to each.
    root.Add(Node("Emotion", Fill()).With(Keep(Image("emotion_1"))).With(Element(96, 96)).Inactive());
    return root.Json();
}

// A challenge row: the poster's figures and the join button, or the player's own waiting one.
J ChallengeRow() {
    // Unlike MessageRow, this row has no layout group: its children are placed by hand in a fixed
    // height of 196. The layout element below reports that height to the list; without it the list
    // could not tell how much room the row needs.
    Node root("PlayWithMe", Rect{{0, 1}, {0, 1}, {0, 0}, {VIEW_W - 40, 196}, {0, 1}});
    root.With(Element(-1, 196));
    // FullInfoGroup and pwmRaiseEvent are the two faces of the card, which share the same space.
    // betIcon and betTypeIcon point to one and the same picture.
    root.With({{"type", "UIPlayWithMeItem"}, {"userInfo", Ref("Header")}, {"avatar", Ref("Avatar")}, {"FullInfoGroup", Ref("Card/Full")},
               {"pwmRaiseEvent", Ref("Card/Own")}, {"level", Ref("Card/Full/Level")}, {"cp", Ref("Card/Full/Cp")},
               {"bet", Ref("Card/Full/Bet/Amount")}, {"betIcon", Ref("Card/Full/Bet/Icon")}, {"betTypeIcon", Ref("Card/Full/Bet/Icon")},
               {"pwmButton", Ref("Card/Full/Join")}, {"betLayoutGroup", Ref("Card/Full/Bet")}});
    root.Add(Node("Avatar", TopLeft(10, -6, 72, 72)).With(Keep(Image("avatar_0"))));
    root.Add(Node("Header", TopLeft(92, -2, 420, 28)).With(Text("", 22, "MiddleLeft", false, PALE)));
    // Stretched across the row but 106 narrower and shifted right by 46: in a row of 640 the card
    // is 534 wide and runs from 99 to 633, clear of the picture that ends at 82. From 34 below the
    // top it is 156 high, so it ends at 190 of 196.
    Node card("Card", Rect{{0, 1}, {1, 1}, {46, -34}, {-106, 156}, {0.5f, 1}});
    card.With(Sliced("chat_pwm_card"));
    Node full("Full", Fill());
    full.Add(Node("Title", At(-120, 46, 250, 40)).With(Fit(Text("", 28, "MiddleLeft", true, GOLD), 14)).With(Localized("txt_pwm_challenge")));
    full.Add(Node("LevelLabel", At(-175, 0, 140, 34)).With(Fit(Text("", 22, "MiddleLeft", false, PALE), 11)).With(Localized("txt_board_level")));
    full.Add(Value("Level", At(-40, 0, 120, 34), 26, "MiddleLeft", "#ffffff", true));
    full.Add(Node("CpLabel", At(-175, -38, 140, 34)).With(Fit(Text("", 22, "MiddleLeft", false, PALE), 11)).With(Localized("txt_board_combat")));
    full.Add(Value("Cp", At(-40, -38, 120, 34), 26, "MiddleLeft", "#ffffff", true));
    Node bet("Bet", At(130, 0, 200, 44));
    bet.Add(Node("Icon", At(-75, 0, 40, 40)).With(Keep(Image("icon_gold"))));
    bet.Add(Value("Amount", At(20, 0, 150, 40), 28, "MiddleLeft", GOLD, true));
    full.Add(bet);
    full.Add(LabelButton("Join", At(130, -44, 170, 62), "button_green", "btn_join", 28));
    card.Add(full);
    // The waiting face starts hidden and the full one shown, so the two never overlap in a fresh
    // row.
    Node own("Own", Fill());
    own.Add(Node("Icon", At(-200, 0, 80, 80)).With(Keep(Image("icon_pwm"))));
    own.Add(Node("Text", At(50, 0, 380, 110)).With(Fit(Text("", 26, "MiddleLeft", true, "#ffffff"), 13)).With(Localized("txt_pwm_waiting")));
    card.Add(own.Inactive());
    root.Add(card);
    return root.Json();
}

// ------------------------------------------------------------------------------------ channels

// A channel view: its messages over the input line. A public one has a tab; a private one a hidden
// toggle in the same group, so only one channel is in front.
// `at` is the view's path in its file ("" when it is the file's root).
Node ChannelView(const std::string& name, const std::string& at, const std::string& channelType, bool hasTabOfItsOwn, const std::string& tabPath) {
    // `at` must be empty or end in a slash, because child names are appended to it directly.
    // World, League and Room pass "Panel/Channels/World/" and the like.
    Node view(name, Rect{{0.5f, 0}, {0.5f, 0}, {0, 0}, {VIEW_W, 816}, {0.5f, 0}});
    view.With(Sliced("chat_channel", true));
    // This path has to match the tree that ScrollRows builds around the content, since no viewport
    // is added here.
    const std::string list = at + "List/Viewport/Content";
    // The three message templates are named by their path without "templates/" and ".json", as
    // ChatFiles writes them. The buttons of the input line are handed over by reference and carry
    // no calls of their own.
    J fields = {{"type", "UIChatChannel"},
                {"channelType", channelType},
                {"content", Ref(list)},
                {"scroll", Ref(at + "List")},
                {"optChatMessage", "Chat/MessageOpt"},
                {"myChatMessage", "Chat/MessageMine"},
                {"pwmMessage", "Chat/PlayWithMe"},
                {"InputFieldChat", Ref(at + "Input/Field")},
                {"sendButton", Ref(at + "Input/Send")},
                {"emotionButton", Ref(at + "Input/Emotion")},
                {"pwmButton", Ref(at + "Input/Challenge")},
                {"waitText", Ref(at + "Wait")}};
    // With a tab of its own the view points to its child "Tab" and tabPath goes unused; otherwise
    // tabPath must lead to a toggle that exists elsewhere in the same file.
    fields["tabToggle"] = hasTabOfItsOwn ? Ref(at + "Tab") : Ref(tabPath);
    view.With(fields);
    view.With({{"type", "UIAutoScaleChannel"}});
    // One unit in size and without a picture: it holds the on or off state and is not meant to be
    // seen. It starts off, so a new private view does not claim the front by itself.
    if (hasTabOfItsOwn) view.Add(Node("Tab", At(0, 0, 1, 1)).With({{"type", "Toggle"}, {"isOn", false}}));
    Node content("Content", Rect{{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    content.With(Vertical(J::array({6, 6, 8, 8}), 10)).With(FitHeight());
    // The list is 132 shorter than the view and moved up by 60, which frees the bottom for the
    // input line and the waiting text.
    Node scroll("List", Rect{{0, 0}, {1, 1}, {0, 60}, {-12, -132}});
    ScrollRows(scroll, at + "List/", content, Fill(), "Clamped");
    view.Add(scroll);
    view.Add(Value("Wait", Rect{{0, 0}, {1, 0}, {0, 104}, {-24, 30}, {0.5f, 0}}, 22, "MiddleCenter", "#ff8a7a", true));
    // Centred 48 above the bottom and 80 high, so it covers 8 to 88; the waiting text begins at
    // 104. Changing one of these heights means moving the other and the list above.
    Node input("Input", Rect{{0, 0}, {1, 0}, {0, 48}, {-12, 80}, {0.5f, 0.5f}});
    Node field("Field", At(-115, 0, 430, 70));
    field.With(Sliced("panel_dark", true)).With({{"type", "InputField"}, {"textComponent", Ref(at + "Input/Field/Text")},
                                                {"placeholder", Ref(at + "Input/Field/Hint")}, {"characterLimit", 100}});
    J typed = Text("", 26, "MiddleLeft", false, "#ffffff");
    // Keeps markup that the player types visible as characters while typing, instead of letting it
    // format the field.
    typed["richText"] = false;
    field.Add(Node("Text", Fill(12)).With(typed));
    field.Add(Node("Hint", Fill(12)).With(Fit(Text("", 24, "MiddleLeft", false, PALE), 12)).With(Localized("txt_chat_hint")));
    input.Add(field);
    input.Add(RoundButton("Emotion", At(145, 0, 70, 70), "icon_emotion"));
    input.Add(RoundButton("Challenge", At(220, 0, 70, 70), "icon_pwm"));
    input.Add(RoundButton("Send", At(298, 0, 74, 70), "icon_send", {}, "button_green_round"));
    view.Add(input);
    return view;
}

// The view is the root of its own file here, so its paths start with nothing in front and it
// brings its own toggle. UIChannelManager names this template as "Chat/PrivateChannel".
J PrivateChannelTemplate() { return ChannelView("PrivateChannel", "", "Individual", true, "").Json(); }

// The root carries the item, the toggle and the animator together, which is why three of the
// item's references are empty paths: they mean the head itself. The status line and the
// notification mark start hidden.
J ChatHeadTemplate() {
    Node head("ChatHead", Rect{{0, 1}, {0, 1}, {0, 0}, {104, 104}, {0, 1}});
    head.With(Element(104, 104));
    head.With({{"type", "Animator"}, {"controller", "ChatHead"}, {"updateMode", "UnscaledTime"}});
    head.With({{"type", "Toggle"}, {"isOn", false}, {"graphic", Ref("On")}});
    head.With({{"type", "UIChatHeadItem"}, {"avarta", Ref("Avatar")}, {"nickNameText", Ref("Name")}, {"addFriendButton", Ref("AddFriend")},
               {"deleteButton", Ref("Delete")}, {"rectTransform", Ref("")}, {"animator", Ref("")}, {"toggle", Ref("")},
               {"notification", Ref("Noti")}, {"onlineStateText", Ref("Status")}});
    head.Add(Node("Frame", At(0, 10, 84, 84)).With(Image("chat_head_frame", true)));
    head.Add(Node("On", At(0, 10, 92, 92)).With(Image("chat_head_on")));
    head.Add(Node("Avatar", At(0, 10, 70, 70)).With(Keep(Image("avatar_0"))));
    J name = Fit(Text("", 18, "MiddleCenter", true, "#ffffff"), 10);
    // A nickname is another player's text, so markup in it is shown and not applied.
    name["richText"] = false;
    head.Add(Node("Name", At(0, -42, 104, 22)).With(name).With(DarkOutline()));
    head.Add(Value("Status", At(0, -28, 104, 16), 14, "MiddleCenter", "#7dff8a").Inactive());
    Node noti("Noti", At(34, 44, 30, 30));
    noti.With(Image("badge_dot"));
    noti.Add(Node("Mark", Fill()).With(Text("!", 22, "MiddleCenter", true, "#ffffff")));
    head.Add(noti.Inactive());
    // The empty target sends the call to the head itself, where UIChatHeadItem sits. The same
    // holds for the delete button.
    head.Add(RoundButton("AddFriend", At(-36, 44, 32, 32), "icon_add_friend", {Call("", "OnAddFriendClick")}));
    head.Add(RoundButton("Delete", At(-36, -14, 30, 30), "", {Call("", "OnDeleteConversationClick")}, "button_close"));
    return head.Json();
}

// --------------------------------------------------------------------------------- friends

constexpr float FRIEND_ROW_H = 112;

// A name of another player, shown as written.
J PeerName(float size) {
    J name = Fit(Text("", size, "MiddleLeft", true, "#ffffff"), size * 0.5f);
    name["richText"] = false;
    return name;
}

// The parts both friend rows share: the background, the picture in its frame, the name.
Node FriendRowBase(const std::string& name, const std::string& background) {
    // Positions count from the row's centre, so the 640 wide row runs from -320 to 320. The name
    // ends at 110, which leaves the right side for the two round buttons that both callers add at
    // 170 and 260.
    Node row(name, Rect{{0, 1}, {0, 1}, {0, 0}, {VIEW_W - 40, FRIEND_ROW_H}, {0, 1}});
    row.With(Element(-1, FRIEND_ROW_H));
    row.With(Sliced(background));
    row.Add(Node("Frame", At(-250, 0, 88, 88)).With(Image("chat_head_frame")));
    row.Add(Node("Avatar", At(-250, 0, 72, 72)).With(Keep(Image("avatar_0"))));
    // Both callers refer to "Name" and "Avatar" by these names, so a change here has to be made in
    // their fields as well.
    row.Add(Node("Name", At(-40, 18, 300, 40)).With(PeerName(28)).With(DarkOutline()));
    return row;
}

// Takes the shared row and adds presence and the two actions. The item component is on the row's
// root, so the buttons' empty call targets reach it.
J FriendItemTemplate() {
    Node row = FriendRowBase("FriendItem", "chat_friend_row");
    row.With({{"type", "UIFriendItem"}, {"avarta", Ref("Avatar")}, {"nickNameText", Ref("Name")}, {"onlineStateText", Ref("Status")},
              {"rectTransform", Ref("")}});
    row.Add(Node("Dot", At(-180, -20, 18, 18)).With(Image("presence_dot")));
    row.Add(Value("Status", At(-18, -20, 300, 30), 22, "MiddleLeft", "#7dff8a"));
    row.Add(RoundButton("Chat", At(170, 0, 80, 80), "icon_chat", {Call("", "OnChatClick")}, "button_green_round"));
    row.Add(RoundButton("Unfriend", At(260, 0, 80, 80), "icon_unfriend", {Call("", "OnUnfriendClick")}, "button_red_round"));
    return row.Json();
}

// Same layout as FriendItemTemplate, with a fixed request line in place of the status and the two
// buttons answering the request.
J FriendRequestTemplate() {
    Node row = FriendRowBase("FriendRequestItem", "chat_request_row");
    row.With({{"type", "UIFriendRequestItem"}, {"avarta", Ref("Avatar")}, {"nickNameText", Ref("Name")}, {"rectTransform", Ref("")}});
    row.Add(Node("Asks", At(-40, -20, 300, 30)).With(Fit(Text("", 22, "MiddleLeft", false, GOLD), 11)).With(Localized("txt_friend_request")));
    row.Add(RoundButton("Accept", At(170, 0, 80, 80), "icon_accept", {Call("", "OAddFriendClick")}, "button_green_round"));
    row.Add(RoundButton("Deny", At(260, 0, 80, 80), "icon_deny", {Call("", "OnRemoveFriendClick")}, "button_red_round"));
    return row.Json();
}

// The friends tab's view among the channels: its rows over the note shown when there are none.
Node FriendsView(const std::string& at, const std::string& tabPath) {
    // Same anchor and size as ChannelView, so the friends view and the channels cover one another
    // exactly and can take turns in front. Here too `at` has to end in a slash.
    Node view("Friends", Rect{{0.5f, 0}, {0.5f, 0}, {0, 0}, {VIEW_W, 816}, {0.5f, 0}});
    view.With(Sliced("chat_channel", true));
    const std::string list = at + "List/Viewport/Content";
    view.With({{"type", "UIFriendManager"},
               {"friendText", Ref(at + "Empty")},
               {"friendItemTemplate", "Chat/FriendItem"},
               {"friendRequestTemplate", "Chat/FriendRequestItem"},
               {"friendListContent", Ref(list)},
               {"tabToggle", Ref(tabPath)}});
    view.With({{"type", "UIAutoScaleChannel"}});
    // Added before the list, so it lies behind the rows. It is active from the start; friendText
    // gives the manager its handle on it.
    view.Add(Node("Empty", At(0, 0, VIEW_W - 80, 200)).With(Fit(Text("", 30, "MiddleCenter", false, PALE), 15)).With(Localized("txt_friends_empty")));
    Node content("Content", Rect{{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    content.With(Vertical(J::array({12, 12, 10, 10}), 10)).With(FitHeight());
    Node scroll("List", Fill(6));
    ScrollRows(scroll, at + "List/", content, Fill(), "Clamped");
    view.Add(scroll);
    return view;
}

// The count of open friend requests on the friends tab.
Node RequestBadge(const std::string& at) {
    // `at` is the badge's own path without a slash at the end, unlike in ChannelView and
    // FriendsView, because the badge also refers to itself through it for the animator.
    Node badge("Badge", At(58, 26, 40, 40));
    badge.With({{"type", "Animator"}, {"controller", "Notification"}, {"updateMode", "UnscaledTime"}});
    badge.With({{"type", "FriendNotification"}, {"number", Ref(at + "/Number")}, {"backgroundImg", Ref(at + "/Background")}, {"animator", Ref(at)}});
    badge.Add(Node("Background", Fill()).With(Image("badge_dot")));
    badge.Add(Node("Number", Fill()).With(Text("", 22, "MiddleCenter", true, "#ffffff")).With(DarkOutline()));
    return badge;
}

// --------------------------------------------------------------------------------- the panel

Node EmotionPicker(const std::string& at) {
    // Placed by the panel's size rules (from the panel's bottom).
    Node picker("Emotions", Rect{{0.5f, 0}, {0.5f, 0}, {0, 175}, {VIEW_W, 10}, {0.5f, 0}});
    // `at` comes without a closing slash here. The list follows the order of EMOTION_CODES, so
    // position 0 is the picture with ":)".
    J list = J::array();
    for (int i = 0; i < EMOTIONS; ++i) list.push_back(Ref(fmt::format("{}/Panel/Emotion{}", at, i + 1)));
    picker.With({{"type", "EmotionManager"}, {"panel", Ref(at + "/Panel")}, {"transparent", Ref(at + "/Transparent")}, {"emontionList", list}});
    // The sheet is 2400 high against the panel's 960, so it reaches well past the panel, and a tap
    // on it closes the picker. It is added before the emotions' panel and so lies behind it; in
    // the other order it would take the taps meant for the pictures.
    Node dim("Transparent", Rect{{0.5f, 0}, {0.5f, 0}, {0, -400}, {PANEL_W, 2400}});
    dim.With(Dim(0.25f)).With(Button({Call(at, "OnCloseClick")}));
    picker.Add(dim);
    Node panel("Panel", Rect{{0.5f, 0}, {0.5f, 0}, {0, 0}, {420, 250}, {0.5f, 0}});
    panel.With(Sliced("panel", true));
    for (int i = 0; i < EMOTIONS; ++i) {
        // Three to a line. The row comes from the integer division, which must happen before the
        // cast: i = 4 gives column 1 and row 1, so x = 0 and y = 62 - 120 = -58.
        float x = -130.0f + 130.0f * static_cast<float>(i % 3), y = 62.0f - 120.0f * static_cast<float>(i / 3);
        Node e(fmt::format("Emotion{}", i + 1), At(x, y, 104, 104));
        // The picture carries its own code, so a tap can be turned into text without knowing its
        // place in the grid.
        e.With(Keep(Image(fmt::format("emotion_{}", i + 1), true))).With(Button()).With({{"type", "Emotion"}, {"code", EMOTION_CODES[i]}});
        panel.Add(e);
    }
    picker.Add(panel);
    return picker;
}

// Paths in this template start below the canvas. The canvas and its ChatPanelManager stay active
// while the dim sheet and the panel start hidden, so there is something left to open the chat.
J ChatPanelTemplate() {
    Node canvas("ChatCanvas", Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {W, H}});
    for (const J& c : ScreenCanvas(50)) canvas.With(c);
    canvas.Add(Node("Transparent", Fill()).With(Dim(0.6f)).With(Button({Call("", "OnHideClick")})).Inactive());
    const std::string P = "Panel/";
    Node panel("Panel", Rect{{0.5f, 0}, {0.5f, 0}, {0, 10}, {PANEL_W, PANEL_H}, {0.5f, 0}});
    panel.With(Sliced("panel", true)).With({{"type", "Animator"}, {"controller", "ChatPanel"}, {"updateMode", "UnscaledTime"}});
    // The four public tabs join this group through "Panel", which keeps one of them on at a time.
    panel.With({{"type", "ToggleGroup"}});
    J heads = J::array();
    // Tabs of the public channels.
    Node tabs("Tabs", Rect{{0.5f, 1}, {0.5f, 1}, {-40, -12}, {600, 72}, {0.5f, 1}});
    struct Tab {
        const char* name;
        const char* key;
    };
    // The order matters twice: index 3 gets the request badge, and the first three are the names
    // from which the channel loop below builds its views and paths.
    const Tab TABS[4] = {{"World", "txt_chat_world"}, {"League", "txt_chat_league"}, {"Room", "txt_chat_room"}, {"Friends", "btn_friends"}};
    for (int i = 0; i < 4; ++i) {
        // Tabs are 146 wide in steps of 150, centred at -225, -75, 75 and 225. The first one
        // starts on, in agreement with chatTabToggle, which also points to World.
        Node tab(TABS[i].name, At(-225.0f + 150.0f * static_cast<float>(i), 0, 146, 66));
        tab.With(Sliced("chat_tab", true)).With({{"type", "Toggle"}, {"isOn", i == 0}, {"graphic", Ref(P + "Tabs/" + TABS[i].name + "/On")},
                                                {"group", Ref("Panel")}});
        tab.Add(Node("On", Fill()).With(Sliced("chat_tab_on")));
        tab.Add(Label(TABS[i].key, 26, "#ffffff", Fill(8), true));
        if (i == 3) tab.Add(RequestBadge(P + "Tabs/Friends/Badge"));
        tabs.Add(tab);
    }
    panel.Add(tabs);
    // The button's centre is 44 in from the top right corner; at 76 across, that leaves a margin
    // of 6.
    panel.Add(RoundButton("Hide", At(PANEL_W / 2 - 44, PANEL_H / 2 - 44, 76, 76), "", {}, "button_close"));
    // The strip of chat heads, as high as the size rules say.
    Node strip("Heads", Rect{{0.5f, 1}, {0.5f, 1}, {0, -92}, {VIEW_W, 0}, {0.5f, 1}});
    // The strip has no height of its own at first, and its mask cuts off heads that reach beyond
    // it. It starts 92 below the panel's top, 8 under the tabs.
    strip.With({{"type", "RectMask2D"}}).With({{"type", "UIAutoScaleChannel"}, {"egnordScaleSize", true}});
    Node headContent("Content", Rect{{0, 1}, {0, 1}, {6, 0}, {VIEW_W - 12, 117}, {0, 1}});
    // Child sizes are not controlled, so the heads keep their own 104 by 104 and are just set side
    // by side.
    headContent.With({{"type", "HorizontalLayoutGroup"}, {"spacing", 8}, {"childControlWidth", false}, {"childControlHeight", false},
                      {"childForceExpandWidth", false}, {"childForceExpandHeight", false}});
    // A second group, apart from the tabs' one. Switching off is allowed, so it can stand with no
    // head chosen.
    headContent.With({{"type", "ToggleGroup"}, {"allowSwitchOff", true}});
    strip.Add(headContent);
    panel.Add(strip);
    // The channels, from the panel's bottom up; the one in front is the last.
    Node channels("Channels", Rect{{0.5f, 0}, {0.5f, 0}, {0, 10}, {VIEW_W, 10}, {0.5f, 0}});
    // The public channels are listed in tab order, whatever their order as children. Private views
    // are created from the template under this same node, next to the public ones, and their heads
    // in the strip above.
    channels.With({{"type", "UIChannelManager"},
                   {"publicChannels", J::array({Ref(P + "Channels/World"), Ref(P + "Channels/League"), Ref(P + "Channels/Room")})},
                   {"privateChannelTemplate", "Chat/PrivateChannel"},
                   {"chatHeadTemplate", "Chat/ChatHead"},
                   {"chatHeadToggleGroup", Ref(P + "Heads/Content")},
                   {"chatHeadContent", Ref(P + "Heads/Content")},
                   {"privateChannelParent", Ref(P + "Channels")},
                   {"chatTabToggle", Ref(P + "Tabs/World")}});
    // The friends stay behind the channels until their tab is chosen.
    channels.Add(FriendsView(P + "Channels/Friends/", P + "Tabs/Friends"));
    // Runs backwards through Room, League and World, so World is added last and lies in front,
    // which fits its tab being on at the start.
    for (int i = 0; i < 3; ++i) {
        const std::string tab = TABS[2 - i].name;
        channels.Add(ChannelView(tab, P + "Channels/" + tab + "/", "World", false, P + "Tabs/" + tab));
    }
    panel.Add(channels);
    Node picker = EmotionPicker(P + "Emotions");
    // Added after the channels, because the emotions have to lie over the view they are opened
    // from.
    panel.Add(picker);
    panel.With({{"type", "ChatPanelScaleManager"}, {"chatHead", Ref(P + "Heads")}, {"chatHeadContent", Ref(P + "Heads/Content")}});
    canvas.Add(panel.Inactive());
    canvas.With({{"type", "ChatPanelManager"},
                 {"chatToggleGroup", Ref("Panel")},
                 {"transparent", Ref("Transparent")},
                 {"hideButton", Ref("Panel/Hide")},
                 {"animator", Ref("Panel")},
                 {"panel", Ref("Panel")}});
    return canvas.Json();
}

// Five bet buttons share three places. The buttons are built once, hidden and without a position
// of their own; the two groups list which three belong together, and the places say where they go.
J BetPopup() {
    const float w = 600, h = 640;
    struct Bet {
        const char* name;
        const char* icon;
        const char* amount;
    };
    const Bet BETS[5] = {{"Bet1k", "icon_gold", "1,000"}, {"Bet3k", "icon_gold", "3,000"}, {"Bet10k", "icon_gold", "10,000"},
                         {"Bet20k", "icon_gold", "20,000"}, {"Bet4Crystal", "icon_crystal", "4"}};
    // Place k and entry k of a group belong together by order, so both groups need as many entries
    // as there are places.
    J places = J::array();
    for (int k = 0; k < 3; ++k) places.push_back(Ref(fmt::format("Places/Place{}", k + 1)));
    // Below 70,000 combat power: 1,000, 3,000 and 10,000 gold; from it on: 10,000 and 20,000 gold and 4 crystals.
    Node root = PopupRoot("PWMModePopup", w, h,
                          {{"groupPositions", places},
                           {"group1Buttons", J::array({Ref("Bets/Bet1k"), Ref("Bets/Bet3k"), Ref("Bets/Bet10k")})},
                           {"group2Buttons", J::array({Ref("Bets/Bet10k"), Ref("Bets/Bet20k"), Ref("Bets/Bet4Crystal")})},
                           {"button1k", Ref("Bets/Bet1k")},
                           {"button3k", Ref("Bets/Bet3k")},
                           {"button10k", Ref("Bets/Bet10k")},
                           {"button20k", Ref("Bets/Bet20k")},
                           {"button4crystal", Ref("Bets/Bet4Crystal")}});
    root.Add(Title("title_pwm"));
    root.Add(Node("Text", At(0, 170, 520, 80)).With(Fit(Text("", 28, "MiddleCenter", false, PALE), 14)).With(Localized("txt_pwm_choose_bet")));
    Node placesNode("Places", Fill());
    // Markers without a picture, at heights 50, -70 and -190. The step of 120 leaves 20 between
    // buttons that are 100 high.
    for (int k = 0; k < 3; ++k) placesNode.Add(Node(fmt::format("Place{}", k + 1), At(0, 50.0f - 120.0f * static_cast<float>(k), 10, 10)));
    root.Add(placesNode);
    Node bets("Bets", Fill());
    // The 10,000 button is listed in both groups, last in the first and first in the second. It
    // therefore cannot have a fixed place here, and all five start at the centre.
    for (const Bet& b : BETS) {
        Node button(b.name, At(0, 0, 380, 100));
        button.With(Sliced("button_green", true)).With(Button());
        button.Add(Node("Icon", At(-120, 0, 60, 60)).With(Keep(Image(b.icon))));
        button.Add(Value("Amount", At(40, 0, 220, 70), 40, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        // The amount is fixed by the button.
        J& amount = button.children.back();
        // Relies on two orders: Amount must be the child added last, and its text must be the
        // second component that Value attaches. Adding another child before this line would write
        // the amount into the wrong node.
        amount["components"][1]["text"] = b.amount;
        bets.Add(button.Inactive());
    }
    root.Add(bets);
    root.Add(CloseButton(w, h));
    return root.Json();
}

// ----------------------------------------------------------------------------------- quick chat

Node Bubble(const std::string& name, Rect r, bool mine) {
    // The paths are spelled out from "QuickChat/", the name of the scene object, so the bubble
    // works just as a direct child of it and under the name passed in.
    Node bubble(name, r);
    bubble.With({{"type", "ChatMood"}, {"background", Ref("QuickChat/" + name + "/Background")}, {"msgObj", Ref("QuickChat/" + name + "/Message")},
                 {"message", Ref("QuickChat/" + name + "/Message")}, {"emotionObj", Ref("QuickChat/" + name + "/Emotion")},
                 {"emotion", Ref("QuickChat/" + name + "/Emotion")}, {"emotionCount", EMOTIONS}});
    // Message and picture are both children of the bubble, and the whole bubble starts hidden.
    // msgObj and message lead to the same node, as do emotionObj and emotion.
    bubble.Add(Node("Background", Fill()).With(Sliced(mine ? "chat_bubble_mine" : "chat_bubble_opt")));
    bubble.Add(Node("Message", Fill(12)).With(Fit(Text("", 28, "MiddleCenter", true, "#ffffff"), 14)));
    bubble.Add(Node("Emotion", At(0, 0, 96, 96)).With(Keep(Image("emotion_1"))));
    return bubble.Inactive();
}

} // namespace

void AddChatEntry(Node& canvas) {
    // The call goes to "Chat", the name that ChatPanelObject gives the panel's object, so a scene
    // with this button needs that object as well.
    Node b = RoundButton("Chat", HomeButtonRect("Chat"), "icon_chat", {Call("Chat", "Show")});
    b.Add(Node("Label", HomeCaption("Chat", 0)).With(Fit(Text("", 22, "MiddleCenter", true, GOLD), 11)).With(Localized("btn_chat")));
    canvas.Add(b);
}

J ChatPanelObject(const std::string& screenLocate) {
    // The object takes its content from the template and adds screenLocate, which the template
    // itself leaves unset because it differs from scene to scene.
    return {{"name", "Chat"}, {"template", "Chat/ChatPanel"}, {"components", J::array({{{"type", "ChatPanelManager"}, {"screenLocate", screenLocate}}})}};
}

// This is an object inside a scene and not a template, so its paths begin with its own name. The
// control panel starts hidden and the button that opens it stays visible.
J QuickChatObject(int players) {
    Node canvas("QuickChat", Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {W, H}});
    for (const J& c : ScreenCanvas(30)) canvas.With(c);
    const std::string Q = "QuickChat/";
    J emotions = J::array(), moods = J::array();
    for (int i = 0; i < EMOTIONS; ++i) emotions.push_back(Ref(fmt::format("{}Panel/Emotion{}", Q, i + 1)));
    for (int i = 0; i < 3; ++i) moods.push_back(Ref(fmt::format("{}Panel/Mood{}", Q, i + 1)));
    canvas.With({{"type", "InGameChatManager"},
                 {"controlPanel", Ref(Q + "Panel")},
                 {"controlButton", Ref(Q + "Open")},
                 {"emotionButtons", emotions},
                 {"moodMsgButtons", moods},
                 {"myChatMood", Ref(Q + "MyMood")},
                 {"optChatMood", Ref(Q + "OptMood")},
                 {"chatSetting", Ref(Q + "Panel/Setting")}});
    canvas.Add(RoundButton("Open", At(300, -420, 90, 90), "icon_emotion"));
    Node panel("Panel", At(110, -250, 460, 340));
    panel.With(Sliced("panel", true));
    // Four to a line: i = 4 starts the second one at x = -150 and y = 110 - 96 = 14.
    for (int i = 0; i < EMOTIONS; ++i)
        panel.Add(Node(fmt::format("Emotion{}", i + 1), At(-150.0f + 100.0f * static_cast<float>(i % 4), 110.0f - 96.0f * static_cast<float>(i / 4), 86, 86))
                      .With(Keep(Image(fmt::format("emotion_{}", i + 1), true)))
                      .With(Button()));
    // Names count from 1 but the text keys from 0, so Mood1 shows txt_chat_mood_0.
    for (int i = 0; i < 3; ++i) {
        Node mood = LabelButton(fmt::format("Mood{}", i + 1), At(-140.0f + 140.0f * static_cast<float>(i), -70, 132, 60), "button_blue",
                                fmt::format("txt_chat_mood_{}", i), 22);
        panel.Add(mood);
    }
    Node setting("Setting", At(0, -140, 400, 44));
    // Starts on. The check mark is the toggle's graphic, and it lies in a box of its own so that
    // the box remains when the mark goes.
    setting.With({{"type", "Toggle"}, {"isOn", true}, {"graphic", Ref(Q + "Panel/Setting/Box/Check")}});
    Node box("Box", At(-170, 0, 40, 40));
    box.With(Sliced("panel_dark", true));
    box.Add(Node("Check", Fill(6)).With(Image("badge_dot", false, "#5dff7a")));
    setting.Add(box);
    setting.Add(Node("Label", At(30, 0, 320, 40)).With(Fit(Text("", 24, "MiddleLeft", false, "#ffffff"), 12)).With(Localized("txt_chat_setting")));
    panel.Add(setting);
    canvas.Add(panel.Inactive());
    canvas.Add(Bubble("MyMood", At(-170, -330, 240, 110), true));
    // With four players the other side's bubble is centred at the top; with another number it
    // stands 170 to the right. This is the one place where the number of players counts.
    canvas.Add(Bubble("OptMood", At(players == 4 ? 0 : 170, 300, 240, 110), false));
    return canvas.Json();
}

// The part of each path between "templates/" and ".json" is the name by which the panel's
// components ask for the template, as in "Chat/FriendItem". Renaming a file here means changing
// that name in the builders above. An entry already in the map under the same path is replaced.
void ChatFiles(std::map<std::string, std::string>& files) {
    files["templates/Chat/ChatPanel.json"] = FileText(ChatPanelTemplate());
    files["templates/Chat/MessageOpt.json"] = FileText(MessageRow(false));
    files["templates/Chat/MessageMine.json"] = FileText(MessageRow(true));
    files["templates/Chat/PlayWithMe.json"] = FileText(ChallengeRow());
    files["templates/Chat/PrivateChannel.json"] = FileText(PrivateChannelTemplate());
    files["templates/Chat/ChatHead.json"] = FileText(ChatHeadTemplate());
    files["templates/Chat/FriendItem.json"] = FileText(FriendItemTemplate());
    files["templates/Chat/FriendRequestItem.json"] = FileText(FriendRequestTemplate());
    files["templates/Popups/PWMModePopup.json"] = FileText(BetPopup());
}

} // namespace screengen
