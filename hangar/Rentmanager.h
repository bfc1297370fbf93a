#pragma once
// Ship rentals belong to the hangar, which this version does not have yet.
class Rentmanager {
public:
    // The number (1..10) of the ship rented for the running versus match, or 0 when none is.
    static int RentedShipInMatch();
};
