// The rental offer and the rental kept from it ("INFOR_RENT_PACK"): an offer taken and rented, and
// the same text found as the running rental at the next start.
#include "FuzzSetup.h"

#include "hangar/Rentmanager.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    using engine::Prefs;
    const std::string text = fuzz::Text(data, size);
    engine::World::Instance().BeginScene("Fuzz");
    if (auto offer = Mini_RentPack::FromJson(text)) {
        offer->ToJson();
        if (Rentmanager* keeper = Rentmanager::Instance()) {
            keeper->Handle_MiniRentPack(*offer);
            keeper->Action_Rent(Rentmanager::HOUR);
            for (int i = 0; i < 2; ++i) engine::World::Instance().Step();
            keeper->Out_date();
        }
    }
    fuzz::ClearWorld();
    // Found at the start as the running rental.
    Prefs::SetInt("IS_RENT", 2);
    Prefs::SetString("INFOR_RENT_PACK", text);
    Prefs::SetString("TimeForRent", "0");
    engine::World::Instance().BeginScene("Fuzz");
    Rentmanager::Instance();
    for (int i = 0; i < 2; ++i) engine::World::Instance().Step();
    fuzz::ClearWorld();
    Prefs::DeleteAll();
    Rentmanager::_is_count_time = false;
    return 0;
}
