// The settings, language and services popups of the home screen: the switches and control modes
// as they are stored, the language chosen by its button (and every visible text following it), the
// restore of purchases saying "done" only when it worked.
#include "FrontRun.h"

#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "screens/ScreenText.h"
#include "screens/frontend/UISetting.h"
#include "screens/frontend/UIService.h"
#include "state/Context.h"
#include "state/ItemManager.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <fstream>
#include <map>

namespace {

using engine::Prefs;
using Localization::LocalizationManager;

const char* const SETTINGS = "UISetting";
const char* const LANGUAGES = "UIChooseLanguage";

// Each step is checked twice, on the label the player reads and in the preference it writes, so a
// switch that updates only one of the two fails.
class SettingsTest : public FrontRun {
protected:
    // A fatal assertion in here leaves only this helper: the test is marked failed, but its body
    // goes on after the call.
    void OpenSettings() {
        Open("Home");
        ASSERT_TRUE(Tap("Canvas/Setting"));
        Seconds(0.4);
        ASSERT_NE(UISetting::Existing(), nullptr);
    }
    // Label("Sound") reads the text at "Sound/Button/Value" and TapRow("Sound") presses
    // "Sound/Button", so the rows have to keep this child layout.
    std::string Label(const std::string& row) { return TextAt(PopupChild(SETTINGS, row + "/Button/Value")); }
    bool TapRow(const std::string& row) { return Tap(PopupChild(SETTINGS, row + "/Button")); }
    // Every text the player can see now, by object.
    static std::map<engine::Text*, std::string> VisibleTexts() {
        // Keyed by the component, not by its string, so a text can be found again after its string
        // has changed. The pointers hold only while those objects live.
        std::map<engine::Text*, std::string> out;
        for (engine::Text* t : engine::FindComponents<engine::Text>())
            if (t->isActiveAndEnabled() && !t->text.empty()) out[t] = t->text;
        return out;
    }
    static std::map<std::string, std::string> Table(const std::string& language) {
        // Read straight from the data file, so the expected strings do not pass through the
        // manager under test. If a key occurs twice, the later value wins.
        std::ifstream in(std::string(NR_SOURCE_DIR) + "/resources/data/" + language + ".json");
        auto json = engine::Json::parse(in, nullptr, false);
        std::map<std::string, std::string> table;
        for (const auto& item : json["items"]) table[item["key"].get<std::string>()] = item["value"].get<std::string>();
        return table;
    }
};

TEST_F(SettingsTest, SoundAndMusicAreStoredOneForOn) {
    OpenSettings();
    EXPECT_EQ(Label("Sound"), "ON");
    ASSERT_TRUE(TapRow("Sound"));
    EXPECT_EQ(Label("Sound"), "OFF");
    // The fallback of -1 cannot be mistaken for a stored 0 or 1, so a key that was not written
    // fails here.
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(Context::soundSetting, 0) << "the per-object sounds read the same sense";
    ASSERT_TRUE(TapRow("Music"));
    EXPECT_EQ(Prefs::GetInt("Music", -1), 0);
    ASSERT_TRUE(TapRow("Sound"));
    ASSERT_TRUE(TapRow("Music"));
    EXPECT_EQ(Prefs::GetInt("Sound", -1), 1);
    EXPECT_EQ(Prefs::GetInt("Music", -1), 1);
    EXPECT_EQ(Label("Music"), "ON");
}

TEST_F(SettingsTest, DragControlCentresTheShipAndLocksThePositionButton) {
    OpenSettings();
    EXPECT_EQ(Label("Control"), Localized("setting_drag"));
    EXPECT_EQ(Label("Position"), Localized("setting_center"));
    // The same component is looked at before and after the control mode changes, so the switch has
    // to act on the open popup, not just on the next one.
    auto* position = Find(PopupChild(SETTINGS, "Position/Button"))->GetComponent<engine::Button>();
    EXPECT_FALSE(position->interactable);
    ASSERT_TRUE(TapRow("Control"));
    EXPECT_EQ(Prefs::GetInt("IsTouch", -1), 1);
    EXPECT_EQ(Label("Control"), Localized("setting_touch"));
    EXPECT_TRUE(position->interactable);
    ASSERT_TRUE(TapRow("Position"));
    EXPECT_EQ(Prefs::GetInt("IsBottom", -1), 1);
    EXPECT_EQ(Label("Position"), Localized("setting_bottom"));
    // "IsBottom" is still 1 from the tap above, so the label has to take the control mode into
    // account as well as the stored position.
    ASSERT_TRUE(TapRow("Control"));
    EXPECT_EQ(Label("Position"), Localized("setting_center")) << "drag control always centres, whatever \"IsBottom\" holds";
}

TEST_F(SettingsTest, TheThirdLanguageButtonChoosesPortuguese) {
    OpenSettings();
    ASSERT_TRUE(TapRow("Language"));
    Seconds(0.4);
    // Buttons are numbered from 1 and the stored language from 0: Language3 is stored as 2.
    ASSERT_TRUE(Tap(PopupChild(LANGUAGES, "List/Language3")));
    EXPECT_EQ(Prefs::GetInt("Language", -1), 2);
    EXPECT_EQ(LocalizationManager::Instance()->LoadedLanguage(), "Portuguese");
    EXPECT_EQ(Label("Language"), "Português");
    auto* chooser = UIChooseLanguage::Existing();
    int lit = 0;
    // The comparison is made first and adds 1 for each lit picture, so a total of 1 means the old
    // choice went dark as the new one lit.
    for (auto& img : chooser->listImgSelect) lit += img->sprite == chooser->activeSpr;
    EXPECT_EQ(lit, 1);
}

TEST_F(SettingsTest, TheDeselectionStopsAtTheLastLanguage) {
    OpenSettings();
    ASSERT_TRUE(TapRow("Language"));
    Seconds(0.4);
    auto* chooser = UIChooseLanguage::Existing();
    // The two numbers differ on purpose in this check: thirteen pictures, but a maximum of 14. A
    // search bounded by the maximum would read past the list.
    ASSERT_EQ(chooser->listImgSelect.size(), 13u);
    EXPECT_EQ(chooser->maxLanguage, 14);
    for (auto& img : chooser->listImgSelect) img->sprite = chooser->deactiveSpr;
    // Nothing lit: the search runs to the end of the thirteen entries, not a fourteenth.
    chooser->DisableSelect();
    // By the numbering of the buttons this would store 13, while the thirteen languages end at 12.
    chooser->ClickLanguage(14);
    EXPECT_NE(Prefs::GetInt("Language", -1), 13) << "a fourteenth button chooses nothing";
}

TEST_F(SettingsTest, ChangingTheLanguageRewritesEveryVisibleText) {
    // The texts must start in English, because they are matched by their English value below.
    LocalizationManager::Instance()->ChangeLaguage(0);
    OpenSettings();
    ASSERT_TRUE(TapRow("Language"));
    Seconds(0.4);
    // Taken with both popups open, so the home screen, the settings and the language list are
    // compared together.
    auto before = VisibleTexts();
    auto english = Table("English"), japanese = Table("Japanese");
    ASSERT_TRUE(Tap(PopupChild(LANGUAGES, "List/Language4")));
    Frames(2);
    int checked = 0;
    for (const auto& [text, was] : before) {
        for (const auto& [key, value] : english) {
            // A text is matched to a key by its English value. Keys whose Japanese value is the
            // same are passed over, since a change could not be seen there.
            if (value != was || japanese[key] == value) continue;
            EXPECT_EQ(text->text, japanese[key]) << "'" << was << "' (" << key << ") on " << text->object()->name();
            ++checked;
            break;
        }
    }
    // Texts that match no key, such as numbers, are skipped silently. Without a minimum the test
    // would also pass with nothing compared.
    EXPECT_GE(checked, 10) << "the home screen and both popups show many texts";
}

TEST_F(SettingsTest, ARestoreThatFailsDoesNotSayDone) {
    OpenSettings();
    ASSERT_TRUE(Tap(PopupChild(SETTINGS, "Restore")));
    Seconds(0.4);
    DialogConfirm* dialog = TopPopup<DialogConfirm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->textContent->text, Localized("btn_done"));
    EXPECT_EQ(dialog->textContent->text, Localized("txt_restore_purchase_failded"));
    dialog->OnClickOk();
    Seconds(0.4);
    EXPECT_NE(UISetting::Existing(), nullptr) << "the settings stay open";
}

TEST_F(SettingsTest, TheServicesPopupShowsTheHomeScreenAgainWhenItCloses) {
    Open("Home");
    UIService::Show();
    Seconds(0.4);
    ASSERT_TRUE(Tap(PopupChild("UIService", "Grid/Setting")));
    Seconds(0.4);
    EXPECT_NE(UISetting::Existing(), nullptr);
    UISetting::Existing()->ClickClose();
    // Cleared by hand after the settings have closed and just before the services popup hides, so
    // the final true has to come from that closing.
    ItemManager::isHome = false;
    UIService::Existing()->Hide();
    Seconds(0.5);
    EXPECT_TRUE(ItemManager::isHome);
}

} // namespace
