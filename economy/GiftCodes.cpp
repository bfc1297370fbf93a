/*
 * Looks a typed gift code up in the settings file and, on a match, passes its reward through the
 * same path as a server award. Find parses the file on each call, Parse drops entries that break a
 * rule, and checkcode then tests the code's mark in Prefs, calls HandleAward::Handle, sets the
 * mark and opens the gift screen. A code without a match starts OnlineCheck instead. Between
 * presses the popup's state lives in two flags: action lets a press through, IsEr turns the next
 * press into a close.
 */
#include "economy/GiftCodes.h"

#include "core/UIWating.h"
#include "economy/HandleAward.h"
#include "economy/ManagerGift.h"
#include "screens/ScreenText.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

using namespace engine;

NR_COMPONENT(UIDialogGiftCode) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnClose", &UIDialogGiftCode::btnClose)
        .Field("TextEr", &UIDialogGiftCode::TextEr)
        .Field("FillText", &UIDialogGiftCode::FillText)
        .Field("_InputFiled", &UIDialogGiftCode::_InputFiled)
        .Method("checkcode", &UIDialogGiftCode::checkcode);
}

NR_COMPONENT(UIFirstOpenGiftCode) {
    type.Base<LumoraAPI::BasePopup>()
        .Method("ClickClose", &UIFirstOpenGiftCode::ClickClose)
        .Method("GiftCode", &UIFirstOpenGiftCode::GiftCode)
        .Method("ClickFanpage", &UIFirstOpenGiftCode::ClickFanpage);
}

namespace {
// Length is counted in bytes and an underscore passes too. The cast to unsigned char matters
// because isalnum is undefined for negative values, which a plain char can hold for non-ASCII
// bytes.
bool PlainText(const std::string& s, size_t max) {
    return !s.empty() && s.size() <= max &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}
} // namespace

// A file that can't be parsed or has the wrong shape yields an empty list, while a bad entry costs
// just itself: the entries around it are still read.
std::vector<GiftCodes::Code> GiftCodes::Parse(const std::string& text, const std::string& file) {
    std::vector<Code> codes;
    std::optional<Json> root = Resources::ParseJson(text, file);
    if (!root) return codes;
    if (!root->is_object() || !root->contains("codes") || !(*root)["codes"].is_array()) {
        Log::Error("{}: the gift codes are an object with a list 'codes'", file);
        return codes;
    }
    for (const Json& j : (*root)["codes"]) {
        Code c;
        // A DataError thrown inside the lambda leaves ok false, so c may be half filled here and
        // must not be used unless ok is true.
        bool ok = ReadChecked(file, *root, [&] {
            c.code = data::Require<std::string>(j, "code");
            if (!PlainText(c.code, 32)) throw DataError(j, "code", "a code is 1 to 32 letters and digits");
            c.title = data::Get(j, "title", "btn_gift_code");
            // Without a mark of its own, code AB12 is marked under GiftCode_AB12. Changing this
            // key in the file later makes a redeemed code look new to existing saves.
            c.redeemedKey = data::Get(j, "redeemedKey", "GiftCode_" + c.code);
            // The mark of a code is a key of its own: it can never overwrite the player's other state.
            if (!PlainText(c.redeemedKey, 40) || (c.redeemedKey != "FirtTimeGiftCode" && c.redeemedKey.rfind("GiftCode_", 0) != 0))
                throw DataError(j, "redeemedKey", "a code's mark is \"FirtTimeGiftCode\" or starts with \"GiftCode_\"");
            if (!j.contains("reward") || !j["reward"].is_object()) throw DataError(j, "reward", "expected the award's first set");
            // Kept as text because Award carries its sets as text and ParseSet1 reads them in that
            // form.
            c.reward = j["reward"].dump();
        });
        // A code's gift is checked as an award's is.
        if (ok && !HandleAward::ParseSet1(c.reward)) ok = false;
        // The comparison is with accepted codes. If the first of two equal codes was dropped for a
        // bad reward, the second can still get in.
        if (ok && std::any_of(codes.begin(), codes.end(), [&](const Code& other) { return other.code == c.code; })) {
            Log::Error("{}: code '{}' is listed twice; the first one counts", file, c.code);
            ok = false;
        }
        if (ok) codes.push_back(std::move(c));
        else Log::Error("{}: a gift code is left out", file);
    }
    return codes;
}

// An empty text matches nothing, since Parse refuses empty codes.
std::optional<GiftCodes::Code> GiftCodes::Find(const std::string& typed) {
    std::optional<std::string> text = Resources::LoadText(FILE);
    if (!text) return std::nullopt;
    for (Code& c : Parse(*text, std::string("data/") + FILE + ".json"))
        if (c.code == typed) return c;
    return std::nullopt;
}

// A missing key reads as 0, so a code without a mark counts as not redeemed.
bool GiftCodes::Redeemed(const Code& code) { return Prefs::GetInt(code.redeemedKey, 0) != 0; }

// ------------------------------------------------------------------------------------------ the popup

void UIDialogGiftCode::Show() {
    // The call is qualified because this class's static Show hides the base's Show.
    if (UIDialogGiftCode* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIDialogGiftCode::Start() {
    if (SceneObject* hint = FillText.Get()) hint->SetActive(true);
    if (SceneObject* error = TextEr.Get()) error->SetActive(false);
    IsEr = false;
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { Hide(); }, this);
}

// Swaps the hint for the message, then sets both flags: IsEr makes the next press close the popup,
// and action must be true again for that press to get through.
void UIDialogGiftCode::ShowError(const std::string& key) {
    if (SceneObject* hint = FillText.Get()) hint->SetActive(false);
    if (SceneObject* error = TextEr.Get()) {
        error->SetActive(true);
        if (Text* t = error->GetComponent<Text>()) t->SetText(Localized(key));
    }
    IsEr = true;
    action = true;
}

void UIDialogGiftCode::checkcode() {
    // Presses made while the online check is waiting stop here, as action stays false until
    // OnlineCheck ends.
    if (!action) return;
    action = false;
    if (IsEr) {
        action = true;
        Hide();
        return;
    }
    std::string typed = _InputFiled ? _InputFiled->text : std::string();
    // Spaces around a pasted code do not count; its capitals do.
    typed.erase(0, typed.find_first_not_of(" \t\r\n"));
    // For a text of spaces alone the line above has already erased everything; npos + 1 then wraps
    // to 0, and erase(0) is valid on an empty string.
    typed.erase(typed.find_last_not_of(" \t\r\n") + 1);
    std::optional<GiftCodes::Code> code = GiftCodes::Find(typed);
    if (!code) {
        if (UIWating* waiting = UIWating::Instance()) waiting->Show();
        StartRoutine(OnlineCheck());
        return;
    }
    // Tested before Handle, because Handle applies progress at once and a used code must change
    // nothing.
    if (GiftCodes::Redeemed(*code)) {
        Log::Info("Callback false");
        ShowError("msg_gift_code_used");
        return;
    }
    // A gift code carries just the first set; the two empty objects parse to row 0, no special
    // item.
    Award gift{code->title, code->reward, "{}", "{}"};
    // On refusal the mark has not been set, so the code stays unredeemed.
    if (!HandleAward::Handle(gift)) {
        ShowError("msg_gift_code_invalid");
        return;
    }
    // Redeemed in the same step as the gift is kept for the gift screen.
    Prefs::SetInt(code->redeemedKey, 1);
    action = true;
    // The gift screen is opened from Hide's callback rather than directly.
    Hide([] { ManagerGift::Show(); });
}

Routine UIDialogGiftCode::OnlineCheck() {
    co_await WaitRealtime(CHECK_SECONDS);
    // The online service is not part of this game: every code it is asked about is not valid.
    if (UIWating* waiting = UIWating::Existing()) waiting->Hide(Localized("msg_gift_code_invalid"), nullptr, "");
    action = true;
}

void UIFirstOpenGiftCode::Show() {
    if (UIFirstOpenGiftCode* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}
