/*
 * Holds small demo components for cloud save, ranking users and popups, then JSON conversions for
 * a player record and the leaderboard messages. The leaderboard readers are strict: they build on
 * Member, and one absent or mistyped member makes the whole result empty instead of half filled.
 * Request readers check the type number before anything else. Scores nested in a message go
 * through the conversions of UserScore, so a change to its members belongs there.
 */
#include "devtools/TestScripts.h"

#include "core/DialogConfirm.h"
#include "state/SavedGameManager.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Text.h"

using namespace engine;
using nlohmann::json;

NR_COMPONENT(SavedGameDemo) { type.Method("OnFacebookLoginSuccessEventCallback", &SavedGameDemo::OnFacebookLoginSuccessEventCallback); }
NR_COMPONENT(TestPVPRanking) {
    type.Method("ClickPVPRanking", &TestPVPRanking::ClickPVPRanking).Method("ClickAddUser", &TestPVPRanking::ClickAddUser);
}
NR_COMPONENT(ExamplePopup) {
    type.Base<LumoraAPI::BasePopup>().Field("content", &ExamplePopup::content).Method("Show", &ExamplePopup::Show);
}
NR_COMPONENT(TemplatePopup) { type.Base<LumoraAPI::BasePopup>(); }

// ------------------------------------------------------------------ cloud save

void SavedGameDemo::Start() {
    // This is a program-wide value, not one of this component: it remains after the component is
    // gone unless something sets it again.
    SGConst::MIN_SYNC_DURATION_IN_SECONDS = SYNC_SECONDS;
    if (SavedGameManager* saves = SavedGameManager::Instance()) saves->SendSyncData(DEMO_SOCIAL_ID, false);
}

void SavedGameDemo::OnFacebookLoginSuccessEventCallback() {
    SavedGameManager* saves = SavedGameManager::Instance();
    if (!saves) return;
    // The callback captures nothing of the component, so an answer that comes late does not touch
    // it.
    saves->SysnOnFacebookLogin(DEMO_LOGIN_ID, [](SyncDataPtr, bool success, std::function<void(bool)> answer) {
        if (!success) return;
        DialogConfirm* dialog = DialogConfirm::Instance();
        if (!dialog) return;
        // A snapshot under the demo's placeholder id is nobody's progress: the demo shows the
        // question and answers it, but never writes the snapshot over the player's save.
        auto reply = [answer](bool yes) {
            Log::Info("saved-game demo: the snapshot is {}; the save stays as it is", yes ? "accepted" : "declined");
            if (answer) answer(false);
        };
        // Both handlers hold their own copy of reply, and with it of answer, so they still work
        // after this callback has returned.
        dialog->Show(QUESTION, [reply] { reply(true); }, [reply] { reply(false); }, "");
    });
}

// ------------------------------------------------------------------ versus ranking

void TestPVPRanking::ClickPVPRanking() { SceneLoader::Instance().Load("PvPRanking"); }

// Builds a random user and keeps it in pvpRankUser, replacing the one from the click before;
// nothing is sent or saved here.
void TestPVPRanking::ClickAddUser() {
    PvPRankUser user;
    user.id = "DJSndfh" + std::to_string(Random::Range(0, 100000));
    user.nickname = TEST_NAME + std::to_string(Random::Range(0, 100000));
    user.pvpPoint = Random::Range(10, 1000);
    user.stars = Random::Range(1, 4);
    user.badge = static_cast<PvPBadge>(Random::Range(0, 6));
    user.userId = "";
    pvpRankUser = user;
}

// ------------------------------------------------------------------ records

std::string ToJson(const PlayerInfoTest& info) {
    // Race is written as its enum number, so Orc becomes 30 and renumbering the enum changes the
    // output.
    return json{{"Name", info.Name}, {"Age", info.Age}, {"Race", static_cast<int>(info.Race)}}.dump();
}

std::optional<PlayerInfoTestTest> PlayerInfoTestTestFromJson(const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so fails the next test.
    json j = json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("Name") || !j["Name"].is_string()) return std::nullopt;
    return PlayerInfoTestTest{j["Name"].get<std::string>()};
}

void ExamplePopup::Show(std::string text) {
    if (Text* t = content.Get()) t->SetText(text);
    // The base must be named, since this class's own Show hides it. The popup opens even when
    // content is not set.
    BasePopup::Show(nullptr, true);
}

namespace BallClient {
namespace {

// Reads one member as a string or an int, without converting between kinds: "5", 5.0 and true are
// all refused as an int.
template <typename T> std::optional<T> Member(const json& j, const char* name) {
    // Presence is tested first because indexing a const json with a missing key is undefined.
    if (!j.is_object() || !j.contains(name)) return std::nullopt;
    const json& v = j[name];
    if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return std::nullopt;
    } else {
        if (!v.is_number_integer()) return std::nullopt;
        // Read as 64 bits before narrowing, so 3000000000 is refused instead of being cut down to
        // some other int.
        int64_t n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    }
    return v.get<T>();
}

// A true result also proves that j is an object, which the request readers rely on when they index
// it afterwards.
bool HasType(const json& j, BallRequestType type) {
    auto t = Member<int>(j, "type");
    return t && *t == static_cast<int>(type);
}

} // namespace

json ToJson(const UserScore& s) { return {{"id", s.id}, {"name", s.name}, {"level", s.level}, {"point", s.point}}; }

json ToJson(const PushLeaderboardRequest& r) { return {{"type", static_cast<int>(r.type)}, {"score", ToJson(r.score)}}; }

json ToJson(const ReadLeaderboardRequest& r) { return {{"type", static_cast<int>(r.type)}, {"id", r.id}, {"size", r.size}}; }

json ToJson(const ReadLeaderboardResponse& r) {
    // Starts as an explicit array so that no records are written as [] and not null, which the
    // reader would refuse.
    json records = json::array();
    for (const UserScore& s : r.records) records.push_back(ToJson(s));
    return {{"status", r.status}, {"records", records}, {"rank", r.rank}};
}

std::optional<UserScore> UserScoreFromJson(const json& j) {
    auto id = Member<std::string>(j, "id");
    auto name = Member<std::string>(j, "name");
    auto level = Member<int>(j, "level");
    auto point = Member<int>(j, "point");
    // This tests presence, not value: an empty name or 0 points is accepted.
    if (!id || !name || !level || !point) return std::nullopt;
    return UserScore{*id, *name, *level, *point};
}

std::optional<PushLeaderboardRequest> PushLeaderboardRequestFromJson(const json& j) {
    // A score with type 2 is read; the same score with type 3 gives nothing.
    if (!HasType(j, BallRequestType::PUSH_LEADERBOARD) || !j.contains("score")) return std::nullopt;
    auto score = UserScoreFromJson(j["score"]);
    if (!score) return std::nullopt;
    return PushLeaderboardRequest(*score);
}

std::optional<ReadLeaderboardRequest> ReadLeaderboardRequestFromJson(const json& j) {
    if (!HasType(j, BallRequestType::READ_LEADERBOARD)) return std::nullopt;
    auto id = Member<std::string>(j, "id");
    auto size = Member<int>(j, "size");
    if (!id || !size) return std::nullopt;
    return ReadLeaderboardRequest(*id, *size);
}

std::optional<ReadLeaderboardResponse> ReadLeaderboardResponseFromJson(const json& j) {
    auto status = Member<int>(j, "status");
    auto rank = Member<std::string>(j, "rank");
    // The members read above have already shown that j is an object by the time it is indexed
    // here.
    if (!status || !rank || !j.contains("records") || !j["records"].is_array()) return std::nullopt;
    ReadLeaderboardResponse r;
    r.status = *status;
    r.rank = *rank;
    for (const json& entry : j["records"]) {
        auto s = UserScoreFromJson(entry);
        // One bad entry refuses the whole response, so a caller never gets a list with silent
        // gaps.
        if (!s) return std::nullopt;
        r.records.push_back(*s);
    }
    return r;
}

} // namespace BallClient
