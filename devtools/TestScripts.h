#pragma once
// Components and records developers try features with in scenes of their own, and the request and
// response records of a leaderboard server. Nothing in the game calls them.
#include "core/SingletonPopup.h"
#include "online/PvPRankUser.h"

#include "engine/Component.h"
#include "engine/Object.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

// Tries the cloud-save synchronisation.
class SavedGameDemo : public engine::Component {
public:
    static constexpr const char* DEMO_SOCIAL_ID = "......";
    static constexpr const char* DEMO_LOGIN_ID = "............";
    static constexpr int32_t SYNC_SECONDS = 3600;
    static constexpr const char* QUESTION = "Do you want to get last game state?";

    void Start() override;
    void OnFacebookLoginSuccessEventCallback();
    bool WantsUpdate() const override { return false; }
};

// Makes test users for the versus ranking screen.
class TestPVPRanking : public engine::Component {
public:
    static constexpr const char* TEST_NAME = "Test Pilot ";
    PvPRankUser pvpRankUser;

    void ClickPVPRanking();
    void ClickAddUser();
    bool WantsUpdate() const override { return false; }
};

enum class CharacterType { Oger = 10, Human = 20, Orc = 30, Elf = 40 };

struct PlayerInfoTest {
    std::string Name;
    int Age = 0;
    CharacterType Race = CharacterType::Oger;
};

struct PlayerInfoTestTest {
    std::string Name;
};

std::string ToJson(const PlayerInfoTest& info);
// The name of any JSON object that has one; empty for text that is not such an object.
std::optional<PlayerInfoTestTest> PlayerInfoTestTestFromJson(const std::string& json);

class ExamplePopup : public LumoraAPI::SingletonPopup<ExamplePopup> {
public:
    engine::Ref<engine::Text> content;
    void Show(std::string text);
};

class TemplatePopup : public LumoraAPI::SingletonPopup<TemplatePopup> {
public:
    using BasePopup::Show;
    template <typename A, typename B, typename N> void Show(const A&, const B&, const N&, bool overlay) {
        BasePopup::Show(nullptr, overlay);
    }
};

// The leaderboard server's requests and answers: plain records, with their JSON forms.
namespace BallClient {

enum class BallRequestType { PING = 1, PUSH_LEADERBOARD = 2, READ_LEADERBOARD = 3 };

struct UserScore {
    std::string id;
    std::string name;
    int level = 0;
    int point = 0;
    bool operator==(const UserScore&) const = default;
};

struct BallRequest {
    BallRequestType type;
    explicit BallRequest(BallRequestType t) : type(t) {}
};

struct BallResponse {
    int status = 0;
};

struct PushLeaderboardRequest : BallRequest {
    UserScore score;
    PushLeaderboardRequest() : BallRequest(BallRequestType::PUSH_LEADERBOARD) {}
    explicit PushLeaderboardRequest(UserScore s) : BallRequest(BallRequestType::PUSH_LEADERBOARD), score(std::move(s)) {}
};

struct PushLeaderboardResponse : BallResponse {};

struct ReadLeaderboardRequest : BallRequest {
    std::string id;
    int size = 0;
    ReadLeaderboardRequest() : BallRequest(BallRequestType::READ_LEADERBOARD) {}
    ReadLeaderboardRequest(std::string id_, int size_)
        : BallRequest(BallRequestType::READ_LEADERBOARD), id(std::move(id_)), size(size_) {}
};

struct ReadLeaderboardResponse : BallResponse {
    std::vector<UserScore> records;
    std::string rank;
};

nlohmann::json ToJson(const UserScore& s);
nlohmann::json ToJson(const PushLeaderboardRequest& r);
nlohmann::json ToJson(const ReadLeaderboardRequest& r);
nlohmann::json ToJson(const ReadLeaderboardResponse& r);
// Each reads what its ToJson writes; a missing or mistyped member, or a request of another type,
// gives nothing.
std::optional<UserScore> UserScoreFromJson(const nlohmann::json& j);
std::optional<PushLeaderboardRequest> PushLeaderboardRequestFromJson(const nlohmann::json& j);
std::optional<ReadLeaderboardRequest> ReadLeaderboardRequestFromJson(const nlohmann::json& j);
std::optional<ReadLeaderboardResponse> ReadLeaderboardResponseFromJson(const nlohmann::json& j);

} // namespace BallClient
