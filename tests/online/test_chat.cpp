// The chat on the home screen through its real panel and the local chat service: messages sent
// through the rate limit come back, computer players talk, the panel makes room for the chat
// heads, challenges are posted, accepted and played through the room service, peers' words and
// records cannot break a row or pass a gold check, and the quick chat of a match.
#include "economy/EconomyRun.h"

#include "battle/PvPGameManager.h"
#include "economy/DialogInapp.h"
#include "online/ChatChannel.h"
#include "online/ChatFriends.h"
#include "online/ChatPanelManager.h"
#include "online/ChatRows.h"
#include "online/EventManager.h"
#include "online/FriendViews.h"
#include "online/LocalChatService.h"
#include "online/LocalRoomService.h"
#include "online/PWMData.h"
#include "online/PlayWithMe.h"
#include "online/QuickChat.h"
#include "online/RoomManager.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <set>

namespace {

using engine::Prefs;

// Base of the chat tests. It opens the real panel from the home screen and gives access to the
// channels, the rows and the local service that stands behind them.
class ChatTest : public EconomyRun {
protected:
    static constexpr const char* WORLD = "Chat/Panel/Channels/World";

    void SetUp() override {
        EconomyRun::SetUp();
        // The flag is static and one test switches it on, so it is reset for each test. With
        // computer players silent, the tests can count rows exactly.
        LocalChatService::computerPlayersTalk = false;
        SetCampaignLevel(10);
        Prefs::SetString("NameUser", "Pilot One");
    }
    // The wallet as saved and as held.
    static void SetGold(int gold) {
        Prefs::SetInt("Gold", gold);
        GoldInapp::gold = gold;
    }
    static LocalChatService& Service() { return *LocalChatService::Instance(); }
    // Gives null when the object or its component is absent, so callers check the result before
    // using it.
    static UIChatChannel* Channel(const std::string& path) {
        engine::SceneObject* go = Find(path);
        return go ? go->GetComponent<UIChatChannel>() : nullptr;
    }
    void OpenChat() {
        Open("Home");
        // The rate limit counts from the start of the game.
        Seconds(ChatTimeValidator::twoMsgsTimeLimit);
        ASSERT_TRUE(Tap("Canvas/Chat"));
        Seconds(0.4);
        ASSERT_TRUE(Shown("Chat/Panel")) << "the chat button opens the panel";
    }
    // Sets the text without the change callbacks. Nothing is sent until the Send button is tapped.
    void Type(const std::string& channel, const std::string& text) {
        engine::SceneObject* input = Find(channel + "/Input/Field");
        ASSERT_NE(input, nullptr);
        input->GetComponent<engine::InputField>()->SetTextWithoutNotify(text);
    }
    // The rows of a channel, oldest first, by template: "MessageOpt", "MessageMine", "PlayWithMe".
    static std::vector<UIMessageBase*> Rows(UIChatChannel* channel) {
        std::vector<UIMessageBase*> rows;
        for (auto& r : channel->mMessages)
            if (r) rows.push_back(r.Get());
        return rows;
    }
    static std::string RowText(UIMessageBase* row) {
        // Rows that are no text messages, such as challenges, give an empty text and not a failed
        // cast.
        auto* item = dynamic_cast<UIMessageItem*>(row);
        return item && item->chatMessage ? item->chatMessage->text : "";
    }
    static std::string Header(UIMessageBase* row) { return row && row->userInfo ? row->userInfo->text : ""; }
    // A computer player's challenge in the world channel, as the service carries it.
    static UIPlayWithMeItem* ComputerChallenge(UIChatChannel* world, int bet, int combat) {
        const ChatUserData& poster = Service().ComputerPlayers().front();
        MessageData m(MessageCmd::RaisePWM, PWMData{bet, BetType::Gold, combat, 30, "AbC12"}.ToJson());
        world->AddNewMessage(poster, m);
        return dynamic_cast<UIPlayWithMeItem*>(world->mMessages.back().Get());
    }
};

TEST_F(ChatTest, APlayersMessageComesBackAndTheRateLimitShowsTheWait) {
    OpenChat();
    UIChatChannel* world = Channel(WORLD);
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->IsTabActive()) << "the world channel is in front";
    size_t before = world->mMessages.size();
    EXPECT_GE(before, 3u) << "the channel shows what was said before the player came";
    Type(WORLD, "Hello pilots");
    ASSERT_TRUE(Tap(std::string(WORLD) + "/Input/Send"));
    // The row is made from the service's echo and not from the tap, so the count must stay the
    // same until ECHO_SECONDS have passed.
    EXPECT_EQ(world->mMessages.size(), before) << "nothing shows before the service hands it back";
    Seconds(LocalChatService::ECHO_SECONDS + 0.1);
    ASSERT_EQ(world->mMessages.size(), before + 1);
    UIMessageBase* mine = world->mMessages.back().Get();
    EXPECT_EQ(RowText(mine), "Hello pilots");
    // Both AM and PM end in "M", so the check holds at whatever time the tests run.
    EXPECT_TRUE(Header(mine).ends_with("M")) << "an own message shows its time alone: " << Header(mine);
    EXPECT_EQ(Header(mine).find("<color"), std::string::npos);
    EXPECT_EQ(TextAt(std::string(WORLD) + "/Input/Field/Text"), "");
    // A second message within five seconds waits; it is neither sent nor cleared.
    Seconds(1);
    Type(WORLD, "Again");
    ASSERT_TRUE(Tap(std::string(WORLD) + "/Input/Send"));
    // Of the five seconds, ECHO_SECONDS plus about 1.1 have gone since the first message, and the
    // wait shown is 3.
    EXPECT_EQ(TextAt(std::string(WORLD) + "/Wait"), Localized("msg_chat_wait_x", 3));
    Seconds(1);
    EXPECT_EQ(world->mMessages.size(), before + 1);
    Seconds(3);
    // The text was left in the field, so it is sent without typing it again. About four seconds
    // have passed since the refused tap, less than the limit: the wait counts from the last
    // message sent, and a refused try does not restart it.
    ASSERT_TRUE(Tap(std::string(WORLD) + "/Input/Send"));
    Seconds(LocalChatService::ECHO_SECONDS + 0.1);
    EXPECT_EQ(TextAt(std::string(WORLD) + "/Wait"), "");
    EXPECT_EQ(RowText(world->mMessages.back().Get()), "Hello pilots\nAgain") << "one sender's messages share a bubble";
    // A computer player's row: the name in colour, then the time.
    LocalChatService::computerPlayersTalk = true;
    // Waits for a row that is from someone else, is a text message and is no emotion, since the
    // checks below need a coloured name and some text. The service decides when a computer player
    // talks, hence the long limit.
    ASSERT_TRUE(run.RunUntil([&] {
        auto* row = world->mMessages.empty() ? nullptr : world->mMessages.back().Get();
        return row && !row->info.IsSameUser(Service().Me()) && row->IsOfType<UIMessageItem>() && !row->isEmotionMsg;
    }, 120)) << "a computer player speaks in the world channel";
    UIMessageBase* theirs = world->mMessages.back().Get();
    EXPECT_TRUE(Header(theirs).starts_with("<color=#fb078b>" + theirs->info.name + "</color> ")) << Header(theirs);
    EXPECT_FALSE(RowText(theirs).empty());
}

TEST_F(ChatTest, PeersWordsAreShownAsWrittenAndBadPostsAreRefused) {
    OpenChat();
    UIChatChannel* world = Channel(WORLD);
    ChatUserData peer{"0123456789", "<b>Evil</b>", "", 0};
    world->AddNewMessage(peer, MessageData(MessageCmd::Chat, "<color=red>gold</color> for all"));
    UIMessageBase* row = world->mMessages.back().Get();
    EXPECT_EQ(Header(row).find("<b>"), std::string::npos) << "the nickname cannot open a tag";
    // The tag must be gone while the word inside it remains: the message is disarmed, not dropped.
    EXPECT_EQ(RowText(row).find("<color=red>"), std::string::npos);
    EXPECT_NE(RowText(row).find("gold"), std::string::npos);
    // The count is taken once, before both bad posts, so the single comparison below covers the
    // two of them.
    size_t rows = world->mMessages.size();
    UIChannelManager* channels = UIChannelManager::Existing();
    ASSERT_NE(channels, nullptr);
    // This one goes in where the service delivers its messages, because the sender's id is checked
    // on that way. "short" has five characters, where the ids used elsewhere in these tests have
    // ten.
    channels->OnGetMessages({LocalChatService::WORLD_CHANNEL, ChatUserData{"short", "x", "", 0}, MessageData(MessageCmd::Chat, "hi")});
    world->AddNewMessage(peer, MessageData(MessageCmd::RaisePWM, R"({"bet": -5, "betType": "Gold", "combat": 1, "level": 1, "roomCode": "AbC12"})"));
    EXPECT_EQ(world->mMessages.size(), rows) << "a sender without a chat id and a bad challenge make no row";
    // Publishing to a channel that the service does not have is reported by the return value.
    EXPECT_FALSE(Service().Publish("nochannel0", MessageData(MessageCmd::Chat, "lost")));
}

TEST(ChallengeRecords, GoodRecordsReadBackAndBadOnesAreRefused) {
    PWMData good{1000, BetType::Gold, 52000, 12, "aB3s9"};
    // The exact text is compared: keys in alphabetical order, no spaces, and the bet type as a
    // word. A change to any of these alters what other players receive.
    EXPECT_EQ(good.ToJson(), R"({"bet":1000,"betType":"Gold","combat":52000,"level":12,"roomCode":"aB3s9"})");
    auto back = PWMData::Parse(good.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->roomCode, "aB3s9");
    // Marks the lower edge of what is accepted: combat and level may be 0, and a room code may be
    // all digits.
    EXPECT_EQ(PWMData::Parse(R"({"bet":4,"betType":"Crystal","combat":0,"level":0,"roomCode":"00000"})")->betType, BetType::Crystal);
    // Each text breaks one rule: a bet below zero, of zero, too large for a 32-bit int, or too
    // high for crystals; an unknown bet type; combat below zero, or too high although 2000000000
    // still fits an int; a room code with other characters, or none at all; and finally text that
    // is no JSON and JSON that is no object.
    for (const char* bad : {R"({"bet":-1000,"betType":"Gold","combat":1,"level":1,"roomCode":"aB3s9"})",
                            R"({"bet":0,"betType":"Gold","combat":1,"level":1,"roomCode":"aB3s9"})",
                            R"({"bet":99999999999,"betType":"Gold","combat":1,"level":1,"roomCode":"aB3s9"})",
                            R"({"bet":5000,"betType":"Crystal","combat":1,"level":1,"roomCode":"aB3s9"})",
                            R"({"bet":1000,"betType":"Diamond","combat":1,"level":1,"roomCode":"aB3s9"})",
                            R"({"bet":1000,"betType":"Gold","combat":-1,"level":1,"roomCode":"aB3s9"})",
                            R"({"bet":1000,"betType":"Gold","combat":2000000000,"level":1,"roomCode":"aB3s9"})",
                            R"({"bet":1000,"betType":"Gold","combat":1,"level":1,"roomCode":"../x"})",
                            R"({"bet":1000,"betType":"Gold","combat":1,"level":1})", "not json", "[]"})
        EXPECT_FALSE(PWMData::Parse(bad)) << bad;
    std::set<std::string> codes;
    for (int i = 0; i < 20; ++i) codes.insert(PWMData::Create(1000, BetType::Gold, 1, 1).roomCode);
    // The draws are random, so one repeat among the 20 is tolerated to keep the test steady.
    EXPECT_GE(codes.size(), 19u) << "room codes are drawn, not repeated";
}

TEST_F(ChatTest, TheChannelsMakeRoomForTheChatHeads) {
    // The chat heads shown, the screen, and the heights the channels and the strip take.
    struct Case {
        int heads;
        bool tall;
        float channel, strip;
    };
    // The strip stops growing at two heads, so a third changes nothing. A channel gives up more
    // than the height of the strip: with one head it loses 816 - 695 = 121 on the normal screen
    // and 970 - 861 = 109 on the tall one, for a strip of 80.
    const Case cases[] = {{0, false, 816, 0}, {1, false, 695, 80}, {2, false, 630, 117}, {3, false, 630, 117},
                          {0, true, 970, 0},  {1, true, 861, 80},  {2, true, 800, 117}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.heads << " heads" << (c.tall ? " on a tall screen" : ""));
        engine::Canvas::SetScreenSize(c.tall ? engine::Vec2{720, 1560} : engine::Vec2{720, 1280});
        // Each case opens the home screen again after the size is set, so the panel starts at that
        // size and without the heads of the case before.
        OpenChat();
        UIChannelManager* channels = UIChannelManager::Existing();
        for (int i = 0; i < c.heads; ++i)
            channels->ShowOrCreatePrivateChannel(ChannelData::Parse(Service().ComputerPlayers()[static_cast<size_t>(i)]));
        // Two requests in a row resize once, a moment later.
        ChatPanelScaleManager::Instance()->UpdateChannelSize();
        ChatPanelScaleManager::Instance()->UpdateChannelSize();
        Seconds(0.1);
        // A missing object gives -1, which no case expects. Giving 0 would pass as an empty strip.
        auto height = [](const std::string& path) {
            engine::SceneObject* go = Find(path);
            return go ? go->GetComponent<engine::RectTransform>()->sizeDelta.y : -1.0f;
        };
        EXPECT_EQ(height(WORLD), c.channel);
        EXPECT_EQ(height("Chat/Panel/Channels/League"), c.channel);
        EXPECT_EQ(height("Chat/Panel/Heads"), c.strip);
        EXPECT_EQ(channels->actIndivChannel.size(), static_cast<size_t>(c.heads));
        if (c.heads > 0) {
            // A private channel has its own message limit, set when the channel is made along with
            // its head.
            UIChatChannel* open = channels->actIndivChannel.begin()->second.chatChannel.Get();
            EXPECT_EQ(open->messageLimit, UIChannelManager::privateChannelLimitMesssage);
        }
    }
    // The screen size is static and would otherwise stay tall for the tests that follow.
    engine::Canvas::SetScreenSize({720, 1280});
}

TEST_F(ChatTest, APrivateConversationGetsAHeadThatAClickOpensAndDeleteCloses) {
    OpenChat();
    UIChannelManager* channels = UIChannelManager::Existing();
    const ChatUserData& friendly = Service().ComputerPlayers()[2];
    channels->ShowOrCreatePrivateChannel(ChannelData::Parse(friendly));
    // entry, view and head belong to this conversation. They are good until the delete further
    // down takes it off the map, and nothing uses them after that.
    auto& entry = channels->actIndivChannel.at(friendly.id);
    UIChatChannel* view = entry.chatChannel.Get();
    UIChatHeadItem* head = entry.chatHead.Get();
    ASSERT_TRUE(view && head);
    EXPECT_TRUE(view->IsTabActive());
    Seconds(ChatTimeValidator::twoMsgsTimeLimit);
    view->InputFieldChat->SetTextWithoutNotify("hi there");
    view->OnEnterSend();
    // The first row is the player's own message and the second is the answer, so two rows mean
    // that the exchange is complete.
    ASSERT_TRUE(run.RunUntil([&] { return view->mMessages.size() >= 2; }, LocalChatService::MAX_ANSWER + 1)) << "the computer player answers";
    EXPECT_FALSE(view->mMessages.back()->info.IsSameUser(Service().Me()));
    // Back to the world channel: the next answer lights the head.
    Channel(WORLD)->Show();
    view->OnEnterSend();
    EXPECT_FALSE(view->IsTabActive());
    bool clicked = false;
    engine::SceneObject* listener = engine::SceneObject::Create("Listener");
    // The listener is registered with an owner object. The callback refers to the local flag,
    // which is read after each of the two ways to choose the head.
    EventManager::AddListener(EventName::ChatClickEvent, [&](const std::any&) { clicked = true; }, listener);
    head->SetToggleState(true);
    EXPECT_FALSE(clicked) << "a head chosen by code is not the player's click";
    // The head is switched off first, so that SetIsOn(true) is a real change. SetToggleState is
    // silent, while SetIsOn reports the change as a tap would.
    head->SetToggleState(false);
    head->toggle->SetIsOn(true);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(view->IsTabActive()) << "the player's click opens the conversation";
    head->OnDeleteConversationClick();
    Frames(1);
    EXPECT_FALSE(channels->actIndivChannel.contains(friendly.id));
    EXPECT_TRUE(Channel(WORLD)->IsTabActive()) << "the world channel takes over";
}

TEST_F(ChatTest, MessagesAreCutAndChannelsKeepTheirLimit) {
    EXPECT_EQ(UIChatChannel::GetCutChatMsg(std::string(150, 'a')), std::string(100, 'a'));
    EXPECT_EQ(UIChatChannel::GetCutChatMsg(std::string(100, 'b')), std::string(100, 'b'));
    // The input has 101 characters in 103 bytes, and the result has 100 characters in 101 bytes. A
    // cut at 100 bytes would split the two-byte letter and leave broken UTF-8.
    EXPECT_EQ(UIChatChannel::GetCutChatMsg(std::string(99, 'c') + "\xC3\xA9\xC3\xA9"), std::string(99, 'c') + "\xC3\xA9") << "cut by characters";
    OpenChat();
    UIChatChannel* world = Channel(WORLD);
    for (int i = 0; i < 32; ++i) {
        // Each message has a sender of its own, because messages in a row from one sender share a
        // bubble and would make fewer rows. The ids are padded to ten digits.
        ChatUserData peer{fmt::format("{:010}", i), fmt::format("P{}", i), "", 0};
        world->AddNewMessage(peer, MessageData(MessageCmd::Chat, fmt::format("m{}", i)));
    }
    // With a limit of 30, the 32 new rows push out the rows that were there before and then m0 and
    // m1, which leaves m2 to m31.
    ASSERT_EQ(world->mMessages.size(), 30u);
    EXPECT_EQ(RowText(world->mMessages.front().Get()), "m2") << "the oldest rows go first";
    // The objects in the scene are counted as well, a frame later, to show that a dropped row
    // leaves the list on the screen and not just mMessages.
    Frames(1);
    EXPECT_EQ(Find(std::string(WORLD) + "/List/Viewport/Content")->transform()->childCount(), 30);
}

// ---------------------------------------------------------------------------------- friends

class ChatFriendsTest : public ChatTest {
protected:
    static constexpr const char* TAB = "Chat/Panel/Tabs/Friends";
    static constexpr const char* ROWS = "Chat/Panel/Channels/Friends/List/Viewport/Content";

    void OpenFriends() {
        OpenChat();
        ASSERT_TRUE(Tap(TAB));
        Seconds(0.3);
    }
    static UIFriendManager& Tab() { return *UIFriendManager::Existing(); }
    // Reads the number just when the badge is visible. A hidden badge gives an empty text,
    // whatever number is left in it.
    static std::string Badge() {
        return Shown(std::string(TAB) + "/Badge/Background") ? TextAt(std::string(TAB) + "/Badge/Number") : "";
    }
    // Gives a copy of the ids, so a test can walk through them while friends are being removed at
    // the service.
    static std::vector<std::string> FriendIds() {
        std::vector<std::string> ids;
        for (const ChatUserData& f : Service().Friends()) ids.push_back(f.id);
        return ids;
    }
    static UIFriendItem* FriendRow(const std::string& id) {
        for (auto& r : Tab().friendList)
            if (r && r->info.id == id) return r.Get();
        return nullptr;
    }
};

TEST_F(ChatFriendsTest, TheTabShowsTheServicesFriendsAndAnswersARequest) {
    OpenFriends();
    engine::SceneObject* view = Find("Chat/Panel/Channels/Friends");
    ASSERT_NE(view, nullptr);
    // The last sibling is drawn on top, so being in front is checked by the place among the
    // siblings and not by a visible flag.
    EXPECT_EQ(view->transform()->GetSiblingIndex(), view->transform()->parent()->childCount() - 1) << "the tab brings the friends in front";
    ASSERT_EQ(Tab().friendList.size(), static_cast<size_t>(LocalChatService::FIRST_FRIENDS));
    ASSERT_EQ(Tab().friendRequestList.size(), static_cast<size_t>(LocalChatService::FIRST_REQUESTS));
    EXPECT_EQ(Badge(), "1");
    EXPECT_FALSE(Shown("Chat/Panel/Channels/Friends/Empty"));
    // Copied and not referenced, because the request row goes away when it is accepted and the
    // asker is still needed afterwards.
    const ChatUserData asker = Tab().friendRequestList.front()->info;
    EXPECT_EQ(Find(ROWS)->transform()->Children().front()->object(), Tab().friendRequestList.front()->object()) << "requests on top";
    EXPECT_EQ(TextAt(std::string(ROWS) + "/FriendRequestItem/Name"), asker.name);
    EXPECT_NE(Find(std::string(ROWS) + "/FriendRequestItem/Avatar")->GetComponent<engine::Image>()->sprite, "avatar_0") << "the asker's picture";

    // Accepted: a friend at the service, a row of its own, and the badge goes.
    ASSERT_TRUE(Tap(std::string(ROWS) + "/FriendRequestItem/Accept"));
    Seconds(0.3);
    EXPECT_TRUE(Service().IsFriend(asker.id));
    EXPECT_TRUE(Tab().friendRequestList.empty());
    ASSERT_NE(FriendRow(asker.id), nullptr);
    EXPECT_EQ(Badge(), "");

    // Presence: what the service says shows on the friend's row, in the player's language.
    std::string id = FriendIds().front();
    Service().FriendChangesStatus();
    for (const ChatUserData& f : Service().Friends()) {
        UIFriendItem* row = FriendRow(f.id);
        ASSERT_NE(row, nullptr);
        // Rows that have had no status report yet are passed over. For the others, the text key
        // comes from the service's number: status 2 would be "txt_presence_2".
        if (row->mStatusData && row->mStatusData->user.IsSameUser(f)) {
            EXPECT_EQ(row->onlineStateText->text, Localized(fmt::format("txt_presence_{}", f.status))) << f.name;
        }
    }
    UIFriendItem* first = FriendRow(id);
    // The number 7 has no text of its own, so the row falls back to presence 0 and does not show a
    // missing text key.
    first->OnFriendStatusUpdate(StatusData(first->info.SenderID(), 7, false, {}));
    EXPECT_EQ(first->onlineStateText->text, Localized("txt_presence_0")) << "a presence the chat does not name reads offline";

    // Chat opens the private conversation, whose head knows a friend.
    first->OnChatClick();
    UIChannelManager* channels = UIChannelManager::Existing();
    ASSERT_TRUE(channels->actIndivChannel.contains(id));
    EXPECT_TRUE(channels->actIndivChannel.at(id).chatChannel->IsTabActive());
    // Someone who is already a friend cannot be asked again, so the head hides its add button.
    EXPECT_FALSE(channels->actIndivChannel.at(id).chatHead->addFriendButton->object()->activeSelf());

    // Unfriend: gone at the service and from the tab; with nobody left the note shows.
    ASSERT_TRUE(Tap(TAB));
    Seconds(0.3);
    // The loop runs over a copy of the ids, since each tap shortens the list at the service. The
    // path is built from the row's object name, because that is what Tap looks for.
    for (const std::string& f : FriendIds()) {
        UIFriendItem* row = FriendRow(f);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Tap(std::string(ROWS) + "/" + row->object()->name() + "/Unfriend")) << f;
        Frames(1);
        EXPECT_FALSE(Service().IsFriend(f));
    }
    EXPECT_TRUE(Tab().friendList.empty());
    Seconds(0.3);
    EXPECT_TRUE(Shown("Chat/Panel/Channels/Friends/Empty"));
}

TEST_F(ChatFriendsTest, RequestsCountOnTheBadgeAndEachAnswerGoesToTheService) {
    OpenFriends();
    // Two more requests come in through the service: the badge counts three.
    ASSERT_TRUE(Service().ComputerAsksFriendship());
    ASSERT_TRUE(Service().ComputerAsksFriendship());
    Frames(1);
    ASSERT_EQ(Tab().friendRequestList.size(), 3u);
    EXPECT_EQ(Badge(), "3");
    EXPECT_FALSE(Service().ComputerAsksFriendship()) << "no more than three wait at once";
    std::vector<ChatUserData> askers;
    // The askers are copied out first, as each denial removes a row from the list they come from.
    for (auto& r : Tab().friendRequestList) askers.push_back(r->info);
    // Denied one by one: the badge counts down and hides at none; nobody became a friend.
    const char* counts[] = {"2", "1", ""};
    for (size_t i = 0; i < askers.size(); ++i) {
        // The answer travels as an event with the asker's whole record. The tab and the service
        // must both follow it, and for the first denial the service is left with 3 - 0 - 1 = 2
        // requests.
        EventManager::TriggerEvent(EventName::DenyFriendRequestEvent, askers[i]);
        EXPECT_EQ(Badge(), counts[i]);
        EXPECT_FALSE(Service().IsFriend(askers[i].id));
        EXPECT_EQ(Service().FriendRequests().size(), askers.size() - i - 1);
    }
    EXPECT_FALSE(Service().DenyFriendRequest(askers[0].id)) << "an answered request is gone";

    // The player asks from a chat head; the computer player's yes makes a friend row and the head a friend's.
    const ChatUserData stranger = askers[0];
    UIChannelManager* channels = UIChannelManager::Existing();
    channels->ShowOrCreatePrivateChannel(ChannelData::Parse(stranger));
    UIChatHeadItem* head = channels->actIndivChannel.at(stranger.id).chatHead.Get();
    EXPECT_TRUE(head->addFriendButton->object()->activeSelf());
    head->OnAddFriendClick();
    // The computer player answers after a delay of at most MAX_ANSWER, so the test waits for the
    // new row and not for a fixed time.
    ASSERT_TRUE(run.RunUntil([&] { return FriendRow(stranger.id) != nullptr; }, LocalChatService::MAX_ANSWER + 1));
    EXPECT_TRUE(Service().IsFriend(stranger.id));
    EXPECT_FALSE(head->addFriendButton->object()->activeSelf());

    // A friend who ends the friendship leaves the tab; the post opens no conversation.
    size_t conversations = channels->actIndivChannel.size();
    ChatUserData leaver = Service().Friends().front();
    // The post arrives on the channel of a friend who may have no open conversation. An ordinary
    // message could open one, so the count is compared to show that this command does not.
    channels->OnGetMessages({leaver.id, leaver, MessageData(MessageCmd::UnFriends, "")});
    EXPECT_EQ(FriendRow(leaver.id), nullptr);
    EXPECT_EQ(channels->actIndivChannel.size(), conversations);
}

TEST_F(ChatFriendsTest, APeersNameIsShownAsWritten) {
    OpenFriends();
    ChatUserData peer{"0123456789", "<b>Evil</b>", "", 0};
    UIFriendItem* row = Tab().InstanceFriendItem(peer);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nickNameText->text, "<b>Evil</b>");
    // A friend row keeps the name as written and turns rich text off. The chat rows cannot do
    // that, because their header has a colour tag of its own, so there the tags in the name are
    // broken up instead.
    EXPECT_FALSE(row->nickNameText->richText) << "the name cannot open a tag";
    Tab().OnFriendRequestEvent(peer);
    EXPECT_FALSE(Tab().friendRequestList.back()->nickNameText->richText);
    // An answer without its asker is refused in the log and changes nothing.
    size_t requests = Tab().friendRequestList.size();
    // The id is that of the waiting peer, but it comes as a string where the event needs the whole
    // user record. Being the right id does not help, and the request stays.
    EventManager::TriggerEvent(EventName::AcceptFriendRequestEvent, std::string("0123456789"));
    EXPECT_EQ(Tab().friendRequestList.size(), requests);
}

// ------------------------------------------------------------------------------- challenges

TEST_F(ChatTest, APostedChallengeIsAcceptedAndTheMatchStartsInItsRoom) {
    OpenChat();
    SetGold(50000);
    // With 40000 combat power the popup offers the first bet set; the second starts at 70000.
    ItemManager::combatPower = 40000;
    UIChatChannel* world = Channel(WORLD);
    ASSERT_TRUE(Tap(std::string(WORLD) + "/Input/Challenge"));
    Seconds(0.5);
    ASSERT_TRUE(Shown(PopupChild("PWMModePopup", "Bets/Bet1k"))) << "below 70,000 combat power the first set is offered";
    EXPECT_FALSE(Shown(PopupChild("PWMModePopup", "Bets/Bet20k")));
    ASSERT_TRUE(Tap(PopupChild("PWMModePopup", "Bets/Bet3k")));
    Seconds(0.6);
    ASSERT_TRUE(world->mLastPWMData) << "the challenge came back from the service";
    auto* own = dynamic_cast<UIPlayWithMeItem*>(world->mMessages.back().Get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->data.bet, 3000);
    EXPECT_TRUE(Shown(own->pwmRaiseEvent)) << "the player's own challenge waits";
    // Copied now, because the code is compared after the scene has changed and the chat panel has
    // been left.
    std::string code = world->mLastPWMData->roomCode;
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "PvPRoom"; }, LocalChatService::MAX_ANSWER + 3)) << "a computer player accepts";
    ASSERT_TRUE(ItemManager::pwmData);
    EXPECT_EQ(ItemManager::pwmData->roomCode, code);
    // The challenge's code serves as the password of the room, which is how the two players end up
    // in the same one.
    EXPECT_EQ(RoomManager::pendingConfig.password, code) << "the room is the challenge's";
    EXPECT_EQ(RoomManager::pendingConfig.bet, 3000);
    EXPECT_TRUE(ItemManager::fromChat);
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "MultiPlayerGame" && PvPGameManager::Instance(); }, 40)) << "the match starts";
    // Posting, accepting and entering the room each know the bet of 3000, but it may be taken just
    // once: 50000 becomes 47000.
    EXPECT_EQ(GoldInapp::gold, 50000 - 3000) << "the room took the stake once";

    // Quick chat in the match: an emotion is the player's signal for two seconds, and locks the
    // panel's button for six; a mood message travels as its code past the emotions.
    InGameChatManager* quick = InGameChatManager::Instance();
    ASSERT_NE(quick, nullptr);
    ASSERT_EQ(quick->EmotionCount(), 6);
    ASSERT_TRUE(Tap("QuickChat/Open"));
    ASSERT_TRUE(Tap("QuickChat/Panel/Emotion2"));
    EXPECT_EQ(PvPGameManager::playerData.chatCode, 2);
    EXPECT_FALSE(quick->controlButton->interactable);
    Frames(2);
    EXPECT_TRUE(Shown("QuickChat/MyMood/Emotion"));
    EXPECT_EQ(Find("QuickChat/MyMood/Emotion")->GetComponent<engine::Image>()->sprite, "emotion_2");
    Seconds(1);
    quick->OnMoodMsgClick(2);
    // Codes 1 to 6 are the emotions and the moods follow from 7, so mood 2 travels as 6 + 1 + 2 =
    // 9.
    EXPECT_EQ(PvPGameManager::playerData.chatCode, 9);
    Frames(2);
    EXPECT_EQ(TextAt("QuickChat/MyMood/Message"), Localized("txt_chat_mood_2"));
    // The mood message is now about 1.5 seconds old and the emotion about 2.5. Had the two seconds
    // still run from the emotion, the code would be cleared by now.
    Seconds(1.5);
    EXPECT_EQ(PvPGameManager::playerData.chatCode, 9) << "the mood message restarted the two seconds";
    Seconds(0.6);
    EXPECT_EQ(PvPGameManager::playerData.chatCode, -1);
    Frames(2);
    EXPECT_FALSE(Shown("QuickChat/MyMood"));
    // About 3.1 seconds have passed since the emotion. After three more the button is free at
    // about 6.1, so the mood message at second 1 did not lengthen the lock, which would then have
    // lasted until 7.
    EXPECT_FALSE(quick->controlButton->interactable) << "six seconds after the emotion";
    Seconds(3);
    EXPECT_TRUE(quick->controlButton->interactable);
}

TEST_F(ChatTest, JoiningAComputerPlayersChallengeChecksLevelPowerAndStake) {
    OpenChat();
    ItemManager::combatPower = 50000;
    // One short of the 1000 stake, so a case that passes the level and power checks ends at the
    // gold message and cannot start a match.
    SetGold(999);
    UIChatChannel* world = Channel(WORLD);
    // The reader's level and combat power against a challenge's combat power.
    struct Case {
        int level, cp, combat;
        std::string dialog;
    };
    // The checks run in the order level, power, gold, and the first to fail is the one told. Level
    // 5 is enough and 4 is not. The powers may differ by 100000 either way: 150000 against 50000
    // passes and 150001 does not, and 0 against 100000 passes while 100001 does not.
    const Case cases[] = {
        {4, 50000, 50000, Localized("msg_pass_x_lv_campaign_first", 4)},
        {5, 150001, 50000, Localized("cp_condition_from_chat")},
        {5, 0, 100001, Localized("cp_condition_from_chat")},
        {5, 150000, 50000, Localized("msg_not_enough_gold")},
        {5, 0, 100000, Localized("msg_not_enough_gold")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        SetCampaignLevel(c.level);
        ItemManager::combatPower = c.cp;
        UIPlayWithMeItem* row = ComputerChallenge(world, 1000, c.combat);
        ASSERT_NE(row, nullptr);
        row->OnClickJointPWM();
        Frames(2);
        EXPECT_EQ(DialogText(), c.dialog);
        EXPECT_TRUE(row->isWaitingForOpt) << "a declined check leaves the challenge open";
        // The dialog is closed and given time to go, so the next case reads its own message and
        // not this one.
        if (DialogConfirm* d = TopPopup<DialogConfirm>()) d->Hide();
        Seconds(0.5);
    }
    EXPECT_EQ(GoldInapp::gold, 999);
    // Short of gold, yes opens the shop on its gold tab.
    int shopShown = DialogInapp::TimesShown(0);
    // The last case left level 5 and combat power 0. Against a challenge of 0 both of those checks
    // pass, and gold is the one that fails.
    ComputerChallenge(world, 1000, 0)->OnClickJointPWM();
    Frames(2);
    ASSERT_NE(TopPopup<DialogConfirm>(), nullptr);
    TopPopup<DialogConfirm>()->OnClickYes();
    Seconds(0.5);
    EXPECT_EQ(DialogInapp::TimesShown(0), shopShown + 1);
    // Enough gold: the row closes and the player goes to the challenge's room; a second click does nothing.
    if (DialogInapp* shop = TopPopup<DialogInapp>()) shop->Hide();
    Seconds(0.5);
    SetGold(5000);
    ItemManager::combatPower = 50000;
    UIPlayWithMeItem* row = ComputerChallenge(world, 1000, 60000);
    // The earlier cases left more challenge rows in the same list. A name of its own lets the path
    // below find this one.
    row->object()->SetName("Taken");
    Frames(2);
    ASSERT_TRUE(Tap(std::string(WORLD) + "/List/Viewport/Content/Taken/Card/Full/Join"));
    EXPECT_FALSE(row->isWaitingForOpt);
    EXPECT_FALSE(row->pwmButton->interactable);
    // The row is closed by now, so this second call must return without joining again. The gold at
    // the end shows one stake taken, 5000 - 1000.
    row->OnClickJointPWM();
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "PvPRoom"; }, 5));
    EXPECT_EQ(RoomManager::pendingConfig.password, "AbC12");
    EXPECT_EQ(ItemManager::pwmData->bet, 1000);
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "MultiPlayerGame" && PvPGameManager::Instance(); }, 40)) << "the challenge is played";
    EXPECT_EQ(GoldInapp::gold, 5000 - 1000) << "the room took the stake once";
}

TEST_F(ChatTest, TheBetSetsFollowCombatPower) {
    EXPECT_EQ(PWMModePopup::SetFor(69999), 1);
    EXPECT_EQ(PWMModePopup::SetFor(70000), 2);
    Open("Home");
    ItemManager::combatPower = 70000;
    int bet = 0;
    // The bet is passed on when the popup has finished hiding, so the local it is written to has
    // to outlive the wait below.
    PWMModePopup::Show([&](int b, BetType) { bet = b; });
    Seconds(0.5);
    EXPECT_TRUE(Shown(PopupChild("PWMModePopup", "Bets/Bet20k")));
    EXPECT_TRUE(Shown(PopupChild("PWMModePopup", "Bets/Bet4Crystal")));
    EXPECT_FALSE(Shown(PopupChild("PWMModePopup", "Bets/Bet1k")));
    ASSERT_TRUE(Tap(PopupChild("PWMModePopup", "Bets/Bet20k")));
    EXPECT_EQ(bet, 0) << "the choice is told once the popup is hidden";
    Seconds(0.5);
    EXPECT_EQ(bet, 20000);
}

// ------------------------------------------------------------------------------- quick chat

TEST_F(ChatTest, QuickChatCodesShowAsEmotionsAndMoodTexts) {
    // The code, the chat setting, and what the bubble shows: nothing, an emotion, or a text key.
    struct Case {
        int code;
        int setting;
        std::string shows;
    };
    // Moods are the code less 7: 7 is mood 0 and 13 is mood 6, the last one, so 14 shows nothing,
    // and neither does -1. With the setting at 0, the codes 1, 7 and 9 stay hidden while 11, mood
    // 4, is still shown.
    const Case cases[] = {{-1, 1, ""},          {1, 1, "emotion_1"},        {6, 1, "emotion_6"},        {7, 1, "txt_chat_mood_0"},
                          {9, 1, "txt_chat_mood_2"}, {13, 1, "txt_chat_mood_6"}, {1, 0, ""},           {7, 0, ""},
                          {9, 0, ""},           {11, 0, "txt_chat_mood_4"}, {14, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " setting " << c.setting);
        Prefs::SetInt(ChatMood::PREF_CHAT_SETTING, c.setting);
        engine::SceneObject* root = engine::SceneObject::Create("Bubble");
        auto* mood = root->AddComponent<ChatMood>();
        // The bubble is put together by hand. Its parts are made children first, because the lines
        // below look them up by their path under Bubble.
        for (const char* part : {"Background", "Message", "Emotion"}) engine::SceneObject::Create(part)->transform()->SetParent(root->transform());
        mood->background = Find("Bubble/Background");
        mood->msgObj = Find("Bubble/Message");
        mood->message = Find("Bubble/Message")->AddComponent<engine::Text>();
        mood->emotionObj = Find("Bubble/Emotion");
        mood->emotion = Find("Bubble/Emotion")->AddComponent<engine::Image>();
        // The bubble starts hidden, so a code that shows nothing leaves it inactive and reads as
        // an empty text.
        root->SetActive(false);
        mood->ShowMessage(c.code);
        std::string shown;
        if (root->activeSelf()) shown = mood->emotionObj->activeSelf() ? mood->emotion->sprite : mood->message->text;
        // Text keys are compared in the player's language; sprite names are compared as they are.
        std::string expected = c.shows.starts_with("txt_") ? Localized(c.shows) : c.shows;
        EXPECT_EQ(shown, expected);
        // Destroyed at once and not at the end of a frame, because the next case makes another
        // Bubble and looks its parts up by the same paths.
        engine::World::Instance().DestroyImmediate(root);
    }
}

} // namespace
