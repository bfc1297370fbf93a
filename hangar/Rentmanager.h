#pragma once
// Ship rentals. The hangar that rents ships out is not in this version yet.
class Rentmanager {
public:
    // The number (1..10) of the ship rented for the running versus match, or 0 when none is.
    static int RentedShipInMatch();
};
