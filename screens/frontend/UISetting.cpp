/*
 * Drives the settings popup and the language list it opens. Start copies the stored sound and
 * music switches into the popup; a click then flips the copy, rewrites its label and stores the
 * new value straight away. Control mode and ship position are not copied: their texts are worked
 * out from ItemManager's static flags on every refresh. A language picked in the list goes through
 * UISetting::ChangeLanguage when that popup exists, so its texts follow, and otherwise straight to
 * the LocalizationManager.
 */
#include "screens/frontend/UISetting.h"

#include "core/DialogConfirm.h"
#include "core/SoundManager.h"
#include "economy/InAppManager.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/HomeController.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;
using Localization::LocalizationManager;

NR_COMPONENT(UISetting) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnSound", &UISetting::btnSound)
        .Field("btnMusic", &UISetting::btnMusic)
        .Field("btnControl", &UISetting::btnControl)
        .Field("btnPosition", &UISetting::btnPosition)
        .Field("btnLanguage", &UISetting::btnLanguage)
        .Field("btnClose", &UISetting::btnClose)
        .Field("btnSaveData", &UISetting::btnSaveData)
        .Field("btnRestorePurchase", &UISetting::btnRestorePurchase)
        .Field("restorePurchase", &UISetting::restorePurchase)
        .Field("txtControl", &UISetting::txtControl)
        .Field("txtPosition", &UISetting::txtPosition)
        .Field("txtLanguage", &UISetting::txtLanguage)
        .Field("txtSound", &UISetting::txtSound)
        .Field("txtMusic", &UISetting::txtMusic)
        .Field("imgNotifications", &UISetting::imgNotifications)
        .Method("ClickSound", &UISetting::ClickSound)
        .Method("ClickMusic", &UISetting::ClickMusic)
        .Method("ClickControl", &UISetting::ClickControl)
        .Method("ClickPosition", &UISetting::ClickPosition)
        .Method("ClickLanguage", &UISetting::ClickLanguage)
        .Method("ClickClose", &UISetting::ClickClose)
        .Method("RestorePurchase", &UISetting::RestorePurchase)
        .Method("ChangeLanguage", &UISetting::ChangeLanguage)
        .Method("ClickNotifications", &UISetting::ClickNotifications)
        .Method("OnClickSaveCloud", &UISetting::OnClickSaveCloud);
}

// Start adds a listener for the close button only; the language buttons reach ClickLanguage
// through its name here, so renaming the string cuts them off.
NR_COMPONENT(UIChooseLanguage) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnClose", &UIChooseLanguage::btnClose)
        .Field("listImgSelect", &UIChooseLanguage::listImgSelect)
        .Field("listName", &UIChooseLanguage::listName)
        .Field("activeSpr", &UIChooseLanguage::activeSpr)
        .Field("deactiveSpr", &UIChooseLanguage::deactiveSpr)
        .Field("maxLanguage", &UIChooseLanguage::maxLanguage)
        .Method("ClickClose", &UIChooseLanguage::ClickClose)
        .Method("ClickLanguage", &UIChooseLanguage::ClickLanguage)
        .Method("DisableSelect", &UIChooseLanguage::DisableSelect);
}

namespace {

// Any value other than 0 reads as ON, not just 1.
const char* OnOff(int setting) { return setting != 0 ? "ON" : "OFF"; }

// The stored language, or the one whose table is loaded while none was stored yet.
int CurrentLanguage() {
    // A negative stored value means no choice was made yet. The loaded table's name is then turned
    // into an index, and a name that matches no language falls back to index 0.
    LocalizationManager* loc = LocalizationManager::Instance();
    int stored = loc->GetLanguage();
    if (stored >= 0) return stored;
    auto loaded = Localization::LanguageSettingFromName(loc->LoadedLanguage());
    return loaded ? static_cast<int>(*loaded) : 0;
}

void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.Get()) t->SetText(value);
}

} // namespace

// ---------------------------------------------------------------- settings

void UISetting::Show() { Instance()->BasePopup::Show(nullptr, true, nullptr); }

void UISetting::Start() {
    OnClick(btnSound, this, &UISetting::ClickSound);
    OnClick(btnMusic, this, &UISetting::ClickMusic);
    OnClick(btnControl, this, &UISetting::ClickControl);
    OnClick(btnPosition, this, &UISetting::ClickPosition);
    OnClick(btnLanguage, this, &UISetting::ClickLanguage);
    OnClick(btnSaveData, this, &UISetting::OnClickSaveCloud);
    OnClick(btnClose, this, &UISetting::ClickClose);
    ItemManager::Instance()->UpdateValue();
    SoundManager* sounds = SoundManager::Instance();
    soundSetting = sounds->GetSoundPref();
    musicSetting = sounds->GetMusicPref();
    SetText(txtSound, OnOff(soundSetting));
    SetText(txtMusic, OnOff(musicSetting));
    // The position can be changed only while isDrag is set; ClickControl keeps the button in step
    // after each change.
    if (Button* b = btnPosition.Get()) b->SetInteractable(ItemManager::isDrag);
    UpdateControlTexts();
    // ChangeLanguage returns early for an index that has no name, so the control texts are written
    // before it and are filled in either case.
    ChangeLanguage(CurrentLanguage());
}

// With isDrag clear the position reads as center whatever isBottom holds; a bottom choice shows
// again once isDrag is set.
void UISetting::UpdateControlTexts() {
    if (ItemManager::isDrag) {
        SetText(txtControl, Localized("setting_touch"));
        SetText(txtPosition, Localized(ItemManager::isBottom ? "setting_bottom" : "setting_center"));
    } else {
        SetText(txtControl, Localized("setting_drag"));
        SetText(txtPosition, Localized("setting_center"));
    }
}

void UISetting::ClickSound() {
    soundSetting = soundSetting != 0 ? 0 : 1;
    SetText(txtSound, OnOff(soundSetting));
    SoundManager::Instance()->SetSoundPref(soundSetting);
    // Heard only when sound was just switched on.
    PlayClickSound();
}

void UISetting::ClickMusic() {
    PlayClickSound();
    // Only 0 and 1 are swapped. Another stored value stays as it is and is written back unchanged,
    // while ClickSound turns any nonzero value to 0.
    if (musicSetting == 1) musicSetting = 0;
    else if (musicSetting == 0) musicSetting = 1;
    SetText(txtMusic, OnOff(musicSetting));
    SoundManager::Instance()->SetMusicPref(musicSetting);
}

void UISetting::ClickControl() {
    PlayClickSound();
    // The flag has to change first: both the button state and the texts below read isDrag after
    // the switch.
    ItemManager::Instance()->ChangeDrag();
    if (Button* b = btnPosition.Get()) b->SetInteractable(ItemManager::isDrag);
    UpdateControlTexts();
}

void UISetting::ClickPosition() {
    PlayClickSound();
    ItemManager::Instance()->ChangePositionDrag();
    UpdateControlTexts();
}

void UISetting::ClickLanguage() {
    PlayClickSound();
    UIChooseLanguage::Show();
}

void UISetting::ClickClose() {
    PlayClickSound();
    Hide();
}

void UISetting::RestorePurchase() {
    PlayClickSound();
    // The store may answer after the popup is gone. The callback therefore holds a Ref and asks it
    // again for the popup, where a captured this could dangle.
    Ref<UISetting> self(this);
    InAppManager::RestorePurchases([self](bool success) {
        // The store's manager says what was restored or why nothing was; after a restore that
        // worked the settings close.
        if (!success) return;
        if (UISetting* popup = self.Get()) popup->Hide();
    });
}

void UISetting::ChangeLanguage(int indexLanguage) {
    const auto& names = LocalizationManager::languageName;
    // Valid indices run from 0 to one below the number of names. Anything else leaves the label
    // and the language untouched.
    if (indexLanguage < 0 || indexLanguage >= static_cast<int>(names.size())) return;
    SetText(txtLanguage, names[static_cast<size_t>(indexLanguage)]);
    LocalizationManager::Instance()->ChangeLaguage(indexLanguage);
    // Must follow the language switch, because these texts are looked up through Localized and
    // would otherwise stay in the old language. The language's own name comes from the fixed list
    // and does not depend on that order.
    UpdateControlTexts();
}

// ---------------------------------------------------------------- language list

void UIChooseLanguage::Show() { Instance()->BasePopup::Show(nullptr, true, nullptr); }

void UIChooseLanguage::Start() {
    OnClick(btnClose, this, &UIChooseLanguage::ClickClose);
    int current = CurrentLanguage();
    // The image list may be shorter than the list of languages; no entry is lit then.
    if (current >= 0 && current < static_cast<int>(listImgSelect.size()))
        if (Image* img = listImgSelect[static_cast<size_t>(current)].Get()) img->sprite = activeSpr;
    const auto& names = LocalizationManager::languageName;
    // Stops at the shorter of the two lists, so spare labels keep the text they had.
    for (size_t i = 0; i < listName.size() && i < names.size(); ++i) SetText(listName[i], names[i]);
}

void UIChooseLanguage::ClickLanguage(int indexLanguage) {
    PlayClickSound();
    // Button 1 gives index 0 and button 3 gives index 2. A value of 0 becomes -1 and is refused
    // before the selection changes.
    int index = indexLanguage - 1;
    if (index < 0 || index >= static_cast<int>(LocalizationManager::languageName.size())) return;
    // The old entry must go dark before the new one is lit. DisableSelect clears the first lit
    // entry it meets, so moving from index 5 to 2 in the other order would switch off entry 2 and
    // leave 5 lit.
    DisableSelect();
    if (index < static_cast<int>(listImgSelect.size()))
        if (Image* img = listImgSelect[static_cast<size_t>(index)].Get()) img->sprite = activeSpr;
    if (UISetting* settings = UISetting::Existing()) settings->ChangeLanguage(index);
    else LocalizationManager::Instance()->ChangeLaguage(index);
    if (HomeController* home = HomeController::Existing()) home->CheckStartpackSale();
}

// An entry counts as lit when its sprite name equals activeSpr, and the search ends at the first
// one since one entry is lit at a time. With maxLanguage 14, a list of 10 is searched to 10 and a
// list of 20 only to 14; a negative maxLanguage searches nothing.
void UIChooseLanguage::DisableSelect() {
    // The list has one entry per language: a count beyond it stops at its end.
    size_t count = std::min(listImgSelect.size(), static_cast<size_t>(std::max(maxLanguage, 0)));
    for (size_t i = 0; i < count; ++i) {
        Image* img = listImgSelect[i].Get();
        if (img && img->sprite == activeSpr) {
            img->sprite = deactiveSpr;
            return;
        }
    }
}

void UIChooseLanguage::ClickClose() {
    PlayClickSound();
    Hide();
}
