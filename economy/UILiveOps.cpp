/*
 * Presents the rental manager's current offer and sells it for crystals. Start copies the offer's
 * price, key and number into the popup and looks up its name and picture; BuyLiveOps later works
 * from those copies. A purchase goes through a confirmation dialog, so its conditions are tested
 * once before the question and again when the answer arrives. The offer's key in Prefs, set to 1,
 * is the record that it has been bought.
 */
#include "economy/UILiveOps.h"

#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "hangar/Rentmanager.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"

#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

template <> struct engine::FieldCodec<FullLiveOps> {
    static void Read(const Json& j, FullLiveOps& out, BuildContext& ctx) {
        // Anything but an object is reported through the context and leaves the entry as it was.
        // Inside an object, an absent key reads as an empty string.
        if (!j.is_object()) {
            ctx.Error("expected an offer's name and picture");
            return;
        }
        out._name = j.value("_name", "");
        out._avatar = j.value("_avatar", "");
    }
    static Json Write(const FullLiveOps& in, WriteContext&) { return {{"_name", in._name}, {"_avatar", in._avatar}}; }
};

NR_COMPONENT(UILiveOps) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("price", &UILiveOps::price)
        .Field("avatar", &UILiveOps::avatar)
        .Field("name", &UILiveOps::name)
        .Field("btnClose", &UILiveOps::btnClose)
        .Field("listLiveOps", &UILiveOps::listLiveOps)
        .Method("BuyLiveOps", &UILiveOps::BuyLiveOps)
        .Method("InApp", &UILiveOps::InApp);
}

void UILiveOps::Show() {
    if (UILiveOps* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

// The started_ flag keeps a repeated call from adding the close listener twice or reading the
// offer again.
void UILiveOps::Start() {
    if (started_) return;
    started_ = true;
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { Hide(); }, this);
    const LiveOps& offer = Rentmanager::Instance()->currentLiveOps;
    _price = offer.price;
    reference = offer.reference;
    id = offer.id;
    // Offer numbers count from 1 while the list counts from 0: offer 3 uses listLiveOps[2]. The
    // range test comes before the lookup, so number 0 or one past the list closes the popup
    // instead of indexing outside it.
    if (id < 1 || id > static_cast<int>(listLiveOps.size())) {
        Log::Error("live ops: offer {} has no name or picture here; it is not shown", id);
        Hide();
        return;
    }
    const FullLiveOps& look = listLiveOps[static_cast<size_t>(id - 1)];
    if (Text* t = name.Get()) t->SetText(look._name);
    if (Image* i = avatar.Get()) i->sprite = look._avatar;
}

void UILiveOps::ShowDialog(const std::string& mes, std::function<void()> YesAction) {
    DialogConfirm::Instance()->Show(mes, std::move(YesAction), nullptr, "");
}

void UILiveOps::InApp() { DialogInapp::Show(DialogInapp::CRYSTALS, false); }

void UILiveOps::BuyLiveOps() {
    // The key is where the purchase is recorded, so an empty one cannot be sold. A price of zero
    // or less is refused too: the payment passes the negated price, and -5 would arrive as +5.
    if (reference.empty() || _price <= 0) return;
    if (!GoldInapp::CheckCrystal(_price)) {
        // Captures nothing and looks the popup up when the player answers, so the crystal tab
        // opens even if the offer has gone by then.
        ShowDialog(Localized("msg_not_enough_crystal"), [] {
            if (UILiveOps* popup = Existing()) popup->InApp();
            else DialogInapp::Show(DialogInapp::CRYSTALS, false);
        });
        return;
    }
    // The confirmation can outlive this popup. Holding a Ref and testing it in the callback avoids
    // using a dead this pointer.
    Ref<UILiveOps> self(this);
    ShowDialog(Localized("txt_rent_buy"), [self] {
        UILiveOps* popup = self.Get();
        // Asked twice, paid once: the offer is gone once bought.
        if (!popup || Prefs::GetInt(popup->reference, 0) == 1 || !GoldInapp::CheckCrystal(popup->_price)) return;
        GoldInapp::UpdateCrystal(-popup->_price, SpendCrystal::LiveOps);
        Prefs::SetInt(popup->reference, 1);
        GAMESTATE::hasLiveOps = false;
        popup->Hide([] { DialogConfirm::Instance()->Show(Localized("txt_success"), nullptr, nullptr, ""); });
    });
}
