/*
 * Takes the player's nickname, or a social sign-in instead of it, and closes once either succeeds.
 * Start fills the field from the stored name; ClickOk cuts the text, has CheckInputName judge it
 * and only then writes the preferences and the player's id. Lengths are counted on decoded code
 * points, not bytes, so accented or non-Latin names get the same limits as plain ones.
 */
#include "online/UIInputName.h"

#include "core/StringUtils.h"
#include "online/FBManager.h"
#include "online/SocialNetwork.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UIInputName) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnOk", &UIInputName::btnOk)
        .Field("btnFacebook", &UIInputName::btnFacebook)
        .Field("inputName", &UIInputName::inputName)
        .Field("txtError", &UIInputName::txtError)
        .Method("ClickOk", &UIInputName::ClickOk)
        .Method("ShowFacebook", &UIInputName::ShowFacebook);
}

void UIInputName::Show() {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_START);
    // The base is named explicitly because the static Show of this class hides the base's method
    // of that name.
    if (UIInputName* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIInputName::Start() {
    // A second run would add the listeners again, and one click would then confirm twice.
    if (started_) return;
    started_ = true;
    if (Button* b = btnOk.Get()) b->onClick.AddListener([this] { ClickOk(); }, this);
    if (Button* b = btnFacebook.Get()) b->onClick.AddListener([this] { ShowFacebook(); }, this);
    if (InputField* in = inputName.Get()) {
        in->characterLimit = MAX_CHARACTERS;
        std::string stored = Prefs::GetString(PREF_NAME, "");
        if (stored != "NoName") in->SetTextWithoutNotify(FirstCharacters(stored, MAX_CHARACTERS));
    }
    if (Text* t = txtError.Get()) t->SetText("");
}

int UIInputName::VisibleCharacters(const std::string& utf8) {
    int n = 0;
    for (char32_t cp : text::DecodeUtf8(utf8)) {
        bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        if (!control && !text::IsSpace(cp) && !text::IsInvisible(cp) && !text::IsCombining(cp)) ++n;
    }
    return n;
}

// A negative count becomes 0 before the cast; cast as it is, it would turn into a huge size and
// let the whole text through.
std::string UIInputName::FirstCharacters(const std::string& utf8, int count) {
    std::u32string cps = text::DecodeUtf8(utf8);
    if (count < 0) count = 0;
    if (cps.size() <= static_cast<size_t>(count)) return text::EncodeUtf8(cps, 0, cps.size());
    return text::EncodeUtf8(cps, 0, static_cast<size_t>(count));
}

// Empty text is tested first to get its own message. "ab c" has four characters but only three
// visible ones, so it is refused as too short.
const char* UIInputName::NameProblem(const std::string& strName) {
    if (strName.empty()) return "msg_your_name_must_enter_first";
    if (VisibleCharacters(strName) < MIN_VISIBLE) return "msg_name_have_at_least_4";
    return nullptr;
}

bool UIInputName::CheckInputName(const std::string& strName) {
    const char* error = NameProblem(strName);
    if (Text* t = txtError.Get()) t->SetText(error ? Localized(error) : "");
    return error == nullptr;
}

std::string UIInputName::RandomString(int length) { return StringUtils::RandomString(length); }

void UIInputName::ClickOk() {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    // Cut before the check, so the name that is judged is exactly the name that is stored.
    std::string name = inputName ? FirstCharacters(inputName->text, MAX_CHARACTERS) : "";
    if (!CheckInputName(name)) return;
    std::string id = RandomString(ID_LENGTH);
    Prefs::SetString(PREF_ID, id);
    // The network's id, once a sign-in gave it, stays the player's id.
    SocialNetwork& network = SocialNetwork::Current();
    bool social = network.IsLoggedIn() && !GAMESTATE::user_id.empty() && GAMESTATE::user_id == network.Me().id;
    if (!social) GAMESTATE::user_id = id;
    Prefs::SetString(PREF_NAME, name);
    Hide();
}

void UIInputName::ShowFacebook() {
    SoundManager::Instance()->PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    // The sign-in may answer after the popup is gone, so the callback holds a Ref and tests it
    // before hiding.
    Ref<UIInputName> self(this);
    FBManager::OnLoginClick([self](bool success) {
        if (success && self) self->Hide();
    });
}
