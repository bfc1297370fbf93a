/*
 * Shows a won award in a popup and grants it in the same pass. Start reads the parsed award from
 * HandleAward, turns its row numbers into pictures and names through three tables loaded with the
 * scene, raises the matching preferences and then lets HandleAward finish. ShowAward works
 * separately on the raw award strings and records whether the first one that is not empty can be
 * parsed.
 */
#include "economy/ManagerGift.h"

#include "core/LocalizationManager.h"
#include "economy/HandleAward.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"

#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

// Converts a table row to and from scene data. A missing key becomes an empty string, while a row
// that is not an object is reported and leaves the output untouched. The codecs below follow the
// same pattern.
template <> struct engine::FieldCodec<InforSet1> {
    static void Read(const Json& j, InforSet1& out, BuildContext& ctx) {
        if (!j.is_object()) return ctx.Error("expected a row of the first table");
        out._sprite = j.value("_sprite", "");
    }
    static Json Write(const InforSet1& in, WriteContext&) { return {{"_sprite", in._sprite}}; }
};
template <> struct engine::FieldCodec<InforSet2> {
    static void Read(const Json& j, InforSet2& out, BuildContext& ctx) {
        if (!j.is_object()) return ctx.Error("expected a row of the second table");
        out._sprite_boder = j.value("_sprite_boder", "");
        // The accented letter is part of the stored key. It must be spelled identically in Read,
        // in Write and in the data, or the field loads empty.
        out._sprite_Ìnor = j.value("_sprite_Ìnor", "");
        out.name = j.value("name", "");
        out.nameindex = j.value("nameindex", "");
        out.index = j.value("index", 0);
    }
    static Json Write(const InforSet2& in, WriteContext&) {
        return {{"_sprite_boder", in._sprite_boder}, {"_sprite_Ìnor", in._sprite_Ìnor}, {"name", in.name}, {"nameindex", in.nameindex}, {"index", in.index}};
    }
};
template <> struct engine::FieldCodec<InforSet3> {
    static void Read(const Json& j, InforSet3& out, BuildContext& ctx) {
        if (!j.is_object()) return ctx.Error("expected a row of the third table");
        out._sprite = j.value("_sprite", "");
        out.name = j.value("name", "");
        out.nameindex = j.value("nameindex", "");
    }
    static Json Write(const InforSet3& in, WriteContext&) { return {{"_sprite", in._sprite}, {"name", in.name}, {"nameindex", in.nameindex}}; }
};

NR_COMPONENT(ManagerGift) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("_set2", &ManagerGift::_set2)
        .Field("_set3", &ManagerGift::_set3)
        .Field("_set1", &ManagerGift::_set1)
        .Field("Tit", &ManagerGift::Tit)
        .Field("data1", &ManagerGift::data1)
        .Field("sprite1", &ManagerGift::sprite1)
        .Field("khung", &ManagerGift::khung)
        .Field("nhan", &ManagerGift::nhan)
        .Field("Ten", &ManagerGift::Ten)
        .Field("anh", &ManagerGift::anh)
        .Field("Ten_set3", &ManagerGift::Ten_set3)
        .Field("btnOk", &ManagerGift::btnOk);
}

// Registers no fields: the component takes its input from GAMESTATE in Start.
NR_COMPONENT(ShowAward) {}

namespace {
// Switches the image on as well, because Start hides the icons first. The native size is taken
// from the sprite, so it must be set after it.
void ShowImage(const Ref<Image>& ref, const std::string& sprite) {
    Image* img = ref.Get();
    if (!img) return;
    img->object()->SetActive(true);
    img->sprite = sprite;
    img->SetNativeSize();
}
// Only ever raises a stored number: 3 stays 3 when 2 is offered, and 1 becomes 2. A row without a
// key stores nothing.
void RaiseTo(const std::string& key, int value) {
    if (key.empty()) return;
    if (Prefs::GetInt(key, 0) < value) Prefs::SetInt(key, value);
}
} // namespace

// Translates the name only if the table has it as a key; otherwise the text is shown as it is.
std::string ManagerGift::NameText(const std::string& name) {
    Localization::LocalizationManager* loc = Localization::LocalizationManager::Instance();
    if (loc && loc->localizedText.count(name)) return loc->GetLocalizedValue(name);
    return name;
}

void ManagerGift::Show() {
    // The base name is needed because the static Show of this class hides the inherited one.
    // Without an instance nothing happens.
    if (ManagerGift* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void ManagerGift::Start() {
    // Start also grants the award, so a second call must not get past this point.
    if (started_) return;
    started_ = true;
    if (Button* b = btnOk.Get()) b->onClick.AddListener([this] { Hide(); }, this);
    SoundManager::Instance()->PlayMusic(GAMESTATE::MUSIC_MENU1, true);
    if (Text* t = Tit.Get()) t->SetText(NameText(HandleAward::Tit));
    // All icons go off first, so slots the award does not fill stay hidden.
    for (size_t i = 0; i < sprite1.size(); ++i)
        if (Image* img = sprite1[i].Get()) img->object()->SetActive(false);
    for (size_t i = 0; i < 3 && i < HandleAward::ID_Set1.size(); ++i) {
        const Infor1& e = HandleAward::ID_Set1[i];
        // Ids count from 1, so id 1 is row 0 of the table. An id outside the table leaves the icon
        // hidden, but its count is still written and the entry recorded.
        if (e.id >= 1 && e.id <= static_cast<int>(_set1.size()) && i < sprite1.size())
            ShowImage(sprite1[i], _set1[static_cast<size_t>(e.id - 1)]._sprite);
        if (i < data1.size())
            if (Text* t = data1[i].Get()) t->SetText(std::to_string(e.data));
        indexset1s[i] = {e.id, e.data};
    }
    int second = HandleAward::ID_Set2;
    // 0 means the award has no second set; number 2 reads row 1. A number past the end of the
    // table is logged and skipped, and the rest of the award goes on.
    if (second > 0 && second <= static_cast<int>(_set2.size())) {
        const InforSet2& row = _set2[static_cast<size_t>(second - 1)];
        ShowImage(khung, row._sprite_boder);
        ShowImage(nhan, row._sprite_Ìnor);
        if (Text* t = Ten.Get()) t->SetText(NameText(row.name));
        RaiseTo(row.nameindex, row.index);
    } else if (second > 0) {
        Log::Error("award: the second set names row {} of {}; it is left out", second, _set2.size());
    }
    int third = HandleAward::ID_Set3;
    if (third > 0 && third <= static_cast<int>(_set3.size())) {
        const InforSet3& row = _set3[static_cast<size_t>(third - 1)];
        ShowImage(anh, row._sprite);
        if (Text* t = Ten_set3.Get()) t->SetText(NameText(row.name));
        // The third table has no level of its own, so owning the item is stored as 1.
        RaiseTo(row.nameindex, 1);
    } else if (third > 0) {
        Log::Error("award: the third set names row {} of {}; it is left out", third, _set3.size());
    }
    // Runs after both other sets have raised their preferences. Done has to stay last, after all
    // the writes of this award.
    HandleAward::HandleSet1Final();
    // Granted whole, in one step of the save.
    HandleAward::Done();
}

// ------------------------------------------------------------------------------------------ ShowAward

void ShowAward::Start() {
    // The checks below read these members, so they give a meaningful answer only after Start has
    // run.
    a = GAMESTATE::award.Set1;
    b = GAMESTATE::award.Set2;
    c = GAMESTATE::award.Set3;
}

// Looks for the first set that has content. An empty set passes on to the next, while a filled one
// ends the search, so one call updates at most one of the three flags.
void ShowAward::CheckSet1() {
    if (a.empty()) return CheckSet2();
    set1Read = HandleAward::ParseSet1(a).has_value();
}

void ShowAward::CheckSet2() {
    if (b.empty()) return CheckSet3();
    set2Read = HandleAward::ParseData(b, HandleAward::SET2_ROWS, "award set 2").has_value();
}

// End of the chain: when all three sets are empty, no flag is changed.
void ShowAward::CheckSet3() {
    if (c.empty()) return;
    set3Read = HandleAward::ParseData(c, HandleAward::SET3_ROWS, "award set 3").has_value();
}
