/*
 * Calls the core helpers directly and compares what they return, from random draws, geometry and
 * stored dates to rankings, JSON access and scene lookups. Random results are checked by their
 * bounds, or by their sorted content, because the order and the values vary. Cases with waits or
 * downloads start a routine on a component of a host object and then run frames, since the routine
 * advances only with them. The JSON and collection tests use plain TEST and need no engine state,
 * while the scene tests build their objects in the world of their fixture.
 */
#include "CoreTest.h"

#include "core/DataTimeUtils.h"
#include "core/ListUtils.h"
#include "core/QXExtensionMethods.h"
#include "core/QXUtils.h"
#include "core/StringUtils.h"
#include "core/Util.h"

#include "engine/EngineContext.h"
#include "engine/SceneObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

using engine::DateTime;
using engine::Json;
using Q = QXExtensionMethods;

class UtilityTest : public CoreTest {};

TEST_F(UtilityTest, RollChanceAlwaysGivesAUsableIndex) {
    // A fixed seed makes the counts below the same in each run.
    engine::Random::InitState(7);
    std::vector<int> hits(3, 0);
    for (int i = 0; i < 3000; ++i) {
        // The weights add up to 4, so 3000 draws give about 750 for index 0 and 2250 for index 2.
        // Asking for more than twice as many leaves room for chance.
        int k = QXUtils::RollChance({1, 0, 3});
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        ++hits[static_cast<size_t>(k)];
    }
    EXPECT_EQ(hits[1], 0); // a weight of 0 never wins
    EXPECT_GT(hits[2], hits[0] * 2);
    // A draw equal to the total, or weights that are all 0, still name an index of the list.
    for (int i = 0; i < 200; ++i) {
        int single = QXUtils::RollChance({0.0005f});
        EXPECT_EQ(single, 0);
        int zeros = QXUtils::RollChance({0, 0});
        EXPECT_EQ(zeros, 0);
        // If the draw lands on the total, the answer has to fall back to index 0 and not to the
        // last entry, whose weight is 0.
        int trailing = QXUtils::RollChance({2, 0});
        EXPECT_EQ(trailing, 0);
    }
    // An empty list has no index to name, so callers must check for -1 before using the result.
    EXPECT_EQ(QXUtils::RollChance({}), -1);
}

TEST_F(UtilityTest, LockedDrawsStayInTheirBounds) {
    std::set<int> ints;
    for (int i = 0; i < 500; ++i) {
        float f = Util::RandomSyncLockFloat(1, 3);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 3.0f);
        // Rounding to hundredths must change nothing: 1.37 passes, 1.375 would not.
        EXPECT_FLOAT_EQ(std::round(f * 100) / 100, f); // two decimals
        int n = Util::RandomSyncLockInt(2, 4);
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 4);
        ints.insert(n);
    }
    EXPECT_EQ(ints.size(), 3u); // both ends reachable
    EXPECT_FLOAT_EQ(Util::RandomSyncLockFloat(2.5f, 2.5f), 2.5f);
    // Rounding a draw from this range would give 1.00 or 1.01, both outside it.
    float narrow = Util::RandomSyncLockFloat(1.001f, 1.009f); // no hundredth inside: the lower bound
    EXPECT_GE(narrow, 1.001f);
    EXPECT_LE(narrow, 1.009f);
    EXPECT_EQ(Util::RandomSyncLockData(std::vector<int>{9}), 9);

    // Safe from several threads at once.
    std::vector<std::thread> threads;
    // Four threads may count at the same time, so the counter is atomic.
    std::atomic<int> outside = 0;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                int v = Util::RandomSyncLockInt(0, 9);
                if (v < 0 || v > 9) ++outside;
            }
        });
    // The threads use locals of this test by reference, so they must end before the count is read
    // and the test returns.
    for (auto& th : threads) th.join();
    EXPECT_EQ(outside.load(), 0);
}

TEST_F(UtilityTest, RandomHelpers) {
    // The first argument is the length of the list and the second how many indexes are wanted.
    // Asking for 5 out of 3 gives the 3 there are, without repeats.
    auto indexes = QXUtils::GetRandomIndexes(3, 5);
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(QXUtils::GetRandomIndexes(10, 4).size(), 4u);
    // Three values are not a pair of low and high, and the answer is 0.
    EXPECT_EQ(Q::GetRandomWithin({1, 2, 3}), 0.0f);
    for (int i = 0; i < 100; ++i) {
        int b = Q::GetRandomBetween({3, 5});
        EXPECT_TRUE(b >= 3 && b <= 5);
        // The bounds may be strings or numbers, even mixed in one array.
        int j = QXUtils::Random2_JsonIntArray(Json::parse(R"(["3", 5])"));
        EXPECT_TRUE(j >= 3 && j <= 5);
        float p = QXUtils::GetRandomPosOrNeg(2, 4);
        // The size is drawn from 2 to 4 and the sign separately, so nothing between -2 and 2 may
        // appear.
        EXPECT_TRUE((p >= 2 && p <= 4) || (p >= -4 && p <= -2)) << p;
        // An offset of 0.1 is a share of the value: 100 may move by 10 either way.
        int offset = Q::ApplyOffset(100, 0.1f);
        EXPECT_TRUE(offset >= 90 && offset <= 110);
    }
    EXPECT_EQ(StringUtils::RandomString(0), "");
    std::string id = StringUtils::RandomString(64);
    EXPECT_EQ(id.size(), 64u);
    // No character outside the alphabet was found.
    EXPECT_EQ(id.find_first_not_of(StringUtils::ALPHABET), std::string::npos);
}

TEST_F(UtilityTest, RandomIdsRepeatAfterARestartWithTheSameSeed) {
    auto draw = [] {
        // The restart comes before the seed, so both draws start from the same state; an id source
        // that kept its own state across a restart would make them differ.
        engine::EngineContext::Restart();
        engine::Random::InitState(77);
        return StringUtils::RandomString(10);
    };
    std::string first = draw();
    EXPECT_EQ(draw(), first);
}

TEST_F(UtilityTest, GeometryHelpers) {
    engine::Vec3 up = QXUtils::PointOnArc(2, 0);
    EXPECT_NEAR(up.x, 0, 1e-5);
    EXPECT_NEAR(up.y, 2, 1e-5);
    engine::Vec3 right = QXUtils::PointOnArc(2, 90); // clockwise from up
    EXPECT_NEAR(right.x, 2, 1e-5);
    EXPECT_NEAR(right.y, 0, 1e-5);
    // The direction runs from the second point to the first and is measured counterclockwise from
    // the right: (0, 1) is 90 degrees. PointOnArc above counts clockwise from up, so the two
    // angles cannot be exchanged.
    EXPECT_NEAR(QXUtils::Get2DRotationToward({0, 1, 0}, {0, 0, 0}), 90, 1e-4);
    EXPECT_NEAR(QXUtils::Get2DRotationToward({-1, 0, 0}, {0, 0, 0}), 180, 1e-4);
    // The line runs straight up, so its perpendicular is horizontal. The point on the right comes
    // first in the pair.
    auto [a, b] = QXUtils::CalcPerpendicularPoints2D({0, 0, 0}, {0, 2, 0}, 1);
    EXPECT_NEAR(a.x, 1, 1e-5);
    EXPECT_NEAR(b.x, -1, 1e-5);
    // Two equal points give no direction to stand perpendicular to; both results are then the
    // point itself, whatever the distance.
    auto [same1, same2] = QXUtils::CalcPerpendicularPoints2D({1, 1, 0}, {1, 1, 0}, 5);
    EXPECT_EQ(same1, (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(same2, (engine::Vec3{1, 1, 0}));
    engine::Color tinted = QXUtils::TintColor(engine::Color(1, 1, 1, 0.25f), engine::Color(0.2f, 0.6f, 0.4f, 1));
    EXPECT_NEAR(tinted.r, 0.2f, 1e-5);
    EXPECT_NEAR(tinted.g, 0.6f, 1e-5);
    EXPECT_NEAR(tinted.b, 0.4f, 1e-5);
    // The alpha stays that of the first colour; the tint's alpha of 1 is not taken over.
    EXPECT_FLOAT_EQ(tinted.a, 0.25f);
}

TEST_F(UtilityTest, SetBoolByIntAndEnumOrder) {
    bool flag = true;
    // Of the three values tried, -1, 0 and 2, only 0 gives false.
    QXUtils::SetBoolByInt(flag, -1);
    EXPECT_TRUE(flag);
    QXUtils::SetBoolByInt(flag, 0);
    EXPECT_FALSE(flag);
    QXUtils::SetBoolByInt(flag, 2);
    EXPECT_TRUE(flag);

    enum class Kind { NoThing = -1, A = 1, B = 2 };
    const Kind values[] = {Kind::NoThing, Kind::A, Kind::B};
    EXPECT_EQ(QXUtils::GetEnumIndexByValue<Kind>(Kind::A, values), 0);
    EXPECT_EQ(QXUtils::GetEnumIndexByValue<Kind>(Kind::NoThing, values), 2); // negative values come last
    // An index is a place in the sorted order A, B, NoThing. Index 1 is therefore B, although B
    // has the value 2 and stands third in the array.
    EXPECT_EQ(QXUtils::GetEnumValueByIndex<Kind>(1, values), Kind::B);
}

TEST_F(UtilityTest, DictionaryReaders) {
    Json d = Json::parse(R"({"name":"Nova","n":"12","bad":"12abc","f":"1.5","nil":null,"list":[1,"2.5"],"obj":{"a":1}})");
    EXPECT_EQ(Util::TryGetDictString(d, "name"), "Nova");
    // A null and a missing key both read as an empty string, so a caller cannot tell them apart
    // here.
    EXPECT_EQ(Util::TryGetDictString(d, "nil"), "");
    EXPECT_EQ(Util::TryGetDictString(d, "missing"), "");
    EXPECT_EQ(Util::TryGetDictInt(d, "n"), 12);
    // The whole text has to be a number; the leading 12 is not used.
    EXPECT_EQ(Util::TryGetDictInt(d, "bad"), 0);
    EXPECT_EQ(Util::TryGetDictInt(d, "missing"), 0);
    EXPECT_FLOAT_EQ(Util::TryGetDictFloat(d, "f"), 1.5f);
    EXPECT_EQ(Util::TryGetDictFloats(d, "list"), (std::vector<float>{1, 2.5f}));
    // A value of the wrong type gives no result at all, which differs from an empty list.
    EXPECT_FALSE(Util::TryGetDictFloats(d, "name"));
    EXPECT_TRUE(Util::TryGetDictByDict(d, "obj"));
    EXPECT_FALSE(Util::TryGetDictByDict(d, "name"));
}

TEST_F(UtilityTest, StoredDates) {
    EXPECT_EQ(DataTimeUtils::GetDate("Never"), DateTime(1970, 1, 1));
    EXPECT_EQ(DataTimeUtils::GetDate("Never").Kind(), engine::DateTimeKind::Utc);
    // The last seconds of a leap day, with a different number in each part, so that parts stored
    // under each other's key would show.
    DateTime when(2024, 2, 29, 23, 59, 58, engine::DateTimeKind::Utc);
    DataTimeUtils::SetDate("Chest", when);
    // The stored key is the name followed by sSeconde. That spelling is part of the saved data:
    // with another one, dates already stored would no longer be found.
    EXPECT_EQ(engine::Prefs::GetInt("ChestsSeconde"), 58);
    EXPECT_EQ(engine::Prefs::GetInt("ChestsDate"), 29);
    EXPECT_EQ(DataTimeUtils::GetDate("Chest"), when);
    // A restored save with an impossible date reads as the default instead of failing.
    engine::Prefs::SetInt("ChestsMonth", 13);
    EXPECT_EQ(DataTimeUtils::GetDate("Chest"), DateTime(1970, 1, 1));
    // One day after the epoch is 86,400,000 milliseconds.
    EXPECT_EQ(DataTimeUtils::DateTimeToMillis(DateTime(1970, 1, 2)), DataTimeUtils::DayInMiliSeconds);
    SetDeviceUtc(DateTime(2000, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // From 1970 to 2000 are 10,957 days, times 86,400,000 milliseconds.
    EXPECT_EQ(DataTimeUtils::CurrentTimeMilliseconds(), 946684800000LL);
}

TEST_F(UtilityTest, RankingSorts) {
    std::vector<PlayerInfo> players;
    for (int wave : {5, 9, 5, 1, 9}) {
        PlayerInfo p;
        // The id is the place in the input, p0 to p4, which makes the order of equal waves visible
        // below.
        p.id = "p" + std::to_string(players.size());
        p.wave = wave;
        players.push_back(p);
    }
    auto sorted = ListUtils::SortTopCurrentUser(players);
    std::vector<std::string> ids;
    for (auto& p : sorted) ids.push_back(p.id);
    // Highest wave first, and equal waves keep their input order: p1 before p4 with 9, p0 before
    // p2 with 5.
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p4", "p0", "p2", "p3"}));
    EXPECT_EQ(ListUtils::SortTopUser(players).front().wave, 9);

    std::vector<int> numbers = {9, 3, 7, 1, 5, 2, 8, 4, 6, 0};
    // Unlike the player rankings this sorts upwards, then keeps the first 5.
    ListUtils::SortAndCut(numbers, 5);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4}));

    Json users = Json::object();
    // The keys differ from the ids on purpose of the check below: after the cut the entries are
    // found under their id, such as u14 and not key14.
    for (int i = 0; i < 15; ++i) users["key" + std::to_string(i)] = {{"id", "u" + std::to_string(i)}, {"nickname", "n"}, {"wave", i}, {"maTime", "1"}};
    ListUtils::SortAndCutTopUser(users);
    ASSERT_EQ(users.size(), 10u);
    // Fifteen waves cut to ten leave 14 down to 5, so u4 is the first one out. Sorted by name, u10
    // would stand in front; the object has to keep the ranking's order.
    EXPECT_EQ(users.begin().key(), "u14");
    EXPECT_EQ(users["u14"]["wave"], 14);
    EXPECT_FALSE(users.contains("u4"));

    PlayerInfo a;
    TopPlayerInfo other;
    // A null compares as smaller. An object of another type logs an error and counts as equal
    // instead of failing.
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&other), 0);
    EXPECT_TRUE(Logged("Object is not a PlayerInfo"));
}

TEST_F(UtilityTest, DelayedCallsAndRealTimeWaits) {
    engine::SceneObject* host = engine::SceneObject::Create("Host");
    auto* c = host->AddComponent<engine::Component>();
    int calls = 0;
    c->StartRoutine(Util::IDelayForSecond(0.5f, [&] { ++calls; }));
    Seconds(0.45);
    EXPECT_EQ(calls, 0);
    Seconds(0.1);
    EXPECT_EQ(calls, 1);

    bool done = false;
    // The routine reaches done through the lambda object, not through a copy of its own, so the
    // lambda needs a name and must live until the routine has ended.
    auto waiter = [&]() -> engine::Routine {
        co_await QXUtils::WaitForRealSeconds(1);
        done = true;
    };
    // Game time stands still from here on, so the wait can end only by real time: not yet after 55
    // frames, done after 65.
    engine::Time::SetTimeScale(0);
    c->StartRoutine(waiter());
    Frames(55);
    EXPECT_FALSE(done);
    Frames(10);
    EXPECT_TRUE(done);
}

TEST_F(UtilityTest, DownloadReportsEveryFailure) {
    engine::SceneObject* host = engine::SceneObject::Create("Host");
    auto* c = host->AddComponent<engine::Component>();
    std::vector<std::string> failures;
    std::vector<int> values;
    auto ok = [&](std::vector<int> v) { values = v; };
    auto fail = [&](std::string why) { failures.push_back(why); };

    // No answer is set up yet, so this request fails and gives the first of the three failures.
    c->StartRoutine(Util::DownloadTxt<std::vector<int>>("https://data.test/a", ok, fail)); // offline
    answer = [](const engine::WebRequest& r) {
        engine::WebResponse resp;
        resp.status = 200;
        // A number no int holds was converted anyway (found by the fuzz harness of web answers).
        resp.body = r.url.ends_with("good") ? "[1,2,3]" : r.url.ends_with("huge") ? "[8888888888888888888888888881, 2, 3]" : "{broken";
        return resp;
    };
    Frames(2);
    c->StartRoutine(Util::DownloadTxt<std::vector<int>>("https://data.test/good", ok, fail));
    // The status is 200 here as well, so this failure comes from reading the body, not from the
    // transfer.
    c->StartRoutine(Util::DownloadTxt<std::vector<int>>("https://data.test/bad", ok, fail));
    c->StartRoutine(Util::DownloadTxt<std::vector<int>>("https://data.test/huge", ok, fail));
    Frames(3);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(failures.size(), 3u);
    // The failures arrive in the order the downloads were started, which puts the number that is
    // too large last. Neither bad body reached the success callback, so values still holds the
    // good list.
    EXPECT_NE(failures[2].find("expected a whole number in range"), std::string::npos) << failures[2];
}

// ---- JSON helpers ----

TEST(JsonHelpers, ReadingValues) {
    Json v = Json::parse(R"({"i":"42","f":2.5,"b":"TRUE","arr":["1",2,3.5],"o":{"x":1}})");
    EXPECT_EQ(Q::ToInt(v["i"]), 42);
    EXPECT_EQ(Q::ToLong(Json("9000000000")), 9000000000LL);
    EXPECT_FLOAT_EQ(Q::ToFloat(v["f"]), 2.5f);
    // Upper and lower case make no difference.
    EXPECT_TRUE(Q::ToBool(v["b"]));
    EXPECT_EQ(Q::ToInt(Json("x1")), 0); // not a number: logged, 0
    EXPECT_EQ(Q::ToArrayString(v["arr"]), (std::vector<std::string>{"1", "2", "3.5"}));
    // An empty array is a valid, empty list, while an object or a null gives no list at all.
    // Callers can tell the two apart.
    EXPECT_EQ(Q::ToArrayInt(Json::array()), std::vector<int>{});
    EXPECT_FALSE(Q::ToArrayInt(v["o"]));
    EXPECT_FALSE(Q::ToList(Json()));
    EXPECT_EQ(Q::ToList(v["arr"])->size(), 3u);
    EXPECT_FALSE(Q::ContainsKey(Json(), "x"));
    EXPECT_TRUE(Q::ContainsKey(v, "o"));
}

TEST(JsonHelpers, KeyOrderIsKept) {
    Json o = Json::parse(R"({"zeta":1,"alpha":"2.5","mid":3})");
    // Sorted keys would put alpha first; the order of the text is what counts for the index
    // functions.
    EXPECT_EQ(Q::GetKeyByIndex(o, 0), "zeta");
    EXPECT_EQ(Q::GetKeyByIndex(o, 2), "mid");
    EXPECT_FALSE(Q::GetKeyByIndex(o, 3));
    EXPECT_EQ(Q::GetIndexByKey(o, "alpha"), 1);
    EXPECT_EQ(Q::GetIndexByKey(o, "none"), -1);
    auto floats = Q::ToDicFloat(o);
    EXPECT_EQ(floats.begin()->first, "zeta");
    EXPECT_FLOAT_EQ(floats["alpha"], 2.5f);
    Json back = Q::ToJsonData(floats);
    EXPECT_EQ(back.begin().key(), "zeta");
    // The 3 was read as a float on the way, so it comes back as a floating-point number and not as
    // an integer.
    EXPECT_TRUE(back["mid"].is_number_float());
    EXPECT_EQ(Q::ToDicLong(o)["mid"], 3);
}

TEST(JsonHelpers, SearchingAndEditing) {
    Json list = Json::parse(R"([{"id":"a","n":1},{"id":"b","n":2},"text",5])");
    EXPECT_EQ(Q::GetObjectIndexWithKeyValue(list, "b", "id"), 1);
    // Values are compared by their text, so "2" finds the number 2. Entries that are not objects
    // do not disturb the search.
    EXPECT_EQ(Q::GetObjectIndexWithKeyValue(list, "2", "n"), 1);
    EXPECT_EQ(Q::GetObjectIndexWithKeyValue(Json::object(), "b", "id"), -1);
    // A string is searched for a part of it, an array for an entry with that text; a bare number
    // contains nothing, not even itself.
    EXPECT_TRUE(Q::ContainsString(Json("spaceship"), "ship"));
    EXPECT_TRUE(Q::ContainsString(list, "5"));
    EXPECT_FALSE(Q::ContainsString(Json(3), "3"));
    EXPECT_EQ(Q::IndexOf(list, Json("text")), 2);
    EXPECT_EQ(Q::IndexOf(list, Json(5)), 3);
    Q::RemoveString(list, "text");
    EXPECT_EQ(list.size(), 3u);

    Json tags = Json::array({"x"});
    Q::AddUniqueString(tags, "x");
    Q::AddUniqueString(tags, "y");
    EXPECT_EQ(tags, Json::array({"x", "y"}));

    Json counts = Json::object();
    // With true as the last argument a sum of 0 or less is returned but not kept, so the key does
    // not appear.
    EXPECT_EQ(Q::AddOrSetInt(counts, "gold", -3, true), -3);
    EXPECT_FALSE(counts.contains("gold"));
    EXPECT_EQ(Q::AddOrSetInt(counts, "gold", 0, true), 0);
    EXPECT_FALSE(counts.contains("gold"));
    EXPECT_EQ(Q::AddOrSetInt(counts, "gold", 5, true), 5);
    EXPECT_EQ(Q::AddOrSetInt(counts, "gold", 2, false), 7);
    EXPECT_FLOAT_EQ(Q::AddOrSetFloat(counts, "power", 1.5f, false), 1.5f);
    // The same rule removes a key that exists: 1.5 - 1.5 is 0, and power goes.
    EXPECT_FLOAT_EQ(Q::AddOrSetFloat(counts, "power", -1.5f, true), 0.0f);
    EXPECT_FALSE(counts.contains("power"));
    // Remove hands back the value it took out, and nothing when the key is already gone.
    auto old = Q::Remove(counts, "gold");
    ASSERT_TRUE(old);
    EXPECT_EQ(*old, 7);
    EXPECT_FALSE(Q::Remove(counts, "gold"));

    Json o = Json::parse(R"({"a":1,"b":2,"c":3})");
    // Objects can be edited by position too; index 1 is b in the order of the text.
    Q::RemoveAt(o, 1);
    EXPECT_EQ(o, Json::parse(R"({"a":1,"c":3})"));
    Json labels = Json::array();
    Q::ToListDataFromLabels(labels, {"one", "two"});
    EXPECT_EQ(labels, Json::parse(R"([{"label":"one"},{"label":"two"}])"));
}

TEST(JsonHelpers, ShuffleAndCopies) {
    Json single = Json::array({1});
    EXPECT_EQ(Q::Shuffle(single, true), Json::array({1}));
    Json many = Json::array({1, 2, 3, 4, 5, 6, 7, 8});
    Json original = many;
    Json shuffled = Q::Shuffle(many, false);
    EXPECT_EQ(many, original); // not applied: the given array keeps its order
    std::vector<int> a = shuffled.get<std::vector<int>>();
    // The order after a shuffle is random, so only the content can be compared.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, original.get<std::vector<int>>());
    // The assignment hands over a string. Something that is not an array comes back unchanged.
    EXPECT_EQ(Q::Shuffle(single = Json("text"), true), Json("text"));
    std::vector<int> none;
    Q::Shuffle(none);
    EXPECT_TRUE(none.empty());

    Json deep = Json::parse(R"({"a":[1,{"b":2}]})");
    Json copy = Q::CloneDataFull(deep);
    copy["a"][1]["b"] = 9;
    // The change lies two levels down, so a copy that shared its nested values would show it here.
    EXPECT_EQ(deep["a"][1]["b"], 2);
    EXPECT_NE(Q::ToFormatedJson(deep).find('\n'), std::string::npos);
}

TEST(CollectionHelpers, MoveSection) {
    std::vector<char> e = {'a', 'b', 'c', 'd', 'e'};
    // The arguments are the target index, the start of the section and its length: d and e, from
    // index 3, move in front of index 1.
    EXPECT_EQ(Q::MoveSection(e, 1, 3, 2), (std::vector<char>{'a', 'd', 'e', 'b', 'c'}));
    // The target counts in the list as it was before the move. Index 5 is therefore the end,
    // although only three entries remain once a and b are lifted out.
    EXPECT_EQ(Q::MoveSection(e, 5, 0, 2), (std::vector<char>{'c', 'd', 'e', 'a', 'b'}));
    EXPECT_EQ(Q::MoveSection(e, 2, 1, 0), e);
    std::map<std::string, int> m = {{"a", 1}};
    Q::AddOrSet(m, std::string("a"), 2);
    // On a clash the merged map wins: a goes from 2 to 4.
    Q::Merge(m, std::map<std::string, int>{{"b", 3}, {"a", 4}});
    EXPECT_EQ(m, (std::map<std::string, int>{{"a", 4}, {"b", 3}}));
}

namespace {
class DontCareComponent : public engine::Component {};
} // namespace

class SceneHelperTest : public EngineTest {};

TEST_F(SceneHelperTest, PathsToParents) {
    auto& world = engine::World::Instance();
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    engine::SceneObject* mid = world.CreateObject("Mid", root->transform());
    engine::SceneObject* leaf = world.CreateObject("Leaf", mid->transform());
    EXPECT_EQ(Q::GetPathToParent(leaf->transform(), mid->transform(), 5), "Leaf");
    EXPECT_EQ(Q::GetPathToParent(leaf->transform(), root->transform(), 5), "Mid/Leaf");
    // Without a parent the path runs up to the root and includes it; with one, the parent's own
    // name is left out.
    EXPECT_EQ(Q::GetPathToParent(leaf->transform(), nullptr, 5), "Root/Mid/Leaf");
    // The last argument limits how far the search climbs: 0 does not reach even the direct parent,
    // and 2 is too few for the three names up to the root.
    EXPECT_FALSE(Q::GetPathToParent(leaf->transform(), mid->transform(), 0));
    EXPECT_FALSE(Q::GetPathToParent(leaf->transform(), nullptr, 2));

    leaf->transform()->SetLocalPosition({1, 2, 3});
    leaf->transform()->SetLocalScale({2, 2, 2});
    Q::ZeroToParent(leaf->transform(), true, false, true);
    EXPECT_EQ(leaf->transform()->localPosition(), engine::Vec3::Zero());
    EXPECT_EQ(leaf->transform()->localScale(), engine::Vec3::One());

    EXPECT_FALSE(Q::HasComponent<DontCareComponent>(leaf));
    auto* c = Q::GetOrAddComponent<DontCareComponent>(leaf);
    EXPECT_EQ(Q::GetOrAddComponent<DontCareComponent>(leaf), c);
    EXPECT_TRUE(Q::HasComponent(leaf, typeid(DontCareComponent)));
    // The type must match exactly; a component does not count as its base class.
    EXPECT_FALSE(Q::HasComponent(leaf, typeid(engine::Component)));
}
