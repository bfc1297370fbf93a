// The chat's records and its rate limit over time, and the scene's event bus.
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"

#include "online/ChatData.h"
#include "online/EventManager.h"

#include "engine/Prefs.h"
#include "engine/SceneObject.h"

#include <string>
#include <vector>

namespace {

// Exercises the chat's rate limiter with invented clock times, so nothing really waits, then takes
// chat records to text and back, and last drives the event bus with two owners. The limiter and
// the records are plain objects built inside each test, while the bus is called through static
// functions. For some refused texts the logged error is checked as well as the empty result.
class ChatDataTest : public EngineTest {};

TEST_F(ChatDataTest, TheRateLimitCountsMessagesInItsWindowsAndSpacesThem) {
    // Each step: the real second of the attempt, whether it passes, the wait it reports when not.
    struct Step {
        float at;
        bool allowed;
        int wait;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Waits are whole seconds, cut down: 4.9 s after a pass, 0.1 of the 5 s spacing is left and is
    // reported as 0. A full window asks for its own end instead: at 35 s the minute that began at
    // 0 ends at 60, so the wait is 25.
    const Case cases[] = {
        {"the first five seconds after the start refuse", {{3, false, 2}, {5, true, 0}}},
        {"spacing: 4.9 s refuses with nothing left to wait, 5 s passes", {{10, true, 0}, {14.9f, false, 0}, {15, true, 0}}},
        {"six in a minute pass, the seventh waits for the window",
         {{5, true, 0}, {10, true, 0}, {15, true, 0}, {20, true, 0}, {25, true, 0}, {30, true, 0}, {35, false, 25}, {60, true, 0}}},
        {"a refused attempt counts nothing", {{5, true, 0}, {6, false, 4}, {7, false, 3}, {10, true, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatTimeValidator v;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.at);
            // The wait is asked for without a time, so it has to be read right after the refusal
            // it describes.
            EXPECT_EQ(v.IsCanSendNextMsg(s.at), s.allowed);
            if (!s.allowed) {
                EXPECT_EQ(v.WaitingTimeForNextMsg(), s.wait);
            }
        }
    }
    // Twenty-one in ten minutes, then the ten-minute window refuses.
    ChatTimeValidator v;
    // At 12 s apart a minute holds five attempts, below the six it allows, so the refusals come
    // from the ten-minute window. The passes run from 5 s to 245 s, and the attempt at 257 s is
    // the first refused.
    float t = 5;
    int passed = 0;
    for (int i = 0; i < 30; ++i, t += 12)
        if (v.IsCanSendNextMsg(t)) ++passed;
    EXPECT_EQ(passed, 21);
    EXPECT_FALSE(v.IsCanSendNextMsg(590));
    EXPECT_TRUE(v.IsCanSendNextMsg(600)) << "the ten-minute window restarts";
    v.Reset();
    EXPECT_TRUE(v.IsCanSendNextMsg(1000));
}

TEST_F(ChatDataTest, SendersChannelsAndMessagesReadBackAndBadTextIsRefused) {
    // The first ten characters are the id and the rest is the name, space included; SenderID joins
    // them again without a separator.
    auto user = ChatUserData::Parse("0123456789Nova Pilot");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, "0123456789");
    EXPECT_EQ(user->Nickname(), "Nova Pilot");
    EXPECT_EQ(user->SenderID(), "0123456789Nova Pilot");
    LogCapture log;
    EXPECT_FALSE(ChatUserData::Parse("short"));
    EXPECT_FALSE(ChannelData::Parse("tiny"));
    EXPECT_TRUE(log.Has("[error]", "shorter than"));

    ChatUserData me = ChatUserData::Create("Me");
    EXPECT_EQ(me.id.size(), 10u);
    EXPECT_EQ(ChatUserData::Create("Again").id, me.id) << "the chat id is kept";
    EXPECT_NE(engine::Prefs::GetString("chatId"), engine::Prefs::GetString("id", "x"));

    // The content is itself JSON text, so it must come back exactly, quotes included, after
    // travelling inside the outer JSON.
    MessageData joined(MessageCmd::JointPWM, "{\"bet\":1000}");
    std::string text = joined.ToMessage();
    EXPECT_NE(text.find("\"cmd\":\"JointPWM\""), std::string::npos);
    EXPECT_NE(text.find("\"fbId\":null"), std::string::npos);
    auto back = MessageData::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cmd, MessageCmd::JointPWM);
    EXPECT_EQ(back->content, joined.content);
    EXPECT_FALSE(back->fbId);
    for (const char* bad : {"{\"cmd\":\"Teleport\",\"content\":\"x\"}", "not json", "{\"cmd\":3}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(MessageData::Parse(bad));
    }
    EXPECT_TRUE(log.Has("[error]", "unknown kind 'Teleport'"));

    EXPECT_EQ(StatusData("0123456789Nova", 2, false, {}).GetReadableStatus(), "Online");
    EXPECT_EQ(StatusData("0123456789Nova", 7, false, {}).GetReadableStatus(), "Offline");
    EXPECT_EQ(StatusData("0123456789Nova", 5, false, {}).user.name, "Nova");
}

TEST_F(ChatDataTest, TheBusCallsListenersInOrderAndForgetsTheRemovedAndTheDead) {
    std::vector<std::string> heard;
    engine::SceneObject* a = engine::SceneObject::Create("A");
    engine::SceneObject* b = engine::SceneObject::Create("B");
    EventManager::AddListener(EventName::JoinArena, [&](const std::any&) { heard.push_back("a"); }, a);
    EventManager::AddListener(EventName::JoinArena, [&](const std::any&) { heard.push_back("b"); }, b);
    // any_cast throws if the payload is not exactly an int, so sender and listener must agree on
    // the type.
    EventManager::AddListener(EventName::RemainFriendRequestEvent, [&](const std::any& p) { heard.push_back(std::to_string(std::any_cast<int>(p))); }, a);
    EventManager::TriggerEvent(EventName::JoinArena);
    EventManager::TriggerEvent(EventName::RemainFriendRequestEvent, 3);
    EventManager::TriggerEvent(EventName::ChatClickEvent, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "3"}));
    heard.clear();
    // Removal names the event and the owner; b's listener on the same event has to stay.
    EventManager::RemoveListener(EventName::JoinArena, a);
    EventManager::TriggerEvent(EventName::JoinArena);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
    heard.clear();
    // b's listener is not removed by hand; destroying its owner has to be enough once a frame has
    // run.
    engine::Destroy(b);
    Frames(1);
    EventManager::TriggerEvent(EventName::JoinArena);
    EXPECT_TRUE(heard.empty());
}

} // namespace
