#pragma once
// The social network as the game sees it: a sign-in, the player's friends and their pictures,
// invitations, and the app and install-attribution events the game reports. The local network
// (LocalSocialNetwork) is the one in use unless a test or a platform build puts another in.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SocialUser {
    // The network's id of the user; empty for nobody.
    std::string id;
    std::string name;
    // The user's picture, a sprite the game draws; empty when the user has none.
    std::string picture;
    int level = 0;
    int stars = 0;
    int bestWave = 0;
};

// One event the game reported: an app event with its value and parameters, an attribution event
// (name only) or a purchase (value = price; parameters currency, sku, description).
struct SocialEvent {
    enum class Kind { App, Attribution, Purchase };
    Kind kind = Kind::App;
    std::string name;
    float value = 0;
    std::map<std::string, std::string> parameters;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    // Asks the player to sign in; done hears once, on a later frame, whether it worked. A sign-in
    // asked for while one is on its way is answered with it.
    virtual void LogIn(std::function<void(bool success)> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    // The signed-in player (an empty id when nobody is signed in).
    virtual SocialUser Me() const = 0;
    // The player's friends on the network, while signed in.
    virtual std::vector<SocialUser> Friends() const = 0;
    // Sends the network's invitation; InvitedFriends counts the friends who accepted one.
    virtual void InviteFriends() = 0;
    virtual int InvitedFriends() const = 0;
    // The picture of a user the network knows (the player or a friend); empty otherwise.
    virtual std::string PictureOf(const std::string& userId) const = 0;

    virtual void AppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) = 0;
    virtual void AttributionEvent(const std::string& name) = 0;
    virtual void PurchaseEvent(float price, const std::string& currencyCode, const std::string& sku, const std::string& description) = 0;

    // The network in use.
    static SocialNetwork& Current();
    // Puts another network in use for this engine context (null: the local one again).
    static void Use(std::unique_ptr<SocialNetwork> network);
};
