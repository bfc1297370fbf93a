/*
 * Reads the quest table, keeps one quest in each of six slots and turns progress reports into
 * claims. Quest ids and progress live in static fields mirrored in Prefs, while claim states are
 * read from Prefs directly. ActiveDailyQuest chooses between the saved set, a drawn one and the
 * default one; UpdateData then adds reports and marks a slot complete when the table's target is
 * reached. A new set's ids stay in memory until SavePrefCurrent stores them, so it must run before
 * a later GetCurrentValue can bring that set back.
 */
#include "economy/DailyQuestManager.h"

#include "battle/EndlessLevelGenerator.h"
#include "core/TimeFromToGoogle.h"
#include "economy/TimeEvent.h"
#include "economy/UIDailyQuest.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/frontend/HomeController.h"
#include "state/GAMESTATE.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Log = engine::Log;
using engine::Prefs;

NR_COMPONENT(LoadDataJson) {}
NR_COMPONENT(DailyQuestManager) {}

namespace {

// Handled apart from the other quests: its reports carry seconds and replace the progress, while
// its target is compared in minutes.
constexpr int PLAY_TIME_QUEST = 25;
constexpr int PLAY_TIME_CAP_SECONDS = 600;

// A member read as a whole number: a JSON number or a string of digits.
int IntMember(const nlohmann::ordered_json& line, const char* member) {
    if (!line.contains(member)) throw std::runtime_error(fmt::format("member \"{}\" is missing", member));
    const auto& v = line[member];
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        int out = 0;
        auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole string has to be consumed: "30" gives 30, while "30 ", "3x", an empty string
        // or a number too large for int falls through to the throw.
        if (err == std::errc() && end == s.data() + s.size() && !s.empty()) return out;
    }
    throw std::runtime_error(fmt::format("member \"{}\" is not a whole number", member));
}

} // namespace

// ------------------------------------------------------------------------------------ the table

void LoadDataJson::OnCreate() {
    instance_ = this;
    engine::KeepAcrossScenes(object());
}

std::optional<nlohmann::ordered_json> LoadDataJson::loadData(const std::string& fileName) {
    std::optional<std::string> text = engine::Resources::LoadText(fileName);
    if (!text) return std::nullopt;
    return engine::Resources::ParseJson(*text, "data/" + fileName + ".json");
}

void LoadDataJson::LoadDataDailyQuest() {
    // Set before reading, so a missing or broken table is not read again by each Quest call.
    loaded_ = true;
    listDailyQuest.clear();
    try {
        std::optional<nlohmann::ordered_json> root = loadData(DAILY_QUEST_FILE);
        if (!root) throw std::runtime_error("the quest table is missing or unreadable");
        if (!root->is_array()) throw std::runtime_error("the quest table is not a list");
        Log::Info("Count {}", root->size());
        for (const auto& line : *root) {
            if (!line.is_object()) throw std::runtime_error("a quest is not an object");
            DailyQuest q;
            q.id = IntMember(line, "id");
            q.reward = IntMember(line, "reward");
            q.require = IntMember(line, "require");
            q.go = IntMember(line, "go");
            if (!line.contains("name") || !line["name"].is_string()) throw std::runtime_error("member \"name\" is missing");
            q.name = line["name"].get<std::string>();
            // Added once all members have been read, so a line that throws halfway leaves no
            // partly filled quest in the list.
            listDailyQuest.push_back(std::move(q));
        }
    } catch (const std::exception& e) {
        Log::Error("{}: {}", DAILY_QUEST_FILE, e.what());
    }
    Log::Info("{} daily quests", listDailyQuest.size());
}

const DailyQuest* LoadDataJson::Quest(int id) {
    if (!loaded_) LoadDataDailyQuest();
    // The table lists the quests in id order without gaps: quest n is line n.
    if (id < 1 || id > static_cast<int>(listDailyQuest.size())) {
        Log::Error("{} has no daily quest {}", DAILY_QUEST_FILE, id);
        return nullptr;
    }
    // Quest 25 is element 24. The pointer leads into listDailyQuest, so it must not be kept across
    // another LoadDataDailyQuest, which clears the list.
    return &listDailyQuest[static_cast<size_t>(id - 1)];
}

// ------------------------------------------------------------------------------------ the quests

void DailyQuestManager::OnCreate() {
    engine::KeepAcrossScenes(object());
    instance_ = this;
    countPlay = engine::TimeSpan();
    // The starting point CheckTimePlay subtracts; creating the manager again would restart the
    // measured time.
    timePlay = TimeFromToGoogle::Now();
}

std::string DailyQuestManager::Key(const char* prefix, int number) { return fmt::format("{}{}", prefix, number); }

// The array follows the order of TypeDailyQuest, whose values start at 1, so PVP (4) finds element
// 3. ValueOf must keep the same order, or progress would be credited to another slot's quest.
// Loops over 1..SLOTS use the result without a null test.
int* DailyQuestManager::QuestOf(int slot) {
    static int* const quests[SLOTS] = {&campain_Quest, &boss_Quest, &endless_Quest, &pvp_Quest, &other_Quest, &social_Quest};
    return slot >= 1 && slot <= SLOTS ? quests[slot - 1] : nullptr;
}

int* DailyQuestManager::ValueOf(int slot) {
    static int* const values[SLOTS] = {&campain_Value, &boss_Value, &endless_Value, &pvp_Value, &other_Value, &social_Value};
    return slot >= 1 && slot <= SLOTS ? values[slot - 1] : nullptr;
}

int DailyQuestManager::ClaimState(int slot) { return Prefs::GetInt(Key(GAMESTATE::PREF_CLAIM_ITEM_QUEST, slot), 0); }

void DailyQuestManager::UpdateData(int valueComplete, TypeDailyQuest typeQuest, int idQuest) {
    int slot = static_cast<int>(typeQuest);
    // Recorded ahead of the tests below, so Reported also includes what the slot did not count.
    reports_[{slot, idQuest}] += valueComplete;
    int* quest = QuestOf(slot);
    if (!quest) return;
    EnsureLoaded();
    if (*quest != idQuest) return;
    // A complete or claimed slot takes no more progress, which also keeps a claimed state of 2
    // from falling back to 1.
    if (ClaimState(slot) > 0) return;
    if (typeQuest != TypeDailyQuest::CAMPAIN && typeQuest != TypeDailyQuest::SOCIAL)
        Log::Debug("daily quest {} of slot {} reported {}", idQuest, slot, valueComplete);
    const DailyQuest* q = LoadDataJson::Quest(idQuest);
    if (!q) return;
    int& value = *ValueOf(slot);
    // CheckTimePlay reports the run's total so far, not the time since its last call, so adding
    // would count the same minutes repeatedly.
    if (typeQuest == TypeDailyQuest::OTHER && idQuest == PLAY_TIME_QUEST) value = valueComplete;
    else value += valueComplete;
    // Whole minutes: 599 seconds make 9, and the cap of 600 makes 10.
    int reached = idQuest == PLAY_TIME_QUEST ? value / 60 : value;
    // A report of 0 writes no progress but still goes on to the target test.
    if (valueComplete != 0) Prefs::SetInt(Key(GAMESTATE::PREF_ITEM_QUEST_PROGRESS, slot), value);
    if (reached < q->require) return;
    Prefs::SetInt(Key(GAMESTATE::PREF_CLAIM_ITEM_QUEST, slot), 1);
    if (typeQuest == TypeDailyQuest::OTHER) {
        // Completing this slot can light the home screen's quest badge, so it is refreshed if that
        // screen exists and the back button's type is 0.
        EventBackButton* back = EventBackButton::Existing();
        HomeController* home = HomeController::Existing();
        if (back && back->type == 0 && home) home->CheckNotifiQuest();
    } else if (typeQuest == TypeDailyQuest::SOCIAL) {
        if (UIDailyQuest* screen = UIDailyQuest::instance()) screen->LoadDataToUI();
    }
}

int DailyQuestManager::Reported(TypeDailyQuest typeQuest, int idQuest) {
    auto it = reports_.find({static_cast<int>(typeQuest), idQuest});
    return it == reports_.end() ? 0 : it->second;
}

void DailyQuestManager::ActiveDailyQuest() {
    if (Prefs::GetInt("DayNew", 0) != 0) StartCheck();
    else SetListDefaultQuest();
    // Until this marker is stored, a drawn set replaces whatever was chosen above. The "HasDaily"
    // marker below works the same way.
    if (Prefs::GetInt("NewUpdate310", 0) == 0) {
        StartNew();
        Prefs::SetInt("NewUpdate310", 1);
    }
    if (!Prefs::HasKey("HasDaily")) {
        StartNew();
        Prefs::SetString("HasDaily", "Checked");
    }
}

void DailyQuestManager::StartCheck() {
    int year = TimeFromToGoogle::UtcNow().Year();
    int saved = Prefs::GetInt("YearNew", 0);
    if (saved == year) {
        // Within the same year this flag decides: nonzero resumes the saved set, 0 draws another.
        // StartNew and SetListDefaultQuest both set it to 1.
        if (Prefs::GetInt("IsNewDailyQuest1", 0) != 0) {
            GetCurrentValue();
            Log::Debug("Current");
        } else {
            StartNew();
            Log::Debug("Renew");
        }
    } else if (saved < year) {
        // A stored year ahead of the clock matches neither branch and changes nothing;
        // EnsureLoaded then reads the saved set on the first report.
        Prefs::SetInt("DayNew", 0);
        Prefs::SetInt("YearNew", year);
        StartNew();
    }
}

void DailyQuestManager::ClearProgress() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        *QuestOf(slot) = 0;
        *ValueOf(slot) = 0;
        Prefs::SetInt(Key(GAMESTATE::PREF_ITEM_QUEST_PROGRESS, slot), 0);
        Prefs::SetInt(Key(GAMESTATE::PREF_CLAIM_ITEM_QUEST, slot), 0);
    }
    // The milestones are keyed by the number of claimed quests they need, the same 1, 3 and 5 that
    // GetNotifiCation tests.
    for (int step : {1, 3, 5}) Prefs::SetInt(Key(GAMESTATE::PREF_CLAIM_DAILY_QUEST, step), 0);
    // Marks memory as current, so EnsureLoaded does not overwrite the ids about to be chosen with
    // the stored ones.
    loaded_ = true;
}

void DailyQuestManager::StartNew() {
    ClearProgress();
    campain_Quest = engine::Random::Range(1, 8);
    // Quest 12 belongs to boss worlds: there the slot is fixed to it, and elsewhere the loop draws
    // again until it gets another.
    if (GAMESTATE::isBossWorld) {
        engine::Random::Range(8, 14);
        boss_Quest = 12;
    } else {
        do boss_Quest = engine::Random::Range(8, 14);
        while (boss_Quest == 12);
    }
    bool allMilestones = EndlessLevelGenerator::GetSaveMileStone() > EndlessLevelGenerator::MILESTONES;
    // Once the saved milestone is past the last one, the range starts at 15 and quest 14 drops out
    // of the draw.
    endless_Quest = engine::Random::Range(allMilestones ? 15 : 14, 20);
    pvp_Quest = 20;
    other_Quest = engine::Random::Range(22, 27);
    social_Quest = 27;
    Prefs::SetInt("IsNewDailyQuest1", 1);
}

void DailyQuestManager::SetListDefaultQuest() {
    ClearProgress();
    // In slot order, campaign first; the ids must exist in the quest table for UpdateData to find
    // their targets.
    const int ids[SLOTS] = {1, 8, 15, 21, 26, 35};
    for (int slot = 1; slot <= SLOTS; ++slot) *QuestOf(slot) = ids[slot - 1];
    Prefs::SetInt("IsNewDailyQuest1", 1);
}

void DailyQuestManager::GetCurrentValue() {
    for (int slot = 1; slot <= SLOTS; ++slot) {
        *QuestOf(slot) = Prefs::GetInt(Key(GAMESTATE::PREF_ITEM_QUEST_ID, slot), 0);
        *ValueOf(slot) = Prefs::GetInt(Key(GAMESTATE::PREF_ITEM_QUEST_PROGRESS, slot), 0);
    }
    loaded_ = true;
}

void DailyQuestManager::EnsureLoaded() {
    // A run that never passed the home screen (the tutorial) still counts on the saved set.
    if (!loaded_) GetCurrentValue();
}

void DailyQuestManager::SavePrefCurrent() {
    for (int slot = 1; slot <= SLOTS; ++slot) Prefs::SetInt(Key(GAMESTATE::PREF_ITEM_QUEST_ID, slot), *QuestOf(slot));
}

void DailyQuestManager::CheckTimePlay() {
    countPlay = TimeFromToGoogle::Now() - timePlay;
    double seconds = countPlay.TotalSeconds();
    // Capped before the cast, so a run of 1000 seconds reports 600.
    int value = seconds >= PLAY_TIME_CAP_SECONDS ? PLAY_TIME_CAP_SECONDS : static_cast<int>(seconds);
    UpdateData(value, TypeDailyQuest::OTHER, PLAY_TIME_QUEST);
}

// A complete, unclaimed quest settles the answer at once. Otherwise the claimed slots are counted
// and the reached milestones tried from the lowest: with 3 claimed and milestone 1 paid, the
// answer is true until milestone 3 is paid, and with 4 claimed nothing new is reached.
bool DailyQuestManager::GetNotifiCation() {
    int claimed = 0;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        int state = ClaimState(slot);
        if (state == 1) return true;
        if (state > 1) ++claimed;
    }
    auto unpaid = [](int step) { return Prefs::GetInt(Key(GAMESTATE::PREF_CLAIM_DAILY_QUEST, step), 0) == 0; };
    if (claimed == 0) return false;
    if (unpaid(1)) return true;
    if (claimed <= 2) return false;
    if (unpaid(3)) return true;
    if (claimed <= 4) return false;
    return unpaid(5);
}

int DailyQuestManager::setMonth(const std::string& month) { return TimeEvent::setMonth(month); }

bool DailyQuestManager::CheckQuest(int idQuest) {
    // These ids have a Prefs marker that turns 1 once done; a missing marker reads 0 and leaves
    // the quest open.
    switch (idQuest) {
    case 32: return Prefs::GetInt("LikeFacebookFanpage", 0) != 1;
    case 37: return Prefs::GetInt("JoinFacebookGroup", 0) != 1;
    case 38: return Prefs::GetInt("SubcribeYoutube", 0) != 1;
    case 39: return Prefs::GetInt("RateGameStore", 0) != 1;
    default: return true;
    }
}
