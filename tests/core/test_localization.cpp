/*
 * Tests text lookup in two ways: small tables written by a test drive lookups, fallbacks and label
 * updates, while the shipped translation files are read and compared key by key. The fixture
 * clears the locale variables, then a test points Resources at its own folder or the shipped one
 * before it first asks for the manager. The manager is shared, and the chosen language lives in
 * Prefs under "Language", so a stored choice decides what a later load picks. The checks on file
 * contents parse the JSON themselves, without the manager, so a fault in its loading cannot hide a
 * fault in the files.
 */
#include "BuildPaths.h"
#include "core/LanguageSetting.h"
#include "core/LocalizationKey.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

#include "CoreTest.h"

#include "engine/Regex.h"
#include "engine/SceneObject.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/WorldText.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>

using Localization::LanguageSetting;
using Localization::LocalizationManager;
using Localization::LocalizedText;
using engine::Prefs;

namespace {

namespace fs = std::filesystem;

// The languages as they are spelled in the files' names, in LanguageSetting order.
const char* const LANGUAGES[] = {"English", "Indonesian", "Portuguese", "Japanese", "Chinese", "Spanish", "Russian",
                                 "Korean",  "Italian",    "German",     "French",   "Thai",    "Turkish"};

// Keys the game looks up by text that are not members of LocalizationKey.
const char* const STRING_KEYS[] = {
    "title_pass_campaign_defeat_boss", "title_score", "title_upgrade", "title_inuse", "title_get", "title_equip",
    "title_win", "title_lose", "txt_rank", "btn_login", "msg_", "msg_bet_amount_crystal", "msg_bet_amount_gold",
    "msg_have_got_this", "msg_not_enough_x_crystal", "msg_not_enough_x_gold", "msg_pass3_level", "msg_pass_medium",
    "msg_you_want_continue", "msg_you_will_gain_VP", "txt_not_enough_drone_ticket_unlock",
    "txt_not_enough_drone_ticket_upgrade", "txt_not_enough_legend_piece_unlock",
    "txt_not_enough_legend_piece_upgrade", "cp_condition_from_chat", "ev_goodluck", "ev_givegift"};

// Words a language writes exactly as English does.
const std::set<std::string> SAME_IN_OTHER_LANGUAGES = {"OK",     "VIP",    "PvP", "Max",   "Bonus",  "Boss",
                                                       "Gold",   "Level",  "Global", "Mode", "Online", "Bronze",
                                                       "No",     "Score",  "Points", "Hangar", "Start", "Videos", "Services", "Shop",
                                                       "Event",  "Total", "Arena"};

// Collects the numbered slots as a multiset, so two texts compare equal when they use the same
// slots equally often, in whatever order. "{1} of {0}" matches "{0}: {1}", while "{0} {0}" does
// not match "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    // Static, because compiling a std::regex is costly and this runs twice for each text of each
    // language. One or more digits are required, so {x} and {} do not count as slots.
    static const std::regex placeholder(R"(\{\d+\})");
    std::multiset<std::string> found;
    // A default-constructed sregex_iterator marks the end of the matches. The iterator points into
    // text, which therefore has to stay alive and unchanged during the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Looks up each run of ASCII letters, with case. "Gold Shop" passes, "Gold Mine" fails on its
// second word, and a text without such letters, like "{0}/{1}", passes because there is no word to
// reject.
bool OnlySharedWords(const std::string& text) {
    static const std::regex word(R"([A-Za-z]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        if (!SAME_IN_OTHER_LANGUAGES.count(it->str())) return false;
    return true;
}

// Reads a shipped translation file in file order.
std::vector<std::pair<std::string, std::string>> ReadShipped(const std::string& language) {
    // Goes straight to the source tree and not through Resources, so the result does not depend on
    // the data folder a test has set.
    std::ifstream in(std::string(NR_SOURCE_DIR) + "/resources/data/" + language + ".json");
    // ASSERT_ macros can only be used where the function returns void, so failures here are
    // recorded with EXPECT_ and an empty list is returned by hand.
    EXPECT_TRUE(in) << language;
    std::vector<std::pair<std::string, std::string>> items;
    if (!in) return items;
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // has to be tested before anything is read from it.
    auto json = engine::Json::parse(in, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << language;
    if (json.is_discarded()) return items;
    // Pairs in a vector keep a repeated key visible, where a map would silently fold it away; the
    // tests compare both sizes to find repeats.
    for (const auto& item : json["items"]) items.emplace_back(item["key"].get<std::string>(), item["value"].get<std::string>());
    return items;
}

// Gives each test a device without a language and cleans up the folder of tables if the test made
// one.
class LocalizationTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The device says nothing unless a test sets it.
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(var);
    }
    // tableDir is still empty in a test that never called UseTables, and then there is nothing to
    // remove.
    void TearDown() override {
        CoreTest::TearDown();
        if (!tableDir.empty()) fs::remove_all(tableDir);
    }

    // Tables of a test's own, written as translation files into a fresh data folder.
    void UseTables(const std::map<std::string, std::string>& files) {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the path, so leftovers are removed before it is filled.
        tableDir = fs::temp_directory_path() / ("nr-loc-" + std::to_string(::getpid()));
        fs::remove_all(tableDir);
        fs::create_directories(tableDir / "data");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the manager can read it.
        for (const auto& [name, text] : files) std::ofstream(tableDir / "data" / (name + ".json")) << text;
        // Takes the parent of "data", the same layout as the shipped resources folder, so the
        // manager finds both kinds of table in the same way.
        engine::Resources::SetDataDir(tableDir.string());
    }
    static void UseShippedTables() { engine::Resources::SetDataDir(std::string(NR_SOURCE_DIR) + "/resources"); }

    // Builds the text of a translation file, {"items": [{"key": ..., "value": ...}]}. The pairs
    // come as a list and not a map so that a test can write one key twice and rely on the order.
    static std::string Table(std::initializer_list<std::pair<const char*, const char*>> items) {
        engine::Json out = {{"items", engine::Json::array()}};
        for (const auto& [key, value] : items) out["items"].push_back({{"key", key}, {"value", value}});
        return out.dump();
    }

    static LocalizationManager* Manager() { return LocalizationManager::Instance(); }

    fs::path tableDir;
};

} // namespace

TEST_F(LocalizationTest, KeysKeepTheirOrderAndNames) {
    // Pins the count and values at the start, in the middle and at the end of the enum. A key
    // inserted near the front would move msg_payment_fail from 152 to 153 and fail here; the last
    // value, 296, is one less than the count.
    EXPECT_EQ(Localization::LOCALIZATION_KEY_COUNT, 297);
    EXPECT_EQ(static_cast<int>(LocalizationKey::msg_restart_game_update), 0);
    EXPECT_EQ(static_cast<int>(LocalizationKey::msg_check_internet), 20);
    EXPECT_EQ(static_cast<int>(LocalizationKey::msg_payment_fail), 152);
    EXPECT_EQ(static_cast<int>(LocalizationKey::msg_stage), 287);
    EXPECT_EQ(static_cast<int>(LocalizationKey::btn_bossworld), 296);
    EXPECT_EQ(Localization::KeyName(LocalizationKey::title_sheildTime_bronze), "title_sheildTime_bronze");
    EXPECT_EQ(Localization::KeyFromName("title_round"), LocalizationKey::title_round);
    // One of STRING_KEYS: it has a text in the tables but no enum member, so the search by name
    // comes back empty.
    EXPECT_FALSE(Localization::KeyFromName("title_pass_campaign_defeat_boss"));
    // 297 is one past the last member and must give an empty name, not a read beyond the table of
    // names.
    EXPECT_EQ(Localization::KeyName(static_cast<LocalizationKey>(297)), "");

    // These names may be in a language's own script, as "日本語" shows. LanguageSettingName is a
    // separate list that has to match the file names, where the same language is "Japanese".
    EXPECT_EQ(LocalizationManager::languageName[0], "English");
    EXPECT_EQ(LocalizationManager::languageName[3], "日本語");
    EXPECT_EQ(LocalizationManager::languageName[12], "Turkish");
    for (int i = 0; i < Localization::LANGUAGE_COUNT; ++i)
        EXPECT_EQ(Localization::LanguageSettingName(static_cast<LanguageSetting>(i)), LANGUAGES[i]);
}

TEST_F(LocalizationTest, DeviceLanguageMapsToTheGamesLanguages) {
    struct Case {
        const char* device;
        LanguageSetting expected;
    };
    // The whole name has to match. "Chinese" maps to itself, but "ChineseSimplified" and
    // "ChineseTraditional" go to English just as "Dutch" and an empty name do.
    const Case cases[] = {
        {"Chinese", LanguageSetting::Chinese},       {"French", LanguageSetting::French},
        {"German", LanguageSetting::German},         {"Indonesian", LanguageSetting::Indonesian},
        {"Italian", LanguageSetting::Italian},       {"Japanese", LanguageSetting::Japanese},
        {"Korean", LanguageSetting::Korean},         {"Portuguese", LanguageSetting::Portuguese},
        {"Russian", LanguageSetting::Russian},       {"Spanish", LanguageSetting::Spanish},
        {"Thai", LanguageSetting::Thai},             {"Turkish", LanguageSetting::Turkish},
        {"English", LanguageSetting::English},       {"Dutch", LanguageSetting::English},
        {"ChineseSimplified", LanguageSetting::English}, {"ChineseTraditional", LanguageSetting::English},
        {"Unknown", LanguageSetting::English},       {"", LanguageSetting::English},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::LanguageForSystemLanguage(c.device), c.expected) << c.device;
}

TEST_F(LocalizationTest, FirstRunTakesTheDeviceLanguageOnceAndKeepsIt) {
    UseShippedTables();
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    // The manager exists by now but has read neither Prefs nor the device; the frame that follows
    // makes the choice and loads the table.
    EXPECT_EQ(Manager()->GetLanguage(), LocalizationManager::LANGUAGE_NOT_CHOSEN);
    Frames(1);
    EXPECT_TRUE(Manager()->isReady);
    // Spanish is 5 in LANGUAGES, counted from 0. The default of -1 tells a missing entry from a
    // stored 0, which means English.
    EXPECT_EQ(Prefs::GetInt("Language", -1), 5);
    EXPECT_EQ(Manager()->LoadedLanguage(), "Spanish");
    EXPECT_EQ(Manager()->GetLocalizedValue(LocalizationKey::btn_yes), "Sí");

    // A later change of the device language changes nothing.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    // The reload finds the stored 5 and does not look at LC_ALL again, so the French locale has no
    // effect.
    Manager()->ReloadLanguageData();
    EXPECT_EQ(Prefs::GetInt("Language", -1), 5);
    EXPECT_EQ(Manager()->LoadedLanguage(), "Spanish");
}

TEST_F(LocalizationTest, FirstRunOnAnUnspokenLanguageIsEnglish) {
    UseShippedTables();
    // Traditional Chinese is not the Chinese the game speaks.
    for (const char* locale : {"nl_NL.UTF-8", "zh_TW.UTF-8", "zh_HK.UTF-8"}) {
        // A stored choice wins over the device. Without this wipe the second locale would only
        // read back the 0 that the first one stored.
        Prefs::DeleteAll();
        setenv("LC_ALL", locale, 1);
        // The call returns the language's name and, on a first run, also stores its number, so a
        // fallback to English is written down as 0 and not left unset.
        EXPECT_EQ(Manager()->LoadLanguageSetting(), "English") << locale;
        EXPECT_EQ(Prefs::GetInt("Language", -1), 0) << locale;
    }
    Prefs::DeleteAll();
    // The region decides here: zh_CN gives Chinese, while zh_TW and zh_HK above gave English.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(Manager()->LoadLanguageSetting(), "Chinese");
}

TEST_F(LocalizationTest, LookupsFormatAndFallBackWithoutThrowing) {
    // Each entry covers one case: a repeated key, one slot, slots out of order, malformed braces,
    // escaped braces and a key that is also an enum member.
    UseTables({{"English", Table({{"a", "first"},
                                  {"a", "second"},
                                  {"gold", "You got {0} gold"},
                                  {"two", "{1} of {0}"},
                                  {"broken", "Bad { brace and {2} and {x} and }"},
                                  {"braces", "{{0}} stays"},
                                  {"title_round", "Round"}})}});
    LocalizationManager* m = Manager();
    // Before the manager's first frame a lookup loads the stored language at once.
    EXPECT_EQ(m->GetLocalizedValue("a"), "first"); // the first of a duplicated key wins
    EXPECT_EQ(m->GetLocalizedValue(LocalizationKey::title_round), "Round");

    EXPECT_EQ(m->GetLocalizedValue("gold", 7, nullptr), "You got 7 gold");
    // A fraction is written in its short form, 1.5, without padding zeros.
    EXPECT_EQ(m->GetLocalizedValue("gold", 1.5f, nullptr), "You got 1.5 gold");
    EXPECT_EQ(m->GetLocalizedValue("gold", "many"), "You got many gold");
    // A null value fills its slot with nothing, so the blanks on both sides of {0} end up next to
    // each other.
    EXPECT_EQ(m->GetLocalizedValue("gold", nullptr, nullptr), "You got  gold");
    // Slots are filled by number, not by position: {1} comes first in the text and takes the
    // second value, 10, and {0} takes 3.
    EXPECT_EQ(m->GetLocalizedValue("two", 3, 10), "10 of 3");
    // Two values serve slots 0 and 1 only, so {2} stays as written, and so do {x} and the lone
    // braces. A mistake in a translation thus shows up in the text and does not throw.
    EXPECT_EQ(m->GetLocalizedValue("broken", 1, 2), "Bad { brace and {2} and {x} and }");
    // When values are given, doubled braces stand for single ones: {{0}} becomes {0}, and the 1 is
    // not put in.
    EXPECT_EQ(m->GetLocalizedValue("braces", 1, 2), "{0} stays");
    // Without values the text comes back as written.
    EXPECT_EQ(m->GetLocalizedValue("gold"), "You got {0} gold");

    EXPECT_EQ(m->GetLocalizedValue("nope"), "Localized text not found");
    EXPECT_TRUE(Logged("Can not find localized text with key: nope"));
    EXPECT_EQ(m->GetLocalizedValue("nope", 5, 6), "Localized text not found");
    // The enum value is turned into its name before the search, so the log line below shows the
    // name and not the number 20.
    EXPECT_EQ(m->GetLocalizedValue(LocalizationKey::msg_check_internet), "Localized text not found");
    EXPECT_TRUE(Logged("Can not find localized text with key: msg_check_internet"));
}

TEST_F(LocalizationTest, UnreadableTablesFallBackToEnglishThenToNothing) {
    // English is sound, German stops before its closing brackets, French is valid JSON without
    // "items", and Italian has one usable entry out of five.
    UseTables({{"English", Table({{"btn_yes", "Yes"}})},
               {"German", "{\"items\": [ {\"key\": \"btn_yes\", \"value\": \"Ja\"} "}, // cut short
               {"French", R"({"entries": []})"},
               {"Italian", R"({"items": [{"key": "btn_yes", "value": "Sì"}, {"key": 3, "value": "x"},
                                          {"value": "no key"}, {"key": "btn_no"}, "junk"]})"}});
    LocalizationManager* m = Manager();

    m->ChangeLaguage(LanguageSetting::German);
    // Prefs keeps what was chosen, 9 for German, although English texts are shown. LoadedLanguage
    // tells which table is really in use.
    EXPECT_EQ(Prefs::GetInt("Language", -1), 9);
    EXPECT_EQ(m->LoadedLanguage(), "English");
    EXPECT_EQ(m->GetLocalizedValue("btn_yes"), "Yes");
    EXPECT_TRUE(Logged("showing the English texts instead of 'German'"));

    // This file parses, but without an "items" list it counts as unreadable just like the cut one.
    m->ChangeLaguage(LanguageSetting::French);
    EXPECT_EQ(m->GetLocalizedValue("btn_yes"), "Yes");

    m->ChangeLaguage(LanguageSetting::Korean); // no file at all
    EXPECT_EQ(m->GetLocalizedValue("btn_yes"), "Yes");

    // Bad entries are left out; the good ones load.
    m->ChangeLaguage(LanguageSetting::Italian);
    EXPECT_EQ(m->LoadedLanguage(), "Italian");
    // The numeric key, the missing key, the missing value and the bare string are skipped one by
    // one. One good entry is enough for the file to count as Italian, with no fallback to English.
    EXPECT_EQ(m->localizedText.size(), 1u);
    EXPECT_EQ(m->GetLocalizedValue("btn_yes"), "Sì");

    // A stored value outside the languages reads as English; a refused change keeps the language.
    Prefs::SetInt("Language", 42);
    EXPECT_EQ(m->LoadLanguageSetting(), "English");
    // Replaces the stored 42, so that the refused change below has a valid choice to keep.
    m->ChangeLaguage(LanguageSetting::Italian);
    // Languages run from 0 to 12, so 99 is turned down and both the stored 8 and the loaded table
    // stay.
    m->ChangeLaguage(99);
    EXPECT_EQ(Prefs::GetInt("Language", -1), 8);
    EXPECT_EQ(m->LoadedLanguage(), "Italian");

    // An empty name loads nothing but still counts as ready.
    m->LoadLocalizedText("");
    EXPECT_TRUE(m->isReady);
    // The Italian table is dropped and not kept, so a lookup from here on cannot return a stale
    // text.
    EXPECT_TRUE(m->localizedText.empty());
    EXPECT_TRUE(Logged("Can not find file!"));
}

TEST_F(LocalizationTest, NoTableAtAllStillStartsAndAnswersTheMissingText) {
    // Makes the data folder without any file, so the English fallback is missing too. The manager
    // still has to become ready, or whatever waits for isReady would wait forever.
    UseTables({});
    // Called for its effect: the manager has to exist before the frames run.
    Manager();
    Frames(2);
    EXPECT_TRUE(Manager()->isReady);
    EXPECT_EQ(Manager()->GetLocalizedValue(LocalizationKey::title_loading), "Localized text not found");
}

TEST_F(LocalizationTest, LabelsFillWhenReadyAndFollowLanguageChanges) {
    UseTables({{"English", Table({{"title_round", "Round"}, {"gold", "{0} gold, {1} gems"}, {"blank", ""}})},
               {"French", Table({{"title_round", "Manche"}, {"gold", "{0} or, {1} gemmes"}, {"blank", ""}})}});
    // Makes an object with a text and a label that fills it. The starting text "old" shows whether
    // the label has written to it, and the returned pointers belong to the scene object.
    auto makeLabel = [](const char* name, const char* key) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        auto* text = go->AddComponent<engine::Text>();
        text->text = "old";
        auto* label = go->AddComponent<LocalizedText>();
        label->key = key;
        return std::pair{label, text};
    };
    auto [round, roundText] = makeLabel("Round", "title_round");
    auto [gold, goldText] = makeLabel("Gold", "gold");
    gold->replaceValue = "5";
    gold->replaceValue2 = "2";
    auto [blank, blankText] = makeLabel("Blank", "blank");
    engine::SceneObject* worldGo = engine::SceneObject::Create("World label");
    auto* mesh = worldGo->AddComponent<engine::WorldText>();
    worldGo->AddComponent<LocalizedText>()->key = "title_round";

    // Existing() creates nothing, and no line above asked for the manager, so finding one here
    // shows that the labels brought it into being.
    LocalizationManager* m = LocalizationManager::Existing();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->object()->name(), "[LocalizationManager]");
    EXPECT_FALSE(m->isReady);
    EXPECT_EQ(roundText->text, "old");

    Frames(2);
    EXPECT_EQ(roundText->text, "Round");
    // replaceValue goes into {0} and replaceValue2 into {1}.
    EXPECT_EQ(goldText->text, "5 gold, 2 gems");
    EXPECT_EQ(blankText->text, "old"); // an empty text leaves the label as it was
    EXPECT_EQ(mesh->text, "Round");

    // A switched-off label misses the change while off and catches up when switched on.
    gold->object()->SetActive(false);
    m->ChangeLaguage(LanguageSetting::French);
    EXPECT_EQ(roundText->text, "Manche"); // at once, no frame needed
    EXPECT_EQ(mesh->text, "Manche");
    EXPECT_EQ(goldText->text, "5 gold, 2 gems");
    gold->object()->SetActive(true);
    EXPECT_EQ(goldText->text, "5 or, 2 gemmes");

    // A destroyed label no longer listens.
    engine::Destroy(round->object());
    // Lets the pending destruction finish first. If the label were still registered, the language
    // change below would call into an object that is gone.
    Frames(1);
    m->ChangeLaguage(LanguageSetting::English);
    EXPECT_EQ(goldText->text, "5 gold, 2 gems");
}

// The shipped files: every language has every key the game looks up, with a real text.
TEST_F(LocalizationTest, EveryLanguageHasEveryKeyWithARealText) {
    auto english = ReadShipped("English");
    std::map<std::string, std::string> reference(english.begin(), english.end());
    // The map holds each key once, so a map smaller than the list means a repeat. This is an
    // ASSERT because all other languages are measured against English.
    ASSERT_EQ(reference.size(), english.size()) << "English repeats a key";
    for (const auto& name : Localization::AllKeyNames()) EXPECT_TRUE(reference.count(name)) << name;
    for (const char* key : STRING_KEYS) EXPECT_TRUE(reference.count(key)) << key;

    for (const char* language : LANGUAGES) {
        auto items = ReadShipped(language);
        std::map<std::string, std::string> table;
        // emplace leaves an existing entry alone and returns false, so a repeat is reported and
        // the first text is the one checked, as in the manager's own lookup.
        for (const auto& [key, value] : items) EXPECT_TRUE(table.emplace(key, value).second) << language << " repeats " << key;
        // Equal sizes, together with the search for each English key below, also rule out keys
        // that English does not have.
        EXPECT_EQ(table.size(), reference.size()) << language;
        for (const auto& [key, englishText] : reference) {
            auto it = table.find(key);
            if (it == table.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                // Goes on to the next key, so one run lists all gaps of a language, and the end
                // iterator is never read.
                continue;
            }
            const std::string& text = it->second;
            // The search gives npos for an empty text as well as for one made only of blanks, so
            // both are reported.
            EXPECT_FALSE(text.find_first_not_of(" \t\n") == std::string::npos) << language << " " << key << " is empty";
            // A translation without {0} would lose the caller's value, and one with an extra {2}
            // would show the braces to the player.
            EXPECT_EQ(Placeholders(text), Placeholders(englishText)) << language << " " << key << ": " << text;
            if (std::string(language) != "English") {
                // A text equal to the English one passes only if all its words are shared: "{0}
                // Gold" may stay as it is, while "Loading" counts as untranslated.
                EXPECT_TRUE(text != englishText || OnlySharedWords(text)) << language << " " << key << " is English: " << text;
            }
        }
    }
}

// Texts the callers fill take the values where the callers put them; texts the callers append to
// take none.
TEST_F(LocalizationTest, EnglishPlaceholdersMatchTheCallers) {
    auto english = ReadShipped("English");
    std::map<std::string, std::string> table(english.begin(), english.end());
    const std::pair<const char*, int> cases[] = {
        {"title_level_with_value", 1}, {"title_pass_campaign_defeat_boss", 1}, {"msg_drop", 1},
        {"msg_pass_x_lv_campaign_first", 1}, {"msg_pass_level", 1}, {"msg_require_star", 1}, {"msg_require", 1},
        {"msg_require_level", 1}, {"msg_get_gold_in_game", 1}, {"msg_watch_video", 1}, {"txt_upto_gold", 1},
        {"msg_recommend_cp", 1}, {"txt_cp_at_least_x", 1}, {"title_mode", 1}, {"title_day", 1}, {"txt_user", 1},
        {"pvp_time_wait", 1}, {"title_win", 1}, {"title_lose", 1}, {"title_you_got_vip", 1},
        {"msg_you_will_gain_VP", 1}, {"msg_bet_amount_gold", 1}, {"msg_not_enough_x_crystal", 1},
        {"txt_require_unlock", 1}, {"msg_each_type_pvp_x4", 1}, {"msg_need_x_vip_point_for_vip", 2},
        {"msg_you_need_more_vip_point", 2}, {"title_round", 0}, {"title_loading", 0}, {"title_power", 0},
        {"msg_stage", 0}, {"txt_rank", 0}, {"msg_quest_completed", 0}, {"txt_endless_points", 0},
        {"msg_check_internet", 0}, {"msg_payment_fail", 0}, {"msg_combat_power", 0}, {"msg_time", 0}};
    for (const auto& [key, count] : cases) {
        // Has to stop here on a missing key, since table[key] below would insert an empty text and
        // report a misleading count.
        ASSERT_TRUE(table.count(key)) << key;
        auto found = Placeholders(table[key]);
        // Counts uses and not distinct slots, so "{0} and {0}" would be 2.
        EXPECT_EQ(static_cast<int>(found.size()), count) << key << ": " << table[key];
        if (count >= 1) {
            // The count alone would accept a text whose single slot is {1}, where the caller's
            // first value would not appear.
            EXPECT_TRUE(found.count("{0}")) << key;
        }
        if (count >= 2) {
            EXPECT_TRUE(found.count("{1}")) << key;
        }
    }
}

TEST_F(LocalizationTest, EveryShippedLanguageLoadsAndDrawsWithTheInstalledFonts) {
    UseShippedTables();
    // Without fonts the tables are still loaded and compared; only the glyph checks are left out.
    bool fonts = engine::TextEngine::Init();
    for (int i = 0; i < Localization::LANGUAGE_COUNT; ++i) {
        Manager()->ChangeLaguage(i);
        EXPECT_EQ(Manager()->LoadedLanguage(), LANGUAGES[i]);
        // Equal sizes show that the manager skipped no entry as malformed and folded no repeated
        // key.
        EXPECT_EQ(Manager()->localizedText.size(), ReadShipped(LANGUAGES[i]).size()) << LANGUAGES[i];
        if (!fonts) continue;
        for (const auto& [key, text] : Manager()->localizedText)
            EXPECT_TRUE(engine::TextEngine::HasAllGlyphs(text)) << LANGUAGES[i] << " " << key << ": " << text;
    }
    // Comes before the skip, because GTEST_SKIP returns from the test at once.
    engine::TextEngine::Shutdown();
    if (!fonts) GTEST_SKIP() << "no fonts installed: glyph coverage not checked";
}

// Every label the shipped scenes and templates hold names a key that English has.
TEST_F(LocalizationTest, EveryShippedLabelKeyHasAText) {
    auto english = ReadShipped("English");
    std::set<std::string> keys;
    for (const auto& item : english) keys.insert(item.first);
    // A lambda stored with auto could not call itself by name, so the recursion goes through
    // std::function, captured by reference.
    std::function<void(const engine::Json&, const std::string&)> scan = [&](const engine::Json& node, const std::string& file) {
        if (node.is_object()) {
            // value() with a default throws on anything but an object, so the kind of node is
            // tested first. A key that is not a string is passed over.
            if (node.value("type", "") == "LocalizedText" && node.contains("key") && node["key"].is_string()) {
                const std::string key = node["key"].get<std::string>();
                if (!key.empty()) {
                    EXPECT_TRUE(keys.count(key)) << file << " shows the key '" << key << "' that has no text";
                }
            }
            // Goes on below a label too, so labels are found at whatever depth they are nested.
            for (const auto& [name, child] : node.items()) scan(child, file);
        } else if (node.is_array()) {
            for (const auto& child : node) scan(child, file);
        }
    };
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        fs::path root = fs::path(NR_SOURCE_DIR) / "resources" / folder;
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // No exceptions on broken input, and the last argument lets the files contain
            // comments.
            auto json = engine::Json::parse(in, nullptr, false, true);
            if (json.is_discarded()) continue; // the scene tests report broken files
            // The path is given relative to resources, so a failure names something like
            // scenes/Home.json.
            scan(json, entry.path().lexically_relative(root.parent_path()).string());
            ++files;
        }
    }
    // If no file had been read, the scan would pass without checking a single label.
    EXPECT_GT(files, 0);
}
