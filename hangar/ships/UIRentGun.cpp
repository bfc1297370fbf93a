/*
 * Fills the rent popup from Rentmanager's current offer and sells the offered ship for an hour or
 * a day against crystals. Start copies the offer's number and both prices into members. Rent1h and
 * Rent1d pick one of those prices and pass the matching duration to Button_Rent. That method
 * checks the offer and the balance, asks for confirmation, and on a yes rents first and charges
 * second.
 */
#include "hangar/ships/UIRentGun.h"

#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "hangar/Rentmanager.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"

#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using hangar::SetLabel;

// Converts one rentable-ship entry from and to JSON. A value that is not an object is reported
// through the context and leaves the entry unchanged; an absent key reads as an empty string.
template <> struct engine::FieldCodec<Full_RentPack> {
    static void Read(const Json& j, Full_RentPack& out, BuildContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expected a rentable ship");
            return;
        }
        out._name = j.value("_name", "");
        out._reference = j.value("_reference", "");
        out._avatar = j.value("_avatar", "");
    }
    static Json Write(const Full_RentPack& in, WriteContext&) {
        return {{"_name", in._name}, {"_reference", in._reference}, {"_avatar", in._avatar}};
    }
};

NR_COMPONENT(UIRentGun) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("_full_rentpack", &UIRentGun::_full_rentpack)
        .Field("_btnClose", &UIRentGun::_btnClose)
        .Field("_btnRent1h", &UIRentGun::_btnRent1h)
        .Field("_btnRent1d", &UIRentGun::_btnRent1d)
        .Field("_avatar", &UIRentGun::_avatar)
        .Field("_price1", &UIRentGun::_price1)
        .Field("_price2", &UIRentGun::_price2)
        .Field("_name", &UIRentGun::_name)
        .Method("Rent1h", &UIRentGun::Rent1h)
        .Method("Rent1d", &UIRentGun::Rent1d);
}

void UIRentGun::Show() {
    // The base class has to be named in the call, because the static Show() of this class hides
    // the inherited one that takes arguments.
    if (UIRentGun* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIRentGun::Start() {
    if (Button* b = _btnClose.Get()) b->onClick.AddListener([this] { Hide(); }, this);
    OnClick(_btnRent1h, this, &UIRentGun::Rent1h);
    OnClick(_btnRent1d, this, &UIRentGun::Rent1d);
    Rentmanager* keeper = Rentmanager::Instance();
    const std::optional<Mini_RentPack>& offer = keeper->_current_minirent;
    // Offers count from 1 and the list from 0, so _id 2 shows _full_rentpack[1]. With no offer,
    // the number and both prices become 0.
    id = offer ? offer->_id : 0;
    // An empty record (no offer yet) names entry 0: there is nothing to show or rent.
    if (id >= 1 && id <= static_cast<int>(_full_rentpack.size())) {
        const Full_RentPack& ship = _full_rentpack[static_cast<size_t>(id - 1)];
        if (Image* picture = _avatar.Get()) picture->sprite = ship._avatar;
        SetLabel(_name, ship._name);
    } else {
        Log::Warn("rent popup: no offer to show (entry {})", id);
    }
    _crystal_rent_1d = offer ? offer->_price2 : 0;
    _crystal_rent_1h = offer ? offer->_price1 : 0;
    SetLabel(_price1, std::to_string(_crystal_rent_1h));
    SetLabel(_price2, std::to_string(_crystal_rent_1d));
}

void UIRentGun::Rent1h() {
    // Button_Rent takes its price from this member and not from an argument, so it has to be set
    // before the call.
    _current_crystal_rent = _crystal_rent_1h;
    Button_Rent(Rentmanager::HOUR);
}

void UIRentGun::Rent1d() {
    _current_crystal_rent = _crystal_rent_1d;
    Button_Rent(Rentmanager::DAY);
}

void UIRentGun::InApp() { DialogInapp::Show(3, false); }

void UIRentGun::ShowDialog(const std::string& mes, std::function<void()> YesAction) {
    DialogConfirm::Instance()->Show(mes, std::move(YesAction), nullptr, "");
}

void UIRentGun::Button_Rent(int seconds) {
    PlayClickSound();
    Rentmanager* keeper = Rentmanager::Instance();
    // The offer is looked up again at the click, not taken from what Start copied, and a click
    // without a valid offer ends here silently.
    if (!keeper->_current_minirent || !keeper->_current_minirent->Valid() || id < 1) return;
    if (!GoldInapp::CheckCrystal(_current_crystal_rent)) {
        ShowDialog(Localized("msg_not_enough_crystal"), [this] { InApp(); });
        return;
    }
    int price = _current_crystal_rent;
    // The answer comes later, so the callback keeps its own copy of the price and a Ref to the
    // popup. If the popup is gone by then, the rental and the charge still go through, and just
    // the hiding and the success message are skipped.
    Ref<UIRentGun> self(this);
    // The balance is tested a second time on a yes, since crystals may have been spent while the
    // question was open.
    ShowDialog("Are you sure you want to Rent this spaceship ?", [self, price, seconds] {
        // Only a rental that was granted is paid for.
        if (!GoldInapp::CheckCrystal(price) || !Rentmanager::Instance()->Action_Rent(seconds)) return;
        GoldInapp::UpdateCrystal(-price, SpendCrystal::Rent);
        if (UIRentGun* popup = self.Get()) popup->Hide([] { DialogConfirm::Instance()->Show(Localized("txt_success"), nullptr, nullptr, ""); });
    });
}
