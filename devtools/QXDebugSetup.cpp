/*
 * Moves developer values between Prefs and the text fields of a panel. One table ties each numeric
 * field to its key and range; OnEnable walks it to fill the panel and OnSave walks it to read the
 * panel back. OnSave collects parsed values first and writes them only after the last check. The
 * state line is more than display: LoadNextScene reads its text to decide whether to warn before
 * leaving.
 */
#include "devtools/QXDebugSetup.h"

#include "bosses/modes/BossModeRules.h"
#include "core/UISetExtensions.h"
#include "hangar/UpgradeWP.h"
#include "state/SyncDataUtil.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <climits>

using namespace engine;

NR_COMPONENT(QXDebugSetup) {
    type.Field("ifGold", &QXDebugSetup::ifGold)
        .Field("ifCrystal", &QXDebugSetup::ifCrystal)
        .Field("ifLevelUnlock", &QXDebugSetup::ifLevelUnlock)
        .Field("ifBossUnlock", &QXDebugSetup::ifBossUnlock)
        .Field("ifGunUnlocks", &QXDebugSetup::ifGunUnlocks)
        .Field("ifEndlessWaveStage", &QXDebugSetup::ifEndlessWaveStage)
        .Field("ifCombatPower", &QXDebugSetup::ifCombatPower)
        .Field("ifPreloadWaves", &QXDebugSetup::ifPreloadWaves)
        .Field("ifEventLevel", &QXDebugSetup::ifEventLevel)
        .Field("ifVersion", &QXDebugSetup::ifVersion)
        .Field("tServerTest", &QXDebugSetup::tServerTest)
        .Field("warning", &QXDebugSetup::warning)
        .Field("txtOutput", &QXDebugSetup::txtOutput)
        .Field("objLoading", &QXDebugSetup::objLoading)
        .Method("OnEdit", &QXDebugSetup::OnEdit)
        .Method("OnSave", &QXDebugSetup::OnSave)
        .Method("LoadNextScene", &QXDebugSetup::LoadNextScene)
        .Method("CloseWarning", &QXDebugSetup::CloseWarning);
}

namespace {

// The message OnSave shows for a bad ship list spells this limit out as 1..10, so the two change
// together.
constexpr int SHIP_COUNT = 10;
constexpr int EVENT_LEVELS = 20;

// One numeric field: its input, its key and the values it may take.
struct NumberField {
    // A pointer to member, so the table can be one constant and each use picks the field of its
    // own panel with this->*.
    Ref<InputField> QXDebugSetup::*input;
    const char* key;
    const char* label;
    int min, max;
};

// The two level rows that start at 1 refuse 0, while the others accept it. Rows are checked in
// this order, so the first bad one is the one reported.
const NumberField NUMBER_FIELDS[] = {
    {&QXDebugSetup::ifGold, "Gold", "gold", 0, INT_MAX},
    {&QXDebugSetup::ifCrystal, "TotalCrystal", "crystals", 0, INT_MAX},
    {&QXDebugSetup::ifLevelUnlock, "Level", "level", 1, SyncDataUtil::MAX_LEVEL},
    {&QXDebugSetup::ifBossUnlock, "LevelBossSee", "boss level", 0, BossModeRules::LAST_LEVEL},
    {&QXDebugSetup::ifEndlessWaveStage, "mileStoneWave", "endless milestone", 0, INT_MAX},
    {&QXDebugSetup::ifCombatPower, "CheatCP", "combat power", 0, INT_MAX},
    {&QXDebugSetup::ifPreloadWaves, "preloadWaves", "preloaded waves", 0, INT_MAX},
    {&QXDebugSetup::ifEventLevel, "LeveleventE", "event level", 1, EVENT_LEVELS},
    {&QXDebugSetup::ifVersion, QXDebugSetup::VERSION_KEY, "version", 0, INT_MAX},
};

std::string Trimmed(const std::string& text) {
    // The casts matter because isspace is undefined for negative char values, which non-ASCII
    // bytes can be. Text of blanks alone ends with from equal to to and gives an empty string.
    size_t from = 0, to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
    return text.substr(from, to - from);
}

std::string TextOf(const Ref<InputField>& field) { return field ? field->text : std::string(); }

void Fill(const Ref<InputField>& field, const std::string& text) {
    if (InputField* f = field.Get()) f->SetTextWithoutNotify(text);
}

} // namespace

// Only the outer blanks are forgiven: " 42 " gives 42, while "4 2", "42x" and "+42" give nothing.
std::optional<int> QXDebugSetup::ParseNumber(const std::string& text, int min, int max) {
    std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Reaching the end of the text rules out trailing characters, and ec catches numbers too large
    // for an int, so the range test sees only a fully read value.
    if (ec != std::errc() || end != t.data() + t.size() || value < min || value > max) return std::nullopt;
    return value;
}

// Cuts at the commas and gives each piece to ParseNumber. An empty piece is a bad number, so
// "1,,3", "1," and blank text all fail; OnSave therefore tests for blank text before calling.
// Duplicates are kept.
std::optional<std::vector<int>> QXDebugSetup::ParseShips(const std::string& text) {
    std::vector<int> ships;
    std::string rest = text;
    size_t from = 0;
    while (true) {
        size_t comma = rest.find(',', from);
        auto ship = ParseNumber(rest.substr(from, comma == std::string::npos ? std::string::npos : comma - from), 1, SHIP_COUNT);
        if (!ship) return std::nullopt;
        ships.push_back(*ship);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return ships;
}

void QXDebugSetup::OnEnable() {
    // A key that was never stored leaves its field untouched, so the panel does not show a 0 that
    // nobody saved.
    for (const NumberField& f : NUMBER_FIELDS)
        if (Prefs::HasKey(f.key)) Fill(this->*f.input, std::to_string(Prefs::GetInt(f.key, 0)));
    // Ships with a stored value of 1 or more are listed in the form ParseShips reads: owning 1 and
    // 3 gives "1,3".
    std::string owned;
    for (int ship = 1; ship <= SHIP_COUNT; ++ship)
        if (Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(ship), 0) >= 1) owned += fmt::format("{}{}", owned.empty() ? "" : ",", ship);
    Fill(ifGunUnlocks, owned);
    if (Toggle* t = tServerTest.Get()) UISetExtensions::Set(t, Prefs::GetInt("ServerTest", 0) == 1, false);
    SetState(SAVED, true);
}

// Emptying a field does not change the state line, because OnSave skips blank fields and would
// store nothing for it.
void QXDebugSetup::OnEdit(std::string str) {
    if (!str.empty()) SetState(NOT_SAVED, false);
}

void QXDebugSetup::OnSave() {
    // Everything is checked before anything is stored, so a bad field leaves the save as it was.
    std::vector<std::pair<const char*, int>> numbers;
    for (const NumberField& f : NUMBER_FIELDS) {
        std::string text = TextOf(this->*f.input);
        // Blank means keep the stored value, not store 0; a zero has to be typed.
        if (Trimmed(text).empty()) continue;
        auto value = ParseNumber(text, f.min, f.max);
        if (!value) {
            // The text is quoted as typed, for example: BAD event level: '25' (1..20).
            SetState("BAD " + std::string(f.label) + ": '" + text + "' (" + std::to_string(f.min) + ".." +
                         std::to_string(f.max) + ")",
                     false);
            return;
        }
        numbers.emplace_back(f.key, *value);
    }
    std::vector<int> ships;
    if (std::string text = TextOf(ifGunUnlocks); !Trimmed(text).empty()) {
        auto parsed = ParseShips(text);
        if (!parsed) {
            SetState("BAD ships: '" + text + "' (numbers 1..10 separated by commas)", false);
            return;
        }
        ships = *parsed;
    }
    // From here on nothing can be refused. Ships left out of the list are not written, so removing
    // a number does not take that ship away.
    for (const auto& [key, value] : numbers) Prefs::SetInt(key, value);
    for (int ship : ships) Prefs::SetInt(UpgradeWP::GetSpaceShipPrefs(ship), 1);
    // Unlike the text fields this is written on every save; a panel without the toggle stores 0.
    Prefs::SetInt("ServerTest", tServerTest && tServerTest->isOn ? 1 : 0);
    Prefs::Flush();
    SetState(SAVED, true);
}

void QXDebugSetup::LoadNextScene(bool skipWarning) {
    // Anything but the exact SAVED text counts as unsaved, including a BAD message or a panel with
    // no state line. The warning then shows and the scene stays until a call passes true.
    if (!skipWarning && (!txtOutput || txtOutput->text != SAVED)) {
        if (SceneObject* w = warning.Get()) w->SetActive(true);
        return;
    }
    if (SceneObject* loading = objLoading.Get()) loading->SetActive(true);
    SceneLoader::Instance().Load(NEXT_SCENE);
}

void QXDebugSetup::CloseWarning() {
    if (SceneObject* w = warning.Get()) w->SetActive(false);
}

// The text set here is what LoadNextScene later compares, so a successful state must be passed as
// SAVED itself.
void QXDebugSetup::SetState(const std::string& text, bool good) {
    Text* line = txtOutput.Get();
    if (!line) return;
    line->SetText(text);
    line->color = good ? Color::Green() : Color::Red();
}
