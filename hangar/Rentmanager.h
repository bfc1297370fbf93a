#pragma once
// Ship rentals: a ship the player does not own, rented for crystals for an hour or a day, counts as
// owned at limit 3 and power 7 until the rental runs out on the trusted clock, across restarts and
// while the game is closed. The keeper holds the current offer and the running rental.
#include "core/Singleton.h"

#include "engine/DateTime.h"
#include "engine/StaticReset.h"

#include <optional>
#include <string>

// A rental offer, and the rental it became ("INFOR_RENT_PACK" holds it as JSON).
struct Mini_RentPack {
    int _id = 0;             // the ship's display entry, from 1
    int index = 0;           // the ship number
    std::string _reference;  // the ship's owned-flag key
    int _price1 = 0;         // crystals for an hour
    int _price2 = 0;         // crystals for a day
    // Whether the player got the ship for good while renting it: the end then takes nothing back.
    bool _kept = false;

    std::string ToJson() const;
    // Nothing for text that is no such record.
    static std::optional<Mini_RentPack> FromJson(const std::string& text);
    // An offer may only name a ship 1..10 by that ship's own owned-flag key, and a display entry.
    bool Valid() const;
};

// A live-ops offer: its number (1-based, its name and picture in the offer popup), the key set to
// 1 when it is bought, the key of the ship it asks for, and its price in crystals. An empty record
// is no offer.
struct LiveOps {
    int id = 0;
    std::string reference;
    std::string referenceShip;
    int price = 0;
};

class Rentmanager : public TSingleton<Rentmanager> {
public:
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 86400;
    static constexpr int RENT_LIMIT = 3;
    static constexpr int RENT_POWER = 7;

    // A rental is counting down, and the time it has left.
    static inline bool _is_count_time = false;
    static inline engine::TimeSpan _time_remaing;
    static inline engine::StaticReset statics_{_is_count_time, _time_remaing};

    engine::DateTime _S_time_remaing;
    std::optional<Mini_RentPack> _current_minirent = Mini_RentPack{};
    int a = 0;
    LiveOps currentLiveOps;

    // The number (1..10) of the ship being rented, or 0 when none is.
    static int RentedShip();
    // The same for the running versus match, where a rented ship is left out.
    static int RentedShipInMatch();
    // Whether ship n is the player's for good (owned and not only rented).
    static bool OwnedForGood(int ship);
    // Every way of getting a ship for good tells the keeper: a rental of that ship then ends
    // without taking the ship or its levels back.
    static void ShipAcquired(int ship);

    // An offer: refused (and logged) when it is malformed, for a ship already owned, or while a
    // rental runs.
    void Handle_MiniRentPack(const Mini_RentPack& minirentpack);
    void HandleLiveOps(const LiveOps& liveops);
    // Starts the rental of the current offer for so many seconds; false, with nothing changed, when
    // there is no offer, a rental already runs or the ship is owned by now.
    bool Action_Rent(int TimeForRent);
    void Out_date();

    static engine::DateTime ReadTimestamp(const std::string& key, const engine::DateTime& defaultValue);
    static void WriteTimestamp(const std::string& key, const engine::DateTime& time);
    // The clock rentals count on: the trusted clock, never behind a moment it has already shown.
    static engine::DateTime Now();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void Restore();
    void Refresh();
};
