#pragma once
// Our local social network, in place of the real one. Signing in asks for nothing: the answer
// comes a moment later as the setting "socialLogin" says (success or fail; missing or anything
// else fails, with a logged error). The player's network id is made once from the game's seeded
// generator and kept in the save; the friends are computer players of resources/data/
// LocalFriends.json with pictures the game draws. Each invitation is accepted by the next friend
// not yet invited. Events are written to the log at debug level and kept for tests.
#include "online/SocialNetwork.h"

#include "engine/EngineContext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalSocialNetwork : public SocialNetwork {
public:
    // Real seconds the network takes to answer a sign-in.
    static constexpr double ANSWER_SECONDS = 0.3;
    static constexpr const char* SETTING_LOGIN = "socialLogin";
    // The name the network gives the player (default: "Pilot" and the id's first four characters).
    static constexpr const char* SETTING_NAME = "socialName";
    static constexpr const char* PREF_ID = "LocalSocialId";
    static constexpr const char* PREF_SIGNED_IN = "LocalSocialSignedIn";
    static constexpr const char* PREF_INVITED = "LocalSocialInvited";
    static constexpr const char* FRIENDS_FILE = "LocalFriends";
    // The pictures the game draws for the network's users: PICTURE_PREFIX + 1..PICTURES.
    static constexpr const char* PICTURE_PREFIX = "avatar_";
    static constexpr int PICTURES = 8;

    static LocalSocialNetwork& Instance();
    static std::optional<bool> ParseOutcome(std::string_view text);

    // The outcome set here (tests), else the setting (fail when it is missing or unknown).
    bool LoginSucceeds() const;
    void SetOutcome(std::optional<bool> succeeds) { outcome_ = succeeds; }

    void LogIn(std::function<void(bool success)> done) override;
    bool IsLoggedIn() const override;
    SocialUser Me() const override;
    std::vector<SocialUser> Friends() const override;
    void InviteFriends() override;
    int InvitedFriends() const override;
    std::string PictureOf(const std::string& userId) const override;
    void AppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) override;
    void AttributionEvent(const std::string& name) override;
    void PurchaseEvent(float price, const std::string& currencyCode, const std::string& sku, const std::string& description) override;

    // Signs out (the next sign-in asks again).
    void LogOut();
    // Answers what is due; runs once per frame.
    void Tick();
    const std::vector<SocialEvent>& SentEvents() const { return events_; }
    // The network's computer players, whoever is signed in (the boards hold their rows).
    const std::vector<SocialUser>& ComputerPlayers() const { return Computer(); }
    int loginsAsked = 0;

private:
    template <typename T> friend class engine::EngineState;
    LocalSocialNetwork() = default;
    void EnsureTicking();
    const std::string& PlayerId() const;
    const std::vector<SocialUser>& Computer() const;
    void Keep(SocialEvent e);

    std::optional<bool> outcome_;
    bool ticking_ = false;
    double answerAt_ = -1;
    std::vector<std::function<void(bool)>> waiting_;
    mutable std::string id_;
    mutable std::optional<std::vector<SocialUser>> friends_;
    std::vector<SocialEvent> events_;
};
