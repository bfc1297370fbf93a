// The boards read from the local realtime database: the social boards (global and country) with
// the player's own row in its place, the versus boards by points, the database refusing any row but
// the player's, the rows' figures, and the leaderboard screen headless with its 50 rows a tab.
#include "economy/EconomyRun.h"

#include "online/EventManager.h"
#include "online/FBManager.h"
#include "online/FriendViews.h"
#include "online/LeaderboardScreen.h"
#include "online/LocalSocialNetwork.h"
#include "online/LocalBoardRows.h"
#include "online/LocalRealtimeDatabase.h"
#include "online/SocialBoards.h"
#include "online/TavPvPLeaderBoard.h"
#include "state/GAMESTATE.h"

#include "engine/Prefs.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <tuple>

namespace {

using engine::Json;
using engine::Prefs;

// The expected pairs follow one pattern above level 0: the medal is (level - 1) / 3 in whole
// numbers and the stars are (level - 1) % 3 + 1. Level 4 (300 points) gives medal 1 with 1 star,
// and level 15 (80000 points) gives medal 4 with 3 stars. Level 0 stands apart with no star.
TEST(BoardRowFigures, MedalStarsVipAndWave) {
    struct Case {
        int points;
        int medal, stars;
    };
    // Levels 0, 1, 3, 4, 7 and 15 by their points.
    for (const Case& c : {Case{0, 0, 0}, Case{50, 0, 1}, Case{150, 0, 3}, Case{300, 1, 1}, Case{3000, 2, 1}, Case{80000, 4, 3}}) {
        BoardRows::Mark m = BoardRows::MarkOf(c.points);
        EXPECT_EQ(m.medal, c.medal) << c.points;
        EXPECT_EQ(m.stars, c.stars) << c.points;
    }
    // The second argument marks the player's own row. VIP 0 is blank on another player's row, so
    // the flag matters just at 0.
    EXPECT_EQ(BoardRows::VipText(0, false), "");
    EXPECT_EQ(BoardRows::VipText(0, true), "Vip 0") << "the player's own row shows VIP 0";
    EXPECT_EQ(BoardRows::VipText(3, false), "Vip 3");
    EXPECT_EQ(BoardRows::WaveText(12345), "12,345");
    EXPECT_EQ(BoardRows::WaveText(7), "7");
}

// Rows go through ToDictionary and back through ParseBoard, so this covers the stored form of a
// row as well as its order.
TEST(SocialBoardOrder, ScoreThenTieBreakWithThePlayersPlace) {
    auto row = [](int a, int timeSpan, const char* name) {
        User u;
        u.n = name;
        u.a = a;
        u.timeSpan = timeSpan;
        return u;
    };
    Json node = Json::object();
    node["p1"] = SocialBoards::ToDictionary(row(500, 1, "Low tie"), "p1");
    node["p2"] = SocialBoards::ToDictionary(row(900, 0, "Top"), "p2");
    // This row ties with p1 at 500, so the order of the two rests on timeSpan: 9 goes before 1.
    // Its place is therefore 2, behind the 900.
    node["me"] = SocialBoards::ToDictionary(row(500, 9, "Me"), "me");
    node["p3"] = SocialBoards::ToDictionary(row(100, 0, "Last"), "p3");
    node["bad"] = "not a row";
    int rank = 0;
    std::vector<User> board = SocialBoards::ParseBoard(node, "me", &rank);
    ASSERT_EQ(board.size(), 4u) << "a row that is no record is left out";
    std::vector<std::string> names;
    for (const User& u : board) names.push_back(u.n);
    EXPECT_EQ(names, (std::vector<std::string>{"Top", "Me", "Low tie", "Last"})) << "equal scores: the larger tie-break first";
    EXPECT_EQ(rank, 2);
    // rank still holds 2 from the call before. Reading 0 afterwards shows that ParseBoard writes
    // the out value even when the id has no row, so a caller cannot keep a stale place.
    EXPECT_EQ(SocialBoards::ParseBoard(node, "nobody", &rank).size(), 4u);
    EXPECT_EQ(rank, 0);
    // A row from outside with numbers that are no numbers or below zero reads 0.
    User odd = SocialBoards::Parse(Json{{"n", "Odd"}, {"a", "lots"}, {"c", -4}, {"vip", 2}});
    // Each field is read on its own: the bad text and the negative number fall back to 0, while
    // the good vip beside them keeps its 2.
    EXPECT_EQ(odd.a, 0);
    EXPECT_EQ(odd.c, 0);
    EXPECT_EQ(odd.vip, 2);
    // A node that is an array and not an object gives an empty board, and the rank pointer may be
    // left out.
    EXPECT_TRUE(SocialBoards::ParseBoard(Json::array({1, 2})).empty());
}

TEST(FriendOrder, ByCampaignLevelThenBestWave) {
    // friend_ is static state shared by the tests of this process, so it is emptied before use and
    // again at the end.
    GAMESTATE::friend_.clear();
    // The rows go in worst first. Level 11 must win in spite of its wave of 0, and the two rows at
    // level 10 must swap, because 500 beats 300.
    for (auto [level, wave] : {std::pair{10, 300}, std::pair{10, 500}, std::pair{11, 0}}) {
        User u;
        u.c = level;
        u.b = wave;
        GAMESTATE::friend_.push_back(u);
    }
    // The sort takes no argument and works in place on GAMESTATE::friend_, which is why the list
    // is filled and read there.
    ManagerLeaderBoard::arrrange();
    std::vector<std::pair<int, int>> order;
    for (const User& u : GAMESTATE::friend_) order.emplace_back(u.c, u.b);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{11, 0}, {10, 500}, {10, 300}}));
    GAMESTATE::friend_.clear();
}

class BoardsTest : public EconomyRun {
protected:
    static std::string Own() { return TavPvPLeaderBoard::GetOrRandomUserId(); }
    // This relies on the database answering before its Read returns: the callback writes to a
    // local by reference, and the local is returned straight after. Without an answer the result
    // stays a null Json, which callers catch by asserting is_object.
    static Json Read(const std::string& path) {
        Json out;
        RealtimeDatabase::Current().Read(path, [&out](const Json& v) { out = v; });
        return out;
    }
    // Row numbers start at 1, so the last row of the global tab is
    // "Canvas/Boards/Global/Viewport/Rows/Row50".
    static std::string Row(const std::string& tab, int n) { return fmt::format("Canvas/Boards/{}/Viewport/Rows/Row{}", tab, n); }
};

// A write must carry the player's id both as its key and inside the record. The refusals below
// cover the three other pairings: a foreign key with a foreign id, a foreign key with the player's
// id, and the player's key with a foreign id.
TEST_F(BoardsTest, TheLocalDatabaseTakesOnlyThePlayersOwnRowOnEveryBoard) {
    RealtimeDatabase& db = RealtimeDatabase::Current();
    // Two social boards and two versus boards share the same rule, so one loop checks them all.
    // Each pass removes the row it added and leaves its board as it found it.
    for (const std::string& path : {SocialBoards::GlobalPath(), SocialBoards::CountryPath("DE"), TavPvPLeaderBoard::BoardNode(true, PvPBadge::None),
                                    TavPvPLeaderBoard::BoardNode(false, PvPBadge::Gold)}) {
        SCOPED_TRACE(path);
        Json before = Read(path);
        ASSERT_TRUE(before.is_object());
        ASSERT_FALSE(before.empty()) << "computer players fill the board";
        const std::string other = before.begin().key();
        // A copy of the stored record, so the forged row is well formed and can be refused for its
        // owner alone.
        Json forged = before.begin().value();
        forged["n"] = "Forged";
        forged["nickname"] = "Forged";
        EXPECT_FALSE(db.WriteOwnRow(path, other, forged)) << "another player's row";
        forged["id"] = Own();
        EXPECT_FALSE(db.WriteOwnRow(path, other, forged)) << "another player's row carrying the player's id";
        EXPECT_FALSE(db.WriteOwnRow(path, Own(), before.begin().value())) << "the player's key over another player's record";
        EXPECT_FALSE(db.RemoveOwnRow(path, other));
        EXPECT_EQ(Read(path), before) << "nothing of the board changed";
        Json mine = {{"id", Own()}, {"n", "Me"}, {"nickname", "Me"}};
        EXPECT_TRUE(db.WriteOwnRow(path, Own(), mine));
        // One row more than before also shows that the player had no row here at the start. Had
        // there been one, the write would have replaced it and the size would be unchanged.
        EXPECT_EQ(Read(path).size(), before.size() + 1);
        EXPECT_TRUE(db.RemoveOwnRow(path, Own()));
        EXPECT_EQ(Read(path), before);
    }
    EXPECT_FALSE(db.WriteOwnRow("Leaderboard/Elsewhere", Own(), {{"id", Own()}})) << "no board there";
    // Having the player's own key and id is not enough: the path must also name a board.
    EXPECT_FALSE(db.WriteOwnRow("PvPLeaderboard_V8/PvPGlobalLeaderboard/x", Own(), {{"id", Own()}}));
}

TEST_F(BoardsTest, TheVersusBoardsSortByPointsAndHoldThePlayerOnTheBadgesBoard) {
    TavPvPLeaderBoard* boards = TavPvPLeaderBoard::Instance();
    Prefs::SetString("NameUser", "Rider");
    Prefs::SetInt("RankPoint", 300); // level 4: Silver
    // LocalRankUser is built from the preferences, so both must be set first. The result is a
    // snapshot: me keeps its 300 points and Silver when RankPoint changes further down.
    PvPRankUser me = TavPvPLeaderBoard::LocalRankUser();
    EXPECT_EQ(me.badge, PvPBadge::Silver);
    EXPECT_EQ(me.stars, 1);

    std::vector<PvPRankUser> top;
    int minBest = -1, calls = 0;
    // The callback fills locals by reference and the next line asserts on them, so the read has to
    // answer before it returns. The counter catches an answer that comes twice as well as one that
    // does not come.
    boards->ReadPvPLeaderboard(me, false, false, [&](const std::vector<PvPRankUser>& users, int min) {
        top = users;
        minBest = min;
        ++calls;
    });
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(top.size(), static_cast<size_t>(TavPvPLeaderBoard::MAX_TOUR_TOP_BADGE_USER)) << "cut to the board's size";
    // rank is the index plus 1 after sorting. Neighbours may have equal points, hence the check
    // for greater or equal.
    for (size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i].rank, static_cast<int>(i) + 1);
        EXPECT_EQ(top[i].badge, PvPBadge::Silver);
        if (i > 0) {
            EXPECT_GE(top[i - 1].pvpPoint, top[i].pvpPoint);
        }
    }
    // The second callback value is the points of the last row kept after the cut.
    EXPECT_EQ(minBest, top.back().pvpPoint);
    EXPECT_EQ(boards->GetLeaderboardRankUser(false, PvPBadge::Silver).size(), top.size()) << "the board is kept";

    PvPRankUser own;
    boards->ReadOwnerInfo(me, false, [&own](const PvPRankUser& u) { own = u; });
    EXPECT_EQ(own.id, me.id);
    EXPECT_EQ(own.pvpPoint, 300);
    EXPECT_GT(own.rank, 0);

    // More points: a higher place, and the player moves to the Gold board.
    Prefs::SetInt("RankPoint", 3000);
    // A new snapshot is needed here, because me still describes the 300-point player.
    PvPRankUser gold = TavPvPLeaderBoard::LocalRankUser();
    // Changing badge takes two steps in the database: the row is put on the Gold board and the old
    // one leaves the Silver board. Both are checked below. The done callback may be null.
    boards->AddOrUpdatePvPLeaderBoard(gold, false, nullptr);
    boards->ReadOwnerInfo(gold, false, [&own](const PvPRankUser& u) { own = u; });
    EXPECT_EQ(own.badge, PvPBadge::Gold);
    EXPECT_EQ(own.pvpPoint, 3000);
    EXPECT_FALSE(Read(TavPvPLeaderBoard::BoardNode(false, PvPBadge::Silver)).contains(me.id)) << "off the Silver board";
    // me still carries Silver, so this asks the board the player has left. A missing row is
    // answered with rank 0, which no real row has, since places start at 1.
    boards->ReadOwnerInfo(me, false, [&own](const PvPRankUser& u) { own = u; });
    EXPECT_EQ(own.rank, 0) << "the Silver board has no row of the player";

    // Nobody else's row is sent.
    PvPRankUser someone = me;
    // The copy differs from the player's own record in its id alone, so nothing else can be the
    // reason that the row does not appear.
    someone.id = "cpu0000001";
    boards->AddOrUpdatePvPLeaderBoard(someone, true, nullptr);
    EXPECT_FALSE(Read(TavPvPLeaderBoard::BoardNode(true, PvPBadge::None)).contains("cpu0000001"));
}

TEST_F(BoardsTest, TheLeaderboardScreenShowsFiftyRowsATabAndThePlayersRow) {
    // Name, level and wave are set before the home screen opens; the same three values are then
    // expected in the player's panel.
    Prefs::SetString("NameUser", "Star Rider");
    SetCampaignLevel(30);
    Prefs::SetInt("HighWave", 140);
    Open("Home");
    ASSERT_TRUE(Tap("Canvas/Leaderboard"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "LeaderBoard"; }, 5)) << "the home screen's button opens the boards";
    Frames(3);
    ASSERT_GE(GAMESTATE::USall.size(), 60u) << "computer players and the player";
    // The place is kept as text and counts from 1. The assertion that it is above 0 has to come
    // before the next lookup, since own - 1 would otherwise turn into a huge index.
    int own = std::stoi(GAMESTATE::rankGlobal);
    ASSERT_GT(own, 0);
    EXPECT_EQ(GAMESTATE::USall[static_cast<size_t>(own - 1)].n, "Star Rider");
    for (int n = 1; n <= ManagerLeaderBoard::ROWS; ++n) EXPECT_TRUE(Shown(Row("Global", n))) << n;
    EXPECT_EQ(TextAt(Row("Global", 1) + "/Rank"), "1");
    EXPECT_EQ(TextAt(Row("Global", 50) + "/Rank"), "50");
    EXPECT_EQ(TextAt(Row("Global", 1) + "/Name"), GAMESTATE::USall[0].n);
    EXPECT_EQ(TextAt("Canvas/Player/Name"), "Star Rider");
    EXPECT_EQ(TextAt("Canvas/Player/Level"), "30");
    EXPECT_EQ(TextAt("Canvas/Player/Wave"), "140");
    EXPECT_EQ(TextAt("Canvas/Rank/Value"), GAMESTATE::rankGlobal);
    // The player's place depends on the computer players' scores and may lie beyond row 50. In
    // that case just the rank value and the player's panel show it.
    if (own <= ManagerLeaderBoard::ROWS) {
        EXPECT_EQ(TextAt(Row("Global", own) + "/Name"), "Star Rider") << "the player's row in its place";
    }
    EXPECT_FALSE(Shown("Canvas/Boards/Country"));

    ASSERT_TRUE(Tap("Canvas/Tabs/Country"));
    Frames(2);
    EXPECT_TRUE(Shown("Canvas/Boards/Country"));
    EXPECT_FALSE(Shown("Canvas/Boards/Global"));
    for (int n = 1; n <= ManagerLeaderBoard::ROWS; ++n) EXPECT_TRUE(Shown(Row("Country", n))) << n;
    EXPECT_EQ(TextAt("Canvas/Rank/Value"), GAMESTATE::rankCountry);
    // Without this check the comparison above would also pass with two empty texts.
    EXPECT_FALSE(GAMESTATE::rankCountry.empty());
    EXPECT_EQ(TextAt(Row("Country", 1) + "/Name"), GAMESTATE::UScontry[0].n);
    ASSERT_TRUE(Tap("Canvas/Tabs/Global"));
    Frames(2);
    EXPECT_TRUE(Shown("Canvas/Boards/Global"));
}

TEST_F(BoardsTest, ABoardOfSeventyShowsItsFirstFiftyAndANameStaysPlainText) {
    Open("LeaderBoard");
    Frames(3);
    ManagerLeaderBoard* screen = Find("LeaderBoard")->GetComponent<ManagerLeaderBoard>();
    ASSERT_NE(screen, nullptr);
    // Freshly made rows: the screen's first laying drew them already.
    GAMESTATE::USall.clear();
    // User 1 has a name written as a tag and VIP 0. The others are "P2" to "P70", with VIP 1 on
    // the even ones.
    for (int i = 0; i < 70; ++i) {
        User u;
        u.n = i == 0 ? "<color=red>Ace</color>" : fmt::format("P{}", i + 1);
        u.vip = i % 2;
        GAMESTATE::USall.push_back(u);
    }
    screen->Loadall();
    // topUser counts from 0, while the Rank text on the screen counts from 1.
    for (size_t i = 0; i < screen->ListGloabal.size(); ++i) EXPECT_EQ(screen->ListGloabal[i]->topUser, static_cast<int>(i));
    EXPECT_EQ(screen->ListGloabal.size(), 50u);
    EXPECT_EQ(screen->ListGloabal[49]->user.n, "P50") << "users 51 to 70 are not shown";
    NewLeaerBoard* first = screen->ListGloabal[0].Get();
    // Drawing the row directly puts the new user's name in the texts at once, which matters
    // because the rows were already drawn with the earlier users.
    first->show_function();
    EXPECT_EQ(TextAt(Row("Global", 1) + "/Name"), "<color=red>Ace</color>");
    // The tag is kept in the text as written; switching off rich text is what stops it from
    // colouring the name.
    EXPECT_FALSE(Find(Row("Global", 1) + "/Name")->GetComponent<engine::Text>()->richText);
    EXPECT_EQ(TextAt(Row("Global", 1) + "/Avatar/Vip"), "") << "VIP 0 shows nothing on a board row";
    EXPECT_FALSE(Shown(Row("Global", 1) + "/Clan")) << "no clan, no clan block";
}

} // namespace

// ---------------------------------------------------------------- friends

namespace {

// Limit adds 10, so 4 shows as "14". Power adds a base that depends on the ship: 10 for ship 3 (5
// gives "15") and 14 for ship 7 (3 gives "17"). Combat gets "000" appended, so 12 shows as "12000"
// and 0 as "0000". Ships 1 and 2 are shown as 3, and the power uses that shown ship.
TEST(FriendFigureRules, ShipLimitPowerCombatAndName) {
    struct Case {
        int ship, limit, power, combat;
        int shownShip;
        const char *limitText, *powerText, *combatText;
    };
    for (const Case& c : {Case{1, 4, 5, 12, 3, "14", "15", "12000"}, Case{2, 0, 0, 0, 3, "10", "10", "0000"}, Case{7, 9, 3, 250, 7, "19", "17", "250000"}}) {
        Friends f;
        f.SetData("id", "Pilot", 0, 10, c.ship, c.limit, c.power, 40, c.combat);
        int ship = FriendFigures::Ship(f.bestSpaceship);
        EXPECT_EQ(ship, c.shownShip) << c.ship;
        EXPECT_EQ(FriendFigures::Limit(f.limit), c.limitText);
        EXPECT_EQ(FriendFigures::Power(f.power, ship), c.powerText);
        EXPECT_EQ(FriendFigures::Combat(f.combatPower), c.combatText);
    }
    EXPECT_EQ(FriendFigures::Name("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOP");
    // The result has 16 characters but 22 bytes in UTF-8, because six of its letters take two
    // bytes each. A cut after 16 bytes would end too early.
    EXPECT_EQ(FriendFigures::Name("Şükrü Yıldızoğlu Kaptan"), "Şükrü Yıldızoğlu") << "cut by characters, not bytes";
    FriendListData chat;
    ChatUserData nova;
    nova.id = "abcdefghij";
    nova.name = "Nova";
    chat.friendsList.push_back(nova);
    // Each entry is the id followed directly by the name, with no separator. The two can be told
    // apart because the id here has ten characters.
    EXPECT_EQ(chat.FriendListString(), std::vector<std::string>{"abcdefghijNova"});
}

class FriendsTest : public BoardsTest {
protected:
    // The outcome is chosen before the login, and the answer arrives after ANSWER_SECONDS, so the
    // clock is run a little past it. The callback refers to a local, which the wait keeps alive
    // until the answer. A failed ASSERT leaves just this helper, not the test that called it.
    void SignIn() {
        LocalSocialNetwork::Instance().SetOutcome(true);
        bool answered = false;
        FBManager::OnLoginClick([&answered](bool ok) { answered = ok; });
        Seconds(LocalSocialNetwork::ANSWER_SECONDS + 0.2);
        ASSERT_TRUE(answered);
    }
};

TEST_F(FriendsTest, TheStripShowsTheBestFriendsAndASlotOpensTheProfile) {
    // Signing in comes before the screen opens, so that the friends are known when the boards are
    // loaded.
    SignIn();
    Open("LeaderBoard");
    Frames(3);
    ASSERT_GE(GAMESTATE::friend_.size(), 5u);
    EXPECT_GT(GAMESTATE::friend_.front().e, 0) << "the boards gave the friends their figures";
    GroupFriendsView* strip = GroupFriendsView::Instance();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(Tap("Canvas/Friends"));
    Seconds(0.5);
    EXPECT_TRUE(strip->checkShow);
    EXPECT_NEAR(strip->transform()->localPosition().x, 0, 0.5);
    // The best first: the friends by campaign level, then best wave.
    ManagerLeaderBoard::arrrange();
    EXPECT_EQ(TextAt("Canvas/FriendStrip/Slot1/Name"), FriendFigures::Name(GAMESTATE::friend_[0].n));
    EXPECT_EQ(strip->friends.size(), 5u);

    // Two friends: slots 3 to 5 show the default picture and do nothing.
    std::vector<User> two(GAMESTATE::friend_.begin(), GAMESTATE::friend_.begin() + 2);
    // These are the numbers of the first case in FriendFigureRules, so the profile opened below
    // must show 14, 15, 12000 and the body of ship 3.
    two[0].h = 1;
    two[0].f = 4;
    two[0].g = 5;
    two[0].e = 12;
    GroupFriendsView::Show(two);
    Frames(2);
    // Slots count from 1 and avataList from 0, so slot 3 is avataList[2].
    for (int n = 3; n <= 5; ++n) EXPECT_EQ(strip->avataList[static_cast<size_t>(n - 1)]->sprite, strip->defaultAvatar) << n;
    // The click is followed by the same wait as the one on slot 1 below, so a profile that did
    // open would be there to be found.
    strip->Show3();
    Seconds(0.4);
    EXPECT_EQ(UIProfileFriend::Existing(), nullptr) << "an empty slot opens nothing";
    strip->Show1();
    Seconds(0.4);
    ASSERT_NE(UIProfileFriend::Existing(), nullptr);
    EXPECT_EQ(TextAt(PopupChild("UIProfileFriend", "Name")), FriendFigures::Name(two[0].n));
    EXPECT_EQ(TextAt(PopupChild("UIProfileFriend", "Limit/Value")), "14");
    EXPECT_EQ(TextAt(PopupChild("UIProfileFriend", "Power/Value")), "15");
    EXPECT_EQ(TextAt(PopupChild("UIProfileFriend", "Combat/Value")), "12000");
    EXPECT_EQ(Find(PopupChild("UIProfileFriend", "Ship"))->GetComponent<engine::Image>()->sprite, "ship3_body");
    ASSERT_TRUE(Tap(PopupChild("UIProfileFriend", "Close")));
    Seconds(0.6);
    strip->Hide();
    Seconds(0.6);
    EXPECT_FALSE(strip->checkShow);
    EXPECT_LT(strip->transform()->localPosition().x, -500) << "back off the screen";
}

TEST_F(FriendsTest, TheRequestBadgeCountsOpenRequests) {
    Open("LeaderBoard");
    engine::SceneObject* go = Find("Canvas/Rank");
    // The badge is added to an object that is already on the screen and borrows its value text as
    // the number. From here on Canvas/Rank/Value shows requests and not the player's rank.
    FriendNotification* badge = go->AddComponent<FriendNotification>();
    engine::SceneObject* count = Find("Canvas/Rank/Value");
    badge->number = count->GetComponent<engine::Text>();
    for (auto [open, text, shown] : {std::tuple{2, "2", true}, std::tuple{1, "1", true}, std::tuple{0, "0", false}}) {
        EventManager::TriggerEvent(EventName::RemainFriendRequestEvent, open);
        EXPECT_EQ(TextAt("Canvas/Rank/Value"), text);
        EXPECT_EQ(count->activeSelf(), shown) << open;
    }
    // An event carries its value as std::any, and the listener expects an int. The string fails
    // that cast and the earlier "0" stays.
    EventManager::TriggerEvent(EventName::RemainFriendRequestEvent, std::string("three"));
    EXPECT_EQ(TextAt("Canvas/Rank/Value"), "0") << "a count that is no number changes nothing";
    // The last count was 0 and hid the number, so this also checks that Noti switches the text on
    // again.
    badge->Noti();
    EXPECT_EQ(TextAt("Canvas/Rank/Value"), "!");
    EXPECT_TRUE(count->activeSelf());
}

} // namespace
