/*
 * Carries one rental from offer to expiry, with the stored keys as the state that outlives the
 * process. Handle_MiniRentPack puts an offer into _current_minirent; Action_Rent stores the end
 * time, the record and the RENTING mark, and lends the ship through its ownership and level keys.
 * Update works out the time left from Now() and calls Out_date once it is negative. ShipAcquired
 * reaches the same end early with _kept set, and Restore picks a rental up again at start.
 * RentedShip() reads both _is_count_time and _current_minirent, so the two must stay in step.
 */
#include "hangar/Rentmanager.h"

#include "core/TimeFromToGoogle.h"
#include "hangar/IconPickUpgrade.h"
#include "hangar/UpgradeWP.h"
#include "hangar/ships/ShipCatalogue.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

using namespace engine;

NR_COMPONENT(Rentmanager) {}

namespace {
const char* const KEY_STATE = "IS_RENT";
const char* const KEY_END = "TimeForRent";
const char* const KEY_PACK = "INFOR_RENT_PACK";
// The latest moment the rental clock has shown, so that a device clock set back gains nothing.
const char* const KEY_SEEN = "RentClockSeen";
// The only KEY_STATE value that Restore acts on; an ended or dropped rental stores 0.
constexpr int RENTING = 2;
} // namespace

// _kept is written only when set; FromJson takes its absence as false.
std::string Mini_RentPack::ToJson() const {
    Json j = {{"_id", _id}, {"index", index}, {"_reference", _reference}, {"_price1", _price1}, {"_price2", _price2}};
    if (_kept) j["_kept"] = true;
    return j.dump();
}

// Parses without exceptions. A missing or mistyped field keeps its default, so a partial record
// still comes back and callers must ask Valid() before using it.
std::optional<Mini_RentPack> Mini_RentPack::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Mini_RentPack p;
    auto intOf = [&](const char* key, int& out) {
        if (j.contains(key) && j[key].is_number_integer()) out = j[key].get<int>();
    };
    intOf("_id", p._id);
    intOf("index", p.index);
    intOf("_price1", p._price1);
    intOf("_price2", p._price2);
    if (j.contains("_reference") && j["_reference"].is_string()) p._reference = j["_reference"].get<std::string>();
    if (j.contains("_kept") && j["_kept"].is_boolean()) p._kept = j["_kept"].get<bool>();
    return p;
}

// The key must be the one GetSpaceShipPrefs builds: index 9 passes with "SpaceShipNew9" and fails
// with "SpaceShip9". A default record has index 0 and fails, so Action_Rent refuses to start
// before an offer has arrived.
bool Mini_RentPack::Valid() const {
    return index >= 1 && index <= ShipCatalogue::SHIPS && _reference == UpgradeWP::GetSpaceShipPrefs(index) && _id >= 1 &&
           _price1 >= 0 && _price2 >= 0;
}

// "0" stands for no stored time, as Out_date leaves it; text that cannot be read gives the default
// too.
DateTime Rentmanager::ReadTimestamp(const std::string& key, const DateTime& defaultValue) {
    std::string text = Prefs::GetString(key, "0");
    if (text.empty() || text == "0") return defaultValue;
    auto parsed = DateTime::FromBinaryString(text);
    return parsed ? *parsed : defaultValue;
}

void Rentmanager::WriteTimestamp(const std::string& key, const DateTime& time) { Prefs::SetString(key, time.ToBinaryString()); }

// With 12:00:00 stored and the clock back at 11:00:00, this returns 12:00:00 until the clock
// passes it, so the countdown stands still instead of growing.
DateTime Rentmanager::Now() {
    DateTime now = TimeFromToGoogle::Now();
    std::optional<DateTime> seen = Prefs::HasKey(KEY_SEEN) ? DateTime::FromBinaryString(Prefs::GetString(KEY_SEEN, "")) : std::nullopt;
    if (seen && *seen > now) return *seen;
    // Stored once a second at most: the store is written at the end of every frame that changed it.
    if (!seen || (now - *seen).TotalSeconds() >= 1) WriteTimestamp(KEY_SEEN, now);
    return now;
}

int Rentmanager::RentedShip() {
    if (!_is_count_time) return 0;
    Rentmanager* keeper = Instance();
    return keeper && keeper->_current_minirent ? keeper->_current_minirent->index : 0;
}

int Rentmanager::RentedShipInMatch() { return GAMESTATE::isPvP ? RentedShip() : 0; }

// A rented ship also reads as owned in the catalogue, so the running rental has to be ruled out.
bool Rentmanager::OwnedForGood(int ship) { return ShipCatalogue::Owned(ship) && RentedShip() != ship; }

void Rentmanager::OnCreate() {
    singleton_detail::Registered(statics_);
    if (!_instance) _instance = this;
    KeepAcrossScenes(object());
}

void Rentmanager::Start() { Restore(); }

void Rentmanager::Restore() {
    if (Prefs::GetInt(KEY_STATE, 0) != RENTING) return;
    DateTime now = Now();
    std::optional<Mini_RentPack> pack = Mini_RentPack::FromJson(Prefs::GetString(KEY_PACK, ""));
    if (!pack || !pack->Valid()) {
        // The record says which keys the rental gave; without a sound one nothing is taken back.
        Log::Error("rental: the stored rental record is missing or damaged; the rental is dropped");
        Prefs::SetInt(KEY_STATE, 0);
        Prefs::DeleteKey(KEY_PACK);
        _current_minirent.reset();
        return;
    }
    // With no readable end time the default is now: zero time is left, and the rental ends as soon
    // as the clock moves on.
    _S_time_remaing = ReadTimestamp(KEY_END, now);
    _time_remaing = _S_time_remaing - now;
    _current_minirent = pack;
    _is_count_time = true;
    Log::Info("rental of ship {} ends {}, now {}", pack->index, _S_time_remaing.ToString(), now.ToString());
}

void Rentmanager::Update() {
    // Whole seconds, cut toward zero: 59.9 gives 59.
    a = static_cast<int>(std::trunc(_time_remaing.TotalSeconds()));
    if (!_is_count_time) return;
    // Tests the span worked out earlier, not a fresh one; zero still counts as running.
    if (_time_remaing < TimeSpan::Zero()) Out_date();
    else Refresh();
}

void Rentmanager::Refresh() { _time_remaing = _S_time_remaing - Now(); }

void Rentmanager::Handle_MiniRentPack(const Mini_RentPack& minirentpack) {
    if (minirentpack._reference.empty()) return;
    if (!minirentpack.Valid()) {
        Log::Warn("rental: an offer naming ship {} by '{}' (entry {}) is refused", minirentpack.index, minirentpack._reference, minirentpack._id);
        return;
    }
    // The ship being rented also counts as owned, so an offer for it stops here, without the
    // warning below.
    if (ShipCatalogue::Owned(minirentpack.index)) return;
    if (_is_count_time) {
        Log::Warn("rental: an offer for ship {} waits, ship {} is being rented", minirentpack.index, RentedShip());
        return;
    }
    GAMESTATE::has_rentpack = true;
    _current_minirent = minirentpack;
}

void Rentmanager::HandleLiveOps(const LiveOps& liveops) {
    if (Prefs::GetInt(liveops.referenceShip, 0) != 0 && Prefs::GetInt(liveops.reference, 0) != 1) {
        GAMESTATE::hasLiveOps = true;
        currentLiveOps = liveops;
    }
}

bool Rentmanager::Action_Rent(int TimeForRent) {
    if (!_current_minirent || !_current_minirent->Valid() || _is_count_time) {
        Log::Warn("rental: nothing to rent");
        return false;
    }
    // Renting a ship the player owns would take it, and its levels, back when the time is up.
    if (ShipCatalogue::Owned(_current_minirent->index)) {
        Log::Warn("rental: ship {} is owned by now; not rented", _current_minirent->index);
        return false;
    }
    Log::Info("rent");
    DateTime now = Now();
    // The end is kept as a moment, not a length, so time with the game closed counts: 3600 seconds
    // from 12:00:00 ends at 13:00:00.
    _S_time_remaing = now.AddSeconds(TimeForRent);
    WriteTimestamp(KEY_END, _S_time_remaing);
    _time_remaing = _S_time_remaing - now;
    _current_minirent->_kept = false;
    Prefs::SetString(KEY_PACK, _current_minirent->ToJson());
    Prefs::SetInt(KEY_STATE, RENTING);
    int ship = _current_minirent->index;
    ShipCatalogue::SetOwned(ship, true);
    Prefs::SetInt(ShipCatalogue::LimitKey(ship), RENT_LIMIT);
    Prefs::SetInt(ShipCatalogue::PowerKey(ship), RENT_POWER);
    // Set before the refreshes below, so that RentedShip() already names the ship.
    _is_count_time = true;
    GAMESTATE::has_rentpack = false;
    if (ItemManager* items = ItemManager::Instance()) items->UpdateCP();
    if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) {
        hangar->RefreshSelected();
        hangar->CheckRentShip(hangar->index);
    }
    return true;
}

void Rentmanager::ShipAcquired(int ship) {
    Rentmanager* keeper = _instance.Get();
    if (!keeper || !_is_count_time || !keeper->_current_minirent || keeper->_current_minirent->index != ship) return;
    // Must be set before Out_date, which otherwise clears the owned flag and both levels.
    keeper->_current_minirent->_kept = true;
    Prefs::SetString(KEY_PACK, keeper->_current_minirent->ToJson());
    keeper->Out_date();
}

void Rentmanager::Out_date() {
    Log::Info("Out_Date");
    if (_current_minirent && _current_minirent->Valid() && !_current_minirent->_kept) {
        int ship = _current_minirent->index;
        ShipCatalogue::SetOwned(ship, false);
        Prefs::SetInt(ShipCatalogue::LimitKey(ship), 0);
        Prefs::SetInt(ShipCatalogue::PowerKey(ship), 0);
    }
    // Cleared before the refreshes below, so that RentedShip() answers 0 by then.
    _is_count_time = false;
    Prefs::SetInt(KEY_STATE, 0);
    Prefs::DeleteKey(KEY_PACK);
    Prefs::SetString(KEY_END, "0");
    _current_minirent.reset();
    if (ItemManager* items = ItemManager::Instance()) items->UpdateCP();
    if (ItemManager::isInUpgrade)
        if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) {
            if (SceneObject* badge = hangar->uiRentGun.Get()) badge->SetActive(false);
            hangar->RefreshSelected();
        }
}
