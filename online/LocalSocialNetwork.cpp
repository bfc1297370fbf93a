/*
 * Answers sign-ins on this machine: LogIn queues a callback, Tick settles the queue once the delay
 * is over, and the result goes to Prefs, where IsLoggedIn reads it back. Instance() registers the
 * tick, so callers should reach the object through it. The player's id and the friend list are
 * built on first need and then cached in the object, while the sign-in state and the invitation
 * count are read from Prefs at each call. Me, Friends and InviteFriends need a signed-in player;
 * PictureOf and the event calls do not.
 */
#include "online/LocalSocialNetwork.h"

#include "core/GameSettings.h"
#include "core/StringUtils.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fmt/format.h>

using engine::Json;
using engine::Prefs;

namespace {
// Made afresh with every engine context, as the network's SDK would be for a new start.
engine::EngineState<LocalSocialNetwork> network;

// The map iterates in key order, so a purchase is logged as "currency=..., description=...,
// sku=..." whatever order the caller wrote.
std::string Parameters(const std::map<std::string, std::string>& parameters) {
    std::string out;
    for (const auto& [k, v] : parameters) out += fmt::format("{}{}={}", out.empty() ? "" : ", ", k, v);
    return out;
}
} // namespace

LocalSocialNetwork& LocalSocialNetwork::Instance() {
    LocalSocialNetwork& n = network.get();
    n.EnsureTicking();
    return n;
}

// A new engine context brings a new object with ticking_ false, so its system is added again. The
// lambda captures nothing and looks the object up each frame, which keeps it from holding a
// pointer to an older one.
void LocalSocialNetwork::EnsureTicking() {
    if (ticking_) return;
    ticking_ = true;
    engine::World::Instance().AddSystem(engine::FramePhase::Input, "social", [] { Instance().Tick(); });
}

// Case, spaces, digits and punctuation are dropped before the comparison, so " Success!" reads as
// true and "FAILED" as false. Text with no known word gives nullopt, which leaves the decision to
// the caller.
std::optional<bool> LocalSocialNetwork::ParseOutcome(std::string_view text) {
    std::string t;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "success" || t == "succeed" || t == "ok") return true;
    if (t == "fail" || t == "failed" || t == "error" || t == "cancel") return false;
    return std::nullopt;
}

bool LocalSocialNetwork::LoginSucceeds() const {
    if (outcome_) return *outcome_;
    std::string text = GameSettings::Get(SETTING_LOGIN);
    if (auto parsed = ParseOutcome(text)) return *parsed;
    engine::Log::ErrorOnce((text.empty() ? std::string("socialLogin is not set") : "socialLogin '" + text + "' is not known") +
                           "; it must be success or fail: every sign-in fails");
    return false;
}

void LocalSocialNetwork::LogIn(std::function<void(bool)> done) {
    ++loginsAsked;
    waiting_.push_back(std::move(done));
    if (answerAt_ < 0) answerAt_ = engine::Time::RealTime() + ANSWER_SECONDS;
}

void LocalSocialNetwork::Tick() {
    // A negative answerAt_ means nothing is pending. The tiny margin lets a frame that lands on
    // the deadline count despite floating-point rounding.
    if (answerAt_ < 0 || engine::Time::RealTime() + 1e-9 < answerAt_) return;
    // Cleared before the callbacks run, so that a LogIn made from one of them sets a fresh
    // deadline; the result is stored before them too, so they already see the new sign-in state.
    answerAt_ = -1;
    bool ok = LoginSucceeds();
    Prefs::SetInt(PREF_SIGNED_IN, ok ? 1 : 0);
    if (ok) engine::Log::Info("social: signed in as {}", PlayerId());
    else engine::Log::Warn("social: the sign-in failed");
    // A callback may ask again: that is a new sign-in.
    std::vector<std::function<void(bool)>> answered;
    // The callbacks run from a separate vector, because a push onto waiting_ during the loop could
    // invalidate its iterators.
    answered.swap(waiting_);
    for (auto& done : answered)
        if (done) done(ok);
}

void LocalSocialNetwork::LogOut() { Prefs::SetInt(PREF_SIGNED_IN, 0); }

bool LocalSocialNetwork::IsLoggedIn() const { return Prefs::GetInt(PREF_SIGNED_IN, 0) == 1; }

// The stored id is checked only while id_ is empty, then served from memory. A valid id has 16
// characters: "local" and 11 from the generator's alphabet.
const std::string& LocalSocialNetwork::PlayerId() const {
    if (id_.empty()) {
        id_ = Prefs::GetString(PREF_ID, "");
        // Letters and digits of the generator's alphabet only: anything else is not one we made.
        bool ours = id_.size() == 16 && id_.rfind("local", 0) == 0 &&
                    std::all_of(id_.begin() + 5, id_.end(), [](char c) { return std::strchr(StringUtils::ALPHABET, c) != nullptr; });
        if (!ours) {
            if (!id_.empty()) engine::Log::Error("social: the stored local id '{}' is not one of ours; a new one is made", id_);
            id_ = "local" + StringUtils::RandomString(11);
            Prefs::SetString(PREF_ID, id_);
        }
    }
    return id_;
}

SocialUser LocalSocialNetwork::Me() const {
    if (!IsLoggedIn()) return {};
    SocialUser me;
    me.id = PlayerId();
    me.name = GameSettings::Get(SETTING_NAME);
    // Skips the five letters of "local", so the id "localAB12..." gives "Pilot AB12".
    if (me.name.empty()) me.name = "Pilot " + me.id.substr(5, 4);
    me.picture = PictureOf(me.id);
    return me;
}

const std::vector<SocialUser>& LocalSocialNetwork::Computer() const {
    if (friends_) return *friends_;
    // The list exists from here on even if the file proves unusable, so a failed load leaves an
    // empty list and is not tried again.
    friends_.emplace();
    const Json* root = engine::Resources::LoadJson(FRIENDS_FILE);
    if (!root || !root->is_object() || !root->contains("friends") || !(*root)["friends"].is_array()) {
        engine::Log::Error("social: data/{}.json holds no list of friends; the player has none", FRIENDS_FILE);
        return *friends_;
    }
    const Json& list = (*root)["friends"];
    for (size_t i = 0; i < list.size(); ++i) {
        SocialUser u;
        bool ok = engine::ReadChecked(std::string("data/") + FRIENDS_FILE + ".json", *root, [&] {
            const Json& j = list[i];
            if (!j.is_object()) throw engine::DataError(j, "", "a friend is an object");
            u.id = engine::data::Require<std::string>(j, "id");
            u.name = engine::data::Require<std::string>(j, "name");
            // Numbers out of range are pulled into it rather than rejected: level 90 becomes 68,
            // and negative stars or waves become 0. Only a missing or empty id or name, or a wrong
            // type, costs the entry.
            u.level = std::clamp(engine::data::Get<int>(j, "level", 1), 1, 68);
            u.stars = std::max(0, engine::data::Get<int>(j, "stars", 0));
            u.bestWave = std::max(0, engine::data::Get<int>(j, "wave", 0));
            if (u.id.empty() || u.name.empty()) throw engine::DataError(j, "id", "a friend has an id and a name");
        });
        if (!ok) {
            engine::Log::Error("social: friend {} of data/{}.json is left out", i, FRIENDS_FILE);
            continue;
        }
        // Counts the friends kept so far, not the index in the file, so a left-out entry makes no
        // gap. The first gets picture 1, the eighth 8, the ninth 1 again.
        u.picture = fmt::format("{}{}", PICTURE_PREFIX, friends_->size() % PICTURES + 1);
        friends_->push_back(std::move(u));
    }
    return *friends_;
}

std::vector<SocialUser> LocalSocialNetwork::Friends() const {
    if (!IsLoggedIn()) return {};
    return Computer();
}

void LocalSocialNetwork::InviteFriends() {
    if (!IsLoggedIn()) {
        engine::Log::Warn("social: an invitation needs a signed-in player");
        return;
    }
    int invited = InvitedFriends();
    // The count doubles as the index of the next friend to accept, so it must stay below the
    // list's size here.
    if (invited >= static_cast<int>(Computer().size())) return;
    Prefs::SetInt(PREF_INVITED, invited + 1);
    engine::Log::Debug("social: {} accepted the invitation", Computer()[static_cast<size_t>(invited)].name);
}

int LocalSocialNetwork::InvitedFriends() const {
    // The saved count may exceed a friend list that has since become shorter: 12 saved with 9
    // friends reads as 9.
    return std::clamp(Prefs::GetInt(PREF_INVITED, 0), 0, static_cast<int>(Computer().size()));
}

std::string LocalSocialNetwork::PictureOf(const std::string& userId) const {
    if (userId.empty()) return "";
    if (userId == PlayerId()) return fmt::format("{}{}", PICTURE_PREFIX, 1);
    for (const SocialUser& u : Computer())
        if (u.id == userId) return u.picture;
    return "";
}

void LocalSocialNetwork::Keep(SocialEvent e) {
    // Indexed by the event's kind, so the order must follow SocialEvent::Kind.
    static constexpr const char* KINDS[] = {"app", "attribution", "purchase"};
    engine::Log::Debug("social {} event {} {} {}", KINDS[static_cast<int>(e.kind)], e.name, e.value, Parameters(e.parameters));
    events_.push_back(std::move(e));
}

void LocalSocialNetwork::AppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) {
    Keep({SocialEvent::Kind::App, name, value, parameters});
}

void LocalSocialNetwork::AttributionEvent(const std::string& name) { Keep({SocialEvent::Kind::Attribution, name, 0, {}}); }

void LocalSocialNetwork::PurchaseEvent(float price, const std::string& currencyCode, const std::string& sku, const std::string& description) {
    Keep({SocialEvent::Kind::Purchase, "purchase", price, {{"currency", currencyCode}, {"sku", sku}, {"description", description}}});
}
